/*
 * Solves a two-bone arm with the law of cosines. Measure takes the bone lengths at waking and
 * again at the start; LateUpdate forms a triangle from them and the distance to the goal, bends
 * the elbow and then aims the upper arm. If a bone or the target is missing, the arm is left as it
 * is.
 */
#include "framework/media/animation/inverse_kinematic_limb.hpp"

#include "engine/core/type.hpp"

namespace Kavo::Animation {
namespace {

// In a triangle, 90 degrees less the angle between the sides a and b.
float ComplementOfAngle(float a, float b, float opposite) {
    const float cosine = a * b > 0 ? (a * a + b * b - opposite * opposite) / (2 * a * b) : 1;
    // The clamp catches distances that no triangle has: a goal out of reach gives a straight arm
    // instead of an invalid number.
    return glm::degrees(std::asin(std::clamp(cosine, -1.0f, 1.0f)));
}

}  // namespace

void InverseKinematicLimb::Describe(Engine::Type<InverseKinematicLimb>& type) {
    type.Base<CachedComponent>()
        .Field("target", &InverseKinematicLimb::target)
        .Field("upperArm", &InverseKinematicLimb::upperArm)
        .Field("forearm", &InverseKinematicLimb::forearm)
        .Field("wrist", &InverseKinematicLimb::wrist)
        .Field("elbowWeight", &InverseKinematicLimb::elbowWeight)
        .Field("offset", &InverseKinematicLimb::offset);
}

void InverseKinematicLimb::Measure() {
    if (!wrist || !forearm || !upperArm) return;
    upperArmLength = Engine::Distance(upperArm->Position(), forearm->Position());
    foreArmLength = Engine::Distance(wrist->Position(), forearm->Position());
}

void InverseKinematicLimb::LateUpdate() {
    if (!wrist || !forearm || !upperArm || !target) return;
    const Engine::Vector3 shoulder = upperArm->Position();
    const Engine::Vector3 goal =
        target->Position() + (offset ? wrist->Position() - offset->Position() : Engine::Vector3());
    const float distance = Engine::Distance(shoulder, goal);

    const bool isFolded = distance < std::abs(upperArmLength - foreArmLength);
    // For lengths 3 and 4 and a distance of 5, the inner angle at the elbow is 90 degrees, so
    // elbow is 90; lift is 36.9 - 90, about -53.1.
    const float elbow = ComplementOfAngle(upperArmLength, foreArmLength, distance) + 90;
    const float lift = isFolded ? 0 : ComplementOfAngle(distance, upperArmLength, foreArmLength) - 90;

    const Engine::Vector3 angles = forearm->LocalEulerAngles();
    forearm->SetLocalEulerAngles({angles.x, angles.y, elbow});
    const Engine::Vector3 up = elbowWeight ? elbowWeight->Position() - shoulder : Engine::Axis::Up;
    // The turn of -270 about y points the bone's negative x axis along the line of sight.
    upperArm->SetRotation(Engine::LookRotation(target->Position() - shoulder, up) * Engine::FromEuler(0, -270, lift));
}

}  // namespace Kavo::Animation
