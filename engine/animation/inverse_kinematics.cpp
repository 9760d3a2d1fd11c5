/*
 * Adjusts a skeleton that is already posed: first the gaze through spine, head and eyes, then each
 * arm and leg with two bones and a tip. BeginPass resets the goals, the caller then sets goals and
 * weights, and Solve applies them. Every step measures the bones where the previous one left them,
 * so the order matters.
 */
#include "engine/animation/inverse_kinematics.hpp"

namespace Engine {
namespace {

// In the order of the goals and of the hints.
constexpr std::array<HumanBone, 3> Limbs[] = {
    {HumanBone::LeftUpperLeg, HumanBone::LeftLowerLeg, HumanBone::LeftFoot},
    {HumanBone::RightUpperLeg, HumanBone::RightLowerLeg, HumanBone::RightFoot},
    {HumanBone::LeftUpperArm, HumanBone::LeftLowerArm, HumanBone::LeftHand},
    {HumanBone::RightUpperArm, HumanBone::RightLowerArm, HumanBone::RightHand},
};

// Turns a bone about its own position by the shortest way, so that a point it carries at `from`
// comes to lie in the direction of `to`.
void SwingBone(Transform& bone, Vector3 from, Vector3 to) {
    bone.Rotate(FromToRotation(from - bone.Position(), to - bone.Position()), Space::World);
}

// Where two bones from `start` to `end` meet, on the side that `side` points to.
Vector3 MiddleJoint(Vector3 start, Vector3 end, float upperLength, float lowerLength, Vector3 side) {
    const Vector3 direction = Normalized(end - start);
    const float span = std::max(Distance(start, end), 1e-4f);
    // The law of cosines gives how far along the line the joint lies. Lengths 3 and 4 with a span
    // of 5 give (9 - 16 + 25) / 10 = 1.8 along and 2.4 across. For lengths 1 and 1 with a span of
    // 3, 1.5 is clamped to 1, so across is 0 and the limb points straight at a goal it can't
    // reach.
    const float along = std::clamp((upperLength * upperLength - lowerLength * lowerLength + span * span) / (2 * span),
                                   -upperLength, upperLength);
    const float across = std::sqrt(upperLength * upperLength - along * along);
    return start + direction * along + Normalized(side - direction * Dot(side, direction)) * across;
}

}  // namespace

void InverseKinematics::BeginPass() {
    for (std::size_t limb = 0; limb < goals.size(); ++limb) {
        const Handle<Transform> tip = skeleton.Bone(Limbs[limb].back());
        // A caller that then sets just a weight holds the hand or foot where it was at the start
        // of the pass.
        goals[limb] = tip ? Goal{tip->Position(), tip->Rotation()} : Goal();
    }
    lookAtWeights = {};
}

// The limbs come last because the gaze may turn the spine, and a hand placed before that could be
// carried off its goal.
void InverseKinematics::Solve() {
    skeleton.ApplyOverrides();
    if (lookAtWeights.overall > 0 && skeleton.Bone(HumanBone::Head)) SolveGaze();
    for (std::size_t limb = 0; limb < goals.size(); ++limb) SolveLimb(Limbs[limb], goals[limb], hints[limb]);
}

void InverseKinematics::SolveLimb(const std::array<HumanBone, 3>& limb, const Goal& goal, const Hint& hint) {
    const auto upper = skeleton.Bone(limb[0]), lower = skeleton.Bone(limb[1]), tip = skeleton.Bone(limb[2]);
    if (!upper || !lower || !tip) return;

    if (goal.positionWeight > 0) {
        const Vector3 start = upper->Position(), middle = lower->Position();
        // The weight moves the target rather than the bones: at 0.5 the tip aims halfway between
        // its pose and the goal.
        const Vector3 end = Lerp(tip->Position(), goal.position, goal.positionWeight);
        // A straight limb has no side of its own, so it leans a little forward.
        const Vector3 side = Lerp(middle, hint.position, hint.weight) - start + skeleton.Root().Forward() * 1e-3f;
        SwingBone(skeleton.Bend(*upper), middle,
                  MiddleJoint(start, end, Distance(start, middle), Distance(middle, tip->Position()), side));
        // The tip's position is read afresh, since the swing of the upper bone has moved it.
        SwingBone(skeleton.Bend(*lower), tip->Position(), end);
    }
    // Done after the swings, which turn the tip along with the limb.
    if (goal.rotationWeight > 0) {
        skeleton.Bend(*tip).SetRotation(Slerp(tip->Rotation(), goal.rotation, goal.rotationWeight));
    }
}

void InverseKinematics::SolveGaze() {
    const Vector3 facing = skeleton.Facing(HumanBone::Head);
    const Quaternion wanted = FromToRotation(facing, lookAtPosition - skeleton.Bone(HumanBone::Head)->Position());
    // The clamp limits the angle from where the head faces now: 0.5 allows 90 degrees, and 1
    // allows none.
    const Vector3 gaze = RotateTowards(Quaternion(), wanted, 180 * (1 - Math::Clamp01(lookAtWeights.clamp))) * facing;

    // Each turn covers a share of what still separates the looker from the gaze. If that is 60
    // degrees and the body weight is 0.5, the spine turns 30 and the head sees to the rest.
    const auto turn = [&](HumanBone bone, HumanBone looker, float weight) {
        if (!skeleton.Bone(bone)) return;
        const Quaternion whole = FromToRotation(skeleton.Facing(looker), gaze);
        skeleton.Bend(*skeleton.Bone(bone)).Rotate(Slerp({}, whole, lookAtWeights.overall * weight), Space::World);
    };
    turn(HumanBone::Spine, HumanBone::Head, lookAtWeights.body);
    turn(HumanBone::Head, HumanBone::Head, lookAtWeights.head);
    for (const HumanBone eye : {HumanBone::LeftEye, HumanBone::RightEye}) turn(eye, eye, lookAtWeights.eyes);
}

}  // namespace Engine
