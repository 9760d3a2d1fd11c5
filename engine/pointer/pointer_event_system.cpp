/*
 * Keeps the enabled event systems in the order they were enabled and, in the Pointer phase, lets
 * the first one's input module process the frame. Each system also holds its selected object,
 * which a press changes through SetSelected.
 */
#include "engine/pointer/pointer_event_system.hpp"

#include "engine/core/application.hpp"
#include "engine/core/type.hpp"
#include "engine/pointer/dispatch.hpp"
#include "engine/pointer/input_module.hpp"
#include "engine/pointer/pointer_handlers.hpp"

namespace Engine {
namespace {

struct EnabledSystems : Tracked {
    EnabledSystems() { Application::Current().On(Phase::Pointer).Add(this, &EnabledSystems::ProcessCurrent); }

    void ProcessCurrent() {
        // Only the front system is served; if it has no enabled module, the others do not step in.
        if (systems.empty()) return;
        PointerEventSystem& current = *systems.front();
        if (const Handle<InputModule> module = current.CurrentInputModule()) module->Process(current);
    }

    std::vector<Handle<PointerEventSystem>> systems;
};

}  // namespace

void PointerEventSystem::Describe(Type<PointerEventSystem>& type) {
    type.Base<Component>().Field("pixelDragThreshold", &PointerEventSystem::pixelDragThreshold);
}

Handle<PointerEventSystem> PointerEventSystem::Current() {
    const auto& systems = Service<EnabledSystems>().systems;
    return systems.empty() ? nullptr : systems.front();
}

Handle<InputModule> PointerEventSystem::CurrentInputModule() const {
    for (const Handle<InputModule>& module : GetSceneObject().GetComponents<InputModule>()) {
        if (module->IsActiveAndEnabled()) return module;
    }
    return {};
}

void PointerEventSystem::SetSelected(Handle<SceneObject> sceneObject) {
    if (sceneObject == selected) return;
    // `selected` already holds the new object when OnDeselect runs. That handler may select
    // something else, and then the outdated OnSelect below is skipped.
    Dispatch(std::exchange(selected, sceneObject), &IDeselectHandler::OnDeselect);
    if (selected == sceneObject) Dispatch(sceneObject, &ISelectHandler::OnSelect);
}

// Enabling again joins at the back: with A and B enabled, switching A off and on makes B current.
void PointerEventSystem::OnEnable() { Service<EnabledSystems>().systems.push_back(this); }
void PointerEventSystem::OnDisable() { std::erase(Service<EnabledSystems>().systems, this); }

}  // namespace Engine
