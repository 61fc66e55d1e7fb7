/*
 * Checks the data records of the jump game: stages, level variations, timings, player limits and
 * character assets. Most records are read from short JSON texts, and the tests compare given
 * values, defaults for missing ones and the limits put on values out of range. Structures are also
 * added to a stage by hand to check the order in which they are listed. The last test covers the
 * lookups from a character id to its alias, names and file paths.
 */
#include "app/quest/jump_hopper/jump_hopper_data.h"
#include "engine/core/codec.h"
#include "tests/support/engine_fixture.h"

namespace App::Sequence::QuestJumpHopper {
namespace {

using namespace DataModels;

class JumpHopperDataTest : public Testing::EngineTest {
protected:
    // Fills a default-constructed record from the JSON text, so a field that the text leaves out
    // keeps its initial value.
    template <class T>
    static T Read(std::string_view json) {
        T data;
        ReadContext context;
        ReadFields(data, Value::ParseJson(json), context);
        return data;
    }
};

TEST_F(JumpHopperDataTest, AllStructuresComeByKindWhateverTheOrderTheyWereAddedIn) {
    StageData stage;
    // The structures are added as laser, ring, foothold, bumper, foothold, but must come back as
    // both footholds, bumper, ring, laser.
    LaserData laser;
    laser.m_Position = {3, 4, 0};
    stage.Add(laser);
    RingData ring;
    stage.Add(ring);
    FootholdData first, second;
    first.m_Position = {1, 0, 0};
    second.m_Position = {2, 0, 0};
    stage.Add(first);
    BumperData bumper;
    stage.Add(bumper);
    stage.Add(second);
    const std::vector<const BaseStructureData*> all = stage.GetAllStructureData();
    // The size is asserted first because the lines below index up to 4 without a check.
    ASSERT_EQ(all.size(), 5u);
    // The list holds base pointers, so the cast is how the test learns the kind: it gives null for
    // a different one.
    const auto* foothold = dynamic_cast<const FootholdData*>(all[0]);
    ASSERT_NE(foothold, nullptr);
    EXPECT_EQ(foothold->position().x, 1);
    EXPECT_EQ(dynamic_cast<const FootholdData*>(all[1])->position().x, 2) << "a kind keeps its list's order";
    EXPECT_NE(dynamic_cast<const BumperData*>(all[2]), nullptr);
    EXPECT_NE(dynamic_cast<const RingData*>(all[3]), nullptr);
    const auto* last = dynamic_cast<const LaserData*>(all[4]);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->position().y, 4);
    EXPECT_TRUE(StageData{}.GetAllStructureData().empty());
}

TEST_F(JumpHopperDataTest, RecordsReadFromContentAndKeepTheirDefaults) {
    const StageData stage = Read<StageData>(R"({
        "m_StageSetting": {"m_GoalHeight": 80, "m_StageWallWidth": -2, "m_StageWallPower": -1},
        "m_FootholdData": [{"m_Position": [0, 5, 0], "m_EnableEnemy": true,
                            "m_EnemyData": {"m_SpeedFactor": 2, "m_StartDirection": "Left"}}],
        "m_FlyingEnemyData": [{}], "m_LaserData": [{}]})");
    // A negative wall width or power is raised to 0 when read through its getter, while a value in
    // range, such as the goal height of 80, comes through unchanged.
    EXPECT_EQ(stage.stageSetting().goalHeight(), 80);
    EXPECT_EQ(stage.stageSetting().launchPower(), 110) << "unset values keep their defaults";
    EXPECT_EQ(stage.stageSetting().stageWallWidth(), 0) << "a negative wall width is none";
    EXPECT_EQ(stage.stageSetting().stageWallPower(), 0);
    EXPECT_EQ(stage.viewSetting().heightScale(), 1);
    ASSERT_EQ(stage.footholdData().size(), 1u);
    const FootholdData& foothold = stage.footholdData()[0];
    EXPECT_EQ(foothold.position().y, 5);
    EXPECT_EQ(foothold.scale().x, 1);
    EXPECT_TRUE(foothold.enableEnemy());
    EXPECT_EQ(foothold.enemyData().speedFactor(), 2);
    EXPECT_EQ(foothold.enemyData().startDirection(), EnemyData::Direction::Left);
    // The flying enemy and the laser were given as empty objects, so these target positions are
    // the records' defaults.
    EXPECT_EQ(stage.flyingEnemyData().at(0).targetPosition().y, -0.5f);
    EXPECT_EQ(stage.laserData().at(0).targetPosition().x, 1);
}

TEST_F(JumpHopperDataTest, ALevelSettingIsChosenByTheClampedLevel) {
    const VariationData variation = Read<VariationData>(
        R"({"m_StageId": "QuestJumpHopper02", "m_LevelSettings": [{"m_LimitTime": 60}, {"m_LimitTime": -1},
           {"m_LimitTime": 0}]})");
    EXPECT_EQ(variation.stageId(), StageId::QuestJumpHopper02);
    EXPECT_EQ(variation.explainData(), nullptr) << "no explanation panel unless the row has one";
    struct Case {
        int level, limit;
        bool noLimit;
    };
    // Level -1 uses the first row and level 5 the last of the three. A limit of -1 means no time
    // limit, whereas 0 is a real limit of zero and must not be taken for none.
    for (const Case c :
         {Case{-1, 60, false}, Case{0, 60, false}, Case{1, -1, true}, Case{2, 0, false}, Case{5, 0, false}}) {
        SCOPED_TRACE(c.level);
        // An empty settings list gives null, as checked below, so the pointer is asserted before
        // it is read.
        ASSERT_NE(variation.levelSetting(c.level), nullptr);
        EXPECT_EQ(variation.levelSetting(c.level)->limitTime(), c.limit);
        EXPECT_EQ(variation.levelSetting(c.level)->noLimitTime(), c.noLimit);
    }
    EXPECT_EQ(VariationData{}.levelSetting(0), nullptr);
    EXPECT_EQ(VariationData::LevelSetting{}.limitTime(), 300);
}

TEST_F(JumpHopperDataTest, TimingsGridAndRivalKeepTheirBounds) {
    EXPECT_EQ(ExplainData{}.timeToShowFromStart(), 1);
    EXPECT_EQ(ProductionData{}.timeToStart(), 1);
    const RivalData rival;
    // The rival's default movement is linear: a quarter of the time gives a quarter of the way.
    // The small tolerance allows for rounding in the evaluation.
    for (const float t : {0.0f, 0.25f, 0.5f, 1.0f}) EXPECT_NEAR(rival.GetCurrentMovement(t), t, 1e-4f);
    EditData edit;
    EXPECT_FLOAT_EQ(edit.gridSize(), 0.1f);
    // The setter keeps the grid between 0.01 and 1, so 5 becomes 1 and 0 becomes 0.01. The lower
    // bound keeps the size above zero.
    edit.setGridSize(5);
    EXPECT_FLOAT_EQ(edit.gridSize(), 1.0f);
    edit.setGridSize(0);
    EXPECT_FLOAT_EQ(edit.gridSize(), 0.01f);
    // The invincible time of 1 is shorter than the damage time of 2 and is raised to 2; otherwise
    // the player could be hit again while still in the damage state.
    const BasePlayerData player =
        Read<BasePlayerData>(R"({"m_StatusSetting": {"m_DamageTime": 2, "m_InvincibleTime": 1}})");
    EXPECT_EQ(player.statusSetting().invincibleTime(), 2) << "invincibility lasts at least as long as the damage";
}

TEST_F(JumpHopperDataTest, EachCharacterMapsToItsCastAndAssets) {
    using namespace PlayerCharacterAssets;
    EXPECT_EQ(ToCharacterAlias(PlayerCharacterId::Tavrin), 1);
    EXPECT_EQ(ToCharacterAlias(PlayerCharacterId::Korrin), 8);
    // An id without an entry gives alias 0, and an empty trail name below, rather than an error.
    EXPECT_EQ(ToCharacterAlias(PlayerCharacterId(7)), 0);
    EXPECT_EQ(GetTrailName(PlayerCharacterId::Tavrin), "BLUE");
    EXPECT_EQ(GetTrailName(PlayerCharacterId::Korrin), "GRAY");
    EXPECT_EQ(GetTrailName(PlayerCharacterId(7)), "");
    EXPECT_EQ(GetSpinModelFilePath(PlayerCharacterId::Tavrin), "Prefabs/Characters/chr_tavrin_l_s");
    // Korrin has no spin model, which shows as an empty path, although its animation and normal
    // models do have paths.
    EXPECT_EQ(GetSpinModelFilePath(PlayerCharacterId::Korrin), "");
    EXPECT_EQ(GetAnimationFilePath(PlayerCharacterId::Korrin),
              "Prefabs/Characters/Animators/QuestJumpHopper/Players/korrin_animation");
    // The second argument picks the ending of the model's name: 0 gives _s, 1 gives _m and 2 gives
    // _l.
    EXPECT_EQ(GetModelFilePath(PlayerCharacterId::Tavrin, 0), "Prefabs/Characters/chr_tavrin_s");
    EXPECT_EQ(GetModelFilePath(PlayerCharacterId::Tavrin, 1), "Prefabs/Characters/chr_tavrin_m");
    EXPECT_EQ(GetModelFilePath(PlayerCharacterId::Korrin, 2), "Prefabs/Characters/chr_korrin_l");
}

}  // namespace
}  // namespace App::Sequence::QuestJumpHopper
