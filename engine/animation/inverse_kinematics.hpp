#pragma once

#include <array>

#include "engine/animation/skeleton.hpp"

namespace Engine {

enum class IKGoal { LeftFoot, RightFoot, LeftHand, RightHand };
enum class IKHint { LeftKnee, RightKnee, LeftElbow, RightElbow };

// Bends a posed skeleton's limbs towards goals, and its gaze towards a point. Places are in the world.
// Goals and the gaze start afresh in each pass, so they must be set during it; hints stay.
class InverseKinematics {
public:
    struct Goal {
        Vector3 position;
        Quaternion rotation;
        float positionWeight = 0;
        float rotationWeight = 0;
    };

    struct Hint {
        Vector3 position;
        float weight = 0;
    };

    struct LookAtWeights {
        float overall = 0;
        float body = 0;
        float head = 1;
        float eyes = 0;
        // 0 leaves the gaze free, and 1 holds it still.
        float clamp = 0.5f;
    };

    explicit InverseKinematics(Skeleton& skeleton) : skeleton(skeleton) {}

    Goal& operator[](IKGoal goal) { return goals.at(static_cast<std::size_t>(goal)); }
    Hint& operator[](IKHint hint) { return hints.at(static_cast<std::size_t>(hint)); }

    // Puts each goal where its hand or foot is, with no weight.
    void BeginPass();
    void Solve();

    Vector3 lookAtPosition;
    LookAtWeights lookAtWeights;

private:
    void SolveLimb(const std::array<HumanBone, 3>& limb, const Goal& goal, const Hint& hint);
    void SolveGaze();

    Skeleton& skeleton;
    std::array<Goal, 4> goals;
    std::array<Hint, 4> hints;
};

}  // namespace Engine
