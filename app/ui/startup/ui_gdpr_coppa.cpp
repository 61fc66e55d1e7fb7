/*
 * Runs a screen with two separate parts: a web viewer for legal pages and a pad for entering an
 * age. Setup has to come before the first page, because it creates the web view controller that
 * Show uses. Showing a page switches the layout around it and opens the url; destroying the screen
 * releases the controller. The age part keeps its decide button off until the pad reports an age
 * other than 0.
 */
#include "app/ui/startup/ui_gdpr_coppa.h"

#include "app/general/web_view/web_view_object.h"
#include "app/ui/common/windows/ui_window_input_age.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"

namespace App::UI::Startup {
namespace {

constexpr int TEXT_AGE_HEADER = 4880;

// Changes only alpha and raycasts, so a hidden layout stays active but is neither seen nor
// touched.
void ShowLayout(CanvasGroup& layout, bool shown) {
    layout.SetBlocksRaycasts(shown);
    layout.SetAlpha(shown ? 1 : 0);
}

}  // namespace

REGISTER_UI(UIGdprCoppa);

void UIGdprCoppaController::DisclosureSetting::Setup() {
    // A repeated Setup keeps the controller it has instead of putting a second one on the same web
    // view object.
    if (webViewController) return;
    const auto margin = WebViewMargin::Create(m_WebViewObject->GetComponent<RectTransform>());
    webViewController = std::make_shared<WebViewController>(m_WebViewObject, margin);
}

void UIGdprCoppaController::DisclosureSetting::Show(const std::string& url, PageType pageType) {
    m_NodeRoot->SetActive(true);
    // The exchange stores the new page and returns the old one. Starting from None, Show with TOU
    // goes on and opens the url; a second Show with TOU gets TOU back and stops here.
    if (std::exchange(m_CurrentPageType, pageType) == pageType) return;
    ShowLayout(*m_LayoutTop, pageType == PageType::Top);
    ShowLayout(*m_LayoutTOU, pageType == PageType::TOU);
    ShowLayout(*m_LayoutPP, pageType == PageType::PP);
    webViewController->Open(url, true);
}

void UIGdprCoppaController::DisclosureSetting::Hide() {
    if (webViewController) webViewController->Close();
    m_NodeRoot->SetActive(false);
}

void UIGdprCoppaController::DisclosureSetting::Release() {
    if (webViewController) webViewController->Release();
    webViewController.reset();
}

void UIGdprCoppaController::OnCreate() {
    UIController::OnCreate();
    HideInputAge();
}

void UIGdprCoppaController::OnDestroy() {
    ReleaseDisclosure();
    UIController::OnDestroy();
}

void UIGdprCoppaController::Setup() {
    m_DisclosureSetting.Setup();
    HideDisclosure();
    HideInputAge();
}

void UIGdprCoppaController::SetInteractableDisclosureOk(bool interactable) {
    m_DisclosureSetting.m_ButtonOk->SetInteractable(interactable);
}

void UIGdprCoppaController::ShowInputAge() {
    const Ref<Button> decide = m_InputAgeSetting.m_ButtonDecide;
    SetHeaderText(GetText(TEXT_AGE_HEADER));
    decide->SetInteractable(false);
    m_InputAgeSetting.m_NodeRoot->SetActive(true);
    // An age of 0 means that there is nothing to decide yet, so going back to 0 turns the button
    // off again.
    m_InputAgeSetting.m_UIWindowInputAge->onValueChanged =
        Bind(decide, [decide](int age) { decide->SetInteractable(age != 0); });
    m_InputAgeSetting.m_UIWindowInputAge->Open();
}

void UIGdprCoppaController::HideInputAge() {
    SetHeaderText("");
    const Ref<GameObject> node = m_InputAgeSetting.m_NodeRoot;
    // The node is switched off in the callback of Close, not at once. If it is already inactive,
    // there is no pad to close.
    if (node->activeSelf()) m_InputAgeSetting.m_UIWindowInputAge->Close(Bind(node, [node] { node->SetActive(false); }));
}

int UIGdprCoppaController::inputAge() const {
    return m_InputAgeSetting.m_UIWindowInputAge->age();
}

}  // namespace App::UI::Startup
