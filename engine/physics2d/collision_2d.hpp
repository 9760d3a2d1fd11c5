#pragma once

#include <vector>

#include "engine/core/handle.hpp"
#include "engine/math/vector.hpp"
#include "engine/physics/contact_handlers.hpp"

namespace Engine {

class Collider2D;
class Rigidbody2D;
class SceneObject;

// As `collider` sees it.
struct ContactPoint2D {
    Vector2 point;
    // Away from the other collider.
    Vector2 normal;
    Vector2 relativeVelocity;
    float separation = 0;
    float normalImpulse = 0;
    float tangentImpulse = 0;
    Handle<Collider2D> collider;
    Handle<Collider2D> otherCollider;
    Handle<Rigidbody2D> rigidbody;
    Handle<Rigidbody2D> otherRigidbody;
    bool enabled = true;
};

// A contact as one of its two sides sees it.
struct Collision2D {
    Handle<Collider2D> thisCollider;
    // These three are the other side's; the scene object is that of its body when it has one.
    Handle<Collider2D> collider;
    Handle<Rigidbody2D> rigidbody;
    Handle<SceneObject> sceneObject;
    // None at the exit.
    std::vector<ContactPoint2D> contacts;
    // Of the other side, before the step.
    Vector2 relativeVelocity;
};

}  // namespace Engine
