#pragma once

#include "engine/animation/inverse_kinematics.hpp"
#include "engine/animation/root_motion.hpp"

namespace Engine {

// What an animator does with its avatar after the clips have posed it.
struct AnimatedBody {
    AnimatedBody(Transform& root, Handle<Avatar> avatar) : skeleton(root, avatar) {}
    AnimatedBody(const AnimatedBody&) = delete;

    Skeleton skeleton;
    RootMotion motion{skeleton};
    InverseKinematics ik{skeleton};
};

}  // namespace Engine
