#include "game/screens/dialogs/tutorial_dialogs.hpp"

#include "engine/animation/animator.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/tween/tween.hpp"
#include "framework/foundation/extensions/geometry_extension.hpp"
#include "game/screens/dialogs/dialog_tools.hpp"

namespace Nestwell::UI::Dialogs {
namespace {

using Kavo::Pooling::ObjectPoolManager;

// A swipe's finger hovers, presses, makes its stroke and lingers. It lifts where the stroke ends, still at full speed,
// as a hand does that flicks.
constexpr float HoverTime = 0.5f;
constexpr float PressTime = 0.5f;
constexpr float LingerTime = 1;

// Near an edge the hand turns away from it, by the least of these, so that all of it stays this far inside the screen.
constexpr std::array<float, 12> Turns = {0, -30, 30, -60, 60, -90, 90, -120, 120, -150, 150, 180};
constexpr float EdgeMargin = 8;

// How far the tapping tip lies from the finger's point, as its animation has it, and how far inside a button's edge it
// lands instead: out on the button's rim, on the hand's side, the tip leaves the words and the price in the middle.
constexpr float TipReach = 34;
constexpr float RimInset = 10;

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

    BeginGesture(PointOver(*target, true), angle);
    isTapping = true;
    tapShift = tapOnRim ? ShiftToRim(*target) : Vector3{};
    finger->GetTransform().SetPosition(PointOver(*target, true) + tapShift);
    FingerAnimator().SetTrigger("Tap");
    if (time > 0) hideRoutine = Routine::WaitForSeconds(time, Bind(this, &UITutorialFinger::Hide, nullptr));
    ShowInternal();
}

void UITutorialFinger::ShowSwipe(Handle<SceneObject> start, Handle<SceneObject> target, float angle, float time,
                                 int iterations, bool useTargetCenter) {
    currentTarget = start ? target : nullptr;
    if (!currentTarget) return;

    const Vector3 from = PointOver(*start, true);
    const Vector3 to = PointOver(*target, useTargetCenter);
    BeginGesture(from, angle);
    ShowInternal();
    swipeRoutine = Routine::Create(Swipe(from, to, time, iterations));
}

void UITutorialFinger::CancelSwipeAnimation() {
    KillAndForget(swipeRoutine);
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
}

// A tap stays over its target, also while the camera moves or the target's dialog grows.
void UITutorialFinger::LateUpdate() {
    if (!currentTarget && !IsHiding()) Hide();
    if (currentTarget && isTapping) finger->GetTransform().SetPosition(PointOver(*currentTarget, true) + tapShift);
}

void UITutorialFinger::BeginGesture(Vector3 position, float angle) {
    KillAndForget(hideRoutine);
    CancelSwipeAnimation();
    isTapping = false;
    finger->GetTransform().SetPosition(position);
    if (keepInView) return TurnIntoView(angle);
    finger->GetTransform().SetRotation(AboutViewAxis(angle));
}

// The hand hangs from the point on the side that `angle` turns it to, unless that side is off the screen.
void UITutorialFinger::TurnIntoView(float angle) {
    for (const float turn : Turns) {
        finger->GetTransform().SetRotation(AboutViewAxis(angle + turn));
        if (IsFingerInView()) return;
    }
    finger->GetTransform().SetRotation(AboutViewAxis(angle));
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
    return GetTransform().TransformVector(side * (std::max(toRim - RimInset, 0.0f) - TipReach));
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

Vector3 UITutorialFinger::PointOver(const SceneObject& object, bool useCenter) const {
    using namespace Kavo::Extensions;
    const Vector3 point = useCenter ? SceneObjectExtension::GetWorldCenter(object) : object.GetTransform().Position();
    return Vector3Extension::WorldToPointOnRectTransform(point, object.Layer(), *GetRectTransform());
}

Engine::Coroutine UITutorialFinger::Swipe(Vector3 from, Vector3 to, float time, int iterations) {
    const bool isEndless = iterations == 0 || iterations == -1;
    for (int pass = 0; isEndless || pass <= iterations; ++pass) {
        Lift();
        co_yield Engine::WaitForSeconds(HoverTime);
        FingerAnimator().SetTrigger("SwipeStart");
        co_yield Engine::WaitForSeconds(PressTime);
        StartStroke(from, to, time);
        co_yield Engine::WaitForSeconds(time + LingerTime);
        finger->GetTransform().SetPosition(from);
    }
}

void UITutorialFinger::StartStroke(Vector3 from, Vector3 to, float time) {
    const Handle<Engine::Transform> transform = finger->GetTransform();
    fingerTween = Engine::Tween::Start(transform, time)
                      .Add(Engine::Tweened::Path(transform, Engine::CatmullRomSpline({from, to})))
                      .OnComplete(Bind(this, &UITutorialFinger::Lift));
}

void UITutorialFinger::Lift() const { FingerAnimator().SetTrigger("SwipeRelease"); }

void UITutorialMessage::Describe(Engine::Type<UITutorialMessage>& type) {
    type.Base<DialogBase>()
        .Field("messageText", &UITutorialMessage::messageText, Required)
        .Field("background", &UITutorialMessage::background, Required);
}

void UITutorialMessage::Show(std::string text, bool localize, float time, bool playSound, bool cancelAll,
                             Callback<> callback) {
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
    if (IsApplicationShuttingDown()) return;
    ObjectPoolManager::ReturnObject(std::exchange(currentMessage, nullptr));
    if (background) OnClick(background).Remove(this, &UITutorialMessage::HandleBackgroundClickEvent);
}

void UITutorialMessage::UpdateDataInternal() {
    if (!currentMessage) return;
    messageText->SetText(currentMessage->Localize ? Localizer::Get(currentMessage->Text) : currentMessage->Text);
}

void UITutorialMessage::HandleEscapeEvent() { PointerEventListener::Get(background)->Click(); }

Engine::Coroutine UITutorialMessage::UpdateQueue() {
    while (!QueueIsEmpty()) {
        if (!GetSceneObject().IsActiveSelf()) ShowNext();
        co_yield Engine::NextFrame();
    }
    // Not in the job's completion: a killed job completes late, when its successor is already here.
    updateQueueRoutine = nullptr;
}

void UITutorialMessage::ShowNext() {
    currentMessage = messageQueue.Dequeue();
    const float time = currentMessage->Time;
    ShowInternal();
    if (time > 0) {
        waitRoutine = Routine::WaitForSeconds(time, Bind(this, &UITutorialMessage::HideIfShown));
    } else {
        HideIfShown();
    }
}

void UITutorialMessage::HideIfShown() {
    if (!IsHiding()) Hide();
}

void UITutorialMessage::HandleBackgroundClickEvent() {
    if (IsHiding()) return;
    // A copy, since a callback that cancels the messages returns this one to its pool.
    const Callback<> callback = currentMessage->Callback;
    callback();
    HideIfShown();
}

}  // namespace Nestwell::UI::Dialogs
