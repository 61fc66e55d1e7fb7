/*
 * Keeps the play level, raised by experience from selected plans, and the play time allowed for
 * input. AddExp adds the selected plan's worth and flags a level-up, which LevelUp then carries
 * out. StartPlayTimer begins only a delay; Update runs it out and then starts or resumes the play
 * timer, until PausePlayTimer stops it. Both managers need Initialize first, since it fetches the
 * shared work object they read.
 */
#include "app/sports/gymtrn/gymtrn_level_time.h"

#include "app/sports/gymtrn/gymtrn_parameter.h"
#include "app/sports/gymtrn/gymtrn_plan_manager.h"
#include "app/sports/gymtrn/gymtrn_player.h"
#include "app/sports/gymtrn/gymtrn_work.h"

namespace App::Sports::Gymtrn {

void GymtrnPlayLevelManager::Initialize(Ref<GymtrnPlayer> player) {
    m_Work = &GymtrnWork::instance();
    m_Player = player;
    m_PlayLevel = 0;
    m_PlayLevelExp = 0;
    m_PlayLevelExpMax =
        GetPlayLevelExpMax(m_Work->parameter->player.playLevelExpMaxBase, player->GetAbilityParam().AbilityPower);
    m_SelectPlanLevel = -1;
    m_IsLevelUpNext = false;
    UpdateUI();
}

int GymtrnPlayLevelManager::GetPlayLevelExpMax(int expMaxBase, int abilityPower) {
    // At least one, so that no level is reached without a plan.
    return std::max(1, expMaxBase - (abilityPower - 10) / 30);
}

void GymtrnPlayLevelManager::AddExp() {
    m_IsLevelUpNext = false;
    if (m_SelectPlanLevel >= 0 && m_SelectPlanLevel <= 2) {
        // Plans 0, 1 and 2 are worth 1, 2 and 3; the initial -1 adds nothing.
        m_PlayLevelExp += m_SelectPlanLevel + 1;
        if (m_PlayLevelExp >= m_PlayLevelExpMax) m_IsLevelUpNext = true;
    }
    UpdateUI();
}

void GymtrnPlayLevelManager::LevelUp() {
    if (!m_IsLevelUpNext) return;
    ++m_PlayLevel;
    // Carries the surplus over: 6 of 4 leaves 2 for the next level. The flag stays set until the
    // next AddExp, so call this once for each AddExp.
    m_PlayLevelExp -= m_PlayLevelExpMax;
    UpdateUI();
}

void GymtrnPlayLevelManager::UpdateUI() const {
    if (!m_Work || !m_Work->uiOrganizer().layout()) return;
    const Ref<UI::Sports::Layout::UISportsGymtrnExpController> exp = m_Work->uiOrganizer().layout()->exp();
    exp->SetLv(m_PlayLevel + 1);
    exp->SetExp(std::min(m_PlayLevelExp, m_PlayLevelExpMax), m_PlayLevelExpMax);
}

void GymtrnPlayTimeManager::Initialize() {
    m_Work = &GymtrnWork::instance();
    m_PlayTimeMax = GetInitializeTime();
    m_DelayPlayTimer.Reset();
    m_PlayTimer.Reset();
    m_PlayTimer.SetStartTime(m_PlayTimeMax, true);
    m_Work->uiOrganizer().layout()->timer()->SetTime(0, m_PlayTimeMax);
}

float GymtrnPlayTimeManager::GetInitializeTime() const {
    const GymtrnParameter::Player& player = m_Work->parameter->player;
    const int technique = m_Work->player.at(0)->GetAbilityParam().AbilityTechnique;
    // Whole tens count: technique 35 gives 35 / 10 - 1 = 2 steps, 10 to 19 gives none, and 0 to 9
    // takes one step away.
    return player.inputInitializeBaseTime + m_Work->planManager->stageInitializeAddTime() +
           player.inputInitializeAddTime * static_cast<float>(technique / 10 - 1);
}

float GymtrnPlayTimeManager::GetIncrementTime() const {
    const GymtrnParameter::Player& player = m_Work->parameter->player;
    const int jump = m_Work->player.at(0)->GetAbilityParam().AbilityJump;
    return player.inputIncrementBaseTime + player.inputIncrementAddTime * static_cast<float>(jump / 10 - 1);
}

void GymtrnPlayTimeManager::Add(float seconds) {
    // The total and the timer grow together, because the displays are given elapsed time and total
    // side by side.
    m_PlayTimeMax += seconds;
    m_PlayTimer.AddTime(seconds);
    m_Work->uiOrganizer().layout()->timer()->SetBonusTime(seconds);
}

void GymtrnPlayTimeManager::AddTimeSp() {
    if (m_Work->planManager->isSpPlan()) Add(m_Work->planManager->spAddTime());
}

void GymtrnPlayTimeManager::StartPlayTimer() {
    m_DelayPlayTimer.SetStartTime(m_Work->parameter->commonSetting.inputDelayTime);
    m_Work->uiOrganizer().layout()->inputTimer()->SetActive(true);
}

void GymtrnPlayTimeManager::PausePlayTimer(bool isPause) {
    m_PlayTimer.Pause(isPause);
    // Hiding the panel also makes isEnableInput false, which keeps CheckDelayTimer from resuming
    // the timer on the next tick.
    if (isPause) m_Work->uiOrganizer().layout()->inputTimer()->SetActive(false);
}

void GymtrnPlayTimeManager::PlayTimerStart() {
    // A timer that has already started is only unpaused; Start is for the first run.
    if (m_PlayTimer.isStart()) {
        m_PlayTimer.Pause(false);
    } else {
        m_PlayTimer.Start();
    }
}

bool GymtrnPlayTimeManager::isEnableInput() const {
    return m_Work->uiOrganizer().layout()->inputTimer()->isActive();
}

void GymtrnPlayTimeManager::CheckDelayTimer() {
    // A delay of 0 has run out as soon as it is set.
    if (isEnableInput() && m_DelayPlayTimer.IsTimeOut() && !m_PlayTimer.isUpdate() && !isEnd()) PlayTimerStart();
}

void GymtrnPlayTimeManager::Update() {
    m_DelayPlayTimer.Update();
    m_PlayTimer.Update();
    // Follows the timer updates, so a delay that ends in this tick starts the play timer in the
    // same tick.
    CheckDelayTimer();
    UpdateTimerUI();
}

void GymtrnPlayTimeManager::UpdateTimerUI() {
    const GymtrnUIOrganizer::Layout& layout = *m_Work->uiOrganizer().layout();
    if (m_PlayTimer.isStart()) layout.timer()->SetTime(elapsed(), m_PlayTimeMax);
    layout.inputTimer()->SetTime(elapsed(), m_PlayTimeMax);
}

}  // namespace App::Sports::Gymtrn
