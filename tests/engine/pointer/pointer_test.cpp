/*
 * Drives the pointer event system with simulated mouse and finger input and checks which handlers
 * are called, in which order. Flat squares stand in for real graphics: each has a raycaster that
 * answers with a prepared hit. Handlers write a line with their object's name into a shared
 * journal, and the tests compare those lines. Events empties the journal when it reads it, so a
 * check sees only what happened since the last one.
 */
#include "engine/input/input.hpp"
#include "engine/math/rect.hpp"
#include "engine/pointer/input_module.hpp"
#include "engine/pointer/pointer_event_system.hpp"
#include "engine/pointer/pointer_handlers.hpp"
#include "engine/pointer/raycaster.hpp"
#include "tests/support/test_application.hpp"
#include "tests/support/test_input.hpp"

namespace Engine {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

struct Journal {
    std::vector<std::string> lines;
    // Shared ownership lets a test read or change the pointer's data after the handler has
    // returned.
    std::shared_ptr<PointerEventData> pointer;
};

struct Reporter : Component {
    // Handlers that start something, such as down, begin and enter, pass the pointer on; the
    // others leave the last one in place.
    void Note(const char* event, PointerEventData* pointer = nullptr) {
        Service<Journal>().lines.push_back(Name() + " " + event);
        if (pointer) Service<Journal>().pointer = pointer->shared_from_this();
    }
};

struct Button : Reporter, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler {
    void OnPointerDown(PointerEventData& pointer) override { Note("down", &pointer); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
};

struct Draggable : Reporter, IBeginDragHandler, IDragHandler, IEndDragHandler {
    void OnBeginDrag(PointerEventData& pointer) override { Note("begin", &pointer); }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData&) override { Note("end"); }
};

struct Basket : Reporter, IDropHandler, IScrollHandler {
    void OnDrop(PointerEventData&) override { Note("drop"); }
    void OnScroll(PointerEventData&) override { Note("scroll"); }
};

struct Hoverable : Reporter, IPointerEnterHandler, IPointerExitHandler {
    void OnPointerEnter(PointerEventData& pointer) override { Note("enter", &pointer); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
};

struct Selectable : Reporter, ISelectHandler, IDeselectHandler {
    void OnSelect() override { Note("select"); }
    void OnDeselect() override { Note("deselect"); }
};

// Leaves the event system with both a destroyed object and an exception in the middle of a
// dispatch.
struct SelfDestroying : Component, IPointerDownHandler {
    void OnPointerDown(PointerEventData&) override {
        DestroyImmediate(GetSceneObject());
        throw std::runtime_error("gone");
    }
};

struct Area : Raycaster {
    void Raycast(Vector2 point, std::vector<PointerHit>& hits) override {
        if (rect.Contains(point)) hits.push_back(hit);
    }
    Rect rect;
    PointerHit hit;
};

// Runs with a mouse and with a finger.
struct PointerTest : testing::TestWithParam<bool> {
    // The members are ready by now. The application is declared before the system, so it is
    // created first and destroyed last.
    PointerTest() { system->GetSceneObject().AddComponent<InputModule>(); }

    // A square of 100 pixels; later ones lie on top.
    template <class... Components>
    Handle<SceneObject> Place(std::string name, float x, Handle<SceneObject> parent = {}) {
        const Handle<SceneObject> object = SceneObject::Create(std::move(name), parent);
        (object->AddComponent<Components>(), ...);
        const Handle<Area> area = object->AddComponent<Area>();
        area->rect = {x, 0, 100, 100};
        // The growing depth is what puts later squares on top.
        area->hit = {.sceneObject = object, .isGraphic = true, .depth = ++placed};
        return object;
    }

    std::vector<std::string> Events() { return std::exchange(Service<Journal>().lines, {}); }
    // Needs a handler that has already noted its pointer.
    PointerEventData& Pointer() { return *Service<Journal>().pointer; }

    TestApplication app{{}, {.isMobile = GetParam()}};
    Handle<PointerEventSystem> system = SceneObject::Create("Events")->AddComponent<PointerEventSystem>();
    int placed = 0;
};

INSTANTIATE_TEST_SUITE_P(, PointerTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Finger" : "Mouse"; });

TEST_P(PointerTest, AClickBubblesToTheNearestEnabledHandlerAndNeedsBothEndsOnIt) {
    const auto button = Place<Button>("button", 0);
    // Label covers 50 to 150 and its handler is disabled, so a release at 140 goes up to its
    // parent, button, and completes the click. At 400 there is nothing: the pressed object still
    // gets its up, but no click.
    Place<Button>("label", 50, button)->GetComponent<Button>()->SetEnabled(false);
    Drag({10, 10}, {140, 10});
    EXPECT_THAT(Events(), ElementsAre("button down", "button up", "button click"));
    Drag({10, 10}, {400, 10});
    EXPECT_THAT(Events(), ElementsAre("button down", "button up"));
}

// Upper wins over lower by its sorting order although lower was placed later. World has the
// highest order, but as it is no graphic it comes behind both.
TEST_P(PointerTest, GraphicsLieOverCollidersAndThenSortingDecides) {
    Place<Button>("upper", 0)->GetComponent<Area>()->hit.sortingOrder = 1;
    Place<Button>("lower", 0);
    PointerHit& world = Place<Button>("world", 0)->GetComponent<Area>()->hit;
    world.isGraphic = false;
    world.sortingOrder = 5;
    Press({10, 10});
    EXPECT_THAT(Events(), ElementsAre("upper down"));
}

TEST_P(PointerTest, AReleaseIsUpClickDropEndAndTheClickSurvivesItsOwnDrag) {
    Place<Button, Draggable, Basket>("pen", 0);
    Press({10, 10});
    // A move of 9 pixels is still a press; the tenth starts the drag, which reports begin and drag
    // together.
    MoveTo({19, 10});
    EXPECT_THAT(Events(), ElementsAre("pen down"));
    MoveTo({20, 10});
    // A pointer held still sends no further drag events.
    app.RunFrames(3);
    Release();
    EXPECT_THAT(Events(), ElementsAre("pen begin", "pen drag", "pen up", "pen click", "pen drop", "pen end"));
}

// A finger's moves within a frame are not kept, so this is the mouse's alone.
class MousePointerTest : public PointerTest {};
INSTANTIATE_TEST_SUITE_P(, MousePointerTest, testing::Values(false), [](const auto&) { return "Mouse"; });

// As a slow machine sees a quick stroke out and back: both moves come in one frame, and the frame ends where it began.
TEST_P(MousePointerTest, AMouseThatWentPastTheThresholdAndBackWithinAFrameDrags) {
    Place<Button, Draggable>("wheel", 0);
    Press({50, 50});
    // The mouse gets 40 pixels away and returns, so comparing only the positions at the ends of
    // the frame would miss the drag.
    PostAndStep({InputEvents::MouseMoved{{90, 50}}, InputEvents::MouseMoved{{50, 50}}});
    Release();
    EXPECT_THAT(Events(),
                ElementsAre("wheel down", "wheel begin", "wheel drag", "wheel up", "wheel click", "wheel end"));
}

// As the window hands over a quick click that the focus leaves at once: the press, the release and the loss of focus
// come in one poll, each button event after the move to where it happened.
TEST_P(MousePointerTest, AQuickClickIsAClickThoughTheFocusGoesStraightAfter) {
    using namespace InputEvents;
    Place<Button>("house", 0);
    // The events have to be handled in their order; if the loss of focus took effect first, it
    // would cancel the click.
    PostAndStep({MouseMoved{{10, 10}}, MouseMoved{{10, 10}}, KeyDown{KeyCode::Mouse0}, MouseMoved{{10, 10}},
                 KeyUp{KeyCode::Mouse0}, FocusLost{}});
    app.RunFrames(2);
    EXPECT_THAT(Events(), ElementsAre("house down", "house up", "house click"));
}

TEST_P(PointerTest, DraggingAnAncestorTakesThePressAway) {
    // The list is placed first, as it is an argument, and so lies beneath its row.
    Place<Button>("row", 0, Place<Draggable>("list", 0));
    // Once the list starts to drag, the row gets its up early and no click follows.
    Drag({10, 10}, {60, 10}, 1);
    EXPECT_THAT(Events(), ElementsAre("row down", "row up", "list begin", "list drag", "list end"));
}

TEST_P(PointerTest, ADragSurvivesReparentingAndWhatItEndedOnIsKeptForAFrame) {
    const auto item = Place<Draggable>("item", 0);
    const auto bowl = Place<Basket>("bowl", 200);
    Press({10, 10});
    MoveTo({50, 10});
    // The drag belongs to the object, not to its place in the hierarchy, so the next move still
    // reaches it.
    item->SetParent(SceneObject::Create("carried"));
    MoveTo({250, 10});
    Release();
    EXPECT_THAT(Events(), ElementsAre("item begin", "item drag", "item drag", "bowl drop", "item end"));
    MoveTo({600, 10});
    // The bowl stays readable right after the release and is cleared a frame later.
    EXPECT_EQ(Pointer().pointerEnter, bowl);
    app.RunFrames();
    EXPECT_FALSE(Pointer().pointerEnter);
}

TEST_P(PointerTest, ClearingTheDraggedObjectEndsItsEvents) {
    Place<Draggable, Basket>("item", 0);
    Press({10, 10});
    MoveTo({50, 10});
    Events();
    // A handler or game code can call off a drag this way; drag, drop and end all stay away.
    Pointer().pointerDrag = nullptr;
    MoveTo({70, 10});
    Release();
    EXPECT_THAT(Events(), IsEmpty());
}

TEST_P(PointerTest, EnterAndExitSkipTheCommonAncestors) {
    // The panel's own square is far off at 900, so it is entered only through its children.
    const auto panel = Place<Hoverable>("panel", 900);
    const auto left = Place<Hoverable>("left", 0, panel);
    Place<Hoverable>("right", 100, panel);
    Press({10, 10});
    EXPECT_THAT(Pointer().hovered, ElementsAre(left, panel));
    // Moving between siblings leaves the panel entered. Only at 400, over nothing, is it exited,
    // after its child.
    MoveTo({110, 10});
    MoveTo({400, 10});
    EXPECT_THAT(Events(),
                ElementsAre("left enter", "panel enter", "left exit", "right enter", "right exit", "panel exit"));
}

TEST_P(PointerTest, APressMovesTheSelection) {
    Place<Selectable>("name", 0);
    Place<Selectable>("age", 100);
    // The second tap hits what is already selected and changes nothing, and the last one, on empty
    // ground, clears the selection.
    for (float x : {10, 10, 110, 400}) Tap({x, 10});
    EXPECT_THAT(Events(), ElementsAre("name select", "name deselect", "age select", "age deselect"));
}

TEST_P(PointerTest, LosingFocusEndsADragWithoutClickOrDrop) {
    Place<Button, Draggable, Basket>("item", 0);
    Press({10, 10});
    MoveTo({50, 10});
    Events();
    // The press is given up rather than completed, although the pointer is still over the item,
    // which could take both click and drop.
    PostAndStep({InputEvents::FocusLost{}});
    EXPECT_THAT(Events(), ElementsAre("item up", "item end"));
}

TEST_P(PointerTest, AHandlerMayDestroyItsObjectAndFail) {
    Place<Button>("below", 0);
    // The destroying handler comes first, so the button after it on the same object must stay
    // silent. The press does not pass on to the square below either.
    Place<SelfDestroying, Button>("doomed", 0);
    Tap({10, 10});
    EXPECT_TRUE(app.LoggedError("gone"));
    EXPECT_THAT(Events(), IsEmpty());
}

TEST_P(PointerTest, TheMouseHoversScrollsAndClicksWithEveryButton) {
    using namespace InputEvents;
    Place<Hoverable, Button>("row", 0, Place<Basket>("list", 0));
    // Row has no scroll handler, so the wheel goes up to its parent.
    PostAndStep({MouseMoved{{10, 10}}, WheelTurned{{0, 1}}});
    EXPECT_THAT(Events(), ElementsAre("row enter", "list scroll"));
    // The mouse leaves in the same poll as the click, yet the exit has to come after it.
    PostAndStep({KeyDown{KeyCode::Mouse1}, KeyUp{KeyCode::Mouse1}, MouseLeft{}});
    EXPECT_EQ(Pointer().button, PointerButton::Right);
    app.RunFrames(2);
    EXPECT_THAT(Events(), ElementsAre("row down", "row up", "row click", "row exit"));
}

}  // namespace
}  // namespace Engine
