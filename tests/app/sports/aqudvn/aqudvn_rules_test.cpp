// The high dive's rules that stand alone: the parts of a score and their carries, the points of an end, the grade of
// an entry, the aim of a drag on the board, the input bits of a frame, the flight's formula and the stage addresses.

#include <gtest/gtest.h>

#include "app/sports/aqudvn/aqudvn_control.h"
#include "app/sports/aqudvn/aqudvn_player.h"
#include "app/sports/aqudvn/aqudvn_score.h"
#include "app/sports/aqudvn/aqudvn_stage.h"
#include "tests/framework/framework_fixture.h"

namespace App::Sports::Aqudvn {
namespace {

using Grade = UI::Common::EvaluationType;
using Ring = AqudvnScoreBook::RingKind;

TEST(AqudvnScore, EachPartCarriesOncePastAThousandth) {
    const AqudvnScore carried(0, 1000, 1, 1500, 0, 999);
    EXPECT_EQ(carried.ObjectScoreXXX_XXX(), 1000);
    EXPECT_EQ(carried.DivingScoreXXX_XXX(), 2500);
    EXPECT_EQ(carried.RollingScoreXXX_XXX(), 999);
    // The sum of two parts whose thousandths pass 999 carries one point in each part.
    const AqudvnScore sum = AqudvnScore(1, 600, 2, 700, 0, 800) + AqudvnScore(0, 500, 0, 400, 0, 300);
    EXPECT_EQ(sum, AqudvnScore(2, 100, 3, 100, 1, 100));
    // The total in hundredths drops the last digit: 12.345 points are 1234.
    EXPECT_EQ(AqudvnScore(12, 345, 0, 0, 0, 0).TotalScoreXXX_XX(), 1234);
    EXPECT_EQ(AqudvnScoreBook::CalculateScore(1999), (AqudvnScoreBook::Points{1, 999}));
}

TEST(AqudvnScore, AnEndScoresItsRingsRollsAndEntryOrNothingOnAFoul) {
    const AqudvnParameter::Game game;
    AqudvnScoreBook book(&game);
    book.ApplyStadiumObject(0, Ring::Ring, false);
    book.ApplyStadiumObject(0, Ring::Ring, false);
    book.ApplyStadiumObject(0, Ring::Ring, true);
    book.ApplyStadiumObject(0, Ring::SpecialRing, false);
    book.ApplyDiveScore(0, 1);
    book.ApplyRollingScore(0, 4);
    book.FixScore(0, false);
    const AqudvnScore first = book.GetScore(0);
    EXPECT_EQ(first.ObjectScoreXXX_XXX(), 1600);
    EXPECT_EQ(first.DivingScoreXXX_XXX(), 10000);
    EXPECT_EQ(first.RollingScoreXXX_XXX(), 400);
    EXPECT_EQ(first.TotalScoreXXX_XX(), 1200);
    EXPECT_EQ(book.GetCorrectRingNumber(0), 3);
    EXPECT_EQ(book.GetCorrectSpecialRingNumber(0), 1);
    // 3 rings of 20 hundredths give no whole point yet; the special ring gives one.
    EXPECT_EQ(book.ShownRingPoints(0), 1);

    book.ApplyStadiumObject(1, Ring::SpecialRing, false);
    book.ApplyDiveScore(1, 0.5f);
    book.FixScore(1, true);
    EXPECT_EQ(book.GetScore(1).TotalScoreXXX_XXX(), 0);
    EXPECT_EQ(book.GetTotalScore(), first);
    // An end that was never fixed reads as zero.
    EXPECT_EQ(book.GetScore(7).TotalScoreXXX_XXX(), 0);
}

Vec3 FromDown(float degrees) {
    const float a = glm::radians(degrees);
    return {0, -std::cos(a), std::sin(a)};
}

TEST(AqudvnScore, TheEntryIsGradedByItsAngleFromStraightDown) {
    AqudvnParameter::Game game;
    game.DiveAngleLimitGame = 45;
    game.DiveAngleGreat = 20;
    game.DiveAnglePerfect = 7.5f;
    struct Case {
        Vec3 direction;
        float balance;
        Grade grade;
        float ratio;
    };
    const std::vector<Case> cases{
        {FromDown(0), 1, Grade::Perfect, 1},
        {FromDown(10), 1, Grade::Great, 1 - 0.95f * 10 / 45},
        {FromDown(30), 1, Grade::Good, 1 - 0.95f * 30 / 45},
        {FromDown(60), 1, Grade::Good, 0.05f},
        // No plunge: the direction is still straight up.
        {Vec3(0, 1, 0), 1, Grade::Miss, 0},
        // A steady diver's scaled angle may reach Perfect without a plunge, but the entry still scores nothing.
        {Vec3(0, 1, 0), 0.03f, Grade::Perfect, 0},
    };
    for (const Case& c : cases) {
        const AqudvnEntry entry = GradeEntry(c.direction, c.balance, game);
        EXPECT_EQ(entry.grade, c.grade) << entry.angle;
        EXPECT_NEAR(entry.diveRatio, c.ratio, 1e-4f) << entry.angle;
    }
    AqudvnScoreBook book(&game);
    book.ApplyDiveScore(0, GradeEntry(FromDown(10), 1, game).diveRatio);
    book.FixScore(0, false);
    EXPECT_EQ(book.GetScore(0).DivingScoreXXX_XXX(), 7880);
}

TEST(AqudvnAim, ADragBackAimsTheOtherWayBetweenTheLaunchAngles) {
    const AqudvnParameter::Character character;
    const AqudvnParameter::Game game;
    const Vec2 down{400, 700};
    // Inside the dead zone there is no pull; 210 pixels down-left give speed 1.008 and half a bend.
    EXPECT_EQ(AimOfDrag(down, down + Vec2(0, -30), character, game).pull, 0);
    const float side = 210 / std::sqrt(2.0f);
    const AqudvnAim aim = AimOfDrag(down, down + Vec2(-side, -side), character, game);
    EXPECT_NEAR(aim.power, 1.008f, 1e-3f);
    EXPECT_NEAR(aim.bendRatio, 0.5f, 1e-3f);
    EXPECT_NEAR(aim.fireDirection.y, 0.7071f, 1e-3f);
    EXPECT_NEAR(aim.fireDirection.z, -0.7071f, 1e-3f);
    // A drag beyond the full length launches at the top speed while the board bends on past 1.
    const AqudvnAim far = AimOfDrag(down, down + Vec2(0, -600), character, game);
    EXPECT_FLOAT_EQ(far.power, character.NormalJumpVelocityMax);
    EXPECT_GT(far.bendRatio, 1);
    // Straight down aims at the steepest angle; a drag to the right takes the nearer limit, and still flies to -z.
    EXPECT_NEAR(glm::degrees(std::asin(far.fireDirection.y)), character.FireAngleMax, 1e-3f);
    const AqudvnAim right = AimOfDrag(down, down + Vec2(200, -20), character, game);
    EXPECT_NEAR(glm::degrees(std::asin(right.fireDirection.y)), character.FireAngleMax, 1e-3f);
    EXPECT_LT(right.fireDirection.z, 0);
    const AqudvnAim up = AimOfDrag(down, down + Vec2(20, 200), character, game);
    EXPECT_NEAR(glm::degrees(std::asin(up.fireDirection.y)), character.FireAngleMin, 1e-3f);
    EXPECT_LT(up.fireDirection.z, 0);
}

using Touches = AqudvnPlayerControl::Touches;

TEST(AqudvnControl, AFrameReadsItsBitsAndPointsButNothingOverTheHud) {
    Vec2 down{0}, at{0};
    AqudvnInputStatus bits =
        AqudvnPlayerControl::Read({.down = true, .held = true, .position = {10, 10}, .downPosition = {5, 5}}, down, at);
    EXPECT_TRUE(bits.Test(AqudvnInputBit::TouchDown));
    EXPECT_TRUE(bits.Test(AqudvnInputBit::Touch));
    EXPECT_EQ(down, Vec2(5, 5));
    // A release over a HUD control carries no bits at all: it neither takes off nor cancels.
    bits = AqudvnPlayerControl::Read({.overUI = true, .released = true, .upPosition = {90, 90}}, down, at);
    EXPECT_EQ(bits.bits(), 0);
    EXPECT_EQ(at, Vec2(5, 5));
    bits = AqudvnPlayerControl::Read({.released = true, .flick = true, .upPosition = {5, -80}}, down, at);
    EXPECT_TRUE(bits.Test(AqudvnInputBit::Flick));
    EXPECT_TRUE(bits.Test(AqudvnInputBit::TouchUp));
    EXPECT_EQ(at, Vec2(5, -80));
    EXPECT_EQ(AqudvnInputStatus::LeftShift(AqudvnInputBit::Flick), 16);
}

TEST(AqudvnFlight, TheArcRisesAndFallsUnderGravity) {
    const Vec2 top = JumpingPosition(1, 0.5f, 2, 0.5f);
    EXPECT_FLOAT_EQ(top.x, 0.25f);
    EXPECT_FLOAT_EQ(top.y, 0.25f);
    EXPECT_FLOAT_EQ(JumpingPosition(1, 0, 2, 1).x, 0);
}

TEST(AqudvnStage, AddressesOfTheStageAndItsEnds) {
    EXPECT_EQ(AqudvnStadiumRoot::GetStageDataPath(3), "Parameter/Aqudvn/StageData/AqudvnStageData3");
    EXPECT_EQ(AqudvnStadiumRoot::GetStadiumDataPath(12, 0), "Parameter/Aqudvn/StadiumData/AqudvnStadiumData12_0");
    EXPECT_EQ(AqudvnStadiumRoot::GetStageDataFullPath(0),
              "Assets/AddressableResources/InApp/Resources/Parameter/Aqudvn/StageData/AqudvnStageData0.asset");
}

class AqudvnParameterCheck : public Fwk::FrameworkTest {};

TEST_F(AqudvnParameterCheck, TimesThatWouldHangTheMatchAreReplaced) {
    ProvideText("Parameter/Aqudvn/Bad",
                R"({"game": {"FirstEndDisplayTime": 0, "DefaultEndDisplayTime": -1},
                    "characters": [{"PathPointCount": 0}]})");
    AqudvnParameter& parameter = *GameObject::Create()->AddComponent<AqudvnParameter>();
    Faults::Take();
    parameter.Setup("Parameter/Aqudvn/Bad");
    EXPECT_EQ(Faults::Take().size(), 3u);
    EXPECT_GT(parameter.game.FirstEndDisplayTime, 0);
    EXPECT_GT(parameter.game.DefaultEndDisplayTime, 0);
    EXPECT_GE(parameter.characters.front().PathPointCount, 1);
    EXPECT_EQ(AqudvnParameter{}.characters.size(), 6u);
}

}  // namespace
}  // namespace App::Sports::Aqudvn
