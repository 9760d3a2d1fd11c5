/*
 * Checks the random numbers: the ends of integer ranges, the evenness of points and rotations, and
 * the seeding by an application. Fixed seeds make the outcomes repeatable.
 */
#include "engine/math/random.hpp"

#include <set>

#include "engine/core/application.hpp"
#include "tests/support/near.hpp"

namespace Engine {
namespace {

using testing::ElementsAre;

std::set<int> Draws(int min, int max) {
    RandomGenerator random(1);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(random.Range(min, max));
    return seen;
}

TEST(Random, IntegerRangesLeaveOutTheirSecondEnd) {
    EXPECT_THAT(Draws(-1, 2), ElementsAre(-1, 0, 1));
    EXPECT_THAT(Draws(2, -1), ElementsAre(0, 1, 2));
    EXPECT_THAT(Draws(4, 4), ElementsAre(4));
    // The width of this range overflows an int. Among 2^32 values, 200 draws should show no
    // duplicate.
    EXPECT_EQ(Draws(INT_MIN, INT_MAX).size(), 200u);
}

TEST(Random, PointsAndRotationsAreSpreadEvenly) {
    constexpr int Count = 4000;
    RandomGenerator random(1);
    Vector3 facing;
    int inInnerHalf = 0;
    for (int i = 0; i < Count; ++i) {
        facing += random.Rotation() * Axis::Forward / float{Count};
        // Half the radius encloses an eighth of the volume, so about 500 of 4000 points belong
        // there; 80 is nearly four standard deviations.
        inInnerHalf += Magnitude(random.InsideUnitSphere()) < 0.5f;
    }
    EXPECT_TRUE(Near(facing, {}, 0.05f));
    EXPECT_NEAR(inInnerHalf, Count / 8, 80);
}

TEST(Random, TheSeedOfAnApplicationDecidesItsNumbers) {
    const auto draw = [](std::uint64_t seed) {
        // The application has to stay alive while the numbers are drawn.
        const Application application({.seed = seed});
        return std::array{Random::Value(), Random::Value()};
    };
    EXPECT_EQ(draw(7), draw(7));
    EXPECT_NE(draw(7), draw(8));
}

}  // namespace
}  // namespace Engine
