// The climbing race's arithmetic: aiming, reach, rails, fading, the special gauge, the rivals and the hearts.

#include "app/sports/spocln/spocln_rules.h"
#include "app/sports/spocln/spocln_constants.h"
#include "app/sports/spocln/spocln_parameter.h"
#include "app/sports/spocln/spocln_position_parameter.h"
#include "app/ui/sports/layout/spocln_layout.h"
#include "tests/framework/framework_fixture.h"

namespace App::Sports::Spocln {
namespace {

namespace Rules = SpoclnRules;
constexpr float TICK = 1.0f / 60;

TEST(SpoclnRules, WallTypesGiveTheirGoalHeights) {
    EXPECT_FLOAT_EQ(SpoclnConstants::GoalHeight(WallType::H025), 2.5f);
    EXPECT_FLOAT_EQ(SpoclnConstants::GoalHeight(WallType::H050), 5);
    EXPECT_FLOAT_EQ(SpoclnConstants::GoalHeight(WallType::H075), 7.5f);
    EXPECT_FLOAT_EQ(SpoclnConstants::GoalHeight(WallType::H100), 10);
    // A layout record of a kind outside 0 to 10 has no template, and the loader leaves it out.
    EXPECT_EQ(SpoclnPositionParameter::GetObjectTemplate(0), "Prefabs/Objects/o_spocln_holdbig");
    EXPECT_EQ(SpoclnPositionParameter::GetObjectTemplate(6), "Prefabs/Objects/o_flitvane");
    EXPECT_EQ(SpoclnPositionParameter::GetObjectTemplate(11), "");
    EXPECT_EQ(SpoclnPositionParameter::GetObjectTemplate(-1), "");
    EXPECT_EQ(SpoclnPositionParameter::MakeFullPassName("3"), "Parameter/Spocln/Position/SpoclnPosition3");
}

TEST(SpoclnRules, APullAimsAgainstTheDragAndStaysInTheCone) {
    struct Case {
        Vec2 drag;
        float aim;
    };
    // The pull is down - now, so it points against the drag; the cone is 40 degrees either side of straight up.
    for (const Case& c : {Case{{0, -100}, 90},
                          {{100, 0}, 50},
                          {{-100, 0}, 130},
                          {{0, 100}, 130},
                          {{50, 100}, 50},
                          {{-30, -100}, 90 + glm::degrees(std::atan(0.3f))},
                          {{100, -100}, 50},
                          {{-100, -100}, 130}}) {
        EXPECT_NEAR(Rules::AimAngle(-c.drag, 40), c.aim, 1e-3) << c.drag.x << ", " << c.drag.y;
    }
    EXPECT_NEAR(Rules::WallDirection(90).y, 1, 1e-6);
    EXPECT_NEAR(Rules::WallDirection(0).z, 1, 1e-6);
    EXPECT_NEAR(Rules::BodyLean(Rules::WallDirection(60)), 30, 1e-4);
}

TEST(SpoclnRules, APullOnTheWallAimsAsItsLineThere) {
    // A leap up and to +z (the screen's left) is a pull up and to the left, whatever its length.
    const Vec3 foot{4.457f, 1, 1.5f};
    EXPECT_NEAR(Rules::AimAngle(Rules::WallPull(foot, foot + Rules::WallDirection(70) * 0.3f), 40), 70, 1e-3);
    // The point of the wall on a ray; none on a ray along the plane or away from it.
    const std::optional<Vec3> met = Rules::OnPlaneX(Ray{{2, 1, 1}, Normalized(Vec3(1, 0.5f, 0))}, 4);
    ASSERT_TRUE(met);
    EXPECT_NEAR(met->y, 2, 1e-5);
    EXPECT_FALSE(Rules::OnPlaneX(Ray{{2, 1, 1}, {0, 1, 0}}, 4));
    EXPECT_FALSE(Rules::OnPlaneX(Ray{{2, 1, 1}, {-1, 0, 0}}, 4));
}

TEST(SpoclnRules, TheFirstPullPointsAtTheLowestHoldThatALeapReachesInsideItsAim) {
    // From a hold at height 1, with a reach of 0.5 and a cone of 40 degrees: a hold below, one beyond the reach, one
    // 50 degrees off straight up, and two in aim, of which the lower lies across to the right.
    const Vec3 from{4.5f, 1, 1.5f};
    const std::vector<Vec3> holds{
        {4.5f, 0.8f, 1.5f}, {4.5f, 1.6f, 1.5f}, {4.5f, 1.2f, 1.74f}, {4.5f, 1.4f, 1.55f}, {4.5f, 1.3f, 1.38f}};
    EXPECT_EQ(Rules::LowestInAim(from, holds, 0.5f, 40), 4u);
    EXPECT_EQ(Rules::LowestInAim(from, {holds.begin(), holds.begin() + 3}, 0.5f, 40), std::nullopt);
}

TEST(SpoclnRules, TheReachIsWhereTheFlightStops) {
    const Rules::Jump jump{.velocity = 1.5f, .acceleration = 2, .pushTime = 0.1f, .resistance = 3, .gravity = 3};
    Rules::FlightPhase phase = Rules::FlightPhase::Push;
    float velocity = jump.velocity, along = 0, pushed = 0;
    bool apex = false;
    for (int tick = 0; tick < 600 && !apex; ++tick) {
        pushed += TICK;
        const Rules::FlightStep step = Rules::StepFlight(phase, velocity, pushed >= jump.pushTime, jump, 0, TICK);
        along += step.dy;
        apex = step.apex;
    }
    EXPECT_TRUE(apex);
    EXPECT_NEAR(along, Rules::JumpReachTenths(jump) * 0.1f, 0.02f);
    // Without a resistance the jump would never end; the reach then counts the push alone, never infinity.
    EXPECT_TRUE(std::isfinite(Rules::JumpReachTenths({.velocity = 1, .acceleration = 1, .pushTime = 0.1f})));
}

TEST(SpoclnRules, ALineRailGoesOutAndBack) {
    const Vec3 end{0, 2, 0};
    float ratio = 0;
    std::vector<float> heights;
    for (int tick = 0; tick <= 8 * 60; ++tick) {
        if (tick % 60 == 0) heights.push_back(Rules::LineOffset(end, ratio).y);
        ratio = Rules::AdvanceLine(ratio, 1, 2, TICK);
    }
    const std::vector<float> expected{0, 1, 2, 1, 0, 1, 2, 1, 0};
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(heights[i], expected[i], 0.02f) << i;
    EXPECT_EQ(Rules::LineOffset(end, Rules::AdvanceLine(0, -1, 2, 1)), Vec3(0));
}

TEST(SpoclnRules, ACircleRailTurnsOncePerLapOfItsLargerRadius) {
    const float lap = 6.2831855f;
    EXPECT_NEAR(Rules::AdvanceCircle(0, lap, {0, 1, 1}, 0.25f), 0.25f, 1e-5);
    EXPECT_NEAR(Rules::AdvanceCircle(0, -lap, {0, 1, 1}, 0.25f), 0.25f, 1e-5);
    // An ellipse of radii 2 and 1 advances by |speed| / (2 x 2 pi) a second.
    EXPECT_NEAR(Rules::AdvanceCircle(0, lap, {0, 2, 1}, 1), 0.5f, 1e-5);
    EXPECT_NEAR(Rules::CircleOffset({0, 1, 1}, 0.25f, lap).z, 1, 1e-5);
    EXPECT_NEAR(Rules::AdvanceCircle(0.9f, lap, {0, 1, 1}, 0.2f), 0.1f, 1e-4);
}

TEST(SpoclnRules, AFadingHoldComesAndGoes) {
    Rules::OpacityCycle shown(true, 1, 2, 1);
    EXPECT_FLOAT_EQ(shown.Update(0.5f), 1);
    EXPECT_NEAR(shown.Update(0.5f), 0.5f, 1e-5);
    Rules::OpacityCycle hidden(false, 1, 2, 1);
    EXPECT_FLOAT_EQ(hidden.Update(0.5f), 0);
    EXPECT_NEAR(hidden.Update(0.5f), 0.5f, 1e-5);
    EXPECT_NEAR(hidden.Update(0.5f), 1, 1e-5);
    EXPECT_EQ(hidden.phase(), Rules::OpacityCycle::Phase::Show);
}

TEST(SpoclnRules, ASlowSpecialDrainStillEmptiesTheGauge) {
    // Five points a second, at sixty frames a second, is a twelfth of a point a frame.
    Rules::SpDrain drain;
    int drained = 0;
    for (int tick = 0; tick < 60; ++tick) drained += drain.Take(TICK, 5);
    EXPECT_EQ(drained, 5);
    for (int tick = 0; tick < 600; ++tick) drained += drain.Take(TICK, 180);
    EXPECT_NEAR(drained, 5 + 1800, 1);
}

TEST(SpoclnRules, AComputerClimberArrivesAtItsGoalTime) {
    EXPECT_FLOAT_EQ(Rules::ComRiseRatio(15, 30000), 0.5f);
    EXPECT_FLOAT_EQ(Rules::ComRiseRatio(31, 30000), 1);
    // A goal time of 0 or below is taken as 1 ms rather than dividing by zero.
    EXPECT_FLOAT_EQ(Rules::ComRiseRatio(0.5f, 0), 1);
    EXPECT_FLOAT_EQ(Rules::ComRiseRatio(0, -5), 0);
}

TEST(SpoclnRules, TheComputerClimbersBadgesStandApartInTheirOrder) {
    struct Case {
        const char* what;
        std::vector<float> heights, drawn;
    };
    const std::vector<Case> cases = {
        {"apart, they stand where they are", {1.0f, 0.3f, 2.0f}, {1.0f, 0.3f, 2.0f}},
        {"two that touch part about their middle", {1.0f, 1.04f, 2.0f}, {0.97f, 1.07f, 2.0f}},
        {"level ones keep their order", {0.5f, 0.5f, 0.5f}, {0.4f, 0.5f, 0.6f}},
        {"a run pushed into the one below takes it in", {0.3f, 0.42f, 0.44f, 0.46f}, {0.255f, 0.355f, 0.455f, 0.555f}},
        {"the finished wait under the top", {2.5f, 2.5f, 1.0f}, {2.4f, 2.5f, 1.0f}},
    };
    for (const Case& each : cases) {
        const std::vector<float> drawn = Rules::SpreadBadges(each.heights, 0.1f, 2.5f);
        ASSERT_EQ(drawn.size(), each.drawn.size()) << each.what;
        for (size_t i = 0; i < drawn.size(); ++i)
            EXPECT_NEAR(drawn[i], each.drawn[i], 1e-4f) << each.what << ", badge " << i;
    }
}

TEST(SpoclnRules, TheRaceCameraGoesByHeightAndTheCrowdByTheWall) {
    EXPECT_EQ(Rules::ChooseRaceCamera(1.6f, 1.6f, 3.2f, false), 0);
    EXPECT_EQ(Rules::ChooseRaceCamera(1.61f, 1.6f, 3.2f, false), 1);
    EXPECT_EQ(Rules::ChooseRaceCamera(3.3f, 1.6f, 3.2f, false), 2);
    EXPECT_EQ(Rules::ChooseRaceCamera(0.5f, 1.6f, 3.2f, true), 3);
    EXPECT_FLOAT_EQ(Rules::CrowdValue(1.25f, 2.5f, 0.1f, 0.9f), 0.5f);
    EXPECT_FLOAT_EQ(Rules::CrowdValue(9, 2.5f, 0, 0.8f), 0.8f);
    EXPECT_FLOAT_EQ(Rules::CameraTargetHeight(0.1f, 2, 0.5f, 0.3f, 2.2f), 1.5f);
    EXPECT_FLOAT_EQ(Rules::CameraTargetHeight(3, 3, 0.5f, 0.3f, 2.2f), 2.2f);
    EXPECT_FLOAT_EQ(Rules::CameraTargetHeight(0, 0, 0.5f, 0.3f, 2.2f), 0.3f);
}

TEST(SpoclnRules, AFootOverTheStartBlockStandsOnIt) {
    const float edge = Rules::START_BLOCK_HALF_WIDTH + Rules::FOOT_HALF_WIDTH;
    for (const float side : {-1.0f, 1.0f}) {
        EXPECT_FLOAT_EQ(Rules::GroundHeight(side * 0.0f), Rules::START_BLOCK_TOP);
        EXPECT_FLOAT_EQ(Rules::GroundHeight(side * (edge - 0.001f)), Rules::START_BLOCK_TOP);
        EXPECT_FLOAT_EQ(Rules::GroundHeight(side * (edge + 0.001f)), Rules::MAT_TOP);
    }
}

TEST(SpoclnHearts, TheHeartBeingSpentShrinks) {
    using Gauge = UI::Sports::Parts::UISportsSpoclnHeartGaugeController;
    EXPECT_THAT(Gauge::HeartSizes(7, 700, 250), testing::ElementsAre(0, 0, 0, 0, testing::FloatEq(0.5f), 1, 1));
    EXPECT_THAT(Gauge::HeartSizes(7, 350, 350), testing::ElementsAre(1, 1, 1, 0, 0, 0, 0));
    EXPECT_THAT(Gauge::HeartSizes(7, 1000, 1000), testing::Each(1.0f));
    EXPECT_THAT(Gauge::HeartSizes(7, 0, 0), testing::Each(0.0f));
}

class SpoclnTuning : public Fwk::FrameworkTest {};

TEST_F(SpoclnTuning, AJumpThatWouldNeverEndIsRefusedOnLoad) {
    ProvideText("Parameter/Spocln/Test", R"({"player": {"character": [{"AbilityJumpResistance": 0,
        "AbilityJumpGravity": -1, "AbilityJumpResistanceSpAction": 2, "AbilityJumpGravitySpAction": 2}]},
        "hold": {"ColliderSizeGoal": {"x": 0.1, "y": 0.1, "z": 0.4}}})");
    SpoclnParameter& tuning = *GameObject::Create()->AddComponent<SpoclnParameter>();
    tuning.SetPath("Parameter/Spocln/Test");
    ASSERT_TRUE(tuning.Load());
    const std::vector<std::string> faults = Faults::Take();
    ASSERT_EQ(faults.size(), 2u);
    EXPECT_THAT(faults[0], testing::HasSubstr("player.character[0].AbilityJumpResistance is 0"));
    EXPECT_THAT(faults[1], testing::HasSubstr("player.character[0].AbilityJumpGravity is -1"));
    const SpoclnParameter::Character& character = tuning.player.character.at(0);
    EXPECT_GT(character.AbilityJumpResistance, 0);
    EXPECT_GT(character.AbilityJumpGravity, 0);
    EXPECT_FLOAT_EQ(character.AbilityJumpResistanceSpAction, 2);
}

TEST_F(SpoclnTuning, TheDefaultsAreRefusedWhereTheyWouldNotPlay) {
    ProvideText("Parameter/Spocln/Empty", "{}");
    SpoclnParameter& tuning = *GameObject::Create()->AddComponent<SpoclnParameter>();
    tuning.SetPath("Parameter/Spocln/Empty");
    ASSERT_TRUE(tuning.Load());
    // Each of six characters has four decelerations of 0, and the goal's box has no size.
    EXPECT_EQ(Faults::Take().size(), 6u * 4 + 3);
    EXPECT_GT(tuning.hold.ColliderSizeGoal.z, 0);
    EXPECT_EQ(tuning.GetDebugTitleComValue(0, 3), tuning.GetDebugTitleComValue(0, 0));
    EXPECT_EQ(tuning.GetCameraStopDistance(static_cast<WallType>(7)), 0);
    EXPECT_FLOAT_EQ(tuning.GetChangeRace1CameraPositionY(WallType::H050), 1.6f);
}

}  // namespace
}  // namespace App::Sports::Spocln
