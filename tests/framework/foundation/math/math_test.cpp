/*
 * Checks integer ranges, clipping against a rectangle, 2x2 matrices, segment geometry, quaternion
 * splines and prime lookup. The inputs are chosen so that the results can be worked out by hand.
 * Where the arithmetic is exact the tests compare for equality, and they turn to Approximately
 * where angles bring in rounding.
 */
#include "engine/render/mesh_data.hpp"
#include "framework/foundation/math/clipping.hpp"
#include "framework/foundation/math/hash_helpers.hpp"
#include "framework/foundation/math/math_utils.hpp"
#include "framework/foundation/math/matrix_2x2.hpp"
#include "framework/foundation/math/min_max.hpp"
#include "tests/support/test_application.hpp"

namespace Kavo::Math {
namespace {

using Engine::Approximately;
using Engine::Vector2;
using Engine::Vector3;
using General::MinMaxInt;
using testing::ElementsAre;

constexpr Engine::Rect Square{0, 0, 4, 4};

TEST(MinMax, IntegersTruncateAndReachTheTopOnlyWhenInclusive) {
    const Testing::TestApplication app;
    EXPECT_EQ((MinMaxInt{3, 7}.Scale(0.5f)), (MinMaxInt{1, 3}));
    EXPECT_EQ((MinMaxInt{1, 2} + -0.5f), (MinMaxInt{0, 1}));
    for (const bool inclusive : {false, true}) {
        std::set<int> drawn;
        // A hundred draws make it practically certain that each possible value turns up, so the
        // set shows the exact range.
        for (int i = 0; i < 100; ++i) drawn.insert(MinMaxInt{1, 4}.RandomRange(inclusive));
        EXPECT_EQ(drawn, (inclusive ? std::set{1, 2, 3, 4} : std::set{1, 2, 3}));
    }
}

TEST(Clipping, CutsASegmentAtTheBorders) {
    // The second line rises 1 in 4, so it enters at (0, 1) and leaves at (4, 2). The last one
    // passes the upper left corner: at x = 0 it is already at y = 5. It is refused although its
    // ends lie beyond different borders, and refused lines come back unclipped.
    const struct {
        Vector2 from, to;
        bool isVisible;
        Vector2 clippedFrom, clippedTo;
    } cases[] = {
        {{1, 1}, {4, 4}, true, {1, 1}, {4, 4}},    {{-4, 0}, {8, 3}, true, {0, 1}, {4, 2}},
        {{2, 9}, {2, -9}, true, {2, 4}, {2, 0}},   {{-3, -1}, {5, 7}, true, {0, 2}, {2, 4}},
        {{5, 9}, {6, -9}, false, {5, 9}, {6, -9}}, {{-2, 3}, {1, 6}, false, {-2, 3}, {1, 6}},
    };
    for (const auto& line : cases) {
        Vector2 from, to;
        EXPECT_EQ(CohenSutherland::ClipLine(Square, line.from, line.to, from, to), line.isVisible);
        EXPECT_EQ(from, line.clippedFrom);
        EXPECT_EQ(to, line.clippedTo);
    }
}

TEST(Clipping, CutsATriangleIntoAFan) {
    // The edge from (0, 2) to (8, 0) crosses x = 4 at y = 1, which makes four corners out of
    // three. The depth of 9 is dropped to 0.
    const Engine::MeshData triangle{
        .vertices = {{0, 0, 9}, {0, 2, 9}, {8, 0, 9}}, .uvs = {{0, 0}, {0, 1}}, .subMeshes = {{0, 1, 2}}};
    const Engine::MeshData clipped = SutherlandHodgman::ClipMesh(Square, triangle);

    EXPECT_THAT(clipped.vertices,
                testing::UnorderedElementsAre(Vector3(0, 0, 0), Vector3(0, 2, 0), Vector3(4, 1, 0), Vector3(4, 0, 0)));
    // Four corners give two triangles that share corner 0.
    EXPECT_THAT(clipped.subMeshes, ElementsAre(ElementsAre(0, 1, 2, 0, 2, 3)));
    EXPECT_EQ(clipped.uvs.at(2), Vector2(0, 1));
    EXPECT_THAT(SutherlandHodgman::ClipMesh({20, 20, 1, 1}, triangle).vertices, testing::IsEmpty());
}

TEST(Matrix2x2, RotatesAndInverts) {
    // A single number is an angle in radians. MulT applies the transpose, which for a rotation is
    // the turn back.
    const Matrix2x2 quarter(Engine::Math::Pi / 2);
    EXPECT_TRUE(Approximately(quarter.Mul(Vector2(1, 0)), Vector2(0, 1)));
    EXPECT_TRUE(Approximately(quarter.MulT({1, 0}), Vector2(0, -1)));

    // The determinant is -2, so the inverse consists of halves and whole numbers that floats hold
    // exactly. That is why equality can be tested here.
    const Matrix2x2 skew({1, 2}, {3, 4});
    EXPECT_EQ(skew.Mul(skew.Invert()).col2, Vector2(0, 1));
}

TEST(MathUtils, MeasuresSegments) {
    EXPECT_EQ(MathUtils::IntersectSegments({0, 0}, {4, 4}, {0, 2}, {2, 0}), Vector2(1, 1));
    // The lines would meet at (1.5, 1.5), but the second segment stops at (2, 1), so there is no
    // result.
    EXPECT_FALSE(MathUtils::IntersectSegments({0, 0}, {4, 4}, {3, 0}, {2, 1}));
    // The nearest point on the line would be (9, 0), which is held to the segment's end.
    EXPECT_EQ(MathUtils::ClosestPointOnSegment({0, 0}, {4, 0}, {9, 3}), Vector2(4, 0));
}

TEST(MathUtils, SquadThroughEvenKeysTurnsEvenly) {
    // Keys lie 40 degrees apart, so a quarter of the way from key 1 to key 2 must be 50 degrees.
    // The intermediate rotations need the neighbours on both sides of a key.
    const auto key = [](float step) { return Engine::AngleAxis(40 * step, Engine::Axis::Up); };
    const auto intermediate = [&](float step) {
        return MathUtils::SquadIntermediate(key(step - 1), key(step), key(step + 1));
    };
    EXPECT_TRUE(Approximately(MathUtils::Squad(key(1), intermediate(1), intermediate(2), key(2), 0.25f), key(1.25f)));
}

TEST(HashHelpers, GivesPrimesInsideAndBeyondItsTable) {
    using namespace General::HashHelpers;
    // Doubling stops after 2^25, well before an int could overflow.
    for (int min = 1; min < 40'000'000; min *= 2) EXPECT_TRUE(GetPrime(min) >= min && IsPrime(GetPrime(min))) << min;
    // 9 and 49 are squares of primes, which a divisor search that stops short of the root would
    // let through.
    for (int composite : {1, 9, 49}) EXPECT_FALSE(IsPrime(composite));
}

}  // namespace
}  // namespace Kavo::Math
