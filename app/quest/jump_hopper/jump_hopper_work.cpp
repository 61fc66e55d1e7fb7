/*
 * Keeps the shared state of one climb and registers it as the current instance. Construction makes
 * it reachable, Setup fills it and decides whether it is ready, and Release withdraws it. The
 * level accessors dereference without a check, so callers test for readiness first.
 */
#include "app/quest/jump_hopper/jump_hopper_work.h"

#include <cmath>

namespace App::Sequence::QuestJumpHopper {

JumpHopperWork::JumpHopperWork(int level) : m_Level(std::clamp(level, 0, DataModels::VariationData::LEVEL_COUNT - 1)) {
    s_Instance = this;
}

void JumpHopperWork::Setup(std::shared_ptr<const DataModels::VariationData> variationData,
                           Ref<BasePlayerCharacterController> playerCharacter,
                           Ref<UI::QuestJumpHopper::UIQuestJumpHopperLayoutController> view) {
    m_VariationData = std::move(variationData);
    m_PlayerCharacter = std::move(playerCharacter);
    m_View = std::move(view);
    // Tests the members, since the parameters have been moved from. The order matters: each test
    // guards the pointer that the next one follows.
    m_Ready = m_VariationData && m_VariationData->levelSetting(m_Level) &&
              m_VariationData->levelSetting(m_Level)->stageData();
}

void JumpHopperWork::Release() {
    // A work that a newer one has replaced must not clear the newer one's registration.
    if (s_Instance == this) s_Instance = nullptr;
}

const DataModels::VariationData::LevelSetting& JumpHopperWork::levelSetting() const {
    return *m_VariationData->levelSetting(m_Level);
}

int JumpHopperWork::goalMetres() const {
    // Height 25 at a scale of 1.5 gives 37.5, which rounds to 38.
    return int(std::lround(stageData().stageSetting().goalHeight() * stageData().viewSetting().heightScale()));
}

}  // namespace App::Sequence::QuestJumpHopper
