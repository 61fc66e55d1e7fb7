/*
 * Runs the title screen and its help window. The main view shows the logo of the saved language,
 * and the controller passes pointer events to its listeners. The help window shows its scroll view
 * only once it has opened.
 */
#include "app/ui/startup/ui_title.h"

#include "app/data/save_data/app_save_data_utility.h"
#include "engine/canvas/event_trigger.h"
#include "engine/canvas/scroll_view.h"

namespace App::UI::Startup {

REGISTER_UI(UITitleBackground);
REGISTER_UI(UITitleMain);
REGISTER_UI(UITitleWindowHelp);

void UITitleMainView::OnChangeTitleLogo() {
    const auto language = static_cast<size_t>(AppSaveDataUtility::GetLanguageId());
    // A negative id becomes a huge size_t, so this one comparison catches both ends. No logo is
    // shown then.
    const Ref<GameObject> shown = language < m_TitleLogo.size() ? m_TitleLogo[language] : nullptr;
    for (const Ref<GameObject>& logo : m_TitleLogo) {
        // Compares objects, not indices. If languages 1 and 2 share a logo and 1 is saved,
        // comparing indices would switch it on at 1 and off again at 2.
        if (logo) logo->SetActive(logo == shown);
    }
}

void UITitleMainController::AddPointerEventListener(Callback<const Pointer&> onEvent) {
    m_EventTrigger->Add(EventTriggerType::PointerUp, std::move(onEvent));
}

void UITitleMainController::AddPointerDownListener(Callback<const Pointer&> onEvent) {
    m_EventTrigger->Add(EventTriggerType::PointerDown, std::move(onEvent));
}

void UITitleWindowHelpView::OnSetup() {
    m_Model->onChangeVerticalScrollRectPos =
        Bind(this, [this] { m_VerticalScrollRect->SetVerticalNormalizedPosition(m_Model->verticalPosition()); });
}

void UITitleWindowHelpView::SetActiveScrollView(bool isOn) {
    m_VerticalScrollRect->gameObject()->SetActive(isOn);
}

void UITitleWindowHelpController::Open(Callback<> opened) {
    SetActiveScrollView(false);
    UIController::Open(Bind(this, [this, opened] {
        // The position is set while the scroll view is still hidden, so it appears already at the
        // top.
        SetVerticalPosition(1);
        SetActiveScrollView(true);
        // Stands in the callback so that the help counts as seen only once it has opened.
        AppSaveDataUtility::SetIsTitleWIndowHelpOpened(true);
        opened();
    }));
}

void UITitleWindowHelpController::OnClickButtonOK() {
    if (AcceptClick(UISound::Decide)) Close();
}

}  // namespace App::UI::Startup
