/*
 * Checks the conventions and edge cases of the maths helpers: rotation order and angle ranges,
 * rounding, curves, matrix products, float ordering and random ranges. Simple cases compare with
 * values worked out by hand, while the matrix and ordering tests go through many combinations and
 * check a property. The random sources have fixed seeds, so a failure repeats.
 */
#include <gtest/gtest.h>

#include "engine/core/ordered_float.h"
#include "engine/prelude.h"

namespace Engine {
namespace {

TEST(Math, YawTurnsForwardToRightAndLookRotationAgrees) {
    EXPECT_LT(Distance(Euler(0, 90, 0) * VEC3_FORWARD, VEC3_RIGHT), 1e-6f);
    // Looking right and equally far down is a yaw of 90 and a pitch of 45, so a positive pitch
    // points downwards.
    EXPECT_LT(Angle(LookRotation({1, -1, 0}), Euler(45, 90, 0)), 0.01f);
}

TEST(Math, EulerAnglesReadBack) {
    // Angles come back from 0 up to 360, so -90 reads as 270. A pitch of 120 goes past the
    // vertical and returns as 60 with the other two turned by 180. At a pitch of 90, yaw and roll
    // turn about the same axis, so 40 and 10 merge into a yaw of 30.
    const std::pair<Vec3, Vec3> cases[] = {
        {{0, 180, 0}, {0, 180, 0}}, {{0, -90, 0}, {0, 270, 0}},    {{-10, 200, 30}, {350, 200, 30}},
        {{0, 360, 0}, {0, 0, 0}},   {{120, 0, 0}, {60, 180, 180}}, {{90, 40, 10}, {90, 30, 0}},
    };
    for (const auto& [given, expected] : cases) {
        EXPECT_LT(Distance(ToEuler(Euler(given)), expected), 0.05f) << ToJson(given);
    }
}

TEST(Math, RoundingIsHalfToEvenAndSaturates) {
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(-3.5f), -4);
    EXPECT_EQ(RoundToInt(1e20f), std::numeric_limits<int>::max());
    // A zero vector has no direction. It stays zero instead of turning into NaN through a division
    // by zero.
    EXPECT_EQ(Normalized(VEC3_ZERO), VEC3_ZERO);
}

TEST(Math, CurvesAreHermiteAndClamped) {
    // A quarter of the way along, the ease is 3 * 0.25^2 - 2 * 0.25^3 = 0.15625.
    EXPECT_FLOAT_EQ(Curve::EaseInOut(0, 0, 2, 1).Evaluate(0.5f), 0.15625f);
    Curve straight;
    OverlayJson(straight, "[[0, 0], [1, 4], [3, 0]]");
    EXPECT_FLOAT_EQ(straight.Evaluate(0.25f), 1);
    // Three quarters of the way from 4 down to 0. The next check lies past the last key and holds
    // that key's value.
    EXPECT_FLOAT_EQ(straight.Evaluate(2.5f), 1);
    EXPECT_FLOAT_EQ(straight.Evaluate(9), 0);
}

// The product of poses is worked out a column at a time; it must round as glm's own does, to the last bit, for poses
// as the scene makes them, for any other matrix, and where a column holds zeros of either sign.
TEST(Math, MatrixProductsAgreeWithGlmToTheBit) {
    RandomSource random(3);
    const auto number = [&] { return random.Range(-100.0f, 100.0f); };
    const auto pose = [&] {
        return ComposeMatrix({number(), number(), number()}, Euler(number(), number(), number()),
                             Vec3(random.Range(0.01f, 3.0f)));
    };
    const auto any = [&] {
        Mat4 matrix;
        // About one entry in four becomes a negative zero, which an ordinary comparison could not
        // tell from a positive one. This is why the results are compared by their bytes.
        for (int i = 0; i < 16; ++i) matrix[i / 4][i % 4] = random.Range(0, 4) == 0 ? -0.0f : number();
        return matrix;
    };
    for (int i = 0; i < 500; ++i) {
        // The remainders by 2 and 3 bring up all four pairings of poses and arbitrary matrices.
        const Mat4 a = i % 2 ? pose() : any(), b = i % 3 ? pose() : any();
        const Mat4 expected = a * b, product = Multiply(a, b);
        EXPECT_EQ(std::memcmp(&expected, &product, sizeof(Mat4)), 0) << i;
    }
}

TEST(Math, OrderedFloatsAreAStrictWeakOrderWithNotANumberLast) {
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    const float values[] = {-inf, -1, -0.0f, 0, 1e-45f, 1, inf, nan, -nan};
    const auto less = [](float a, float b) { return OrderedFloat{a} < OrderedFloat{b}; };
    // Neither being less makes two values equivalent. That relation must be transitive as well, or
    // sorting with this order would be undefined.
    const auto same = [&](float a, float b) { return !less(a, b) && !less(b, a); };
    for (const float a : values) {
        EXPECT_FALSE(less(a, a)) << a;
        EXPECT_EQ(less(a, nan), !std::isnan(a)) << a;
        for (const float b : values) {
            // Between numbers the order is that of the plain operator, so both zeros are
            // equivalent.
            if (!std::isnan(a) && !std::isnan(b)) EXPECT_EQ(less(a, b), a < b) << a << " " << b;
            for (const float c : values) {
                if (less(a, b) && less(b, c)) EXPECT_TRUE(less(a, c)) << a << " " << b << " " << c;
                if (same(a, b) && same(b, c)) EXPECT_TRUE(same(a, c)) << a << " " << b << " " << c;
            }
        }
    }
}

TEST(Math, IntegerRangesAreHalfOpen) {
    RandomSource random(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(random.Range(-1, 2));
    EXPECT_EQ(seen, (std::set{-1, 0, 1}));
    // An empty range gives its lower bound.
    EXPECT_EQ(random.Range(4, 4), 4);
}

}  // namespace
}  // namespace Engine
