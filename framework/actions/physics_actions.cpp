/*
 * Registers actions for 3-D physics queries, gravity and colliders. Two templates each declare a
 * pair of actions from one function: the nearest hit and all hits for a cast, a yes or no and the
 * list of colliders for an overlap. The Cast functions and the shape makers have parameters that
 * match the order of the settings, because values are passed by position. Layers and trigger mode
 * are appended by the templates and joined into one filter.
 */
#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "engine/physics/hit_list.hpp"
#include "engine/physics/physics.hpp"
#include "framework/actions/families.hpp"
#include "framework/statemachine/declaration.hpp"

namespace Kavo::StateMachine::Actions {
namespace {

using Engine::Handle;
using Engine::LayerMask;
using Engine::Quaternion;
using Engine::RaycastHit;
using Engine::Shape;
using Engine::Vector3;
using Triggers = Engine::QueryTriggerInteraction;
using Hits = std::vector<RaycastHit>;

// Builds the same setting for each declaration, so the name and the default of all layers are kept
// in one place.
Plain<LayerMask> Layers() { return {"layerMask", LayerMask::Everything()}; }

// Takes half sizes: (1, 1, 1) makes a box that is 2 wide, high and deep.
Shape Box(Vector3 center, Vector3 halfExtents, Quaternion orientation) {
    return Shape::Box(halfExtents).At({center, orientation});
}
Shape Sphere(Vector3 center, float radius) { return Shape::Sphere(radius).At({center}); }
// Needs no At, since its two end points already place it.
Shape Capsule(Vector3 from, Vector3 to, float radius) { return Shape::Capsule(from, to, radius); }

// Supplies both outputs in either case. On a miss they are false and a default RaycastHit, so the
// record means something only when the flag is true.
std::pair<bool, AnyInstance> Boxed(const std::optional<RaycastHit>& hit) {
    return {hit.has_value(), AnyInstance::Of(hit.value_or(RaycastHit()))};
}

// Declares `name`, which gives the nearest hit, and `name`All. The query takes the given settings and a filter.
template <class Query, class... T>
void DeclareCasts(const Family<>& physics, const std::string& name, Query query, In<T>... settings) {
    // Both actions run the same query, which always collects the full list, so for equal settings
    // the single hit is taken from the very list that the other action returns.
    const Plain<Triggers> triggers("queryTrigger");
    physics.Function(name, settings..., Layers(), triggers, EveryFrame, Out<bool>("hit"), Out<AnyInstance>("hitInfo"),
                     [query](T... values, LayerMask layers, Triggers mode) {
                         return Boxed(Engine::FirstHit(query(values..., {layers, mode})));
                     });
    // The suffix makes the second name, as in "Raycast" and "RaycastAll".
    physics.Function(name + "All", settings..., Layers(), triggers, EveryFrame, Out<AnyInstance>("hits"),
                     [query](T... values, LayerMask layers, Triggers mode) {
                         return AnyInstance::Of(query(values..., {layers, mode}));
                     });
}

// Declares Check`name` and Overlap`name` for the shape that the given settings make.
template <class... T>
void DeclareOverlaps(const Family<>& physics, const std::string& name, Shape (*make)(T...), In<T>... settings) {
    // T is deduced from the maker and from the settings alike, so a setting of the wrong type or
    // in the wrong place doesn't compile unless the types happen to agree.
    const Plain<Triggers> triggers("queryTrigger");
    physics.Function("Check" + name, settings..., Layers(), triggers, EveryFrame, Out<bool>("hit"),
                     [make](T... values, LayerMask layers, Triggers mode) {
                         // Runs the full overlap and asks only whether anything was found.
                         return !Engine::Physics::Overlap(make(values...), {layers, mode}).empty();
                     });
    physics.Function("Overlap" + name, settings..., Layers(), triggers, EveryFrame, Out<AnyInstance>("colliders"),
                     [make](T... values, LayerMask layers, Triggers mode) {
                         return AnyInstance::Of(Engine::Physics::Overlap(make(values...), {layers, mode}));
                     });
}

Hits CastRay(Vector3 origin, Vector3 direction, float limit, Engine::QueryFilter filter) {
    return Engine::Physics::RaycastAll({origin, direction}, limit, filter);
}

Hits CastSphere(Vector3 origin, float radius, Vector3 direction, float limit, Engine::QueryFilter filter) {
    return Engine::Physics::CastAll(Sphere(origin, radius), direction, limit, filter);
}

// Direction stands before orientation because the settings do. Box takes the orientation directly
// after the extents, so the order changes in the call.
Hits CastBox(Vector3 center, Vector3 halfExtents, Vector3 direction, Quaternion orientation, float limit,
             Engine::QueryFilter filter) {
    return Engine::Physics::CastAll(Box(center, halfExtents, orientation), direction, limit, filter);
}

Hits CastCapsule(Vector3 from, Vector3 to, float radius, Vector3 direction, float limit, Engine::QueryFilter filter) {
    return Engine::Physics::CastAll(Capsule(from, to, radius), direction, limit, filter);
}

// Measures against the collider as if it stood at the given position and rotation, not where its
// object is. An object that isn't a collider gives an empty result.
std::optional<Vector3> ClosestPoint(Vector3 point, Handle<Engine::Object> given, Vector3 position,
                                    Quaternion rotation) {
    const auto collider = given.As<Engine::Collider>();
    if (!collider) return {};
    return collider->ClosestPoint(point, {position, rotation});
}

void ToggleCollider(Handle<Engine::Object> given, bool enable) {
    // No object at all is accepted without a message. The error below is kept for an object that
    // is there but isn't a collider.
    if (!given) return;
    // Returns at once so that the error is reached only when the conversion fails.
    if (const auto collider = given.As<Engine::Collider>()) return collider->SetEnabled(enable);
    Engine::Log::Error(fmt::format("{} doesn't have a Collider", given->ToString()), given.Get());
}

}  // namespace

void RegisterPhysicsActions(Engine::TypeRegistry& types) {
    const Family<> physics(types, "Kavo.StateMachine.Actions.Physics");
    // These settings are shared by several declarations below. The strings are the names that the
    // actions show, so "halfExtend" has to be changed here for all its users together.
    const In<Vector3> origin("origin"), direction("direction"), center("center"), halfExtend("halfExtend"),
        point1("point1"), point2("point2");
    const In<Quaternion> orientation("orientation");
    const In<float> radius("radius"), maxDistance("maxDistance", Engine::Math::Infinity);

    DeclareCasts(physics, "Raycast", CastRay, origin, direction, maxDistance);
    DeclareCasts(physics, "SphereCast", CastSphere, origin, radius, direction, maxDistance);
    DeclareCasts(physics, "BoxCast", CastBox, center, halfExtend, direction, orientation, maxDistance);
    DeclareCasts(physics, "CapsuleCast", CastCapsule, point1, point2, radius, direction, maxDistance);
    // Declared by hand because the engine's Linecast yields one optional hit and no list, so there
    // is no All variant to go with it.
    physics.Function("Linecast", In<Vector3>("start"), In<Vector3>("end"), Layers(), Plain<Triggers>("queryTrigger"),
                     EveryFrame, Out<bool>("hit"), Out<AnyInstance>("hitInfo"),
                     [](Vector3 start, Vector3 end, LayerMask layers, Triggers mode) {
                         return Boxed(Engine::Physics::Linecast(start, end, {layers, mode}));
                     });

    // Each line declares two actions, here "CheckBox" and "OverlapBox".
    DeclareOverlaps(physics, "Box", Box, center, halfExtend, orientation);
    DeclareOverlaps(physics, "Capsule", Capsule, point1, point2, radius);
    DeclareOverlaps(physics, "Sphere", Sphere, origin, radius);
    physics.Function("GetClosestPoint", In<Vector3>("point"), In<Engine::Object>("collider"),
                     In<Vector3>("colliderPosition"), In<Quaternion>("colliderRotation"), EveryFrame,
                     Out<Vector3>("closestPoint"), ClosestPoint);

    physics.Function("GetGravity", Out<Vector3>("gravity"), Engine::Physics::Gravity);
    // Changes the gravity of the whole 3-D world. The 2-D world has its own action for this.
    physics.Function("SetGravity", In<Vector3>("gravity"), Engine::Physics::SetGravity);
}

// Uses a family without a component, because the collider arrives as an ordinary input and is
// converted in ToggleCollider.
void RegisterColliderActions(Engine::TypeRegistry& types) {
    const Family<> collider(types, "Kavo.StateMachine.Actions.Collider");
    collider.Function("ToggleCollider", In<Engine::Object>("colliderParameter"), In<bool>("enable"), EveryFrame,
                      ToggleCollider);
}

}  // namespace Kavo::StateMachine::Actions
