#pragma once

#include <functional>

#include "engine/animation/skeleton.hpp"

namespace Engine {

class LayerPlayer;

enum class AvatarTarget { Root, Body, LeftFoot, RightFoot, LeftHand, RightHand };

// Takes the way that the first layer's clips travel out of the pose, and steers it so that a part of the body arrives
// at a target. Places are in the world; times count in lengths of the playing state, from the start of its cycle.
class RootMotion {
public:
    struct Stance {
        static Stance Of(const Transform& transform) { return {transform.Position(), transform.Rotation()}; }

        Stance operator*(const Stance& inner) const {
            return {position + rotation * inner.position, rotation * inner.rotation};
        }
        Stance Inverted() const { return {Inverse(rotation) * -position, Inverse(rotation)}; }

        Vector3 position;
        Quaternion rotation;
    };

    struct Match {
        AvatarTarget part = AvatarTarget::Root;
        Stance target;
        Vector3 positionWeight{1};
        float rotationWeight = 1;
        float startTime = 0;
        float targetTime = 1;
    };

    explicit RootMotion(Skeleton& skeleton);

    // Of the last step, whether or not it was applied. The angular velocity is in radians a second.
    bool HasRootMotion() const { return hasMotion; }
    Vector3 DeltaPosition() const { return deltaPosition; }
    Quaternion DeltaRotation() const { return deltaRotation; }
    Vector3 Velocity() const { return deltaPosition * stepsPerSecond; }
    Vector3 AngularVelocity() const;
    // 1, less the weight of the clips that rise or fall by themselves.
    float GravityWeight() const { return gravityWeight; }
    // Moves the animator's object by the last step.
    void Apply();

    // Ignored while another match is under way. A match ends with its state.
    void MatchTarget(const Match& request);
    // Completing it puts the part on its target at once.
    void InterruptMatchTarget(bool completeMatch);
    bool IsMatchingTarget() const { return match.has_value(); }

    // From the next step on, Target tells where the part will be at that time.
    void SetTarget(AvatarTarget part, float time) { watched = {part, time}; }
    const Stance& Target() const { return watchedStance; }

    // `showPose` poses the objects as the layers stand.
    void Step(float seconds, LayerPlayer& layer, bool movesRoot, const std::function<void()>& showPose);

    // Changes nothing: the clips' motions are always blended linearly.
    bool linearVelocityBlending = false;

private:
    void Measure(const LayerPlayer& layer);
    void HoldMotionBone();
    Stance Travel(const LayerPlayer& layer, std::size_t entry, double from, double to) const;
    Transform& PartOf(AvatarTarget part) const;
    Stance Predict(AvatarTarget part, double time, LayerPlayer& layer, const std::function<void()>& showPose);
    void Steer(LayerPlayer& layer, const std::function<void()>& showPose);
    void Weigh(const Stance& unsteered);
    void Approach(const Stance& from, float share);

    Skeleton& skeleton;
    Stance motionBoneRest;
    bool hasMotion = false;
    Vector3 deltaPosition;
    Quaternion deltaRotation;
    float stepsPerSecond = 0;
    float gravityWeight = 1;

    std::optional<Match> match;
    // The entry into a state in which the match began to steer, and the start of that cycle.
    std::optional<std::pair<int, double>> matchBegan;
    std::optional<std::pair<AvatarTarget, float>> watched;
    Stance watchedStance;
};

}  // namespace Engine
