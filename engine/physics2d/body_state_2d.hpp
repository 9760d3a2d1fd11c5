#pragma once

#include "engine/core/flags.hpp"
#include "engine/physics2d/shape_2d.hpp"

namespace Engine {

enum class RigidbodyConstraints2D {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezeRotation = 4,
    FreezePosition = 3,
    FreezeAll = 7,
};
ENGINE_FLAGS(RigidbodyConstraints2D);

enum class CollisionDetectionMode2D { Discrete, Continuous };

// What the solver needs of a 2-D rigid body, and what it changes. Angles are in degrees.
struct BodyState2D {
    Pose2D pose;
    Vector2 velocity;
    float angularVelocity = 0;
    Vector2 force;
    float torque = 0;
    float mass = 1;
    Vector2 centerOfMass;
    float inertia = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    float gravityScale = 1;
    RigidbodyConstraints2D constraints = RigidbodyConstraints2D::None;
    CollisionDetectionMode2D collisionDetectionMode = CollisionDetectionMode2D::Discrete;
    bool isKinematic = false;
    bool isSleeping = false;

    bool Has(RigidbodyConstraints2D constraint) const { return HasAny(constraints, constraint); }
    // 1 for each axis that the constraints leave free, 0 for the others.
    Vector2 MovingAxes() const {
        return {!Has(RigidbodyConstraints2D::FreezePositionX), !Has(RigidbodyConstraints2D::FreezePositionY)};
    }
};

// Pins a point of a body to the same place on another.
struct JointState2D {
    Vector2 anchor;
    bool turns = false;
    float breakForce = Math::Infinity;
    float breakTorque = Math::Infinity;
    bool isBroken = false;
};

}  // namespace Engine
