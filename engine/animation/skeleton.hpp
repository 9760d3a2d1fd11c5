#pragma once

#include "engine/animation/avatar.hpp"
#include "engine/scene/transform.hpp"

namespace Engine {

// An avatar's bones below one animator, measured as they stand when it is made. Places are in the world.
// Without the bones that it needs, a question is answered for the animator's own object.
class Skeleton {
public:
    Skeleton(Transform& root, Handle<Avatar> avatar);

    Transform& Root() const { return root; }
    // Empty for a bone that the avatar does not map.
    Handle<Transform> Bone(HumanBone bone) const;
    Handle<Transform> MotionBone() const { return motionBone; }
    bool IsHuman() const { return static_cast<bool>(Bone(HumanBone::Hips)); }
    // The direction of the bone that pointed forward.
    Vector3 Facing(HumanBone bone) const;

    // The height of the hips, and those of the ankles above the soles.
    float HumanScale() const { return IsHuman() ? RestHeight(HumanBone::Hips) : 1; }
    float LeftFeetBottomHeight() const { return RestHeight(HumanBone::LeftFoot); }
    float RightFeetBottomHeight() const { return RestHeight(HumanBone::RightFoot); }

    // The body is the hips. What is set here overrides the clips, in the next pose only.
    Vector3 BodyPosition() const { return PositionOf(HumanBone::Hips); }
    void SetBodyPosition(Vector3 position) { bodyPosition = position; }
    Quaternion BodyRotation() const;
    void SetBodyRotation(Quaternion rotation) { bodyRotation = rotation; }
    void SetBoneLocalRotation(HumanBone bone, Quaternion rotation) { localRotations[bone] = rotation; }

    // Which foot carries the body: 0 for the left one, 1 for the right.
    float PivotWeight() const;
    Vector3 PivotPosition() const;
    // 0 puts the pivot at the body, 1 at the feet.
    float feetPivotActive = 1;
    // Changes nothing: the feet go where the clips and the goals put them.
    bool stabilizeFeet = false;

    // For moving a bone away from its pose, until Restore.
    Transform& Bend(Transform& bone);
    void Restore();
    void ApplyOverrides();

private:
    struct MappedBone {
        Handle<Transform> transform;
        float restHeight = 0;
        // From the root's rotation to the bone's.
        Quaternion restRotation;
    };

    struct BentBone {
        Handle<Transform> transform;
        Vector3 localPosition;
        Quaternion localRotation;
    };

    Handle<Transform> FindByName(const std::string& name) const;
    float RestHeight(HumanBone bone) const { return bones.contains(bone) ? bones.at(bone).restHeight : 0; }
    Vector3 PositionOf(HumanBone bone) const { return Bone(bone) ? Bone(bone)->Position() : root.Position(); }
    // The bone's rotation, as if it had rested in the root's.
    Quaternion UprightRotation(HumanBone bone) const;

    Transform& root;
    std::map<HumanBone, MappedBone> bones;
    Handle<Transform> motionBone;
    std::vector<BentBone> bent;
    std::optional<Vector3> bodyPosition;
    std::optional<Quaternion> bodyRotation;
    std::map<HumanBone, Quaternion> localRotations;
};

}  // namespace Engine
