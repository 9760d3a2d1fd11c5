/*
 * Produces random numbers, points and rotations, all drawn from NextBits. Each draw advances the
 * state, so the order and number of calls decide what a seed yields, and adding a draw shifts all
 * later results.
 */
#include "engine/math/random.hpp"

#include <bit>
#include <random>

#include "engine/core/application.hpp"

namespace Engine {
namespace {

struct SharedGenerator {
    RandomGenerator generator{Application::Current().settings.seed};
};

}  // namespace

RandomGenerator& Random::Shared() { return Service<SharedGenerator>().generator; }

std::uint64_t RandomGenerator::FreshSeed() {
    std::random_device device;
    return std::uint64_t{device()} << 32 | device();
}

void RandomGenerator::Seed(std::uint64_t seed) {
    // Clears the old state, so that seeding again restarts the same sequence. The steps around the
    // addition mix the seed in before the first draw.
    state = 0;
    NextBits();
    state += seed;
    NextBits();
}

std::uint32_t RandomGenerator::NextBits() {
    const std::uint64_t old = state;
    state = old * 6364136223846793005u + 1442695040888963407u;
    // The result comes from the state before the step; its top five bits choose the rotation.
    return std::rotr(static_cast<std::uint32_t>((old >> 18 ^ old) >> 27), static_cast<int>(old >> 59));
}

// 24 bits fit a float exactly, and dividing by the largest such number makes 1 reachable.
float RandomGenerator::Value() { return static_cast<float>(NextBits() >> 8) / 0xffffff; }

float RandomGenerator::Range(float min, float max) { return std::lerp(min, max, Value()); }

int RandomGenerator::Range(int min, int max) {
    if (min == max) return min;
    // 64 bits, since the distance between two ints can overflow an int.
    const std::int64_t span = std::int64_t{max} - min;
    const std::int64_t offset = Below(static_cast<std::uint32_t>(std::abs(span)));
    // Counts away from `min` in either direction: Range(5, 2) gives 5, 4 or 3.
    return static_cast<int>(span > 0 ? min + offset : min - offset);
}

std::uint32_t RandomGenerator::Below(std::uint32_t limit) {
    // The lowest 2^32 mod limit draws would favour the small results.
    const std::uint32_t unfair = -limit % limit;
    std::uint32_t bits = NextBits();
    while (bits < unfair) bits = NextBits();
    return bits % limit;
}

// Never so close to the centre that it has no direction.
template <glm::length_t N>
Vector<N> RandomGenerator::InsideUnitBall() {
    // Draws from the enclosing cube until a point falls in the ball, which keeps the spread even.
    // The number of draws therefore varies; in four dimensions about three in ten points pass.
    for (;;) {
        Vector<N> point;
        for (glm::length_t axis = 0; axis < N; ++axis) point[axis] = Range(-1.0f, 1.0f);
        if (const float length = Magnitude(point); length <= 1 && length > NegligibleLength) return point;
    }
}

Vector2 RandomGenerator::InsideUnitCircle() { return InsideUnitBall<2>(); }

Vector3 RandomGenerator::InsideUnitSphere() { return InsideUnitBall<3>(); }

Vector3 RandomGenerator::OnUnitSphere() { return Normalized(InsideUnitSphere()); }

Quaternion RandomGenerator::Rotation() {
    // An even spread of directions in four dimensions is an even spread of orientations, which
    // random Euler angles would not give.
    const Vector4 point = Normalized(InsideUnitBall<4>());
    return FromXyzw(point.x, point.y, point.z, point.w);
}

}  // namespace Engine
