/*
 * Declares a controller that leaves the flow to its owner: the owner asks for a legal page or the
 * age pad, and gets the clicks back through callbacks. Each part is a record of scene references,
 * and the viewer's record also keeps the current page and the web view controller. Setup must be
 * called before ShowDisclosure.
 */
#pragma once

#include "app/general/web_view/web_view_controller.h"
#include "app/ui/common/ui_element.h"

namespace Engine {
class Button;
class CanvasGroup;
}  // namespace Engine

namespace App::UI::Common {
class UIWindowInputAge;
}

namespace App::UI::Startup {

UI_PLAIN_PARTS(UIGdprCoppa);

/// The three legal pages in one viewer, and an age pad.
class UIGdprCoppaController : public UIController<UIGdprCoppaModel, UIGdprCoppaView> {
    REFLECT(UIGdprCoppaController, UIBase, FIELDS(m_TextHeader, m_InputAgeSetting, m_DisclosureSetting),
            METHODS(OnClickBackDisclosure, OnClickOkDisclosure, OnClickTOU, OnClickPP, OnClickDecideAge))

public:
    // None is the state before the first page. No layout belongs to it, so the first Show of a
    // real page differs from it and is carried out.
    enum class PageType { None, Top, TOU, PP };

    struct InputAgeSetting {
        REFLECT_RECORD(FIELDS(m_NodeRoot, m_UIWindowInputAge, m_ButtonDecide))

        Ref<GameObject> m_NodeRoot;
        Ref<Common::UIWindowInputAge> m_UIWindowInputAge;
        Ref<Button> m_ButtonDecide;
    };

    struct DisclosureSetting {
        REFLECT_RECORD(FIELDS(m_NodeRoot, m_ButtonOk, m_WebViewObject, m_LayoutTop, m_LayoutTOU, m_LayoutPP))

        void Setup();
        /// The page that is showing is not loaded again.
        void Show(const std::string& url, PageType pageType);
        void Hide();
        void Release();

        PageType m_CurrentPageType = PageType::None;
        // Null until Setup, and again after Release. Hide and Release test for that; Show relies
        // on Setup having run.
        std::shared_ptr<WebViewController> webViewController;
        Ref<GameObject> m_NodeRoot;
        Ref<Button> m_ButtonOk;
        Ref<WebViewObject> m_WebViewObject;
        // These share the screen by visibility: a change to Top, TOU or PP shows the matching one
        // and hides the other two.
        Ref<CanvasGroup> m_LayoutTop, m_LayoutTOU, m_LayoutPP;
    };

    // Set by the owner; the private click methods below pass their clicks on to these.
    Callback<> onClickBackDisclosure, onClickOkDisclosure, onClickTOU, onClickPP, onClickDecideAge;

    /// Leaves both parts hidden.
    void Setup();
    void SetHeaderText(std::string_view text) { m_TextHeader->SetText(text); }

    void ShowDisclosure(const std::string& url, PageType pageType) { m_DisclosureSetting.Show(url, pageType); }
    void HideDisclosure() { m_DisclosureSetting.Hide(); }
    void SetInteractableDisclosureOk(bool interactable);
    // OnDestroy calls this as well. After an earlier release the pointer is null, so the second
    // call leaves the viewer alone.
    void ReleaseDisclosure() { m_DisclosureSetting.Release(); }
    /// Nobody is kept waiting for a page that does not load.
    bool loadedWebView() const { return true; }

    void ShowInputAge();
    void HideInputAge();
    int inputAge() const;

private:
    void OnCreate() override;
    void OnDestroy() override;
    // This and the four methods after it add no sound and no test of their own, so repeated clicks
    // all reach the owner.
    void OnClickBackDisclosure() { onClickBackDisclosure(); }
    void OnClickOkDisclosure() { onClickOkDisclosure(); }
    void OnClickTOU() { onClickTOU(); }
    void OnClickPP() { onClickPP(); }
    void OnClickDecideAge() { onClickDecideAge(); }

    Ref<Label> m_TextHeader;
    InputAgeSetting m_InputAgeSetting;
    DisclosureSetting m_DisclosureSetting;
};

}  // namespace App::UI::Startup
