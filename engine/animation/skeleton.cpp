/*
 * Finds an avatar's bones by name below one object, records how they rest, and answers questions
 * about the body from where they stand now. Overrides for the body and single bones wait until
 * ApplyOverrides, which puts them on the bones through Bend. Bend remembers the pose that it
 * disturbs, and Restore brings it back, so bends made between the two belong to one pose.
 */
#include "engine/animation/skeleton.hpp"

#include <fmt/format.h>

#include "engine/core/log.hpp"

namespace Engine {

Skeleton::Skeleton(Transform& root, Handle<Avatar> avatar) : root(root) {
    if (!avatar) return;
    if (!avatar->motionBone.empty()) motionBone = FindByName(avatar->motionBone);
    for (const auto& [bone, name] : avatar->bones) {
        const Handle<Transform> found = FindByName(name);
        if (!found) continue;
        // Height and rotation are stored relative to the root, so later movement of the root does
        // not change them. The skeleton must therefore be made while the bones are at rest.
        bones[bone] = {found, Dot(found->Position() - root.Position(), root.Up()),
                       Inverse(root.Rotation()) * found->Rotation()};
    }
}

Handle<Transform> Skeleton::FindByName(const std::string& name) const {
    for (const Handle<Transform>& candidate : root.GetComponentsInChildren<Transform>(true)) {
        if (candidate->Name() == name && candidate.Get() != &root) return candidate;
    }
    Log::Error(fmt::format("The avatar finds no bone \"{}\".", name), &root);
    return nullptr;
}

Handle<Transform> Skeleton::Bone(HumanBone bone) const {
    return bones.contains(bone) ? bones.at(bone).transform : nullptr;
}

Quaternion Skeleton::UprightRotation(HumanBone bone) const {
    // Taking away the rest rotation leaves the root's rotation for a bone at rest, however the
    // bone's own axes lie.
    return Bone(bone) ? Bone(bone)->Rotation() * Inverse(bones.at(bone).restRotation) : root.Rotation();
}

Vector3 Skeleton::Facing(HumanBone bone) const { return UprightRotation(bone) * Axis::Forward; }

Quaternion Skeleton::BodyRotation() const { return UprightRotation(HumanBone::Hips); }

float Skeleton::PivotWeight() const {
    // A foot that is higher than the other by this share of the hips' height carries nothing.
    constexpr float FullLift = 0.1f;
    const float leftLift = Dot(PositionOf(HumanBone::LeftFoot) - PositionOf(HumanBone::RightFoot), root.Up());
    const float fullLift = FullLift * HumanScale();
    // With the hips at a height of 1, the full lift is 0.1. A left foot 0.05 higher than the right
    // gives 0.75, so the right foot carries more. Hips without a positive height give an even 0.5,
    // which also avoids an empty range.
    return fullLift > 0 ? Math::InverseLerp(-fullLift, fullLift, leftLift) : 0.5f;
}

Vector3 Skeleton::PivotPosition() const {
    const Vector3 feet = Lerp(PositionOf(HumanBone::LeftFoot), PositionOf(HumanBone::RightFoot), PivotWeight());
    return Lerp(BodyPosition(), feet, feetPivotActive);
}

Transform& Skeleton::Bend(Transform& bone) {
    bent.push_back({bone, bone.LocalPosition(), bone.LocalRotation()});
    return bone;
}

void Skeleton::Restore() {
    // The last bend is undone first, so a bone that was bent twice ends with the values from
    // before its first bend.
    for (; !bent.empty(); bent.pop_back()) {
        const auto& [bone, localPosition, localRotation] = bent.back();
        if (!bone) continue;
        bone->SetLocalPosition(localPosition);
        bone->SetLocalRotation(localRotation);
    }
}

void Skeleton::ApplyOverrides() {
    for (const auto& [bone, rotation] : std::exchange(localRotations, {})) {
        if (Bone(bone)) Bend(*Bone(bone)).SetLocalRotation(rotation);
    }
    // The overrides are taken before the check for hips, so they do not linger for a later pose
    // even when there is no body to apply them to.
    const std::optional<Vector3> position = std::exchange(bodyPosition, {});
    const std::optional<Quaternion> rotation = std::exchange(bodyRotation, {});
    if (!IsHuman()) return;
    const MappedBone& hips = bones.at(HumanBone::Hips);
    if (position) Bend(*hips.transform).SetPosition(*position);
    // This is the reverse of UprightRotation: with the rest rotation added to the hips,
    // BodyRotation gives back the value that was set.
    if (rotation) Bend(*hips.transform).SetRotation(*rotation * hips.restRotation);
}

}  // namespace Engine
