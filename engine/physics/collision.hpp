#pragma once

#include <vector>

#include "engine/core/handle.hpp"
#include "engine/math/vector.hpp"
#include "engine/physics/contact_handlers.hpp"

namespace Engine {

class Collider;
class Rigidbody;
class SceneObject;

struct ContactPoint {
    Vector3 point;
    // Away from the other collider.
    Vector3 normal;
    float separation = 0;
};

// A contact as one of its two sides sees it.
struct Collision {
    Handle<Collider> thisCollider;
    // These three are the other side's; the scene object is that of its body when it has one.
    Handle<Collider> collider;
    Handle<Rigidbody> rigidbody;
    Handle<SceneObject> sceneObject;
    // None at the exit.
    std::vector<ContactPoint> contacts;
    // Of the other side, before the step.
    Vector3 relativeVelocity;
    // What this side received in the step.
    Vector3 impulse;
};

}  // namespace Engine
