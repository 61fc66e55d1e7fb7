/*
 * Opens and closes two page windows around their web page: the page is asked for in the callback
 * that follows the window's opening, and is closed before the window begins to close. One window
 * reports its close button to the caller and ignores further presses; the other closes itself.
 */
#include "app/ui/common/windows/ui_window_web_view.h"

namespace App::UI::Common {
namespace {

/// What follows the opening of a window with a page.
template <class View>
Callback<> OpenPageThen(Ref<View> view, std::string url, Callback<> opened) {
    // Captures by value, since the callback may run after this function has returned.
    return Bind(view, [=] {
        view->OpenPage(url);
        opened();
    });
}

}  // namespace

REGISTER_UI(UIWindowWebView);
REGISTER_UI(UIWindowNotice);

void UIWindowWebViewController::Open(const std::string& url, Callback<> opened) {
    m_Decided = false;
    if (!m_View) return;
    PlaySound(UISound::WindowOpen);
    UIBase::Open(OpenPageThen(m_View, url, std::move(opened)));
}

void UIWindowWebViewController::Close(Callback<> closed) {
    if (m_View) m_View->ClosePage();
    UIController::Close(std::move(closed));
}

void UIWindowWebViewController::Close(Callback<> closed, bool playSeClose) {
    if (playSeClose) PlaySound(UISound::WindowClose);
    Close(std::move(closed));
}

void UIWindowWebViewController::OnClickClose() {
    // `m_Decided` stays set until the next Open with a url, so a second press cannot report the
    // close twice.
    if (m_Decided || !AcceptClick(UISound::None)) return;
    m_Decided = true;
    onClickButtonClose();
}

void UIWindowNoticeController::OnCreate() {
    UIController::OnCreate();
    m_View->onClickClose = Bind(this, &UIWindowNoticeController::OnClickClose);
    m_View->onChangeNoMoreDisplay = Bind(this, [this](bool isOn) { m_NoMoreDisplay = isOn; });
}

void UIWindowNoticeController::Open(const std::string& url, bool initialNoMoreDisplay, Callback<> onOpened) {
    m_NoMoreDisplay = initialNoMoreDisplay;
    if (!m_View) return;
    m_View->SetNoMoreDisplay(initialNoMoreDisplay);
    PlaySound(UISound::WindowOpen);
    UIBase::Open(OpenPageThen(m_View, url, std::move(onOpened)));
}

void UIWindowNoticeController::Close(Callback<> closed) {
    if (!m_View) return;
    PlaySound(UISound::WindowClose);
    m_View->ClosePage();
    UIBase::Close(std::move(closed));
}

void UIWindowNoticeController::OnClickClose() {
    // Close gets a copy, so `onClosed` is kept for the next time the window is shown.
    if (AcceptClick(UISound::None)) Close(onClosed);
}

}  // namespace App::UI::Common
