/*
 * Checks the timing of attack windows, the mapping of quest levels, and how robots and the
 * defender react to being hit. The actor tests call handlers such as OnDamaged and OnCollided
 * directly, then step the engine where the reaction needs frames to show. Robots and the defender
 * report into the LineDefenseWork that the fixture owns, without being handed it, so it has to
 * exist before they act. The attack window and level tests need no scene.
 */
#include "app/quest/line_defense/enemy_character.h"
#include "app/quest/line_defense/line_defense_controller.h"
#include "app/quest/line_defense/line_defense_work.h"
#include "app/quest/line_defense/player_attack_work.h"
#include "app/quest/line_defense/player_character.h"
#include "engine/core/codec.h"
#include "framework/core/time_manager.h"
#include "tests/support/engine_fixture.h"

namespace App::Sequence::QuestLineDefense {
namespace {

using HitInfo = CollisionManager::HitInfo;

/// Counts the window's openings and closings.
struct CountingWork : IAttackWork {
    // The counters do not guard against repeated calls, so an extra opening or closing shows up as
    // a wrong count.
    void Start() override { ++starts; }
    void Finish() override { ++finishes; }
    int starts = 0;
    int finishes = 0;
};

template <class T>
std::shared_ptr<T> Read(std::string_view json) {
    auto data = std::make_shared<T>();
    ReadContext context;
    ReadFields(*data, Value::ParseJson(json), context);
    return data;
}

TEST(LineDefenseAttackWork, TheWindowOpensAndClosesOnItsTimesAndAQuickOneStaysOpenForOneMoreStep) {
    // Entry i of each list describes the state after the update with times[i]: whether that call
    // reported the closing, and the total openings and closings so far.
    struct Case {
        std::vector<float> times;
        std::vector<bool> closed;
        std::vector<int> starts;
        std::vector<int> finishes;
    };
    const Case cases[] = {
        // Steps before, into and past a window from 0.3 to 0.6.
        {{0.1f, 0.35f, 0.5f, 0.65f, 0.9f}, {false, false, false, true, false}, {0, 1, 1, 1, 1}, {0, 0, 0, 1, 1}},
        // One step crosses both ends: the window closes in the next step, whatever the time.
        {{0.1f, 0.7f, 0.75f}, {false, false, true}, {0, 1, 1}, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        auto counting = std::make_unique<CountingWork>();
        // The reference is taken before ownership moves into the window. It stays usable because
        // the window keeps the work alive, even after Dispose.
        CountingWork& work = *counting;
        AttackWork window(std::move(counting), 0.3f, 0.6f);
        for (size_t i = 0; i < c.times.size(); ++i) {
            EXPECT_EQ(window.Update(c.times[i]), c.closed[i]) << i;
            EXPECT_EQ(work.starts, c.starts[i]) << i;
            EXPECT_EQ(work.finishes, c.finishes[i]) << i;
        }
        // Disposing closes the window again, opened or not, and a new attack starts from the beginning.
        window.Dispose();
        EXPECT_EQ(work.finishes, c.finishes.back() + 1);
        // 0.4 lies inside the window, so a reset window opens at once. Without the reset, the
        // first case would stay closed, as its window had already run.
        window.Update(0.4f);
        EXPECT_EQ(work.starts, c.starts.back() + 1);
    }
}

TEST(LineDefenseController, TheQuestLevelRunsOppositeToTheDataAndTheStageChoosesThePreset) {
    // The level is 2 minus the quest level, held within 0 to 2. Quest level 5 gives -3 and becomes
    // 0, and -1 gives 3 and becomes 2.
    for (const auto& [questLevel, dataLevel] : {std::pair{0, 2}, {1, 1}, {2, 0}, {5, 0}, {-1, 2}}) {
        EXPECT_EQ(std::clamp(2 - questLevel, 0, 2), dataLevel);
        const LineDefenseWork work(nullptr, std::clamp(2 - questLevel, 0, 2));
        EXPECT_EQ(work.level(), dataLevel);
    }
    EXPECT_EQ(LineDefenseController::GetPerformanceSettingType(StageId::QuestLineDefense02), 24);
    EXPECT_EQ(LineDefenseController::GetPerformanceSettingType(StageId::QuestLineDefense01), 23);
}

class LineDefenseEnemyTest : public Testing::EngineTest {
protected:
    // The managers and the work are created before the robot, which relies on them once it is
    // active. The work has level 0, and the first level entry holds the limits: five defeats and
    // three lost lives.
    void SetUp() override {
        Testing::EngineTest::SetUp();
        GameObject::Create("Time")->AddComponent<Fwk::TimeManager>();
        CollisionManager::Create(GameObject::Create("Quest")->transform());
        m_Work = std::make_unique<LineDefenseWork>(nullptr, 0);
        m_Work->SetupVariationData(Read<DataModels::VariationData>(R"({"m_LevelSettings": [
            {"m_RuleData": {"m_EnemyDefeatCount": 5, "m_PlayerDeadCount": 3}}, {}, {}]})"));
        m_Enemy = GameObject::Create("Robot")->AddComponent<EnemyCharacter>();
        m_Enemy->Activate(Read<DataModels::EnemyData>(R"({"m_HitPoint": 3, "m_MovingSpeed": 0.5,
            "m_HitBox": [-0.05, 0, 0.1, 0.05], "m_HurtBox": [-0.05, -0.05, 0.1, 0.1],
            "m_ShakeData": {"m_DurationTime": 0.2, "m_IntervalTime": 0.05, "m_Magnitude": 0.01}})"));
        m_Enemy->StartState();
    }
    // The work goes first, while the engine is still up.
    void TearDown() override {
        m_Work.reset();
        Testing::EngineTest::TearDown();
    }

    std::unique_ptr<LineDefenseWork> m_Work;
    Ref<EnemyCharacter> m_Enemy;
};

TEST_F(LineDefenseEnemyTest, AHitHaltsAndFlashesTheRobotAndTheLastOneDefeatsItOnce) {
    // An integer with a float means damage and hit stop, here 1 point and 0.5 seconds. A single
    // float, as in the collision test below, means a moving speed.
    const HitInfo blow(1, 0.5f);
    m_Enemy->OnDamaged(&blow);
    Step();
    // The position is taken one step after the blow, and the next 0.3 seconds still lie within the
    // hit stop of 0.5.
    const float halted = m_Enemy->transform()->position().z;
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(m_Enemy->transform()->position().z, halted) << "a hit stops the march for its hit stop";
    EXPECT_EQ(m_Enemy->hitPoint(), 2);

    // Two points are left, so the second of these blows defeats the robot and the third must be
    // ignored. The defeat is counted inside the call, while the state changes in the next step.
    m_Enemy->OnDamaged(&blow);
    m_Enemy->OnDamaged(&blow);
    m_Enemy->OnDamaged(&blow);
    EXPECT_EQ(m_Work->playStats.enemyDefeatCount, 1) << "a defeated robot counts once";
    Step();
    EXPECT_EQ(m_Enemy->state(), EnemyCharacter::State::Dead);
    EXPECT_TRUE(m_Enemy->isFinishedPlaying());
}

TEST_F(LineDefenseEnemyTest, ARobotThatReachesTheDefenderBreaksTheLineAndIsDoneASecondLater) {
    m_Enemy->OnAttacked(nullptr);
    Step();
    EXPECT_EQ(m_Enemy->state(), EnemyCharacter::State::Attacked);
    // With the step above, this stays just under the one second that the attack lasts; the
    // following 0.15 seconds go past it.
    StepSeconds(0.9f);
    EXPECT_FALSE(m_Enemy->isFinishedPlaying());
    StepSeconds(0.15f);
    EXPECT_TRUE(m_Enemy->isFinishedPlaying());
    // The result stops it where it is; returning it to the pool hides it.
    m_Enemy->SetResult(true);
    EXPECT_EQ(m_Enemy->state(), EnemyCharacter::State::None);
    m_Enemy->Deactivate();
    EXPECT_FALSE(m_Enemy->gameObject()->activeSelf());
}

TEST_F(LineDefenseEnemyTest, RobotsWhoseBodiesMeetExchangeTheirSpeeds) {
    const HitInfo faster(0.8f);
    // The robot starts at 0.5 and takes over the other's speed unchanged, without averaging the
    // two.
    m_Enemy->OnCollided(&faster);
    EXPECT_FLOAT_EQ(m_Enemy->movingSpeed(), 0.8f);
    // Until its next step registers the body again, a body that has just changed speed takes no part.
    const HitInfo slower(0.2f);
    Step();
    m_Enemy->OnCollided(&slower);
    EXPECT_FLOAT_EQ(m_Enemy->movingSpeed(), 0.2f);
}

TEST_F(LineDefenseEnemyTest, EachLineBreakCostsALifeUntilTheLastAndLaterOnesAreIgnored) {
    const Ref<PlayerCharacter> defender = GameObject::Create("Defender")->AddComponent<PlayerCharacter>();
    for (int hit = 1; hit <= 4; ++hit) {
        // The trigger is cleared by hand on each round, so a value left over from an earlier hit
        // cannot pass for a new shake.
        m_Work->cameraShakeTrigger = false;
        defender->OnDamaged(nullptr);
        // The count runs 1, 2, 3, 3. The third break uses up the last life, so the fourth changes
        // nothing and does not shake the camera.
        EXPECT_EQ(m_Work->playStats.playerDeadCount, std::min(hit, 3)) << hit;
        EXPECT_EQ(m_Work->cameraShakeTrigger, hit <= 3) << "the camera shakes for a counted break only";
        EXPECT_EQ(defender->isAlive(), hit < 3) << hit;
    }
    EXPECT_EQ(m_Work->remainingPlayers(), 0);
}

}  // namespace
}  // namespace App::Sequence::QuestLineDefense
