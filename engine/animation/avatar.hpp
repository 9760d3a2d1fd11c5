#pragma once

#include <map>
#include <string>

#include "engine/core/data_asset.hpp"

namespace Engine {

// clang-format off
enum class HumanBone {
    Hips, LeftUpperLeg, RightUpperLeg, LeftLowerLeg, RightLowerLeg, LeftFoot, RightFoot, Spine, Chest, Neck, Head,
    LeftShoulder, RightShoulder, LeftUpperArm, RightUpperArm, LeftLowerArm, RightLowerArm, LeftHand, RightHand,
    LeftToes, RightToes, LeftEye, RightEye, Jaw,
};
// clang-format on

// Tells an animator which objects of a model are which bones, by their names.
class Avatar final : public DataAsset {
public:
    static void Describe(Type<Avatar>& type);

    std::map<HumanBone, std::string> bones;
    // The object whose way through a clip is the root motion. It is held still, and the character goes that way.
    std::string motionBone;
};

}  // namespace Engine
