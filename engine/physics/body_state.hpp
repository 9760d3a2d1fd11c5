#pragma once

#include <array>

#include "engine/core/flags.hpp"
#include "engine/physics/pose.hpp"

namespace Engine {

enum class RigidbodyConstraints {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};
ENGINE_FLAGS(RigidbodyConstraints);

// In the body's own coordinates. An inertia of 0 about an axis means that nothing turns the body about it.
struct MassDistribution {
    Vector3 center;
    Vector3 inertia{1};
    Quaternion inertiaRotation;
};

// What the solver needs of a rigid body, and what it changes.
struct BodyState {
    Pose pose;
    Vector3 velocity;
    Vector3 angularVelocity;
    Vector3 force;
    Vector3 torque;
    float mass = 1;
    MassDistribution distribution;
    float drag = 0;
    float angularDrag = 0.05f;
    float maxAngularVelocity = 7;
    float maxDepenetrationVelocity = 10;
    float sleepThreshold = 0.005f;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;
    bool useGravity = true;
    bool isKinematic = false;
    bool isSleeping = false;

    // 1 for each world axis that the constraints leave free, 0 for the others.
    Vector3 MovingAxes() const { return FreeAxes(RigidbodyConstraints::FreezePositionX); }
    Vector3 TurningAxes() const { return FreeAxes(RigidbodyConstraints::FreezeRotationX); }
    // At the centre of mass, along the axes of inertia.
    Pose MassFrame() const { return {distribution.center, distribution.inertiaRotation}; }

private:
    Vector3 FreeAxes(RigidbodyConstraints x) const {
        const int frozen = static_cast<int>(constraints) / static_cast<int>(x);
        return {!(frozen & 1), !(frozen & 2), !(frozen & 4)};
    }
};

// In degrees.
struct AngleRange {
    float low = 0;
    float high = 0;
    float bounciness = 0;
    bool isLimited = true;

    bool operator==(const AngleRange&) const = default;
};

// Pins a frame of a body to the same place on another, and lets it turn about the frame's x, y and z.
struct JointState {
    Pose frame;
    // The same frame as the connected body sees it now, or the world.
    Pose connectedFrame;
    std::array<AngleRange, 3> turns;
    float breakForce = Math::Infinity;
    float breakTorque = Math::Infinity;
    bool isBroken = false;
};

}  // namespace Engine
