#pragma once

#include "engine/core/multicast.hpp"
#include "engine/pointer/pointer_handlers.hpp"
#include "framework/foundation/singleton/component_singleton.hpp"

namespace Engine {
class CanvasGroup;
class Graphic;
}  // namespace Engine

namespace Kavo::UI::Widgets {

// While there is one, carried items are its children.
class DragDropRoot : public Singleton::WeakComponentSingleton<DragDropRoot> {};

// Takes in the items that are dropped on it.
class DragDropContainer : public General::CachedComponent, public Engine::IDropHandler {
public:
    virtual bool IsAcceptingDrop(Engine::SceneObject& /*dragged*/) const { return true; }
    virtual void AcceptDrop(Engine::SceneObject& dragged) { dragged.SetParent(GetSceneObject()); }

    void OnDrop(Engine::PointerEventData& pointer) override;
};

// The course of a drag, which both kinds of item share. Pointer data is null when code ends the drag.
// An item that is disabled in mid-drag lets go at once, and runs its end steps when it is next enabled.
class Draggable : public General::CachedComponent,
                  public Engine::IBeginDragHandler,
                  public Engine::IDragHandler,
                  public Engine::IEndDragHandler {
public:
    static void Describe(Engine::Type<Draggable>& type);

    bool IsDragging() const { return isDragging; }
    bool IsDraggable() const { return isDraggable; }
    // Turning it off ends a drag inside the call.
    void SetIsDraggable(bool value);
    // Does nothing unless it is being dragged.
    void EndDrag(Engine::PointerEventData* pointer = nullptr);

    void OnBeginDrag(Engine::PointerEventData& pointer) override;
    void OnEndDrag(Engine::PointerEventData& pointer) override { EndDrag(&pointer); }

    void OnEnable() override;
    void OnDisable() override;

protected:
    // Starts carrying it. Overrides call their base.
    virtual void OnDragStartInternal(Engine::PointerEventData& pointer) = 0;
    // After every movement.
    virtual void OnDragInternal(Engine::PointerEventData& /*pointer*/) {}
    // Decides where it goes when the drag ends.
    virtual void OnStopDragInternal(Engine::PointerEventData* /*pointer*/) {}

    // Without a carrier it stays under its parent.
    void PickUp(Engine::Handle<Engine::SceneObject> carrier);

    // Its parent when the drag started.
    Engine::Handle<Engine::Transform> parent;

private:
    virtual bool CanBeginDrag() = 0;
    // Enters or leaves the list of dragged items of its kind.
    virtual void SetListed(bool isListed) = 0;
    virtual void HandleDragEnded(Engine::PointerEventData* pointer) = 0;

    void LetGo();
    void RunEndSteps(Engine::PointerEventData* pointer);

    // A copy is carried, and destroyed when the drag ends.
    bool clone = false;
    bool isDraggable = true;

    bool isDragging = false;
    bool wasInterrupted = false;
};

// An interface element that follows the finger on top of everything else. One at a time is carried.
class DragDropItem : public Draggable {
public:
    using Event = Engine::Multicast<DragDropItem&, Engine::PointerEventData*>;

    static void Describe(Engine::Type<DragDropItem>& type);

    static bool IsAnyDrag();
    // A copy, so that the caller may end their drags.
    static std::vector<Engine::Handle<DragDropItem>> DraggedItems();

    void OnDrag(Engine::PointerEventData& pointer) override;
    void Awake() override;

    Event OnBeginDragging;
    // For every movement, the first one included.
    Event OnDragging;
    Event OnEndDragging;

protected:
    // Outside a canvas nothing starts.
    void OnDragStartInternal(Engine::PointerEventData& pointer) override;
    // Goes back to its parent unless it was released over a container.
    void OnStopDragInternal(Engine::PointerEventData* pointer) override;

    Engine::Handle<Engine::Graphic> graphic;

private:
    bool CanBeginDrag() override { return !IsAnyDrag(); }
    void SetListed(bool isListed) override;
    void HandleDragEnded(Engine::PointerEventData* pointer) override;
    void Follow(const Engine::PointerEventData& pointer);

    // It moves over whatever rectangle is under the pointer, rather than over the canvas.
    bool dragOnSurfaces = true;

    Engine::Handle<Engine::RectTransform> draggingPlane;
};

// A lighter item, which its subclass moves and puts down.
class AbstractDragDropItem : public Draggable {
public:
    using Event = Engine::Multicast<AbstractDragDropItem&, Engine::PointerEventData*>;

    static const std::vector<Engine::Handle<AbstractDragDropItem>>& DraggedItems();

    // The flag of the nearest canvas group.
    bool Interactable();

    void OnDrag(Engine::PointerEventData&) override {}

    Event OnBeginDragging;
    Event OnDragging;
    Event OnEndDragging;

protected:
    void OnDragStartInternal(Engine::PointerEventData& pointer) override;

    void FireOnBeginDragging(AbstractDragDropItem& item, Engine::PointerEventData* pointer) const;
    void FireOnDragging(AbstractDragDropItem& item, Engine::PointerEventData* pointer) const;
    void FireOnEndDrag(AbstractDragDropItem& item, Engine::PointerEventData* pointer) const;

private:
    bool CanBeginDrag() override { return Interactable() && DraggedItems().empty(); }
    void SetListed(bool isListed) override;
    void HandleDragEnded(Engine::PointerEventData* pointer) override { FireOnEndDrag(*this, pointer); }

    Engine::Handle<Engine::CanvasGroup> cachedCanvasGroup;
};

}  // namespace Kavo::UI::Widgets
