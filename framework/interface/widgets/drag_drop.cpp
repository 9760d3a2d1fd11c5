/*
 * Carries interface items with the pointer and hands them to containers. A drag begins in
 * OnBeginDrag, which starts either the item or a fresh copy; PickUp marks it, lists it and moves
 * it under the carrier. Movement events then go to the subclass, and EndDrag lets go before it
 * runs the end steps: placing, notification and, for a copy, destruction. The list of carried
 * items is shared by the items of one kind, and a new drag is refused while it is not empty.
 */
#include "framework/interface/widgets/drag_drop.hpp"

#include "engine/scene/instantiate.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/layout/layout_group.hpp"
#include "framework/foundation/extensions/scene_object_extension.hpp"

namespace Kavo::UI::Widgets {

using Engine::Handle;
using Engine::PointerEventData;
using Engine::RectTransform;
using Engine::SceneObject;

namespace {

template <class Item>
struct Dragged {
    static std::vector<Handle<Item>>& Items() { return Engine::Service<Dragged>().items; }

    static void Set(Handle<Item> item, bool isListed) {
        // Erasing first keeps an item from being listed twice, and is all that leaving the list
        // takes.
        std::erase(Items(), item);
        if (isListed) Items().push_back(item);
    }

    std::vector<Handle<Item>> items;
};

Handle<SceneObject> RootOr(Handle<SceneObject> fallback) {
    const auto root = DragDropRoot::Instance();
    return root ? root->GetSceneObject() : fallback;
}

bool IsOverContainer(const PointerEventData& pointer) {
    return std::any_of(pointer.hovered.begin(), pointer.hovered.end(),
                       [](Handle<SceneObject> object) { return object && object->GetComponent<DragDropContainer>(); });
}

}  // namespace

void DragDropContainer::OnDrop(PointerEventData& pointer) {
    const Handle<SceneObject> dragged = pointer.pointerDrag;
    if (!dragged) return;
    // The pointer also names an item that refused the drag, or whose drag was ended by code.
    if (const auto item = dragged->GetComponent<Draggable>(); item && !item->IsDragging()) return;
    // By the check above, a drop must arrive before EndDrag, which clears isDragging. An object
    // with no Draggable is offered as well.
    if (IsAcceptingDrop(*dragged)) AcceptDrop(*dragged);
}

void Draggable::Describe(Engine::Type<Draggable>& type) {
    type.Base<CachedComponent>().Field("clone", &Draggable::clone).Field("isDraggable", &Draggable::isDraggable);
}

void Draggable::SetIsDraggable(bool value) {
    // Comes before the assignment, as EndDrag does nothing once isDraggable is false.
    if (!value) EndDrag();
    isDraggable = value;
}

void Draggable::OnBeginDrag(PointerEventData& pointer) {
    if (!isDraggable || !CanBeginDrag()) return;
    if (!clone) return OnDragStartInternal(pointer);

    const Handle<SceneObject> copy = Engine::Instantiate(GetSceneObject(), GetSceneObject().Parent());
    // From here the pointer names the copy, so OnDrop is given the copy and the original stays
    // where it is.
    pointer.pointerDrag = copy;
    const Handle<Draggable> item = copy->GetComponent<Draggable>();
    item->OnDragStartInternal(pointer);
    // A copy whose start was refused, such as a DragDropItem outside a canvas, would not reach the
    // end steps that destroy it.
    if (item && !item->isDragging) Engine::Destroy(copy);
}

void Draggable::EndDrag(PointerEventData* pointer) {
    if (!isDraggable || !isDragging) return;
    // Handlers in the end steps then see the item as no longer dragged, and a nested EndDrag
    // returns at the check above.
    LetGo();
    RunEndSteps(pointer);
}

void Draggable::OnEnable() {
    if (std::exchange(wasInterrupted, false)) RunEndSteps(nullptr);
}

void Draggable::OnDisable() {
    if (!isDragging || IsApplicationShuttingDown()) return;
    LetGo();
    // With isDragging already cleared, this flag is all that tells OnEnable that end steps are
    // still due.
    wasInterrupted = true;
}

void Draggable::PickUp(Handle<SceneObject> carrier) {
    isDragging = true;
    // Noted before SetParent below replaces it; the way back depends on it.
    parent = GetTransform().Parent();
    SetListed(true);
    if (!carrier) return;
    GetSceneObject().SetParent(carrier, false);
    GetSceneObject().SetSiblingIndex(-1);
}

void Draggable::LetGo() {
    isDragging = false;
    SetListed(false);
}

void Draggable::RunEndSteps(PointerEventData* pointer) {
    OnStopDragInternal(pointer);
    HandleDragEnded(pointer);
    if (clone) Extensions::SceneObjectExtension::Destroy(GetSceneObject());
}

void DragDropItem::Describe(Engine::Type<DragDropItem>& type) {
    type.Base<Draggable>().Field("dragOnSurfaces", &DragDropItem::dragOnSurfaces);
}

bool DragDropItem::IsAnyDrag() { return !Dragged<DragDropItem>::Items().empty(); }

std::vector<Handle<DragDropItem>> DragDropItem::DraggedItems() { return Dragged<DragDropItem>::Items(); }

void DragDropItem::Awake() { graphic = GetComponent<Engine::Graphic>(); }

void DragDropItem::OnDragStartInternal(PointerEventData& pointer) {
    const auto canvas = GetComponentInParent<Engine::Canvas>();
    if (!canvas) return;

    if (graphic) graphic->SetRaycastTarget(false);
    PickUp(RootOr(canvas->GetSceneObject()));
    draggingPlane = RectTransform::Of(dragOnSurfaces ? &GetSceneObject() : &canvas->GetSceneObject());
    OnBeginDragging(*this, &pointer);
    // Places the item without waiting for a movement. If a handler of OnBeginDragging ended the
    // drag, OnDrag returns at once.
    OnDrag(pointer);
}

void DragDropItem::OnDrag(PointerEventData& pointer) {
    if (!IsDraggable() || !IsDragging()) return;
    Follow(pointer);
    OnDragging(*this, &pointer);
    OnDragInternal(pointer);
}

void DragDropItem::Follow(const PointerEventData& pointer) {
    RectTransform* surface = RectTransform::Of(pointer.pointerEnter.Get());
    // Over no rectangle the last plane stays in use.
    if (dragOnSurfaces && surface) draggingPlane = surface;
    if (!draggingPlane) return;

    if (const auto point = draggingPlane->ScreenToWorldPoint(pointer.position, pointer.PressEventCamera())) {
        GetTransform().SetPosition(*point);
        GetTransform().SetRotation(draggingPlane->Rotation());
    }
}

void DragDropItem::OnStopDragInternal(PointerEventData* pointer) {
    // A null pointer, from code or from OnEnable after an interruption, also sends the item back.
    if (!pointer || !IsOverContainer(*pointer)) GetTransform().SetParent(parent);
    if (!parent) return;
    if (const auto group = parent->GetComponentInParent<Engine::LayoutGroup>()) {
        Engine::Layout::MarkForRebuild(group->GetSceneObject());
    }
}

void DragDropItem::SetListed(bool isListed) { Dragged<DragDropItem>::Set(this, isListed); }

// Runs after OnStopDragInternal, so listeners of OnEndDragging find the item already placed.
void DragDropItem::HandleDragEnded(PointerEventData* pointer) {
    if (graphic) graphic->SetRaycastTarget(true);
    OnEndDragging(*this, pointer);
}

const std::vector<Handle<AbstractDragDropItem>>& AbstractDragDropItem::DraggedItems() {
    // This is the live list: ending a drag while looping over it changes it under the loop.
    return Dragged<AbstractDragDropItem>::Items();
}

bool AbstractDragDropItem::Interactable() {
    // The group found is kept even if the item later moves under another one; with none found, the
    // next call searches again.
    if (!cachedCanvasGroup) cachedCanvasGroup = GetComponentInParent<Engine::CanvasGroup>();
    return !cachedCanvasGroup || cachedCanvasGroup->Interactable();
}

void AbstractDragDropItem::OnDragStartInternal(PointerEventData& pointer) {
    PickUp(RootOr(nullptr));
    FireOnBeginDragging(*this, &pointer);
    OnDrag(pointer);
}

void AbstractDragDropItem::FireOnBeginDragging(AbstractDragDropItem& item, PointerEventData* pointer) const {
    OnBeginDragging(item, pointer);
}

void AbstractDragDropItem::FireOnDragging(AbstractDragDropItem& item, PointerEventData* pointer) const {
    OnDragging(item, pointer);
}

void AbstractDragDropItem::FireOnEndDrag(AbstractDragDropItem& item, PointerEventData* pointer) const {
    OnEndDragging(item, pointer);
}

void AbstractDragDropItem::SetListed(bool isListed) { Dragged<AbstractDragDropItem>::Set(this, isListed); }

}  // namespace Kavo::UI::Widgets
