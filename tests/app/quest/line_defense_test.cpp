/*
 * Tests the defence quest from its data up to its verdict: JSON becomes a tree of platoons, squads
 * and units, controllers dispatch those units frame by frame, and a referee turns the play counts
 * into a result. Read() and the Team() and Squad() builders make the data, while FakeWork and
 * FakeController replace real units so that dispatch timing can be checked alone. Conditioners and
 * tutorial units are not handed the LineDefenseWork, so a Hub has to exist before they run. The
 * last tests check the id tables of effects, sounds and voices against the list of effects loaded
 * for each character.
 */
#include "app/quest/line_defense/effect_cache.h"
#include "app/quest/line_defense/line_defense_work.h"
#include "app/quest/line_defense/march_controllers.h"
#include "app/quest/line_defense/referee.h"
#include "engine/core/codec.h"
#include "tests/support/engine_fixture.h"

namespace App::Sequence::QuestLineDefense {
namespace {

using namespace DataModels;
using namespace MarchControllers;
using Judgement::Result;

// Fills a default-constructed T from JSON. Fields that the JSON leaves out keep the values the
// class gives them, which lets a test state just the fields it cares about.
template <class T>
std::shared_ptr<T> Read(std::string_view json) {
    auto data = std::make_shared<T>();
    ReadContext context;
    ReadFields(*data, Value::ParseJson(json), context);
    return data;
}

class LineDefenseTest : public Testing::EngineTest {};

TEST_F(LineDefenseTest, TheLevelDataReadsItsTreeAndKeepsTheDefaultsOfAFreshAsset) {
    // The two empty levels come first so that the full one lands at the index of Level::Normal,
    // and the first of them later shows the defaults.
    const auto variation = Read<VariationData>(R"({"m_StageId": 1, "m_LevelSettings": [{}, {},
        {"m_RuleData": {"m_EnemyDefeatCount": 12, "m_PlayerDeadCount": 3},
         "m_PlayerData": {"m_Id": 1, "m_HurtBox": [-0.5, 0, 1, 0.4],
                          "m_AttackSetting": {"m_HitBoxData": {"type": "ProjectileData", "m_AttackCount": 2}}},
         "m_EnemyData": [{"m_Id": 1, "m_HitPoint": 2, "m_HurtBox": [0, 0, 1, 2], "m_MovingSpeed": 4}],
         "m_PlatoonData": {"m_LayoutSettings": [{"m_SquadData": {"m_LayoutSettings": [
             {"m_UnitData": {"type": "TeamData", "m_LayoutSettings": [{"m_LaneId": 2, "m_StartPosition": 1.5}]}},
             {"m_UnitData": {"type": "TutorialData", "m_TutorialId": 10311}, "m_DispatchCondition": 1,
              "m_StartTime": 2}]}}]}}]})");
    EXPECT_EQ(variation->stageId(), StageId::QuestLineDefense02);
    ASSERT_EQ(variation->levelSettings().size(), 3u);
    const auto& normal = variation->levelSettings()[ToInt(Level::Normal)];
    EXPECT_EQ(normal.ruleData().enemyDefeatCount(), 12);
    EXPECT_EQ(normal.playerData().id(), PlayerCharacterId::Brugo);
    EXPECT_EQ(normal.playerData().hurtBox(), (Rect{-0.5f, 0, 1, 0.4f}));
    // The JSON gives no range for this hit box. Long comes from the ProjectileData type itself, as
    // a plain HitBoxData starts as Short further down.
    const HitBoxData* attack = normal.playerData().attackSetting().hitBoxData();
    ASSERT_NE(attack, nullptr);
    EXPECT_EQ(attack->attackRange(), AttackRange::Long);
    // A cast to a reference throws if the object has another type, so this line also proves that
    // the "type" key chose the class to create.
    EXPECT_EQ(dynamic_cast<const ProjectileData&>(*attack).attackCount(), 2);
    // The enemy entry has no box height, so 0.5 is the default and is not taken from its hurt box.
    EXPECT_FLOAT_EQ(normal.enemyData()[0]->boxHeight(), 0.5f);
    const auto& units = normal.platoonData().layoutSettings()[0].squadData()->layoutSettings();
    ASSERT_EQ(units.size(), 2u);
    const auto& team = dynamic_cast<const TeamData&>(*units[0].unitData());
    EXPECT_EQ(team.layoutSettings()[0].laneId(), LaneId::Right);
    EXPECT_EQ(team.layoutSettings()[0].enemyCharacterIndex(), 0);
    // This unit names no condition and so waits for annihilation; the next one has 1, which is
    // Time.
    EXPECT_EQ(units[0].dispatchCondition(), DispatchCondition::Annihilation);
    EXPECT_EQ(dynamic_cast<const TutorialData&>(*units[1].unitData()).tutorialId(), 10311);
    EXPECT_EQ(units[1].dispatchCondition(), DispatchCondition::Time);

    // Level 0 was read from an empty object, so each value below is a default that existing assets
    // may rely on by omission.
    const VariationData::LevelSetting& fresh = variation->levelSettings()[0];
    EXPECT_EQ(fresh.playerData().id(), PlayerCharacterId::Jexon);
    const PlayerData::AttackSetting& freshAttack = fresh.playerData().attackSetting();
    EXPECT_EQ(freshAttack.attackPower(), 1);
    EXPECT_FLOAT_EQ(freshAttack.hitStopTime(), 1);
    EXPECT_FLOAT_EQ(freshAttack.endNormalizedTime(), 1);
    EXPECT_FLOAT_EQ(fresh.playerData().chargeSetting().animationChangingTime(), 0.1f);
    EXPECT_FLOAT_EQ(fresh.playerData().chargeSetting().chargeFinishTime(), 0.4f);
    EXPECT_EQ(HitBoxData().attackRange(), AttackRange::Short);
    const CameraData camera;
    EXPECT_EQ(camera.targetPosition(), Vec3(0, 1, 0));
    EXPECT_FLOAT_EQ(camera.zoomSetting().zoom(), -10);
    EXPECT_FLOAT_EQ(ShakeData().intervalTime(), 0.1f);
    EXPECT_FLOAT_EQ(EnemyData().movingSpeed(), 1);
}

TEST_F(LineDefenseTest, ContentNamesTheDataClassesWithTheQuest) {
    // The class is found both under its name with the quest in front and under its bare name, so
    // content may use either form.
    const ClassInfo* found = ClassInfo::Find("QuestLineDefense::DataModels::VariationData");
    ASSERT_NE(found, nullptr);
    // The registry hands out the base type, and the cast shows that the object behind it is a real
    // VariationData.
    EXPECT_TRUE(dynamic_cast<VariationData*>(found->Create<Reflected>().get()));
    EXPECT_NE(ClassInfo::Find("TeamData"), nullptr);
}

TEST_F(LineDefenseTest, AFreshCurveRunsStraightFromZeroToOne) {
    // The default curve has two keys and lasts 1, so at a quarter of the time it gives a quarter
    // of the value, with no easing.
    const AnimationCurveData curve;
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 0.25f);
    EXPECT_FLOAT_EQ(curve.duration(), 1);
    EXPECT_EQ(curve.length(), 2);
}

TEST_F(LineDefenseTest, AssetPathsWriteTheVariationWithTwoDigits) {
    // Two digits is a minimum width: 3 is padded to 03, while 123 is written whole and not cut.
    EXPECT_EQ(ResourceFiles::VariationDataPath(3),
              "ScriptableObjects/Sequence/QuestLineDefense/VariationData/VariationData_03");
    EXPECT_TRUE(ResourceFiles::VariationDataPath(123).ends_with("/VariationData_123"));
    EXPECT_EQ(
        ResourceFiles::AnimationCurveDataPath("EnemyDamage_ColorRatio"),
        "ScriptableObjects/Sequence/QuestLineDefense/AnimationCurveData/AnimationCurveData_EnemyDamage_ColorRatio");
}

// Makes one enemy per index, all in the centre lane at position 0. An index given twice means two
// enemies of that kind, which is what the pool counts add up.
std::shared_ptr<TeamData> Team(std::vector<int> indices) {
    auto team = std::make_shared<TeamData>();
    std::vector<TeamData::LayoutSetting> settings;
    for (int index : indices) settings.emplace_back(index, LaneId::Center, 0.0f);
    team->SetLayoutSetting(std::move(settings));
    return team;
}

// Wraps the units in the given order. The order matters, because a unit's group and its start both
// depend on the units before it.
std::shared_ptr<SquadData> Squad(std::vector<SquadData::LayoutSetting> settings) {
    auto squad = std::make_shared<SquadData>();
    squad->SetLayoutSetting(std::move(settings));
    return squad;
}

// The pool has to hold as many enemies of each kind as can be on the field together. Units by time
// may overlap with those before them, so their counts add; an annihilation unit waits until the
// earlier ones are gone, so it opens a new group and the larger count wins.
TEST_F(LineDefenseTest, PoolCountsAddTheTeamsThatCanMarchTogetherAndTakeTheMostOverGroupsAndSquads) {
    constexpr auto A = DispatchCondition::Annihilation;
    constexpr auto T = DispatchCondition::Time;
    struct Case {
        std::string_view name;
        std::vector<SquadData::LayoutSetting> units;
        PoolCount expected;
    };
    const auto tutorial = std::make_shared<TutorialData>();
    // In the first case the opening group is {0, 0} plus {0, 1}, giving three of kind 0 and one of
    // kind 1. The second group has three of kind 1. The maximum per kind is therefore 3 and 3,
    // although no single group needs both.
    const std::vector<Case> cases = {
        {"groups split at each annihilation unit",
         {{Team({0, 0}), A, 0}, {Team({0, 1}), T, 3}, {Team({1, 1, 1}), A, 0}},
         {{0, 3}, {1, 3}}},
        {"a single team", {{Team({1, 0, 1}), A, 0}}, {{0, 1}, {1, 2}}},
        {"a first unit by time opens the first group", {{Team({0}), T, 1}, {Team({0}), T, 2}}, {{0, 2}}},
        {"tutorials add nothing", {{tutorial, A, 0}, {Team({2}), T, 0}, {tutorial, A, 0}}, {{2, 1}}},
        {"no units", {}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Squad(c.units)->GetPoolCount(), c.expected) << c.name;

    EXPECT_TRUE(TeamData().GetPoolCount().empty());
    auto platoon = std::make_shared<PlatoonData>();
    EXPECT_TRUE(platoon->GetPoolCount().empty());
    platoon->SetLayoutSetting({PlatoonData::LayoutSetting(Squad(cases[0].units)),
                               PlatoonData::LayoutSetting(Squad({{Team({0, 0, 0, 0}), A, 0}})),
                               PlatoonData::LayoutSetting(nullptr)});
    // The first squad needs {0: 3, 1: 3} and the second {0: 4}. Squads do not add up, so kind 0
    // takes 4 and kind 1 keeps 3. The entry with a null squad counts for nothing.
    EXPECT_EQ(platoon->GetPoolCount(), (PoolCount{{0, 4}, {1, 3}}));
}

/// A work of the helper below: a child that ends a set time after it starts, or when the test says.
struct FakeWork : ControllerBase::IWork {
    DispatchCondition condition = DispatchCondition::Time;
    float start = 0;
    bool started = false;
    bool annihilated = false;
    // Points at a counter outside the work, because the work itself is destroyed soon after it is
    // disposed and could not be asked any more.
    int* disposals = nullptr;
    // Stays empty until a result arrives, which tells "not told yet" apart from a failure.
    std::optional<bool> result;

    void AppendLog(std::string& builder) const override { builder += "work\n"; }
    void Dispose() override { ++*disposals; }
    void SetResult(bool success) override { result = success; }
    void Start() override { started = true; }
    void Update(float) override {}
    bool active() const override { return started; }
    DispatchCondition dispatchCondition() const override { return condition; }
    bool isAnnihilated() const override { return annihilated; }
    // A fake is done updating as soon as it starts, while its end is a separate flag set by the
    // test. This lets a controller be finished updating while its units still live.
    bool isFinishedUpdating() const override { return started; }
    float startTime() const override { return start; }
};

/// A controller over fake works that the test keeps hold of.
class FakeController : public ControllerBase {
public:
    explicit FakeController(std::vector<std::pair<DispatchCondition, float>> units) : m_Units(std::move(units)) {}
    // Plain pointers to works that the controller's list owns. They dangle once the controller has
    // disposed its works, so a test must not read them after that.
    std::vector<FakeWork*> works;
    int disposals = 0;

private:
    // Runs as part of Start(), so `works` is empty before then and has one entry per unit, in
    // order, afterwards.
    void CreateWorks(Works& list) override {
        for (const auto& [condition, start] : m_Units) {
            auto work = std::make_unique<FakeWork>();
            work->condition = condition;
            work->start = start;
            work->disposals = &disposals;
            // The pointer has to be taken before the move, which leaves the local unique_ptr null.
            // The work itself stays at the same address.
            works.push_back(work.get());
            list.push_back(std::move(work));
        }
    }
    void OnAppendLog(std::string& builder) const override { builder += "fake\n"; }
    std::vector<std::pair<DispatchCondition, float>> m_Units;
};

/// Steps `seconds` in frames of a quarter and gives the time at the end of the frame in which each work started.
std::vector<float> StartTimes(FakeController& controller, float seconds, std::function<void(float)> during = {}) {
    // Sized from the works that exist now, so the controller must be started before this call. A
    // value of -1 marks a work that has not started.
    std::vector<float> times(controller.works.size(), -1);
    float elapsed = 0;
    for (int frame = 0; frame < int(seconds * 4); ++frame) {
        // Quarters are exact in binary floating point, so the sums carry no rounding error and the
        // tests can compare times for equality.
        elapsed += 0.25f;
        // Runs before the update, so an end that the test reports at a given time is seen in that
        // same frame.
        if (during) during(elapsed);
        controller.Update(0.25f);
        for (size_t i = 0; i < controller.works.size(); ++i) {
            // The check for a negative time keeps the first frame, since `started` stays true in
            // the frames that follow.
            if (times[i] < 0 && controller.works[i]->started) times[i] = elapsed;
        }
    }
    return times;
}

TEST_F(LineDefenseTest, UnitsByTimeStartOnTheClockWhetherOrNotTheEarlierOnesLive) {
    constexpr auto T = DispatchCondition::Time;
    FakeController squad({{T, 0}, {T, 2}, {T, 5}});
    squad.Update(0.1f);
    EXPECT_FALSE(squad.active()) << "an idle controller does nothing";
    ASSERT_TRUE(squad.works.empty());
    squad.Start();
    const std::vector<float> times = StartTimes(squad, 6);
    // A unit starts in the frame in which the clock reaches its time. Time 0 needs one update and
    // so shows as 0.25, and time 2 is met exactly at the end of the eighth frame.
    EXPECT_EQ(times, (std::vector<float>{0.25f, 2.0f, 5.0f}));
    EXPECT_TRUE(squad.isFinishedUpdating());
    // The units have started, which for a fake means done updating, but not one has been marked as
    // ended.
    EXPECT_FALSE(squad.isAnnihilated());
}

TEST_F(LineDefenseTest, AnAnnihilationUnitWaitsForEveryEarlierUnitToStartAndEnd) {
    constexpr auto A = DispatchCondition::Annihilation;
    constexpr auto T = DispatchCondition::Time;
    {
        // A ends at 1 s, B starts 3 s after A and ends at 4.5 s: C waits for both.
        FakeController squad({{A, 0}, {T, 3}, {A, 0}});
        squad.Start();
        const auto times = StartTimes(squad, 6, [&](float now) {
            if (now >= 1.0f) squad.works[0]->annihilated = true;
            if (now >= 4.5f) squad.works[1]->annihilated = true;
        });
        EXPECT_EQ(times, (std::vector<float>{0.25f, 3.0f, 4.5f}));
    }
    {
        // A unit by time after the second Annihilation unit counts from that unit's start.
        FakeController squad({{A, 0}, {A, 0}, {T, 1}});
        squad.Start();
        const auto times = StartTimes(squad, 4, [&](float now) {
            if (now >= 2.0f) squad.works[0]->annihilated = true;
        });
        // The clock restarts with the frame in which the second unit starts already on it.
        EXPECT_EQ(times, (std::vector<float>{0.25f, 2.0f, 2.75f}));
    }
}

TEST_F(LineDefenseTest, AControllerFinishesOnceEveryWorkHasEndedAndDisposesThemOnce) {
    constexpr auto A = DispatchCondition::Annihilation;
    FakeController squad({{A, 0}, {A, 0}});
    squad.Start();
    squad.Update(0.1f);
    // The second unit still waits for the first to end, so there is a work that has not run yet.
    EXPECT_FALSE(squad.isFinishedUpdating());
    squad.works[0]->annihilated = true;
    squad.Update(0.1f);
    // With the first gone, the second is dispatched and at once counts as done updating, though it
    // is still alive.
    EXPECT_TRUE(squad.isFinishedUpdating());
    squad.SetResult(false);
    EXPECT_EQ(squad.works[1]->result, false);
    std::string log;
    squad.AppendLog(log);
    EXPECT_EQ(log, "fake\nwork\nwork\n");
    squad.Update(0.1f);
    // One living unit is enough to keep the controller going and its works undisposed, even those
    // that have already ended.
    EXPECT_FALSE(squad.isAnnihilated());
    EXPECT_EQ(squad.disposals, 0);
    squad.works[1]->annihilated = true;
    squad.works.clear();  // the controller destroys them with the dispose
    squad.Update(0.1f);
    EXPECT_TRUE(squad.isAnnihilated());
    // Both works go together in the update that sees the last one end, and each is disposed once.
    EXPECT_EQ(squad.disposals, 2);
    squad.Dispose();
    squad.Update(0.1f);
    EXPECT_EQ(squad.disposals, 2) << "a second dispose finds an empty list";
}

/// A work hub over one level with the given rule.
struct Hub {
    // The rule is put into a variation with a single level, which is why the work is made for
    // level 0. In the format string, doubled braces stand for literal ones and the lone pair takes
    // the rule.
    explicit Hub(std::string_view rule) : work(nullptr, 0) {
        work.SetupVariationData(
            Read<VariationData>(fmt::format(R"({{"m_LevelSettings": [{{"m_RuleData": {}}}]}})", rule)));
    }
    LineDefenseWork work;
};

// One sufficient condition per side: enough defeated enemies win and enough dead players lose. A
// referee keeps its verdict, so each fresh judgement needs a new one from here.
Judgement::Referee LineDefenseReferee() {
    Judgement::Referee referee;
    referee.AddWinConditioner(Judgement::Condition::Sufficient,
                              std::make_unique<Judgement::Conditions::EnemyDefeatCount>());
    referee.AddLoseConditioner(Judgement::Condition::Sufficient,
                               std::make_unique<Judgement::Conditions::PlayerDeadCount>());
    return referee;
}

TEST_F(LineDefenseTest, TheRefereeJudgesLossFirstAndKeepsItsFirstVerdict) {
    Hub hub(R"({"m_EnemyDefeatCount": 10, "m_PlayerDeadCount": 3})");
    LineDefenseWork& work = hub.work;
    {
        Judgement::Referee referee = LineDefenseReferee();
        // The counts are defeated enemies, then dead players. With 9 of 10 and 2 of 3, both sides
        // are one short and there is no verdict yet.
        work.playStats = {9, 2};
        EXPECT_EQ(referee.Judge(), Result::None);
        EXPECT_EQ(work.remainingEnemies(), 1);
        EXPECT_EQ(work.remainingPlayers(), 1);
        work.playStats.enemyDefeatCount = 10;
        EXPECT_EQ(referee.Judge(), Result::Win);
        work.playStats.playerDeadCount = 3;
        EXPECT_EQ(referee.Judge(), Result::Win) << "the verdict is sticky";
    }
    {
        // A new referee has no earlier win to hold on to, so it sees both sides met at once and
        // loss comes first.
        Judgement::Referee referee = LineDefenseReferee();
        work.playStats = {12, 4};
        EXPECT_EQ(referee.Judge(), Result::Lose) << "both at once, and above the counts";
        // 10 - 12 and 3 - 4 would be negative; what remains stops at zero, so a display never
        // shows less than nothing.
        EXPECT_EQ(work.remainingEnemies(), 0);
        EXPECT_EQ(work.remainingPlayers(), 0);
    }
    for (const auto& [rule, expected] : std::vector<std::pair<std::string_view, Result>>{
             {R"({"m_EnemyDefeatCount": 0, "m_PlayerDeadCount": 0})", Result::Lose},
             {R"({"m_EnemyDefeatCount": 0, "m_PlayerDeadCount": 2})", Result::Win}}) {
        // The conditioners use the newest hub, so the 12 and 4 left in the outer one do not count
        // here. A required count of 0 is met from the start: with both at 0 loss goes first, and
        // with 2 deaths needed the win stands alone.
        Hub zero(rule);
        Judgement::Referee referee = LineDefenseReferee();
        EXPECT_EQ(referee.Judge(), expected) << rule;
    }
}

// A conditioner whose answer the test can change between judgements. It keeps a reference, so the
// variable must still exist whenever the referee judges.
struct Fixed : Judgement::IConditioner {
    explicit Fixed(const bool& value, int* asked = nullptr) : value(value), asked(asked) {}
    bool Judge() override {
        // Counts the questions, so a test can tell a skipped conditioner from one that was asked
        // and said no.
        if (asked) ++*asked;
        return value;
    }
    const bool& value;
    int* asked;
};

TEST_F(LineDefenseTest, ASideHoldsWhenItsNecessaryAndSufficientPartsBothHold) {
    bool necessary = false;
    bool sufficient = false;
    int asked = 0;
    Judgement::Referee referee;
    referee.AddWinConditioner(Judgement::Condition::Necessary, std::make_unique<Fixed>(necessary));
    referee.AddWinConditioner(Judgement::Condition::Sufficient, std::make_unique<Fixed>(sufficient, &asked));
    const bool never = false;
    // A lose side that never holds is needed here. Left empty it would hold by itself and, being
    // judged first, end the test as a loss.
    referee.AddLoseConditioner(Judgement::Condition::Sufficient, std::make_unique<Fixed>(never));
    sufficient = true;
    EXPECT_EQ(referee.Judge(), Result::None);
    EXPECT_EQ(asked, 1) << "the sufficient part is asked even after a necessary one failed";
    necessary = true;
    sufficient = false;
    EXPECT_EQ(referee.Judge(), Result::None);
    sufficient = true;
    EXPECT_EQ(referee.Judge(), Result::Win);

    Judgement::Referee empty;
    // Both sides are empty and so both hold, and the order of judging makes it a loss.
    EXPECT_EQ(empty.Judge(), Result::Lose) << "a side with no conditioner holds";
}

TEST_F(LineDefenseTest, TutorialUnitsRequestTheirEventAndTheTreeEndsLevelByLevel) {
    // The tutorial unit writes its event id into the hub's work, although the controller below is
    // given nothing but the platoon data.
    Hub hub(R"({"m_EnemyDefeatCount": 1})");
    auto tutorial = Read<TutorialData>(R"({"m_TutorialId": 10311})");
    auto platoon = std::make_shared<PlatoonData>();
    platoon->SetLayoutSetting({PlatoonData::LayoutSetting(Squad({})),
                               PlatoonData::LayoutSetting(Squad({{tutorial, DispatchCondition::Annihilation, 0}}))});
    PlatoonController controller(platoon);
    controller.Start();
    std::vector<std::string> frames;
    // The limit of 8 stops the loop if the platoon never ends, so a fault shows as wrong frames
    // and not as a hang.
    for (int frame = 0; frame < 8 && !controller.isAnnihilated(); ++frame) {
        controller.Update(1.0f / 60);
        frames.push_back(fmt::format("{}{}", hub.work.tutorialId, controller.isFinishedUpdating() ? "u" : ""));
        // Cleared after each frame, so an id seen again would be a second request. The closing
        // "0u" shows that the tutorial asks once.
        hub.work.tutorialId = 0;
    }
    // The empty squad is dispatched and ends over two frames and the next starts in the frame after; the tutorial is
    // dispatched at once and ends, with its squad and the platoon, in the next update.
    EXPECT_EQ(frames, (std::vector<std::string>{"0", "0", "10311u", "0u"}));
    EXPECT_TRUE(controller.isAnnihilated());
    std::string log;
    controller.AppendLog(log);
    // Once the platoon has ended, its own line is the whole log; the squads below it add nothing.
    EXPECT_EQ(log, "PlatoonController: isFinishedUpdating:True isAnnihilated:True\n");
}

TEST_F(LineDefenseTest, EveryCharacterHasItsEffectsSoundsAndVoices) {
    using P = PlayerCharacterId;
    EXPECT_EQ(Utilities::GetCharacterId(P::Jexon), CharacterAlias::Id::Jexon);
    EXPECT_EQ(Utilities::GetCharacterId(P::Brugo), CharacterAlias::Id::Brugo);
    // An unknown player has no character, whereas the effect lookup below still gives such a value
    // an id.
    EXPECT_EQ(Utilities::GetCharacterId(P(7)), CharacterAlias::Id::None);
    EXPECT_EQ(ToInt(Utilities::GetEffectIdOfMove(P::Jexon)), 192);
    EXPECT_EQ(ToInt(Utilities::GetEffectIdOfSpecialAttackArea(P::Brugo)), 204);
    EXPECT_EQ(ToInt(Utilities::GetEffectIdOfAura(P(7))), 189) << "any other value takes the second column";
    EXPECT_EQ(ToInt(Utilities::GetEffectIdOfMoveSmoke(EnemyCharacterId::Bunzel)), 191);
    EXPECT_EQ(ToInt(Utilities::GetSoundIdOfSpecialAttack(P::Jexon)), 12714);
    EXPECT_EQ(ToInt(Utilities::GetSoundIdOfCharge(P::Brugo)), 12708);
    EXPECT_EQ(ToInt(Utilities::GetSoundIdOfExplosion(EnemyCharacterId(5))), 12704);
    EXPECT_EQ(ToInt(Utilities::GetVoiceIdOfCharge(P::Brugo)), 1090);
    EXPECT_EQ(ToInt(Utilities::GetVoiceIdOfResult(P::Jexon, false)), 1230);
    std::set<int> attacks;
    // The attack voice is picked at random from two. If both are equally likely, 64 draws leave
    // one out about once in 2^63 runs, so the test is stable in practice.
    for (int i = 0; i < 64; ++i) attacks.insert(ToInt(Utilities::GetVoiceIdOfAttack(P::Jexon)));
    EXPECT_EQ(attacks, (std::set<int>{1010, 1040}));
}

TEST_F(LineDefenseTest, EachCharacterLoadsEveryEffectItsRunPlays) {
    using P = PlayerCharacterId;
    using ID = EffectTable::ID;
    // Turns a load list into a set of ids and checks it on the way: each entry must ask for at
    // least one instance, and an insert that finds the id already present exposes a duplicate.
    const auto ids = [](const auto& parameters) {
        std::set<ID> set;
        for (const auto& parameter : parameters) {
            EXPECT_GE(parameter.count, 1);
            EXPECT_TRUE(set.insert(parameter.id).second) << "listed twice: " << ToInt(parameter.id);
        }
        return set;
    };
    for (const auto& [player, loaded] : {std::pair{P::Jexon, ids(EffectCache::InitializeParameters_Jexon)},
                                         std::pair{P::Brugo, ids(EffectCache::InitializeParameters_Brugo)}}) {
        // These are the effects that the lookups can name for this player, plus fixed ones that do
        // not depend on the player. Smoke is needed for both enemies, since either may march
        // against any player.
        for (ID id : {Utilities::GetEffectIdOfMove(player), Utilities::GetEffectIdOfCharge(player),
                      Utilities::GetEffectIdOfAura(player), Utilities::GetEffectIdOfSpecialAttack(player),
                      Utilities::GetEffectIdOfSpecialAttackArea(player),
                      Utilities::GetEffectIdOfMoveSmoke(EnemyCharacterId::Trundlor),
                      Utilities::GetEffectIdOfMoveSmoke(EnemyCharacterId::Bunzel), ID::QST_LD_EXPLOSION, ID::QST_LD_HIT,
                      ID::QST_LD_LINEBREAK00, ID::QST_LD_LINEBREAK01, ID::QUEST_CONGRATULATIONS}) {
            EXPECT_TRUE(loaded.contains(id)) << ToInt(player) << " lacks " << ToInt(id);
        }
    }
    // Only the fireball's flight needs the attack effects.
    EXPECT_TRUE(ids(EffectCache::InitializeParameters_Jexon).contains(ID::QST_LD_ATTACK_HIT_JEXON));
    // Loading is kept per character: an effect that this player never shows must not take up room
    // in its list.
    EXPECT_FALSE(ids(EffectCache::InitializeParameters_Brugo).contains(ID::QST_LD_ATTACK_JEXON));
}

}  // namespace
}  // namespace App::Sequence::QuestLineDefense
