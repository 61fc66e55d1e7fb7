// Badminton's rules and arithmetic: the score with deuce and its cap, the ranking score, the tuning's tables and
// formulas, the flights and the court.

#include "app/data/sports/play_result_work.h"
#include "app/sports/badsin/badsin_debug_menu.h"
#include "app/sports/badsin/badsin_game_status.h"
#include "app/sports/badsin/badsin_parameter.h"
#include "app/sports/badsin/object/badsin_court.h"
#include "app/sports/badsin/object/badsin_stadium_root.h"
#include "app/sports/badsin/orbit/badsin_fomula.h"
#include "app/sports/badsin/player/badsin_animation_preset.h"
#include "tests/app/game_fixture.h"

namespace App::Sports::Badsin {
namespace {

using Id = CharacterAlias::Id;
using Range = BadsinReceiveRange;

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
    // The tolerance bounds the distance between the two points as a whole, not each axis by
    // itself.
    EXPECT_LT(Distance(actual, expected), tolerance) << actual.x << " " << actual.y << " " << actual.z;
}

/// Plays points by a string of winners, "0" the user and "1" the computer.
BadsinGameStatus Play(std::string_view winners, int pointForWin = 11, int pointForEnd = 30, int override = 0) {
    BadsinGameStatus status;
    status.SetRule(pointForWin, pointForEnd, override);
    status.Initialize();
    // Subtracting '0' turns the character into the player index. The false says that the point was
    // not caused by an out.
    for (const char winner : winners) status.Point(winner - '0', false);
    return status;
}

TEST(BadsinGameStatus, TheWinnerOfARallyServesFromTheCourtOfItsScore) {
    // The user serves first, so winning the opening rally keeps the serve and there is no service
    // over. One point is an odd score, which serves from the left.
    BadsinGameStatus user = Play("0");
    EXPECT_EQ(user.servePlayerIndex(), 0);
    EXPECT_TRUE(user.isServeFromLeft());
    EXPECT_EQ(user.streakCount(), 1);
    EXPECT_FALSE(user.isServiceOver());

    BadsinGameStatus com = Play("1");
    EXPECT_EQ(com.servePlayerIndex(), 1);
    EXPECT_TRUE(com.isServeFromLeft());
    // The computer has just won a rally and the streak is still 0, so its points do not count
    // towards this streak.
    EXPECT_EQ(com.streakCount(), 0);
    EXPECT_TRUE(com.isServiceOver());
    EXPECT_FALSE(Play("11").isServeFromLeft()) << "an even score serves from the right";

    BadsinGameStatus fresh;
    fresh.Initialize();
    EXPECT_FALSE(fresh.isServeFromLeft());
    EXPECT_EQ(fresh.servePlayerIndex(), 0);
}

TEST(BadsinGameStatus, DeuceNeedsTwoClearPointsUpToTheCap) {
    // Twenty alternating rallies bring the score to 10-10, one short of the 11 needed, and that
    // starts the deuce.
    const std::string tenAll = "01010101010101010101";
    BadsinGameStatus status = Play(tenAll);
    EXPECT_TRUE(status.isTriggeredDuece());
    EXPECT_FALSE(status.isMatchPoint());
    // From here the score goes 11-10, 11-11, 11-12 and 11-13. The advantage is gone again at
    // 11-11, and a lead of one point at 11-12 does not yet end the game.
    status.Point(0, false);
    EXPECT_EQ(status.advantagePlayerIndex(), 0);
    EXPECT_TRUE(status.isMatchPoint());
    status.Point(1, false);
    EXPECT_EQ(status.advantagePlayerIndex(), BadsinGameStatus::NotExists);
    EXPECT_FALSE(status.isMatchPoint());
    status.Point(1, false);
    EXPECT_FALSE(status.isGame());
    status.Point(1, false);
    EXPECT_TRUE(status.isGame());
    EXPECT_EQ(status.wonPlayerIndex(), 1);
    EXPECT_EQ(status.points(), (std::array<int, 2>{11, 13}));

    std::string longDeuce = tenAll;
    // Nineteen more pairs on top of 10-10 make 29-29. The next point reaches the cap of 30, so
    // this is a match point although nobody leads.
    for (int i = 0; i < 19; ++i) longDeuce += "01";
    BadsinGameStatus capped = Play(longDeuce);
    EXPECT_EQ(capped.points(), (std::array<int, 2>{29, 29}));
    EXPECT_TRUE(capped.isMatchPoint());
    capped.Point(0, true);
    EXPECT_TRUE(capped.isGame()) << "30 ends the game whatever the lead";
    EXPECT_TRUE(capped.pointCauseByOut());

    // A plain win, and a match point that stays while the other scores.
    BadsinGameStatus plain = Play("0000000000");
    EXPECT_TRUE(plain.isMatchPoint());
    plain.Point(1, false);
    EXPECT_TRUE(plain.isMatchPoint());
    plain.Point(0, false);
    EXPECT_TRUE(plain.isGame());
    EXPECT_EQ(plain.wonPlayerIndex(), 0);
}

TEST(BadsinGameStatus, TheDebugOverrideSetsTheGameAndTheCap) {
    // Four points each is one short of the overridden 5, so deuce starts at 4-4. The cap of 30
    // passed in gives way as well, to 25.
    BadsinGameStatus five = Play("01010101", 11, 30, 5);
    EXPECT_EQ(five.pointForWin(), 5);
    EXPECT_EQ(five.pointForEnd(), 25);
    EXPECT_TRUE(five.isTriggeredDuece());
    BadsinGameStatus endless = Play("", 11, 30, BadsinGameStatus::EndlessGamePoint);
    EXPECT_EQ(endless.pointForWin(), std::numeric_limits<int>::max());
    // Only the player indices 0 and 1 exist, and any other index throws instead of being ignored.
    EXPECT_THROW(endless.Point(2, false), std::out_of_range);
}

/// The result work reads the sports table.
TEST(BadsinDebugMenu, WithoutThePagesOnlyTheWindowsAnswerOn) {
    EXPECT_TRUE(BadsinDebugMenu::visibleInputWindow() && BadsinDebugMenu::visibleNpcGaugeWindow());
    EXPECT_FALSE(BadsinDebugMenu::enableShowDebugView() || BadsinDebugMenu::visibleCourtArea() ||
                 BadsinDebugMenu::visibleReceiveArea() || BadsinDebugMenu::enableEndlessGame() ||
                 BadsinDebugMenu::blockGameSequence() || BadsinDebugMenu::enableAlwaysFullSpGauge());
    EXPECT_EQ(BadsinDebugMenu::orbitType(), BadsinOrbitType::Max);
    EXPECT_EQ(BadsinDebugMenu::smashOrbitType(), BadsinOrbitType::Max);
    // Zero is also the default override in Play, where it leaves the given points for a win and
    // the cap as they are.
    EXPECT_EQ(BadsinDebugMenu::overrideGamePoint(), 0);
    EXPECT_EQ(BadsinDebugMenu::visibleReceiveAreaType(), BadsinCourt::Area::Court);
}

TEST(BadsinDebugMenu, TheGestureCopyTakesTheSevenTouchValuesOnly) {
    // Every field gets a different number, so a value copied into the wrong field would show up in
    // the comparison.
    BadsinParameter::Input from{.SwipeMinLength = 1,
                                .SwipeMaxLength = 2,
                                .FlickMinLength0 = 3,
                                .FlickMinLength1 = 4,
                                .FlickTime0 = 5,
                                .FlickTime1 = 6,
                                .DirectionalShotEnableNormalizedThresholdX = 7,
                                .LimitAngleOnOutReceive = 8,
                                .LimitFlickAngle = 9,
                                .FlickShotLRAdjustRate = 10};
    BadsinParameter::Input to;
    BadsinDebugSwitches::ValueCopy(from, to);
    EXPECT_EQ(std::vector({to.SwipeMinLength, to.SwipeMaxLength, to.FlickMinLength0, to.FlickMinLength1, to.FlickTime0,
                           to.FlickTime1, to.DirectionalShotEnableNormalizedThresholdX}),
              std::vector<float>({1, 2, 3, 4, 5, 6, 7}));
    // The last three fields are not copied, and this one stands for them: it keeps its default in
    // the target.
    EXPECT_EQ(to.LimitFlickAngle, BadsinParameter::Input{}.LimitFlickAngle);
}

class BadsinResult : public GameTest {};

TEST_F(BadsinResult, TheWinnerRanksFirstAndTheRankingScoresAreCarried) {
    const BadsinGameStatus status = Play("11111111111");
    PlayResultWork result(2, SportsAlias::Id::Badsin);
    status.PushResult(result, 420, 900);
    // Ranks count from zero, so the loser has rank 1 and the winner rank 0. The result record
    // holds the points of the match, while the ranking record holds the score passed to PushResult
    // for that player.
    EXPECT_EQ(result.GetPlayerResult(0).rank, 1);
    EXPECT_EQ(result.GetPlayerResult(0).resultRecord, 0);
    EXPECT_EQ(result.GetPlayerResult(0).rankingRecord, 420);
    EXPECT_EQ(result.GetPlayerResult(1).rank, 0);
    EXPECT_EQ(result.GetPlayerResult(1).resultRecord, 11);
    EXPECT_EQ(result.GetPlayerResult(1).rankingRecord, 900);
    // The argument here is a place in the order and not a player index, so place 0 gives the
    // winner, player 1.
    EXPECT_EQ(result.GetSortedPlayerResult(0).playerIndex, 1);
}

TEST(BadsinRankingScore, EachEventAddsItsAmountUpToTheMaximum) {
    BadsinRankingScore score;
    score.SetAmounts({.pointDelta = 100,
                      .shot = 1,
                      .shotJust = 2,
                      .spSmash = 500,
                      .streak = 30,
                      .loveGame = 1000,
                      .playTimeMax = 3000,
                      .subPlayTimePerSecond = 10});
    using C = BadsinRankingScore::Condition;
    // The difference in points keeps its sign, so losing by three takes away 3 x 100.
    EXPECT_EQ(score.Get(C::PointDelta, -3), -300);
    // For a shot the value is a switch and not a factor: 0 picks the plain amount and 1 the one
    // for a just shot.
    EXPECT_EQ(score.Get(C::Shot, 0), 1);
    EXPECT_EQ(score.Get(C::Shot, 1), 2);
    EXPECT_EQ(score.Get(C::Streak, 4), 120);
    // Time is taken off a maximum: 3000 - 100 x 10 = 2000. At 1000 seconds the result would be
    // -7000, and it is held at 0.
    EXPECT_EQ(score.Get(C::PlayTime, 100), 2000);
    EXPECT_EQ(score.Get(C::PlayTime, 1000), 0) << "a long match never takes points away";
    EXPECT_EQ(score.Get(C(42), 1), 0);
    score.SetScore(BadsinRankingScore::Max - 10);
    // A love game is worth 1000 here, but only 10 are left below the maximum, so the sum stops
    // there.
    score.Add(C::LoveGame, 0);
    EXPECT_EQ(score.score(), BadsinRankingScore::Max);
}

TEST(BadsinParameter, DefaultsAndLookups) {
    const BadsinParameter parameter;
    // The expected speed is the default base speed of 10, plus a small addition of 0.01, with the
    // sum multiplied by 1.1.
    EXPECT_FLOAT_EQ(parameter.CalculateShotSpeed(Id::Tavrin, BadsinOrbitType::Clear, true), 1.1f * (10 + 0.01f));
    EXPECT_FLOAT_EQ(parameter.DistanceToTimeOnShot(Id::Tavrin, BadsinOrbitType::Max, 5, false), 1);
    EXPECT_EQ(BadsinParameter::FindParameterIndex(Id::Pimbo), 0);
    EXPECT_EQ(BadsinParameter::FindParameterIndex(Id::Vorlune), 4);
    EXPECT_EQ(&parameter.FindOrbitSettings(BadsinOrbitType::SpZigZag), &parameter.zigzagOrbitSettings);
    // Max has no entry of its own and falls back to the first one, so this lookup returns a
    // reference for it too.
    EXPECT_EQ(&parameter.FindOrbitSettings(BadsinOrbitType::Max), &parameter.orbitSettings[0]);
    EXPECT_EQ(parameter.GetReceiveRangeSettings(Id::Ostrel, Range::Best),
              &parameter.player.ReceiveRangeSettingsForTav[1]);
    // Outside has no settings, so a caller must check for null before reading the result.
    EXPECT_EQ(parameter.GetReceiveRangeSettings(Id::Lisse, Range::Outside), nullptr);
    // The grid index is row x 3 + column. Far is row 2, and mirroring turns the left column 0 into
    // column 2, so the index is 2 x 3 + 2 = 8. Without mirroring it would be 6.
    EXPECT_EQ(BadsinParameter::GetReceivePointIndex(BadsinShotDirection::Left, BadsinShotDistance::Far, true), 8);
    EXPECT_EQ(&parameter.GetShuttleVisualParameter(BadsinOrbitType::SpRising, true, true),
              &parameter.shuttleVisual.settings[7]);
    EXPECT_EQ(&parameter.GetShuttleVisualParameter(BadsinOrbitType::Clear, true, true),
              &parameter.shuttleVisual.settings[3]);
    BadsinShotDirection direction = BadsinShotDirection::None;
    // The output is written even when the call returns false: a sideways share of 0.3 is too small
    // for a side shot and leaves Center, replacing the None set before.
    EXPECT_FALSE(parameter.TryGetShotDirection(direction, {0.3f, 1}));
    EXPECT_EQ(direction, BadsinShotDirection::Center);
    EXPECT_TRUE(parameter.TryGetShotDirection(direction, {-0.5f, 1}));
    EXPECT_EQ(direction, BadsinShotDirection::Left);
    EXPECT_EQ(parameter.CalculateShuttleShadowScale(1000), 0);
    EXPECT_EQ(parameter.GetJumpTimeOnMaxHeight(Id::Vorlune), 0.5f);
    // The stick is pushed back half way, so the speed of 0.2 + 0.005 is scaled by 0.5 and keeps
    // the negative sign on z.
    const Vec3 back = parameter.CalculateMoveVelocity(Id::Tavrin, {0, -0.5f});
    EXPECT_NEAR(back.z, -0.5f * (0.2f + 0.005f), 1e-6f);
}

TEST(BadsinParameter, TablesAreBroughtToTheirLengthsAndTheAimGridToNine) {
    BadsinParameter parameter;
    // The tables are made too short, too long or empty on purpose, with one recognizable value
    // left in two of them to show that existing entries survive.
    parameter.orbitSettings.resize(3);
    parameter.orbitSettings[2].BaseSpeed = 42;
    parameter.characterParameter.resize(8);
    parameter.player.ReceiveRangeSettingsForJex.resize(1);
    parameter.court.CourtReceiveSettings.Offsets = {Vec3(1, 2, 3)};
    parameter.court.SmashReceiveSettings.Radiuses.clear();
    // Short tables are filled up with default entries, so entry 10 has the base speed of 10, while
    // long ones are cut, as with the characters from 8 to 6. The nine aim entries match the three
    // by three grid index.
    parameter.StretchArrays();
    EXPECT_EQ(parameter.orbitSettings.size(), 11u);
    EXPECT_EQ(parameter.orbitSettings[2].BaseSpeed, 42);
    EXPECT_EQ(parameter.orbitSettings[10].BaseSpeed, 10);
    EXPECT_EQ(parameter.characterParameter.size(), 6u);
    EXPECT_EQ(parameter.player.ReceiveRangeSettingsForJex.size(), 5u);
    EXPECT_EQ(parameter.court.CourtReceiveSettings.Offsets.size(), 9u);
    EXPECT_EQ(parameter.court.CourtReceiveSettings.Offsets[0], Vec3(1, 2, 3));
    EXPECT_EQ(parameter.court.SmashReceiveSettings.Radiuses.size(), 9u);
}

TEST(BadsinParameter, TheComputerGrowsWithItsLevel) {
    const BadsinParameter parameter;
    EXPECT_FLOAT_EQ(parameter.CalculateNpcFollowMinDelayTime(0), 0);
    EXPECT_FLOAT_EQ(parameter.CalculateNpcFollowMaxDelayTime(0), 0.1f);
    EXPECT_FLOAT_EQ(parameter.CalculateNpcHomeOutRadius(99), 0.2f);
    // The choice is drawn at random, so it is repeated. At level 99 all 200 draws must be Best,
    // while at level 0 up to four draws may be something other than Miss.
    int best = 0, miss = 0;
    for (int roll = 0; roll < 200; ++roll) {
        best += parameter.SelectNpcReceiveRange(99) == Range::Best;
        miss += parameter.SelectNpcReceiveRange(0) == Range::Miss;
    }
    EXPECT_EQ(best, 200);
    EXPECT_GT(miss, 195);
    EXPECT_FALSE(parameter.CanExecuteBoostDash(0, 0.4f));
    EXPECT_TRUE(parameter.CanExecuteBoostDash(99, 0.1f));
}

TEST(BadsinAnimationPreset, StrokesMeetAtTheirFramesAndVorluneReachesHigher) {
    BadsinParameter parameter;
    // An offset of 1 in the tuning is 0.1 in the world, so the smash is met at 0.457 + 0.1 =
    // 0.557. The call with the extra true leaves this offset out and gives 0.457.
    parameter.player.ReceiveRangeSettingsForVor[ToInt(Range::Smash)].offset = {0, 1, 0};
    using namespace AnimationStateName;
    const auto none = BadsinPlayerAnimationPresetData::GetTiming(Id::Tavrin, WAIT_LOOP_CENTER, parameter);
    // A state without a stroke has no frame at which the shuttle is met, and -1 says so. Callers
    // must check for it before using the timing.
    EXPECT_EQ(none.frame, -1);
    const auto smash = BadsinPlayerAnimationPresetData::GetTiming(Id::Vorlune, JAMP_SMASH, parameter);
    EXPECT_EQ(smash.frame, 5);
    ExpectNear(smash.localPosition, {0.022f, 0.557f, -0.102f});
    ExpectNear(BadsinPlayerAnimationPresetData::GetTiming(Id::Vorlune, JAMP_SMASH, parameter, true).localPosition,
               {0.022f, 0.457f, -0.102f});
    const auto left = BadsinPlayerAnimationPresetData::GetTiming(Id::Jexon, SHOT_BACK_MID_LEFT, parameter);
    EXPECT_EQ(left.frame, 14);
    ExpectNear(left.localPosition, {-0.13f, 0.095f, -0.085f});
    // The time to the hit is the frame divided by 60, so 0.18333 seconds stands for frame 11.
    EXPECT_NEAR(BadsinPlayerAnimationPresetData::GetTiming(Id::Tavrin, SHOT_HIGH_CENTER, parameter).ToHitTime(),
                0.18333f, 1e-4f);
    EXPECT_EQ(BadsinConstants::ToAnimationStateHash(BadsinShotVariation::Smash), JAMP_SMASH);
    EXPECT_EQ(BadsinConstants::ToShotInteraction(BadsinOrbitType::SpRising, false, false),
              BadsinShotInteraction::SpRising);
    EXPECT_EQ(BadsinConstants::ToShotInteraction(BadsinOrbitType::Clear, true, true),
              BadsinShotInteraction::BestFlicked);
}

/// A clear from the user's half over the net, with a tuning whose curve rises.
class BadsinFlight : public testing::Test {
protected:
    BadsinFlight() {
        // The arc's height is -(S.y + E.y) x distance x u²(1 - u); S.x = -E.y keeps the level run steady.
        for (BadsinParameter::OrbitSettings* settings :
             {&parameter.orbitSettings[0], static_cast<BadsinParameter::OrbitSettings*>(&parameter.zigzagOrbitSettings),
              static_cast<BadsinParameter::OrbitSettings*>(&parameter.teleportOrbitSettings)}) {
            // With these values the height is 3.4 x distance x u²(1 - u). It is greatest at u =
            // 2/3, about 0.5 for a distance of 1, so the shuttle clearly rises before it falls.
            settings->StartVelocity = {2, -1.4f};
            settings->EndVelocity = {0, -2};
        }
        parameter.risingOrbitSettings.ThroughPoints = {{0, 0.5f, 0.3f}, {0, 0.4f, 0.7f}};
    }

    BadsinOrbitComputeResult Fly(BadsinOrbitType kind, float time = 1) {
        // Each call overwrites the shared trace from its start, so a test must look at one
        // flight's points before it flies the next.
        IBadsinOrbitFomula& formula = bundle.Prepare(kind, from, to, time, parameter, 1);
        return BadsinComputer::ComputeFromTo(trace, formula, 0);
    }

    BadsinParameter parameter;
    BadsinFomulaBundle bundle;
    BadsinComputer::Trace trace = BadsinComputer::CreateTraceArray();
    Vec3 from{0.1f, 0.1f, 0.5f};
    Vec3 to{-0.1f, 0, -0.5f};
};

TEST_F(BadsinFlight, APlainFlightLandsOnItsDestinationJustAfterItsTime) {
    const BadsinOrbitComputeResult result = Fly(BadsinOrbitType::Clear);
    ExpectNear(result.landingPosition, to, 1e-3f);
    // The trace has 30 steps a second. Its 31 valid points, 0 to 30, cover exactly one second, and
    // the landing is dated one step after the last of them.
    EXPECT_NEAR(result.landingTime, 1 + 1.0f / 30, 1e-4f);
    EXPECT_EQ(result.validTraceDataCount, 31);
    EXPECT_GT(result.maxHeight, from.y);
    // A time after the landing is held at the last valid point, index 30, instead of reading stale
    // entries behind it.
    ExpectNear(BadsinComputer::PullStatusFromTime(trace, result.validTraceDataCount, 5).position, trace[30].position);
    ExpectNear(BadsinComputer::PullStatusFromTime(trace, result.validTraceDataCount, 0.5f).position,
               trace[15].position);

    BadsinComputer::Trace buffer(300);
    // Only points after the given time are copied and counted: none from the landing on, one from
    // step 29, and 30 from the start, since point 0 itself is left out.
    EXPECT_EQ(
        BadsinComputer::PullStatusFromTimeBetweenAlive(trace, result.validTraceDataCount, result.landingTime, buffer),
        0);
    EXPECT_EQ(BadsinComputer::PullStatusFromTimeBetweenAlive(trace, result.validTraceDataCount, 29.0f / 30, buffer), 1);
    EXPECT_EQ(BadsinComputer::PullStatusFromTimeBetweenAlive(trace, result.validTraceDataCount, 0, buffer), 30);
}

TEST_F(BadsinFlight, AFlightThatNeverComesDownIsEmpty) {
    // The curve stops at half the way, where the arc is still climbing towards its top at two
    // thirds. The shuttle never reaches the floor, and the result has no valid points at all.
    parameter.orbitSettings[0].ProgressCurve = Curve::Linear(0, 0, 1, 0.5f);
    const BadsinOrbitComputeResult result = Fly(BadsinOrbitType::Clear, 30);
    EXPECT_FALSE(BadsinOrbitComputeResultExtensions::CanMove(result));
    EXPECT_EQ(result.validTraceDataCount, 0);
}

TEST_F(BadsinFlight, SpecialFlightsEndWhereTheyAimAndMoveOffTheLineOnTheWay) {
    for (const BadsinOrbitType kind :
         {BadsinOrbitType::SpZigZag, BadsinOrbitType::SpTeleport, BadsinOrbitType::SpRising}) {
        const BadsinOrbitComputeResult result = Fly(kind);
        ASSERT_TRUE(BadsinOrbitComputeResultExtensions::CanMove(result)) << ToInt(kind);
        ExpectNear(result.landingPosition, to, 2e-3f);
        float widest = 0;
        // The unit vector of the straight way on the floor. Taking a point's share along it away
        // leaves the sideways distance, which is what is measured below.
        const Vec3 line = Normalized(Vec3(to.x - from.x, 0, to.z - from.z));
        for (int i = 0; i < result.validTraceDataCount; ++i) {
            const Vec3 level{trace[size_t(i)].position.x - from.x, 0, trace[size_t(i)].position.z - from.z};
            widest = std::max(widest, Length(level - line * Dot(level, line)));
        }
        // The rising flight is left out because its through points have x = 0 and so give it no
        // sideways swing to look for.
        if (kind != BadsinOrbitType::SpRising) EXPECT_GT(widest, 0.05f) << ToInt(kind);
    }
    // The teleport is flown again because the loop ended with the rising flight, whose points are
    // now in the trace.
    Fly(BadsinOrbitType::SpTeleport);
    bool hidden = false;
    for (int i = 0; i < 30; ++i) hidden |= trace[size_t(i)].isHide;
    EXPECT_TRUE(hidden) << "the teleport vanishes on the way";

    parameter.boomerangOrbitSettings.LeftThroughPoint = {0.4f, 0.3f, 0};
    parameter.boomerangOrbitSettings.RightThroughPoint = {-0.4f, 0.3f, 0};
    // This start is carried through the left point, so the search below must look for that one and
    // not for the right one.
    EXPECT_TRUE(BadsinBoomerangFomula::IsThroughToLeft(from, parameter.boomerangOrbitSettings));
    const BadsinOrbitComputeResult boomerang = Fly(BadsinOrbitType::SpBoomerang);
    ASSERT_TRUE(BadsinOrbitComputeResultExtensions::CanMove(boomerang));
    bool passed = false;
    // The trace holds separate samples and may step over the exact point, so coming within 0.02 of
    // it counts as passing.
    for (int i = 0; i < boomerang.validTraceDataCount; ++i)
        passed |= Distance(trace[size_t(i)].position, parameter.boomerangOrbitSettings.LeftThroughPoint) < 0.02f;
    EXPECT_TRUE(passed);
}

/// A court six units deep each side, the net at the origin, as the venue lays it out.
class BadsinCourtTest : public Testing::EngineTest {
protected:
    BadsinCourtTest() {
        // The court keeps the pointer and reads the tuning when asked, which lets a test change
        // values after this constructor. The parameter is declared before the court and so
        // outlives it.
        court.SetParameter(&parameter);
        court.InitializeAreas({0.45f, 0, 0.9f}, {-0.45f, 0, 0}, {0.3f, 0, 0.67f}, {-0.3f, 0, 0}, {0, 0, 0.2f},
                              {0.1f, 0, 0.3f}, {0, 0, -1}, 0.3f, 0.4f, 0.3f);
    }

    BadsinParameter parameter;
    BadsinCourt court;
};

TEST_F(BadsinCourtTest, AreasMirrorToTheComputersHalf) {
    using Area = BadsinCourt::Area;
    // The point is the very corner of the court, so both limits belong to the area; a step of 0.01
    // further out in x is outside.
    EXPECT_TRUE(court.Inbounds({0.3f, 0, 0.67f}, false)) << "a line is in";
    EXPECT_FALSE(court.Inbounds({0.31f, 0, 0.5f}, false));
    EXPECT_TRUE(court.Inbounds({-0.2f, 0, -0.5f}, true));
    // A point exactly on the net line counts as the user's side.
    EXPECT_FALSE(BadsinCourt::IsMirrorSide({0, 0, 0}));
    const BadsinCourt::Rect rect = court.GetAreaRect(Area::Smash);
    // Mirroring twice must give the same rectangle back, with its minimum and maximum still in
    // their proper places.
    const BadsinCourt::Rect twice = BadsinCourt::Mirror(BadsinCourt::Mirror(rect));
    EXPECT_EQ(twice.xMin, rect.xMin);
    EXPECT_EQ(twice.yMax, rect.yMax);
    EXPECT_NEAR(court.GetAreaRect(Area::LeftOutShot).width(), 0.9f / 5, 1e-5f);
    // The area for missed shots begins at 70 percent of the court's depth: 0.67 x 0.7 = 0.469. The
    // rectangle's y is the world's z.
    EXPECT_NEAR(court.GetAreaRect(Area::MissShot).yMin, 0.67f * 0.7f, 1e-5f);

    Vec3 position{0}, forward{0};
    court.GetServePosition(position, forward, false, true);
    // The serving spot given to the fixture has z = 0.3 and faces -z. On the computer's half both
    // are turned over, so the server still faces the net.
    ExpectNear(position, {0.1f, 0, -0.3f});
    ExpectNear(forward, {0, 0, 1});
    ExpectNear(court.ClampPositionByMovableArea({5, 0, -5}, true), {0.45f, 0, -0.9f}, 1e-4f);

    Vec3 crossing{0};
    // The path from z = 0 to 1 crosses the front line at 0.469 and the crossing point is filled
    // in. The second path ends at 0.1, short of the line, and yields false.
    EXPECT_TRUE(court.IsMissShotFrontLineIntersection(crossing, {0, 0, 0}, {0, 0, 1}, false));
    ExpectNear(crossing, {0, 0, 0.67f * 0.7f});
    EXPECT_FALSE(court.IsMissShotFrontLineIntersection(crossing, {0, 0, 0}, {0, 0, 0.1f}, false));
}

TEST_F(BadsinCourtTest, AimPointsFollowTheGridAndTheFlick) {
    using Area = BadsinCourt::Area;
    // Index 4 is the centre cell. Its offset becomes 0.1 in x and -0.1 in z, and its height of 5
    // is dropped. The court's middle is at 0.335, so z is 0.235 before both axes are negated for
    // the computer's half.
    parameter.court.CourtReceiveSettings.Offsets[4] = {1, 5, -1};
    const Vec3 middle =
        court.CalculateReceiveOrigin(Area::Court, true, BadsinShotDirection::Center, BadsinShotDistance::Middle);
    ExpectNear(middle, -Vec3(0.1f, 0, 0.335f - 0.1f));
    // The right service court reads the left one's table, mirrored.
    parameter.court.LeftServeReceiveSettings.Offsets[2] = {1, 0, 0};
    const Vec3 leftCell =
        court.GetReceiveOriginOffset(Area::RightService, BadsinShotDirection::Left, BadsinShotDistance::Near);
    ExpectNear(leftCell, {-0.1f, 0, 0});

    // A straight flick from the centre line gives exactly the origin of the far centre cell,
    // without any random spread.
    const Vec3 straight = court.CalculateShotPointByUser(Area::Court, true, Id::Tavrin, {0, 0, 0.5f}, {0, 1},
                                                         BadsinShotDistance::Far, false);
    ExpectNear(straight,
               court.CalculateReceiveOrigin(Area::Court, true, BadsinShotDirection::Center, BadsinShotDistance::Far));
    const Vec3 serve = court.CalculateServePoint(Area::LeftService, true, Id::Tavrin, {0.3f, 0, 0.5f}, {0, 1},
                                                 BadsinShotDirection::Center, BadsinShotDistance::Middle, true);
    EXPECT_TRUE(court.Inbounds(Area::LeftService, true, serve)) << "a serve ignores where its server stands";
    // The computer's aim is scattered at random, so one draw would prove little. A radius of 0.5
    // in the tuning allows 0.05 in the world on each axis, plus a little for float rounding.
    for (int draw = 0; draw < 20; ++draw) {
        parameter.court.CourtReceiveSettings.Radiuses[0] = 0.5f;
        const Vec3 point = court.CalculateShotPointByComAi(Area::Court, false, BadsinShotDirection::Left,
                                                           BadsinShotDistance::Near, false);
        const Vec3 origin =
            court.CalculateReceiveOrigin(Area::Court, false, BadsinShotDirection::Left, BadsinShotDistance::Near);
        EXPECT_LE(std::abs(point.x - origin.x), 0.05f + 1e-6f);
        EXPECT_LE(std::abs(point.z - origin.z), 0.05f + 1e-6f);
    }
}

}  // namespace
}  // namespace App::Sports::Badsin

namespace App::Sports::Badsin {
namespace {

/// The shipped tuning, as a match loads it.
class BadsinShippedTuning : public Testing::EngineTest {
protected:
    // The tuning is added as a component to an object here, while the tests above construct it
    // directly and see its defaults. Only a reference is kept, so the object must stay alive for
    // the whole test.
    BadsinShippedTuning() : parameter(*GameObject::Create("Tuning")->AddComponent<BadsinParameter>()) {}

    /// The last time of the flight, after its top, at which the shuttle is still at least `height` up.
    static float LastTimeAbove(const BadsinComputer::Trace& trace, const BadsinOrbitComputeResult& result,
                               float height) {
        // Later points overwrite earlier ones, so the last one that is high enough remains, and
        // its index divided by the steps per second is the time. A flight that never gets that
        // high gives 0.
        float last = 0;
        for (int i = 0; i < result.validTraceDataCount; ++i) {
            if (trace[size_t(i)].position.y >= height) last = float(i) / BadsinComputer::TraceStepOnSecond;
        }
        return last;
    }

    BadsinParameter& parameter;
    BadsinFomulaBundle bundle;
    BadsinComputer::Trace trace = BadsinComputer::CreateTraceArray();
};

TEST_F(BadsinShippedTuning, EveryShotCrossesTheNetAndComesDownWhereItAims) {
    const float net = 0.155f;
    for (const BadsinOrbitType kind :
         {BadsinOrbitType::Clear, BadsinOrbitType::Drive, BadsinOrbitType::Lob, BadsinOrbitType::Serve,
          BadsinOrbitType::Miss, BadsinOrbitType::SpHoming, BadsinOrbitType::SpZigZag, BadsinOrbitType::SpTeleport,
          BadsinOrbitType::SpRising, BadsinOrbitType::SpBoomerang}) {
        // Special smashes are struck from a jump, so they start at 0.31 instead of 0.1.
        const Vec3 from = BadsinConstants::IsSpSmash(kind) ? Vec3(0, 0.31f, 0.5f) : Vec3(0.05f, 0.1f, 0.4f);
        const Vec3 to{-0.1f, 0, -0.45f};
        // The distance is measured along the floor. Leaving the start's height in would make it
        // longer, and with it the flight time.
        const float time =
            parameter.DistanceToTimeOnShot(Id::Tavrin, kind, Distance(Vec3(from.x, 0, from.z), to), false);
        const auto result = BadsinComputer::ComputeFromTo(trace, bundle.Prepare(kind, from, to, time, parameter, 1), 0);
        ASSERT_TRUE(BadsinOrbitComputeResultExtensions::CanMove(result)) << ToInt(kind);
        ExpectNear(result.landingPosition, to, 0.01f);
        EXPECT_GT(result.landingTime, 0.3f) << ToInt(kind);
        EXPECT_LT(result.landingTime, 3) << ToInt(kind);
        for (int i = 1; i < result.validTraceDataCount; ++i) {
            const Vec3 a = trace[size_t(i - 1)].position, b = trace[size_t(i)].position;
            // The net stands at z = 0 and the trace may have no point there, so the two neighbours
            // around it are used. The lower of them must clear the net, which covers every height
            // on the straight line between them.
            if (a.z >= 0 && b.z < 0) EXPECT_GT(std::min(a.y, b.y), net) << "kind " << ToInt(kind) << " hits the net";
        }
    }
}

TEST_F(BadsinShippedTuning, AChanceBallHangsHighEnoughForAJumpSmash) {
    // A mishit from the computer's half towards the user's back court, and the user's smash racket above it.
    const Vec3 from{0, 0.06f, -0.3f}, to{0.05f, 0, 0.55f};
    const float time =
        parameter.DistanceToTimeOnShot(Id::Korrin, BadsinOrbitType::Miss, Distance(Vec3(from.x, 0, from.z), to), false);
    const auto result =
        BadsinComputer::ComputeFromTo(trace, bundle.Prepare(BadsinOrbitType::Miss, from, to, time, parameter, 1), 0);
    // The offset in the tuning is ten times the world's scale and has to be converted before it is
    // added to the height of 0.25.
    const float racket =
        0.25f + BadsinMath::ToMeter(parameter.GetReceiveRangeSettings(Id::Tavrin, BadsinReceiveRange::Smash)->offset.y);
    // The 21 frames at 60 a second make 0.35 seconds, and the time to the top of the jump comes on
    // top. The shuttle must still be at racket height 0.3 seconds after that.
    const float jump = (16 + 5) / 60.0f + parameter.GetJumpTimeOnMaxHeight(Id::Tavrin);
    EXPECT_GT(LastTimeAbove(trace, result, racket), jump + 0.3f) << "time to walk under it and jump";
    EXPECT_GT(parameter.CalculateShootCooldownTime(Id::Tavrin), 0);
    EXPECT_LT(parameter.CalculateShootCooldownTime(Id::Tavrin), 0.5f);
    // About a dozen hits fill the SP gauge.
    const float perHit = parameter.CalculateSpGaugeAddAmount(Id::Tavrin, BadsinOrbitType::Clear);
    // Together the two limits mean that the gauge needs more than six hits and fewer than twenty.
    EXPECT_GT(perHit * 20, parameter.player.SpGaugeMaxAmount);
    EXPECT_LT(perHit * 6, parameter.player.SpGaugeMaxAmount);
}

TEST_F(BadsinCourtTest, AVenueWithoutItsRootOrALocatorCannotBePlayed) {
    // Returns the message of the error, or an empty string if nothing was thrown, so that a venue
    // accepted by mistake fails the text comparison.
    const auto failure = [] {
        try {
            BadsinStadiumRoot::Require();
        } catch (const DataError& error) {
            return std::string(error.what());
        }
        return std::string();
    };
    EXPECT_THAT(failure(), testing::HasSubstr("has no BadsinStadiumRoot"));
    // One child named A serves for all nine locators that are given. The two left out must be
    // reported by their field names.
    const Ref<GameObject> venue = Build(R"({"name": "Court", "components": [{"type": "BadsinStadiumRoot",
        "m_judgeGlimbo": "A", "m_judgeSquonk": "A", "m_PointArea01": "A", "m_PointArea02": "A", "m_CourtCenter": "A",
        "m_Start": "A", "m_ReceiveArea01": "A", "m_NetPost01": "A", "m_NetPost02": "A"}],
        "children": [{"name": "A"}]})");
    EXPECT_THAT(venue->GetComponent<BadsinStadiumRoot>()->missingLocators(),
                testing::ElementsAre("m_ReceiveArea02", "m_FloorCollision"));
    // Now the root is found, so the error is a different one: it names the venue's object and
    // lists every missing locator at once.
    EXPECT_THAT(failure(), testing::HasSubstr("Court (BadsinStadiumRoot) has no m_ReceiveArea02, m_FloorCollision"));
}

}  // namespace
}  // namespace App::Sports::Badsin
