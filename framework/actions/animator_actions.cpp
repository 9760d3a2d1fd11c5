/*
 * Declares the state machine's actions for playing, recording, layering, pacing and parameterising
 * an Animator. A declaration pairs an action name with its settings, an optional timing and a
 * call. Input settings reach the call as arguments after the animator, in declared order, and the
 * call's return value goes to the Out setting. RegisterAnimatorActions is the entry point: it
 * passes one family to the groups in turn and gives the parameter actions a family with a
 * namespace of their own.
 */
#include "framework/actions/animator_action.hpp"
#include "framework/actions/families.hpp"
#include "framework/actions/time_step.hpp"

namespace Kavo::StateMachine::Actions {
namespace {

using Engine::Animator;

// Stands for "no start time" in CrossFade's normalizedTime, since a plain float has no empty
// state. Infinity compares equal to itself, so the test against it is exact, and 0 stays usable as
// a real start.
constexpr float NoStartTime = -Engine::Math::Infinity;

// An empty optional means no start was asked for: (false, 0.5) gives nothing, while (true, 0)
// gives an explicit 0.
std::optional<float> StartTime(bool isGiven, float time) { return isGiven ? std::optional(time) : std::nullopt; }

void DeclarePlayback(const AnimatorFamily& animator) {
    const In<std::string> stateName("stateName");
    animator.Function("Play", stateName, Plain<int>("layer"), Plain<bool>("useTime"), Plain<float>("normalizedTime"),
                      [](Animator& target, const std::string& state, int layer, bool useTime, float time) {
                          target.Play(state, layer, StartTime(useTime, time));
                      });
    animator.Function("PlayInFixedTime", stateName, Plain<int>("layer"), Plain<bool>("useTime"), In<float>("fixedTime"),
                      [](Animator& target, const std::string& state, int layer, bool useTime, float time) {
                          target.PlayInFixedTime(state, layer, StartTime(useTime, time));
                      });

    // Both cross-fades use these two settings, so a changed default affects both actions.
    const In<float> transitionDuration("transitionDuration", 1.0f);
    const In<int> anyLayer("layer", Animator::AnyLayer);
    // With normalizedTime left at its default the comparison is false and CrossFade gets no start
    // time; 0.25 is passed on as 0.25.
    animator.Function("CrossFade", Hashed("stateName"), transitionDuration, anyLayer,
                      Plain<float>("normalizedTime", NoStartTime), EveryFrame,
                      [](Animator& target, int state, float duration, int layer, float time) {
                          target.CrossFade(state, duration, layer, StartTime(time != NoStartTime, time));
                      });
    animator.Function("CrossFadeInFixedTime", Hashed("stateName"), transitionDuration, anyLayer, In<float>("fixedTime"),
                      EveryFrame, &Animator::CrossFadeInFixedTime);
}

void DeclareRecording(const AnimatorFamily& animator) {
    animator.Function("StartRecording", In<int>("frameCount"), &Animator::StartRecording);
    animator.Function("StopRecording", &Animator::StopRecording);
    animator.Function("StartPlayback", &Animator::StartPlayback);
    animator.Function("StopPlayback", &Animator::StopPlayback);
    // Bound to the same call as StopPlayback, so the two names must be kept in step.
    animator.Function("Stop", &Animator::StopPlayback);
    animator.Function("GetPlaybackTime", Out<float>("playbackTime"), EveryFrame, &Animator::PlaybackTime);
    animator.Function("SetPlaybackTime", In<float>("playbackTime"), EveryFrameByDefault, &Animator::SetPlaybackTime);
}

// A layer without a current clip yields empty text, so the handle is tested before its name is
// read.
std::string CurrentClipName(Animator& target, int layer) {
    const Engine::Handle<Engine::AnimationClip> clip = target.GetCurrentClip(layer);
    return clip ? clip->Name() : "";
}

void DeclareLayers(const AnimatorFamily& animator) {
    animator.Function("GetPlayingState", In<int>("layer"), EveryFrame, Out<int>("result"),
                      [](Animator& target, int layer) { return target.GetCurrentStateInfo(layer).fullPathHash; });
    animator.Function("GetCurrentClipName", In<int>("layerIndex"), Out<std::string>("clipName"), EveryFrame,
                      CurrentClipName);
    animator.Function("GetLayerCount", Out<float>("layerCount"), EveryFrame,
                      [](Animator& target) { return static_cast<float>(target.LayerCount()); });
    animator.Function("SetLayerWeight", In<int>("layer"), In<float>("weight"), EveryFrame, &Animator::SetLayerWeight);
}

enum class StepMode { DeltaTime, UnscaledDeltaTime, FixedDeltaTime, FixedUnscaledDeltaTime, Parameter };

// The given length counts only for Parameter, which takes the default branch together with any
// value outside the enum. The flag passed to FrameTime and StepTime is true for the unscaled
// modes.
float StepLength(StepMode mode, float given) {
    switch (mode) {
        case StepMode::DeltaTime: return FrameTime(false);
        case StepMode::UnscaledDeltaTime: return FrameTime(true);
        case StepMode::FixedDeltaTime: return StepTime(false);
        case StepMode::FixedUnscaledDeltaTime: return StepTime(true);
        default: return given;
    }
}

void DeclarePace(const AnimatorFamily& animator) {
    animator.Function("GetSpeed", Out<float>("speed"), EveryFrame, &Animator::Speed);
    animator.Function("SetSpeed", In<float>("speed"), EveryFrame, &Animator::SetSpeed);
    animator.Function("SetUpdateMode", Plain<Engine::AnimatorUpdateMode>("updateMode"), &Animator::SetUpdateMode);
    // With the default settings StepLength returns the given 0.01 and Evaluate receives just that;
    // in the other four modes deltaTime is ignored.
    animator.Function("Update", Plain<StepMode>("mode", StepMode::Parameter), In<float>("deltaTime", 0.01f), EveryFrame,
                      [](Animator& target, StepMode mode, float given) { target.Evaluate(StepLength(mode, given)); });
}

void DeclareParameters(const AnimatorFamily& parameters) {
    const Hashed name("parameterName");
    // Spelled changes the name of the timing's setting for the eight actions below, so this value
    // and the plain EveryFrame of the other groups are not interchangeable.
    constexpr Timing timing = EveryFrame.Spelled("everyFame");
    parameters.Function("GetBool", name, timing, Out<bool>("result"), &Animator::GetBool);
    parameters.Function("GetFloat", name, timing, Out<float>("result"), &Animator::GetFloat);
    parameters.Function("GetInt", name, timing, Out<int>("result"), &Animator::GetInteger);
    parameters.Function("SetBool", name, timing, In<bool>("value", true), &Animator::SetBool);
    parameters.Function("SetFloat", name, timing, In<float>("value"),
                        [](Animator& target, int parameter, float value) { target.SetFloat(parameter, value); });
    parameters.Function("SetInt", name, timing, In<int>("value"), &Animator::SetInteger);
    parameters.Function("SetTrigger", name, timing, &Animator::SetTrigger);
    parameters.Function("ResetTrigger", name, timing, &Animator::ResetTrigger);
}

}  // namespace

void RegisterAnimatorActions(Engine::TypeRegistry& types) {
    const AnimatorFamily animator(types, "Kavo.StateMachine.Actions.Animator");
    DeclarePlayback(animator);
    DeclareRecording(animator);
    DeclareLayers(animator);
    DeclarePace(animator);
    DeclareAnimatorBody(animator);
    // The braces build a temporary family that lives until the call returns, so DeclareParameters
    // must not keep a reference to it.
    DeclareParameters({types, "Kavo.StateMachine.Actions.Animator.Parameters"});
}

}  // namespace Kavo::StateMachine::Actions
