#pragma once

#include "app/story/dialogs/base_dialog.h"

namespace Engine {
class Animator;
class CanvasGroup;
}  // namespace Engine

namespace App {
class TextAnimator;
}

namespace App::TalkEvent {

/// A bubble that types its line out, and whose animator plays "Loop" while it is the newest and "Default" after.
class CharacterDialog : public BaseDialog {
    REFLECT(CharacterDialog, BaseDialog, FIELDS(m_CanvasGroup, m_TextLine, m_RectIcon, m_NodeWait, m_Animator))

public:
    enum class AnimationType { None, In, Waiting, Disable };

    /// An owner that also knows when an entry waits for a tap.
    class IWorkDialog : public IWork {
    public:
        virtual bool IsWaiting(const BaseDialogData& dialogData) const = 0;
    };

    /// Hides the bubble and forgets its last show.
    void Initialize();
    void Show(Callback<> onFinish) override;
    void ShowImmediately() override;
    void SkipShow() override;

private:
    void OnCreate() override;
    void OnUpdate() override;

    void CheckWaiting();
    void CheckAniamtion();
    void PlayDialogWaitAnimation();
    void StopDialogAnimation();
    void OnFinishLineAnimation() { FinishShow(); }
    void FinishShow();

    Ref<CanvasGroup> m_CanvasGroup;
    Ref<TextAnimator> m_TextLine;
    Ref<RectTransform> m_RectIcon;
    Ref<GameObject> m_NodeWait;
    Ref<Animator> m_Animator;

    bool m_IsWaiting = false;
    bool m_IsShowing = false;
    AnimationType m_AnimationType = AnimationType::None;
    Callback<> m_OnFinishShow;
};

}  // namespace App::TalkEvent
