/*
 * Feeds touches and then the mouse to handler components each time Process runs. An entry in
 * `pointers` carries a pointer's press, drag and hover from one frame to the next. Within a frame
 * the data is refreshed first, and then come hover, press, drag and release in that order, so a
 * press and its release may share a frame. Handlers run in between and may change the event data,
 * which the later steps read afresh.
 */
#include "engine/pointer/input_module.hpp"

#include "engine/core/application.hpp"
#include "engine/core/type.hpp"
#include "engine/input/input.hpp"
#include "engine/pointer/dispatch.hpp"
#include "engine/pointer/pointer_event_system.hpp"
#include "engine/pointer/pointer_handlers.hpp"
#include "engine/pointer/raycaster.hpp"

namespace Engine {
namespace {

using Objects = std::vector<Handle<SceneObject>>;

// Buttons 0, 1 and 2 become the pointer ids -1, -2 and -3.
constexpr int MouseButtonCount = 3;

PointerHit UppermostAt(Vector2 position) {
    const std::vector<PointerHit> hits = Raycaster::HitsAt(position);
    return hits.empty() ? PointerHit() : hits.front();
}

// Leaf first, root last. A null leaf gives an empty chain, which makes SetHovered send an exit to
// everything hovered before.
Objects WithAncestors(Handle<SceneObject> leaf) {
    Objects chain;
    for (SceneObject* object = leaf.Get(); object; object = object->Parent()) chain.push_back(object);
    return chain;
}

// Objects in both lists hear nothing: going from {A, P} to {B, P} sends an exit to A and an enter
// to B. `hovered` is replaced before the first call, so handlers already see the new list.
void SetHovered(PointerEventData& pointer, const Objects& now) {
    const Objects before = std::exchange(pointer.hovered, now);
    for (const auto& left : before) {
        if (std::ranges::find(now, left) == now.end()) Dispatch(left, &IPointerExitHandler::OnPointerExit, pointer);
    }
    for (const auto& entered : now) {
        if (std::ranges::find(before, entered) == before.end()) {
            Dispatch(entered, &IPointerEnterHandler::OnPointerEnter, pointer);
        }
    }
}

void Hover(PointerEventData& pointer) {
    pointer.pointerEnter = pointer.currentHit.sceneObject;
    SetHovered(pointer, WithAncestors(pointer.pointerEnter));
}

// All receivers are looked up before any handler runs. The zeroed delta keeps a touch, whose path
// is just its position, from starting a drag in the frame of its press.
void Press(PointerEventSystem& system, PointerEventData& pointer) {
    const Handle<SceneObject> target = pointer.currentHit.sceneObject;
    pointer.delta = {};
    pointer.pressPosition = pointer.position;
    pointer.pressHit = pointer.currentHit;
    pointer.dragging = false;
    pointer.useDragThreshold = true;
    pointer.pointerClick = FindHandler<IPointerClickHandler>(target);
    pointer.pointerDrag = FindHandler<IDragHandler>(target);
    const Handle<SceneObject> pressed = FindHandler<IPointerDownHandler>(target);
    // Without a down handler the click handler's object counts as pressed, so it still gets the up
    // event.
    pointer.pointerPress = pressed ? pressed : pointer.pointerClick;

    system.SetSelected(FindHandler<ISelectHandler>(target));
    Dispatch(pressed, &IPointerDownHandler::OnPointerDown, pointer);
    // Comes after the resets above, so a handler can clear `useDragThreshold` or replace
    // `pointerDrag` for this press.
    Dispatch(pointer.pointerDrag, &IPotentialDragHandler::OnPotentialDrag, pointer);
}

// Looks at the whole path, not just its end. With a threshold of 10 and a press at (100, 100), a
// path of (112, 100), (103, 100) passes, as its first point is 12 away.
bool HasGonePast(const PointerEventData& pointer, int threshold) {
    return std::ranges::any_of(pointer.path, [&pointer, threshold](Vector2 point) {
        return Distance(point, pointer.pressPosition) >= static_cast<float>(threshold);
    });
}

void Drag(const PointerEventSystem& system, PointerEventData& pointer) {
    if (!pointer.pointerDrag || !pointer.IsPointerMoving()) return;
    if (!pointer.dragging) {
        if (!HasGonePast(pointer, pointer.useDragThreshold ? system.pixelDragThreshold : 0)) return;
        pointer.dragging = true;
        // Dragging another object ends the press early: the click is dropped and the up event is
        // sent now. `pointerPress` is nulled so that Release does not send it again.
        if (pointer.pointerPress != pointer.pointerDrag) {
            pointer.pointerClick = nullptr;
            Dispatch(std::exchange(pointer.pointerPress, nullptr), &IPointerUpHandler::OnPointerUp, pointer);
        }
        Dispatch(pointer.pointerDrag, &IBeginDragHandler::OnBeginDrag, pointer);
    }
    // Also runs in the frame of the begin event. `pointerDrag` is read again because OnBeginDrag
    // may have changed it, and Dispatch ignores null.
    Dispatch(pointer.pointerDrag, &IDragHandler::OnDrag, pointer);
}

// With no target it is a press that was broken off: nothing is clicked and nothing takes the drop.
void Release(PointerEventData& pointer, Handle<SceneObject> target) {
    Dispatch(pointer.pointerPress, &IPointerUpHandler::OnPointerUp, pointer);
    // Two nulls also compare equal, but then Dispatch has no target and does nothing.
    if (pointer.pointerClick == FindHandler<IPointerClickHandler>(target)) {
        Dispatch(pointer.pointerClick, &IPointerClickHandler::OnPointerClick, pointer);
    }
    if (pointer.dragging && pointer.pointerDrag) {
        Dispatch(FindHandler<IDropHandler>(target), &IDropHandler::OnDrop, pointer);
        Dispatch(pointer.pointerDrag, &IEndDragHandler::OnEndDrag, pointer);
    }
    // Cleared only after the handlers, which can still read the receivers. Drag runs for unpressed
    // pointers too, and a null `pointerDrag` is what stops it.
    pointer.pointerPress = pointer.pointerClick = pointer.pointerDrag = nullptr;
    pointer.dragging = false;
}

}  // namespace

void InputModule::Describe(Type<InputModule>& type) { type.Base<Component>(); }

// After a release in frame 100 this holds in frames 100 and 101, and no longer in 102.
bool InputModule::Pointer::WasJustReleased() const { return releaseFrame && Time::FrameCount() <= *releaseFrame + 1; }

std::shared_ptr<PointerEventData> InputModule::GetLastPointerEventData(int pointerId) const {
    const bool fingerStandsIn = pointerId == PointerId::LeftMouse && !Application::IsMobile() && pointers.contains(0);
    const auto found = pointers.find(fingerStandsIn ? 0 : pointerId);
    return found == pointers.end() ? nullptr : found->second.data;
}

void InputModule::Process(PointerEventSystem& system) {
    // Only fingers are forgotten; mouse entries stay. `pointerEnter` is nulled because others may
    // still hold the data after its entry is gone.
    std::erase_if(pointers, [](const auto& entry) {
        const auto& [id, pointer] = entry;
        const bool isForgotten = id >= 0 && pointer.releaseFrame && !pointer.WasJustReleased();
        if (isForgotten) pointer.data->pointerEnter = nullptr;
        return isForgotten;
    });
    // Handlers run inside this loop, so it walks a vector of its own.
    for (const Touch& touch : std::vector(Input::Touches())) ProcessTouch(system, touch);
    ProcessMouse(system);
}

// Handlers may disable the module, which empties `pointers`, so the data is held by its own pointer meanwhile.
std::shared_ptr<PointerEventData> InputModule::DataOf(int pointerId) {
    std::shared_ptr<PointerEventData>& data = pointers[pointerId].data;
    if (!data) {
        data = std::make_shared<PointerEventData>();
        data->pointerId = pointerId;
        // Id -2 gives -1 - -2 = 1, which is Right, and -3 gives 2, Middle.
        if (pointerId < 0) data->button = static_cast<PointerButton>(PointerId::LeftMouse - pointerId);
    }
    return data;
}

void InputModule::ProcessTouch(PointerEventSystem& system, const Touch& touch) {
    // A finger id can be used again. Were the old entry kept, its `releaseFrame` would get the new
    // touch forgotten while still down.
    if (touch.phase == TouchPhase::Began) pointers.erase(touch.fingerId);
    const std::shared_ptr<PointerEventData> pointer = DataOf(touch.fingerId);
    // Set before any handler runs, while the entry is sure to be the one DataOf returned.
    if (touch.IsLifted()) pointers[touch.fingerId].releaseFrame = Time::FrameCount();
    pointer->position = touch.position;
    pointer->path = {touch.position};
    pointer->delta = touch.deltaPosition;
    // A cancelled touch has no hit, so it leaves what it hovered and can neither click nor drop.
    pointer->currentHit = touch.phase == TouchPhase::Canceled ? PointerHit() : UppermostAt(touch.position);

    Hover(*pointer);
    if (touch.phase == TouchPhase::Began) Press(system, *pointer);
    Drag(system, *pointer);
    if (touch.IsLifted()) {
        Release(*pointer, pointer->currentHit.sceneObject);
        // Sends the exits but leaves `pointerEnter`, which Process clears when it forgets the
        // finger.
        SetHovered(*pointer, {});
    }
}

void InputModule::ProcessMouse(PointerEventSystem& system) {
    // Looked up once, so all three buttons work with the same hit.
    const PointerHit hit = Input::IsMousePresent() ? UppermostAt(Input::MousePosition()) : PointerHit();
    for (int button = 0; button < MouseButtonCount; ++button) {
        const int id = PointerId::LeftMouse - button;
        const std::shared_ptr<PointerEventData> pointer = DataOf(id);
        // Must be read before `releaseFrame` is set below: hover still updates in the release
        // frame and pauses in the next, unless the button goes down again.
        const bool lingers = pointers[id].WasJustReleased() && !Input::GetMouseButtonDown(button);
        if (Input::GetMouseButtonUp(button)) pointers[id].releaseFrame = Time::FrameCount();
        pointer->position = Input::MousePosition();
        pointer->path = Input::MousePath();
        // HasGonePast needs at least one point, even for a threshold of 0.
        if (pointer->path.empty()) pointer->path = {pointer->position};
        pointer->delta = Input::MouseDelta();
        pointer->scrollDelta = Input::MouseScrollDelta();
        pointer->currentHit = hit;

        // Only the left button sends enter, exit and scroll, or handlers would get them three
        // times.
        if (id != PointerId::LeftMouse) {
            pointer->pointerEnter = hit.sceneObject;
        } else {
            if (!lingers) Hover(*pointer);
            if (pointer->scrollDelta != Vector2()) {
                Dispatch(FindHandler<IScrollHandler>(hit.sceneObject), &IScrollHandler::OnScroll, *pointer);
            }
        }
        if (Input::GetMouseButtonDown(button)) Press(system, *pointer);
        Drag(system, *pointer);
        if (Input::GetMouseButtonUp(button)) Release(*pointer, hit.sceneObject);
    }
}

// The map is emptied first, so handlers called here cannot disturb the loop. A pressed object gets
// its up event and a running drag its end, but without a target there is no click or drop.
void InputModule::OnDisable() {
    for (const auto& [id, pointer] : std::exchange(pointers, {})) {
        Release(*pointer.data, nullptr);
        SetHovered(*pointer.data, {});
    }
}

}  // namespace Engine
