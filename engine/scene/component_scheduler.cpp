/*
 * Keeps a list of entries for each kind of hook and walks it when the application reaches that
 * phase. Component::Reconcile enlists a component each time it begins to run. Nothing is taken out
 * on disabling: the entry's run number no longer matches, so it is skipped and later erased.
 * Pending starts are worked off before each round of per-frame hooks.
 */
#include "engine/scene/component_scheduler.hpp"

#include "engine/core/application.hpp"
#include "engine/core/log.hpp"

namespace Engine {

Component* ComponentScheduler::Entry::Get() const {
    Component* found = component.Get();
    return found && found->run == run ? found : nullptr;
}

ComponentScheduler::ComponentScheduler() {
    Application& application = Application::Current();
    application.On(Phase::Start).Add(this, &ComponentScheduler::StartPending);
    application.On(Phase::FixedUpdate).Add(this, &ComponentScheduler::Run, &fixedUpdating, &Component::FixedUpdate);
    application.On(Phase::Update).Add(this, &ComponentScheduler::Run, &updating, &Component::Update);
    application.On(Phase::LateUpdate).Add(this, &ComponentScheduler::Run, &lateUpdating, &Component::LateUpdate);
    // What the late updates made is started before it is seen.
    application.On(Phase::LateUpdate).Add(this, &ComponentScheduler::StartPending);
}

void ComponentScheduler::Enlist(Component& component) {
    const Entry entry{component, component.run};
    const FrameHooks hooks = component.GetType().frameHooks;
    if (!component.hasStarted) starting.push_back(entry);
    if (hooks.fixedUpdate) fixedUpdating.push_back(entry);
    if (hooks.update) updating.push_back(entry);
    if (hooks.lateUpdate) lateUpdating.push_back(entry);
}

void ComponentScheduler::StartPending() {
    // Reads the size anew each time, since a Start may enable further components, which are then
    // started in this same pass.
    for (std::size_t i = 0; i < starting.size(); ++i) {
        Component* component = starting[i].Get();
        // The flag is set before the call, so disabling and enabling inside Start does not queue a
        // second one.
        if (!component || std::exchange(component->hasStarted, true)) continue;
        Guarded(component, [component] { component->Start(); });
    }
    starting.clear();
}

void ComponentScheduler::Run(std::vector<Entry>* entries, Hook hook) {
    StartPending();
    // The count is fixed beforehand: with three entries, a fourth added by a hook waits for the
    // next round. Indexing stays valid when that push moves the storage.
    for (std::size_t i = 0, count = entries->size(); i < count; ++i) {
        if (Component* component = (*entries)[i].Get()) Guarded(component, [=] { (component->*hook)(); });
    }
    std::erase_if(*entries, [](const Entry& entry) { return !entry.Get(); });
}

}  // namespace Engine
