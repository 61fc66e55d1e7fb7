/*
 * Fills and sizes the popup for a gained special action and plays its sound and voice. The
 * controller's text setters write observables in the model; the callbacks bound in the view's
 * OnSetup carry the new text to the labels. A change of the sports text also resizes the bottom
 * panel and the window, starting from the sizes measured in OnCreate, so these must be taken
 * before the first resize.
 */
#include "app/ui/collection/sp_action/ui_window_get_sp_action_popup.h"

#include "app/sound/cri_sound_manager.h"

namespace App::UI::Collection {

REGISTER_UI(UIMasterSpActionIconChr);
REGISTER_UI(UIWindowGetSpActionPopup);

void UIMasterSpActionIconChrView::OnSetup() {
    m_Model->onChangeCharacterId =
        Bind(this, [this] { m_IconChrSetting->SetTexture(*m_Image, m_Model->characterId()); });
}

void UIWindowGetSpActionPopupView::OnCreate() {
    m_WindowOriginalSize = m_RectTransformWindow->size();
    m_BottomOriginalSize = m_RectTransformBottom->size();
}

void UIWindowGetSpActionPopupView::OnSetup() {
    m_Model->onChangeTextTitle = ShowTextIn(m_TextTitle, m_Model->textTitle);
    m_Model->onChangeTextMain = ShowTextIn(m_TextMain, m_Model->textMain);
    m_Model->onChangeTextSports = Bind(this, &UIWindowGetSpActionPopupView::OnChangeTextSports);
}

void UIWindowGetSpActionPopupView::OnChangeTextSports() {
    m_TextSports->SetText(m_Model->textSports());
    // The line count is an index clamped to the last entry: with three heights, 1 line takes entry
    // 1 and 4 lines take entry 2. The list needs at least one entry.
    const float height = m_BottomHeight.at(std::min<size_t>(m_Model->textSportsLineCount(), m_BottomHeight.size() - 1));
    m_RectTransformBottom->SetSize(AXIS_Y, height);
    // Starts from the original sizes, so repeated changes don't add up: a window of 600 with a
    // bottom of 200 becomes 660 for a height of 260, whatever was shown before.
    m_RectTransformWindow->SetSize(AXIS_Y, m_WindowOriginalSize.y + height - m_BottomOriginalSize.y);
}

void UIWindowGetSpActionPopupController::Open(Callback<> onOpened) {
    // The lambda holds its own copy of onOpened, as the parameter ends with this call. The sound
    // starts before the caller is told.
    UIController::Open(Bind(this, [onOpened] {
        PlaySe(Se::SYSTEM_SP_GET);
        onOpened();
    }));
}

void UIWindowGetSpActionPopupController::SetCharacterId(int characterId) {
    m_Model->characterId = characterId;
    m_IconChr->SetCharacterId(characterId);
}

Task UIWindowGetSpActionPopupController::PlayVoiceDelay() {
    // Copied before the wait, so that the delay and the voice belong to the same character even if
    // another id is set meanwhile.
    const int characterId = m_Model->characterId;
    co_await Seconds(m_VoiceSetting->GetDelayTime(characterId));
    App::Sports::CharacterUtility::PlayCharacterVoice(m_VoiceSetting->GetVoiceId(characterId),
                                                      CharacterAlias::Id(characterId));
}

}  // namespace App::UI::Collection
