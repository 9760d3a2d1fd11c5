#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/math/vector.hpp"

class dtObstacleAvoidanceQuery;

namespace Engine {

// An agent or an obstacle, as the others see it: an upright cylinder.
struct Mover {
    // Agents give way only to those whose priority is the same as theirs or a lower number.
    static constexpr int Immovable = std::numeric_limits<int>::min();

    Vector3 position;
    float radius = 0;
    float height = 0;
    Vector3 velocity;
    Vector3 wantedVelocity;
    int priority = Immovable;
};

// Keeps the movers of one step out of each other's way. They go by their index.
class Avoidance {
public:
    Avoidance();
    ~Avoidance();

    // A velocity near the wanted one that runs into nobody on the way. None when there is nobody to mind.
    std::optional<Vector3> Dodge(std::size_t index, float remainingDistance) const;
    // The move that takes it out of those that it overlaps.
    Vector3 Separation(std::size_t index) const;

    std::vector<Mover> movers;

private:
    // Those that it gives way to, within that gap, nearest first.
    std::vector<const Mover*> Neighbours(const Mover& self, float gap) const;

    std::unique_ptr<dtObstacleAvoidanceQuery> query;
};

}  // namespace Engine
