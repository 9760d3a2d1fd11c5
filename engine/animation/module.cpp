/*
 * Adds the animation types to the application's type registry in a single call.
 */
#include "engine/animation/module.hpp"

#include "engine/animation/animation.hpp"
#include "engine/animation/animator.hpp"
#include "engine/animation/avatar.hpp"
#include "engine/core/application.hpp"
#include "engine/core/type_registry.hpp"

namespace Engine {

void RegisterAnimation(Application& application) {
    application.Types().Add<Animation, AnimationClip, Animator, AnimatorController, Avatar, ModelClips>();
}

}  // namespace Engine
