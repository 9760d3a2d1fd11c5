/*
 * Registers state machine functions that work on a 2D rigid body. They share one family, whose
 * base action looks up the body component on its scene object and passes it to the bound function.
 * Most bindings are plain member pointers: the In and Plain settings become the arguments, and the
 * return value fills the Out settings. Lambdas step in where a result must be wrapped in an
 * AnyInstance or split over two outputs.
 */
#include "engine/physics2d/rigidbody_2d.hpp"
#include "framework/actions/families.hpp"
#include "framework/actions/scene_object_action.hpp"
#include "framework/statemachine/declaration.hpp"

namespace Kavo::StateMachine::Actions {
namespace {

using Body = Engine::Rigidbody2D;
using Engine::Vector2;
using AbstractRigidbody2DAction = SceneComponentAction<Body, Lookup::Cached>;
using BodyFamily = Family<AbstractRigidbody2DAction>;

// Splits a result list into the two outputs that Cast and OverlapCollider declare, so three hits
// become 3.0 and the list itself. The count is a float because those outputs are floats. An empty
// list gives 0 and an empty list, not a missing result.
template <class T>
std::pair<float, AnyInstance> Counted(std::vector<T> results) {
    // The size has to be read before the next statement moves the vector away.
    const auto count = static_cast<float>(results.size());
    return {count, AnyInstance::Of(std::move(results))};
}

void DeclareForces(const BodyFamily& body) {
    // Both descriptors are reused below, so the force functions agree on the name and type of
    // these settings.
    const In<Vector2> force("force");
    const Plain<Engine::ForceMode2D> mode("forceMode");
    body.Function("AddForce", force, mode, NextPhysicsStep, &Body::AddForce);
    body.Function("AddForceAtPosition", force, In<Vector2>("position"), mode, NextPhysicsStep,
                  &Body::AddForceAtPosition);
    body.Function("AddRelativeForce", force, mode, NextPhysicsStep, &Body::AddRelativeForce);
    body.Function("AddTorque", In<float>("torque"), mode, NextPhysicsStep, &Body::AddTorque);
    // The two Move functions are tagged NextUpdate, unlike the forces above, which are tagged
    // NextPhysicsStep.
    body.Function("MovePosition", In<Vector2>("position"), NextUpdate, &Body::MovePosition);
    body.Function("MoveRotation", In<float>("rotation"), NextUpdate, &Body::MoveRotation);
}

// Position, rotation, velocity and world center of mass are tagged EveryFrame; the other readers
// are not. A new reader for a value that changes while the body moves should follow the first
// group.
void DeclareReaders(const BodyFamily& body) {
    body.Function("GetAngularDrag", Out<float>("angularDrag"), &Body::AngularDrag);
    body.Function("GetAngularVelocity", Out<float>("angularVelocity"), &Body::AngularVelocity);
    body.Function("GetCenterOfMass", Out<Vector2>("centerOfMass"), &Body::CenterOfMass);
    // The constraints are an engine type, so a lambda wraps them to match the AnyInstance output;
    // a bare member pointer would return the unwrapped value.
    body.Function("GetConstraints", Out<AnyInstance>("constraints"),
                  [](Body& target) { return AnyInstance::Of(target.Constraints()); });
    body.Function("GetDrag", Out<float>("drag"), &Body::Drag);
    body.Function("GetFreezeRotation", Out<bool>("freezeRotation"), &Body::FreezeRotation);
    // One float here, although the output shares its name with the vector that the 3D family
    // stores.
    body.Function("GetInertia", Out<float>("inertiaTensor"), &Body::Inertia);
    body.Function("GetIsKinematic", Out<bool>("isKinematic"), &Body::IsKinematic);
    body.Function("GetMass", Out<float>("mass"), &Body::Mass);
    body.Function("GetPoint", In<Vector2>("worldPoint"), Out<Vector2>("localPoint"), &Body::GetPoint);
    body.Function("GetPointVelocity", In<Vector2>("worldPoint"), Out<Vector2>("veloctiy"), &Body::GetPointVelocity);
    body.Function("GetPosition", Out<Vector2>("position"), EveryFrame, &Body::Position);
    body.Function("GetRelativePointVelocity", In<Vector2>("relativePoint"), Out<Vector2>("veloctiy"),
                  &Body::GetRelativePointVelocity);
    body.Function("GetRotation", Out<float>("rotation"), EveryFrame, &Body::Rotation);
    body.Function("GetVector", In<Vector2>("worldVector"), Out<Vector2>("localVector"), &Body::GetVector);
    body.Function("GetVelocity", Out<Vector2>("velocity"), EveryFrame, &Body::Velocity);
    body.Function("GetWorldCenterOfMass", Out<Vector2>("worldCenterOfMass"), EveryFrame, &Body::WorldCenterOfMass);
}

// A second argument to a setting is its default: SetDrag starts at 1, and the freeze and kinematic
// switches start at true. Only the position, rotation and velocity writers are tagged EveryFrame.
void DeclareWriters(const BodyFamily& body) {
    using Detection = Engine::CollisionDetectionMode2D;
    using Interpolation = Engine::RigidbodyInterpolation;
    body.Function("SetAngularDrag", In<float>("angularDrag"), &Body::SetAngularDrag);
    body.Function("SetAngularVelocity", In<float>("angularVelocity"), &Body::SetAngularVelocity);
    body.Function("SetCenterOfMass", In<Vector2>("centerOfMass"), &Body::SetCenterOfMass);
    body.Function("SetCollisionDetectionMode", Plain<Detection>("collisionDetectionMode", Detection::Continuous),
                  &Body::SetCollisionDetectionMode);
    body.Function("SetConstraints", Plain<Engine::RigidbodyConstraints2D>("constraints"), &Body::SetConstraints);
    body.Function("SetDrag", In<float>("drag", 1.0f), &Body::SetDrag);
    body.Function("SetFreezeRotation", In<bool>("freezeRotation", true), &Body::SetFreezeRotation);
    body.Function("SetInertia", In<float>("inertia"), &Body::SetInertia);
    body.Function("SetInterpolation", Plain<Interpolation>("interpolation", Interpolation::Interpolate),
                  &Body::SetInterpolation);
    body.Function("SetIsKinematic", In<bool>("isKinematic", true), &Body::SetIsKinematic);
    body.Function("SetMass", In<float>("mass"), &Body::SetMass);
    body.Function("SetPosition", In<Vector2>("position"), EveryFrame, &Body::SetPosition);
    body.Function("SetRotation", In<float>("rotation"), EveryFrame, &Body::SetRotation);
    body.Function("SetVelocity", In<Vector2>("velocity"), EveryFrame, &Body::SetVelocity);
    body.Function("Sleep", &Body::Sleep);
    body.Function("WakeUp", &Body::WakeUp);
}

void DeclareQueries(const BodyFamily& body) {
    // The default distance is infinite, so a cast has no limit until one is set. The pair from
    // Counted fills numHits first and results second, which is why the outputs stand in this
    // order.
    body.Function("Cast", In<Vector2>("direction"), In<float>("maxDistance", Engine::Math::Infinity),
                  Out<float>("numHits"), Out<AnyInstance>("results"),
                  [](Body& target, Vector2 direction, float limit) { return Counted(target.Cast(direction, limit)); });
    // The setting accepts any engine object, so the type is checked at run time. An object that is
    // not a Collider2D gives an empty optional rather than a distance made up for it.
    body.Function("Distance", In<Engine::Object>("collider"), Out<AnyInstance>("colliderDistance2D"),
                  [](Body& target, Engine::Handle<Engine::Object> given) -> std::optional<AnyInstance> {
                      const auto collider = given.As<Engine::Collider2D>();
                      if (!collider) return {};
                      return AnyInstance::Of(target.DistanceTo(*collider));
                  });
    body.Function("OverlapCollider", Plain<Engine::ContactFilter2D>("contactFilter"), Out<float>("numOverlaps"),
                  Out<AnyInstance>("overlappedColliders"),
                  [](Body& target, const Engine::ContactFilter2D& filter) { return Counted(target.Overlap(filter)); });
    body.Function("OverlapPoint", In<Vector2>("worldPoint"), Out<bool>("overlaps"), &Body::OverlapPoint);
}

}  // namespace

// The four groups register into the same family under different names, and none reads what another
// declared, so their order is free.
void RegisterRigidbody2DActions(Engine::TypeRegistry& types) {
    const BodyFamily body(types, "Kavo.StateMachine.Actions.Rigidbody2D");
    DeclareForces(body);
    DeclareReaders(body);
    DeclareWriters(body);
    DeclareQueries(body);
}

}  // namespace Kavo::StateMachine::Actions
