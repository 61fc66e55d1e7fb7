/*
 * Runs both sides of moving an account: one button fetches credentials and shows them, the other
 * sends typed ones and takes the account over. Typed input passes a length check, a confirmation
 * window and the server before OnSuccessDeviceMigration checks the answer, stores it, reloads
 * fonts and text, and opens the success window, whose button restarts the game. The windows are
 * hidden during setup, so each is activated before it opens.
 */
#include "app/sequence/option/option_account_takeover.h"

#include <charconv>

#include "app/data/alias/bgm_alias.h"
#include "app/data/master_data_manager.h"
#include "app/data/save_data/app_save_data.h"
#include "app/general/app_fade.h"
#include "app/network/api_clients.h"
#include "app/network/base_request.h"
#include "app/network/network_error_code.h"
#include "app/sequence/sequence_utility.h"
#include "app/sound/cri_sound_manager.h"
#include "app/ui/common/common_ui_organizer.h"
#include "app/ui/error/error_window_organizer.h"
#include "app/ui/option/ui_account_takeover.h"
#include "app/ui/text/font_organizer.h"
#include "schema/api/Api.pb.h"

namespace App::Sequence {
namespace {

constexpr int WINDOW_LAYER = 10;
constexpr int TEXT_NO_FRIEND_ID = 4910;
// Reset by Store before it writes the new account. ServerInfo is not among them, as Store clears
// and saves that one by itself.
constexpr std::string_view RECREATED[] = {
    SaveRecords::AccountDetail::KEY, SaveRecords::App::KEY,       SaveRecords::Item::KEY,
    SaveRecords::Home::KEY,          SaveRecords::AliasInfo::KEY, SaveRecords::BgmInfo::KEY,
};

// Ends the whole check by throwing, so Check does not return an account that is only partly
// filled.
void Require(bool holds, const char* what) {
    if (!holds) throw DataError(fmt::format("the taken-over account lacks {}", what));
}

// The whole text must be one decimal integer that fits int64_t. "1700000000" passes; "2024-01-01"
// does not, as reading stops after four characters; an empty or overflowing text comes back as an
// error.
bool IsDate(const std::string& text) {
    int64_t date = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), date);
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

REGISTER(OptionAccountTakeover);

// The account that is taken over

MigratedAccount MigratedAccount::Check(const Api::DeviceMigration_Response_Returns* returns) {
    // Comes first, since the checks below read through the pointer.
    Require(returns != nullptr, "an answer");
    Require(returns->has_migrateddetail(), "its details");
    Require(!returns->friendid().empty(), "its friend id");
    Require(!returns->migrateddetail().accountid().empty(), "its account id");
    MigratedAccount account{.friendId = returns->friendid(),
                            .privacyPolicyVersion = returns->privacypolicyversion(),
                            .termsOfServiceVersion = returns->termsofserviceversion(),
                            .partnerId = returns->partnerid(),
                            .age = returns->age()};
    for (const auto& material : returns->materials()) {
        // Ids count from 1, and a count of 0 is allowed. One bad entry rejects the whole answer,
        // not just that material.
        Require(material.id() >= 1 && material.id() <= SaveRecords::MATERIAL_TYPES, "a known material");
        Require(material.num() >= 0, "a material count");
        account.materials.emplace_back(material.id(), material.num());
    }
    const auto& detail = returns->migrateddetail();
    Require(IsDate(detail.lastplaydate()) && IsDate(detail.createdatdate()), "its dates");
    // Filled by position, so this list has to keep the order that ServerAccount expects; a swap of
    // the two dates, both strings here, could pass the compiler unnoticed.
    account.detail = {detail.accountid(),
                      detail.name(),
                      detail.token(),
                      detail.zorcodeid(),
                      detail.regionzorcodeid(),
                      detail.languagecodeid(),
                      detail.profileiconid(),
                      detail.aliasid(),
                      detail.lastplaydate(),
                      detail.createdatdate(),
                      detail.currentprogressstageid()};
    return account;
}

void MigratedAccount::Store() const {
    // Stays open until the function returns, so the resets and all the writes below fall inside
    // it.
    const AppSaveData::Batch together;
    // Resetting comes before the setters: the other way round it would wipe values just taken
    // over.
    for (const std::string_view key : RECREATED) AppSaveData::ResetRecord(key);
    AppSaveData::serverInfo().Clear();
    AppSaveData::SaveSingle(SaveRecords::ServerInfo::KEY);
    AppSaveDataUtility::SetFriendId(friendId);
    for (const auto& [type, count] : materials) AppSaveDataUtility::SetMaterialCount(type, count);
    AppSaveDataUtility::SetPrivacyPolicy(privacyPolicyVersion);
    AppSaveDataUtility::SetTermOfService(termsOfServiceVersion);
    AppSaveDataUtility::SetInputAge(age);
    AppSaveDataUtility::SetPartnerId(partnerId);
    AppSaveDataUtility::SetAccountDetail(detail);
    AppSaveDataUtility::SetupHomeRestore();
    AppSaveDataUtility::SetIsDeviceMigration(true);
}

// The screen

bool OptionAccountTakeover::IsValidInput(const std::string& id, const std::string& code) {
    // Counts bytes and looks at nothing else: an id of 9 is refused however long the code is,
    // while 10 with a code of 8 passes.
    return id.size() >= MIN_ID_LENGTH && code.size() >= MIN_CODE_LENGTH;
}

Task OptionAccountTakeover::Setup() {
    CRISoundManager::instance().PlayBGM(BgmAlias::Id::BGM_MENU_COMMON, false);
    const auto create = [this](auto& ui, const AssetAddress& path, int layer) {
        m_HandleList.Create(*this, ui, path, layer);
    };
    create(m_UIAccountTakeover, UI::Option::UIAccountTakeoverController::PATH, UILayerOrganizer::Default);
    create(m_UIWindowAccountTakeoverConfirmation, UI::Option::UIWindowAccountTakeoverConfirmationController::PATH,
           WINDOW_LAYER);
    create(m_UIWindowAccountTakeoverFailure, UI::Option::UIWindowAccountTakeoverFailureController::PATH, WINDOW_LAYER);
    create(m_UIWindowAccountTakeoverIssue, UI::Option::UIWindowAccountTakeoverIssueController::PATH, WINDOW_LAYER);
    create(m_UIWindowAccountTakeoverSuccess, UI::Option::UIWindowAccountTakeoverSuccessController::PATH, WINDOW_LAYER);
    // The references are used from here on, so everything must exist first; wiring any earlier
    // could reach a screen that is still loading.
    co_await Until([this] { return m_HandleList.isAllCreated(); });
    m_UIAccountTakeover->onClickDecideButton = Bind(this, &OptionAccountTakeover::OnclickDecideButton);
    m_UIAccountTakeover->onClickIssueButton = Bind(this, &OptionAccountTakeover::OnclickIssueButton);
    m_UIAccountTakeover->onClickButtonReturn() = Bind(this, &OptionAccountTakeover::GoBack);
    m_UIWindowAccountTakeoverConfirmation->onClickButtonYes = Bind(this, &OptionAccountTakeover::OnClickButtonYes);
    m_UIWindowAccountTakeoverSuccess->onClickButton = Bind(this, &OptionAccountTakeover::OnClickTakeoverSuccess);
    m_UIWindowAccountTakeoverConfirmation->SetActive(false);
    m_UIWindowAccountTakeoverFailure->SetActive(false);
    m_UIWindowAccountTakeoverIssue->SetActive(false);
    m_UIWindowAccountTakeoverSuccess->SetActive(false);
    m_UIWindowAccountTakeoverIssue->Setup();
    m_Initialized = true;
}

void OptionAccountTakeover::OnDestroy() {
    m_HandleList.Release();
    ScreenBase::OnDestroy();
}

void OptionAccountTakeover::ShowNoServer() {
    ErrorWindowOrganizer::instance().Open(ToInt(Network::BaseRequest::Error::Network),
                                          ErrorWindowOrganizer::Type::Close);
}

void OptionAccountTakeover::OnclickIssueButton() {
    // Without a friend id no credentials are requested: the error window opens and the method ends
    // here.
    if (AppSaveDataUtility::GetFriendId().empty()) {
        ErrorWindowOrganizer::instance().Open(
            ToInt(Network::NetworkErrorCode::ClientCode::ErrorAccountTakeoverNotExistFriendId),
            GetText(TEXT_NO_FRIEND_ID), ErrorWindowOrganizer::Type::Close);
        return;
    }
    Network::ApiGetDeviceMigrationCredentials::Create()->Request(
        Bind(this, &OptionAccountTakeover::OnSuccessGetCredentials));
    ShowNoServer();
}

void OptionAccountTakeover::OnSuccessGetCredentials(
    const Api::GetDeviceMigrationCredentials_Response_Returns* returns) {
    const auto& answer = Network::Require(returns);
    m_DeviceMigrationCredentialsId = answer.devicemigrationcredentials().id();
    m_DeviceMigrationCredentialsCode = answer.devicemigrationcredentials().code();
    m_DeviceMigrationCredentialsNextTime = answer.nextreissuetime();
    // The texts go in before the window is shown, so it does not open with the previous
    // credentials.
    m_UIWindowAccountTakeoverIssue->SetMigrationId(m_DeviceMigrationCredentialsId);
    m_UIWindowAccountTakeoverIssue->SetMigrationCode(m_DeviceMigrationCredentialsCode);
    m_UIWindowAccountTakeoverIssue->SetActive(true);
    m_UIWindowAccountTakeoverIssue->Open();
}

void OptionAccountTakeover::OnclickDecideButton() {
    // Decided on the device without a request: input that is too short opens the failure window,
    // and the rest asks for confirmation first.
    const bool valid = IsValidInput(m_UIAccountTakeover->GetId(), m_UIAccountTakeover->GetPassword());
    // The two windows are of different classes, so both are cast to their common base to give the
    // conditional one type.
    UIBase& window = valid ? static_cast<UIBase&>(*m_UIWindowAccountTakeoverConfirmation)
                           : static_cast<UIBase&>(*m_UIWindowAccountTakeoverFailure);
    window.SetActive(true);
    window.Open();
}

void OptionAccountTakeover::OnClickButtonYes() {
    m_UIWindowAccountTakeoverConfirmation->Close();
    Api::DeviceMigration::Request::Params params;
    params.set_uuid(AppSaveDataUtility::GetUUID());
    // Id and code are read from the fields again now, not kept from the moment the decide button
    // was pressed.
    params.set_devicemigrationid(m_UIAccountTakeover->GetId());
    params.set_devicemigrationcode(m_UIAccountTakeover->GetPassword());
    Network::ApiDeviceMigration::Create()->Request(params,
                                                   Bind(this, &OptionAccountTakeover::OnSuccessDeviceMigration));
    ShowNoServer();
}

void OptionAccountTakeover::OnSuccessDeviceMigration(const Api::DeviceMigration_Response_Returns* returns) {
    // Checked whole first: a bad answer leaves the old account as it was.
    MigratedAccount::Check(returns).Store();
    // The session is fetched again as the game starts over, should this request not be answered.
    Network::ApiGetSessionKey::Create()->Request();
    // A second answer would still be stored, but it does not start a second reload; the flag is
    // not cleared again on this screen.
    if (!std::exchange(m_IsReloading, true)) StartTask(ReloadFontAndText());
}

Task OptionAccountTakeover::ReloadFontAndText() {
    auto& common = UI::Common::CommonUIOrganizer::instance();
    common.SetActiveLoading(true);
    // Runs after Store, so the language asked for is the one in the save as it now stands. The
    // text is set up only when the font is done.
    co_await FontOrganizer::instance().SetupLocalizeFont(AppSaveDataUtility::GetLanguageId());
    co_await MasterDataManager::instance().SetupText();
    co_await Seconds(0.1f);
    common.SetActiveLoading(false);
    // Held back until font and text are in place, since this window leads on to the restart.
    m_UIWindowAccountTakeoverSuccess->SetActive(true);
    m_UIWindowAccountTakeoverSuccess->Open();
}

void OptionAccountTakeover::OnClickTakeoverSuccess() {
    // Shares m_Decided with GoBack: whichever runs first wins, and a further press of either does
    // nothing, so the restart is requested at most once from here.
    if (std::exchange(m_Decided, true)) return;
    AppFade::OutWithBgmFade([] { SequenceUtility::RequestChangeMainSequence(false); });
}

void OptionAccountTakeover::GoBack() {
    if (std::exchange(m_Decided, true)) return;
    GoBackWithBgmFade();
}

}  // namespace App::Sequence
