/*
 * Reacts to an animator entering and leaving states by playing a sound, showing an object, setting
 * a random trigger or writing parameters. The sound and object behaviours keep a handle from entry
 * on, and drop it when the sound ends or the object is given up. The trigger and parameter
 * behaviours share a rule: OnStateMachineEnter sets isStateMachine, which then stays set and
 * silences the hooks of single states. For this to work, the machine's entry has to be reported
 * before that of its first state.
 */
#include "framework/media/animation/animator_behaviours.hpp"

#include "engine/animation/animated_body.hpp"
#include "engine/core/log.hpp"
#include "engine/core/type.hpp"
#include "engine/math/random.hpp"
#include "engine/scene/instantiate.hpp"
#include "engine/text/format.hpp"
#include "framework/foundation/extensions/scene_object_extension.hpp"
#include "framework/foundation/pooling/scene_object_pool.hpp"
#include "framework/media/audio/audio_manager.hpp"

namespace Kavo::Animation::Behaviours {

using Engine::Animator;

void PlayAudio::Describe(Engine::Type<PlayAudio>& type) {
    type.Base<AbstractAudioBehaviour>()
        .Field("audio", &PlayAudio::audio)
        .Field("useAnimatorPosition", &PlayAudio::useAnimatorPosition)
        .Field("stopOnExit", &PlayAudio::stopOnExit);
}

void PlayAudio::OnStateEnter(Animator& animator) {
    if (!audio) return;
    audioInstance = Audio::AudioManager::Play(audio, useAnimatorPosition ? &animator.GetTransform() : nullptr);
    if (audioInstance) audioInstance->AddEndHandler(Engine::Bind(this, &PlayAudio::Forget));
}

// A player that has ended goes back to its pool, and may be playing another sound by the time the state is left.
void PlayAudio::Forget(Engine::Handle<Audio::AudioObjectComponent> ended) {
    // The comparison matters when the state has been entered again: the end of the earlier player
    // must not drop the handle to the newer one.
    if (ended == audioInstance) audioInstance = nullptr;
}

void PlayAudio::OnStateExit(Animator&) {
    // The handle is cleared before the stop, so an end reported from within Stop finds nothing to
    // match. Without stopOnExit the sound plays on, and Forget clears the handle at its end.
    if (stopOnExit && audioInstance) std::exchange(audioInstance, nullptr)->Stop(true);
}

void Instantiate::Describe(Engine::Type<Instantiate>& type) {
    type.Base<AbstractSceneObjectBehaviour>()
        .Field("sceneObject", &Instantiate::sceneObject)
        .Field("useLimb", &Instantiate::useLimb)
        .Field("limb", &Instantiate::limb)
        .Field("usePool", &Instantiate::usePool)
        .Field("parentToAnimator", &Instantiate::parentToAnimator)
        .Field("useAnimatorPosition", &Instantiate::useAnimatorPosition)
        .Field("useAnimatorRotation", &Instantiate::useAnimatorRotation);
}

void Instantiate::OnStateEnter(Animator& animator) {
    if (!sceneObject) return;
    const Engine::Vector3 position = useAnimatorPosition ? animator.GetTransform().Position() : Engine::Vector3();
    const Engine::Quaternion rotation = useAnimatorRotation ? animator.GetTransform().Rotation() : Engine::Quaternion();
    const Engine::Handle<Engine::SceneObject> parent = parentToAnimator ? &animator.GetSceneObject() : nullptr;
    if (usePool) {
        instance = Pooling::SceneObjectPool::Instantiate(sceneObject, parent, position, rotation);
    } else {
        instance = Engine::Instantiate(sceneObject, position, rotation);
        if (instance && parent) instance->GetTransform().SetParent(parent->GetTransform());
    }
}

// Overrides the pose given on entry: with useLimb the object is put at the goal of the chosen limb
// on each IK pass.
void Instantiate::OnStateIK(Animator& animator) {
    if (!useLimb || !instance) return;
    const Engine::InverseKinematics::Goal& goal = animator.Body().ik[limb];
    instance->GetTransform().SetPosition(goal.position);
    instance->GetTransform().SetRotation(goal.rotation);
}

void Instantiate::OnStateExit(Animator&) {
    // Emptied first, so an IK pass after the exit moves nothing. The handle tests false if the
    // object was destroyed during the state, and then there is nothing to give back.
    const Engine::Handle<Engine::SceneObject> shown = std::exchange(instance, nullptr);
    if (!shown) return;
    // The way out has to match the way in: an object from the pool goes back there and is not
    // destroyed.
    if (!usePool) return Extensions::SceneObjectExtension::Destroy(*shown);
    Pooling::SceneObjectPool::ReturnToPool(shown);
}

void TriggerProbability::Describe(Engine::Type<TriggerProbability>& type) {
    type.Field("name", &TriggerProbability::name)
        .Field("probabilityCoefficient", &TriggerProbability::probabilityCoefficient);
}

void RandomTriggerBehaviour::Describe(Engine::Type<RandomTriggerBehaviour>& type) {
    type.Base<StateMachineBehaviourWrapper>()
        .Field("possibleTriggers", &RandomTriggerBehaviour::possibleTriggers)
        .Field("log", &RandomTriggerBehaviour::log)
        .Field("logName", &RandomTriggerBehaviour::logName);
}

// The weights need not add up to 1, since the roll is scaled to this total.
float RandomTriggerBehaviour::GetProbability() const {
    float total = 0;
    for (const TriggerProbability& trigger : possibleTriggers) total += trigger.probabilityCoefficient;
    return total;
}

void RandomTriggerBehaviour::OnStateMachineEnter(Animator& animator) {
    isStateMachine = true;
    Fire(animator, "OnStateMachineEnter");
}

void RandomTriggerBehaviour::OnStateEnter(Animator& animator) {
    if (!isStateMachine) Fire(animator, "OnStateEnter");
}

void RandomTriggerBehaviour::Fire(Animator& animator, std::string_view occasion) const {
    if (log) Engine::Log::Error(fmt::format("{}: {}", logName, occasion), &animator);
    const float roll = Engine::Random::Range(0.0f, GetProbability());
    float sum = 0;
    // Takes the first trigger whose running sum passes the roll. Weights 1, 3 and 1 give the sums
    // 1, 4 and 5, so a roll of 2.5 takes the second. A weight of zero leaves the sum as it was and
    // is never chosen; with an empty list or only zeros, no trigger is set.
    for (const TriggerProbability& trigger : possibleTriggers) {
        sum += trigger.probabilityCoefficient;
        if (sum <= roll) continue;
        animator.SetTrigger(trigger.Hash());
        if (log) Engine::Log::Info(fmt::format("{}: activated random trigger: {}", logName, trigger.name), &animator);
        return;
    }
}

void AnimatorParameter::Describe(Engine::Type<AnimatorParameter>& type) {
    type.Field("name", &AnimatorParameter::name)
        .Field("type", &AnimatorParameter::type)
        .Field("enable", &AnimatorParameter::enable)
        .Field("intValue", &AnimatorParameter::intValue)
        .Field("floatValue", &AnimatorParameter::floatValue);
}

// Writes only the value that type selects: a Float parameter uses floatValue, whatever enable and
// intValue hold.
std::string AnimatorParameter::ApplyTo(Animator& animator) const {
    const auto line = [this](std::string_view kind, const auto& value) {
        return fmt::format("{} - {} set to: {}\n", kind, name, value);
    };
    switch (type) {
        case Engine::AnimatorParameterType::Float:
            animator.SetFloat(name, floatValue);
            return line("Float Parameter", floatValue);
        case Engine::AnimatorParameterType::Int:
            animator.SetInteger(name, intValue);
            return line("Int Parameter", intValue);
        case Engine::AnimatorParameterType::Bool:
            animator.SetBool(name, enable);
            return line("Bool Parameter", Engine::FormatBool(enable));
        case Engine::AnimatorParameterType::Trigger:
            // Resetting withdraws a trigger that was set but not yet used up by a transition.
            enable ? animator.SetTrigger(name) : animator.ResetTrigger(name);
            return line(enable ? "Trigger" : "Parameter", Engine::FormatBool(enable));
    }
    return "";
}

void SetAnimatorParameter::Describe(Engine::Type<SetAnimatorParameter>& type) {
    type.Base<StateMachineBehaviourWrapper>()
        .Field("onEnterParameters", &SetAnimatorParameter::onEnterParameters)
        .Field("onExitParameters", &SetAnimatorParameter::onExitParameters)
        .Field("log", &SetAnimatorParameter::log)
        .Field("logName", &SetAnimatorParameter::logName);
}

void SetAnimatorParameter::OnStateMachineEnter(Animator& animator) {
    isStateMachine = true;
    Apply(animator, onEnterParameters, "OnStateMachineEnter");
}

void SetAnimatorParameter::OnStateEnter(Animator& animator) {
    if (!isStateMachine) Apply(animator, onEnterParameters, "OnStateEnter");
}

// Leaving a single state inside a sub-machine must not apply the exit list, which then waits for
// OnStateMachineExit.
void SetAnimatorParameter::OnStateExit(Animator& animator) {
    if (!isStateMachine) Apply(animator, onExitParameters, "OnStateExit");
}

void SetAnimatorParameter::OnStateMachineExit(Animator& animator) {
    if (isStateMachine) Apply(animator, onExitParameters, "OnStateMachineExit");
}

void SetAnimatorParameter::Apply(Animator& animator, std::span<const AnimatorParameter> parameters,
                                 std::string_view occasion) const {
    std::string message = fmt::format("{}: {}\n", logName, occasion);
    // ApplyTo does the setting as well as the wording, so the loop has to run even with log off.
    // Parameters are written in list order, and of two entries with the same name and type the
    // later one wins.
    for (const AnimatorParameter& parameter : parameters) message += parameter.ApplyTo(animator);
    if (log) Engine::Log::Error(message, &animator);
}

}  // namespace Kavo::Animation::Behaviours
