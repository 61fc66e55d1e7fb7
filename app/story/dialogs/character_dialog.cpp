/*
 * Types a character's line out in a bubble and matches its animation and wait mark to the owner's
 * state. The text's finish event and SkipShow both lead to FinishShow, which calls back once per
 * show. Initialize must come before a reused bubble shows its next entry, as it clears the old
 * text, flags and callback.
 */
#include "app/story/dialogs/character_dialog.h"

#include "app/ui/text/text_animator.h"
#include "engine/animation/animator.h"
#include "engine/canvas/canvas.h"

namespace App::TalkEvent {

REGISTER(CharacterDialog);

void CharacterDialog::OnCreate() {
    m_TextLine->onFinish() += Bind(this, &CharacterDialog::OnFinishLineAnimation);
    m_NodeWait->SetActive(m_IsWaiting);
}

void CharacterDialog::OnUpdate() {
    // The order matters: this refreshes m_IsWaiting and the base update refreshes m_IsLatest, and
    // CheckAniamtion reads both.
    CheckWaiting();
    BaseDialog::OnUpdate();
    CheckAniamtion();
}

void CharacterDialog::CheckWaiting() {
    const auto work = m_Work.As<IWorkDialog>();
    // An owner that is only an IWork leaves the waiting flag as it was.
    if (!work) return;
    m_IsWaiting = work->IsWaiting(*m_DialogData);
    m_NodeWait->SetActive(m_IsWaiting);
}

void CharacterDialog::CheckAniamtion() {
    if (!m_IsLatest) {
        StopDialogAnimation();
    } else if (m_IsWaiting) {
        PlayDialogWaitAnimation();
    }
}

void CharacterDialog::PlayDialogWaitAnimation() {
    // Playing only on a change keeps the loop from restarting at each update.
    if (std::exchange(m_AnimationType, AnimationType::Waiting) != AnimationType::Waiting) m_Animator->Play("Loop");
}

void CharacterDialog::StopDialogAnimation() {
    if (std::exchange(m_AnimationType, AnimationType::Disable) != AnimationType::Disable)
        m_Animator->Play("Default", 1);
}

void CharacterDialog::Initialize() {
    // Matches neither played type, so the next request reaches the animator even if it repeats the
    // last one.
    m_AnimationType = AnimationType::None;
    m_RectIcon->SetAnchoredPosition({0, 0});
    m_RectIcon->SetLocalScale(Vec3(1));
    m_CanvasGroup->SetAlpha(0);
    m_TextLine->Clear();
    m_IsWaiting = m_IsShowing = false;
    m_OnFinishShow = nullptr;
}

void CharacterDialog::Show(Callback<> onFinish) {
    m_CanvasGroup->SetAlpha(1);
    m_IsShowing = true;
    // Flag and callback are in place before the text plays, because its finish event needs both.
    m_OnFinishShow = std::move(onFinish);
    PlayDialogWaitAnimation();
    m_TextLine->Play();
}

void CharacterDialog::ShowImmediately() {
    m_CanvasGroup->SetAlpha(1);
    m_TextLine->Skip();
}

void CharacterDialog::SkipShow() {
    if (!m_IsShowing) return;
    PlayDialogWaitAnimation();
    m_TextLine->Skip();
    // Does nothing if the skipped text has already raised its finish event.
    FinishShow();
}

void CharacterDialog::FinishShow() {
    if (std::exchange(m_IsShowing, false)) std::exchange(m_OnFinishShow, nullptr)();
}

}  // namespace App::TalkEvent
