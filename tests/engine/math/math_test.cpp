/*
 * Checks the math library: scalars, vectors, rotations, matrices, rays, colours, curves and
 * splines. Expected values are worked out by hand, so they also pin down conventions such as
 * left-handed axes, Euler angles in degrees and harmless results for degenerate input. The tests
 * share no state.
 */
#include "engine/math/bounds.hpp"
#include "engine/math/curve.hpp"
#include "engine/math/gradient.hpp"
#include "engine/math/rect.hpp"
#include "engine/math/spline.hpp"
#include "tests/support/near.hpp"

namespace Engine {
namespace {

TEST(Scalar, ConvertsToIntegersSafelyAndRoundsHalvesToEven) {
    EXPECT_EQ(Math::ToInt(-3.9), -3);
    EXPECT_EQ(Math::ToInt(1e20), INT_MAX);
    EXPECT_EQ(Math::ToInt(-Math::Infinity), INT_MIN);
    EXPECT_EQ(Math::ToInt(NAN), 0);
    // 0x1p63 is one more than INT64_MAX, so the result must be clamped before the cast, which
    // would be undefined for such a value.
    EXPECT_EQ(Math::ToInt<std::int64_t>(0x1p63), INT64_MAX);
    EXPECT_EQ(Math::RoundToInt(2.5), 2);
    EXPECT_EQ(Math::RoundToInt(-3.5), -4);
    // 2^31 does not fit an int, so the answer stays at the highest power that does.
    EXPECT_EQ(Math::NextPowerOfTwo(INT_MAX), 1 << 30);
    EXPECT_EQ(Math::ClosestPowerOfTwo(11), 8);
    // 12 is midway between 8 and 16, and the tie goes up.
    EXPECT_EQ(Math::ClosestPowerOfTwo(12), 16);
}

TEST(Scalar, AnglesTakeTheShortWay) {
    EXPECT_EQ(Math::DeltaAngle(350, 10), 20);
    EXPECT_EQ(Math::DeltaAngle(10, 350), -20);
    EXPECT_EQ(Math::DeltaAngle(0, 180), 180);
    // Half of the 20 degrees on top of 350 gives 360: the result is not wrapped back to 0.
    EXPECT_EQ(Math::LerpAngle(350, 10, 0.5f), 360);
    EXPECT_EQ(Math::MoveTowardsAngle(350, 10, 15), 365);
    // The target is only 20 degrees away, so a step of 25 lands on it and gives it as passed in,
    // 10 and not 370.
    EXPECT_EQ(Math::MoveTowardsAngle(350, 10, 25), 10);
    EXPECT_EQ(Math::PingPong(-4, 3), 2);
}

TEST(SmoothDamp, ArrivesWithoutOvershootingOrSpeeding) {
    float value = 0, speed = 0;
    Vector3 point, velocity;
    for (int frame = 0; frame < 200; ++frame) {
        const float next = Math::SmoothDamp(value, 10, speed, 0.3f, 4, 0.05f);
        ASSERT_GE(next, value);
        // At a top speed of 4, a step of 0.05 seconds may cover 0.2 at most.
        ASSERT_LE(next, std::min(10.0f, value + 4 * 0.05f));
        value = next;
        // {0, 6, 8} is 10 long, so the vector version has to keep pace with the scalar one in
        // every frame.
        point = SmoothDamp(point, {0, 6, 8}, velocity, 0.3f, 4, 0.05f);
        ASSERT_NEAR(Magnitude(point), value, 1e-3f);
    }
    EXPECT_NEAR(value, 10, 1e-3f);

    // A leftover speed of 1000 would shoot past the target: the value has to stop on it and the
    // speed has to be cleared.
    speed = 1000;
    EXPECT_EQ(Math::SmoothDamp(9, 10, speed, 1, Math::Infinity, 0.1f), 10);
    EXPECT_EQ(speed, 0);
}

TEST(Vector, TurnsAndSurvivesDegenerateInput) {
    EXPECT_EQ(Normalized(Vector3(1e-6f)), Vector3());
    EXPECT_EQ(Project({1, 2, 3}, {}), Vector3());
    EXPECT_EQ(Angle(Axis::Up, Vector3()), 0);
    EXPECT_FLOAT_EQ(SignedAngle(Axis::Forward, Axis::Left, Axis::Up), -90);
    // Direction and length are blended separately: halfway between lengths 1 and 2 is 1.5.
    EXPECT_TRUE(Near(Slerp(Axis::Right, {0, 0, 2}, 0.5f), Normalized(Vector3(1, 0, 1)) * 1.5f));
    EXPECT_NEAR(Angle(Slerp(Axis::Up, Axis::Down, 0.25f), Axis::Up), 45, 1e-3f);
    // The limits are an angle in radians and a change of length: 30 degrees and 1 more give 2 *
    // (cos 30, sin 30).
    EXPECT_TRUE(Near(RotateTowards(Axis::Right, {0, 5, 0}, Math::Pi / 6, 1), {std::sqrt(3.0f), 1, 0}));
    EXPECT_TRUE(Near(RotateTowards(Axis::Right, {0, 5, 0}, 9, 9), {0, 5, 0}));
}

TEST(Quaternion, IsLeftHandedAndAppliesZThenXThenY) {
    EXPECT_TRUE(Near(FromEuler(0, 90, 0) * Axis::Forward, Axis::Right));
    EXPECT_TRUE(Near(FromEuler(90, 0, 0) * Axis::Forward, Axis::Down));
    // Z turns right to up, X turns up to forward, and Y turns forward back to right; another order
    // would end elsewhere.
    EXPECT_TRUE(Near(FromEuler(90, 90, 90) * Axis::Right, Axis::Right));
    EXPECT_TRUE(Near(ToEuler(FromEuler(-30, 200, 10)), {330, 200, 10}));
    EXPECT_TRUE(Near(ToEuler(FromEuler(0, 123, 0)), {0, 123, 0}));
    // At 90 degrees of pitch, yaw and roll share an axis, and 120 has an equivalent below 90, so
    // rotations are compared rather than angles.
    for (const float pitch : {90.0f, -90.0f, 89.99f, 120.0f}) {
        const Quaternion rotation = FromEuler(pitch, 40, 15);
        EXPECT_TRUE(Near(FromEuler(ToEuler(rotation)), rotation)) << pitch;
    }
}

TEST(Quaternion, AimsAlongAnyDirection) {
    for (const Vector3& direction : {Axis::Forward, Axis::Back, Axis::Up, Axis::Down, Normalized(Vector3(1, -2, 3))}) {
        EXPECT_TRUE(Near(LookRotation(direction) * Axis::Forward, direction));
        EXPECT_TRUE(Near(FromToRotation(Axis::Up, direction) * Axis::Up, direction));
    }
    EXPECT_TRUE(Near(LookRotation({1, -1, 0}), FromEuler(45, 90, 0)));
    EXPECT_EQ(LookRotation({}), Quaternion());
}

TEST(Quaternion, BlendsTheShortWay) {
    const Quaternion quarter = FromEuler(0, 90, 0);
    EXPECT_EQ(Angle(quarter, -quarter), 0);
    // A quaternion and its negative are the same rotation, so the blend must flip the sign or it
    // would go the long way round.
    EXPECT_TRUE(Near(Lerp({}, -quarter, 0.5f), FromEuler(0, 45, 0)));
    EXPECT_TRUE(Near(RotateTowards({}, -quarter, 30), FromEuler(0, 30, 0)));
    EXPECT_TRUE(Near(RotateTowards({}, quarter, 120), quarter));
}

TEST(Matrix, ComposesAndDecomposes) {
    const Matrix4 matrix = Trs({1, 2, 3}, FromEuler(0, 90, 0), {-2, 3, 4});
    // Scale comes first, then rotation, then translation: {0, 0, 1} becomes {0, 0, 4}, {4, 0, 0}
    // and {5, 2, 3}.
    EXPECT_TRUE(Near(MultiplyPoint(matrix, Axis::Forward), {5, 2, 3}));
    EXPECT_TRUE(Near(MultiplyVector(Inverse(matrix), {4, 0, 0}), Axis::Forward));
    EXPECT_TRUE(Near(Decompose(matrix).scale, {-2, 3, 4}));
    EXPECT_TRUE(Near(Decompose(matrix).rotation, FromEuler(0, 90, 0)));
    // A scale of zero leaves nothing to invert, and the inverse then sends the point to the
    // origin.
    EXPECT_EQ(MultiplyPoint(Inverse(Trs({}, {}, {})), Axis::Up), Vector3());
}

TEST(Geometry, RaysMeetBoxesAndPlanes) {
    // The second vector holds half sizes. The quarter turn swaps 3 and 2, so the near face is at
    // 10 - 3 = 7.
    const Bounds box = Bounds{{}, {3, 1, 2}}.Transformed(Trs({0, 0, 10}, FromEuler(0, 90, 0), Vector3(1)));
    EXPECT_NEAR(box.Raycast({{}, Axis::Forward}).value(), 7, 1e-4f);
    EXPECT_EQ(box.Raycast({box.center, Axis::Up}), 0);
    EXPECT_FALSE(box.Raycast({{}, Axis::Back}));
    EXPECT_FALSE(box.Raycast({{0, 2, 0}, Axis::Forward}));

    const Plane shelf(Axis::Up, {0, 1, 0});
    EXPECT_EQ(shelf.Raycast({{0, 5, 0}, Axis::Down}), 4);
    EXPECT_FALSE(shelf.Raycast({{0, 5, 0}, Axis::Up}));
    // Unlike Raycast, DistanceAlong also reports a plane behind the ray, as a negative distance.
    EXPECT_EQ(shelf.DistanceAlong({{0, 5, 0}, Axis::Up}), -4);

    EXPECT_EQ(Intersection({0, 0, 4, 4}, {3, 1, 4, 1}), (Rect{3, 1, 1, 1}));
    EXPECT_TRUE(Intersection({0, 0, 1, 1}, {3, 3, 1, 1}).IsEmpty());
}

TEST(Color, ReadsHexadecimalText) {
    EXPECT_EQ(ToHex(ParseColor("#12aB9c").value()), "#12ab9cff");
    // In the short form each digit is doubled, so 8 becomes 88.
    EXPECT_EQ(ToHex(ParseColor("#f008").value()), "#ff000088");
    EXPECT_EQ(ToHex(Color(2, -1, 0.5f)), "#ff0080ff");
    for (const char* text : {"", "ff0000", "#ff000", "#ff00g0", "#-f0000"}) EXPECT_FALSE(ParseColor(text)) << text;
}

TEST(Curve, FollowsItsTangentsAndHoldsItsEnds) {
    const AnimationCurve line = AnimationCurve::Linear(1, 0, 3, 10);
    EXPECT_FLOAT_EQ(line.Evaluate(1.5f), 2.5f);
    EXPECT_EQ(line.Evaluate(0), 0);
    EXPECT_EQ(line.Evaluate(9), 10);
    // The smooth curve gives 3t^2 - 2t^3 = 0.15625 at a quarter, times 32 is 5.
    EXPECT_FLOAT_EQ(AnimationCurve::EaseInOut(0, 0, 1, 32).Evaluate(0.25f), 5);
    // An infinite tangent makes a step: the first key's value holds until the second key.
    EXPECT_EQ((AnimationCurve{{{0, 1, 0, Math::Infinity}, {1, 2}}}.Evaluate(0.9f)), 1);
    EXPECT_EQ(Gradient::Between(Color::Black, Color::White).Evaluate(0.5f), Color::Gray);
}

TEST(Spline, PassesThroughItsInnerNodesAndCanKeepAConstantSpeed) {
    // The first and last points only shape the ends, so the path has two segments and t = 0.5
    // falls on the middle node.
    const CatmullRomSpline spline({{0, 0, 0}, {0, 0, 0}, {3, 1, 0}, {10, 0, 0}, {10, 0, 0}});
    EXPECT_TRUE(Near(spline.GetPoint(0.5f), {3, 1, 0}));
    // Velocity is per segment: half the way between the neighbouring nodes, (10 - 0) / 2.
    EXPECT_TRUE(Near(spline.GetVelocity(0.5f), {5, 0, 0}));
    EXPECT_TRUE(Near(spline.GetPointOnPath(1), {10, 0, 0}));
    for (float t = 0; t < 0.95f; t += 0.1f) {
        EXPECT_NEAR(Distance(spline.GetPointOnPath(t), spline.GetPointOnPath(t + 0.1f)), spline.Length() / 10, 0.02f);
    }
    EXPECT_TRUE(Near(CatmullRomSpline({{0, 0, 0}, {8, 0, 0}}).GetPointOnPath(0.25f), {2, 0, 0}, 0.01f));
    EXPECT_EQ(CatmullRomSpline().GetPointOnPath(0.5f), Vector3());
}

}  // namespace
}  // namespace Engine
