#pragma once

#include "engine/animation/animator.hpp"
#include "engine/animation/inverse_kinematics.hpp"
#include "framework/media/audio/audio_object_component.hpp"

// What designers can put on the states and sub-machines of an animator controller.
namespace Kavo::Animation::Behaviours {

class StateMachineBehaviourWrapper : public Engine::AnimatorBehaviour {};
class AbstractAudioBehaviour : public StateMachineBehaviourWrapper {};
class AbstractSceneObjectBehaviour : public StateMachineBehaviourWrapper {};

// The same hooks for an object that is no asset.
class StateMachineBehaviourStub {
public:
    virtual ~StateMachineBehaviourStub() = default;

    virtual void OnStateEnter(Engine::Animator&) {}
    virtual void OnStateExit(Engine::Animator&) {}
    virtual void OnStateIK(Engine::Animator&) {}
    virtual void OnStateMachineEnter(Engine::Animator&) {}
    virtual void OnStateMachineExit(Engine::Animator&) {}
    virtual void OnStateMove(Engine::Animator&) {}
    virtual void OnStateUpdate(Engine::Animator&) {}
};

class PlayAudio final : public AbstractAudioBehaviour {
public:
    static void Describe(Engine::Type<PlayAudio>& type);

    void OnStateEnter(Engine::Animator& animator) override;
    void OnStateExit(Engine::Animator& animator) override;

private:
    void Forget(Engine::Handle<Audio::AudioObjectComponent> ended);

    Engine::Handle<Audio::AudioObject> audio;
    bool useAnimatorPosition = false;
    bool stopOnExit = false;
    Engine::Handle<Audio::AudioObjectComponent> audioInstance;
};

// Shows a template for as long as the state lasts.
class Instantiate final : public AbstractSceneObjectBehaviour {
public:
    static void Describe(Engine::Type<Instantiate>& type);

    void OnStateEnter(Engine::Animator& animator) override;
    void OnStateIK(Engine::Animator& animator) override;
    void OnStateExit(Engine::Animator& animator) override;

private:
    Engine::Handle<Engine::SceneObject> sceneObject;
    bool useLimb = false;
    Engine::IKGoal limb = Engine::IKGoal::LeftFoot;
    bool usePool = true;
    bool parentToAnimator = true;
    bool useAnimatorPosition = true;
    bool useAnimatorRotation = true;
    Engine::Handle<Engine::SceneObject> instance;
};

struct TriggerProbability {
    static void Describe(Engine::Type<TriggerProbability>& type);

    int Hash() const { return Engine::NameHash(name); }

    std::string name;
    float probabilityCoefficient = 0;
};

// Sets one trigger, chosen by weight. On a sub-machine it does so once, rather than for each of the states.
class RandomTriggerBehaviour final : public StateMachineBehaviourWrapper {
public:
    static void Describe(Engine::Type<RandomTriggerBehaviour>& type);

    // The sum of the weights.
    float GetProbability() const;

    void OnStateMachineEnter(Engine::Animator& animator) override;
    void OnStateEnter(Engine::Animator& animator) override;

private:
    void Fire(Engine::Animator& animator, std::string_view occasion) const;

    std::vector<TriggerProbability> possibleTriggers;
    bool log = false;
    std::string logName;
    bool isStateMachine = false;
};

struct AnimatorParameter {
    static void Describe(Engine::Type<AnimatorParameter>& type);

    // Gives the line for the log.
    std::string ApplyTo(Engine::Animator& animator) const;

    std::string name;
    Engine::AnimatorParameterType type = Engine::AnimatorParameterType::Float;
    // A bool's value; for a trigger, whether it is set or reset.
    bool enable = false;
    int intValue = 0;
    float floatValue = 0;
};

// On a sub-machine it acts as that is entered and left, rather than for each of the states.
class SetAnimatorParameter final : public StateMachineBehaviourWrapper {
public:
    static void Describe(Engine::Type<SetAnimatorParameter>& type);

    void OnStateMachineEnter(Engine::Animator& animator) override;
    void OnStateEnter(Engine::Animator& animator) override;
    void OnStateExit(Engine::Animator& animator) override;
    void OnStateMachineExit(Engine::Animator& animator) override;

private:
    void Apply(Engine::Animator& animator, std::span<const AnimatorParameter> parameters,
               std::string_view occasion) const;

    std::vector<AnimatorParameter> onEnterParameters;
    std::vector<AnimatorParameter> onExitParameters;
    bool log = false;
    std::string logName;
    bool isStateMachine = false;
};

}  // namespace Kavo::Animation::Behaviours
