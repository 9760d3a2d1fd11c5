#pragma once

#include "engine/animation/animator.hpp"
#include "framework/actions/scene_object_action.hpp"
#include "framework/statemachine/declaration.hpp"

namespace Kavo::StateMachine::Actions {

using AbstractAnimatorAction = SceneComponentAction<Engine::Animator, Lookup::AtEntry, Search::Children>;
using AnimatorFamily = Family<AbstractAnimatorAction>;

// Avatars, root motion, inverse kinematics and target matching.
void DeclareAnimatorBody(const AnimatorFamily& animator);

}  // namespace Kavo::StateMachine::Actions
