#pragma once

#include <vector>

#include "engine/tween/tween.hpp"
#include "framework/foundation/general/cached_component.hpp"
#include "framework/foundation/general/interfaces.hpp"

namespace Engine {
class Collider;
}

namespace Kavo::Audio {
class AudioObject;
}

namespace Kavo::UI::Transition {

// In place of a delay: each transition waits for its own.
inline constexpr float StoredDelay = -1;

// Animates one thing of its object as a window comes and goes. Its one tween describes the hide motion, from the
// designed state to the target values, and runs backwards to show. `invert` swaps the two directions.
class AbstractTransition : public General::CachedComponent, public General::IReset {
public:
    enum class TransitionType { In = 1, Out = 2, InAndOut = 3 };
    using Notice = Engine::Callback<void(AbstractTransition&)>;

    static void Describe(Engine::Type<AbstractTransition>& type);

    bool ShouldTweenIn() const { return Engine::HasAny(type, TransitionType::In); }
    bool ShouldTweenOut() const { return Engine::HasAny(type, TransitionType::Out); }
    // From the request to the end of the motion, with the stored delay.
    float Length() const { return delay + time; }

    // Each goes on from the point reached. A request that it interrupts never calls back.
    void TweenIn(float delay = StoredDelay, Notice onStart = {}, Notice onComplete = {});
    void TweenOut(float delay = StoredDelay, Notice onStart = {}, Notice onComplete = {});
    // Stops at the hidden end, or at the shown end if it only ever tweens out.
    void DoReset() override;
    // 0 is the start of the hide motion.
    void GoTo(float normalizedTime);
    // A delay of 0 or more becomes the stored one.
    void SetDelay(float value);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    // Called at first use. The tween comes from StartTween.
    virtual Engine::Tween& CreateTween() = 0;
    virtual void TweenInInternal(float delay, Notice onStart, Notice onComplete);
    virtual void TweenOutInternal(float delay, Notice onStart, Notice onComplete);

    // The object's present state is its new designed one: the motion goes on from there, at the point it had reached.
    void Rebase();

    Engine::TweenConfig CreateConfig() const;
    Engine::Tween& StartTween(float duration) { return Engine::Tween::Start(this, duration, CreateConfig()); }
    static Engine::Ease GetInvertedEaseType(Engine::Ease ease) { return Engine::Mirrored(ease); }
    void PlaySound() const;

    float time = 1;

private:
    Engine::Tween& GetTween();
    void Play(bool backwards, float delay, Notice onStart, Notice onComplete);
    Notice SuspendCollider(Notice onComplete);

    Engine::Handle<Audio::AudioObject> audioObject;
    float delay = 0;
    Engine::Ease easeIn = Engine::Ease::Linear;
    Engine::Ease easeOut = Engine::Ease::Linear;
    Engine::AnimationCurve easeInAnimationCurve;
    Engine::AnimationCurve easeOutAnimationCurve;
    bool disableColliderDuringTween = true;
    TransitionType type = TransitionType::InAndOut;
    Engine::UpdateMode updateMode = Engine::UpdateMode::Unscaled;
    bool invert = false;

    Engine::Handle<Engine::Tween> tween;
    Engine::Handle<Engine::Collider> collider;
};

using TransitionList = std::vector<Engine::Handle<AbstractTransition>>;

class ITransitionContainer {
public:
    virtual ~ITransitionContainer() = default;

    virtual TransitionList Transitions() = 0;
};

namespace AbstractTransitionExtension {

// Play the enabled transitions of that direction, and call back after the last: inside the call when there are none.
void TweenIn(const TransitionList& transitions, float delay, Engine::Callback<> onComplete = {});
void TweenOut(const TransitionList& transitions, float delay, Engine::Callback<> onComplete = {});
// These reach every transition.
void GoTo(const TransitionList& transitions, float normalizedTime);
void SetDelay(const TransitionList& transitions, float delay);

}  // namespace AbstractTransitionExtension

namespace ITransitionContainerExtension {

void TweenIn(ITransitionContainer& container, Engine::Callback<> onComplete = {});
void TweenIn(ITransitionContainer& container, float delay, Engine::Callback<> onComplete = {});
void TweenOut(ITransitionContainer& container, Engine::Callback<> onComplete = {});
void TweenOut(ITransitionContainer& container, float delay, Engine::Callback<> onComplete = {});
// How long the enabled transitions that tween out take together.
float TweenOutLength(ITransitionContainer& container);
void GoTo(ITransitionContainer& container, float normalizedTime);
void SetDelay(ITransitionContainer& container, float delay);

}  // namespace ITransitionContainerExtension
}  // namespace Kavo::UI::Transition
