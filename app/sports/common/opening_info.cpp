/*
 * Chooses between two opening panels by the match's boot status, fills the chosen one and shows
 * it. The text comes from the running chain of battles, or from the user's save data and the
 * challenger's letter. Both panels are hidden first, so a match with neither status opens with
 * none.
 */
#include "app/sports/common/opening_info.h"

#include "app/data/master_data_manager.h"
#include "app/data/save_data/app_save_data_utility.h"
#include "app/data/stage_and_quest_data_utility.h"
#include "app/general/app_work.h"
#include "app/sports/common/sports_information.h"
#include "schema/master_data/account.pb.h"
#include "schema/master_data/locale.pb.h"

namespace App::Sports::UIUtilities {
namespace {

using namespace UI::Sports::Parts;

constexpr int TEXT_BATTLE = 5610;
constexpr int TEXT_LAST_BATTLE = 5620;

void ShowChain(UISportsConsecutiveBattleInfoController& panel) {
    const ConsecutiveBattleWork& chain = AppWork::instance().consecutiveBattleWork;
    // The work's count starts at 0. At 2 with a maximum of 3 this is battle 3, which equals the
    // maximum, so the label is that of the last battle and the text ends in 3/3.
    const int battle = chain.nowBattleCount() + 1;
    const std::string label = GetText(battle == chain.battleCountMax() ? TEXT_LAST_BATTLE : TEXT_BATTLE);
    panel.SetConsecutiveBattleInfo(StageAndQuestDataUtility::GetConsecutiveBattleStageNameText(chain.groupId()),
                                   fmt::format("{} {}/{}", label, battle, chain.battleCountMax()));
}

PlayerData OwnPlayerData() {
    const MasterDataManager& tables = MasterDataManager::instance();
    // Either row may be missing from the tables; its text is then empty.
    const auto* country = tables.zorCode()[AppSaveDataUtility::GetZorCountryId()];
    const auto* title = tables.alias()[AppSaveDataUtility::GetAliasId()];
    return {AppSaveDataUtility::GetProfileIconId(), country ? country->code() : "", AppSaveDataUtility::GetUserName(),
            title ? GetText(title->aliasnametextid()) : ""};
}

PlayerData ChallengerPlayerData() {
    const auto& letter = SportsInformation::bootParameter().challengeLetter;
    // Without a letter the challenger's side is filled with default data.
    if (!letter) return {};
    const auto& sender = letter->playerData;
    // The letter carries the title as text, whereas the user's own is looked up by its text id.
    return {sender.profileIconId, sender.zorCode, sender.playerName, sender.titleName};
}

void ShowUntilFinished(UIBase& panel, Ref<Fwk::TweenGroup> tweenGroup) {
    panel.SetActive(true);
    // Without a tween group nothing here hides the panel again.
    if (tweenGroup) tweenGroup->onFinish() += Bind(&panel, [&panel] { panel.SetActive(false); });
}

}  // namespace

void SetOpeningInfo(Ref<UISportsChallengerInfoController> challenger,
                    Ref<UISportsConsecutiveBattleInfoController> consecutiveBattle, Ref<Fwk::TweenGroup> tweenGroup) {
    if (challenger) challenger->SetActive(false);
    if (consecutiveBattle) consecutiveBattle->SetActive(false);

    // The chain comes first when both statuses are set. If its panel is absent, the letter's panel
    // still gets its turn.
    if (consecutiveBattle && SportsInformation::IsBootStatus(SportsBootStatus::Bit::ConsecutiveBattle)) {
        ShowChain(*consecutiveBattle);
        ShowUntilFinished(*consecutiveBattle, tweenGroup);
    } else if (challenger && SportsInformation::IsBootStatus(SportsBootStatus::Bit::ChallengeLetter)) {
        challenger->SetChallengerInfo(OwnPlayerData(), ChallengerPlayerData());
        ShowUntilFinished(*challenger, tweenGroup);
    }
}

}  // namespace App::Sports::UIUtilities
