#pragma once

#include <cstdint>

#include "engine/math/quaternion.hpp"

namespace Engine {

// PCG32. A seed gives the same numbers everywhere, which the standard distributions do not promise.
// Not for secrets.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 0) { Seed(seed); }

    // A different seed at every call, from the operating system.
    static std::uint64_t FreshSeed();

    void Seed(std::uint64_t seed);
    std::uint32_t NextBits();

    // 0..1, both included.
    float Value();
    // Both ends are included, in either order.
    float Range(float min, float max);
    // `max` is left out, also when it is the smaller one. Equal ends give `min`.
    int Range(int min, int max);

    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();
    Vector3 OnUnitSphere();
    Quaternion Rotation();

private:
    std::uint32_t Below(std::uint32_t limit);
    template <glm::length_t N>
    Vector<N> InsideUnitBall();

    std::uint64_t state = 0;
};

// The running application's generator, seeded from its settings.
namespace Random {

RandomGenerator& Shared();

inline float Value() { return Shared().Value(); }
inline float Range(float min, float max) { return Shared().Range(min, max); }
inline int Range(int min, int max) { return Shared().Range(min, max); }
inline Vector2 InsideUnitCircle() { return Shared().InsideUnitCircle(); }
inline Vector3 InsideUnitSphere() { return Shared().InsideUnitSphere(); }
inline Vector3 OnUnitSphere() { return Shared().OnUnitSphere(); }
inline Quaternion Rotation() { return Shared().Rotation(); }

}  // namespace Random
}  // namespace Engine
