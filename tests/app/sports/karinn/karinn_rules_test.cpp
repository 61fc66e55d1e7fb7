// Karate's rules that stand alone: the judge and its ranker, the challenge letter's winner, the match result, the
// score's bonuses, the special gauge, the collision layers and the tuning's tables and checks.

#include <gtest/gtest.h>

#include "app/sports/karinn/judgement/karinn_judgement.h"
#include "app/sports/karinn/karinn_rules.h"
#include "app/sports/karinn/karinn_work.h"
#include "app/sports/karinn/player/karinn_animation_state_name.h"
#include "app/sports/karinn/player/karinn_player_points.h"
#include "app/sports/karinn/player/karinn_special_attack_gauge.h"
#include "engine/physics/physics.h"
#include "engine/scene/layer.h"
#include "tests/framework/framework_fixture.h"

namespace App::Sports::Karinn {
namespace {

using namespace Judgement;
using Parameters::Attack;
using Parameters::CommandType;

// A bare point holder, so each test sets the points directly without building a real player.
struct Fighter : IKarinnPointHolder {
    int points = 0;
    int point() const override { return points; }
};

class KarinnJudge : public testing::Test {
protected:
    Fighter user, com;
    int maxValue = 100;
    // Declared last on purpose: members are initialised in order, so the fighters and the maximum
    // exist before the referee is given them, and it is destroyed before they are.
    std::unique_ptr<KarinnJudgementReferee> referee = KarinnRefereeCreator::Create({&user, &com}, maxValue);
};

TEST_F(KarinnJudge, TheBoutIsDecidedByTheFirstFighterAtTheMaximum) {
    com.points = 99;
    EXPECT_FALSE(referee->Judge());
    EXPECT_EQ(referee->winnerIndex(), -1);
    // The simulation adds the given points to the fighter's current ones: 99 + 1 = 100 decides the
    // bout, while the user's 0 + 99 = 99 does not.
    EXPECT_TRUE(referee->JudgeInSimulation(com, 1));
    EXPECT_FALSE(referee->JudgeInSimulation(user, 99));
    com.points = 100;
    EXPECT_TRUE(referee->Judge());
    EXPECT_EQ(referee->winnerIndex(), 1);
    // Once decided, the winner stands whatever the points do afterwards.
    user.points = 100;
    com.points = 0;
    // Judged afresh, these points would make the user the winner, so an answer of 1 can only come
    // from the stored decision.
    EXPECT_TRUE(referee->Judge());
    EXPECT_EQ(referee->winnerIndex(), 1);
}

TEST_F(KarinnJudge, BothAtTheMaximumInOneCheckIsADraw) {
    user.points = com.points = 100;
    EXPECT_TRUE(referee->Judge());
    // -1 is also the index before any decision, so a draw and an unfinished bout differ only in
    // what Judge returns.
    EXPECT_EQ(referee->winnerIndex(), -1);
}

TEST_F(KarinnJudge, NecessaryConditionsMustAllHold) {
    struct Flag : IKarinnJudgementConditioner {
        // Held by reference, so the test can change the answer after the referee has taken
        // ownership of the condition.
        const bool& holds;
        explicit Flag(const bool& flag) : holds(flag) {}
        bool Judge() const override { return holds; }
    };
    bool ready = false;
    referee->AddConditioner(Condition::Necessary, std::make_unique<Flag>(ready));
    user.points = 100;
    // The user already has 100 points, but the failed condition blocks the decision and nothing is
    // stored, so the next check can still name a winner.
    EXPECT_FALSE(referee->Judge());
    ready = true;
    EXPECT_TRUE(referee->Judge());
    EXPECT_EQ(referee->winnerIndex(), 0);
}

TEST(KarinnRules, TheChallengeLetterAsksTheUserToBeatItsScoreToo) {
    struct Case {
        int judge, score, challenge, withChallenge, judgeOnly;
    };
    // The columns are the judge's winner, the user's score, the challenge score and the two
    // expected winners. A score of 400 against 500 turns a win into a loss, while an equal 500
    // keeps it. A higher score never rescues a lost or drawn bout. Without a letter the challenge
    // is -1 and goes through the same comparison, which is why a score of -5 loses to it.
    for (const Case& each : {Case{0, 500, -1, 0, 0}, Case{0, 400, 500, 1, 0}, Case{0, 500, 500, 0, 0},
                             Case{1, 900, 500, 1, 1}, Case{-1, 900, 500, -1, -1}, Case{0, -5, -1, 1, 0}}) {
        EXPECT_EQ(KarinnRules::GetWinnerIndex(each.judge, false, each.score, each.challenge), each.withChallenge)
            << each.judge << " " << each.score << " " << each.challenge;
        // With the flag set, the judge's winner comes back untouched and both scores are ignored.
        EXPECT_EQ(KarinnRules::GetWinnerIndex(each.judge, true, each.score, each.challenge), each.judgeOnly);
    }
}

TEST(KarinnRules, OnlyAWinRanksTheUserFirst) {
    // The arguments are both fighters' points, the two scores, the challenge score and the
    // winner's index. Ranks count from 0, so rank 0 is first place.
    const auto won = KarinnRules::MakePlayerResults({100, 40}, 800, 300, -1, 0);
    EXPECT_EQ(won[0].rank, 0);
    EXPECT_EQ(won[1].rank, 1);
    EXPECT_EQ(won[0].resultRecord, 100);
    EXPECT_EQ(won[1].resultRecord, 40);
    EXPECT_EQ(won[0].rankingRecord, 800);
    EXPECT_EQ(won[1].rankingRecord, 300);
    const auto draw = KarinnRules::MakePlayerResults({100, 100}, 800, 300, -1, -1);
    EXPECT_EQ(draw[0].rank, 1) << "a draw is announced as a loss";
    EXPECT_EQ(draw[1].rank, 0);
    const auto letter = KarinnRules::MakePlayerResults({100, 40}, 400, 300, 500, 1);
    EXPECT_EQ(letter[0].rank, 1);
    // The user leads 100 to 40 on points, yet the ranks follow the winner index passed in, which
    // is 1.
    EXPECT_EQ(letter[1].rank, 0);
    EXPECT_EQ(letter[1].rankingRecord, 500) << "the challenger's score stands for the opponent";
}

TEST(KarinnRules, TheFinishWaitsByTheLosersFall) {
    // Six different times, so taking the wrong finish or the wrong side shows up as a wrong
    // number.
    Parameters::KarinnPlayPhaseParameter times;
    times.breakFinishWinWaitTime = 1;
    times.breakFinishLoseWaitTime = 2;
    times.smashFinishWinWaitTime = 3;
    times.smashFinishLoseWaitTime = 4;
    times.specialFinishWinWaitTime = 5;
    times.specialFinishLoseWaitTime = 6;
    using KarinnRules::FinishType;
    EXPECT_EQ(KarinnRules::GetFinishWaitTime(times, FinishType::Break, true), 1);
    EXPECT_EQ(KarinnRules::GetFinishWaitTime(times, FinishType::Smash, false), 4);
    EXPECT_EQ(KarinnRules::GetFinishWaitTime(times, FinishType::Special, true), 5);
    // With no finish there is nothing to wait for, whichever side won.
    EXPECT_EQ(KarinnRules::GetFinishWaitTime(times, FinishType::None, true), 0);
}

class KarinnScore : public testing::Test {
protected:
    KarinnScore() {
        score.perfectWinValue = 1000;
        score.pointBonusMagnification = {1, 2};
        // The range runs downwards: x2 at 30 seconds or less, x1 at 90 or more, so quicker bouts
        // earn more.
        score.timeBonusMagnification = {2, 1};
        score.timeBonusTime = {30, 90};
    }
    int Final(int base, int point, int opponent, int perfectBlocks, float time) const {
        // The fixed 100 is the maximum of points, which sets the top of the lead's blend at 99.
        return KarinnRules::CalculateScoreWithBonus(score, 100, base, point, opponent, perfectBlocks, time);
    }
    Parameters::KarinnScoreParameter score;
};

TEST_F(KarinnScore, APerfectWinAddsItsBonusBeforeBothMultipliers) {
    EXPECT_EQ(Final(500, 100, 0, 0, 90), 3000) << "(1000 + 500) x 2 x 1";
    EXPECT_EQ(Final(500, 100, 0, 0, 30), 6000) << "and twice that for the quickest bout";
    // Without the perfect bonus only the base is multiplied: 500 x 2 x 1 = 1000, although the
    // opponent still has no points.
    EXPECT_EQ(Final(500, 100, 0, 1, 90), 1000) << "a scored perfect block takes the bonus away";
}

TEST_F(KarinnScore, TheMultipliersBlendByLeadAndTime) {
    // Lead divided by 99 would give 1 + 1/99 and a score of 505, so a lead of 1 has to be held at
    // the lower end.
    EXPECT_EQ(Final(500, 100, 99, 0, 120), 500) << "a lead of 1 takes the lower end";
    EXPECT_EQ(Final(500, 60, 60, 0, 120), 500) << "a level or losing bout too";
    EXPECT_EQ(Final(990, 100, 1, 0, 120), 1980) << "a lead of 99 of 100 is the top of the blend";
    // 60 seconds is halfway from 30 to 90, giving 1.5. A lead of 50 gives 1 + 50/99, about 1.505.
    // Together that is 225.76, rounded to 226.
    EXPECT_EQ(Final(100, 100, 50, 0, 60), int(std::nearbyint(1.5f * (1 + 50.0f / 99) * 100)));
    // Halves round to the even neighbour.
    score.pointBonusMagnification = {0.5f, 0.5f};
    score.timeBonusMagnification = {1, 1};
    // 5 x 0.5 = 2.5 goes down to 2, and 7 x 0.5 = 3.5 goes up to 4. Rounding halves upwards would
    // give 3 for the first.
    EXPECT_EQ(Final(5, 0, 0, 0, 0), 2);
    EXPECT_EQ(Final(7, 0, 0, 0, 0), 4);
}

TEST_F(KarinnScore, EqualBonusTimesAreAStep) {
    // Equal times leave a range of zero width, which cannot be divided by. Below 60 the whole x2
    // applies, and from 60 on x1.
    score.timeBonusTime = {60, 60};
    score.pointBonusMagnification = {1, 1};
    EXPECT_EQ(Final(100, 0, 0, 0, 59.9f), 200);
    EXPECT_EQ(Final(100, 0, 0, 0, 60), 100);
}

TEST(KarinnPlayerPoints, PointsStopAtTheMaximumAndPassTheTutorialsMarkOnce) {
    Player::KarinnPlayerPoints points;
    // The mark lies at 40 points: 39 is short of it, 40 passes it, and 50 no longer reports it
    // because it was already behind.
    EXPECT_FALSE(points.AddPoint(39, 100).passedTutorialMark);
    EXPECT_TRUE(points.AddPoint(1, 100).passedTutorialMark);
    EXPECT_FALSE(points.AddPoint(10, 100).passedTutorialMark);
    // 50 + 60 = 110 is cut to 100, so only 50 points are really gained while the increment still
    // reports 60.
    const auto last = points.AddPoint(60, 100);
    EXPECT_EQ(last.point, 100);
    EXPECT_EQ(last.increment, 60) << "the HUD gets the blow's whole value";
}

TEST(KarinnPlayerPoints, AChainGrowsWithinItsWindowAndStartsAgainAfter) {
    Player::KarinnPlayerPoints points;
    EXPECT_EQ(points.AddComboCount(0.5f).soundId, 11910);
    const auto second = points.AddComboCount(0.5f);
    EXPECT_EQ(second.count, 2);
    EXPECT_TRUE(second.showCombo);
    EXPECT_EQ(second.soundId, 11911);
    // 0.3 of the 0.5 window has passed, so the chain is still open and the next blow counts as the
    // third.
    EXPECT_FALSE(points.UpdateComboTimer(0.3f));
    EXPECT_EQ(points.AddComboCount(0.5f).soundId, 11912);
    // The sound climbs with the count up to the third blow, and later blows keep that one.
    EXPECT_EQ(points.AddComboCount(0.5f).soundId, 11912);
    EXPECT_TRUE(points.UpdateComboTimer(0.6f)) << "the window closes";
    const auto fresh = points.AddComboCount(0.5f);
    EXPECT_EQ(fresh.count, 1);
    EXPECT_FALSE(fresh.showCombo);
}

TEST(KarinnPlayerPoints, PerfectBlocksScoreUpToTheirLimit) {
    Parameters::KarinnScoreParameter score;
    score.perfectBlockingValue = 150;
    score.perfectBlockingLimitCount = 2;
    Player::KarinnPlayerPoints points;
    EXPECT_TRUE(points.AddScoreByPerfectBlocking(score));
    EXPECT_TRUE(points.AddScoreByPerfectBlocking(score));
    // The third block is past the limit of 2, so it adds neither score nor count: 2 x 150 = 300.
    EXPECT_FALSE(points.AddScoreByPerfectBlocking(score));
    EXPECT_EQ(points.score(), 300);
    EXPECT_EQ(points.perfectBlockingCount(), 2);
    EXPECT_EQ(points.point(), 0) << "a perfect block scores no points";
}

TEST(KarinnSpecialAttackGauge, RisesOnlyWhileEnabledAndStopsAtTheTop) {
    KarinnSpecialAttackGauge gauge;
    gauge.AddValue(30);
    EXPECT_EQ(gauge.value(), 0) << "locked";
    gauge.SetEnabled(true);
    gauge.AddValue(60);
    // 60 + 60 = 120 is cut to 100.
    gauge.AddValue(60);
    EXPECT_EQ(gauge.value(), 100);
    EXPECT_TRUE(gauge.isFull());
    // A full gauge ignores decreases as well as gains, so only Clear can bring it down.
    gauge.AddValue(-50);
    EXPECT_EQ(gauge.value(), 100) << "a full gauge waits for its special";
    gauge.Clear();
    EXPECT_EQ(gauge.value(), 0);
    Parameters::KarinnParameterBase::FloatMinMax gain{2, 6}, time{60, 120};
    EXPECT_EQ(KarinnRules::GetGaugeValue(gain, time, 0), 2);
    // 90 is halfway from 60 to 120, so the gain is 2 + 0.5 x (6 - 2) = 4. Times outside the range
    // take the nearer end, as 0 and 500 show.
    EXPECT_EQ(KarinnRules::GetGaugeValue(gain, time, 90), 4);
    EXPECT_EQ(KarinnRules::GetGaugeValue(gain, time, 500), 6);
}

TEST(KarinnLayers, EachPlayersHitBoxesLiveOnItsOwnLayer) {
    using ActionData::BoxType;
    // The first pair holds the hit layers and the second the hunt layers, each indexed by player.
    // Throw boxes share the layer of their plain kind.
    const KarinnLayers layers({10, 11}, {12, 13});
    EXPECT_EQ(layers.GetLayer(BoxType::Hit, 0), 10);
    EXPECT_EQ(layers.GetLayer(BoxType::ThrowHit, 1), 11);
    EXPECT_EQ(layers.GetLayer(BoxType::Hunt, 0), 12);
    EXPECT_EQ(layers.GetLayer(BoxType::ThrowHunt, 1), 13);
    // A box kind outside the enum gets layer 0 instead of one of the players' layers.
    EXPECT_EQ(layers.GetLayer(BoxType(9), 1), 0);
    // The mask holds the hunt layer of the very index passed in, so to look for the opponent the
    // caller must pass the opponent's index.
    EXPECT_EQ(layers.GetLayerMask(1), 1 << 13);
    EXPECT_TRUE(KarinnLayers::IsBreakAttack(BoxType::ThrowHunt));
    EXPECT_FALSE(KarinnLayers::IsBreakAttack(BoxType::Hit));
    EXPECT_TRUE(KarinnLayers::IsHurtBox(BoxType::Hunt));
    EXPECT_FALSE(KarinnLayers::IsHitBox(BoxType::Hunt));
    EXPECT_EQ(KarinnLayers::GetColliderType(ActionData::ColliderType::Capsule), Physics::ColliderType::Capsule);
    // An unknown shape falls back to a sphere.
    EXPECT_EQ(KarinnLayers::GetColliderType(ActionData::ColliderType(7)), Physics::ColliderType::Sphere);
    EXPECT_EQ(KarinnLayers::MakeColliderName(BoxType::Hit, ActionData::ColliderType::Sphere), "");
}

TEST(KarinnLayers, HitBoxesMeetOnlyTheOtherPlayersHurtBoxes) {
    const KarinnLayers layers = KarinnLayers::Named();
    // The order hit 0, hit 1, hunt 0, hunt 1 matters, because the structured binding below unpacks
    // the array by position.
    const std::array<int, 4> all{
        layers.GetLayer(ActionData::BoxType::Hit, 0), layers.GetLayer(ActionData::BoxType::Hit, 1),
        layers.GetLayer(ActionData::BoxType::Hunt, 0), layers.GetLayer(ActionData::BoxType::Hunt, 1)};
    std::array<LayerMask, 4> before{};
    // The layer table is global to the engine, so its state is kept here for comparison once the
    // set-up has gone.
    for (size_t index = 0; index < all.size(); ++index) before[index] = Engine::Physics::CollidingLayers(all[index]);
    {
        // The inner block ends the set-up's life before the final comparison. Without it the
        // layers would still be changed when they are compared.
        SportsPhysicsSetup physics;
        KarinnLayers::ApplyCollisions(physics);
        const auto [hit0, hit1, hurt0, hurt1] = all;
        EXPECT_TRUE(Engine::Physics::LayersCollide(hit0, hurt1));
        EXPECT_TRUE(Engine::Physics::LayersCollide(hit1, hurt0));
        EXPECT_FALSE(Engine::Physics::LayersCollide(hit0, hurt0));
        EXPECT_FALSE(Engine::Physics::LayersCollide(hit0, hit1));
        EXPECT_FALSE(Engine::Physics::LayersCollide(hurt0, hurt1));
        EXPECT_FALSE(Engine::Physics::LayersCollide(hit0, Layers::DEFAULT));
    }
    // The set-up puts the layers back as it goes.
    for (size_t index = 0; index < all.size(); ++index)
        EXPECT_EQ(Engine::Physics::CollidingLayers(all[index]).bits, before[index].bits);
}

TEST(KarinnParameter, AttackValuesByKindAndTheGrab) {
    Parameters::KarinnPointParameter points;
    points.attackKick2Value = 7;
    points.attackSpecialValue = 30;
    points.breakAttackValue = 20;
    EXPECT_EQ(points.ValueOf(Attack::Kick2, false), 7);
    EXPECT_EQ(points.ValueOf(Attack::Special, false), 30);
    // The grab flag overrides the attack kind: Kick2 is worth 7, but the answer is the break
    // attack's 20.
    EXPECT_EQ(points.ValueOf(Attack::Kick2, true), 20);
    EXPECT_EQ(points.ValueOf(Attack::None, false), 0);
}

TEST(KarinnParameter, CommandWeightsFollowTheLevel) {
    Parameters::KarinnCharacterParameter character;
    character.comAICommandWeightSetting.attackKick = {0, 1};
    character.comAICommandWeightSetting.walkForward = {10, 40};
    // The weights must be set before this call, which builds the tables that are read below.
    character.CreateDictionary();
    const auto weightOf = [](const auto& table, CommandType command) {
        for (const auto& [each, weight] : table)
            if (each == command) return weight;
        // -1 tells a command missing from the table apart from one whose weight is 0.
        return -1;
    };
    const auto& atZero = character.GetComAICommandWeightDictionary(0);
    EXPECT_EQ(atZero.size(), 9u);
    EXPECT_EQ(weightOf(atZero, CommandType::WalkForward), 10);
    EXPECT_EQ(weightOf(atZero, CommandType::Blocking), -1);
    // The range is 0 to 1, so a level near the middle must already give a whole weight of 1 and
    // not be cut down to 0.
    EXPECT_EQ(weightOf(character.GetComAICommandWeightDictionary(50), CommandType::AttackKick), 1);
    EXPECT_EQ(weightOf(character.GetComAICommandWeightDictionary(99), CommandType::WalkForward), 40);
}

class KarinnHub : public Fwk::FrameworkTest {};

TEST_F(KarinnHub, TheHubJudgesAndDropsShakesOnceTheyAreDisabled) {
    KarinnWork& work = *GameObject::Create()->AddComponent<KarinnWork>();
    // Adding the component is enough to make it the current hub, with no further call.
    EXPECT_EQ(KarinnWork::current(), &work);
    // -1 means that no challenge letter is being played.
    EXPECT_EQ(work.challengeScore, -1);
    Fighter user, com;
    int maxValue = 100;
    work.SetJudgementReferee(Judgement::KarinnRefereeCreator::Create({&user, &com}, maxValue));
    EXPECT_FALSE(work.Judge());
    EXPECT_TRUE(work.JudgeInSimulation(user, 100));
    user.points = 100;
    EXPECT_TRUE(work.Judge());
    EXPECT_EQ(work.GetWinnerIndex(false, 0), 0) << "outside a letter the judge's winner stands";
    work.challengeScore = 500;
    // The judge's winner is still the user, but 400 is below the letter's 500, so the opponent
    // wins. With the judge-only flag, next, the score is left out and the user wins again.
    EXPECT_EQ(work.GetWinnerIndex(false, 400), 1);
    EXPECT_EQ(work.GetWinnerIndex(true, 400), 0);

    work.SetCameraShake(Camera::CameraShake::AttackKick);
    EXPECT_EQ(work.cameraShake(), Camera::CameraShake::AttackKick);
    work.cameraShakeEnabled = false;
    work.SetCameraShake(Camera::CameraShake::Finish);
    // Not only is Finish refused, the AttackKick set before can no longer be read either.
    EXPECT_FALSE(work.cameraShake().has_value());
    EXPECT_NE(work.layers().GetLayer(ActionData::BoxType::Hit, 0), work.layers().GetLayer(ActionData::BoxType::Hit, 1));
}

class KarinnParameterFile : public Fwk::FrameworkTest {};

TEST_F(KarinnParameterFile, AbsentKeysKeepTheirDefaultsAndDangerousValuesAreReplaced) {
    // Usable values are mixed with ones that would break later sums: a scale of 0, a maximum of 0
    // and camera distances of 2 to 2, which leave no range. The finish camera's 1 to 3 is a proper
    // range.
    ProvideText("Parameter/Karinn/Bad",
                R"({"cameraShakeParameters": [{"totalTime": 0.3}],
                    "animationSpeedParameters": [{"name": "tav", "attackKick1": 1.5}, {"name": "tav"}],
                    "characterParameters": [{"name": "tav", "scale": 0}],
                    "pointParameter": {"maxValue": 0},
                    "stunParameter": {"maxValue": 50},
                    "scoreParameter": {"timeBonusMagnification": {"min": 1, "max": 0},
                                       "pointBonusMagnification": {"min": 1, "max": 1.5}},
                    "cameraPlayParameter": {"minBetweenDistance": 2, "maxBetweenDistance": 2},
                    "cameraFinishParameter": {"minBetweenDistance": 1, "maxBetweenDistance": 3}})");
    KarinnParameter& parameter = *GameObject::Create()->AddComponent<KarinnParameter>();
    // Takes away faults left from earlier, so the count below covers only Setup and
    // CreateDictionaries.
    Faults::Take();
    parameter.Setup("Parameter/Karinn/Bad");
    parameter.CreateDictionaries();
    EXPECT_EQ(Faults::Take().size(), 5u);
    // The file lists one shake, and the rest of the list is filled up so that every shake kind has
    // an entry.
    EXPECT_EQ(parameter.cameraShakeParameters.size(), Camera::CameraShakeCount);
    EXPECT_EQ(parameter.GetCameraShakeParameter(Camera::CameraShake::AttackKick).totalTime, 0.3f);
    // The maximum must lie above the tutorial's mark, or the points would be capped before ever
    // passing it.
    EXPECT_GT(parameter.pointParameter.maxValue, KarinnTutorialEvent::PointsForTutorial);
    EXPECT_GT(parameter.characterParameters[0].scale, 0);
    EXPECT_GT(parameter.scoreParameter.timeBonusMagnification.max, 0);
    EXPECT_GT(parameter.cameraPlayParameter.maxBetweenDistance, parameter.cameraPlayParameter.minBetweenDistance);

    const auto* speeds = parameter.FindAnimationSpeedParameter("tav");
    // The lookup gives a null pointer for an unknown name, as with "ost" below, so it is checked
    // before use.
    ASSERT_NE(speeds, nullptr);
    // Comparing addresses is needed here, as both records are named "tav" and the name alone could
    // not tell them apart.
    EXPECT_EQ(speeds, &parameter.animationSpeedParameters[0]) << "the first record of a name wins";
    EXPECT_EQ(speeds->dictionary.size(), 41u);
    EXPECT_EQ(speeds->SpeedOf(Player::AnimationStateName::AttackKick1), 1.5f);
    // The file gives a speed for one state only, but the dictionary covers 41, and those not given
    // run at 1.
    EXPECT_EQ(speeds->SpeedOf(Player::AnimationStateName::ResultLoseLoop), 1);
    EXPECT_EQ(parameter.FindCharacterParameter("ost"), nullptr);
    EXPECT_EQ(parameter.animationSpeedParameters[0].attackKick0, 1) << "an absent speed stays 1";
}

}  // namespace
}  // namespace App::Sports::Karinn
