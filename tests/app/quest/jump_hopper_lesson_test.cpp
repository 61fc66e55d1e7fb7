#include "app/quest/common/quest_utilities.h"
#include "app/quest/jump_hopper/jump_hopper_data.h"
#include "engine/core/codec.h"
#include "tests/app/game_fixture.h"

namespace App::Sequence::QuestJumpHopper {
namespace {

using namespace DataModels;

/// The first slot of the climb, which plays the first row.
constexpr int QUEST_ID = 209;
constexpr char DATA[] = "ScriptableObjects/Sequence/QuestJumpHopper/";
constexpr char MESSAGE[] = "First/UI/Main/Layer_200/Panel/UIWindowTutorial/Window/WithImage/Message";

class JumpHopperLessonTest : public GameTest {
protected:
    /// The first row with every level at `limit` seconds, the shipped climb of its level 0 in each.
    static void ProvideFirstRow(int limit) {
        const std::string level = fmt::format(
            R"({{"m_LimitTime": {1}, "m_PlayerData": "{0}PlayerData/Tavrin", "m_StageData": "{0}StageData/Row01_0",
                 "m_ProductionData": "{0}ProductionData/Climb"}})",
            DATA, limit);
        const auto variation = std::make_shared<VariationData>();
        ReadContext context;
        ReadFields(
            *variation,
            Value::ParseJson(fmt::format(R"({{"m_StageId": "QuestJumpHopper01", "m_ExplainData": "{0}ExplainData/Climb",
                                                     "m_TemplateList": "{0}TemplateList/Jumper",
                                                     "m_LevelSettings": [{1}, {1}, {1}]}})",
                                         DATA, level)),
            context);
        Assets::Provide(std::string(DATA) + "VariationData/VariationData_01", variation);
    }

    /// Starts the quest as the map does, on a new save, and returns the message of its first lesson.
    static std::string FirstLesson() {
        Fwk::SequenceParameters parameters;
        Quest::BootstrapParams::AddQuestBootParameter({.questId = QUEST_ID}, &parameters);
        sequences().RequestChange("QuestJumpHopper", parameters, true, false);
        if (!StepUntil([] { return GameObject::Find(MESSAGE) != nullptr; }, 10)) return "no lesson";
        return TextOf(MESSAGE);
    }
};

TEST_F(JumpHopperLessonTest, ALevelWithoutALimitIsTaughtWithoutOne) {
    // As the development build's own row has at its easiest level.
    ProvideFirstRow(-1);
    EXPECT_EQ(
        FirstLesson(),
        "Slide left or right to steer the bouncing Tavrin onto higher clouds. Climb 500 m to the flag: take all the "
        "time you need!");
}

TEST_F(JumpHopperLessonTest, ALevelWithALimitTellsIt) {
    ProvideFirstRow(35);
    EXPECT_EQ(
        FirstLesson(),
        "Slide left or right to steer the bouncing Tavrin onto higher clouds. Climb 500 m to the flag in 35 seconds, "
        "before Dastro, in red on the bar, gets there!");
}

}  // namespace
}  // namespace App::Sequence::QuestJumpHopper
