/*
 * Shows the rules of a sport in a scrolling window. Setters write to the model, whose callbacks
 * update the texts and scroll position in the view and the icon in the controller.
 */
#include "app/ui/common/windows/ui_window_how_to_play.h"

#include "app/ui/common/icons/ui_common_icons.h"
#include "app/ui/common/ui_common_widgets.h"
#include "engine/canvas/scroll_view.h"

namespace App::UI::Common {

REGISTER_UI(UIWindowHowToPlay);

void UIWindowHowToPlayView::OnSetup() {
    m_Model->onChangeSportsTitle = ShowTextIn(m_TextSportsTitle, m_Model->textSportsTitle);
    m_Model->onChangeTextDescription = ShowTextIn(m_TextDescription, m_Model->textDescription);
    m_Model->onChangeVerticalScrollRectPos = Bind(this, [this] {
        // Stops any scrolling still under way, which could carry the text off the position set
        // next.
        m_VerticalScrollRect->StopMovement();
        m_VerticalScrollRect->SetVerticalNormalizedPosition(m_Model->verticalScrollRectPos());
    });
}

void UIWindowHowToPlayView::SetActiveScrollView(bool isOn) {
    m_VerticalScrollRect->gameObject()->SetActive(isOn);
}

void UIWindowHowToPlayController::OnCreate() {
    UIController::OnCreate();
    // Bound here and not in the view because the icon is the controller's field.
    m_Model->onChangeSportsId = Bind(this, [this] { m_IconPictgram->SetSportsId(m_Model->sportsId()); });
    m_CloseButton->onClickButton = Bind(this, &UIWindowHowToPlayController::OnClickButtonClose);
}

void UIWindowHowToPlayController::Open(Callback<> opened) {
    // SetActiveScrollView needs the view. Without one, `opened` is not called.
    if (!m_View) return;
    SetActiveScrollView(false);
    UIBase::Open(Bind(this, [this, opened] {
        PlaySound(UISound::WindowOpen);
        SetActiveScrollView(true);
        SetVerticalPosition(1);
        opened();
    }));
}

void UIWindowHowToPlayController::OnClickButtonClose() {
    // Runs before onClosed is read, so a handler it assigns there is still used.
    onClickButtonClose();
    Close(onClosed);
}

}  // namespace App::UI::Common
