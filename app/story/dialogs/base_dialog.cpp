/*
 * Keeps a log entry's colour in step with whether it is the newest, and runs the tween that brings
 * an entry in. Setup binds the entry and its owner, and later updates ask the owner again. A show
 * ends through FinishShow, whether the tween runs out, is skipped or does not exist.
 */
#include "app/story/dialogs/base_dialog.h"

#include "framework/ui_system/graphics/graphics_group.h"
#include "framework/ui_system/tween/tween_group.h"

namespace App::TalkEvent {

REGISTER(BaseDialog);
REGISTER(TweenedDialog);

void BaseDialog::Setup(DialogDataPtr dialogData, SettingPtr setting, Ref<IWork> work) {
    m_DialogData = std::move(dialogData);
    m_TalkEventSetting = std::move(setting);
    m_Work = work;
    OnSetup();
    CheckLatest();
}

void BaseDialog::CheckLatest() {
    if (!m_Work) return;
    const bool isLatest = m_Work->IsLatest(*m_DialogData);
    // The colour is touched only when the answer changes, starting from an object that counts as
    // newest.
    if (std::exchange(m_IsLatest, isLatest) != isLatest)
        SetMultiplyColor(isLatest ? COLOR_WHITE : m_TalkEventSetting->m_DeactiveDialogColor);
}

void BaseDialog::SetMultiplyColor(Color color) {
    m_GraphicsGroup->SetMultiplyColor(color);
}

void TweenedDialog::Initialize() {
    m_IsShowing = false;
    m_OnFinishShow = nullptr;
}

void TweenedDialog::InitializeShowing() {
    if (!m_ShowTween) return;
    // Rewound, so that a reused object is not seen whole before its show.
    m_ShowTween->Begin();
    m_ShowTween->Stop();
}

void TweenedDialog::Show(Callback<> onFinish) {
    m_OnFinishShow = std::move(onFinish);
    m_IsShowing = true;
    if (!m_ShowTween) return FinishShow();
    m_ShowTween->onFinished = Bind(this, &TweenedDialog::FinishShow);
    m_ShowTween->Begin();
}

void TweenedDialog::ShowImmediately() {
    if (!m_ShowTween) return;
    // Cleared before the skip, so that an entry coming back into view reports no finish.
    m_ShowTween->onFinished = nullptr;
    m_ShowTween->Skip();
}

void TweenedDialog::SkipShow() {
    if (m_IsShowing) m_ShowTween->Skip();
}

void TweenedDialog::FinishShow() {
    // Flag and callback are both cleared before the call, so it runs once per show.
    if (std::exchange(m_IsShowing, false)) std::exchange(m_OnFinishShow, nullptr)();
}

}  // namespace App::TalkEvent
