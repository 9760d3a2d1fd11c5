#include "game/screens/dialogs/tutorial_dialogs.hpp"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "engine/animation/animator.hpp"
#include "engine/core/time.hpp"
#include "engine/input/screen.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/pointer/raycaster.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/canvas_system.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "framework/foundation/extensions/geometry_extension.hpp"
#include "framework/foundation/extensions/scene_object_extension.hpp"
#include "framework/interface/window/menu.hpp"
#include "framework/interface/window/menu_manager.hpp"
#include "framework/interface/window/modal_dialog.hpp"
#include "game/screens/dialogs/dialog_tools.hpp"
#include "game/screens/dialogs/words_place.hpp"
#include "game/screens/menus/main_menu.hpp"
#include "game/screens/messages/floating_messages.hpp"
#include "game/world/animals/animal_agent.hpp"
#include "game/world/camera/camera_controller.hpp"

namespace Nestwell::UI::Dialogs {
namespace {

using Kavo::Pooling::ObjectPoolManager;

// A swipe's finger hovers, presses, makes its stroke and lingers. It lifts where the stroke ends, still at full speed,
// as a hand does that flicks.
constexpr float HoverTime = 0.5f;
constexpr float PressTime = 0.5f;
constexpr float LingerTime = 1;

// Near an edge the hand turns away from it, so that all of it stays this far inside the screen, and beside its target
// it turns to where it covers the fewest words and pictures. Of the turns that do as well, it takes the least.
constexpr std::array<float, 12> Turns = {0, -30, 30, -60, 60, -90, 90, -120, 120, -150, 150, 180};
constexpr float EdgeMargin = 8;
// How often the hand looks again at what it hides, once it has turned.
constexpr float LookAgainTime = 0.2f;
// How far apart the places lie that a swipe between bare places may be moved to, in the interface's units.
constexpr float ShiftStep = 32;
// A thing counts as covered when the hand lies over this much of it, or of the hand. A picture larger than the hand
// by this much is a card or a backdrop, on which the hand may lie, unless it is Pip's.
constexpr float CoveredShare = 0.15f;
constexpr float LargestCoveredPicture = 2;
// What the hand hides weighs more than what only its ripple rings for a moment, as a count beside a tool does. The
// words beside what it rests on, as its name or its price, are what the lesson is about: the hand hides them only when
// every other turn hides several things.
constexpr int OwnWordsUnderHand = 7;
constexpr int UnderHand = 2;
constexpr int UnderRipple = 1;
// Pip's own words and picture, the names, prices and levels of the dialog that the hand points into, and the faces of
// the guests in view are what the child looks at while he teaches, so they weigh as much. A face is the upper part of
// what a guest's model covers on the screen.
constexpr int GuidesWordsUnderHand = OwnWordsUnderHand;
constexpr int DialogsWordsUnderHand = OwnWordsUnderHand;
constexpr int FaceUnderHand = OwnWordsUnderHand;
constexpr float FaceShare = 0.4f;
// Where a stroke touches a guest, in shares of its figure from the lower left corner, below the face that the child
// looks at: one that ends on the guest ends in the middle of its body, and a cuddle runs across its chest.
constexpr Engine::Vector2 MiddleOfTheBody{0.5f, (1 - FaceShare) / 2};
constexpr Engine::Vector2 ChestsLeft{0.3f, 0.42f};
constexpr Engine::Vector2 ChestsRight{0.7f, 0.42f};
// Pip's words and picture, a dialog's words, the words beside what the hand rests on and a face are hidden as soon as
// the hand lies over a few pixels of them, however long the line is: a few letters of a quest's words are a word lost.
constexpr float HiddenSide = 4;
// How far letters reach below and above their baseline, in font sizes.
constexpr float Descent = 0.25f;
constexpr float Ascent = 0.75f;

// The menu or dialog that holds the object; none for what lies over them all, such as the guide's words.
Handle<SceneObject> WindowOf(const SceneObject& object) {
    for (const SceneObject* part = &object; part; part = part->Parent()) {
        if (part->GetComponent<Kavo::UI::Window::Menu>() || part->GetComponent<Kavo::UI::Window::ModalDialogBase>()) {
            return const_cast<SceneObject*>(part);
        }
    }
    return nullptr;
}

// The guide's words and picture lie over every window, or in the window of his messages.
bool IsGuides(const SceneObject& object) {
    const Handle<SceneObject> window = WindowOf(object);
    return !window || window->GetComponent<UITutorialMessage>();
}

// What flies across the screen, as a bought item on its way to the tray, is gone before the hand has moved.
bool IsInFlight(const SceneObject& object) { return object.GetComponentInParent<Shared::FloatingMessage>() != nullptr; }

bool IsSeen(const Engine::Graphic& graphic) {
    float alpha = graphic.GetColor().a * graphic.Fade();
    for (const SceneObject* part = &graphic.GetSceneObject(); part && alpha > 0; part = part->Parent()) {
        for (const auto& group : part->GetComponents<Engine::CanvasGroup>()) alpha *= group->Alpha();
    }
    return alpha > 0;
}

// How far the tapping tip lies from the finger's point, as its animation has it, and how far inside a button's edge it
// lands instead: out on the button's rim, on the hand's side, the tip leaves the words and the price in the middle.
constexpr float TipReach = 34;
// Where the hand lifts to between two taps, and how much it grows there, as the tapping animation has it.
constexpr Engine::Vector2 LiftedHand{14, -64};
constexpr float LiftedScale = 1.1f;
// The hand's picture is a finger that stands on a palm, its rectangle far wider than the finger: in shares of the
// rectangle, from its lower left corner.
constexpr std::array<Engine::Rect, 2> HandShape = {Engine::Rect{0.26f, 0.58f, 0.26f, 0.42f},
                                                   Engine::Rect{0.05f, 0, 0.9f, 0.6f}};
constexpr float RimInset = 10;
// The ripple's ring shines only while it is small, up to this share of its size, and hides what lies under it as the
// hand does: the price or the word on a button stays clear of it. Larger, it has faded.
constexpr float TouchRingScale = 0.4f;
// Along a long side it lands a quarter of the way in, where a wide button still is while it pops in.
constexpr float RimShare = 0.25f;

// The faces of the guests that the main camera shows.
std::vector<Engine::Rect> FacesOnScreen() {
    const Handle<Engine::Camera> camera = Engine::Camera::Main();
    if (!camera) return {};
    const Engine::Rect screen =
        Engine::Rect::FromPositionSize({}, Engine::Vector2(Engine::Screen::Width(), Engine::Screen::Height()));
    std::vector<Engine::Rect> faces;
    for (const auto& guest : Engine::FindComponents<GameLogic::Animals::AbstractAnimalAgent>()) {
        if (!guest->IsActiveAndEnabled()) continue;
        const Engine::Rect drawn = FigureOnScreen(*guest, *camera);
        if (drawn.width <= 0 || !drawn.Overlaps(screen)) continue;
        faces.push_back(Engine::Rect::FromMinMax({drawn.x, drawn.YMax() - FaceShare * drawn.height}, drawn.Max()));
    }
    return faces;
}

// A place of the interface that shows nothing and belongs to no window, as the ends of a drag of the grounds are.
bool IsABarePlace(const SceneObject& object) {
    return Engine::RectTransform::Of(&object) && !object.GetComponentInChildren<Engine::Graphic>() && !WindowOf(object);
}

bool HidesSomeOf(const Engine::Rect& overlap) { return overlap.width > HiddenSide && overlap.height > HiddenSide; }

// The point of the guest's figure that `share` gives, for a stroke that touches it.
std::optional<Engine::Vector2> BodyOnScreen(const SceneObject& object, Engine::Vector2 share) {
    const Handle<Engine::Camera> camera = Engine::Camera::Main();
    const auto guest = object.GetComponentInParent<GameLogic::Animals::AbstractAnimalAgent>();
    if (!camera || !guest) return std::nullopt;
    const Engine::Rect drawn = FigureOnScreen(*guest, *camera);
    if (drawn.width <= 0) return std::nullopt;
    return drawn.Min() + share * drawn.Size();
}

}  // namespace

void UITutorialDialog::Describe(Engine::Type<UITutorialDialog>& type) {
    type.Base<DialogBase>()
        .Field("image", &UITutorialDialog::image)
        .Field("message", &UITutorialDialog::message, Required)
        .Field("okButton", &UITutorialDialog::okButton, Required);
}

void UITutorialDialog::Show(Handle<Engine::Sprite> picture, std::string locaId) {
    sprite = picture;
    messageLocaId = std::move(locaId);
    ShowInternal();
}

void UITutorialDialog::OnAwake() {
    OnClick(okButton).Add(this, &UITutorialDialog::Hide, nullptr);
    DialogBase::OnAwake();
}

void UITutorialDialog::UpdateDataInternal() {
    if (image) ShowPicture(*image, sprite);
    message->SetText(Localizer::Get(messageLocaId));
}

void UITutorialDialog::HandleEscapeEvent() { PointerEventListener::Get(okButton)->Click(); }

void UITutorialFinger::Describe(Engine::Type<UITutorialFinger>& type) {
    type.Base<DialogBase>()
        .Field("finger", &UITutorialFinger::finger, Required)
        .Field("effect", &UITutorialFinger::effect)
        .Field("indicator", &UITutorialFinger::indicator)
        .Field("keepInView", &UITutorialFinger::keepInView)
        .Field("tapOnRim", &UITutorialFinger::tapOnRim);
}

void UITutorialFinger::Show(Handle<SceneObject> target, float angle, float time) {
    currentTarget = target;
    if (!target) return;

    BeginGesture(*target, PointOver(*target, true), angle);
    isTapping = true;
    FingerAnimator().SetTrigger("Tap");
    Turn(angle);
    if (time > 0) hideRoutine = Routine::WaitForSeconds(time, Bind(this, &UITutorialFinger::Hide, nullptr));
    ShowInternal();
}

void UITutorialFinger::ShowSwipe(Handle<SceneObject> start, Handle<SceneObject> target, float angle, float time,
                                 int iterations, bool useTargetCenter) {
    currentTarget = start ? target : nullptr;
    if (!currentTarget) return;

    swipeEnds = {start, currentTarget};
    swipeShift = {};
    isAnywhere = IsABarePlace(*start) && IsABarePlace(*currentTarget);
    swipeFrom = PointOver(*start, true);
    swipeTo = PointOver(*currentTarget, useTargetCenter);
    const Vector3 from = SwipePoint(0);
    strokesAGuest = from != PointOver(*start, true) || swipeTo != PointOver(*currentTarget, useTargetCenter);
    BeginGesture(*start, from, angle);
    Turn(angle);
    if (isAnywhere) PlaceSwipeOffGuests();
    ShowInternal();
    swipeRoutine = Routine::Create(Swipe(time, iterations));
}

// The point that the hand has reached on its stroke, from 0 at the start to 1 at the end. An end on a guest is found
// anew in every frame, for a guest may step or turn while the hand strokes it; a stroke from a guest to itself runs
// across its chest, as a cuddle does. Any other end stays where it was shown, as a tool does that lifts when tapped.
Vector3 UITutorialFinger::SwipePoint(float progress) {
    const bool isACuddle = swipeEnds.start == swipeEnds.target;
    const auto onBody = [this](const Handle<SceneObject>& end, Engine::Vector2 share) {
        return end ? PointOverBody(*end, share) : std::nullopt;
    };
    swipeFrom = onBody(swipeEnds.start, isACuddle ? ChestsLeft : MiddleOfTheBody).value_or(swipeFrom);
    swipeTo = onBody(swipeEnds.target, isACuddle ? ChestsRight : MiddleOfTheBody).value_or(swipeTo);
    return glm::mix(swipeFrom, swipeTo, progress) + swipeShift;
}

// A guest may step under the hand at any moment of a pass, so each pass is shown where the hand, its ring and its
// stroke stay off every pen with guests and hide the least else, as near to where it was asked for as that allows.
// Where no such place is on the screen, it keeps to where it was asked for.
void UITutorialFinger::PlaceSwipeOffGuests() {
    const std::vector<Engine::Rect> walks = GuestsWalksOnScreen();
    const Engine::Vector2 reach = GetRectTransform()->GetRect().Size() / 2.0f;
    std::vector<Engine::Vector2> shifts;
    for (float x = -reach.x; x <= reach.x; x += ShiftStep) {
        for (float y = -reach.y; y <= reach.y; y += ShiftStep) shifts.emplace_back(x, y);
    }
    std::ranges::stable_sort(shifts, {}, [](Engine::Vector2 shift) { return glm::length(shift); });
    Vector3 best{};
    int fewest = std::numeric_limits<int>::max();
    for (const Engine::Vector2& shift : shifts) {
        const Vector3 moved = GetTransform().TransformVector(Vector3(shift, 0));
        const std::optional<int> covered = CoveredAlongSwipe(moved, walks);
        if (!covered || *covered >= fewest) continue;
        std::tie(best, fewest) = std::tuple(moved, *covered);
        if (fewest == 0) break;
    }
    swipeShift = best;
    finger->GetTransform().SetPosition(SwipePoint(0));
}

// What the hand hides where it rests and where it lingers with its stroke shifted so, or none where it leaves the
// screen or reaches a guest's walk on its way, as it stands, presses, strokes or lingers.
std::optional<int> UITutorialFinger::CoveredAlongSwipe(Vector3 shift, std::span<const Engine::Rect> walks) {
    Engine::Rect swept;
    for (const float end : {0.0f, 1.0f}) {
        finger->GetTransform().SetPosition(glm::mix(swipeFrom, swipeTo, end) + shift);
        for (const SceneObject* part : finger->Children()) {
            const auto rect = Engine::RectTransform::Of(part);
            if (!rect) continue;
            std::vector<Engine::Rect> poses = {AtTouch(*rect, rect->GetRect()), AtLift(*rect, rect->GetRect())};
            if (part == &*indicator) {
                const Engine::Vector2 ring = TouchRingScale * rect->GetRect().Size();
                poses = {Engine::Rect::FromPositionSize(poses.front().Center() - ring / 2.0f, ring)};
            }
            for (const Engine::Rect& pose : poses) {
                const Engine::Rect onScreen = OnScreen(GetTransform(), pose);
                swept = swept.width > 0 ? Engine::Union(swept, onScreen) : onScreen;
            }
        }
    }
    if (std::ranges::any_of(walks, [&](const Engine::Rect& walk) { return walk.Overlaps(swept); })) return std::nullopt;
    int covered = 0;
    for (const float end : {0.0f, 1.0f}) {
        finger->GetTransform().SetPosition(glm::mix(swipeFrom, swipeTo, end) + shift);
        if (!IsFingerInView()) return std::nullopt;
        covered += CountCovered();
    }
    return covered;
}

void UITutorialFinger::CancelSwipeAnimation() {
    KillAndForget(swipeRoutine);
    isStroking = false;
    if (std::exchange(fingerTween, nullptr)) Engine::Tween::KillAll(finger->GetTransform());
}

bool UITutorialFinger::Hide(Callback<> onComplete) {
    KillAndForget(hideRoutine);
    CancelSwipeAnimation();
    return DialogBase::Hide(std::move(onComplete));
}

Engine::Animator& UITutorialFinger::FingerAnimator() const { return *finger->GetComponent<Engine::Animator>(); }

void UITutorialFinger::OnEnable() {
    if (effect) effect->GetSceneObject().SetActive(false);
    SetActive(indicator, false);
    Engine::Service<Engine::CanvasSystem>().onLaidOut.Add(this, &UITutorialFinger::FollowTap);
}

void UITutorialFinger::OnDisable() {
    Engine::Service<Engine::CanvasSystem>().onLaidOut.Remove(this, &UITutorialFinger::FollowTap);
}

void UITutorialFinger::LateUpdate() {
    DialogBase::LateUpdate();
    if (!currentTarget && !IsHiding()) Hide();
    if (currentTarget) ShowOnlyWhereCopied();
}

// The hand shows only where a child who copies it at once is answered: a dialog opened over the lesson's screen, as a
// purchase or the quests may be, is no place to point through, nor is a thing of the world to tap while the world takes
// no tap, as for a moment after the view has moved by itself.
void UITutorialFinger::ShowOnlyWhereCopied() const {
    const auto group = finger->GetComponent<Engine::CanvasGroup>();
    if (!group) return;
    const auto isInVain = [this](const SceneObject& object) {
        return IsUnderADialog(object) || (isTapping && !Engine::RectTransform::Of(&object) && !DoGroundsTakeTaps());
    };
    group->SetAlpha(isInVain(*currentTarget) || (restingOn && isInVain(*restingOn)) ? 0 : 1);
}

bool UITutorialFinger::DoGroundsTakeTaps() {
    const auto camera = Camera::CameraController::Instance();
    return !camera || camera->TakesWorldTaps();
}

// What takes a tap there first, passing over the guide's words, which lie over every window.
bool UITutorialFinger::IsUnderADialog(const SceneObject& object) const {
    using namespace Kavo::Extensions;
    const Handle<SceneObject> own = WindowOf(object);
    const Vector3 point =
        Vector3Extension::WorldToScreenPoint(SceneObjectExtension::GetWorldCenter(object), object.Layer());
    for (const Engine::PointerHit& hit : Engine::Raycaster::HitsAt(Engine::Vector2(point))) {
        const Handle<SceneObject> window = hit.sceneObject ? WindowOf(*hit.sceneObject) : nullptr;
        if (window && window->GetComponent<UITutorialMessage>()) continue;
        return window && window != own && window->GetComponent<Kavo::UI::Window::ModalDialogBase>();
    }
    return false;
}

// A tap stays over its target, also while the camera moves, the target's dialog grows or the screen turns: the layout
// has placed both for this frame by now.
void UITutorialFinger::FollowTap() {
    if (currentTarget && isTapping) finger->GetTransform().SetPosition(PointOver(*currentTarget, true) + tapShift);
    LookAgain();
}

// What lies beside the target may change after the hand has turned: Pip's words spring in, the view glides its target
// into place, a line pops up. When the hand would hide more than it did as it turned, it turns again. A swipe turns
// only while it rests before its first stroke, and no hand while the lesson swells it for a moment to call the eye:
// swollen, it reaches past an edge and over words that it leaves alone at its own size, to which it soon returns.
void UITutorialFinger::LookAgain() {
    if (!keepInView || !currentTarget || !restingOn || IsHiding() || fingerTween || IsSwollen()) return;
    const float now = Engine::Time::UnscaledNow();
    if (now < nextLook) return;
    nextLook = now + LookAgainTime;
    if (CountCovered() > coveredAtTurn) Turn(askedAngle);
}

bool UITutorialFinger::IsSwollen() const {
    constexpr float Unswollen = 0.01f;
    return glm::any(glm::greaterThan(glm::abs(finger->GetTransform().LocalScale() - Vector3(1)), Vector3(Unswollen)));
}

void UITutorialFinger::BeginGesture(SceneObject& place, Vector3 position, float angle) {
    restingOn = place;
    KillAndForget(hideRoutine);
    CancelSwipeAnimation();
    isTapping = false;
    tapShift = {};
    finger->GetTransform().SetPosition(position);
    finger->GetTransform().SetRotation(AboutViewAxis(angle));
}

void UITutorialFinger::Turn(float angle) {
    askedAngle = angle;
    if (keepInView) TurnIntoView(angle);
    if (isTapping) PlaceTap(*currentTarget);
}

// A tap lands where the hand's side meets the target's rim, so it moves as the hand turns.
void UITutorialFinger::PlaceTap(const SceneObject& target) {
    tapShift = tapOnRim ? ShiftToRim(target) : Vector3{};
    finger->GetTransform().SetPosition(PointOver(target, true) + tapShift);
}

// The hand hangs from the point on the side that `angle` turns it to, unless that side is off the screen or another
// side covers less of what lies around the target.
void UITutorialFinger::TurnIntoView(float angle) {
    float best = angle;
    int fewest = std::numeric_limits<int>::max();
    for (const float turn : Turns) {
        finger->GetTransform().SetRotation(AboutViewAxis(angle + turn));
        if (isTapping) PlaceTap(*currentTarget);
        if (!IsFingerInView()) continue;
        const int covered = CountCovered();
        if (covered < fewest) std::tie(best, fewest) = std::tuple(angle + turn, covered);
        if (covered == 0) break;
    }
    finger->GetTransform().SetRotation(AboutViewAxis(best));
    coveredAtTurn = fewest;
    nextLook = Engine::Time::UnscaledNow() + LookAgainTime;
}

// A rectangle of the part's own space, as it lies on the finger's screen.
Engine::Rect UITutorialFinger::OnDialog(const Engine::RectTransform& part, const Engine::Rect& area) const {
    const Engine::Transform& screen = GetTransform();
    Engine::Vector2 min(INFINITY), max(-INFINITY);
    for (const Engine::Vector2& corner :
         {area.Min(), area.Max(), Engine::Vector2(area.x, area.YMax()), Engine::Vector2(area.XMax(), area.y)}) {
        const Engine::Vector2 point(
            screen.InverseTransformPoint(part.GetTransform().TransformPoint(Vector3(corner, 0))));
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Engine::Rect::FromMinMax(min, max);
}

// Where a part of the finger lies as the tip touches down, or as the hand lifts between taps, whatever its animation
// shows now, so that the hand turns the same way however far its tapping has come.
Engine::Rect UITutorialFinger::AtTouch(const Engine::RectTransform& part, const Engine::Rect& area) const {
    return AtPose(part, area, Engine::Vector2(0, -TipReach), 1);
}

Engine::Rect UITutorialFinger::AtLift(const Engine::RectTransform& part, const Engine::Rect& area) const {
    return AtPose(part, area, LiftedHand, LiftedScale);
}

Engine::Rect UITutorialFinger::AtPose(const Engine::RectTransform& part, const Engine::Rect& area,
                                      Engine::Vector2 place, float scale) const {
    const Engine::Transform& screen = GetTransform();
    Engine::Vector2 min(INFINITY), max(-INFINITY);
    for (const Engine::Vector2& corner :
         {area.Min(), area.Max(), Engine::Vector2(area.x, area.YMax()), Engine::Vector2(area.XMax(), area.y)}) {
        const Vector3 local = Vector3(place, 0) + part.GetTransform().LocalRotation() * Vector3(scale * corner, 0);
        const Engine::Vector2 point(screen.InverseTransformPoint(finger->GetTransform().TransformPoint(local)));
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Engine::Rect::FromMinMax(min, max);
}

// The words' own rectangle is often far wider than they are, as a row's title is, so what counts is where they are set.
Engine::Rect UITutorialFinger::Covers(const Engine::Graphic& graphic) const {
    const Engine::RectTransform& rect = graphic.GetRectTransform();
    const auto* words = dynamic_cast<const Engine::Text*>(&graphic);
    if (!words) return OnDialog(rect, rect.GetRect());
    const std::vector<Engine::Vector2> pens = words->PenPositions();
    if (pens.size() < 2) return {};
    Engine::Vector2 min(INFINITY), max(-INFINITY);
    for (const Engine::Vector2& pen : pens) {
        min = glm::min(min, pen);
        max = glm::max(max, pen);
    }
    const float size = static_cast<float>(words->FontSizeUsed());
    return OnDialog(rect, Engine::Rect::FromMinMax(min - Engine::Vector2(0, Descent * size),
                                                   max + Engine::Vector2(0, Ascent * size)));
}

// The words and the small pictures in view, other than what the hand rests on and what holds it, that the hand or its
// ripple covers: that thing's own words, and what lies around it in its window or over every window, as the guide's
// words do. A tap's hand, as its finger and its palm, covers them where it touches down and where it lifts to, and its
// ripple's ring where it touches. A swipe's hand rests on where it starts, as the thing to carry; its ripple shows only
// under the moving press, so it hides nothing there.
int UITutorialFinger::CountCovered() const {
    std::vector<std::tuple<Engine::Rect, bool>> hand;
    for (const SceneObject* part : finger->Children()) {
        const bool isRipple = part == &*indicator;
        if (isRipple && !isTapping) continue;
        const auto rect = Engine::RectTransform::Of(part);
        if (!rect) continue;
        if (isRipple) {
            const Engine::Rect ripple = AtTouch(*rect, rect->GetRect());
            const Engine::Vector2 ring = TouchRingScale * rect->GetRect().Size();
            hand.emplace_back(ripple, true);
            hand.emplace_back(Engine::Rect::FromPositionSize(ripple.Center() - ring / 2.0f, ring), false);
            continue;
        }
        if (!isTapping) {
            hand.emplace_back(AtTouch(*rect, rect->GetRect()), false);
            continue;
        }
        for (const Engine::Rect& share : HandShape) {
            const Engine::Rect whole = rect->GetRect();
            const Engine::Rect area =
                Engine::Rect::FromPositionSize(whole.Min() + share.Min() * whole.Size(), share.Size() * whole.Size());
            hand.emplace_back(AtTouch(*rect, area), false);
            hand.emplace_back(AtLift(*rect, area), false);
        }
    }
    const Handle<SceneObject> window = WindowOf(*restingOn);
    const bool isInDialog = window && window->GetComponent<Kavo::UI::Window::ModalDialogBase>();
    const SceneObject* holder = restingOn->Parent();
    int covered = 0;
    for (const auto& graphic : Engine::FindComponents<Engine::Graphic>()) {
        const SceneObject& object = graphic->GetSceneObject();
        if (!graphic->IsActiveAndEnabled() || !IsSeen(*graphic) || object.IsChildOf(GetSceneObject())) continue;
        if (IsInFlight(object)) continue;
        if (restingOn->IsChildOf(object) || (&object == &*restingOn)) continue;
        const bool isWords = Engine::IsInstanceOf<Engine::Text>(*graphic);
        const bool isGuides = IsGuides(object);
        // Pip's picture is what the child looks at, however large, and the card behind his words is not.
        const bool isBackdrop = !isWords && object.GetComponentInChildren<Engine::Text>();
        const Handle<SceneObject> own = WindowOf(object);
        if (window && own && own != window && !isGuides) continue;
        if (!isWords && object.IsChildOf(*restingOn)) continue;
        const bool isOwn = isWords && holder && object.IsChildOf(*holder);
        const bool isDialogs = isWords && isInDialog && own == window && !isOwn;
        const int underHand = isGuides    ? GuidesWordsUnderHand
                              : isDialogs ? DialogsWordsUnderHand
                              : isOwn     ? OwnWordsUnderHand
                                          : UnderHand;
        const Engine::Rect rect = Covers(*graphic);
        const float area = rect.width * rect.height;
        if (area <= 0) continue;
        const auto isCovered = [&](const Engine::Rect& part) {
            const float partArea = part.width * part.height;
            if (!isWords && area > LargestCoveredPicture * partArea && !(isGuides && !isBackdrop)) return false;
            const Engine::Rect overlap = Engine::Intersection(part, rect);
            if ((isGuides || isDialogs || isOwn) && HidesSomeOf(overlap)) return true;
            return overlap.width > 0 && overlap.height > 0 &&
                   overlap.width * overlap.height >= CoveredShare * std::min(area, partArea);
        };
        int worst = 0;
        for (const auto& [part, isRipple] : hand) {
            if (isCovered(part)) worst = std::max(worst, isRipple ? UnderRipple : underHand);
        }
        covered += worst;
    }
    if (!isInDialog) covered += CountFacesCovered(hand);
    return covered;
}

// The guests in the world beneath count while the hand points at the world or a menu over it, not at a dialog.
int UITutorialFinger::CountFacesCovered(const std::vector<std::tuple<Engine::Rect, bool>>& hand) const {
    int covered = 0;
    for (const Engine::Rect& face : FacesOnScreen()) {
        for (const auto& [part, isRipple] : hand) {
            if (isRipple || !HidesSomeOf(Engine::Intersection(OnScreen(GetTransform(), part), face))) continue;
            covered += FaceUnderHand;
            break;
        }
    }
    return covered;
}

// Along the hand's side, from where the animation puts the tip to just inside the rim of an interface target.
Vector3 UITutorialFinger::ShiftToRim(const SceneObject& target) const {
    const auto rect = Engine::RectTransform::Of(&target);
    if (!rect) return {};
    const Vector3 side = finger->GetTransform().LocalRotation() * Vector3(0, -1, 0);
    const Vector3 across = GetTransform().InverseTransformVector(
        rect->GetTransform().TransformVector(Vector3(rect->GetRect().Size() / 2.0f, 0)));
    const float toRim = std::min(std::abs(side.x) > 0.01f ? std::abs(across.x / side.x) : INFINITY,
                                 std::abs(side.y) > 0.01f ? std::abs(across.y / side.y) : INFINITY);
    const float inset = std::max(RimInset, RimShare * toRim);
    return GetTransform().TransformVector(side * (std::max(toRim - inset, 0.0f) - TipReach));
}

// The ripple around the point may reach past an edge, as the target does.
bool UITutorialFinger::IsFingerInView() const {
    const Engine::RectTransform& screen = *GetRectTransform();
    const Engine::Rect whole = screen.GetRect();
    const Engine::Vector2 margin(EdgeMargin);
    const Engine::Rect inside = Engine::Rect::FromMinMax(whole.Min() + margin, whole.Max() - margin);
    for (const auto& part : finger->GetComponentsInChildren<Engine::RectTransform>()) {
        if (&part->GetSceneObject() == &*finger || &part->GetSceneObject() == &*indicator) continue;
        for (const Vector3& corner : part->WorldCorners()) {
            if (!inside.Contains(Engine::Vector2(screen.GetTransform().InverseTransformPoint(corner)))) return false;
        }
    }
    return true;
}

std::optional<Vector3> UITutorialFinger::PointOverBody(const SceneObject& object, Engine::Vector2 share) const {
    const std::optional<Engine::Vector2> body = BodyOnScreen(object, share);
    if (!body) return std::nullopt;
    return Kavo::Extensions::Vector3Extension::ScreenToPointOnRectTransform(*body, *GetRectTransform());
}

Vector3 UITutorialFinger::PointOver(const SceneObject& object, bool useCenter) const {
    using namespace Kavo::Extensions;
    const Vector3 point = useCenter ? SceneObjectExtension::GetWorldCenter(object) : object.GetTransform().Position();
    return Vector3Extension::WorldToPointOnRectTransform(point, object.Layer(), *GetRectTransform());
}

Engine::Coroutine UITutorialFinger::Swipe(float time, int iterations) {
    const bool isEndless = iterations == 0 || iterations == -1;
    for (int pass = 0; isEndless || pass <= iterations; ++pass) {
        if (isAnywhere) PlaceSwipeOffGuests();
        Lift();
        co_yield Hold(0, HoverTime);
        FingerAnimator().SetTrigger("SwipeStart");
        co_yield Hold(0, PressTime);
        StartStroke(time);
        co_yield Hold(1, time + LingerTime);
        finger->GetTransform().SetPosition(SwipePoint(0));
    }
}

// Waits for some seconds of game time, and meanwhile keeps the hand on a guest that it strokes at a point of the
// stroke, unless the stroke is under way.
Engine::Coroutine UITutorialFinger::Hold(float progress, float seconds) {
    if (!strokesAGuest) co_return co_yield Engine::WaitForSeconds(seconds);
    for (float held = 0; held < seconds; held += Engine::Time::DeltaTime()) {
        if (!isStroking) finger->GetTransform().SetPosition(SwipePoint(progress));
        co_yield Engine::NextFrame();
    }
}

void UITutorialFinger::StartStroke(float time) {
    const Handle<Engine::Transform> transform = finger->GetTransform();
    Engine::Tween& tween = Engine::Tween::Start(transform, time);
    if (strokesAGuest) {
        const auto atStart = [] { return 0.0f; };
        const auto stroke = [this](float progress) { finger->GetTransform().SetPosition(SwipePoint(progress)); };
        tween.Add(Engine::Tweened::Value<float>(Bind(transform, atStart), Bind(this, stroke), 1));
    } else {
        tween.Add(Engine::Tweened::Path(transform, Engine::CatmullRomSpline({SwipePoint(0), SwipePoint(1)})));
    }
    isStroking = true;
    fingerTween = tween.OnComplete(Bind(this, &UITutorialFinger::EndStroke));
}

void UITutorialFinger::EndStroke() {
    isStroking = false;
    Lift();
}

void UITutorialFinger::Lift() const { FingerAnimator().SetTrigger("SwipeRelease"); }

void UITutorialMessage::Describe(Engine::Type<UITutorialMessage>& type) {
    type.Base<DialogBase>()
        .Field("messageText", &UITutorialMessage::messageText, Required)
        .Field("background", &UITutorialMessage::background, Required)
        .Field("overDialogPlace", &UITutorialMessage::overDialogPlace)
        .Field("overItsDialogPlace", &UITutorialMessage::overItsDialogPlace)
        .Field("clearOfFindsPlace", &UITutorialMessage::clearOfFindsPlace)
        .Field("tapSign", &UITutorialMessage::tapSign);
}

void UITutorialMessage::Show(std::string text, bool localize, float time, bool playSound, bool cancelAll,
                             Callback<> callback, Handle<SceneObject> about) {
    StopLingering();
    if (cancelAll) {
        if (updateQueueRoutine) {
            KillAndForget(updateQueueRoutine);
            HideIfShown();
        }
        messageQueue.Clear();
    }
    messageQueue.Enqueue(ObjectPoolManager::CreateObject<Message>([&](Message& message) {
        message.Text = std::move(text);
        message.Time = time;
        message.Localize = localize;
        message.PlaySound = playSound;
        message.Callback = std::move(callback);
        message.About = about;
    }));
    if (updateQueueRoutine) return;
    updateQueueRoutine = Routine::Create(UpdateQueue(), false);
    updateQueueRoutine->Start();
}

void UITutorialMessage::CancelAllMessages() {
    HideIfShown();
    messageQueue.Clear();
}

bool UITutorialMessage::Hide(Callback<> onComplete) {
    KillAndForget(waitRoutine);
    return DialogBase::Hide(std::move(onComplete));
}

void UITutorialMessage::OnEnable() { OnClick(background).Add(this, &UITutorialMessage::HandleBackgroundClickEvent); }

void UITutorialMessage::OnDisable() {
    lingerRoutine = nullptr;
    if (IsApplicationShuttingDown()) return;
    ObjectPoolManager::ReturnObject(std::exchange(currentMessage, nullptr));
    if (background) OnClick(background).Remove(this, &UITutorialMessage::HandleBackgroundClickEvent);
}

void UITutorialMessage::UpdateDataInternal() {
    if (!currentMessage) return;
    messageText->SetText(currentMessage->Localize ? Localizer::Get(currentMessage->Text) : currentMessage->Text);
    // Only words that lead somewhere say that they are for tapping; the others a tap only puts away.
    if (tapSign) tapSign->SetActive(static_cast<bool>(currentMessage->Callback));
}

void UITutorialMessage::HandleEscapeEvent() { PointerEventListener::Get(background)->Click(); }

Engine::Coroutine UITutorialMessage::UpdateQueue() {
    while (!QueueIsEmpty()) {
        if (IsTitleShown()) {
            messageQueue.Clear();
        } else if (!GetSceneObject().IsActiveSelf()) {
            ShowNext();
        }
        co_yield Engine::NextFrame();
    }
    // Not in the job's completion: a killed job completes late, when its successor is already here.
    updateQueueRoutine = nullptr;
}

void UITutorialMessage::ShowNext() {
    currentMessage = messageQueue.Dequeue();
    const float time = currentMessage->Time;
    TakePlace(true);
    ShowInternal();
    // "Tap here" is read as the card springs up, and a tap then must not go unanswered.
    SetInteractable(true);
    leavesByItself = false;
    if (time > 0) {
        // Words whose time is up are gone by then: they shrink away within it, and answer a tap for as long as they
        // are seen.
        const float leaving = Kavo::UI::Transition::ITransitionContainerExtension::TweenOutLength(*this);
        waitRoutine =
            Routine::WaitForSeconds(std::max(0.0f, time - leaving), Bind(this, &UITutorialMessage::LeaveByItself));
    } else {
        HideIfShown();
    }
}

void UITutorialMessage::TakePlace(bool asItShows) {
    Engine::Transform& bubble = background->GetTransform();
    if (!usualPlace) usualPlace = bubble.Parent();
    const Engine::Handle<Engine::Transform> place = PlaceOverADialog().value_or(PlaceOverTheGrounds(asItShows));
    if (bubble.Parent() != place) bubble.SetParent(place, false);
}

namespace {

// Lays a rectangle over another of the same canvas, which may be scaled with its dialog.
void LayOver(Engine::RectTransform& follower, const Engine::Transform& place) {
    const auto placeRect = Engine::RectTransform::Of(&place.GetSceneObject());
    if (!placeRect) return;
    const std::array<Engine::Vector3, 4> corners = placeRect->WorldCorners();
    const Engine::Vector3 across = follower.Parent()->InverseTransformVector(corners[2] - corners[0]);
    follower.SetSizeDelta(glm::abs(Engine::Vector2(across)));
    follower.SetPosition((corners[0] + corners[2]) / 2.0f);
}

}  // namespace

// Over a dialog beneath, the words take its own place for them, or else the foot of the window.
std::optional<Handle<Engine::Transform>> UITutorialMessage::PlaceOverADialog() const {
    const auto beneath = overDialogPlace ? DialogBeneathPipsWords() : nullptr;
    if (!beneath) return std::nullopt;
    const auto dialog = beneath->Object().GetComponent<DialogBase>();
    const auto follower =
        Engine::RectTransform::Of(overItsDialogPlace ? &overItsDialogPlace->GetSceneObject() : nullptr);
    if (!dialog || !dialog->WordsPlace() || !follower) return overDialogPlace;
    LayOver(*follower, *dialog->WordsPlace());
    return overItsDialogPlace;
}

// The foot of the window is free only on the grounds' own display, and a finger may point there.
bool UITutorialMessage::MayLeaveItsUsualPlace() const {
    const auto finger = UITutorialFinger::Instance();
    return clearOfFindsPlace && IsTheGroundsDisplayShown() && !(finger && finger->IsActive());
}

// Once shown over the grounds, the words keep their place until they go, whatever comes to lie under them or points
// elsewhere: words that moved would leave from under the finger that reaches for them.
Handle<Engine::Transform> UITutorialMessage::PlaceOverTheGrounds(bool asItShows) const {
    const Handle<Engine::Transform> current = background->GetTransform().Parent();
    if (!asItShows && (current == usualPlace || current == clearOfFindsPlace)) return current;
    const auto bubble = Engine::RectTransform::Of(&*background);
    if (!bubble || !MayLeaveItsUsualPlace()) return usualPlace;
    std::vector<Engine::Rect> subjects;
    if (currentMessage && currentMessage->About) subjects.push_back(SubjectOnScreen(*currentMessage->About));
    return PlaceOnTheGrounds(background->GetTransform(), *bubble, usualPlace, clearOfFindsPlace, subjects,
                             OpenHousesOnScreen());
}

void UITutorialMessage::LateUpdate() {
    DialogBase::LateUpdate();
    if (!currentMessage || IsHiding()) return;
    if (IsTitleShown()) return CancelAllMessages();
    if (HasOutlivedWhatItIsAbout(*currentMessage)) return HideIfShown();
    TakePlace(false);
}

// Words about a dialog, such as the answer to a tap on one of its prices, go as the dialog goes: by a purchase or by
// being closed. Words about a thing on the grounds or a button go as a dialog opens over them, or as they leave.
bool UITutorialMessage::HasOutlivedWhatItIsAbout(const Message& message) const {
    if (!message.About.IsSet()) return false;
    if (!message.About || !message.About->IsActiveInHierarchy()) return true;
    const auto dialog = message.About->GetComponent<Kavo::UI::Window::ModalDialogBase>();
    if (!dialog) return DialogBeneathPipsWords() != nullptr;
    return dialog->IsHiding();
}

// Pip speaks during play: words that come as the game goes back to its title have nothing left to speak of.
bool UITutorialMessage::IsTitleShown() {
    const auto manager = Kavo::UI::Window::MenuManager::Instance();
    const auto title = manager ? manager->GetMenu(UIMainMenu::MenuName) : nullptr;
    return title && title->GetSceneObject().IsActiveInHierarchy();
}

void UITutorialMessage::HideIfShown() {
    if (!IsHiding()) Hide();
}

// They take taps as they shrink away, within their time, and swallow them as they linger.
void UITutorialMessage::LeaveByItself() {
    if (IsHiding()) return;
    leavesByItself = true;
    Hide();
    SetInteractable(true);
}

// Words that go by themselves may go just as a child reaches for them: for a moment after they have gone from sight, a
// tap on their place is still theirs, and reaches nothing beneath, as a tap just after the view has moved by itself.
void UITutorialMessage::TweenOutInternal(Callback<> onCompleted) {
    if (!leavesByItself) return DialogBase::TweenOutInternal(std::move(onCompleted));
    const auto linger = [this, onCompleted] {
        if (!QueueIsEmpty()) return onCompleted();
        lingerRoutine = Routine::WaitForSeconds(Camera::CameraController::AimTime, onCompleted);
    };
    DialogBase::TweenOutInternal(Bind(this, linger));
}

// New words need not wait for the place of the last words.
void UITutorialMessage::StopLingering() {
    if (!lingerRoutine) return;
    KillAndForget(lingerRoutine);
    HideImmediately();
}

bool UITutorialMessage::TakesTaps() const { return !IsHiding() || (leavesByItself && !lingerRoutine); }

void UITutorialMessage::HandleBackgroundClickEvent() {
    if (!TakesTaps()) return;
    // A copy, since a callback that cancels the messages returns this one to its pool.
    const Callback<> callback = currentMessage->Callback;
    callback();
    HideIfShown();
}

Handle<Kavo::UI::Window::IModalDialog> DialogBeneathPipsWords() {
    const auto manager = Kavo::UI::Window::MenuManager::Instance();
    if (!manager) return nullptr;
    const auto words = UITutorialMessage::Instance();
    return manager->FindFirstModalDialog([&](Handle<Kavo::UI::Window::IModalDialog> dialog) {
        const bool isPipsWords = words && &dialog->Object() == &words->GetSceneObject();
        return dialog && dialog->IsActive() && dialog->UseBackButton() && !isPipsWords;
    });
}

}  // namespace Nestwell::UI::Dialogs
