#include "game/screens/menus/locked_look.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/type.hpp"
#include "engine/pointer/raycaster.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"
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

void LockedLook::OnEnable() {
    const bool locked = IsLocked();
    Show(locked, locked && IsCovered(), 0);
}

void LockedLook::LateUpdate() {
    const bool locked = IsLocked();
    const bool covered = locked && IsCovered();
    if (locked != showsLocked || covered != showsCovered) Show(locked, covered, FadeSeconds);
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

// Whether another locked control lies over the middle of this one, as a dialog's Back over its screen's own.
bool LockedLook::IsCovered() const {
    const auto rect = Engine::RectTransform::Of(&GetSceneObject());
    const auto canvas = GetComponentInParent<Engine::Canvas>();
    const auto camera = canvas ? canvas->WorldCamera() : nullptr;
    if (!rect || !camera) return false;
    const auto corners = rect->WorldCorners();
    const Engine::Vector3 middle = (corners[0] + corners[2]) / 2.0f;
    const std::vector<Engine::PointerHit> hits =
        Engine::Raycaster::HitsAt(Engine::Vector2(camera->WorldToScreenPoint(middle)));
    if (hits.empty() || !hits.front().sceneObject) return false;
    const auto uppermost = hits.front().sceneObject->GetComponentInParent<LockedLook>();
    return uppermost && uppermost.Get() != this && uppermost->showsLocked && !uppermost->showsCovered;
}

const Engine::SceneObject& LockedLook::Face() const { return face ? *face : GetSceneObject(); }

// A covered control leaves the look to the one over it: two half-faded copies would add up to one that looks free.
void LockedLook::Show(bool locked, bool covered, float seconds) {
    showsLocked = locked;
    showsCovered = covered;
    const float alpha = covered ? 0 : locked ? LockedAlpha : 1;
    for (const auto& graphic : Face().GetComponentsInChildren<Engine::Graphic>(true)) {
        if (IsKept(graphic->GetSceneObject())) continue;
        graphic->CrossFadeAlpha(alpha, seconds, true);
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
