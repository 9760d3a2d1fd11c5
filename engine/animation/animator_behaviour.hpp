#pragma once

#include "engine/core/data_asset.hpp"

namespace Engine {

class Animator;

// Code on a state of a controller, or on a sub-machine and thereby on each of its states. Every animator has its own
// copy. A state is left, and the next one entered, as the transition between them begins.
class AnimatorBehaviour : public DataAsset {
public:
    static void Describe(Type<AnimatorBehaviour>& type);

    virtual void OnStateMachineEnter(Animator&) {}
    virtual void OnStateEnter(Animator&) {}
    virtual void OnStateUpdate(Animator&) {}
    // After the root motion of a step, for an animator that has an avatar.
    virtual void OnStateMove(Animator&) {}
    virtual void OnStateIK(Animator&) {}
    virtual void OnStateExit(Animator&) {}
    virtual void OnStateMachineExit(Animator&) {}
};

}  // namespace Engine
