/*
 * Runs a digit pad for an age and the error window it raises. Key presses reach AddNumber or
 * RemoveNumber, and onValueChanged is called only when one of them changed the entry; the clearing
 * in Open does not call it.
 */
#include "app/ui/common/windows/ui_window_input_age.h"

#include "engine/canvas/canvas.h"

namespace App::UI::Common {

REGISTER(UIWindowInputAgeError);
REGISTER(UIWindowInputAge);

void UIWindowInputAgeError::Open(Callback<> onOpened) {
    // The same error window is opened again for later errors, so its button must be made live each
    // time.
    m_Decided = false;
    UIBase::Open(std::move(onOpened));
}

void UIWindowInputAgeError::OnCliclOk() {
    if (std::exchange(m_Decided, true)) return;
    PlaySound(UISound::Decide);
    Close(onClickOk);
}

void UIWindowInputAge::OnCreate() {
    UIBase::OnCreate();
    SetEntry("");
    m_ErrorWindow->SetActive(false);
}

void UIWindowInputAge::Open(Callback<> opened) {
    SetEntry("");
    UIBase::Open(Bind(this, [this, opened] {
        m_IsOpened = true;
        opened();
    }));
}

void UIWindowInputAge::Close(Callback<> closed) {
    if (isPlaying()) Skip();
    // Cleared after Skip, so that an opening finished by the skip cannot leave the keys live.
    m_IsOpened = false;
    UIBase::Close(std::move(closed));
}

void UIWindowInputAge::OnClickButton(int num) {
    if (!m_IsOpened) return;
    PlaySound(UISound::Decide);
    if (AddNumber(num)) onValueChanged(age());
}

void UIWindowInputAge::OnClickDelete() {
    if (!m_IsOpened) return;
    PlaySound(UISound::Decide);
    if (RemoveNumber()) onValueChanged(age());
}

bool UIWindowInputAge::AddNumber(int num) {
    // A leading zero is refused, so an entry never stands for age 0.
    if (m_StrAge.size() >= LIMIT_DIGITS || (num == 0 && !isAnyInput())) return false;
    // With "12" entered, 0 gives 120 and is accepted; 1 gives 121, which opens the error and
    // leaves "12".
    if (!IsAvailableAge(age() * 10 + num)) {
        OpenErrorWindow();
        return false;
    }
    SetEntry(m_StrAge + std::to_string(num));
    return true;
}

bool UIWindowInputAge::RemoveNumber() {
    if (!isAnyInput()) return false;
    SetEntry(m_StrAge.substr(0, m_StrAge.size() - 1));
    return true;
}

void UIWindowInputAge::SetEntry(std::string digits) {
    m_StrAge = std::move(digits);
    m_TextAge->SetText(m_StrAge);
    m_NodeEmptyField->SetActive(!isAnyInput());
}

void UIWindowInputAge::OpenErrorWindow() {
    // Keeps the pad from taking presses until the error window's button turns this back on.
    m_CanvasGroup->SetBlocksRaycasts(false);
    m_ErrorWindow->Open();
    m_ErrorWindow->onClickOk = Bind(this, [this] { m_CanvasGroup->SetBlocksRaycasts(true); });
}

}  // namespace App::UI::Common
