/*
 * Fills the header bar from the save data and the master tables. The controller reads the saved
 * values, turns title and area ids into text, and sets them on the model, whose callbacks update
 * the labels. The medal percentage and the reward text are not observables: their callbacks are
 * fired by hand. A refill happens at start and at each later enabling.
 */
#include "app/ui/common/ui_common_header.h"

#include "app/data/master_data_manager.h"
#include "app/data/save_data/app_save_data_utility.h"
#include "app/ui/common/icons/ui_common_icon_profile.h"
#include "app/ui/common/icons/ui_common_icons.h"
#include "app/ui/common/ui_utilities.h"
#include "framework/core/number_format.h"
#include "framework/core/strings.h"
#include "schema/master_data/account.pb.h"
#include "schema/master_data/locale.pb.h"
#include "schema/master_data/stage.pb.h"

namespace App::UI::Common {
namespace {

constexpr int TEXT_UP_TO_REWARD = 1386;
constexpr int FIRST_TITLE_ID = 1010;
constexpr int FIRST_AREA_ID = 1;

// Falls back to a known id when the saved one is not in the table. The fallback itself is not
// checked, so the table must contain it.
template <class Table>
const auto& RecordOr(const Table& table, int id, int fallbackId) {
    return table.GetRecord(table.Contains(id) ? id : fallbackId);
}

}  // namespace

REGISTER_UI(UICommonHeader);

std::string UICommonHeaderModel::coinText() const {
    return UIUtilities::TpToString(coin());
}

std::string UICommonHeaderModel::percentText() const {
    // The rate is not scaled here, so it must already be a percentage: 87.5 becomes "87.5%".
    return Fwk::FormatNumber(AppSaveDataUtility::GetGoldMedalRate(), "0.0") + "%";
}

void UICommonHeaderModel::SetUpToReward(int medalsNeeded, bool active) {
    m_IsActiveUpToReward = active;
    onChangeUpToRewardActive(Fwk::ReplaceAll(GetText(TEXT_UP_TO_REWARD), "<medal_num>", std::to_string(medalsNeeded)),
                             active);
}

void UICommonHeaderView::OnSetup() {
    m_Model->onChangeNameText = ShowTextIn(m_NameText, m_Model->nameText);
    m_Model->onChangePlayerNameText = ShowTextIn(m_PlayerNameText, m_Model->playerNameText);
    m_Model->onChangeAreaNameText = ShowTextIn(m_AreaNameText, m_Model->areaNameText);
    // Coin and percentage are formatted by the model when the callback fires, so these handlers
    // ask for the finished text instead of showing a stored string.
    m_Model->onChangeCoinText = Bind(this, [this] { m_CoinText->SetText(m_Model->coinText()); });
    m_Model->onChangePercentText = Bind(this, [this] { m_PercentText->SetText(m_Model->percentText()); });
    m_Model->onChangeZorCode = Bind(this, &UICommonHeaderView::OnUpdateZorCode);
    m_Model->onChangeUpToRewardActive = Bind(this, &UICommonHeaderView::OnUpdateUpToReward);
}

void UICommonHeaderView::OnUpdateZorCode() {
    // The lookup gives null for an id without a row, such as the initial -1; the name is then
    // blank and the flag node hidden.
    const auto* country = MasterDataManager::instance().zorCode()[m_Model->zorCodeId()];
    m_NationalText->SetText(country ? country->idalias() : "");
    m_NodeNationalFlag->SetActive(country != nullptr);
}

void UICommonHeaderView::OnUpdateUpToReward(const std::string& text, bool /*active*/) {
    // The rewards that it counts towards are given by the server, so it stays hidden.
    m_UpToRewardText->SetText(text);
    m_UpToRewardText->gameObject()->SetActive(false);
    for (const Ref<GameObject>& back : m_UpToRewardTextBack) back->SetActive(false);
}

void UICommonHeaderController::OnStart() {
    m_IsStarted = true;
    UpdateParamFromSaveData();
}

void UICommonHeaderController::OnEnable() {
    // An enabling before `OnStart` is skipped, because `OnStart` does the first fill itself.
    if (m_IsStarted) UpdateParamFromSaveData();
}

void UICommonHeaderController::UpdateParamFromSaveData() {
    const MasterDataManager& tables = MasterDataManager::instance();
    SetPlayerName(AppSaveDataUtility::GetUserName());
    SetName(GetText(RecordOr(tables.alias(), AppSaveDataUtility::GetAliasId(), FIRST_TITLE_ID).aliasnametextid()));
    SetZorCode(AppSaveDataUtility::GetZorCountryId());
    SetProfileId(AppSaveDataUtility::GetProfileIconId());
    SetCoin(AppSaveDataUtility::GetToken());
    // Takes no value: it fires the callback, and the model reads the rate from the save data at
    // that moment.
    SetPercent();
    SetAreaNameText(GetText(RecordOr(tables.area(), AppSaveDataUtility::GetNowAreaId(), FIRST_AREA_ID).nametextid()));
    // Passing the current flag back leaves it as it was but recomputes the number of medals still
    // needed.
    SetActiveUpToReward(m_Model->isActiveUpToReward());
}

void UICommonHeaderController::SetProfileId(int id) {
    m_IconProfile->Setup(id, true, nullptr);
}

void UICommonHeaderController::SetZorCode(int zorCodeId) {
    // The flag icon and the model hold the country separately, so both must be given the same id.
    m_IconNationalFlag->SetZorCode(zorCodeId);
    m_Model->zorCodeId.Set(zorCodeId);
}

void UICommonHeaderController::SetActiveUpToReward(bool enable) {
    m_Model->SetUpToReward(AppSaveDataUtility::GetNextGoldMedalCount(), enable);
}

}  // namespace App::UI::Common
