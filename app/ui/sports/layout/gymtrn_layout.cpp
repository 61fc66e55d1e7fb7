/*
 * Turns the numbers of a trampoline routine into its on-screen clock, gesture timer, level pips,
 * difficulty choice and announcements. Values enter through a controller or model setter, are
 * compared with the stored ones, and reach the labels, gauges and pips through callbacks that the
 * views bind in OnSetup. A level-up also links two widgets: the banner prints the added time, and
 * the clock is told to stay quiet about the same amount.
 */
#include "app/ui/sports/layout/gymtrn_layout.h"

#include "app/data/alias/se_alias.h"
#include "app/data/sports/sports_record.h"
#include "app/data/text.h"
#include "app/sound/cri_sound_manager.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/toggle.h"
#include "engine/core/promised.h"
#include "framework/ui_system/tween/tween_group.h"

namespace App::UI::Sports::Layout {
namespace {

// Ids for GetText: the prefix of an added time, and below it the prefix of the level.
constexpr int TEXT_PLUS = 1160;
constexpr int TEXT_LEVEL = 1430;

}  // namespace

REGISTER_UI(UISportsGymtrnTimer);
REGISTER_UI(UISportsGymtrnInputTimer);
REGISTER_UI(UISportsGymtrnExp);
REGISTER_UI(UISportsGymtrnAnnounceLevelUp);
REGISTER_UI(UISportsGymtrnSelectionDifficulty);
REGISTER_UI(UILayoutGymtrn);

std::string GymtrnSeconds(float seconds) {
    // The width of 6 counts the point and the decimals: 5.25 gives "05.250", and 123.4 grows to
    // "123.400". A minus sign would take one of the places, so the timers clamp the remaining time
    // at zero first.
    return fmt::format("{:06.3f}", seconds);
}

void UISportsGymtrnTimerModel::SetTime(float elapsed, float max) {
    // Calls that repeat the same pair of times do not format the text again.
    if (elapsed == elapsedTime && max == maxTime) return;
    elapsedTime = elapsed;
    maxTime = max;
    onChangedTime();
}

void UISportsGymtrnTimerView::OnSetup() {
    m_StrPlus = GetText(TEXT_PLUS);
    // The time shown is what is left, held at zero once the elapsed time passes the maximum.
    m_Model->onChangedTime = Bind(
        this, [this] { m_TextTime->SetText(GymtrnSeconds(std::max(0.0f, m_Model->maxTime - m_Model->elapsedTime))); });
    m_Model->onChangedBonusTime = Bind(this, [this](float bonus) {
        m_TextBonusTime->SetText(m_StrPlus + GymtrnSeconds(bonus));
        m_TweenBonusTime->Begin();
    });
}

void UISportsGymtrnInputTimerModel::SetTime(float elapsed, float max) {
    if (elapsed == elapsedTime && max == maxTime) return;
    elapsedTime = elapsed;
    maxTime = max;
    onChangedTime();
}

void UISportsGymtrnInputTimerView::OnSetup() {
    m_Model->onChangedTime = Bind(this, [this] {
        const float remaining = std::max(0.0f, m_Model->maxTime - m_Model->elapsedTime);
        m_TextTime->SetText(GymtrnSeconds(remaining));
        // The share of time left drives both colour and fill: 2 of 8 seconds elapsed leaves 6, a
        // rate of 0.75. A maximum of zero gives an empty gauge instead of a division by zero.
        const float rate = m_Model->maxTime > 0 ? remaining / m_Model->maxTime : 0.0f;
        m_ImageTimeGauge->SetColor(m_TimeGaugeGradient.Evaluate(rate));
        m_ImageTimeGauge->SetFillAmount(rate);
    });
}

void UISportsGymtrnExpModel::SetExp(int value, int max) {
    if (value == exp && max == maxExp) return;
    // Both values are stored before the callback, so that a repeated call is recognised as
    // unchanged.
    exp = value;
    maxExp = max;
    onChangedExp(value, max);
}

void UISportsGymtrnExpView::OnSetup() {
    m_StrLv = GetText(TEXT_LEVEL);
    m_Model->onChangedExp = Bind(this, &UISportsGymtrnExpView::OnExp);
    m_Model->onChangedLv = Bind(this, [this](int lv) {
        if (Promised(m_TextLv, this)) m_TextLv->SetText(m_StrLv + std::to_string(lv));
    });
}

void UISportsGymtrnExpView::OnExp(int exp, int maxExp) {
    for (int i = 0; i < std::ssize(m_ExpList); ++i) {
        // Pips beyond the maximum are hidden and keep their lit state. With 5 pips, a maximum of 3
        // and 2 points, two are lit, one is dark and two are hidden. Tweens are allowed here, and
        // SetValid limits them to newly lit pips.
        m_ExpList[i]->gameObject()->SetActive(i < maxExp);
        if (i < maxExp) m_ExpList[i]->SetValid(i < exp, true);
    }
}

void UISportsGymtrnExpController::SetLv(int lv) {
    if (lv == m_Model->m_Lv) return;
    m_Model->m_Lv = lv;
    m_Model->onChangedLv(lv);
}

void UISportsGymtrnAnnounceLevelUpController::SetBonusTime(float bonusTime) {
    // The prefix is fetched on first use and then kept.
    if (m_StrPlus.empty()) m_StrPlus = GetText(TEXT_PLUS);
    m_TextBonusTime->SetText(m_StrPlus + GymtrnSeconds(bonusTime));
    if (Promised(m_TweenBonusTime, this)) m_TweenBonusTime->Begin();
}

void UISportsGymtrnSelectionDifficultyView::SetupSelection(SelectType initial, int difficulty1Exp, int difficulty2Exp,
                                                           bool enableSp) {
    // The group must accept having no toggle on while they are all cleared. With an initial choice
    // this is forbidden again below; with None it stays allowed until the player picks one.
    m_ToggleGroup->SetAllowSwitchOff(true);
    for (const Ref<Toggle>& toggle : m_Toggles) toggle->SetIsOn(false);
    const Ref<Toggle> chosen = initial == SelectType::Sp            ? m_ToggleSp
                               : initial == SelectType::Difficulty1 ? m_ToggleDefficulty1
                               : initial == SelectType::Difficulty2 ? m_ToggleDefficulty2
                                                                    : Ref<Toggle>();
    if (chosen) {
        chosen->SetIsOn(true);
        m_ToggleGroup->SetAllowSwitchOff(false);
    }
    m_ToggleSp->gameObject()->SetActive(enableSp);
    const auto light = [](const DefficultySetting& setting, int count) {
        for (int i = 0; i < std::ssize(setting.m_ExpIcons); ++i) setting.m_ExpIcons[i]->SetValid(i < count, false);
    };
    light(m_DefficultySetting1, difficulty1Exp);
    light(m_DefficultySetting2, difficulty2Exp);
}

void UISportsGymtrnSelectionDifficultyView::Chosen(bool isOn, SelectType type) {
    // Changing the choice also reports the toggle that goes off; that report is ignored, so one
    // change gives one selection.
    if (!isOn) return;
    m_ToggleGroup->SetAllowSwitchOff(false);
    onChangedSelect(type);
}

void UISportsGymtrnSelectionDifficultyController::OnCreate() {
    UIController::OnCreate();
    m_View->onChangedSelect = Bind(this, [this](SelectType type) { selectType = type; });
}

void UISportsGymtrnSelectionDifficultyController::Setup(SelectType initial, int difficulty1Exp, int difficulty2Exp,
                                                        bool enableSp) {
    // Set directly, because with None no toggle is turned on that could report a selection.
    selectType = initial;
    m_View->SetupSelection(initial, difficulty1Exp, difficulty2Exp, enableSp);
}

void UISportsGymtrnSelectionDifficultyController::Close(Callback<> closed) {
    // The object is hidden before the caller's callback runs, so the callback may show it again
    // without having that undone.
    UIController::Close(Bind(this, [this, closed] {
        gameObject()->SetActive(false);
        closed();
    }));
}

void UILayoutGymtrnController::PlayScoreAnnounce(RecordTypeAlias::Id format, int point, Callback<> onFinish) {
    SetActiveAnnounce(true);
    // The score has an index of its own in the announcement list, and its text is formatted for
    // the given record type.
    Parts::UISportsAnnounceBase::Play(ToInt(AnnounceIndex::Score), SportsRecord::GetRecordString(format, point),
                                      m_Announces, std::move(onFinish));
}

void UILayoutGymtrnController::PlayLevelUpAnnounce(float bonusTime, Callback<> onFinish) {
    SetActiveAnnounce(true);
    if (m_LevelUpAnnounce) {
        m_LevelUpAnnounce->SetBonusTime(bonusTime);
        // Done before the announcement starts, with the same value the banner prints. The clock
        // skips its pop only if its next bonus equals this number exactly. Without a banner the
        // clock is not told, and pops as usual.
        if (Promised(m_Timer, this)) m_Timer->LeaveNextBonusToBanner(bonusTime);
    }
    PlayAnnounceAt(ToInt(AnnounceIndex::LevelUp), std::move(onFinish));
    CRISoundManager::instance().Play(SeAlias::Id::SE_GYMTRN_LEVEL_UP, true);
}

}  // namespace App::UI::Sports::Layout
