// Clay shooting: the flight that lands a clay where it was rolled to, the special gauge's glide and its combo, the
// drag's turn, the power-ups and their counts, the score and lives that stay in range, and the tuning that could never
// land a clay.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/sports/shotrn/shot_util.h"
#include "app/sports/shotrn/shotrn_efficacy.h"
#include "app/sports/shotrn/shotrn_parameter.h"
#include "app/sports/shotrn/shotrn_player.h"
#include "app/sports/shotrn/shotrn_special_manager.h"
#include "framework/resource/parameter_check.h"
#include "tests/framework/framework_fixture.h"

namespace App::Sports::Shotrn {
namespace {

// Works the launch out in reverse and then flies it: the speed that reaches the target, the time
// that takes, and the place after that time, which must be the target again. All calls have to
// agree on the angle and on the gravity of 0.98.
TEST(ShotrnFlight, ALaunchLandsAtItsDistanceWhenItsTimeIsUp) {
    const Vec3 start{0.2f, 0.1f, 3}, end{-0.4f, 0.1f, -0.5f};
    for (const float elevation : {15.0f, 30.0f, 60.0f}) {
        const float v0 = ShotUtil::CalculateInitVelocity(start, end, elevation, 0.98f);
        ASSERT_GT(v0, 0) << elevation;
        // Needs no gravity of its own: distance over the ground and horizontal speed settle the
        // time.
        const float time = ShotUtil::CalculateTimeWhenDropped(start, end, v0, elevation);
        // Yaw is measured from +z towards +x, hence x before z in atan2. Here -0.6 and -3.5 give
        // about -170 degrees.
        const float yaw = glm::degrees(std::atan2(end.x - start.x, end.z - start.z));
        const Vec3 landed = ShotUtil::CalculateObliqueProjectionByTime(start, v0, elevation, yaw, 0.98f, time);
        EXPECT_NEAR(glm::distance(landed, end), 0, 1e-4f) << elevation;
        EXPECT_EQ(ShotUtil::CalculateObliqueProjectionByTime(start, v0, elevation, yaw, 0.98f, 0), start);
    }
    // Out of reach at this angle, straight up, or flat: no speed, and so no flight time either.
    EXPECT_EQ(ShotUtil::CalculateInitVelocity(start, start + Vec3(0, 5, 1), 20, 0.98f), 0);
    EXPECT_EQ(ShotUtil::CalculateInitVelocity(start, end, 0, 0.98f), 0);
    // The speed of 0 that marks an impossible launch has to give a time of 0 too, not a division
    // by zero.
    EXPECT_EQ(ShotUtil::CalculateTimeWhenDropped(start, end, 0, 30), 0);
}

TEST(ShotrnFlight, TheSwerveIsSidewaysAndHeldToTheCurvesRange) {
    Curve rising = Curve::Linear(0, 0, 1, 2);
    // At a quarter of the way the curve stands at 0.5, and with a width of 0.3 that moves the clay
    // 0.15 along x, square to its flight along z.
    EXPECT_NEAR(glm::distance(ShotUtil::AddCurve({0, 0, 1}, rising, 0.3f, 0.25f), Vec3(0.15f, 0, 0)), 0, 1e-6f);
    EXPECT_NEAR(glm::distance(ShotUtil::AddCurve({0, 0, 1}, rising, 0.3f, 1), Vec3(0.3f, 0, 0)), 0, 1e-6f)
        << "a curve value of 2 counts as 1";
}

TEST(ShotrnSpecialGauge, StepsAreWholeAndTheTopIsReachedOnceByTheGlide) {
    ShotrnSpecialManager gauge;
    Trackable owner;
    int full = 0, empty = 0;
    std::vector<float> rates;
    gauge.SetOnSpecialGaugeFull(Bind(&owner, [&full] { ++full; }));
    gauge.SetOnSpecialGaugeEmpty(Bind(&owner, [&empty] { ++empty; }));
    gauge.AddCurrentSpecialRateObserve(Bind(&owner, [&rates](float rate) { rates.push_back(rate); }));
    // Rounding applies to the sum and goes to the even neighbour: 0 + 0.5 gives 0, while 1 + 0.5
    // further down gives 2. Rounding the step alone would have left that at 1.
    gauge.IncrementSpecialGauge(0.5f);
    EXPECT_EQ(gauge.targetSpecialGaugeAmount(), 0) << "half to even";
    gauge.IncrementSpecialGauge(1);
    gauge.IncrementSpecialGauge(0.5f);
    EXPECT_EQ(gauge.targetSpecialGaugeAmount(), 2);
    EXPECT_EQ(gauge.currentSpecialGaugeAmount(), 0) << "the shown amount waits for the glide";
    // Far more than fits; the target is held at 100.
    gauge.IncrementSpecialGauge(250);
    EXPECT_EQ(gauge.targetSpecialGaugeAmount(), 100);
    // Ten seconds of updates, many of them after the top has been reached, and still the full
    // callback comes only once.
    for (int tick = 0; tick < 600; ++tick) gauge.Update(1.0f / 60);
    EXPECT_EQ(gauge.currentSpecialGaugeAmount(), 100);
    EXPECT_EQ(full, 1);
    // Sets the shown amount at once, without a glide, and tells the observer.
    gauge.SetRate(0.5f);
    EXPECT_FLOAT_EQ(rates.back(), 0.5f);
    // A negative rate is ignored and not taken as 0: the amount stays at 50 and the empty callback
    // does not run.
    gauge.SetRate(-1);
    EXPECT_EQ(gauge.currentSpecialGaugeAmount(), 50);
    gauge.SetRate(0);
    EXPECT_EQ(empty, 1);
    EXPECT_EQ(rates.back(), 0);
}

// Starts with three lives, the most there can be, and gives weight to three of the five power-ups,
// so only those can be drawn at random.
class ShotrnPowerUps : public testing::Test {
protected:
    ShotrnPowerUps() {
        data.lifeAmount.SetValue(3);
        auto& ufo = parameter;
        ufo.lifeUpEfficacySetting.efficacyGeneralSetting.m_Probabillity = 10;
        ufo.addMaxRateScoreEfficacySetting.efficacyGeneralSetting.m_Probabillity = 10;
        ufo.maxSpecialGaugeEfficacySetting.efficacyGeneralSetting.m_Probabillity = 10;
    }

    ShotrnUFOParameter parameter;
    ShotrnGameMetaData data;
    // Built from data, so it has to be declared after it.
    ShotrnGameMetaDataManager manager{data};
};

TEST_F(ShotrnPowerUps, TheFiveAreBuiltFromTheirOwnDefaultSettings) {
    // Uses fresh parameters in place of the fixture's, whose weights would let the draw at the end
    // return something.
    ShotrnEfficacyOrganizer organizer(ShotrnUFOParameter{}, manager);
    ASSERT_EQ(organizer.efficacies().size(), 5u);
    using enum EfficacyType;
    const std::vector<EfficacyType> kinds{SlowNextClaySet, LifeUp, MaxSpecialGauge, AddMaxRateScore, IncreaseAimArea};
    for (size_t index = 0; index < kinds.size(); ++index)
        EXPECT_EQ(organizer.efficacies()[index]->efficacyType(), kinds[index]);
    EXPECT_EQ(ToInt(organizer.ChoiceRandomEfficacy()), 0) << "no weight anywhere: the UFO carries nothing";
}

TEST_F(ShotrnPowerUps, ImmediateOnesActOnceAndOnlyWhenOffered) {
    ShotrnEfficacyOrganizer organizer(parameter, manager);
    // Half of the score is added, so 1000 becomes 1500. A second trigger that still acted would
    // make it 2250.
    manager.SetCurrentScore(1000);
    organizer.UseEfficacy(EfficacyType::AddMaxRateScore);
    organizer.EffectTrigger(EfficacyTriggerTiming::Immediate);
    EXPECT_EQ(manager.currentScore(), 1500);
    organizer.EffectTrigger(EfficacyTriggerTiming::Immediate);
    EXPECT_EQ(manager.currentScore(), 1500) << "a count of 0 ends it within its hit";
    EXPECT_FALSE(organizer.IsEffect(EfficacyType::AddMaxRateScore));

    // The draw is random, so one is no proof. Were life-up still among three equal weights, fifty
    // draws would miss it only about twice in a billion.
    for (int draw = 0; draw < 50; ++draw)
        EXPECT_NE(organizer.ChoiceRandomEfficacy(), EfficacyType::LifeUp) << "3 lives";
    data.spGaugeAmount = 20;
    organizer.UseEfficacy(EfficacyType::MaxSpecialGauge);
    organizer.EffectTrigger(EfficacyTriggerTiming::Immediate);
    EXPECT_EQ(manager.incrementSpecialGaugeValue(), 70);
    // Used directly, past the draw that would have withheld it, to show that the limit of three
    // holds here as well.
    organizer.UseEfficacy(EfficacyType::LifeUp);
    organizer.EffectTrigger(EfficacyTriggerTiming::Immediate);
    EXPECT_EQ(manager.currentLifeAmount(), 3) << "never above three";
}

TEST_F(ShotrnPowerUps, TheSlowVolleysWearOffVolleyByVolley) {
    // Set before the organizer is built, which takes its settings from the parameters it is given.
    parameter.slowNextClaySetEfficacySetting.efficacyGeneralSetting.m_EffectiveCount = 2;
    ShotrnEfficacyOrganizer organizer(parameter, manager);
    organizer.UseEfficacy(EfficacyType::SlowNextClaySet);
    for (int volley = 0; volley < 2; ++volley) {
        // Put back before each volley, so the check below shows that the trigger set the slow
        // speed again and not that the last one was left standing.
        data.clayShotParameter.speed = 3;
        organizer.EffectTrigger(EfficacyTriggerTiming::BeforeShootClayEvery);
        EXPECT_EQ(manager.claySpeed(), parameter.slowNextClaySetEfficacySetting.claySpeed);
        EXPECT_TRUE(organizer.IsEffect(EfficacyType::SlowNextClaySet));
        // The count falls after the volley, not at the trigger, so with a count of 2 the effect
        // still holds during the second and is over only after it.
        organizer.DecreaseTrigger(EfficacyDecreaseTiming::AfterShootClay);
    }
    EXPECT_FALSE(organizer.IsEffect(EfficacyType::SlowNextClaySet));
}

TEST(ShotrnScore, ScoreAndLivesStayInRangeWhateverIsAdded) {
    ShotrnGameMetaData data;
    ShotrnGameMetaDataManager manager(data);
    // The sum is formed in 64 bits, since 5000 more than the largest int would overflow before it
    // could be held in range.
    manager.SetCurrentScore(int64_t(std::numeric_limits<int>::max()) + 5000);
    EXPECT_EQ(manager.currentScore(), std::numeric_limits<int>::max());
    manager.SetCurrentScore(-3);
    EXPECT_EQ(manager.currentScore(), 0);
    manager.SetCurrentLifeAmount(4);
    EXPECT_EQ(manager.currentLifeAmount(), 3);
    manager.SetCurrentLifeAmount(-1);
    EXPECT_EQ(manager.currentLifeAmount(), 0);
    AddMaxRateScoreSetting rate;
    // Even a score of 0 earns at least one point.
    EXPECT_EQ(rate.CalcAdditionalScore(0), 1);
    ShotrnComboParameter combo;
    EXPECT_EQ(combo.GetComboReward(0), 0);
    // The reward has reached 100 by a combo of three, and longer ones earn no more.
    EXPECT_EQ(combo.GetComboReward(3), 100);
    EXPECT_EQ(combo.GetComboReward(9), 100);
}

TEST(ShotrnSpecialCombo, AMissBeforeTheSpecialDoesNotBreakItsFirstVolley) {
    ShotrnGameMetaData data;
    data.lostCount = 2;
    data.comboCount = 4;
    // Clears the misses and the run of normal play. Without that the 2 misses would spoil the
    // first volley, and two clean volleys would bring the count to 6 and not to 2.
    data.BeginSpecialCombo();
    EXPECT_TRUE(data.JudgeSpecialVolley()) << "five hits after a miss of normal play are a clean volley";
    EXPECT_TRUE(data.JudgeSpecialVolley());
    EXPECT_EQ(data.comboCount, 2);
    data.lostCount = 1;
    EXPECT_FALSE(data.JudgeSpecialVolley());
    EXPECT_EQ(data.comboCount, 2) << "a broken volley leaves the run for the play phase to pay";
    EXPECT_EQ(data.lostCount, 0) << "each volley is judged on its own misses";
}

TEST(ShotrnDrag, OneGestureTurnsAsFarAtAnyFrameRate) {
    ShotrnPlayerInputParameter input;
    input.rotRateHorizontal = 5;
    input.rotRateVertical = 5;
    // 300 pixels right and 60 down, as 30 frames a second sees it and as 60 does.
    const auto turn = [&input](int ticks) {
        Vec3 total{0};
        // The gesture is cut into equal steps and the turns are summed. Since DragTurn takes no
        // frame time, 9 steps and 18 must come to the same total.
        for (int tick = 0; tick < ticks; ++tick) total += ShotrnPlayer::DragTurn(Vec2(300, 60) / float(ticks), input);
        return total;
    };
    EXPECT_NEAR(glm::distance(turn(9), turn(18)), 0, 1e-4f);
    // With a rate of 5 a pixel turns a twelfth of a degree: 300 of them make 25 degrees about y,
    // and 60 make 5 about x.
    EXPECT_NEAR(turn(9).y, -25, 1e-4f) << "300 pixels turn 25 degrees";
    EXPECT_NEAR(turn(9).x, -5, 1e-4f);
    input.inverseInputHorizontal = true;
    input.inverseInputVertical = true;
    EXPECT_NEAR(glm::distance(turn(9), Vec3(5, 25, 0)), 0, 1e-4f) << "inverted, the aim follows the finger";
}

TEST(ShotrnTuning, RangesThatCouldNeverLandAClayAreReplacedByTheDefaults) {
    struct Case {
        MinMaxValue elevation, distance;
        size_t faults;
    };
    const ShotrnClayRandomParameter defaults;
    // The last number is the count of faults, two for each bad range. An elevation that touches 0
    // or 90 is flat or straight up; the last row has a distance of 0 as well, and so four.
    for (const Case& each :
         {Case{{10, 80}, {1, 4}, 0}, Case{{0, 40}, {1, 4}, 2}, Case{{20, 90}, {1, 4}, 2}, Case{{-5, 30}, {0, 4}, 4}}) {
        ShotrnClayRandomParameter block;
        block.verticalAngle = each.elevation;
        block.distance = each.distance;
        // Discards faults left from earlier, so the count below belongs to this row alone.
        Faults::Take();
        Fwk::ParameterCheck check("Parameter/Shotrn/Stage/ShotrnStage9");
        // Corrects the block in place; the name given to the check above is what the fault text
        // must mention.
        CheckClayRandom(check, "clayRandomParameter.", block);
        const std::vector<std::string> faults = Faults::Take();
        EXPECT_EQ(faults.size(), each.faults) << each.elevation.min;
        if (each.faults == 0) continue;
        EXPECT_THAT(faults.front(), testing::HasSubstr("ShotrnStage9"));
        EXPECT_EQ(block.verticalAngle, defaults.verticalAngle);
    }
}

TEST(ShotrnTuning, ACharacterWithoutARowShootsWithNeutralAbilities) {
    ShotrnPlayerParameter player;
    // The single default row answers for Tavrin with a scale of 3. Corvy finds no row and gets the
    // neutral 2 and 1.5.
    player.m_CharacterParameterArray = {ShotrnCharacterParameter{}};
    EXPECT_FLOAT_EQ(player.GetShotAnimationScale(CharacterAlias::Id::Tavrin), 3);
    EXPECT_FLOAT_EQ(player.GetShotAnimationScale(CharacterAlias::Id::Corvy), 2);
    EXPECT_FLOAT_EQ(player.GetHitBoxBonusScale(CharacterAlias::Id::Corvy), 1.5f);
    EXPECT_EQ(ShotrnStageParameter::PathOf(12), "Parameter/Shotrn/Stage/ShotrnStage12");
}

}  // namespace
}  // namespace App::Sports::Shotrn
