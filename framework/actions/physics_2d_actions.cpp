/*
 * Registers actions for 2-D physics: casts, overlaps, distances, contacts, gravity and layer
 * masks. A typical query turns its settings into a shape, asks the world for the whole list of
 * hits or colliders and lets a pick function reduce that list to the value it writes. The nearest
 * and the full variant of a cast thus differ mainly in their pick. Values reach the lambdas by
 * position, so a list of settings and the parameters of its lambda have to change together. Only
 * GetContacts and OverlapCollider work on a collider that is cached at state entry.
 */
#include "engine/physics/hit_list.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics2d/physics_2d.hpp"
#include "framework/actions/families.hpp"
#include "framework/statemachine/declaration.hpp"

namespace Kavo::StateMachine::Actions {
namespace {

using Engine::CapsuleDirection2D;
using Engine::Collider2D;
using Engine::ContactFilter2D;
using Engine::Handle;
using Engine::LayerMask;
using Engine::Shape2D;
using Engine::Vector2;
using Engine::Vector3;
using Engine::Math::Infinity;
using Hits = std::vector<Engine::RaycastHit2D>;
using Colliders = std::vector<Handle<Collider2D>>;
namespace World = Engine::Physics2D;

// The settings that most queries share.
struct Common {
    // Each member pairs a setting's name with its type and, for some, a default. A renamed string
    // here changes every declaration that uses the member.
    In<Vector2> origin{"origin"};
    In<Vector2> point{"point"};
    In<Vector2> size{"size"};
    In<Vector2> direction{"direction"};
    In<float> radius{"radius"};
    In<float> angle{"angle"};
    Plain<CapsuleDirection2D> capsuleDirection{"capsuleDirection"};
    // The defaults from here on exclude nothing: unlimited distance, all layers and a depth from
    // minus to plus infinity.
    In<float> maxDistance{"maxDistance", Infinity};
    Plain<LayerMask> layerMask{"layerMask", LayerMask::Everything()};
    In<float> minDepth{"minDepth", -Infinity};
    In<float> maxDepth{"maxDepth", Infinity};
};

// An action on the 2-D collider that its object had as the state was entered.
class AbstractCollider2DAction : public GenericAction {
public:
    static void Describe(Engine::Type<AbstractCollider2DAction>& type) {
        type.Base<GenericAction>().Field("collider", &AbstractCollider2DAction::collider);
    }

    // Empty before the first entry, and also when the object is missing or has no 2-D collider.
    Handle<Collider2D> Target() const { return cachedCollider; }
    // The lookup happens once per entry, so a different object in the parameter is noticed only
    // when the state is entered again.
    void OnStateEnter() override { cachedCollider = ColliderOf(collider.Value()); }

    // Static so that DistanceBetween can look up its two colliders by the same rule. A null object
    // gives a null collider.
    static Handle<Collider2D> ColliderOf(Handle<Engine::SceneObject> object) {
        return object ? object->GetComponent<Collider2D>() : nullptr;
    }

private:
    SceneObjectParameter collider;
    Handle<Collider2D> cachedCollider;
};

// A default shape set at one point. Swept along a direction it serves as a ray.
Shape2D Point(Vector2 point) { return Shape2D().At({point}); }
Shape2D Circle(Vector2 center, float radius) { return Shape2D::Circle(radius).At({center}); }
Shape2D Box(Vector2 center, Vector2 size, float angle) { return Shape2D::Box(size).At({center, angle}); }
// Turns two corners into a center and a size: (0, 0) and (4, 2) give a box at (2, 1) of size (4,
// 2). The angle is 0, so the sides stay parallel to the axes.
Shape2D Area(Vector2 a, Vector2 b) { return Box((a + b) / 2.0f, b - a, 0); }
Shape2D Capsule(Vector2 center, Vector2 size, CapsuleDirection2D direction, float angle) {
    return Shape2D::Capsule(size, direction).At({center, angle});
}

// What a query writes of all that it finds.
AnyInstance Nearest(Hits hits) { return AnyInstance::Of(Engine::FirstHit(hits).value_or(Engine::RaycastHit2D())); }
// Takes the list by value so that it can be moved into the result. An empty list is still written,
// as an empty list.
AnyInstance AllHits(Hits hits) { return AnyInstance::Of(std::move(hits)); }
AnyInstance AllColliders(Colliders found) { return AnyInstance::Of(std::move(found)); }
// Takes the first entry in the order in which the world returned them; nothing here sorts by
// distance. An empty list gives null.
Handle<Collider2D> FirstCollider(Colliders found) { return found.empty() ? nullptr : found.front(); }
// Like FirstCollider, but gives the object that owns the collider.
Handle<Engine::SceneObject> FirstObject(Colliders found) {
    return found.empty() ? nullptr : &found.front()->GetSceneObject();
}

// The type of the value that a setting hands to an action's function. The declaring templates need
// it to spell out the parameters of their lambdas from the settings they were given. For origin,
// radius and direction, for example, these are a vector, a number and a vector.
template <class Setting>
using ArgumentOf = decltype(Setting::Argument(std::declval<typename Setting::Cell&>()));

// A shape and the way it sweeps.
struct Sweep {
    Shape2D shape;
    Vector2 direction;
};

// `make` takes the settings in the order given, which ends where the limits begin.
template <class Make, class... Settings>
void DeclareCast(const Family<>& physics, std::string_view name, AnyInstance (*pick)(Hits), std::string_view result,
                 Make make, Settings... settings) {
    // The four limits are added here, behind the cast's own settings, so the casts declared
    // through this function all end alike. The lambda lists its parameters in that same order. The
    // outputs and EveryFrame give it no argument.
    const Common common;
    physics.Function(
        name, settings..., common.maxDistance, common.layerMask, common.minDepth, common.maxDepth, EveryFrame,
        Out<AnyInstance>(result),
        [pick, make](ArgumentOf<Settings>... values, float limit, LayerMask layers, float near, float far) {
            const Sweep sweep = make(values...);
            // The search always collects every hit within the limits, even when `pick` keeps just
            // the nearest.
            return pick(
                World::CastAll(sweep.shape, sweep.direction, limit, ContactFilter2D::Within(layers, near, far)));
        });
}

// Pick and Result are template parameters because the overlaps write different things: a list, a
// collider or a scene object. Nothing moves here, so there is no distance among the limits.
template <class Pick, class Result, class Make, class... Settings>
void DeclareOverlap(const Family<>& physics, std::string_view name, Pick pick, Out<Result> result, Make make,
                    Settings... settings) {
    const Common common;
    physics.Function(name, settings..., common.layerMask, common.minDepth, common.maxDepth, EveryFrame, result,
                     [pick, make](ArgumentOf<Settings>... values, LayerMask layers, float near, float far) {
                         return pick(World::Overlap(make(values...), ContactFilter2D::Within(layers, near, far)));
                     });
}

void DeclareLinecast(const Family<>& physics, std::string_view name, AnyInstance (*pick)(Hits)) {
    const Common common;
    // Has a minDepth but no maxDepth, so the filter is made without an upper bound.
    physics.Function(name, In<Vector2>("start"), In<Vector2>("end"), common.layerMask, common.minDepth, EveryFrame,
                     Out<AnyInstance>("hitInfo"), [pick](Vector2 start, Vector2 end, LayerMask layers, float near) {
                         // A line is a ray cut off at its end. From (0, 0) to (3, 4) the direction
                         // is (3, 4) and the limit 5. The direction isn't normalized, so the
                         // length counts only through the limit.
                         return pick(World::CastAll(Point(start), end - start, Engine::Distance(start, end),
                                                    ContactFilter2D::Within(layers, near)));
                     });
}

// Sends a 3-D ray through the 2-D world. The layers are passed directly and not in a
// ContactFilter2D, and there are no depth settings.
void DeclareRayIntersection(const Family<>& physics, std::string_view name, AnyInstance (*pick)(Hits)) {
    const Common common;
    physics.Function(name, In<Vector3>("rayOrigin"), In<Vector3>("rayDirection"), common.maxDistance, common.layerMask,
                     EveryFrame, Out<AnyInstance>("result"),
                     [pick](Vector3 origin, Vector3 direction, float limit, LayerMask layers) {
                         return pick(World::GetRayIntersectionAll({origin, direction}, limit, layers));
                     });
}

void DeclareCasts(const Family<>& physics) {
    const Common in;
    // `ray`, like the other makers below, must take its parameters in the order in which the
    // settings follow it in the DeclareCast call.
    const auto ray = [](Vector2 origin, Vector2 direction) { return Sweep{Point(origin), direction}; };
    DeclareCast(physics, "Raycast", Nearest, "hitInfo", ray, in.origin, in.direction);
    DeclareCast(physics, "RaycastAll", AllHits, "hits", ray, in.origin, in.direction);

    const auto circle = [](Vector2 origin, float radius, Vector2 direction) {
        return Sweep{Circle(origin, radius), direction};
    };
    DeclareCast(physics, "CircleCast", Nearest, "hitInfo", circle, in.origin, in.radius, in.direction);
    DeclareCast(physics, "CircleCastAll", AllHits, "hits", circle, in.origin, in.radius, in.direction);

    // The two box casts differ in where the angle stands.
    DeclareCast(
        physics, "BoxCast", Nearest, "hitInfo",
        [](Vector2 origin, Vector2 size, Vector2 direction, float angle) {
            // The angle comes last in this list, while Box wants it third, so the maker puts it in
            // place.
            return Sweep{Box(origin, size, angle), direction};
        },
        in.origin, in.size, in.direction, Plain<float>("angle"));
    DeclareCast(
        physics, "BoxCastAll", AllHits, "hits",
        [](Vector2 origin, Vector2 size, float angle, Vector2 direction) {
            return Sweep{Box(origin, size, angle), direction};
        },
        in.origin, in.size, in.angle, in.direction);

    // The extent of the capsule comes from its size. The unnamed radius still takes up its
    // position, because the values behind it would otherwise shift by one.
    const auto capsule = [](Vector2 origin, Vector2 size, float /*radius*/, CapsuleDirection2D capsuleDirection,
                            float angle, Vector2 direction) {
        return Sweep{Capsule(origin, size, capsuleDirection, angle), direction};
    };
    DeclareCast(physics, "CapsuleCast", Nearest, "hitInfo", capsule, in.origin, in.size, in.radius, in.capsuleDirection,
                in.angle, in.direction);
    // The list goes out as "hitInfo" here but as "hits" in RaycastAll, so whoever looks an output
    // up by name has to go by the declaration.
    DeclareCast(physics, "CapsuleCastAll", AllHits, "hitInfo", capsule, in.origin, in.size, in.radius,
                in.capsuleDirection, in.angle, in.direction);

    // Both variants share one function and one output name, and only the pick decides whether that
    // holds a single hit or a list.
    DeclareLinecast(physics, "Linecast", Nearest);
    DeclareLinecast(physics, "LinecastAll", AllHits);
    DeclareRayIntersection(physics, "GetRayIntersection", Nearest);
    DeclareRayIntersection(physics, "GetRayIntersectionAll", AllHits);
}

void DeclareOverlaps(const Family<>& physics) {
    const Common in;
    // The two corners belong to the area queries alone, so they aren't part of Common.
    const In<Vector2> pointA("pointA"), pointB("pointB");
    const Out<Engine::Object> collider("collider");
    const Out<AnyInstance> colliders("colliders");
    // Writes its collider as an AnyInstance, while OverlapCircle writes its own to an
    // Engine::Object output.
    DeclareOverlap(physics, "OverlapArea", FirstCollider, Out<AnyInstance>("collider"), Area, pointA, pointB);
    DeclareOverlap(physics, "OverlapAreaAll", AllColliders, colliders, Area, pointA, pointB);
    // The output named "collider" receives the scene object here, not the collider component.
    DeclareOverlap(physics, "OverlapBox", FirstObject, collider, Box, in.point, in.size, in.angle);
    DeclareOverlap(physics, "OverlapPointAll", AllColliders, colliders, Point, in.point);

    const auto circle = [](Vector2 point, float radius, float /*angle*/) { return Circle(point, radius); };
    DeclareOverlap(physics, "OverlapCircle", FirstCollider, collider, circle, in.point, in.radius, in.angle);
    DeclareOverlap(physics, "OverlapCircleAll", AllColliders, Out<AnyInstance>("hit"), circle, in.point, in.radius,
                   in.angle);

    // Its trigger mode, which is not read, stands among the limits.
    using Triggers = Engine::QueryTriggerInteraction;
    physics.Function("OverlapCapsule", in.point, in.size, in.capsuleDirection, in.angle, in.layerMask,
                     Plain<Triggers>("queryTrigger"), in.minDepth, in.maxDepth, EveryFrame, collider,
                     [](Vector2 point, Vector2 size, CapsuleDirection2D direction, float angle, LayerMask layers,
                        Triggers, float near, float far) {
                         // Takes the same steps as DeclareOverlap, written out because the
                         // settings stand in a different order.
                         return FirstCollider(World::Overlap(Capsule(point, size, direction, angle),
                                                             ContactFilter2D::Within(layers, near, far)));
                     });

    // Takes a complete filter from its setting, which replaces the layer mask and the depths of
    // the other overlaps.
    physics.Function("OverlapPoint", in.point, Plain<ContactFilter2D>("contactFilter"), EveryFrame, colliders,
                     [](Vector2 point, const ContactFilter2D& filter) {
                         return AllColliders(World::Overlap(Point(point), filter));
                     });
}

// Looks both colliders up on each run, so it keeps up with changing objects. If either is missing,
// it returns an empty optional and no distance is computed.
std::optional<AnyInstance> DistanceBetween(Handle<Engine::SceneObject> first, Handle<Engine::SceneObject> second) {
    const Handle<Collider2D> a = AbstractCollider2DAction::ColliderOf(first),
                             b = AbstractCollider2DAction::ColliderOf(second);
    if (!a || !b) return {};
    return AnyInstance::Of(a->DistanceTo(*b));
}

}  // namespace

void RegisterPhysics2DActions(Engine::TypeRegistry& types) {
    constexpr std::string_view namespaceName = "Kavo.StateMachine.Actions.Physics2D";
    const Family<> physics(types, namespaceName);
    DeclareCasts(physics);
    DeclareOverlaps(physics);
    physics.Function("Distance", In<Engine::SceneObject>("colliderA"), In<Engine::SceneObject>("colliderB"), EveryFrame,
                     Out<AnyInstance>("result"), DistanceBetween);
    physics.Function("GetGravity", Out<Vector2>("gravity"), World::Gravity);
    // Applies to the 2-D world as a whole and not to one object.
    physics.Function("SetGravity", In<Vector2>("gravity"), World::SetGravity);
    physics.Function("SetCollisionLayerMask", Plain<int>("layer"), Plain<LayerMask>("layerMask"),
                     World::SetLayerCollisionMask);

    // A second family in the same namespace, with a base that provides the cached collider. Its
    // functions therefore start with a Collider2D&, and its action names must differ from those
    // above.
    const Family<AbstractCollider2DAction> collider(types, namespaceName);
    collider.Function("GetContacts", EveryFrame, Out<AnyInstance>("contacts"),
                      [](Collider2D& target) { return AnyInstance::Of(World::GetContacts(target)); });
    // The collider's own shape is the query here, so the filter is the only input.
    collider.Function(
        "OverlapCollider", Plain<ContactFilter2D>("contactFilter"), EveryFrame, Out<AnyInstance>("colliders"),
        [](Collider2D& target, const ContactFilter2D& filter) { return AllColliders(World::Overlap(target, filter)); });
}

}  // namespace Kavo::StateMachine::Actions
