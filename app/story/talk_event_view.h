/*
 * Declares the view that shows a story's dialogs as a scrolling list, with its buttons, its skip
 * warning and its pool of entry objects. The owner calls Setup, adds dialogs one by one and hears
 * of progress and clicks through callbacks. The mode and the settings stay in the model and are
 * read when needed, so a change of mode takes effect even during a wait.
 */
#pragma once

#include <deque>

#include "app/story/dialogs/base_dialog.h"
#include "framework/ui_system/ui_base.h"

namespace Engine {
class Button;
class CanvasGroup;
class ScrollView;
}  // namespace Engine

namespace Fwk::Graphics::UI {
class ExtendableWrapContent;
class TouchReceiver;
}  // namespace Fwk::Graphics::UI

namespace App::TalkEvent {

class EffectDialog;
class StampDialog;
class TalkEventModel;
class TextDialog;

/// The story as a log that grows at the bottom. An entry has an object only while it is in view.
class TalkEventView : public Fwk::UIBase, public BaseDialog::IWork {
    // OnClickSkip is not among the methods: it is reached through the Yes answer, after the
    // warning has closed.
    REFLECT(TalkEventView, UIBase,
            FIELDS(m_TopCanvasGroup, m_ScrollCanvasGroup, m_ButtonAuto, m_ButtonSkip, m_ButtonEnd, m_NodeStack,
                   m_NodeTemplates, m_NodeBackground, m_ScrollRect, m_WrapContent, m_ScreenTouchReceiver,
                   m_WarningSkipWindow, m_AutoSetting, m_DialogTemplateSetting),
            METHODS(OnClickAuto, OnClickEnd, ShowWarningSkipWindow, OnClickWarningSkipWindowYes,
                    OnClickWarningSkipWindowNo))

public:
    // L and R come from the data's position. None stands for data that has no template.
    enum class DialogType { None, TextL, TextR, Effect, StampL, StampR };

    // Shows one of two nodes, depending on the mode. It is not the m_AutoSetting of
    // TalkEventSetting, which holds the times.
    struct AutoSetting {
        REFLECT_RECORD(FIELDS(m_NodeBeginAuto, m_NodeStopAuto))
        void SetActive(bool isAuto) const;

        Ref<GameObject> m_NodeBeginAuto;
        Ref<GameObject> m_NodeStopAuto;
    };

    struct DialogTemplateSetting {
        REFLECT_RECORD(FIELDS(m_TemplateTextLDialog, m_TemplateTextRDialog, m_TemplateEffectDialog,
                              m_TemplateStampLDialog, m_TemplateStampRDialog))
        Ref<BaseDialog> GetTemplate(DialogType type) const;
        // Gives the height of an entry before any object exists for it; the list needs it to place
        // the item.
        float GetHeight(const BaseDialogData& dialogData, const TalkEventSetting& setting) const;

        Ref<TextDialog> m_TemplateTextLDialog;
        Ref<TextDialog> m_TemplateTextRDialog;
        Ref<EffectDialog> m_TemplateEffectDialog;
        Ref<StampDialog> m_TemplateStampLDialog;
        Ref<StampDialog> m_TemplateStampRDialog;
    };

    void Setup(Ref<TalkEventModel> model);
    /// The callbacks run when the entry first comes into view, and when it has been read.
    void AddDialog(DialogDataPtr dialogData, Callback<> onShowBegin, Callback<> onShowEnd);
    // Changes only the display. The waits and the scrolling read isAuto from the model, so the
    // caller has to set that as well.
    void SetAuto(bool isAuto) { m_AutoSetting.SetActive(isAuto); }
    /// The end button takes the place of the other two.
    void SetActiveEndButton(bool value);
    void SetActiveBackground(bool active) { m_NodeBackground->SetActive(active); }
    void NotifyEnd();

    // Compares identity, not content: a second dialog with the same text is not the latest.
    bool IsLatest(const BaseDialogData& dialogData) const override { return &dialogData == m_LatestDialogData.get(); }
    std::shared_ptr<Texture> GetStampImage(int stampId) const override;

    // Runs when the reader has confirmed the warning and its window has closed, not on the first
    // press of skip.
    Callback<> onClickSkip;
    Callback<> onClickAuto;
    Callback<> onClickEnd;

private:
    // Kept after the dialog has been read, because the entry needs its data again whenever it
    // scrolls back into view.
    struct DialogInfo {
        DialogDataPtr dialogData;
        Callback<> onShowBegin;
        Callback<> onShowEnd;
        /// It has been shown once.
        bool isDirty = false;
    };

    void OnCreate() override;

    bool isAuto() const;
    const TalkEventSetting& talkEventSetting() const;
    void ConnectTouchReceiver();

    void OnEnterItem(int itemIndex, int kindId, float position, float size);
    void OnExitItem(int itemIndex, int kindId, float position, float size);
    Ref<BaseDialog> CreateDialog(DialogType type);

    // Plays an entry once: waits for the scroll, shows the dialog, lets a tap complete it, then
    // waits for the reader before onShowEnd.
    Task ShowDialog(Ref<BaseDialog> dialog, Callback<> onShowBegin, Callback<> onShowEnd);
    /// Waits for a tap, but only while `onKeepWaiting` holds.
    Task WaitClick(Callback<> onClicked, std::function<bool()> onKeepWaiting);
    // Waits for the auto mode's reading time; returns at once in manual mode.
    Task WaitFinishShowingDialog();
    Task AnimationScroll();

    void OnClickAuto() { onClickAuto(); }
    void OnClickEnd() { onClickEnd(); }
    void OnClickSkip() { onClickSkip(); }
    // Only raises the flag. The waiting tasks look at it on their own turn, so a tap with no wait
    // running has no effect.
    void OnClickScreen() { m_IsClickScreen = true; }
    void ShowWarningSkipWindow();
    void OnClickWarningSkipWindowYes();
    void OnClickWarningSkipWindowNo();
    void CloseWarningSkipWindow(Callback<> onClosed);

    Ref<CanvasGroup> m_TopCanvasGroup;
    Ref<CanvasGroup> m_ScrollCanvasGroup;
    Ref<Button> m_ButtonAuto;
    Ref<Button> m_ButtonSkip;
    Ref<Button> m_ButtonEnd;
    /// The hidden parent of the spare entry objects.
    Ref<GameObject> m_NodeStack;
    Ref<GameObject> m_NodeTemplates;
    Ref<GameObject> m_NodeBackground;
    Ref<ScrollView> m_ScrollRect;
    Ref<Fwk::Graphics::UI::ExtendableWrapContent> m_WrapContent;
    Ref<Fwk::Graphics::UI::TouchReceiver> m_ScreenTouchReceiver;
    Ref<UIBase> m_WarningSkipWindow;
    AutoSetting m_AutoSetting;
    DialogTemplateSetting m_DialogTemplateSetting;

    Ref<TalkEventModel> m_Model;
    // Cleared at the start of each wait, so only a tap made during the wait counts.
    bool m_IsClickScreen = false;
    // True while AnimationScroll moves the list; ShowDialog waits for it to fall.
    bool m_IsAnimationScroll = false;
    // Off while an entry plays. Even when it is on, auto mode still keeps the reader from
    // dragging.
    bool m_EnableScroll = false;
    // Holding the pointer keeps the object alive, so no later dialog can take its place in memory
    // and pass for it in IsLatest.
    DialogDataPtr m_LatestDialogData;
    /// By list item.
    std::vector<DialogInfo> m_DialogInfos;
    // Holds only objects out of view. OnExitItem adds at the back and CreateDialog takes from the
    // front.
    std::map<DialogType, std::deque<Ref<BaseDialog>>> m_DialogStackDictionary;
};

}  // namespace App::TalkEvent
