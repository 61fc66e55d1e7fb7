/*
 * Declares the license screen, whose document buttons share a single web view window. The click
 * methods are private and listed in METHODS, while the way back is exposed as a callback for the
 * owner to set.
 */
#pragma once

#include "app/ui/common/ui_element.h"

namespace App::UI::Common {
class UICommonBackButtonController;
class UIWindowWebViewController;
}  // namespace App::UI::Common

namespace App::UI::Option {

UI_PLAIN_PARTS(UILicense);

/// The list of legal documents, each of which opens in a window above it.
class UILicenseController : public UIController<UILicenseModel, UILicenseView> {
    REFLECT(UILicenseController, UIBase, FIELDS(m_BackButton),
            METHODS(OnClickButtonTermsOfService, OnClickButtonPrivacyPolicy, OnClickButtonCopyright,
                    OnClickButtonCredit))

public:
    Callback<>& onClickButtonReturn();

private:
    void OnStart() override;
    void OnClickButtonTermsOfService();
    void OnClickButtonPrivacyPolicy();
    void OnClickButtonCopyright();
    void OnClickButtonCredit();
    void OpenWebView(int titleTextId, const std::string& url);

    Ref<Common::UICommonBackButtonController> m_BackButton;
    // Filled at run time by OnStart's callback, not through FIELDS like the back button, so it
    // must be tested before use.
    Ref<Common::UIWindowWebViewController> m_WindowWebView;
};

}  // namespace App::UI::Option
