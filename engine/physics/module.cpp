/*
 * Adds the physics components and their material to the application's types; Joint stays out,
 * being abstract.
 */
#include "engine/physics/module.hpp"

#include "engine/core/application.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/physics/joint.hpp"
#include "engine/physics/mesh_collider.hpp"
#include "engine/physics/rigidbody.hpp"

namespace Engine {

void RegisterPhysics(Application& application) {
    application.Types()
        .Add<PhysicsMaterial, BoxCollider, SphereCollider, CapsuleCollider, MeshCollider, Rigidbody, CharacterJoint,
             HingeJoint, FixedJoint>();
}

}  // namespace Engine
