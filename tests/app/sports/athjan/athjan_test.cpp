/*
 * Checks the javelin event's tuning, stadium, scores and wind, from single rules up to whole
 * throws with the shipped values. Tuning comes from JSON laid over defaults, and loading it
 * reports and replaces values that the event could not run with. Scores keep one distance and
 * point per end, encode them as whole millionths of a ten-metre unit, and feed both the ranking
 * and the ghost data. The tests that need scene objects or assets use the engine fixture; the
 * score and wind tests need none.
 */
#include <gmock/gmock.h>

#include "app/sports/athjan/athjan_flight.h"
#include "app/sports/athjan/athjan_math.h"
#include "app/sports/athjan/athjan_parameter.h"
#include "app/sports/athjan/athjan_run_up.h"
#include "app/sports/athjan/athjan_score.h"
#include "app/sports/athjan/athjan_stadium_root.h"
#include "app/sports/athjan/athjan_work.h"
#include "engine/render/renderer.h"
#include "tests/support/engine_fixture.h"

namespace App::Sports::Athjan {
namespace {

using Score = AthjanScore::ScoreData;
using Testing::EngineTest;

// The score gets exactly as many ends as there are distances, so it is full when returned. A
// distance of -1 stands for a foul.
AthjanScore Thrown(std::initializer_list<float> distances) {
    AthjanScore score;
    score.Initialize(int(distances.size()));
    for (const float distance : distances) score.Add(Vec3(-distance, 0, 0), distance);
    return score;
}

class AthjanTest : public EngineTest {
protected:
    /// A parameter read from `json`, with the faults that its check reported.
    static Ref<AthjanParameter> Tuned(const std::string& json, std::vector<std::string>* faults = nullptr) {
        const auto tuning = std::make_shared<TextAsset>();
        tuning->text = json;
        // The text is registered under the path before `Load`, which looks it up there.
        Assets::Provide("Parameter/Athjan/Test", tuning);
        const Ref<AthjanParameter> parameter = GameObject::Create("Tuning")->AddComponent<AthjanParameter>();
        // Faults left from earlier work are thrown away here, so that the next `Take` returns only
        // what this load reported.
        Faults::Take();
        parameter->SetPath("Parameter/Athjan/Test");
        parameter->Load();
        // They are taken even when the caller does not want them, so they cannot turn up in a
        // later check.
        const std::vector<std::string> taken = Faults::Take();
        if (faults) *faults = taken;
        return parameter;
    }
};

TEST_F(AthjanTest, ATuningFileChangesOnlyWhatItNames) {
    const Ref<AthjanParameter> tuning = Tuned(R"({"sequence": {"EndShowTime": 2}})");
    // Only this value comes from the text. The ones below are the defaults, including
    // `CrossFadeTime`, which sits in the same group but is not named there.
    EXPECT_EQ(tuning->sequence.EndShowTime, 2);
    EXPECT_EQ(tuning->sequence.CrossFadeTime, 1);
    EXPECT_EQ(tuning->sequence.AutoStartTime, 3);
    EXPECT_EQ(tuning->player.Gravity, 9.81f);
    EXPECT_EQ(tuning->cameraAim.FrontDistance, 4);
    EXPECT_EQ(tuning->cameraJavelin.PositionAngle, Vec3(15, 0, 0));
    EXPECT_EQ(tuning->cameraJavelin.fixedAngleY, -180);
    EXPECT_EQ(tuning->ui.LineEndColorLv2.g, 0.92156863f);
    EXPECT_TRUE(tuning->effect.SimulationLineColorOnHit.keys.empty());
}

TEST_F(AthjanTest, EachCharacterFindsItsOwnAdjustmentsAndMotions) {
    const Ref<AthjanParameter> tuning = Tuned(R"({"lisseUnique": {"ThrowSpeedScale": 2},
        "morUnique": {"ThrowSpeedScale": 3}, "morAnime": {"ThrowReleaseFrame": 40}})");
    using enum CharacterAlias::Id;
    // Adjustments and motions are looked up separately, and two characters share them crosswise.
    // Vorlune takes `morUnique` but the common `anime`, while Mordax takes `tavrinUnique` but the
    // motions of `morAnime`. A change to one of these groups can therefore reach a character whose
    // name it does not carry.
    EXPECT_EQ(tuning->FindUnique(Lisse).ThrowSpeedScale, 2);
    EXPECT_EQ(&tuning->FindUnique(Gravon), &tuning->gravonUnique);
    EXPECT_EQ(&tuning->FindUnique(Dastro), &tuning->dastroUnique);
    EXPECT_EQ(tuning->FindUnique(Vorlune).ThrowSpeedScale, 3);
    EXPECT_EQ(&tuning->FindAnimation(Vorlune), &tuning->anime);
    EXPECT_EQ(&tuning->FindUnique(Mordax), &tuning->tavrinUnique);
    EXPECT_EQ(tuning->FindAnimation(Mordax).ThrowReleaseFrame, 40);
    EXPECT_EQ(&tuning->FindUnique(Tavrin), &tuning->tavrinUnique);
}

TEST_F(AthjanTest, ValuesThatWouldHangOrDivideByNothingAreFaultsAndReplaced) {
    std::vector<std::string> faults;
    const Ref<AthjanParameter> tuning = Tuned(R"({
        "sequence": {"CrossFadeTime": 0.01, "StartTimeMin": 2, "StartTimeMax": 1},
        "input": {"HandlingMinDistance": 50, "HandlingMaxDistance": 50},
        "ui": {"SightNearDistance": 3, "SightFarDistance": 3},
        "anime": {"ThrowReleaseFrame": 0, "ThrowLeftStartFrame": 30, "ThrowLeftEndFrame": 20}})",
                                              &faults);
    // One fault for each broken rule: the short fade, the reversed start times, the two empty
    // ranges, the zero release frame and the reversed left throw.
    EXPECT_EQ(faults.size(), 6u);
    EXPECT_THAT(faults, testing::Contains(testing::HasSubstr("sequence.CrossFadeTime")));
    EXPECT_THAT(faults, testing::Contains(testing::HasSubstr("anime.ThrowReleaseFrame")));
    // A value that is wrong by itself returns to its default, as the fade and the release frame
    // do. In a reversed pair the upper value is raised to the lower one: `StartTimeMax` goes from
    // 1 to 2 and `ThrowLeftEndFrame` from 20 to 30.
    EXPECT_EQ(tuning->sequence.CrossFadeTime, 1);
    EXPECT_EQ(tuning->sequence.StartTimeMax, 2);
    // Equal limits must end up apart, because a rate between them divides by their difference.
    EXPECT_GT(tuning->input.HandlingMaxDistance, tuning->input.HandlingMinDistance);
    EXPECT_NE(tuning->ui.SightFarDistance, tuning->ui.SightNearDistance);
    EXPECT_EQ(tuning->anime.ThrowReleaseFrame, 54);
    EXPECT_EQ(tuning->anime.ThrowLeftEndFrame, 30);
    EXPECT_EQ(tuning->morAnime.ThrowReleaseFrame, 54);
}

TEST_F(AthjanTest, TheStadiumRootFindsItsPlacesOnTheInfieldAndTintsItsWalls) {
    const Ref<GameObject> root = Instantiate("Prefabs/Stadium/StadiumRoot_athjan01");
    // The assertion stops the test here, since the next line needs a living instance.
    ASSERT_TRUE(Stadium::AthjanStadiumRoot::isExistInstance());
    const Stadium::AthjanStadiumRoot& stadium = Stadium::AthjanStadiumRoot::instance();
    for (const Ref<GameObject>& place :
         {stadium.startPosition(), stadium.lineCenter(), stadium.lineJump(), stadium.measureRoot()}) {
        ASSERT_TRUE(place);
        // The course runs along -x, level, and the overrun test allows a quarter of a degree.
        const Vec3 forward = place->transform()->forward();
        EXPECT_NEAR(forward.x, -1, 1e-5f) << place->name();
        EXPECT_NEAR(place->transform()->position().y, stadium.startPosition()->transform()->position().y, 1e-6f);
    }
    // Running towards -x means that x falls along the course, so the start has the larger value.
    EXPECT_GT(stadium.startPosition()->transform()->position().x, stadium.lineCenter()->transform()->position().x);

    ASSERT_EQ(stadium.walls().size(), 7u);
    // The colours reach the renderers only through this call, so it must come before the overrides
    // are read.
    stadium.ApplyDistanceWallColors();
    std::set<std::string> names;
    for (const Stadium::AthjanStadiumRoot::ARWall& wall : stadium.walls()) {
        ASSERT_TRUE(wall.renderer);
        names.insert(wall.renderer->gameObject()->name());
        EXPECT_EQ(wall.renderer->overrides().GetColor("_MaterialColor"), wall.color);
    }
    EXPECT_THAT(names,
                testing::UnorderedElementsAre("Wall60", "Wall70", "Wall80", "Wall90", "Wall100", "Wall110", "Wall120"));
    // Without this, walls that all had one colour would pass the checks above.
    EXPECT_NE(stadium.walls().front().color, stadium.walls().back().color);
    // The root goes last, as `stadium` and its walls belong to it.
    Destroy(root);
}

TEST_F(AthjanTest, TheShippedTuningLoadsCleanAndItsGradesThrowLikeTheSport) {
    const Ref<AthjanParameter> tuning = GameObject::Create("Tuning")->AddComponent<AthjanParameter>();
    // Clearing first makes the empty list below speak for this load alone.
    Faults::Take();
    tuning->SetPath("Parameter/Athjan/AthjanParameter");
    ASSERT_TRUE(tuning->Load());
    EXPECT_THAT(Faults::Take(), testing::IsEmpty());
    EXPECT_GT(tuning->sequence.StartTimeMax, tuning->sequence.StartTimeMin);
    EXPECT_GT(tuning->player.GreatRunUpTime, tuning->player.PerfectRunUpTime);
    EXPECT_FALSE(tuning->effect.SimulationLineColorOnHit.keys.empty());

    // A throw at the resting aim from the hand's height, without wind or steering, in metres.
    const auto metres = [&](EvaluationType grade, bool special) {
        // The tier is used twice, for the run's speed and for the scale that turns it into the
        // throw's speed, so a better grade gains from both.
        const int tier = ToLocalEvaluation(grade, special);
        const float speed = GetDashSpeed(tier, tuning->player) * GetThrowSpeedScale(tier, tuning->player);
        AthjanFlight::SimulateParameter release{.gravity = tuning->player.Gravity,
                                                .speed = speed,
                                                .angle = tuning->player.AimDefaultAngularOffsetX,
                                                .firstPoint = {0, 0.2f, 0},
                                                .forward = {-1, 0, 0}};
        // The landing time must be stored before `Simulate` runs, because the position is taken at
        // `release.time`.
        release.time = AthjanFlight::SimulateLandingTime(release);
        // The throw goes towards -x in ten-metre units, so a landing at x = -8 gives 80 metres.
        return -AthjanFlight::Simulate(release).x * 10;
    };
    using enum EvaluationType;
    // Each grade has a lower bound in metres and must stay below the grade above it, so a tuning
    // change cannot swap two grades unnoticed. The special action must lift Perfect further, but
    // not to 110 m.
    EXPECT_THAT(metres(Perfect, false), testing::AllOf(testing::Gt(75.0f), testing::Lt(95.0f)));
    EXPECT_THAT(metres(Great, false), testing::AllOf(testing::Gt(55.0f), testing::Lt(metres(Perfect, false))));
    EXPECT_THAT(metres(Good, false), testing::AllOf(testing::Gt(35.0f), testing::Lt(metres(Great, false))));
    EXPECT_THAT(metres(Miss, false), testing::AllOf(testing::Gt(20.0f), testing::Lt(metres(Good, false))));
    EXPECT_THAT(metres(Perfect, true), testing::AllOf(testing::Gt(metres(Perfect, false)), testing::Lt(110.0f)));
}

TEST(AthjanScoreTest, AnEndIsFourMillionthsOfAUnitAndComesBack) {
    struct Case {
        Score score;
        AthjanScore::EncodedScore encoded;
    };
    // Fractions are cut, not rounded: 123'456.7 becomes 123'456. The second case ends in 680
    // because the nearest float to 62.3456789 is about 62.3456802. Any negative distance becomes
    // exactly -1, without scaling, so a foul has a single encoded form.
    const Case cases[] = {
        {{50.25f, {1.5f, 0, -80.25f}}, {50'250'000, 1'500'000, 0, -80'250'000}},
        {{62.3456789f, {0, 0, 0}}, {62'345'680, 0, 0, 0}},
        {{0.1234567f, {0, 0, 0}}, {123'456, 0, 0, 0}},
        {{-1, {0, 0, 0}}, {-1, 0, 0, 0}},
        {{-7.5f, {0, 0, 0}}, {-1, 0, 0, 0}},
    };
    for (const Case& each : cases) {
        const AthjanScore::EncodedScore encoded = AthjanScore::GetGhostEncodedScore(each.score);
        EXPECT_EQ(encoded.distance, each.encoded.distance) << each.score.distance;
        EXPECT_EQ(encoded.pointX, each.encoded.pointX);
        EXPECT_EQ(encoded.pointZ, each.encoded.pointZ);
        EXPECT_EQ(AthjanScore::GetRecordEncodedScore(each.score).distance, each.encoded.distance);
    }
    const Score back = AthjanScore::DecodeGhostScore(50'250'000, 1'500'000, 0, -80'250'000);
    // 50.25 has an exact float form, so the way back can be compared without a tolerance.
    EXPECT_EQ(back.distance, 50.25f);
    EXPECT_EQ(back.point, Vec3(1.5f, 0, -80.25f));
    EXPECT_EQ(AthjanScore::DecodeGhostScore(-3, 0, 0, 0).distance, -1);
}

TEST(AthjanScoreTest, TheBestEndIsTheFirstOfTheLongestAndAFoulNeverBeatsAThrow) {
    struct Case {
        std::vector<float> thrown;
        int best;
    };
    // Ends count from one. A tie keeps the earlier end, and a score with only fouls, or with no
    // throws, answers 1.
    const Case cases[] = {{{55, 60, 60}, 2}, {{-1, -1}, 1}, {{-1, 3}, 2}, {{4, -1, 2}, 1}, {{}, 1}};
    for (const Case& each : cases) {
        AthjanScore score;
        // Three ends are prepared even when fewer are thrown, so the ends not yet thrown take part
        // in the comparison and must not win it.
        score.Initialize(3);
        for (const float distance : each.thrown) score.Add(Vec3(0), distance);
        EXPECT_EQ(score.GetBestEndCount(), each.best) << testing::PrintToString(each.thrown);
        EXPECT_EQ(score.currentEnd(), int(each.thrown.size()) + 1);
    }
    AthjanScore score = Thrown({4, 5});
    // Before the reset the best end was 2 with a distance of 5; afterwards the first end reads as
    // a foul again.
    score.ResetProgress();
    EXPECT_EQ(score.GetBestEndCount(), 1);
    EXPECT_EQ(score.GetRecordEncodedScore(1).distance, -1);
}

TEST(AthjanScoreTest, AMatchRanksByItsBestEndOrInTheExtraModeByTheSumOfItsMeasuredEnds) {
    const AthjanScore score = Thrown({5.5f, -1, 6});
    EXPECT_EQ(AthjanRankValue(score, false, 3), 6'000'000);
    // The foul adds nothing here: 5.5 + 6 = 11.5. With a limit of one end, as in the next line,
    // only the 5.5 counts.
    EXPECT_EQ(AthjanRankValue(score, true, 3), 11'500'000);
    EXPECT_EQ(AthjanRankValue(score, true, 1), 5'500'000);
    EXPECT_EQ(AthjanRankValue(Thrown({-1, -1}), true, 2), -1);
    // One measured end of length zero gives 0, which ranks above the -1 of a match with only
    // fouls.
    EXPECT_EQ(AthjanRankValue(Thrown({-1, 0}), true, 2), 0);
    // This sum takes in the foul's -1 as well, 5.5 - 1 + 6 = 10.5, so it differs from the rank
    // value above.
    EXPECT_EQ(score.GetResultExtra().distance, 10.5f);
}

TEST(AthjanScoreTest, ALettersDataHoldsTheBestEndOrEveryEndAndOnlyWholeEndsCount) {
    const AthjanScore score = Thrown({5.5f, -1, 6});
    const std::vector<int> best = score.MakeGhostData(false);
    // An end takes four numbers: the distance, then the point's x, y and z.
    EXPECT_THAT(best, testing::ElementsAre(6'000'000, -6'000'000, 0, 0));
    const std::vector<int> every = score.MakeGhostData(true);
    ASSERT_EQ(every.size(), 12u);
    // Index 4 is where the second end begins, so this is the foul's distance.
    EXPECT_EQ(every[4], -1);

    EXPECT_EQ(AthjanGhostRecord(best, 3, false), 6'000'000);
    EXPECT_EQ(AthjanGhostRecord(every, 3, true), 11'500'000);
    // A letter cut short keeps the ends it holds whole, and one without a whole end gives no challenger.
    const std::vector<int> cut(every.begin(), every.begin() + 6);
    // Six numbers hold one whole end and half of another, and the half is ignored.
    EXPECT_EQ(AthjanGhostRecord(cut, 3, true), 5'500'000);
    EXPECT_EQ(AthjanGhostRecord(std::vector<int>{5, 0, 0}, 3, false), std::nullopt);
    EXPECT_EQ(AthjanGhostRecord(std::vector<int>{}, 3, true), std::nullopt);

    AthjanScore ghost;
    ghost.Initialize(3);
    // The return value is the number of ends read. The others keep a foul's distance and a point
    // at zero.
    EXPECT_EQ(ghost.LoadGhostData(cut, true), 1);
    EXPECT_EQ(ghost.GetScore(1).distance, 5.5f);
    EXPECT_EQ(ghost.GetScore(2).distance, -1);
    EXPECT_EQ(ghost.GetScore(3).point, Vec3(0));
}

TEST(AthjanScoreTest, AThrowPastTheLastEndIsDropped) {
    AthjanScore score = Thrown({1, 2});
    score.Add(Vec3(0), 9);
    // The counter already stood at 3 after two throws, one past the last end, and the extra throw
    // does not move it.
    EXPECT_EQ(score.currentEnd(), 3);
    EXPECT_EQ(score.GetResult().distance, 2);
}

TEST(AthjanWindTest, TheWindIsShownInEighthsAndPlayedBySize) {
    using AthjanMath::WindDirectionIndex;
    // The index counts steps of 45 degrees, from 0 at -x through 2 at +z and 4 at +x to 6 at -z.
    EXPECT_EQ(WindDirectionIndex({0, 0, 1}), 2);
    EXPECT_EQ(WindDirectionIndex({1, 0, 0}), 4);
    EXPECT_EQ(WindDirectionIndex({0, 0, -1}), 6);
    EXPECT_EQ(WindDirectionIndex({-1, 0, 0}), 0);
    EXPECT_EQ(WindDirectionIndex({1, 0, 1}), 3);
    EXPECT_EQ(AthjanMath::WindSpeed(Vec3(0), 5), 0);
    // The displayed speed is cut to a whole number, and without a direction it is 0 whatever the
    // power.
    EXPECT_EQ(AthjanMath::WindSpeed({0, 0, 1}, 5.9f), 5);

    using enum AthjanMath::WindLevel;
    // Each limit belongs to the lower level: 3 is still Small and 7 still Medium. Zero and
    // negative powers are None.
    const std::pair<float, AthjanMath::WindLevel> levels[] = {{0, None},      {-1, None},  {0.1f, Small}, {3, Small},
                                                              {3.5f, Medium}, {7, Medium}, {7.1f, Large}};
    for (const auto& [power, level] : levels) EXPECT_EQ(AthjanMath::GetWindLevel(power, 3, 7), level) << power;

    // Only the direction of the first argument counts, not its length: 10 * 1 * 0.1 gives a speed
    // of 1. A zero direction has to give zero instead of being normalised.
    EXPECT_EQ(AthjanWork::WindVelocity({0, 0, 2}, 10, 1), Vec3(0, 0, 1));
    EXPECT_EQ(AthjanWork::WindVelocity(Vec3(0), 10, 1), Vec3(0));
    EXPECT_EQ(AthjanWork::WindVelocity({-3, 0, 0}, 5, 2), Vec3(-1, 0, 0));
}

}  // namespace
}  // namespace App::Sports::Athjan
