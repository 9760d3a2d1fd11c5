/*
 * Takes care items through a drag: the resting place is stored at the start and restored at the
 * stop. The enclosure item also pulls a trail along and checks for a target one frame after a
 * movement or a release, depending on triggerOnHover. Those checks may arrive after their drag has
 * ended or has already hit, so each carries the number of its drag. The shower tool adds a mark
 * for finished work and can be snapped back.
 */
#include "game/screens/menus/care_drag_items.hpp"

#include "engine/core/log.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/ui/image.hpp"
#include "framework/foundation/extensions/object_extension.hpp"
#include "framework/foundation/general/routine.hpp"
#include "framework/media/input/advanced_input_module.hpp"

namespace Nestwell::UI {

using Engine::Handle;
using Engine::PointerEventData;
using Engine::SceneObject;
using Engine::Vector3;
using Kavo::Input::AdvancedInputModule;

void CareDragItem::Describe(Engine::Type<CareDragItem>& type) {
    type.Base<DragDropItem>().Field("icon", &CareDragItem::icon);
}

void CareDragItem::UpdateData(bool enabled, bool finished) {
    constexpr float DimmedAlpha = 0.5f;
    constexpr float FadeTime = 0.5f;
    if (icon) icon->CrossFadeAlpha(enabled ? 1 : DimmedAlpha, FadeTime, true);
    // An item that is enabled and finished is shown at full strength, yet cannot be dragged.
    SetIsDraggable(enabled && !finished);
}

void CareDragItem::OnDragStartInternal(PointerEventData& pointer) {
    // Stored before the base class starts the drag, so that nothing it does to the position can
    // get into the stored place.
    initialLocalPosition = GetTransform().LocalPosition();
    DragDropItem::OnDragStartInternal(pointer);
}

void CareDragItem::OnStopDragInternal(PointerEventData* pointer) {
    DragDropItem::OnStopDragInternal(pointer);
    // Comes last, so that the item ends at its place whatever the base class does. The position is
    // local, so it still fits if the parent has moved meanwhile.
    GetTransform().SetLocalPosition(initialLocalPosition);
}

void UIMinigameEnclosureDragDropItem::Describe(Engine::Type<UIMinigameEnclosureDragDropItem>& type) {
    using Self = UIMinigameEnclosureDragDropItem;
    type.Base<CareDragItem>()
        .Field("dragTarget", &Self::dragTarget)
        .Field("triggerOnHover", &Self::triggerOnHover)
        .Field("trail", &Self::trail, Engine::Required)
        .Field("swipeEffect", &Self::swipeEffect, Engine::Required);
}

void UIMinigameEnclosureDragDropItem::Cancel() {
    const std::shared_ptr<PointerEventData> pointer = AdvancedInputModule::PrimaryPointer();
    for (const Handle<DragDropItem>& item : DraggedItems()) {
        if (!item.As<UIMinigameEnclosureDragDropItem>()) continue;
        // With no primary pointer this passes null, and OnStopDragInternal then starts no hit
        // check.
        item->EndDrag(pointer.get());
        // A second finger may be the one that carries it, while the first drags something else.
        if (pointer && pointer->pointerDrag.Get() == &item->GetSceneObject()) pointer->pointerDrag = nullptr;
    }
}

void UIMinigameEnclosureDragDropItem::Awake() {
    CareDragItem::Awake();
    // Without an icon, the graphic stays as the base class has it.
    if (icon) graphic = icon;
}

void UIMinigameEnclosureDragDropItem::OnEnable() {
    CareDragItem::OnEnable();
    ShowTrail(false);
}

void UIMinigameEnclosureDragDropItem::UpdateTrail(Vector3 position) {
    trail->GetTransform().SetPosition(position);
    ShowSwipe(true);
}

void UIMinigameEnclosureDragDropItem::ResetTrail(Vector3 position) {
    // The swipe is off during the jump, so that it draws no streak from the old place to the new
    // one. UpdateTrail turns it on again.
    ShowSwipe(false);
    UpdateTrail(position);
}

void UIMinigameEnclosureDragDropItem::ShowTrail(bool show) {
    trail->SetActive(show);
    ShowSwipe(show);
}

void UIMinigameEnclosureDragDropItem::ShowSwipe(bool show) {
    Kavo::Extensions::ParticleSystemExtension::EnableEmission(*swipeEffect, show);
    swipeEffect->GetSceneObject().SetActive(show);
}

void UIMinigameEnclosureDragDropItem::OnDragStartInternal(PointerEventData& pointer) {
    // Counted before anything else, so that checks started in this drag carry its number. The
    // first drag is 1, just above the initial lastDragThatHit of 0.
    ++currentDrag;
    CareDragItem::OnDragStartInternal(pointer);
    ShowTrail(true);
    UpdateTrail(GetTransform().Position());
}

void UIMinigameEnclosureDragDropItem::OnDragInternal(PointerEventData& pointer) {
    UpdateTrail(GetTransform().Position());
    // Each movement starts a check of its own, so several may be waiting at once. CheckHit lets
    // only one of them count.
    if (triggerOnHover) StartHitCheck(pointer);
}

void UIMinigameEnclosureDragDropItem::OnStopDragInternal(PointerEventData* pointer) {
    ShowTrail(false);
    // A null pointer means that there is no place of release, and so no hit.
    if (!triggerOnHover && pointer) StartHitCheck(*pointer);
    CareDragItem::OnStopDragInternal(pointer);
    GetSceneObject().SetSiblingIndex(0);
}

// The input module's pointer data moves on with the pointer, so the check keeps what it was at this movement.
void UIMinigameEnclosureDragDropItem::StartHitCheck(const PointerEventData& pointer) {
    Kavo::General::Routine::WaitFrames(
        1, Engine::Bind(this, &UIMinigameEnclosureDragDropItem::CheckHit, currentDrag, pointer.pointerEnter));
}

void UIMinigameEnclosureDragDropItem::CheckHit(int drag, Handle<SceneObject> entered) {
    // If drag 3 moves twice over a target, the first check sets lastDragThatHit to 3 and the
    // second stops here, as 3 <= 3. A late check of drag 3 is also dropped once drag 4 has hit.
    // The entered object is empty when the pointer was over nothing.
    if (drag <= lastDragThatHit || !entered) return;
    const auto target = entered->GetComponentInParent<IEnclosureDragTarget>();
    if (!target || target->DragTarget() != dragTarget) return;

    // Set before the listeners are called, so that nothing they set off can make this drag hit
    // again.
    lastDragThatHit = drag;
    // Put together before the listeners run, since one of them may destroy the object whose name
    // it needs.
    const std::string report = fmt::format("{} {}: {}", Engine::NameOf(dragTarget),
                                           triggerOnHover ? "Trigger entered" : "released on", entered->Name());
    OnTargetHit(entered);
    Engine::Log::Info(report);
    // On hover the drag is still going on and has to be ended. A release has ended it already.
    if (triggerOnHover) Cancel();
}

void UIMinigameShowerDragDropItem::Describe(Engine::Type<UIMinigameShowerDragDropItem>& type) {
    type.Base<CareDragItem>().Field("finishedIcon", &UIMinigameShowerDragDropItem::finishedIcon, Engine::Required);
}

void UIMinigameShowerDragDropItem::Cancel() {
    const std::shared_ptr<PointerEventData> pointer = AdvancedInputModule::PrimaryPointer();
    for (const Handle<DragDropItem>& item : DraggedItems()) {
        // Runs the stop step alone instead of EndDrag and leaves pointerDrag as it is, so the tool
        // goes home while the pointer keeps hold of it. Dragged items of other kinds are passed
        // over.
        if (const auto tool = item.As<UIMinigameShowerDragDropItem>()) tool->OnStopDragInternal(pointer.get());
    }
}

void UIMinigameShowerDragDropItem::UpdateData(bool enabled, bool finished) {
    // The mark follows finished alone, so a tool that is disabled as well still shows it.
    finishedIcon->SetActive(finished);
    CareDragItem::UpdateData(enabled, finished);
}

}  // namespace Nestwell::UI
