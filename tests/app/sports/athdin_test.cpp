/*
 * Checks the scoring rules of a throwing event, from the release of a throw to the result of a
 * match. A rotating meter grades the needle's angle and gives a side and a rate; the release tests
 * pass a grade, a side and a rate of that kind to work out direction and elevation. Later tests
 * cover the landing sector, the record over several throws, the stored throws of a challenger and
 * the bonus for panels. Throughout, a record of -1 stands for a foul or for no valid throw, which
 * is kept apart from a score. Apart from the meter the fixture builds, the tests share no state,
 * so they can run in any order.
 */
#include <gmock/gmock.h>

#include "app/sports/athdin/athdin_calculation.h"
#include "app/sports/athdin/athdin_ex_manager.h"
#include "app/sports/athdin/athdin_ghost_manager.h"
#include "app/sports/athdin/athdin_layout.h"
#include "app/sports/athdin/athdin_parameter.h"
#include "app/sports/athdin/athdin_play_phase.h"
#include "app/sports/athdin/athdin_player.h"
#include "app/sports/athdin/athdin_power_gauge_manager.h"
#include "tests/support/engine_fixture.h"

namespace App::Sports::Athdin {
namespace {

using EvaluationType = UI::Common::EvaluationType;
using UI::Sports::Parts::UISportsAthdinThrowController;
using UI::Sports::Parts::UISportsAthdinThrowModel;

class AthdinTest : public Testing::EngineTest {
protected:
    // The widths are whole zone widths in degrees, and all three zones share the middle `rotate`.
    // They nest only when the widths grow from perfect to good, as in the grading tests below.
    static Ref<UISportsAthdinThrowController> Meter(int perfect, int great, int good, int rotate) {
        const Ref<GameObject> object = GameObject::Create("Meter");
        object->AddComponent<UISportsAthdinThrowModel>();
        const Ref<UISportsAthdinThrowController> meter = object->AddComponent<UISportsAthdinThrowController>();
        meter->SetGaugeParam(EvaluationType::Perfect, perfect, rotate);
        meter->SetGaugeParam(EvaluationType::Great, great, rotate);
        meter->SetGaugeParam(EvaluationType::Good, good, rotate);
        return meter;
    }
};

TEST_F(AthdinTest, AZoneIsItsWidthRoundItsMiddleInWholeDegrees) {
    const Ref<UISportsAthdinThrowController> meter = Meter(40, 45, 40, 90);
    const auto& perfect = meter->gaugeParam(EvaluationType::Perfect);
    // The amount is a share of the full circle, while the edges are in degrees: 90 - 20 = 70 and
    // 90 + 20 = 110. The stored rotation is the lower edge, not the middle that was passed in.
    EXPECT_NEAR(perfect.m_Amount, 40.0f / 360, 1e-6f);
    EXPECT_EQ(perfect.m_AmountMin, 70);
    EXPECT_EQ(perfect.m_AmountMax, 110);
    EXPECT_EQ(perfect.m_Rotate, 70);
    // 22.5 degrees either side is cut to 22.
    EXPECT_EQ(meter->gaugeParam(EvaluationType::Great).m_AmountMin, 68);
}

TEST_F(AthdinTest, TheNeedleIsGradedByTheBestZoneUnderItAndWhereItStandsInIt) {
    // The zones are 80 to 100, 60 to 120 and 40 to 140. A rate grows outwards from the edge of the
    // next better zone: at 110 it is (110 - 100) / 20 = 0.5. Good adds 1 to its share, so 130
    // gives 1 + (130 - 120) / 20 = 1.5. The middle itself, 90, counts as the lower side.
    const Ref<UISportsAthdinThrowController> meter = Meter(20, 60, 100, 90);
    struct Case {
        int needle;
        EvaluationType type;
        bool upper;
        float rate;
    };
    // Perfect and a miss write a rate of 0 rather than leaving it as it was.
    for (const Case& c : {Case{110, EvaluationType::Great, true, 0.5f},
                          {70, EvaluationType::Great, false, 0.5f},
                          {130, EvaluationType::Good, true, 1.5f},
                          {90, EvaluationType::Perfect, false, 0},
                          {150, EvaluationType::Miss, true, 0},
                          {10, EvaluationType::Miss, false, 0}}) {
        meter->RotateMeter(c.needle);
        // A value that no case expects, so a call that leaves the rate unwritten fails.
        float rate = 7;
        EXPECT_EQ(meter->GetEvaluationType(), c.type) << c.needle;
        EXPECT_EQ(meter->GetGaugeRate(rate), c.upper) << c.needle;
        EXPECT_FLOAT_EQ(rate, c.rate) << c.needle;
    }
}

TEST_F(AthdinTest, AZonePastTheTopGoesOnFromNought) {
    // The good zone runs from 330 to 370, which is 10 past the top, so a needle at 5 is still
    // good. The wrapped end at 10 is already a miss, whereas 352, the perfect zone's upper edge
    // before the top, still counts as perfect.
    const Ref<UISportsAthdinThrowController> meter = Meter(4, 10, 40, 350);
    for (const auto& [needle, type] : {std::pair{5, EvaluationType::Good},
                                       {10, EvaluationType::Miss},
                                       {352, EvaluationType::Perfect},
                                       {354, EvaluationType::Great}}) {
        meter->RotateMeter(needle);
        EXPECT_EQ(meter->GetEvaluationType(), type) << needle;
    }
}

TEST_F(AthdinTest, TheSectorHoldsItsEdgesAndNothingBehind) {
    AthdinCalculation calculation;
    // The middle of the sector points along +x, and its left edge lies towards +z. A negative turn
    // goes to the left, so -1 from the left edge and +1 from the right edge both step outside. The
    // last direction is neither level nor of unit length, yet it passes, as its heading is only
    // about 5.7 degrees off the middle.
    calculation.Initialize({1, 0, 0}, {}, {});
    const Vec3 left = calculation.limitL(), right = calculation.limitR();
    EXPECT_GT(left.z, 0);
    EXPECT_LT(right.z, 0);
    for (const auto& [direction, inside] : {std::pair{Vec3(1, 0, 0), true},
                                            {left, true},
                                            {right, true},
                                            {Vec3(-1, 0, 0), false},
                                            {AthdinCalculation::RotateVector(left, -1), false},
                                            {AthdinCalculation::RotateVector(right, 1), false},
                                            {Vec3(5, 3, 0.5f), true}}) {
        EXPECT_EQ(calculation.IsSuccess(direction, false), inside) << direction.x << " " << direction.z;
    }
    // With the flag set and a margin of 5 degrees, a throw 4 degrees past the edge still counts.
    EXPECT_TRUE(calculation.IsSuccess(AthdinCalculation::RotateVector(right, 4), true, 5));
}

TEST_F(AthdinTest, TheMatchIsTheBestThrowOrInTheExtraModeTheSumOfTheValidOnes) {
    struct Case {
        std::vector<int> throws;
        bool extra;
        int record;
    };
    // Fouls are skipped rather than subtracted, so the extra mode gives 50 + 60 = 110 million. An
    // extra-mode sum of 0 is reported as -1, just like a match of fouls alone.
    for (const Case& c : {Case{{50'000'000, -1, 60'000'000}, false, 60'000'000},
                          {{50'000'000, -1, 60'000'000}, true, 110'000'000},
                          {{-1, -1, -1}, false, -1},
                          {{-1, -1, -1}, true, -1},
                          {{0, -1}, true, -1}}) {
        EXPECT_EQ(AthdinPlayPhase::MatchRecord(c.throws, c.extra), c.record);
    }
    // The bonus is a percentage of the last argument: 150 % of 2,000,000 adds 3,000,000. A throw
    // of 0 or a foul gets no bonus, so a bonus can't turn it into a score.
    EXPECT_EQ(AthdinPlayPhase::WithBonus(40'000'000, 150, 2'000'000), 43'000'000);
    EXPECT_EQ(AthdinPlayPhase::WithBonus(0, 150, 2'000'000), 0);
    EXPECT_EQ(AthdinPlayPhase::WithBonus(-1, 150, 2'000'000), -1);
}

TEST_F(AthdinTest, ALettersChallengerCountsOnlyTheThrowsItHas) {
    struct Case {
        std::vector<int> data;
        int total, best, count;
    };
    // A foul takes nothing off the total, and an incomplete group of four is left out.
    for (const Case& c : {Case{{1, 2, 3, 5'000'000, 4, 5, 6, -1}, 5'000'000, 5'000'000, 2},
                          {{0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0, -1}, -1, -1, 3},
                          {{}, -1, -1, 0},
                          {{1, 2, 3, 7, 9}, 7, 7, 1}}) {
        AthdinGhostManager ghost;
        ghost.Load(c.data);
        EXPECT_EQ(ghost.totalScore(), c.total);
        EXPECT_EQ(ghost.bestScore(), c.best);
        // Fouls count as received throws, so the count tells three fouls from an empty letter
        // although the total is -1 for both. Asking for the throw just past the last one gives -1
        // as well.
        EXPECT_EQ(ghost.receivedCount(), c.count);
        EXPECT_EQ(ghost.GetPoint(c.count), -1);
    }
}

TEST_F(AthdinTest, AThrowIsStoredAsFourNumbersAndTheBestOfEqualThrowsIsTheFirst) {
    AthdinGhostManager ghost;
    ghost.AddWork({1.5f, 0, -0.25f}, 6'000'000);
    ghost.AddWork({0, 0, 0}, -1);
    // Each coordinate is stored as an int scaled by 10,000,000, so 1.5 becomes 15,000,000, and the
    // points follow unscaled. Loading divides again, which turns 10,000,000 back into 1.
    EXPECT_THAT(ghost.SaveData(), testing::ElementsAre(15'000'000, 0, -2'500'000, 6'000'000, 0, 0, 0, -1));
    ghost.Load(std::vector<int>{10'000'000, 0, 0, 8, 20'000'000, 0, 0, 8});
    EXPECT_EQ(ghost.GetPos(0), Vec3(1, 0, 0));
}

TEST_F(AthdinTest, TheChargeLevelCountsTheThresholdsReached) {
    const std::vector<float> thresholds{0.6f, 0.8f, 1.0f};
    for (const auto& [rate, level] : {std::pair{0.0f, 0}, {0.59f, 0}, {0.6f, 1}, {0.8f, 2}, {1.1f, 3}}) {
        EXPECT_EQ(AthdinPowerGaugeManager::LevelOf(rate, thresholds), level) << rate;
    }
    // Counting stops at the first threshold not reached: 0.9 passes 0.6 but not 1.0, so the 0.8
    // behind it adds nothing. The thresholds must therefore be in ascending order.
    EXPECT_EQ(AthdinPowerGaugeManager::LevelOf(0.9f, std::vector<float>{0.6f, 1.0f, 0.8f}), 1);
}

TEST_F(AthdinTest, TheReleaseLeavesTheMiddleAsTheNeedleLeavesThePerfectZone) {
    const Vec3 center{1, 0, 0}, left = AthdinCalculation::RotateVector(center, -15),
                                right = AthdinCalculation::RotateVector(center, 15);
    using P = AthdinPlayer;
    // A perfect release ignores the side and the rate, and a good one goes right to the edge of
    // its side whatever its rate.
    EXPECT_EQ(P::ThrowDirection(EvaluationType::Perfect, true, 0.3f, center, left, right), center);
    EXPECT_EQ(P::ThrowDirection(EvaluationType::Good, false, 0, center, left, right), right);
    const Vec3 halfway = P::ThrowDirection(EvaluationType::Great, true, 0.5f, center, left, right);
    // A great release blends the vectors in a straight line instead of turning by half the angle:
    // z is 0.1294, where a turn of 7.5 degrees would give 0.1305. The tight tolerance tells the
    // two apart.
    EXPECT_NEAR(halfway.z, left.z / 2, 1e-6f);
    const Vec3 missed = P::ThrowDirection(EvaluationType::Miss, false, 0, center, left, right);
    // A miss goes 4 degrees beyond the edge, so 15 + 4 = 19. Turns to the right lead towards -z,
    // hence the sign.
    EXPECT_NEAR(std::atan2(-missed.z, missed.x) * 180 / 3.14159265f, 19, 1e-3f);
    struct Case {
        EvaluationType type;
        bool left;
        float rate, degrees;
    };
    // The last three arguments are the lowest, best and highest elevation. Great moves by its rate
    // from the best towards a limit: 45 + 35 * 0.5 = 62.5 or 45 - 15 * 0.5 = 37.5. A miss on the
    // upper side stays at 80, but on the lower side it falls 10 below the lowest.
    for (const Case& c : {Case{EvaluationType::Perfect, true, 1, 45},
                          {EvaluationType::Great, true, 0.5f, 62.5f},
                          {EvaluationType::Great, false, 0.5f, 37.5f},
                          {EvaluationType::Good, true, 0, 80},
                          {EvaluationType::Good, false, 0, 30},
                          {EvaluationType::Miss, true, 0, 80},
                          {EvaluationType::Miss, false, 0, 20}}) {
        EXPECT_FLOAT_EQ(P::ThrowElevation(c.type, c.left, c.rate, 30, 45, 80), c.degrees);
    }
}

TEST_F(AthdinTest, APanelScoresForEachTimeItIsHitAndHidesFromTheNextThrow) {
    const auto hammers = std::make_shared<AthdinExHammerDataModel>();
    const auto panels = std::make_shared<AthdinExPanelDataModel>();
    panels->panelDataList.at(0).point = 5;
    panels->panelDataList.at(3).point = 20;
    const auto stage = std::make_shared<AthdinExStageDataModel>();
    stage->panelList = {0, 3, 0};
    AthdinExManager ex;
    ex.SetData(hammers, panels, stage);
    ASSERT_EQ(ex.hitPanelList().size(), 3u);
    // Hits are positions in the stage's panel list, not panel numbers: position 1 is panel 3, hit
    // twice for 20 each, and position 2 is panel 0 for 5, which makes 45. Each point is worth
    // 100,000 in distance.
    ex.SetHitPanelList(1, std::vector<int>{1, 1, 2});
    ex.CalcBonusPoint(1);
    EXPECT_EQ(ex.bonusPoint(), 45);
    EXPECT_EQ(ex.distanceBonusPoint(), 4'500'000);
    // The bonus is worked out afresh for the throw asked for, so one without hits sets it back to
    // 0 instead of keeping 45.
    ex.CalcBonusPoint(0);
    EXPECT_EQ(ex.bonusPoint(), 0);
    for (const auto& [variation, name] : {std::pair{0, "00"}, {3, "03"}, {12, "12"}, {123, "123"}})
        EXPECT_EQ(AthdinExManager::StageDataPath(variation),
                  std::string(AthdinExManager::DATA_PATH) + "AthdinExStageData" + name);
}

TEST_F(AthdinTest, ATuningFileChangesOnlyWhatItNames) {
    AthdinParameter::SeqParam seq;
    OverlayJson(seq, R"({"ChangeFinishSequence": 4})");
    EXPECT_EQ(seq.ChangeFinishSequence, 4);
    EXPECT_EQ(seq.WaitTimeFoulDisp, 2);
    AthdinParameter::Player player;
    // An array in the file creates its elements with their defaults first, so a field the file
    // doesn't name keeps its value, here 100.
    OverlayJson(player, R"({"character": [{"AbilityTechnique": 50}]})");
    ASSERT_EQ(player.character.size(), 1u);
    EXPECT_EQ(player.character[0].AbilityTechnique, 50);
    EXPECT_EQ(player.character[0].AbilityPower, 100);
    const AthdinParameter::CalcFormula formula;
    EXPECT_EQ(static_cast<int>(formula.ThrowBestEulerCharacterTechniqueRate * 100 + formula.throwUIParams[0].Range),
              11);
}

}  // namespace
}  // namespace App::Sports::Athdin
