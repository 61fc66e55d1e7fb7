#pragma once

// The jump-hopper climb: the character is launched from the stage's start and must reach its goal height before the
// level's time runs out. The controller loads the stage, runs the opening and the climb, and decides the outcome in
// one place.

#include "app/general/performance/performance_settings_data_model.h"
#include "app/quest/common/base_quest_sequence.h"
#include "app/quest/jump_hopper/jump_hopper_play_rules.h"
#include "app/quest/jump_hopper/jump_hopper_work.h"

namespace App::Quest {
class EffectHandle;
}

namespace App::Sequence::QuestJumpHopper {

class JumpHopperController : public Quest::BaseQuestController<JumpHopperController> {
public:
    enum class State { None = 0, Start = 1, Play = 2, Finish = 3 };
    static constexpr int TUTORIAL_EVENT_STAGE_01 = 10410;
    static constexpr int TUTORIAL_EVENT_OTHER = 10411;
    /// The same lessons for a level without a time limit, which say that the climb may take as long as it takes.
    static constexpr int TUTORIAL_EVENT_STAGE_01_NO_LIMIT = 10412;
    static constexpr int TUTORIAL_EVENT_OTHER_NO_LIMIT = 10413;
    /// The climber's own spinning top, as the launch first shows it, and how the slide steers it.
    static constexpr int TUTORIAL_EVENT_TOP = 10414;
    /// What a spring does, as the first one shows below the HUD.
    static constexpr int TUTORIAL_EVENT_SPRING = 10415;
    /// What a walking tin toy does, as the first one shows wholly below the HUD.
    static constexpr int TUTORIAL_EVENT_TOY = 10416;
    /// The placeholders of the lessons: the goal in the HUD's metres and the level's time limit in seconds.
    static constexpr const char* TEXT_GOAL_TAG = "<goal>";
    static constexpr const char* TEXT_LIMIT_TAG = "<limit>";

    JumpHopperController(Ref<Component> root, int level);
    ~JumpHopperController() override;

    /// Stage 02 has its own preset; every other stage the first's.
    static PerformanceTypes::SettingType GetPerformanceSettingType(DataModels::StageId stageId);
    std::string stateName() const override;
    const JumpHopperWork& work() const { return *m_Work; }
    bool isSuccess() const { return m_IsSuccess; }

private:
    class BaseState;
    class StateStart;
    class StatePlay;
    class StateFinish;

    void OnLoad(Callback<> onFinish) override;
    void OnInitialize() override;
    void OnUpdate() override;
    void OnRelease() override;
    void OnFinish(Fwk::SequenceParameters& /*resultDictionary*/) override {}
    std::vector<UI::Quest::ResultFigure> resultFigures() const override;
    /// The stage in one batch, then the quest's performance preset and the cameras.
    Task Load(Callback<> onFinish);

    std::unique_ptr<JumpHopperWork> m_Work;
    Ref<Component> m_Root;
    bool m_IsSuccess = false;
    ExplainTimer m_ExplainTimer;
    PlayClock m_PlayClock;
    /// The highest the character has stood in play, for the result.
    float m_HighestY = 0;
};

/// The climb's screen: it makes the resource and effect managers when it is made, and closes once they have gone.
class QuestJumpHopper : public Quest::BaseQuestSequence {
    REFLECT(QuestJumpHopper, BaseQuestSequence)

public:
    bool IsFinalized() override { return m_IsFinalized; }
    void Close() override;
    /// While a stage editor is open, the quest stands still.
    static bool activeStageEditor();

private:
    void OnCreate() override;
    void OnUpdate() override;
    std::unique_ptr<Quest::QuestControllerBase> CreateController() override;
    std::string questSoundSheet() const override { return "se_quest_jh"; }

    bool m_IsFinalized = false;
};

}  // namespace App::Sequence::QuestJumpHopper
