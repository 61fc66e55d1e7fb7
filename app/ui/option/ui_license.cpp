/*
 * Shows web pages of legal documents from a list of buttons. OnStart creates one web view window
 * ahead of time and keeps it hidden. The click handlers each pair a title text id with a URL from
 * the network config and hand both to OpenWebView, which reuses that window. Until the creation
 * callback has stored the window, clicks on the documents do nothing.
 */
#include "app/ui/option/ui_license.h"

#include "app/legal/legal_page_urls.h"
#include "app/network/network_config.h"
#include "app/ui/common/ui_common_widgets.h"
#include "app/ui/common/windows/ui_window_web_view.h"

namespace App::UI::Option {
namespace {

using Common::UIWindowWebViewController;

constexpr int TEXT_TERMS_OF_SERVICE = 2990;
constexpr int TEXT_PRIVACY_POLICY = 2380;
constexpr int TEXT_COPYRIGHT = 2680;
constexpr int TEXT_CREDITS = 6660;

}  // namespace

REGISTER_UI(UILicense);

Callback<>& UILicenseController::onClickButtonReturn() {
    return m_BackButton->onClickButton;
}

void UILicenseController::OnStart() {
    const auto keep = [this](Ref<UIWindowWebViewController> window) {
        m_WindowWebView = window;
        window->SetActive(false);
        // The window is reused for the next document, so its close button is wired here once, not
        // at each opening.
        window->onClickButtonClose = Bind(this, [window] { window->Close(); });
    };
    UIOrganizer::CreateUI<UIWindowWebViewController>(UIWindowWebViewController::PATH, Bind(this, keep),
                                                     UIRoot::RootLayer::ForeGround, UILayerOrganizer::Default,
                                                     UIOrganizer::Level::SEQUENCE);
}

void UILicenseController::OnClickButtonTermsOfService() {
    OpenWebView(TEXT_TERMS_OF_SERVICE, Network::NetworkConfig::URL_TermOfService());
}
void UILicenseController::OnClickButtonPrivacyPolicy() {
    OpenWebView(TEXT_PRIVACY_POLICY, Network::NetworkConfig::URL_PrivacyPolicy());
}
void UILicenseController::OnClickButtonCopyright() {
    OpenWebView(TEXT_COPYRIGHT, Network::NetworkConfig::URL_Copyright());
}
void UILicenseController::OnClickButtonCredit() {
    OpenWebView(TEXT_CREDITS, Network::NetworkConfig::URL_Credit());
}

void UILicenseController::OpenWebView(int titleTextId, const std::string& url) {
    // The window is tested first, so a click that comes too early returns before AcceptClick is
    // asked.
    if (!m_WindowWebView || !AcceptClick(UISound::None)) return;
    m_WindowWebView->SetTextTitle(GetText(titleTextId));
    m_WindowWebView->Open(url);
}

}  // namespace App::UI::Option
