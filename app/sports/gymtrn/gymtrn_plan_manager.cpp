/*
 * Picks the plan for each jump and runs it through its stages. SetPlanLevel turns the last grade
 * into a level, DecidePlanTable draws a plan of that level, and the input check and the action
 * player then work on that same plan. The score combines the plan's base points with the combo and
 * bonus counts held by the input check. Initialize and SetStageData must both have run before a
 * plan is drawn.
 */
#include "app/sports/gymtrn/gymtrn_plan_manager.h"

#include "app/sports/gymtrn/gymtrn_action_play_manager.h"
#include "app/sports/gymtrn/gymtrn_input.h"
#include "app/sports/gymtrn/gymtrn_parameter.h"
#include "app/sports/gymtrn/gymtrn_player.h"
#include "app/sports/gymtrn/gymtrn_work.h"

namespace App::Sports::Gymtrn {

GymtrnPlanManager::GymtrnPlanManager() = default;
GymtrnPlanManager::~GymtrnPlanManager() = default;

void GymtrnPlanManager::Initialize(Ref<GameObject> player, Fwk::AnimatorSimple animator,
                                   std::shared_ptr<GymtrnPlayerControl> control) {
    m_Work = &GymtrnWork::instance();
    m_Parameter = m_Work->parameter;
    if (!m_CheckInputManager) m_CheckInputManager = std::make_unique<GymtrnCheckInputManager>();
    m_CheckInputManager->Initialize(std::move(control));
    if (!m_ActionPlayManager) m_ActionPlayManager = std::make_unique<GymtrnActionPlayManager>();
    m_ActionPlayManager->Initialize(player, animator);
    m_SelectPlanData = nullptr;
    // With step 0 and grade -1, the first SetPlanLevel computes max(0 - 1, 0) = 0, so a routine
    // opens on Normal unless a special is asked for.
    m_PlanLevel = -1;
    m_PlanLevelCalc = 0;
    m_Evaluation = -1;
    m_Score = 0;
    m_IsPerfect = false;
}

void GymtrnPlanManager::Update() {
    if (m_CheckInputManager) m_CheckInputManager->Update();
    if (m_ActionPlayManager) m_ActionPlayManager->Update();
}

void GymtrnPlanManager::Release() {
    if (m_CheckInputManager) m_CheckInputManager->Release();
    m_CheckInputManager.reset();
    m_ActionPlayManager.reset();
}

// Clean lists climb 0, 1, 2 and stay at 2. A miss drops 2 to 1 but leaves 0 and 1 alone, and an
// open list costs one step down to 0. The result never reaches Sp.
int GymtrnPlanManager::NextStep(int step, int evaluation) {
    if (evaluation == 1) return std::min(step + 1, 2);
    if (evaluation == 0) return step == 2 ? 1 : step;
    if (evaluation == -1) return std::max(step - 1, 0);
    return step;
}

void GymtrnPlanManager::SetPlanLevel(bool isSp) {
    // The step moves for a special plan too, so its grade still counts afterwards. Each call moves
    // it again, so call this once per jump.
    m_PlanLevelCalc = NextStep(m_PlanLevelCalc, m_Evaluation);
    if (isSp) {
        const bool unlocked = isUnlockSpAction ? isUnlockSpAction() : false;
        m_PlanLevel = static_cast<int>(unlocked ? PlanLevel::Sp : PlanLevel::Dif2);
    } else {
        m_PlanLevel = m_PlanLevelCalc;
    }
}

void GymtrnPlanManager::DecidePlanTable() {
    if (m_PlanLevel < 0) m_PlanLevel = 0;
    const std::vector<GymtrnPlanDataModel>& table = m_StageData->m_LevelTable.at(m_PlanLevel).m_Table;
    // Points into the stage data, which must stay alive and unchanged while the plan is selected.
    m_SelectPlanData = &table.at(Random::Range(0, static_cast<int>(table.size())));
}

void GymtrnPlanManager::StartPlanCheckInput() {
    m_IsPerfect = false;
    m_CheckInputManager->StartCheckInput(m_SelectPlanData->m_InputListData, isSpPlan(), m_PlanLevel);
}

void GymtrnPlanManager::EndPlanCheckInput() {
    m_CheckInputManager->EndCheckInput();
}

void GymtrnPlanManager::StartPlanCheckInputBonus() {
    // Without a perfect list no bonus opens on this rise, and the run of perfects starts again.
    if (!m_IsPerfect) return m_CheckInputManager->ResetPerfectCount();
    const std::vector<InputType>& bonus = m_StageData->m_BonusInputList;
    m_CheckInputManager->StartCheckInputBonus({bonus.at(Random::Range(0, static_cast<int>(bonus.size())))});
}

void GymtrnPlanManager::EndPlanCheckInputBonus() {
    m_CheckInputManager->EndCheckInputBonus();
}

void GymtrnPlanManager::StartPlanAction() {
    m_ActionPlayManager->StartPlanAction(
        m_PlanLevel < 0 || !m_SelectPlanData ? nullptr : &m_SelectPlanData->m_ActionListData, m_PlanLevel);
}

void GymtrnPlanManager::DispOffUI() {
    if (m_CheckInputManager) m_CheckInputManager->DispOffUI();
}

int GymtrnPlanManager::Score(float pointRate, int planScore, int combo, int perfectCombo, int bonusCount,
                             int bonusRate) {
    // Rate 1.5, score 10, combo 5, perfect combo 2, three bonus inputs and bonus rate 1 give 15 x
    // 105 = 1575, plus 2 x 3 x 1 = 6, so 1581. Only the first term is truncated.
    const float rated = pointRate * static_cast<float>(planScore);
    return static_cast<int>(rated * static_cast<float>(combo + 100)) + perfectCombo * bonusCount * bonusRate;
}

int GymtrnPlanManager::GetScore() const {
    if (!m_SelectPlanData) return 0;
    const GymtrnCheckInputManager& check = *m_CheckInputManager;
    return Score(check.pointRate(), m_SelectPlanData->m_Score, check.combo(), check.comboPerfect(),
                 check.bonusInputCount(), m_Parameter->commonSetting.pointBonusRate);
}

int GymtrnPlanManager::combo() const {
    return m_CheckInputManager->combo();
}

float GymtrnPlanManager::pointRate() const {
    return m_CheckInputManager->pointRate();
}

bool GymtrnPlanManager::isEndInput() const {
    return m_CheckInputManager && m_CheckInputManager->isEndInput();
}

bool GymtrnPlanManager::isEndPlanAction() const {
    return m_ActionPlayManager && m_ActionPlayManager->isEndPlanAction();
}

}  // namespace App::Sports::Gymtrn
