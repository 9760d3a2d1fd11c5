#include "game/screens/menus/locked_look.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/type.hpp"
#include "engine/ui/graphic.hpp"
#include "framework/interface/widgets/drag_drop.hpp"
#include "framework/interface/widgets/pointer_event_listener.hpp"
#include "framework/interface/window/window.hpp"

namespace Nestwell::UI {
namespace {

// As the tools of a close-up that are not yet theirs to use.
constexpr float LockedAlpha = 0.5f;
constexpr float FadeSeconds = 0.2f;

}  // namespace

void LockedLook::Describe(Engine::Type<LockedLook>& type) {
    type.Base<CachedComponent>().Field("face", &LockedLook::face).Field("kept", &LockedLook::kept);
}

void LockedLook::OnEnable() { Show(IsLocked(), 0); }

void LockedLook::LateUpdate() {
    if (const bool locked = IsLocked(); locked != showsLocked) Show(locked, FadeSeconds);
    // What the control holds may come into view while it is locked, as the sparkles of a wheel that is ready.
    if (showsLocked) StillSparkles();
}

bool LockedLook::IsLocked() const {
    if (const auto item = GetComponent<Kavo::UI::Widgets::DragDropItem>()) return !item->IsDraggable();
    const auto button = GetComponent<Kavo::UI::Widgets::PointerEventListener>();
    return button && (!button->IsEnabled() || (!button->Interactable() && !IsSliding()));
}

// A menu or a dialog takes no taps while it slides in or out, which is no lock to show.
bool LockedLook::IsSliding() const {
    const auto window = GetComponentInParent<Kavo::UI::Window::IWindow>();
    return window && window->IsPending();
}

const Engine::SceneObject& LockedLook::Face() const { return face ? *face : GetSceneObject(); }

void LockedLook::Show(bool locked, float seconds) {
    showsLocked = locked;
    for (const auto& graphic : Face().GetComponentsInChildren<Engine::Graphic>(true)) {
        if (IsKept(graphic->GetSceneObject())) continue;
        graphic->CrossFadeAlpha(locked ? LockedAlpha : 1, seconds, true);
    }
    if (locked) return StillSparkles();
    for (const auto& sparkles : std::exchange(stilled, {})) {
        if (sparkles && sparkles->IsActiveAndEnabled()) sparkles->Play(false);
    }
}

bool LockedLook::IsKept(const Engine::SceneObject& object) const {
    return std::ranges::any_of(kept, [&](const auto& each) { return each && object.IsChildOf(*each); });
}

// Only what sparkles on and on: a burst that answers a change still shows that change.
void LockedLook::StillSparkles() {
    for (const auto& sparkles : Face().GetComponentsInChildren<Engine::ParticleSystem>()) {
        if (!sparkles->IsPlaying() || !sparkles->loop || !sparkles->emit || sparkles->rate <= 0) continue;
        sparkles->Stop(false);
        stilled.push_back(sparkles);
    }
}

}  // namespace Nestwell::UI
