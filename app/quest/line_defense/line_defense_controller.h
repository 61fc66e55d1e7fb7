#pragma once

// The line defence: the player's character holds the near end of three lanes while waves of robots march down them.
// Enough defeats win; too many line breaks lose, and a loss is found first. The waves start again from the first
// squad whenever the whole platoon has been dealt with.

#include "app/quest/common/base_quest_sequence.h"
#include "app/quest/line_defense/line_defense_work.h"
#include "app/quest/line_defense/march_controllers.h"
#include "app/quest/line_defense/referee.h"
#include "app/quest/line_defense/resource_manager.h"

namespace App::Sequence::QuestLineDefense {

class LineDefenseController : public Quest::BaseQuestController<LineDefenseController> {
public:
    enum class State { None = 0, Start = 1, Play = 2, Finish = 3 };
    static constexpr int TUTORIAL_EVENT_ID_BRUGO = 10310;
    static constexpr int TUTORIAL_EVENT_ID_JEXON = 10312;
    static constexpr float START_SECONDS = 1.0f;
    static constexpr float TOUCH_GUIDE_SECONDS = 3.6f;
    static constexpr float RESULT_DELAY_SECONDS = 1.0f;
    static constexpr const char* ENEMY_DAMAGE_COLOR_RATIO = "EnemyDamage_ColorRatio";

    /// `level` is a `Level` value, which runs opposite to the quest's level.
    LineDefenseController(Ref<Component> root, int level);
    ~LineDefenseController() override;

    static std::unique_ptr<Judgement::Referee> CreateReferee();
    /// The performance preset of a stage.
    static int GetPerformanceSettingType(StageId stageId);

    std::string stateName() const override;
    const LineDefenseWork& work() const { return m_Work; }
    const MarchControllers::PlatoonController* platoonController() const { return m_PlatoonController.get(); }
    Ref<PlayerCharacter> playerCharacter() const;

private:
    class BaseState;
    class StateStart;
    class StatePlay;
    class StateFinish;

    void OnLoad(Callback<> onFinish) override;
    void OnInitialize() override;
    void OnRelease() override;
    void OnUpdate() override;
    void OnFinish(Fwk::SequenceParameters&) override {}
    std::vector<UI::Quest::ResultFigure> resultFigures() const override;
    void OnPreRelease() override;

    /// The level data, then the HUD, the stage and the characters, then the effects and the cameras.
    Task Load(Callback<> onFinish);
    /// Stores the level data, loads the player's voices and switches to the stage's performance preset.
    void SetUpVariation(const std::shared_ptr<DataModels::VariationData>& data);
    /// The shaders, then the scene, then the enemies and the player.
    Task LoadStage(int variationNumber);
    Task LoadEffects();
    void WarmEnemyPool();
    void StartPlatoon();
    void DisposePlatoon();

    std::unique_ptr<Judgement::Referee> m_Referee;
    Ref<Component> m_Root;
    LineDefenseWork m_Work;
    std::unique_ptr<MarchControllers::PlatoonController> m_PlatoonController;
    ResourceManagement::ResourceManager::PlayerPool::HandlePtr m_PlayerCharacterHandle;
    std::string m_CueSheet;
};

/// The line defence's screen. It makes the collision, effect and resource managers under itself, and is finalised
/// once the resource manager has let everything go.
class QuestLineDefense : public Quest::BaseQuestSequence {
    REFLECT(QuestLineDefense, BaseQuestSequence)

public:
    bool IsFinalized() override { return m_IsFinalized; }
    void Close() override;

private:
    void OnCreate() override;
    std::unique_ptr<Quest::QuestControllerBase> CreateController() override;
    std::string questSoundSheet() const override { return "se_quest_ldef"; }

    bool m_IsFinalized = false;
};

}  // namespace App::Sequence::QuestLineDefense
