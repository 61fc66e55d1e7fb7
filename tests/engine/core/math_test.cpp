#include <gtest/gtest.h>

#include "engine/prelude.h"

namespace Engine {
namespace {

TEST(Math, YawTurnsForwardToRightAndLookRotationAgrees) {
    EXPECT_LT(Distance(Euler(0, 90, 0) * VEC3_FORWARD, VEC3_RIGHT), 1e-6f);
    EXPECT_LT(Angle(LookRotation({1, -1, 0}), Euler(45, 90, 0)), 0.01f);
}

TEST(Math, EulerAnglesReadBack) {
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
    EXPECT_EQ(Normalized(VEC3_ZERO), VEC3_ZERO);
}

TEST(Math, CurvesAreHermiteAndClamped) {
    EXPECT_FLOAT_EQ(Curve::EaseInOut(0, 0, 2, 1).Evaluate(0.5f), 0.15625f);
    Curve straight;
    OverlayJson(straight, "[[0, 0], [1, 4], [3, 0]]");
    EXPECT_FLOAT_EQ(straight.Evaluate(0.25f), 1);
    EXPECT_FLOAT_EQ(straight.Evaluate(2.5f), 1);
    EXPECT_FLOAT_EQ(straight.Evaluate(9), 0);
}

TEST(Math, IntegerRangesAreHalfOpen) {
    RandomSource random(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(random.Range(-1, 2));
    EXPECT_EQ(seen, (std::set{-1, 0, 1}));
    EXPECT_EQ(random.Range(4, 4), 4);
}

}  // namespace
}  // namespace Engine
