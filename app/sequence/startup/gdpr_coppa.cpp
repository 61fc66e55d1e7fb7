/*
 * Asks for legal consent if it is still needed, then moves on to CheckAppVersion. Setup creates
 * the view only in that case, so m_View later tells whether there is anything to ask. The steps
 * run strictly in order: disclosure, age, agreement. Button callbacks reach the waiting coroutine
 * through a flag.
 */
#include "app/sequence/startup/gdpr_coppa.h"

#include "app/data/save_data/app_save_data_utility.h"
#include "app/general/app_fade.h"
#include "app/legal/consent_control.h"
#include "engine/core/asset_requests.h"
#include "engine/scene/template.h"

namespace App::Sequence {
namespace {

const AssetAddress UI_GDPR_COPPA_PATH = AssetAddress::Of<Template>("Prefabs/UI/GdprCoppa/UIGdprCoppa");

constexpr int TEXT_DISCLOSURE_HEADER = 1095;
constexpr float READING_SECONDS = 2.0f;
constexpr float FADE_OUT_SECONDS = 0.01f;

}  // namespace

using Legal::ConsentControl;

REGISTER(GdprCoppa);

bool GdprCoppa::isNeetToAgree() {
    return ConsentControl::instance().isNeedAgree();
}

Task GdprCoppa::Setup() {
    if (isNeetToAgree()) {
        co_await UIOrganizer::CreateInto(m_View, UI_GDPR_COPPA_PATH, UILayerOrganizer::Default);
        m_View->Setup();
    }
    m_Initialized = true;
    // Even with nothing to ask: the fade-in of the opening would otherwise replace the fade-out below.
    co_await Until([this] { return m_IsOpened; });
    if (m_View) co_await CheckConsent();
    AppFade::NoLoadingOut(FADE_OUT_SECONDS, [] { sequences().RequestChange("CheckAppVersion"); });
}

Task GdprCoppa::CheckConsent() {
    co_await ShowDisclosure();
    co_await InputAge();
    co_await UpdateAgreements();
}

Task GdprCoppa::ShowDisclosure() {
    using PageType = UI::Startup::UIGdprCoppaController::PageType;
    // The url and page are copied into the callback because they are gone once show returns, long
    // before a button is pressed.
    const auto show = [this](std::string url, PageType page) {
        return Bind(this, [this, url, page] { m_View->ShowDisclosure(url, page); });
    };
    // Cleared before the view opens, so an earlier OK cannot end the wait below.
    m_IsDisclosureDone = false;
    m_View->onClickPP = show(ConsentControl::privacyPolicyUrl(), PageType::PP);
    m_View->onClickTOU = show(ConsentControl::termsOfUseUrl(), PageType::TOU);
    m_View->onClickBackDisclosure = show(ConsentControl::disclosureUrl(), PageType::Top);
    m_View->onClickOkDisclosure = Bind(this, [this] { m_IsDisclosureDone = true; });
    m_View->SetInteractableDisclosureOk(false);
    m_View->SetHeaderText(GetText(TEXT_DISCLOSURE_HEADER));
    m_View->ShowDisclosure(ConsentControl::disclosureUrl(), PageType::Top);

    co_await Until([this] { return m_View->loadedWebView(); });
    // The reading time counts from the end of loading: a page that takes 3 seconds to load enables
    // OK after about 5.
    co_await RealSeconds(READING_SECONDS);
    m_View->SetInteractableDisclosureOk(true);
    co_await Until([this] { return m_IsDisclosureDone; });
    m_View->HideDisclosure();
}

Task GdprCoppa::UpdateAgreements() {
    // Without a friend id there is no account to send notices for.
    if (!AppSaveDataUtility::GetFriendId().empty()) {
        co_await SendNoticePP();
        co_await SendNoticeTOU();
    }
    // Asked afresh after the waits, so the agreed versions are updated only if agreement is still
    // outstanding.
    if (isNeetToAgree()) ConsentControl::instance().UpdateLegalsAgreedVersionUpdate();
}

}  // namespace App::Sequence
