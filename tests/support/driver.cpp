/*
 * Plays the game through its pointer and keys, so that a press works only where a finger could
 * reach. A Thing is located anew at each poll and pressed only once it is uncovered and at rest.
 * Whatever stands in the way is passed along as text and ends up in the error when a wait runs
 * out. Waiting is counted in game time, by running frames. For the tutorial, the driver watches
 * the finger on the screen and copies its taps and swipes until the state is Over.
 */
#include "tests/support/driver.hpp"

#include <cstdlib>

#include "app/modules.hpp"
#include "engine/animation/animator.hpp"
#include "engine/input/screen.hpp"
#include "engine/physics/collider.hpp"
#include "engine/pointer/dispatch.hpp"
#include "engine/pointer/pointer_handlers.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/rendering.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/interface/widgets/drag_drop.hpp"
#include "framework/interface/widgets/pointer_event_listener.hpp"
#include "framework/interface/window/menu_manager.hpp"
#include "game/model/tutorial/tutorial_behaviour.hpp"
#include "game/screens/dialogs/tutorial_dialogs.hpp"
#include "game/world/camera/camera_controller.hpp"
#include "tests/support/test_input.hpp"

namespace Testing {

using namespace Engine;

namespace {

constexpr int DragFrames = 15;

// Searches depth first and leaves out everything below an inactive object. The parts of a path
// need not be direct children: "TutorialDialog/Ok" finds an Ok at any depth below a
// TutorialDialog, itself at any depth.
Handle<SceneObject> FindBelow(const std::vector<SceneObject*>& objects, std::string_view path) {
    const std::size_t slash = path.find('/');
    for (SceneObject* object : objects) {
        if (!object->IsActiveInHierarchy()) continue;
        const bool fits = object->Name() == path.substr(0, slash);
        if (fits && slash == path.npos) return object;
        if (const auto found = FindBelow(object->Children(), fits ? path.substr(slash + 1) : path)) return found;
    }
    return nullptr;
}

// Where a finger meets a thing, or what keeps it from that.
struct Reach {
    Vector2 point;
    // Empty when the way is free. Otherwise the point may be meaningless, so look at this first.
    std::string obstacle;
};

Handle<SceneObject> TopmostAt(Vector2 point) {
    // A point off the screen hits nothing, whatever a raycast might find there.
    if (!Rect::FromPositionSize({}, Screen::Size()).Contains(point)) return nullptr;
    const std::vector<PointerHit> hits = Raycaster::HitsAt(point);
    return hits.empty() ? nullptr : hits.front().sceneObject;
}

Reach ReachAt(const SceneObject& object, Vector2 point) {
    const Handle<SceneObject> top = TopmostAt(point);
    if (!top) return {point, fmt::format("nothing takes the pointer at {:.0f}, {:.0f}", point.x, point.y)};
    return {point, top->IsChildOf(object) ? "" : top->Path() + " is on top"};
}

Vector2 OnScreen(const Transform& widget, Vector2 localPoint = {}) {
    const Vector3 point = widget.TransformPoint({localPoint, 0});
    const Handle<Camera> camera = widget.GetComponentInParent<Canvas>()->WorldCamera();
    // Without a camera on its canvas, the widget's position is taken as pixels already.
    return camera ? camera->WorldToScreenPoint(point) : point;
}

// Points all over the bounds, from the middle outwards.
std::vector<Vector2> ScreenPointsOn(const Bounds& bounds) {
    constexpr int Steps = 3;
    std::vector<Vector3> offsets;
    for (int x = -Steps; x <= Steps; ++x) {
        for (int y = -Steps; y <= Steps; ++y) {
            // Seven steps along each axis give 343 offsets. Dividing by 7 keeps them within 3/7 of
            // the size from the middle, so none lies on the faces of the box, where a tap could
            // miss.
            for (int z = -Steps; z <= Steps; ++z) offsets.push_back(Vector3(x, y, z) / (2.0f * Steps + 1));
        }
    }
    // The zero offset comes first, and ReachBody relies on that to find the middle. The stable
    // sort keeps equally distant points in a fixed order.
    std::ranges::stable_sort(offsets, {}, [](Vector3 offset) { return SqrMagnitude(offset); });

    std::vector<Vector2> points;
    const Handle<Camera> camera = Camera::Main();
    for (const Vector3& offset : offsets) {
        points.emplace_back(camera->WorldToScreenPoint(bounds.center + offset * (bounds.Max() - bounds.Min())));
    }
    return points;
}

// Whether a tap there reaches the collider's object: on it, or on a part of it that has no tap handler of its own, as
// the box over a house has.
bool TakesTapFor(const Collider& collider, Vector2 point) {
    const Handle<SceneObject> own(collider.GetSceneObject());
    const Handle<SceneObject> top = TopmostAt(point);
    // A part that was hit counts only if its tap is handled by the collider's own object; a part
    // with its own handler would take the tap for itself.
    return top && (top == own || (top->IsChildOf(*own) && FindHandler<IPointerClickHandler>(top) == own));
}

// A thing of the world may be partly hidden. Its first collider stands for it, so a guest is no part of its enclosure.
Reach ReachBody(const SceneObject& body) {
    const Handle<Collider> collider = body.GetComponentInChildren<Collider>();
    if (!collider || !collider->IsEnabled()) return {{}, "it has no enabled collider"};
    const std::vector<Vector2> points = ScreenPointsOn(collider->GetBounds());
    const auto free = std::ranges::find_if(points, [&](Vector2 point) { return TakesTapFor(*collider, point); });
    if (free != points.end()) return {*free, ""};
    // No point is free, so the middle is asked for the reason. If even that finds no obstacle, the
    // hit is on a child which handles taps itself.
    const Reach middle = ReachAt(body, points.front());
    return {middle.point, middle.obstacle.empty() ? "its own parts cover it" : middle.obstacle};
}

// A widget is tried at its centre only, while a body in the world is tried all over its bounds.
Reach Locate(const Thing& thing) {
    const Handle<SceneObject> object = thing.Find();
    if (!object) return {{}, "there is no such active object"};
    const RectTransform* rectangle = RectTransform::Of(&*object);
    return rectangle ? ReachAt(*object, OnScreen(*rectangle, rectangle->GetRect().Center())) : ReachBody(*object);
}

// Beyond being reachable, the thing has to respond. A drag item is judged by whether it can be
// dragged, anything else by its listener, and a thing with neither passes.
Reach LocateForPress(const Thing& thing) {
    const Reach reach = Locate(thing);
    if (!reach.obstacle.empty()) return reach;
    const Handle<SceneObject> object = thing.Find();
    if (const auto item = object->GetComponent<Kavo::UI::Widgets::DragDropItem>()) {
        return {reach.point, item->IsDraggable() ? "" : "it cannot be dragged"};
    }
    const auto listener = object->GetComponent<Kavo::UI::Widgets::PointerEventListener>();
    return {reach.point, !listener || listener->IsInteractable() ? "" : "it is not interactable"};
}

// Compares two looks that are two frames apart. Both must be free and less than a pixel from each
// other, so a thing that is still sliding in is not pressed at a point it is about to leave.
Vector2 WaitForRest(TestApplication& application, const Thing& thing, Reach (*locate)(const Thing&)) {
    constexpr float RestingPixels = 1;
    Reach last = locate(thing);
    for (float waited = 0; waited < Driver::Patience; waited += 2 * TestApplication::FrameTime) {
        application.RunFrames(2);
        const Reach before = std::exchange(last, locate(thing));
        const bool isFree = before.obstacle.empty() && last.obstacle.empty();
        if (isFree && glm::distance(before.point, last.point) < RestingPixels) return last.point;
    }
    throw std::runtime_error(
        fmt::format("Cannot reach {}: {}.", thing.Path(), last.obstacle.empty() ? "it keeps moving" : last.obstacle));
}

using Finger = Nestwell::UI::Dialogs::UITutorialFinger;

bool FingerShows() {
    // All three are needed: a finger that is neither hiding nor pending may still be too faint to
    // count as seen.
    return !Finger::Instance()->IsHiding() && !Finger::Instance()->IsPending() && Driver::FingerIsSeen();
}

bool FingerIs(std::string_view state) {
    return FingerShows() && Finger::Instance()->FingerAnimator().GetCurrentStateInfo().IsName(state);
}

// As a hand sees it: a finger that has begun to lift is no longer pressing.
bool FingerPresses() { return FingerIs("Pressing") && !Finger::Instance()->FingerAnimator().IsInTransition(); }

// Where the finger touches, as its ripple shows: a tap touches down a little past the finger's own point.
Vector2 Fingertip() {
    return OnScreen(Finger::Instance()->FingerAnimator().GetSceneObject().FindChild("Ripple")->GetTransform());
}

ApplicationSettings WithShippedContent(ApplicationSettings settings) {
    // Replaces whatever content folder the caller has set.
    settings.contentFolder = NESTWELL_SOURCE_DIR "/content";
    return settings;
}

}  // namespace

Handle<SceneObject> Thing::Find() const {
    if (!object) return FindBelow(Service<Scenes>().Roots(), path);
    // A Thing made from an object is not looked up by path, so it is not found once that object is
    // destroyed or inactive, even if another has its name.
    return *object && (*object)->IsActiveInHierarchy() ? *object : nullptr;
}

Driver::Files Driver::WithoutTutorial() {
    // The only state is called Over, the name by which WaitForLesson knows the end of the
    // tutorial.
    return {{"tutorial/first_day.yaml", "{type: TutorialStatemachineController, id: none, states: [Over]}"}};
}

Driver::Driver(ApplicationSettings settings, int width, int height, const Files& files)
    : TestApplication({Nestwell::RegisterModules}, WithShippedContent(std::move(settings))) {
    Screen::SetSize(width, height);
    // Without this variable there is no offscreen target, and Photograph does nothing.
    if (const char* folder = std::getenv("NESTWELL_SCREENSHOTS")) {
        screenshotFolder = folder;
        offscreen.emplace(width, height);
    }
    // The replacements have to be in place before the first scene is loaded, since loading may
    // read them.
    for (const auto& [path, text] : files) AddFile(path, text);
    if (!Nestwell::LoadFirstScene()) throw std::runtime_error("The content has no scene to start with.");
    RunFrames();
}

void Driver::Tap(const Thing& thing) { Testing::Tap(WaitFor(thing)); }

void Driver::WaitForTheView() {
    WaitUntil("the view is at rest", [] {
        const auto camera = Nestwell::Camera::CameraController::Instance();
        // A scene without a camera controller counts as being at rest.
        return !camera || camera->TakesWorldTaps();
    });
}

void Driver::Drag(const Thing& item, const Thing& target) {
    // Both places are settled before the finger goes down, so no waiting happens in the middle of
    // the drag. The target only has to be uncovered, while the item must also be draggable.
    const Vector2 to = WaitForTarget(target);
    Press(WaitFor(item));
    MoveTo(to, DragFrames);
    RunFrames(2);
    Release();
    RunFrames(2);
}

// Here the finger presses the target itself, which must therefore respond to a press; Rub brings a
// tool to it instead.
void Driver::Stroke(const Thing& target, const Predicate& isDone) {
    const Vector2 middle = WaitFor(target);
    Press(middle);
    MoveToAndFro(middle, target, isDone);
}

void Driver::Rub(const Thing& tool, const Thing& target, const Predicate& isDone) {
    const Vector2 middle = WaitForTarget(target);
    Press(WaitFor(tool));
    MoveTo(middle, DragFrames);
    MoveToAndFro(middle, target, isDone);
}

// The finger must already be down. It circles in an ellipse 80 pixels wide and 30 high, about once
// in 0.7 seconds, until the predicate holds, and is lifted only then.
void Driver::MoveToAndFro(Vector2 middle, const Thing& target, const Predicate& isDone) {
    constexpr Vector2 Swing{40, 15};
    constexpr float RadiansPerSecond = 9;
    for (float time = 0; !isDone(); time += FrameTime) {
        if (time > 2 * Patience) throw std::runtime_error(fmt::format("Rubbing {} leads nowhere.", target.Path()));
        MoveTo(middle + Swing * Vector2(std::sin(time * RadiansPerSecond), std::cos(time * RadiansPerSecond)));
    }
    Release();
}

void Driver::PanTo(const Thing& thing) {
    constexpr int MostDrags = 12;
    const Vector2 middle = Screen::Size() / 2.0f;
    const Vector2 longest = middle / 2.0f;
    WaitUntil(thing.Path() + " exists", [&] { return Shows(thing); });
    // Each drag covers at most a quarter of the screen either way, and the thing is near enough
    // within an eighth of the middle. On a screen 1000 pixels wide that means drags of up to 250
    // and an end within 125. After the last drag it returns without an error, wherever the view is
    // by then.
    for (int drag = 0; drag < MostDrags; ++drag) {
        const Vector3 point = Camera::Main()->WorldToScreenPoint(thing.Find()->GetTransform().Position());
        // A point behind the camera is projected mirrored, so the negative depth turns the
        // direction round.
        const Vector2 wanted = (middle - Vector2(point)) * Math::Sign(point.z);
        if (glm::all(glm::lessThan(glm::abs(wanted), longest / 2.0f))) return;
        Testing::Drag(middle, middle + glm::clamp(wanted, -longest, longest), DragFrames);
        RunSeconds(0.5f);
    }
}

void Driver::PressBackKey() { PressKey(KeyCode::Escape); }

// True when a lesson asks for something, false when the tutorial is over. The request must be
// there at both ends of a glance, so a finger or dialog that is just going away does not count.
bool Driver::WaitForLesson() {
    // Long enough for the finger to settle into its gesture.
    constexpr float Glance = 0.25f;
    const auto asks = [] { return FingerShows() || CanReach("TutorialDialog/Ok"); };
    for (float waited = 0; waited < Patience; waited += Glance) {
        const bool didAsk = asks();
        RunSeconds(Glance);
        if (TutorialState() == "Over") return false;
        if (didAsk && asks()) return true;
    }
    throw std::runtime_error("The tutorial sticks at " + TutorialState());
}

void Driver::DoLesson() {
    if (!FingerShows()) return Tap("TutorialDialog/Ok");
    // Taps where the ripple is, without asking what lies there, since the finger decides the
    // place. A finger that is not tapping is taken to show a swipe.
    if (FingerIs("Tapping")) return Testing::Tap(Fingertip());
    CopySwipe();
}

void Driver::CopySwipe() {
    // Lets a stroke that is already under way end first, so that the copy begins at the start of
    // the next one. If the finger vanishes meanwhile, both waits end and nothing is pressed.
    WaitUntil("the finger lifts", [] { return !FingerIs("Pressing"); });
    WaitUntil("the finger presses", [] { return FingerIs("Pressing") || !FingerShows(); });
    if (!FingerShows()) return;
    const Vector2 start = Fingertip();
    // Remembers the last point that was followed. If it never left the start, the stroke has no
    // direction, and normalizing it would divide by zero.
    Vector2 at = start;
    for (Press(start); FingerPresses();) MoveTo(at = Fingertip());
    // A lesson may end as soon as the stroke has begun; the hand still finishes it, rather than lifting mid-way.
    if (!FingerShows() && at != start) MoveTo(at + glm::normalize(at - start) * 80.0f, DragFrames);
    Release();
}

void Driver::FollowTutorial() {
    constexpr int MostLessons = 150;
    for (int lessons = 0; WaitForLesson(); ++lessons) {
        // Being asked for yet another lesson after 150 means that the tutorial is going round in
        // circles.
        if (lessons == MostLessons) throw std::runtime_error("The tutorial keeps repeating " + TutorialState());
        DoLesson();
    }
}

std::string Driver::TutorialState() {
    const auto runtime = FindComponents<Nestwell::GameLogic::Tutorial::TutorialBehaviour>().at(0)->Runtime();
    return runtime ? runtime->State()->Name() : "the title";
}

void Driver::WaitUntil(std::string_view what, const Predicate& holds, float seconds) {
    // The condition is tested before the first frame, so a wait for what already holds runs none.
    for (float waited = 0; !holds(); waited += FrameTime) {
        if (waited > seconds) throw std::runtime_error(fmt::format("Waited in vain until {}.", what));
        RunFrames();
    }
}

void Driver::WaitForMenu(std::string_view name) {
    WaitUntil(fmt::format("the menu {} is active", name), [name] {
        const auto menu = Kavo::UI::Window::MenuManager::Instance()->CurrentMenu();
        // A menu that is current but not yet active does not count.
        return menu && menu->Name() == name && menu->IsActive();
    });
}

Vector2 Driver::WaitFor(const Thing& thing) { return WaitForRest(*this, thing, &LocateForPress); }

Vector2 Driver::WaitForTarget(const Thing& target) { return WaitForRest(*this, target, &Locate); }

void Driver::WaitUntilGone(const Thing& thing) {
    WaitUntil(thing.Path() + " is gone", [&] { return !Shows(thing); });
}

bool Driver::FingerIsSeen() {
    constexpr float Seen = 0.5f;
    const auto finger = Finger::Instance();
    // The alpha includes the canvas groups around the finger, so one that is less than half faded
    // in is not seen.
    return finger->IsActive() && GroupState::Of(&finger->FingerAnimator().GetSceneObject()).alpha >= Seen;
}

// Looks at the present moment without waiting. The text is empty when a press would work.
std::string Driver::WhatKeepsFrom(const Thing& thing) { return LocateForPress(thing).obstacle; }

// Gives the point even if something covers it, and the zero point if the thing is not there at
// all.
Vector2 Driver::PointOf(const Thing& thing) { return Locate(thing).point; }

// Multiplies what each copy lets through: two at half opacity leave 0.5 * 0.5 = 0.25, so the stack
// is 0.75 opaque. Copies that are missing or have no graphic let everything through.
float Driver::OpacityOfStack(std::initializer_list<Thing> copies) {
    float seenThrough = 1;
    for (const Thing& copy : copies) {
        const Engine::Handle<Engine::SceneObject> object = copy.Find();
        const auto graphic = object ? object->GetComponent<Engine::Graphic>() : nullptr;
        if (graphic) seenThrough *= 1 - graphic->Fade() * Engine::GroupState::Of(&*object).alpha;
    }
    return 1 - seenThrough;
}

void Driver::Photograph(std::string_view name) const {
    if (offscreen) Rendering::SaveScreenshot(screenshotFolder / fmt::format("{}.png", name));
}

}  // namespace Testing
