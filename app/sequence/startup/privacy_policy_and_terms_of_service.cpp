/*
 * Shows the privacy policy and terms of service and goes on once the player agrees, or passes
 * straight through if no agreement is needed. Setup creates the page, a notice and a web view, and
 * the state machine controls what follows. Agreeing leads through the age input if no age is
 * saved, then to the network states or directly to Finish. Finish records the agreement, saves and
 * leaves.
 */
#include "app/sequence/startup/privacy_policy_and_terms_of_service.h"

#include "app/data/save_data/app_save_data.h"
#include "app/data/save_data/app_save_data_utility.h"
#include "app/general/app_fade.h"
#include "app/legal/consent_control.h"
#include "app/legal/legal_page_urls.h"
#include "app/sequence/sequence_utility.h"

namespace App::Sequence {
namespace {

constexpr int TEXT_PRIVACY_POLICY = 2380;
constexpr int TEXT_AGREEMENT_NEEDED = 2650;
constexpr int TEXT_TERMS_OF_SERVICE = 2990;

}  // namespace

using Legal::ConsentControl;

REGISTER(PrivacyPolicyAndTermsOfService);

void PrivacyPolicyAndTermsOfService::OnCreate() {
    // Each state is listed with the handlers it has, named like StateInitializeUpdate. BothOfThem
    // has none: it simply waits for the buttons. The states must be registered before the first
    // ChangeState.
    ADD_STATES(m_StateMachine, (Initialize, Update, Exit), (BothOfThem), (AgeInput, Enter),
               (ApprovePushNotification, Enter), (NetworkPP, Enter), (NetworkTOS, Enter), (Finish, Enter));
    m_StateMachine.ChangeState(State::Initialize);
}

Task PrivacyPolicyAndTermsOfService::Setup() {
    // Kept in a member because StateInitializeUpdate needs the same answer later.
    m_IsThroughSequence = !ConsentControl::instance().isNeedAgree();
    if (m_IsThroughSequence) {
        SequenceUtility::RequestChangePrivacyPolicyToNext();
    } else {
        co_await CreateUI();
    }
    // Set last, so the state machine cannot leave Initialize before all three views exist.
    m_Initialized = true;
}

Task PrivacyPolicyAndTermsOfService::CreateUI() {
    using Self = PrivacyPolicyAndTermsOfService;
    constexpr int LAYER = UILayerOrganizer::Default;
    const std::string folder = "Prefabs/UI/PrivacyPolicyAndTermsOfService/";

    auto& page = m_UIPrivacyPolicyAndTermsOfService;
    co_await UIOrganizer::CreateInto(page, folder + "UIPrivacyPolicyAndTermsOfService", LAYER);
    page->onClickButtonTermsOfService = Bind(this, &Self::OpenWebViewTermsOfService);
    page->onClickButtonPrivacyPolicy = Bind(this, &Self::OpenWebViewPrivacyPolicy);
    page->onClickButtonAgree = Bind(this, &Self::Agree);
    page->onClickButtonDisagree = Bind(this, &Self::OpenNotice);

    co_await UIOrganizer::CreateInto(m_UIWinidowDemandToAgree, folder + "UIWindowDemandToAgree", LAYER);
    m_UIWinidowDemandToAgree->SetActive(false);
    m_UIWinidowDemandToAgree->SetTextTitle(GetText(TEXT_AGREEMENT_NEEDED));
    m_UIWinidowDemandToAgree->onClickButtonClose = Bind(this, [this] { m_UIWinidowDemandToAgree->Close(); });

    co_await UIOrganizer::CreateInto(m_UIWebView, UI::Common::UIWindowWebViewController::PATH, LAYER,
                                     UIRoot::RootLayer::ForeGround);
    m_UIWebView->SetActive(false);
    m_UIWebView->onClickButtonClose = Bind(this, [this] { m_UIWebView->Close({}, true); });
}

void PrivacyPolicyAndTermsOfService::OpenWebViewTermsOfService() {
    OpenWebView(TEXT_TERMS_OF_SERVICE, Network::NetworkConfig::URL_TermOfService());
}

void PrivacyPolicyAndTermsOfService::OpenWebViewPrivacyPolicy() {
    OpenWebView(TEXT_PRIVACY_POLICY, Network::NetworkConfig::URL_PrivacyPolicy());
}

void PrivacyPolicyAndTermsOfService::OpenWebView(int titleTextId, const std::string& url) {
    // One web view serves both documents, so the title is set at each opening; otherwise the
    // previous document's title would remain.
    m_UIWebView->SetTextTitle(GetText(titleTextId));
    m_UIWebView->Open(url);
}

void PrivacyPolicyAndTermsOfService::Agree() {
    // An age below 1 counts as not entered: 0 leads to the age input, 20 goes straight to the
    // report.
    if (AppSaveDataUtility::GetInputAge() < 1) {
        m_StateMachine.ChangeState(State::AgeInput);
    } else {
        ReportAgreement();
    }
}

void PrivacyPolicyAndTermsOfService::ReportAgreement() {
    // Only a player with a friend id goes through the network states; others finish at once.
    const bool hasAccount = !AppSaveDataUtility::GetFriendId().empty();
    m_StateMachine.ChangeState(hasAccount ? State::NetworkPP : State::Finish);
}

void PrivacyPolicyAndTermsOfService::StateInitializeUpdate() {
    // m_Initialized is not enough by itself, since Setup also sets it when passing through, where
    // no page exists to show.
    if (m_Initialized && !m_IsThroughSequence) m_StateMachine.ChangeState(State::BothOfThem);
}

void PrivacyPolicyAndTermsOfService::StateInitializeExit() {
    // Fades in on leaving Initialize, when the views are complete. When passing through, that
    // state is not left from here, so this fade-in does not run.
    AppFade::In();
}

void PrivacyPolicyAndTermsOfService::StateFinishEnter() {
    // The agreed versions are updated before SaveAll so that the save can include them, and the
    // screen changes only after the fade-out.
    if (ConsentControl::instance().isNeedAgree()) ConsentControl::instance().UpdateLegalsAgreedVersionUpdate();
    AppSaveData::SaveAll();
    AppFade::Out(&SequenceUtility::RequestChangePrivacyPolicyToNext);
}

}  // namespace App::Sequence
