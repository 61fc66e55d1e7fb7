/*
 * Holds three screens that pick the way on in their first step, along with the server exchanges
 * for account and version data. The screens decide from saved data or the previous screen's name
 * and do not start those exchanges themselves. The account exchange is a chain of callbacks:
 * StartNetwork takes one of two branches, each successful answer sends the next request, and the
 * last one raises the flag that StartNetwork waits for.
 */
#include "app/sequence/startup/checks.h"

#include "app/data/save_data/app_save_data_utility.h"
#include "app/general/utility.h"
#include "app/network/api_clients.h"
#include "app/network/endpoint_handlers.h"
#include "app/sequence/sequence_utility.h"
#include "app/ui/common/common_ui_organizer.h"
#include "schema/api/Api.pb.h"

namespace App::Sequence {
namespace {

namespace Save = AppSaveDataUtility;

constexpr int TUTORIAL_TYPE_STARTUP = 1;
constexpr int TUTORIAL_STEP_SIGNED_UP = 10;

}  // namespace

REGISTER(CheckAppVersion);
REGISTER(CheckAccount);
REGISTER(CheckVersion);

Task CheckAppVersion::Setup() {
    CommonUIOrganizer::instance().SetActiveLoading(true);
    sequences().RequestChange("Title");
    m_Initialized = true;
    co_return;
}

Task CheckAccount::Setup() {
    m_Initialized = true;
    // Only an empty id is replaced, so one already saved survives later starts.
    if (Save::GetFriendId().empty()) Save::SetFriendId(std::string(Utility::OFFLINE_FRIEND_ID));
    sequences().RequestChange(Save::IsStartupSequenceEnd() ? "CheckVersion" : "StartupStory");
    co_return;
}

Task CheckAccount::StartNetwork() {
    // Must be cleared before a request goes out. Otherwise a second call would pass the wait at
    // once on the flag left by the first.
    m_IsNetworkEnd = false;
    if (Save::GetFriendId().empty()) {
        NetworkSignUp();
    } else {
        NetworkGetAccountState();
    }
    co_await Until([this] { return m_IsNetworkEnd; });
}

// First link of the sign-up branch. Success leads to the tutorial step, then the privacy policy,
// then the terms of service, whose answer ends the wait.
void CheckAccount::NetworkSignUp() {
    Api::SignUp::Request::Params params;
    params.set_uuid(Save::GetUUID());
    params.set_encryptedvalue(Network::CreateEncryptedValue());
    params.set_name(Save::GetUserName());
    params.set_zorcodeid(Save::GetZorCountryId());
    params.set_regionzorcodeid(Save::GetCountryId());
    params.set_languagecodeid(Save::GetLanguageId());
    params.set_age(Save::GetInputAge());
    Network::ApiSignUp::Create()->Request(params, Bind(this, &CheckAccount::OnSuccessSignUp),
                                          Bind(this, &CheckAccount::OnFailedSignUp));
}

// Reports type 1 with step 10, and its success callback sends the privacy policy version next.
void CheckAccount::NetworkUpdateTutorialStep() {
    Api::UpdateTutorialStep::Request::Params params;
    params.set_type(TUTORIAL_TYPE_STARTUP);
    params.set_step(TUTORIAL_STEP_SIGNED_UP);
    Network::ApiUpdateTutorialStep::Create()->Request(params, Bind(this, &CheckAccount::OnSuccessUpdateTutorialStep));
}

void CheckAccount::NetworkPrivacyPolicy() {
    Api::SetPrivacyPolicyVersion::Request::Params params;
    params.set_agreeversion(Save::GetPrivacyPolicyServer());
    Network::ApiSetPrivacyPolicyVersion::Create()->Request(params,
                                                           Bind(this, &CheckAccount::OnSuccessNetworkPrivacyPolicy));
}

void CheckAccount::NetworkTermOfService() {
    Api::SetTermsOfServiceVersion::Request::Params params;
    params.set_agreeversion(Save::GetTermOfServiceServer());
    Network::ApiSetTermsOfServiceVersion::Create()->Request(params,
                                                            Bind(this, &CheckAccount::OnSuccessNetworkTermOfService));
}

void CheckAccount::NetworkGetAccountState() {
    Network::ApiGetAccountState::Create()->Request(Bind(this, &CheckAccount::OnSuccessGetAccountState));
}

void CheckAccount::NetworkGetDetails() {
    Api::GetDetails::Request::Params params;
    // Only the player's own id is asked for, which is why the handler reads just the first entry
    // of the answer.
    params.add_accountids(Save::GetAccountId());
    Network::ApiGetDetails::Create()->Request(params, Bind(this, &CheckAccount::OnSuccessGetDetails));
}

void CheckAccount::OnSuccessGetDetails(const Api::GetDetails_Response_Returns* body) {
    const auto& accounts = Network::Require(body).accountdetails();
    // Checked before accounts[0] is read, since an empty list has no first entry. The flag is
    // raised last, so StartNetwork resumes only after the details are stored.
    Network::Require(!accounts.empty(), "accountDetails");
    Save::SetAccountDetail(accounts[0]);
    m_IsNetworkEnd = true;
}

Task CheckVersion::Setup() {
    CommonUIOrganizer::instance().SetActiveLoading(true);
    m_Initialized = true;
    // A visit from the debug title returns there instead of going on along the start-up chain.
    if (sequences().GetOldSequenceName() == "DebugTitle") {
        sequences().Back();
    } else {
        SequenceUtility::RequestChangeCheckVersionToNext();
    }
    co_return;
}

Task CheckVersion::NetworkApiGetMeta() {
    const auto request = Network::ApiGetMeta::Create();
    request->Request();
    // Capturing the local by reference holds because it lives in the coroutine frame until the
    // wait is over.
    co_await Until([&request] { return request->done(); });
}

}  // namespace App::Sequence
