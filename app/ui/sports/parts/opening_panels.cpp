/*
 * Fills the panels shown round the start of a match. The two info panels store all their data in
 * the model and then fire one callback, so the view draws from a complete set. The main banner
 * adds a step: its model's callbacks lead to the setters of the panels inside it.
 */
#include "app/ui/sports/parts/opening_panels.h"

#include "app/ui/common/icons/ui_common_icon_profile.h"
#include "framework/core/number_format.h"

namespace App::UI::Sports::Parts {

REGISTER_UI(UISportsChallengerInfo);
REGISTER_UI(UISportsConsecutiveBattleInfo);
REGISTER_UI(UISportsStartDelayTimer);
REGISTER_UI(UISportsTitleMini);
REGISTER_UI(UISportsTitleMain);

void UISportsChallengerInfoView::OnSetup() {
    m_Model->onUpdateChallengerInfo = Bind(this, &UISportsChallengerInfoView::OnUpdateChallengerInfo);
}

void UISportsChallengerInfoView::OnUpdateChallengerInfo() {
    const PlayerData& player = m_Model->playerData;
    const PlayerData& enemy = m_Model->enemyData;
    m_TextPlayerName->SetText(player.playerName);
    m_TextEnemyName->SetText(enemy.playerName);
    m_TextPlayerTitleName->SetText(player.titleName);
    m_TextEnemyTitleName->SetText(enemy.titleName);
    m_PlayerBadge->Setup(player.profileIconId);
    m_EnemyBadge->Setup(enemy.profileIconId);
    // The result of `SetSprite` switches the image, so a country code for which it returns false
    // leaves no flag showing.
    m_ImagePlayerNationalFlag->SetEnabled(
        m_NationalFlagsSetting->SetSprite(*m_ImagePlayerNationalFlag, player.zorCode));
    m_ImageEnemyNationalFlag->SetEnabled(m_NationalFlagsSetting->SetSprite(*m_ImageEnemyNationalFlag, enemy.zorCode));
}

void UISportsChallengerInfoController::SetChallengerInfo(const PlayerData& playerData, const PlayerData& enemyData) {
    m_Model->playerData = playerData;
    m_Model->enemyData = enemyData;
    // Comes last because the handler reads both sides from the model, and would otherwise draw the
    // previous names.
    m_Model->onUpdateChallengerInfo();
}

void UISportsConsecutiveBattleInfoView::OnSetup() {
    m_Model->onUpdateConsecutiveBattleInfo = Bind(this, [this] {
        m_TextTitle->SetText(m_Model->titleName);
        m_TextMain->SetText(m_Model->mainName);
    });
}

void UISportsConsecutiveBattleInfoController::SetConsecutiveBattleInfo(const std::string& title,
                                                                       const std::string& main) {
    m_Model->titleName = title;
    m_Model->mainName = main;
    m_Model->onUpdateConsecutiveBattleInfo();
}

void UISportsStartDelayTimerView::OnSetup() {
    m_Model->onChangedTime = Bind(this, [this] {
        m_TextTime->SetText(Fwk::FormatNumber(m_Model->time(), "0.000"));
        m_TweenTime->Begin();
    });
}

void UISportsStartDelayTimerController::Play(float seconds) {
    // The time is set before the panel is switched on, so that it does not appear with the last
    // runner's time.
    m_Model->time.SetAndNotify(seconds);
    SetActive(true);
}

void UISportsTitleMainController::OnCreate() {
    // This override replaces the base's own step, so the base has to be called for its work to be
    // done.
    UIController::OnCreate();
    // Bound to the panel itself and not to the banner, so both panel references must be filled in
    // by now.
    m_Model->onChangeChallengerInfo =
        Bind(m_ChallengerInfo.get(), &UISportsChallengerInfoController::SetChallengerInfo);
    m_Model->onChangeConsecutiveBattleInfo =
        Bind(m_ConsecutiveBattleInfo.get(), &UISportsConsecutiveBattleInfoController::SetConsecutiveBattleInfo);
    // Giving a panel its data does not show it: the caller has to enable it as well.
    SetEnableChallengerInfo(false);
    SetEnableConsecutiveBattleInfo(false);
}

}  // namespace App::UI::Sports::Parts
