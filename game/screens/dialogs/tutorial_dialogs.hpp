#pragma once

#include <optional>
#include <span>
#include <tuple>
#include <vector>

#include "framework/foundation/collections/list_queue.hpp"
#include "framework/foundation/pooling/object_pool.hpp"
#include "framework/interface/window/window.hpp"
#include "game/screens/dialogs/abstract_dialog.hpp"
#include "game/screens/dialogs/fwd.hpp"

namespace Nestwell::UI::Dialogs {

// A picture with a message and an OK button.
class UITutorialDialog final : public AbstractDialog<UITutorialDialog> {
public:
    static void Describe(Engine::Type<UITutorialDialog>& type);

    void Show(Engine::Handle<Engine::Sprite> picture, std::string locaId);

private:
    void OnAwake() override;
    void UpdateDataInternal() override;
    void HandleEscapeEvent() override;

    Engine::Handle<Engine::Image> image;
    Engine::Handle<Engine::Text> message;
    Engine::Handle<Engine::SceneObject> okButton;

    std::string messageLocaId;
    Engine::Handle<Engine::Sprite> sprite;
};

// Points at an object of the world or the interface, and hides when that is gone. Each gesture replaces the last.
// The finger's animator has the triggers "Tap", "SwipeStart" and "SwipeRelease". While a dialog lies over what it
// points at, the finger's canvas group hides it, and it points again once that is clear.
class UITutorialFinger final : public AbstractDialog<UITutorialFinger> {
public:
    static void Describe(Engine::Type<UITutorialFinger>& type);

    // Taps, for `time` seconds if that is positive.
    void Show(Engine::Handle<Engine::SceneObject> target, float angle, float time);
    // Swipes once and then `iterations` more times, each in `time` seconds. With 0 or -1 it never stops.
    void ShowSwipe(Engine::Handle<Engine::SceneObject> start, Engine::Handle<Engine::SceneObject> target, float angle,
                   float time, int iterations, bool useTargetCenter);
    void CancelSwipeAnimation();
    bool Hide(Engine::Callback<> onComplete = {}) override;

    Engine::Animator& FingerAnimator() const;
    // What it taps, or where its swipe ends; none while it shows nothing.
    Engine::Handle<Engine::SceneObject> Target() const { return currentTarget; }
    // Where the hand rests: what it taps, or where its swipe starts.
    Engine::Handle<Engine::SceneObject> RestingOn() const { return restingOn; }

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void FollowTap();
    void LookAgain();
    bool IsSwollen() const;
    void ShowOnlyWhereCopied() const;
    static bool DoGroundsTakeTaps();
    bool IsUnderADialog(const Engine::SceneObject& object) const;
    void UpdateDataInternal() override {}
    void PerformDefaultAction() override {}

    void BeginGesture(Engine::SceneObject& place, Engine::Vector3 position, float angle);
    void Turn(float angle);
    void PlaceTap(const Engine::SceneObject& target);
    void TurnIntoView(float angle);
    Engine::Rect OnDialog(const Engine::RectTransform& part, const Engine::Rect& area) const;
    // Where an area of a part of the finger lies as the tip touches down, as the hand lifts between taps, or as it is
    // placed and grown so.
    Engine::Rect AtTouch(const Engine::RectTransform& part, const Engine::Rect& area) const;
    Engine::Rect AtLift(const Engine::RectTransform& part, const Engine::Rect& area) const;
    Engine::Rect AtPose(const Engine::RectTransform& part, const Engine::Rect& area, Engine::Vector2 place,
                        float scale) const;
    Engine::Rect Covers(const Engine::Graphic& graphic) const;
    int CountCovered() const;
    int CountFacesCovered(const std::vector<std::tuple<Engine::Rect, bool>>& hand) const;
    bool IsFingerInView() const;
    Engine::Vector3 ShiftToRim(const Engine::SceneObject& target) const;
    Engine::Vector3 PointOver(const Engine::SceneObject& object, bool useCenter) const;
    std::optional<Engine::Vector3> PointOverBody(const Engine::SceneObject& object, Engine::Vector2 share) const;
    Engine::Vector3 SwipePoint(float progress);
    void PlaceSwipeOffGuests();
    std::optional<int> CoveredAlongSwipe(Engine::Vector3 shift, std::span<const Engine::Rect> walks);
    Engine::Coroutine Swipe(float time, int iterations);
    Engine::Coroutine Hold(float progress, float seconds);
    void StartStroke(float time);
    void EndStroke();
    void Lift() const;

    Engine::Handle<Engine::SceneObject> finger;
    Engine::Handle<Engine::ParticleSystem> effect;
    Engine::Handle<Engine::SceneObject> indicator;
    // Look: the hand turns from `angle` as far as it must to stay on the screen and to cover the least beside its
    // target, and a tap lands on an interface target's rim rather than on its words. Without them it points exactly as
    // it is told.
    bool keepInView = false;
    bool tapOnRim = false;

    Engine::Handle<Engine::SceneObject> currentTarget;
    // Where the hand lies as it turns: a tap's target, or where a swipe starts.
    Engine::Handle<Engine::SceneObject> restingOn;
    bool isTapping = false;
    Engine::Vector3 tapShift{};
    float askedAngle = 0;
    // What the hand hid as it last turned, and when it looks again.
    int coveredAtTurn = 0;
    float nextLook = 0;
    Job hideRoutine;
    Job swipeRoutine;
    Engine::Handle<Engine::Tween> fingerTween;
    struct SwipeEnds {
        Engine::Handle<Engine::SceneObject> start, target;
    } swipeEnds;
    // Where the swipe's ends were last found, kept once one of them is gone.
    Engine::Vector3 swipeFrom{}, swipeTo{};
    bool strokesAGuest = false;
    // A swipe between bare places, as a drag of the grounds is, may be shown anywhere: it is shifted by this.
    bool isAnywhere = false;
    Engine::Vector3 swipeShift{};
    bool isStroking = false;
};

// Shows short messages one after the other, each until its time is up or it is tapped.
class UITutorialMessage final : public AbstractDialog<UITutorialMessage> {
public:
    struct Message final : Kavo::Pooling::IPoolObject {
        void OnReturnedToPool() override { *this = {}; }

        std::string Text;
        float Time = -1;
        bool Localize = false;
        bool PlaySound = false;
        Engine::Callback<> Callback;
        // What the words name: a thing on the grounds, which they leave in view, or a dialog, with which they go.
        Engine::Handle<Engine::SceneObject> About;
    };

    static void Describe(Engine::Type<UITutorialMessage>& type);

    // Only a tap runs the callback. `cancelAll` drops the waiting messages and, if there were any, the one on screen.
    void Show(std::string text, bool localize, float time, bool playSound, bool cancelAll,
              Engine::Callback<> callback = {}, Engine::Handle<Engine::SceneObject> about = {});
    void CancelAllMessages();
    bool QueueIsEmpty() const { return messageQueue.Count() == 0; }
    bool Hide(Engine::Callback<> onComplete = {}) override;

    void OnEnable() override;
    void OnDisable() override;
    // Each frame, as the camera or a new find may come under it.
    void LateUpdate() override;

private:
    void UpdateDataInternal() override;
    void HandleEscapeEvent() override;
    void TweenOutInternal(Engine::Callback<> onCompleted) override;

    Engine::Coroutine UpdateQueue();
    void ShowNext();
    void HideIfShown();
    void LeaveByItself();
    void StopLingering();
    // While shown, and while words that go by themselves shrink away within their time.
    bool TakesTaps() const;
    void HandleBackgroundClickEvent();
    void TakePlace(bool asItShows);
    std::optional<Engine::Handle<Engine::Transform>> PlaceOverADialog() const;
    static bool IsTitleShown();
    bool HasOutlivedWhatItIsAbout(const Message& message) const;
    bool MayLeaveItsUsualPlace() const;
    // The usual place, or the foot of the grounds while that hides less of the finds, of what the words name and then
    // of the open houses. Once shown, the words keep their place until they go.
    Engine::Handle<Engine::Transform> PlaceOverTheGrounds(bool asItShows) const;

    Engine::Handle<Engine::Text> messageText;
    Engine::Handle<Engine::SceneObject> background;
    // Where the message lies while a dialog is open beneath it, clear of the dialog's title at the top.
    Engine::Handle<Engine::Transform> overDialogPlace;
    // Laid over the place that the dialog beneath names for the words, if it names one.
    Engine::Handle<Engine::Transform> overItsDialogPlace;
    Engine::Handle<Engine::Transform> usualPlace;
    // Where it lies instead while it would hide less there, so that every find on view can be tapped.
    Engine::Handle<Engine::Transform> clearOfFindsPlace;
    // Says that a tap on the words leads somewhere.
    Engine::Handle<Engine::SceneObject> tapSign;

    std::shared_ptr<Message> currentMessage;
    Kavo::General::ListQueue<std::shared_ptr<Message>> messageQueue;
    Job updateQueueRoutine;
    Job waitRoutine;
    // Words whose time is up keep their place for a moment after they have gone from sight.
    bool leavesByItself = false;
    Job lingerRoutine;
};

// Of the dialogs that take the back key, as Pip's words do too, the first that is open beneath the words.
Engine::Handle<Kavo::UI::Window::IModalDialog> DialogBeneathPipsWords();

}  // namespace Nestwell::UI::Dialogs
