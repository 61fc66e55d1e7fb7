// The BMX race's arithmetic: the start lamps, the course's math, the bank lines, the closest-point hint and the
// tuning's lookups.

#include "app/sports/cycbmn/cycbmn_course.h"
#include "app/sports/cycbmn/cycbmn_math.h"
#include "app/sports/cycbmn/cycbmn_parameter.h"
#include "app/sports/cycbmn/cycbmn_play_phase.h"
#include "app/sports/cycbmn/cycbmn_player.h"
#include "app/sports/cycbmn/cycbmn_position_parameter.h"
#include "tests/framework/framework_fixture.h"

namespace App::Sports::Cycbmn {
namespace {

// With four lamps and a signal time of 0.75 the steps are 0.1875 s apart: 0.5625 s left still
// shows none, 0.56 shows one, 0.37 two and 0.18 three. The last lamp waits for the time to have
// run out, which lights all of them whatever remains, as in the row with 0.3 s left. A single lamp
// therefore stays dark until then.
TEST(CycbmnRules, TheLampsLightOneByOneAsTheStartNears) {
    struct Case {
        int lamps;
        float remaining, signalTime;
        bool ranOut;
        int lit;
    };
    for (const Case& c : {Case{4, 0.7f, 0.75f, false, 0},
                          {4, 0.75f, 0.75f, false, 0},
                          {4, 0.5625f, 0.75f, false, 0},
                          {4, 0.56f, 0.75f, false, 1},
                          {4, 0.37f, 0.75f, false, 2},
                          {4, 0.18f, 0.75f, false, 3},
                          {4, 0.3f, 0.75f, true, 4},
                          {4, 0.5f, 1, false, 2},
                          {4, 0.1f, 1, false, 3},
                          {1, 0.2f, 0.75f, false, 0},
                          {1, 0, 0.75f, true, 1},
                          {0, 0.2f, 0.75f, false, 0},
                          {0, 0, 0.75f, true, 0}}) {
        EXPECT_EQ(CycbmnPlayPhase::LitLamps(c.lamps, c.remaining, c.signalTime, c.ranOut), std::max(c.lit, 0))
            << c.lamps << " lamps, " << c.remaining << " s left";
    }
}

TEST(CycbmnRules, TheMathOfTheCourse) {
    // The plain quotient would be about 0.0000017; a value this small counts as zero exactly.
    EXPECT_EQ(CycbmnMath::Rate(0.000005f, 3), 0);
    // The sign is dropped: -1 of 4 gives 0.25.
    EXPECT_FLOAT_EQ(CycbmnMath::Rate(-1, 4), 0.25f);
    // With three arguments the rate runs between two bounds and is not clamped: (5 - 2) / (4 - 2)
    // = 1.5.
    EXPECT_FLOAT_EQ(CycbmnMath::Rate(5, 2, 4), 1.5f);
    // The center's height of 10 plays no part: 0 and 2 are bounds on the point's own height, so 1
    // is inside and 11 is not.
    EXPECT_TRUE(CycbmnMath::ContainCylinder({0, 10, 0}, 1, 0, 2, {0, 1, 0}));
    EXPECT_FALSE(CycbmnMath::ContainCylinder({0, 10, 0}, 1, 0, 2, {0, 11, 0}));
    // The arguments are time, start, change and duration: at the full time of 2 the result is 3 +
    // 4 = 7, and at time 0 it is the start, 3.
    EXPECT_FLOAT_EQ(CycbmnMath::EaseOutQuad(2, 3, 4, 2), 7);
    EXPECT_FLOAT_EQ(CycbmnMath::EaseOutQuad(0, 3, 4, 2), 3);
    EXPECT_FLOAT_EQ(CycbmnMath::ToMeter(10), 1);
    // Yaw +90 turns +z to +x, and a path point's local -X is the way of the course.
    EXPECT_NEAR(CycbmnMath::SignedYaw(VEC3_FORWARD, VEC3_RIGHT), 90, 1e-4f);
    EXPECT_NEAR(CycbmnMath::SignedYaw(VEC3_RIGHT, VEC3_FORWARD), -90, 1e-4f);
    // Straight up has no heading in the ground plane, so the angle is defined as 0.
    EXPECT_EQ(CycbmnMath::SignedYaw(VEC3_UP, VEC3_FORWARD), 0);
    const Vec3 way = CycbmnMath::CourseDirection(Euler(0, 90, 0));
    EXPECT_NEAR(way.z, 1, 1e-5f) << "a point turned by 90 runs along +z";
}

TEST(CycbmnRules, ComputerRidersTakeTheirBankLinesByRiderOrAtRandom) {
    CycbmnCourseLineOffset lines;
    // Three banks in mode 0, where a rider keeps the line of its own number less one on every
    // bank. Rider 0 is the user, and -1 stands for no line, also for a bank outside 0 to 2.
    lines.Initialize(3, 0);
    for (int bank = 0; bank < 3; ++bank) {
        EXPECT_EQ(lines.GetOffsetIndex(0, bank), -1) << "the user has no line";
        for (int rider = 1; rider <= 3; ++rider) EXPECT_EQ(lines.GetOffsetIndex(rider, bank), rider - 1);
    }
    EXPECT_EQ(lines.GetOffsetIndex(1, 3), -1);
    EXPECT_EQ(lines.GetOffsetIndex(1, -1), -1);
    // These modes draw the line, so the check accepts either 0 or 1 and does not depend on the
    // seed.
    for (const int mode : {1, 2}) {
        lines.Initialize(3, mode);
        for (int bank = 0; bank < 3; ++bank) {
            for (int rider = 1; rider <= 3; ++rider) {
                const int line = lines.GetOffsetIndex(rider, bank);
                EXPECT_TRUE(line == 0 || line == 1) << "mode " << mode << ": " << line;
            }
        }
    }
    lines.Initialize(3, 7);
    EXPECT_EQ(lines.GetOffsetIndex(3, 2), 0);
}

TEST(CycbmnRules, TheClosestHintKeepsTheStraightThatIsNearestWhereTheCourseDoublesBack) {
    // Up +z from the origin to z = 8, across, and back down -z at x = 1.5 past the start: a serpentine's two
    // straights, the finish farther from the second than the start is.
    std::vector<PathDataPoint> plots;
    // The three loops make 44 plots, each 0.5 from the one before, so the length along the path at
    // plot i is exactly 0.5 * i.
    for (int i = 0; i <= 16; ++i) plots.push_back({.position = {0, 0, 0.5f * static_cast<float>(i)}});
    for (int i = 1; i <= 3; ++i) plots.push_back({.position = {0.5f * static_cast<float>(i), 0, 8}});
    for (int i = 1; i <= 24; ++i) plots.push_back({.position = {1.5f, 0, 8 - 0.5f * static_cast<float>(i)}});
    std::vector<CachePathDataPoint> points;
    // Every third plot is cached, at indices 0, 3 and so on to 42, so the finish at index 43 has
    // no cached point of its own.
    for (int i = 0; i < std::ssize(plots); i += 3) {
        const Vec3 p = plots[static_cast<size_t>(i)].position;
        points.push_back({i, 0.5f * static_cast<float>(i), {p.x, p.z}});
    }
    const CachedPoints cache(std::move(points));
    // The reference answer: a search over all plots by distance on the ground, height ignored.
    const auto nearestPlot = [&](Vec3 point) {
        const auto d = [&](const PathDataPoint& p) {
            return Length(Vec2(p.position.x - point.x, p.position.z - point.z));
        };
        return static_cast<int>(std::ranges::min_element(plots, {}, d) - plots.begin());
    };
    // One hint serves the whole list, whose points jump between the straights. The first, (1.4,
    // 1.2), is nearest to plot 33 on the way back, the second, (0.1, 1.2), to plot 2 on the way
    // out.
    CycbmnClosestHint hint;
    for (const Vec3& point : {Vec3(1.4f, 0, 1.2f), Vec3(0.1f, 0, 1.2f), Vec3(1.6f, 0, 6), Vec3(-0.2f, 0, 7.9f),
                              Vec3(0.7f, 0, 8.1f), Vec3(1.4f, 0, 2), Vec3(0, 0, 0), Vec3(1.5f, 0, -4)}) {
        const auto range = hint.TryGetCheckRange(point, plots, cache);
        ASSERT_TRUE(range);
        const int nearest = nearestPlot(point);
        EXPECT_LE(range->startPlotIndex, nearest) << point.x << ", " << point.z;
        EXPECT_GE(range->endPlotIndex, nearest) << point.x << ", " << point.z;
        // Six plots are two steps of the cache, against 43 for the whole course.
        EXPECT_LE(range->endPlotIndex - range->startPlotIndex, 6) << "the search is narrowed";
        EXPECT_EQ(range->startPlotLength, 0.5f * static_cast<float>(range->startPlotIndex));
    }
}

TEST(CycbmnRules, TheTuningsLookups) {
    CycbmnParameter tuning;
    tuning.course.Slope1AntiGravity = 1;
    tuning.course.Slope7AntiGravity = 7;
    tuning.course.Slope21AntiGravity = 21;
    // The lookup goes by the name of a game object, so each call creates one and destroys it
    // again.
    const auto slope = [&](std::string name) {
        const Ref<GameObject> zone = GameObject::Create(name);
        const float value = tuning.FindSlopeAntiGravity(*zone);
        Destroy(zone);
        return value;
    };
    // The number is taken from the name wherever it stands, and a leading zero does not matter:
    // "AntiGravity_07" is 7 and "Slope21Top" is 21. A name without a number, or with 22, gets the
    // value set for slope 1.
    EXPECT_EQ(slope("Slope7"), 7);
    EXPECT_EQ(slope("AntiGravity_07"), 7);
    EXPECT_EQ(slope("Slope21Top"), 21);
    EXPECT_EQ(slope("Slope22"), 1);
    EXPECT_EQ(slope("Slope1"), 1);
    EXPECT_EQ(slope("Slope"), 1);
    tuning.jumpSpot001.Red.JumpForceGreat = 3;
    tuning.jumpSpotArch.Blue.JumpForceGreat = 4;
    EXPECT_EQ(tuning.FindJumpSpotSettings(99).Red.GetJumpForce(), 3) << "an unknown spot takes the first spot's";
    EXPECT_EQ(tuning.FindJumpSpotSettings(-1).Red.GetJumpForce(), 3);
    // Spot 10 is the arch, while numbers such as 99 and -1 fall back to the first spot.
    EXPECT_EQ(tuning.FindJumpSpotSettings(10).Blue.GetJumpForce(), 4);
    tuning.jumpRamp4.JumpForceGreat = 5;
    // This ramp name leads to jumpRamp4; an unknown name gets the plain jumpRamp.
    EXPECT_EQ(tuning.FindRampJumpPoint("Cycbmn_jump_ramp_mini_blue").GetJumpForce(), 5);
    EXPECT_EQ(tuning.FindRampJumpPoint("Cycbmn_jump_ramp_unknown").GetJumpForce(), tuning.jumpRamp.GetJumpForce());
    EXPECT_EQ(tuning.characters.size(), 6u);
    EXPECT_EQ(tuning.charaAnimes.size(), 6u);
    EXPECT_EQ(tuning.trundlor.Radius, 0.9f);
}

TEST(CycbmnRules, PlacementRecordsNameTheirTemplatesAndTheirRotation) {
    EXPECT_EQ(CycbmnPositionParameter::MakeFullPassName("2"), "Parameter/Cycbmn/Position/CycbmnPosition2");
    const auto& table = CycbmnPositionParameter::ObjectDataTable();
    EXPECT_EQ(table.at(7).fullPassName, "Prefabs/Objects/o_ring");
    EXPECT_EQ(table.at(7).lowFullPassName, "Prefabs/Objects/o_ring_m");
    EXPECT_EQ(table.at(13).fullPassName, "Prefabs/Objects/o_cycbmn_special_ring");
    CycbmnPositionParameter::Output record;
    EXPECT_EQ(record.Rotation(), QUAT_IDENTITY) << "four zeros are no rotation";
    // These components are a half turn, so forward ends up pointing backward.
    record.rotation = {0, 1, 0, 0};
    EXPECT_NEAR(std::abs(Dot(record.Rotation() * VEC3_FORWARD, -VEC3_FORWARD)), 1, 1e-5f);
    EXPECT_EQ(CycbmnPlayer::GetTrickRotationAxis(Direction::Left), Vec3(0, -1, 0));
    // This axis is not of unit length; code that needs a unit axis has to normalize it.
    EXPECT_EQ(CycbmnPlayer::GetTrickRotationAxis(Direction::Up), Vec3(1, 1, 1));
}

}  // namespace
}  // namespace App::Sports::Cycbmn
