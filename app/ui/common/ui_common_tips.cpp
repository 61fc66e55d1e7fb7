/*
 * Picks the tip text to show and changes it on a timer, at a press and when enabled. Ids come from
 * a sport's own list or from a general range, and the resulting text goes to the view through
 * `textInfo`. A separate real-time count records how long the tips have been up.
 */
#include "app/ui/common/ui_common_tips.h"

#include "app/data/master_data_manager.h"
#include "debug/kit/sub_debug_menu.h"
#include "engine/canvas/event_trigger.h"
#include "framework/core/time_manager.h"
#include "schema/master_data/sports.pb.h"

namespace App::UI::Common {
namespace {

constexpr float LONGEST_COUNT_SECONDS = 20;

}  // namespace

REGISTER_UI(UICommonTips);

void UICommonTipsModel::OnCreate() {
    m_EventTrigger->Add(EventTriggerType::PointerDown, Bind(this, [this](const Pointer&) {
                            if (m_IsEnableInput) ChangeTextInfo();
                        }));
}

void UICommonTipsModel::OnUpdate() {
    // The count stops just after passing 20 seconds, and -1 keeps it off. It comes before the
    // early return, so it runs even when timed changes are disabled.
    if (m_LimitTimer >= 0 && m_LimitTimer <= LONGEST_COUNT_SECONDS) m_LimitTimer += Fwk::TimeManager::real();
    if (!m_IsEnableTimer) return;
    if (m_Timer.IsTimeOut()) ChangeTextInfo();
    m_Timer.Update();
}

void UICommonTipsModel::SetupMasterdata() {
    // Clearing first keeps a repeated call from listing tips twice.
    m_SportsTips.clear();
    const auto& table = MasterDataManager::instance().sportsTips();
    for (int id = 1; id <= table.count(); ++id) {
        if (const auto* tip = table[id]) m_SportsTips[tip->sportsid()].push_back(tip->textid());
    }
}

void UICommonTipsModel::SetTipsId(int minId, int maxId, bool isSequential) {
    m_MinId = minId;
    // Keeps the range at least one id wide, so the modulo in `NextTextId` cannot divide by zero.
    m_MaxId = std::max(maxId, minId + 1);
    m_CurrentIndex = 0;
    m_Sequential = isSequential;
}

bool UICommonTipsModel::IsTimeoutLimitTimer() const {
    return m_LimitTimer >= SubDebugMenu::tipsLimitTimer();
}

void UICommonTipsModel::ChangeTextInfo() {
    if (!m_SetUseLocalMasterDataTips && !MasterDataManager::instance().isLoaded())
        return gameObject()->SetActive(false);
    // Restarting here gives a tip chosen by a press its full time too.
    m_Timer.Reset();
    m_Timer.SetStartTime(m_ChangeTextTime);
    textInfo.Set(GetText(NextTextId()));
}

int UICommonTipsModel::NextTextId() {
    // Sequential mode ignores the sport. A range of 10 to 13 yields 10, 11, 12, then 10 again.
    if (m_Sequential) return m_MinId + std::exchange(m_CurrentIndex, (m_CurrentIndex + 1) % (m_MaxId - m_MinId));
    const auto tips = m_SportsTips.find(m_SportsId);
    if (m_SportsId <= 0 || tips == m_SportsTips.end()) return Random::looks().Range(m_MinId, m_MaxId);
    return tips->second.at(Random::looks().Range(0, static_cast<int>(tips->second.size())));
}

void UICommonTipsController::SetActive(bool active) {
    UIBase::SetActive(active);
    if (active) return m_Model->StartLimitTimer();
    m_Model->SetSportsId(0);
    m_Model->ResetLimitTimer();
}

}  // namespace App::UI::Common
