#pragma once

// What the climb's parts share while it runs: the loaded variation, the player and the HUD, reached through the one
// live work.

#include "app/quest/jump_hopper/jump_hopper_player.h"

namespace App::UI::QuestJumpHopper {
class UIQuestJumpHopperLayoutController;
}

namespace App::Sequence::QuestJumpHopper {

class JumpHopperWork {
public:
    /// Becomes `instance()`; `level` indexes the level settings, 0..2.
    explicit JumpHopperWork(int level);
    ~JumpHopperWork() { Release(); }
    JumpHopperWork(const JumpHopperWork&) = delete;
    JumpHopperWork& operator=(const JumpHopperWork&) = delete;

    /// The one live work, or null.
    static JumpHopperWork* instance() { return s_Instance; }

    /// Takes what the loading made; the work is ready from then on.
    void Setup(std::shared_ptr<const DataModels::VariationData> variationData,
               Ref<BasePlayerCharacterController> playerCharacter,
               Ref<UI::QuestJumpHopper::UIQuestJumpHopperLayoutController> view);
    /// `instance()` is null afterwards.
    void Release();

    bool ready() const { return m_Ready; }
    int level() const { return m_Level; }
    const DataModels::VariationData& variationData() const { return *m_VariationData; }
    /// The variation's setting of this level; the loading has checked that there is one.
    const DataModels::VariationData::LevelSetting& levelSetting() const;
    const DataModels::StageData& stageData() const { return *levelSetting().stageData(); }
    /// The goal in the metres that the HUD counts: the goal height at the view's scale, rounded.
    int goalMetres() const;
    const Ref<BasePlayerCharacterController>& playerCharacter() const { return m_PlayerCharacter; }
    const Ref<UI::QuestJumpHopper::UIQuestJumpHopperLayoutController>& view() const { return m_View; }

private:
    static inline JumpHopperWork* s_Instance = nullptr;

    bool m_Ready = false;
    Ref<BasePlayerCharacterController> m_PlayerCharacter;
    std::shared_ptr<const DataModels::VariationData> m_VariationData;
    Ref<UI::QuestJumpHopper::UIQuestJumpHopperLayoutController> m_View;
    int m_Level = 0;
};

}  // namespace App::Sequence::QuestJumpHopper
