/*
 * Makes the 2-D physics components known to an application's type registry.
 */
#include "engine/physics2d/module.hpp"

#include "engine/core/application.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/physics2d/joint_2d.hpp"
#include "engine/physics2d/rigidbody_2d.hpp"

namespace Engine {

void RegisterPhysics2D(Application& application) {
    // Collider2D and Joint2D are absent because they are abstract.
    application.Types().Add<BoxCollider2D, CircleCollider2D, CapsuleCollider2D, Rigidbody2D>();
    application.Types().Add<HingeJoint2D, FixedJoint2D>();
}

}  // namespace Engine
