/*
 * Answers scene-wide 2-D queries and holds the settings that act on the whole world. Casts and
 * overlaps walk the world's list of enabled colliders and test shapes built at that moment, with
 * ContactFilter2D deciding first on the collider and then on the normal found. The touching and
 * contact queries run no geometry; they read the pairs the world has recorded. Changes to gravity
 * or layers go straight into the world and then wake its bodies.
 */
#include "engine/physics2d/physics_2d.hpp"

#include "engine/core/application.hpp"
#include "engine/core/type.hpp"
#include "engine/physics/hit_list.hpp"
#include "engine/physics/sane.hpp"
#include "engine/physics2d/physics_world_2d.hpp"

namespace Engine {
namespace {

PhysicsWorld2D& World() { return Service<PhysicsWorld2D>(); }

// Takes the bounds in either order and includes both: 3 lies between 5 and 1.
bool IsBetween(float value, float a, float b) { return value >= std::min(a, b) && value <= std::max(a, b); }
bool IsLayer(int layer) { return layer >= 0 && layer < LayerCount; }

void WakeAll() {
    for (const Handle<Rigidbody2D>& body : World().bodies) body->WakeUp();
}

// Gathers both solid collisions and trigger overlaps. Pairs are matched by their first member
// only, and empty second handles are dropped, so IsTouchingLayers can dereference what it gets.
std::vector<Handle<Collider2D>> TouchedBy(const Collider2D& collider) {
    std::vector<Handle<Collider2D>> touched;
    const auto consider = [&](const auto& pair) {
        if (pair.first == &collider && pair.second) touched.push_back(pair.second);
    };
    for (const auto& [pair, collision] : World().Contacts().CurrentCollisions()) consider(pair);
    for (const auto& pair : World().Contacts().CurrentOverlaps()) consider(pair);
    return touched;
}

}  // namespace

void ContactFilter2D::Describe(Type<ContactFilter2D>& type) {
    using Filter = ContactFilter2D;
    type.Field("useTriggers", &Filter::useTriggers)
        .Field("useLayerMask", &Filter::useLayerMask)
        .Field("layerMask", &Filter::layerMask)
        .Field("useDepth", &Filter::useDepth)
        .Field("useOutsideDepth", &Filter::useOutsideDepth)
        .Field("minDepth", &Filter::minDepth)
        .Field("maxDepth", &Filter::maxDepth)
        .Field("useNormalAngle", &Filter::useNormalAngle)
        .Field("useOutsideNormalAngle", &Filter::useOutsideNormalAngle)
        .Field("minNormalAngle", &Filter::minNormalAngle)
        .Field("maxNormalAngle", &Filter::maxNormalAngle);
}

ContactFilter2D ContactFilter2D::Within(LayerMask layers, float minDepth, float maxDepth) {
    return {.useTriggers = true,
            .useLayerMask = true,
            .layerMask = layers,
            .useDepth = true,
            .minDepth = minDepth,
            .maxDepth = maxDepth};
}

bool ContactFilter2D::Accepts(const Collider2D& collider) const {
    if (collider.isTrigger && !useTriggers) return false;
    if (useLayerMask && !layerMask.Contains(collider.GetSceneObject().Layer())) return false;
    // Comparing with useOutsideDepth flips the test: when it is set, a depth inside the range is
    // refused and one outside is accepted.
    return !useDepth || IsBetween(collider.Depth(), minDepth, maxDepth) != useOutsideDepth;
}

bool ContactFilter2D::AcceptsNormal(Vector2 normal) const {
    // atan2 yields -180 to 180, while the filter's bounds run from 0 to 360: a normal of (0, -1)
    // comes out as -90 and becomes 270.
    const float angle = Math::Repeat(std::atan2(normal.y, normal.x) * Math::RadToDeg, 360);
    // A range across the x axis needs the outside switch: with bounds 10 and 350 and the switch
    // set, 355 is accepted and 180 refused.
    return !useNormalAngle || IsBetween(angle, minNormalAngle, maxNormalAngle) != useOutsideNormalAngle;
}

Vector2 Physics2D::Gravity() { return World().gravity; }

void Physics2D::SetGravity(Vector2 gravity) {
    World().gravity = gravity;
    WakeAll();
}

// A layer out of range reads as an empty mask. The world stores the layers to ignore, hence the
// inversion here and in the setter.
LayerMask Physics2D::LayerCollisionMask(int layer) { return IsLayer(layer) ? ~World().ignoredLayers[layer] : 0; }

void Physics2D::SetLayerCollisionMask(int layer, LayerMask mask) {
    if (!IsLayer(layer)) return;
    std::array<std::int32_t, LayerCount>& ignored = World().ignoredLayers;
    const std::int32_t bit = LayerMask::Of(layer).bits;
    // Keeps the table symmetric, so that either layer of a pair gives the same answer. If layer 2
    // gets a mask of layer 0 alone, ignored[0] loses bit 2, every other entry gains it, and
    // ignored[2] becomes all bits but bit 0.
    for (int other = 0; other < LayerCount; ++other) {
        ignored[other] = mask.Contains(other) ? ignored[other] & ~bit : ignored[other] | bit;
    }
    ignored[layer] = ~mask.bits;
    // A sleeping body would otherwise stay at rest on something its layer has just stopped
    // colliding with.
    WakeAll();
}

std::vector<RaycastHit2D> Physics2D::CastAll(const Shape2D& shape, Vector2 direction, float maxDistance,
                                             const ContactFilter2D& filter) {
    return CollectHits(World().colliders, [&](Collider2D& collider) {
        // The collider is judged before the cast, which spares the sweep for those refused; the
        // normal is known only after it.
        const auto hit = filter.Accepts(collider) ? collider.Cast(shape, direction, maxDistance) : std::nullopt;
        return hit && filter.AcceptsNormal(hit->normal) ? hit : std::nullopt;
    });
}

std::vector<RaycastHit2D> Physics2D::GetRayIntersectionAll(const Ray& ray, float maxDistance, LayerMask layers) {
    const Ray sane(Sane::Value(ray.origin), Sane::Value(ray.direction));
    return CollectHits(World().colliders, [&](Collider2D& collider) -> std::optional<RaycastHit2D> {
        if (!layers.Contains(collider.GetSceneObject().Layer())) return {};
        const float rise = collider.Depth() - sane.origin.z;
        // A ray that keeps its depth can meet only colliders at exactly that depth, and among
        // those it is a plain cast of a point. This also keeps the division below from having a
        // zero divisor.
        if (sane.direction.z == 0) {
            return rise == 0 ? collider.Cast(Shape2D().At({sane.origin}), sane.direction, maxDistance) : std::nullopt;
        }
        // How far along the ray the collider's plane lies: from depth 0 with a direction z of 0.8,
        // a collider at depth 4 is reached at 5.
        const float distance = rise / sane.direction.z;
        const Vector2 point = sane.GetPoint(distance);
        // A negative distance means that the plane lies behind the origin. The negated range test
        // also turns away NaN.
        if (!(distance >= 0 && distance <= maxDistance) || !Shape2D().At({point}).Overlaps(collider.WorldShape()))
            return {};
        return RaycastHit2D{point, point, {}, distance, maxDistance > 0 ? distance / maxDistance : 0, collider};
    });
}

std::vector<Handle<Collider2D>> Physics2D::Overlap(const Shape2D& shape, const ContactFilter2D& filter) {
    std::vector<Handle<Collider2D>> found;
    for (const Handle<Collider2D>& collider : World().colliders) {
        if (!filter.Accepts(*collider)) continue;
        const ColliderDistance2D gap = shape.DistanceTo(collider->WorldShape());
        // A gap of exactly 0 counts, so shapes that just touch are found as well as those that
        // penetrate.
        if (gap.distance <= 0 && filter.AcceptsNormal(gap.normal)) found.push_back(collider);
    }
    // Stable, so colliders of equal depth stay in the order of the world's list. A NaN among the
    // keys would break the ordering that the sort depends on, hence Sane::Value.
    std::ranges::stable_sort(found, {},
                             [](const Handle<Collider2D>& collider) { return Sane::Value(collider->Depth()); });
    return found;
}

std::vector<Handle<Collider2D>> Physics2D::Overlap(const Collider2D& collider, const ContactFilter2D& filter) {
    if (!collider.IsActiveAndEnabled()) return {};
    std::vector<Handle<Collider2D>> found = Overlap(collider.WorldShape(), filter);
    // The collider is in the world's list too and overlaps its own shape, so it has to be taken
    // out.
    std::erase(found, &collider);
    return found;
}

std::vector<ContactPoint2D> Physics2D::GetContacts(const Collider2D& collider) {
    std::vector<ContactPoint2D> points;
    for (const auto& [pair, collision] : World().Contacts().CurrentCollisions()) {
        if (pair.first == &collider) points.insert(points.end(), collision.contacts.begin(), collision.contacts.end());
    }
    return points;
}

bool Physics2D::IsTouching(const Collider2D& collider, Handle<Collider2D> other) {
    return std::ranges::count(TouchedBy(collider), other) > 0;
}

bool Physics2D::IsTouchingLayers(const Collider2D& collider, LayerMask layers) {
    return std::ranges::any_of(TouchedBy(collider),
                               [&](const auto& other) { return layers.Contains(other->GetSceneObject().Layer()); });
}

}  // namespace Engine
