/*
 * Steers movers around each other and pushes overlapping ones apart. Dodge and Separation both
 * begin with Neighbours, which picks whom a mover must mind. Dodge then lets Detour sample
 * velocities, while Separation adds up pushes. Dodge refills the one shared query, so despite
 * being const it must not run on two threads at once.
 */
#include "engine/navigation/avoidance.hpp"

#include <recastnavigation/DetourObstacleAvoidance.h>

#include <algorithm>

namespace Engine {
namespace {

// Both the query's circle capacity and the length to which Neighbours cuts its list.
constexpr int MostNeighbours = 8;
constexpr float SecondsAhead = 1.5f;
constexpr float SlowestDodge = 0.01f;

Vector3 Between(const Mover& from, const Mover& to) { return ProjectOnPlane(to.position - from.position, Axis::Up); }
// Measured on the ground plane and negative for an overlap: radii of 0.5 with centres 0.8 apart
// give -0.2.
float Gap(const Mover& a, const Mover& b) { return Magnitude(Between(a, b)) - a.radius - b.radius; }

bool AreLevel(const Mover& a, const Mover& b) {
    return a.position.y <= b.position.y + b.height && b.position.y <= a.position.y + a.height;
}

}  // namespace

Avoidance::Avoidance() : query(std::make_unique<dtObstacleAvoidanceQuery>()) { query->init(MostNeighbours, 1); }
// Defined here because the header only declares the query class, and unique_ptr needs the full
// type to delete it.
Avoidance::~Avoidance() = default;

std::vector<const Mover*> Avoidance::Neighbours(const Mover& self, float gap) const {
    std::vector<const Mover*> near;
    for (const Mover& other : movers) {
        // Self is recognised by address, so it must be an element of `movers`, not a copy.
        const bool matters = &other != &self && other.priority <= self.priority && AreLevel(self, other);
        if (matters && Gap(self, other) < gap) near.push_back(&other);
    }
    std::ranges::stable_sort(near, {}, [&](const Mover* other) { return Gap(self, *other); });
    // Cutting after the sort drops the furthest ones.
    if (near.size() > MostNeighbours) near.resize(MostNeighbours);
    return near;
}

std::optional<Vector3> Avoidance::Dodge(std::size_t index, float remainingDistance) const {
    const Mover& self = movers[index];
    const float speed = Magnitude(self.wantedVelocity);
    if (speed < SlowestDodge) return {};
    // Whatever stands beyond the destination is not in the way.
    const float distanceAhead = std::min(speed * SecondsAhead, remainingDistance);
    const std::vector<const Mover*> near = Neighbours(self, distanceAhead);
    // With no distance left the time horizon below would be zero.
    if (near.empty() || distanceAhead <= 0) return {};

    query->reset();
    for (const Mover* other : near) {
        query->addCircle(&other->position.x, other->radius, &other->velocity.x, &other->wantedVelocity.x);
    }
    // The horizon shrinks near the goal: at speed 2 with 1 left to go, it is 0.5 seconds instead
    // of 1.5.
    const dtObstacleAvoidanceParams params{.velBias = 0.4f,
                                           .weightDesVel = 2,
                                           .weightCurVel = 0.75f,
                                           .weightSide = 0.75f,
                                           .weightToi = 2.5f,
                                           .horizTime = distanceAhead / speed,
                                           .adaptiveDivs = 7,
                                           .adaptiveRings = 2,
                                           .adaptiveDepth = 5};
    Vector3 velocity;
    query->sampleVelocityAdaptive(&self.position.x, self.radius, speed, &self.velocity.x, &self.wantedVelocity.x,
                                  &velocity.x, &params);
    return velocity;
}

Vector3 Avoidance::Separation(std::size_t index) const {
    const Mover& self = movers[index];
    Vector3 move;
    for (const Mover* other : Neighbours(self, 0)) {
        Vector3 away = Normalized(Between(*other, self));
        // Movers on the same spot have no direction between them. Address order sends the two
        // opposite ways, where a fixed axis would move both alike.
        if (away == Vector3()) away = other < &self ? Axis::Right : Axis::Left;
        // Equals each take half of the overlap. A neighbour with a lower number does not yield, so
        // this mover takes it all.
        const float share = other->priority == self.priority ? 0.5f : 1;
        // The gap is negative here, so subtracting moves away from the other.
        move -= away * Gap(self, *other) * share;
    }
    return move;
}

}  // namespace Engine
