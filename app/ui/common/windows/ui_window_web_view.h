/*
 * Shows web pages in two windows built on one view base, which owns the page's driver while the
 * controllers decide when a page opens and closes. In the notice window a press or a toggle goes
 * from the view to the controller through callbacks; the other window takes the press in its
 * controller and passes it to the caller. A title goes from the controller through the model to
 * the label. Closing a page keeps the driver, which goes only with ReleaseWebView or with the
 * view.
 */
#pragma once

// The two windows that show a page.

#include "app/general/web_view/web_view_controller.h"
#include "app/general/web_view/web_view_object.h"
#include "app/ui/common/ui_element.h"
#include "engine/canvas/toggle.h"
#include "engine/core/asset_requests.h"
#include "engine/scene/template.h"

namespace App::UI::Common {

/// A view with a page in it. The page's driver is made for the first page and kept.
template <class Model>
class UIPageView : public UIView<Model> {
    REFLECT_TEMPLATE(Component, FIELDS(m_WebViewObject))

public:
    void OpenPage(const std::string& url) {
        // The margin is made together with the driver, from the rectangle of the web object, and
        // is not made again until ReleaseWebView has dropped the driver.
        if (!m_WebViewController) {
            const auto margin = WebViewMargin::Create(m_WebViewObject->template GetComponent<RectTransform>());
            m_WebViewController.emplace(m_WebViewObject, margin);
        }
        m_WebViewController->Open(url, true);
    }

    void ClosePage() {
        if (m_WebViewController) m_WebViewController->Close();
    }

    void ReleaseWebView() {
        // A second call finds no driver and does nothing, so an owner may release early and
        // OnDestroy can still follow.
        if (m_WebViewController) m_WebViewController->Release();
        m_WebViewController.reset();
    }

private:
    void OnDestroy() override { ReleaseWebView(); }

    std::optional<WebViewController> m_WebViewController;
    Ref<WebViewObject> m_WebViewObject;
};

class UIWindowWebViewModel : public Component {
    REFLECT(UIWindowWebViewModel, Component)

public:
    Callback<> onChangeTextTitle;
    // Must stay below the callback it is constructed with, as members are initialized in the order
    // of their declaration.
    Observable<std::string> textTitle{onChangeTextTitle};
};

class UIWindowWebViewView : public UIPageView<UIWindowWebViewModel> {
    REFLECT(UIWindowWebViewView, UIPageView, FIELDS(m_TextTitle))

    void OnSetup() override { m_Model->onChangeTextTitle = ShowTextIn(m_TextTitle, m_Model->textTitle); }

    Ref<Label> m_TextTitle;
};

/// A page under a title. The caller closes it when its close button is pressed.
class UIWindowWebViewController : public UIController<UIWindowWebViewModel, UIWindowWebViewView> {
    REFLECT(UIWindowWebViewController, UIBase, METHODS(OnClickClose))

public:
    static inline const AssetAddress PATH = AssetAddress::Of<Template>("Prefabs/UI/Common/UIWindowWebView");

    // Called at most once between two calls of Open with a url.
    Callback<> onClickButtonClose;

    using UIController::Open;
    void Open(const std::string& url, Callback<> opened = {});
    void Close(Callback<> closed = {}) override;
    // Plays the closing sound if asked, then goes through the override above, so that the page is
    // closed too.
    void Close(Callback<> closed, bool playSeClose);
    void SetTextTitle(std::string title) { m_Model->textTitle.Set(std::move(title)); }
    void ReleaseWebView() { m_View->ReleaseWebView(); }

private:
    void OnClickClose();

    bool m_Decided = false;
};

UI_PLAIN_MODEL(UIWindowNotice);

class UIWindowNoticeView : public UIPageView<UIWindowNoticeModel> {
    REFLECT(UIWindowNoticeView, UIPageView, FIELDS(m_ToggleNoMoreDisplay), METHODS(OnClickClose))

public:
    Callback<> onClickClose;
    Callback<bool> onChangeNoMoreDisplay;

    void SetNoMoreDisplay(bool isOn) { m_ToggleNoMoreDisplay->SetIsOn(isOn); }

private:
    void OnSetup() override {
        m_ToggleNoMoreDisplay->onValueChanged += Bind(this, &UIWindowNoticeView::OnChangeNoMoreDisplay);
    }
    void OnClickClose() { onClickClose(); }
    void OnChangeNoMoreDisplay(bool isOn) { onChangeNoMoreDisplay(isOn); }

    Ref<Toggle> m_ToggleNoMoreDisplay;
};

/// A page of news that the player can ask not to see again. Its close button closes it.
class UIWindowNoticeController : public UIController<UIWindowNoticeModel, UIWindowNoticeView> {
    REFLECT(UIWindowNoticeController, UIBase)

public:
    static inline const AssetAddress PATH = AssetAddress::Of<Template>("Prefabs/UI/Common/UIWindowNotice");

    // Passed to Close only when the close button is pressed; code that calls Close itself gives
    // its own callback.
    Callback<> onClosed;

    using UIController::Open;
    void Open(const std::string& url, bool initialNoMoreDisplay, Callback<> onOpened = {});
    void Close(Callback<> closed = {}) override;
    bool noMoreDisplay() const { return m_NoMoreDisplay; }
    void ReleaseWebView() { m_View->ReleaseWebView(); }

private:
    void OnCreate() override;
    void OnClickClose();

    // Starts as the value given to Open and follows the toggle, so it can still be read once the
    // window has closed.
    bool m_NoMoreDisplay = false;
};

}  // namespace App::UI::Common
