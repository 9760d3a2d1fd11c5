#pragma once

#include "engine/math/curve.hpp"
#include "engine/math/vector.hpp"
#include "framework/foundation/pooling/object_pool.hpp"

namespace Kavo::Rendering {

// One cut across a trail, in the world.
struct TrailSection final : Pooling::IPoolObject {
    void OnReturnedToPool() override { *this = {}; }

    Engine::Vector3 point;
    // Of unit length, towards the band's edge.
    Engine::Vector3 perpendicular;
    Engine::Vector3 direction = Engine::Axis::Right;
    Engine::Vector3 normal;
    // When it was emitted.
    float time = 0;
    // Half the band's; below 0 until it is first drawn.
    float width = -1;
    // From the section before it.
    float distance = 0;
    // Until it is first drawn.
    bool update = true;
};

struct Trail final : Pooling::IPoolObject {
    void OnReturnedToPool() override;

    TrailSection& AddSection(Engine::Vector3 point, float now);
    void ExpireSections(float now, float lifetime);
    // `age` runs from 0 to 1.
    float HalfWidthAt(float age) const;

    // The oldest first.
    std::vector<std::shared_ptr<TrailSection>> sections;
    bool active = false;
    float startWidth = 0;
    float endWidth = 0;
    bool useCurve = false;
    Engine::AnimationCurve width;
    bool keepWidth = false;
    // Its age in seconds.
    float time = 0;
    float length = 0;
};

}  // namespace Kavo::Rendering
