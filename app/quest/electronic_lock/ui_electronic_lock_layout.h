/*
 * Declares the screen of the lock device as a model, a view for the background and a controller
 * that the quest talks to. The controller's short methods pass each call to one of its setting
 * structs, which group the references of one part of the layout. Create delivers the controller,
 * Preload gives the model the background setting, and Setup brings the parts to their starting
 * state. After that the quest calls the controller to change the display and hears of touches
 * through onTouchPanel.
 */
#pragma once

#include "app/general/message_sender.h"
#include "app/quest/electronic_lock/electronic_lock_data.h"
#include "app/quest/electronic_lock/ui_lock_parts.h"
#include "app/ui/quest/ui_quest_background.h"
#include "app/ui/quest/ui_quest_widgets.h"

namespace App::UI::QuestElectronicLock {

using Sequence::QuestElectronicLock::CharacterId;
using Sequence::QuestElectronicLock::ElectronicLockStageData;
using Sequence::QuestElectronicLock::LockType;
using PanelType = UIPanelController::PanelType;

// Adds nothing to UIQuestBackgroundModel; it gives this screen a model type of its own to register
// and to name in the view and the controller.
class UIQuestElectronicLockLayoutModel : public Quest::UIQuestBackgroundModel {
    REFLECT(UIQuestElectronicLockLayoutModel, UIQuestBackgroundModel)
};

/// Shows the stage's background.
class UIQuestElectronicLockLayoutView : public UIView<UIQuestElectronicLockLayoutModel> {
    REFLECT(UIQuestElectronicLockLayoutView, Component, FIELDS(m_ImageBg, m_NodeBg))

public:
    // The model does the work on the two references kept here, and it is the same model that the
    // controller's Preload hands the background setting to.
    void SetBg() const { m_Model->ApplyBg(m_ImageBg, m_NodeBg); }

private:
    Ref<RawImage> m_ImageBg;
    Ref<RectTransform> m_NodeBg;
};

/// The lock device: its lock marks, a keypad of nine numbered panels, the lock's verdict, a message plate and two
/// covers; the character and its line; the lives. It has no rules: the quest drives it, and hears of touched panels.
class UIQuestElectronicLockLayoutController
    : public UIController<UIQuestElectronicLockLayoutModel, UIQuestElectronicLockLayoutView> {
    REFLECT(UIQuestElectronicLockLayoutController, UIBase,
            FIELDS(m_TextRemainingLives, m_CanvasGroupControllArea, m_UIQuestHeartIcon, m_LockSetting, m_PanelSetting,
                   m_LockResultSetting, m_InfoMessageSetting, m_CharacterSetting, m_CoverSetting))

public:
    static constexpr const char* PATH = "Prefabs/UI/QuestElectronicLock/UIQuestElectronicLockLayout";
    // The values index INFO_MESSAGES in the source file, so a new one needs a row at the same
    // place there. One without a row would show an empty plate.
    enum class InfoMessageType { RememberPanel, RememberPattern, Start, Go };

    /// The index 0 to 8 of a panel that a touch went down on.
    Callback<int> onTouchPanel;

    // Gives its result in two parts, the handle at once and the controller through onFinish.
    static Fwk::ResourceHandlePtr Create(Callback<Ref<UIQuestElectronicLockLayoutController>> onFinish);
    static void Destory(Ref<UIQuestElectronicLockLayoutController>& controller, Fwk::ResourceHandlePtr& handle);

    // Leaves touch off, so SetEnableTouch(true) has to follow when the player may act.
    void Setup(LockType lockType);
    void SetEnableTouch(bool enable);
    void Preload(const ElectronicLockStageData* stageData, Callback<> onFinish);
    void SetCharacter(CharacterId characterId) { m_CharacterSetting.SetCharacter(characterId); }
    void SetTextLine(const std::string& text) { m_CharacterSetting.SetLine(text); }
    // With isInfinite the number is ignored and "---" is shown.
    void SetRemainingLives(int remainingLives, bool isInfinite);
    void PlayMissAnimation();
    // Shuts all the marks again, so it belongs before the Unlock calls of a round, not between
    // them.
    void SetLocks(int locks) { m_LockSetting.SetLocks(locks); }
    void Unlock(int index) { m_LockSetting.Unlock(index); }
    void ShowPanel(int index, PanelType panelType) { m_PanelSetting.ShowPanel(index, panelType); }
    // Fades the highlight out over the panel's fade time; ResetPanels takes highlights away at
    // once.
    void HidePanel(int index, PanelType panelType) { m_PanelSetting.HidePanel(index, panelType); }
    void FlashPanel(int index, PanelType panelType) { m_PanelSetting.FlashPanel(index, panelType); }
    void ResetPanels() { m_PanelSetting.Reset(); }
    /// The verdict on a code, with the host's reaction while it shows.
    void ShowLockResult(bool isCorrect) {
        m_LockResultSetting.Show(isCorrect);
        m_CharacterSetting.ShowPose(isCorrect ? Quest::UIQuestHostPoses::Pose::Right
                                              : Quest::UIQuestHostPoses::Pose::Wrong);
    }
    // Undoes both halves of ShowLockResult, the mark and the pose. Setup calls it too, so the host
    // starts out idle.
    void HideLockResult() {
        m_LockResultSetting.Hide();
        m_CharacterSetting.ShowPose(Quest::UIQuestHostPoses::Pose::Idle);
    }
    void ShowInfoMessage(InfoMessageType infoMessageType, int panelCount);
    void HideInfoMessage() { m_InfoMessageSetting.Hide(); }
    void OpenCoverFull(Callback<> onFinish) { m_CoverSetting.OpenFull(std::move(onFinish)); }
    void OpenCoverMainPanel(Callback<> onFinish) { m_CoverSetting.OpenMainPanel(std::move(onFinish)); }
    void CloseCoverMainPanel(Callback<> onFinish) { m_CoverSetting.CloseMainPanel(std::move(onFinish)); }
    // The last link of the touch path: PanelSetting::Setup binds it to the keypad, and it passes
    // the index on unchanged.
    void OnTouchPanel(int index) { onTouchPanel(index); }

    // Uses at(), so an index outside the keypad throws std::out_of_range, whereas ShowPanel,
    // HidePanel and FlashPanel move it to the nearest panel.
    Ref<UIPanelController> panel(int index) const { return m_PanelSetting.m_Panels.at(size_t(index)); }
    // Counts the marks the layout has, not the ones SetLocks left visible: with five marks and
    // SetLocks(3) it still gives 5.
    int lockMarkCount() const { return int(m_LockSetting.m_LockMarks.size()); }
    Ref<UILockMarkController> lockMark(int index) const { return m_LockSetting.m_LockMarks.at(size_t(index)); }
    std::string infoMessage() const;
    std::string remainingLivesText() const;
    /// What the keypad's lesson speaks of, which its window leaves in view: the keypad and the lock marks.
    LessonSubjects keypadLessonSubjects() const;
    /// What a miss's lesson speaks of: the keypad with the panel that was due, the display's cross and the lives.
    LessonSubjects missLessonSubjects() const;

private:
    // The settings' methods are const because they change the objects referred to and not the
    // references, which stay as the layout filled them.
    struct LockSetting {
        REFLECT_RECORD(FIELDS(m_LockMarks))
        void SetLocks(int locks) const;
        void ResetState() const;
        void Unlock(int index) const;
        // The position in the list is the index that Unlock takes, and SetLocks shows marks from
        // the front.
        std::vector<Ref<UILockMarkController>> m_LockMarks;
    };

    struct PanelSetting {
        REFLECT_RECORD(FIELDS(m_RootNode, m_Panels))
        void Setup(UIQuestElectronicLockLayoutController& owner);
        void ShowPanel(int index, PanelType panelType) const;
        void HidePanel(int index, PanelType panelType) const;
        void FlashPanel(int index, PanelType panelType) const;
        void Reset() const;
        void SetActive(bool active) const;
        void OnTouch(int index) const { onTouch(index); }
        Ref<UIPanelController> At(int index) const;

        // Not among the reflected fields: Setup binds it in code, so the keypad has no receiver
        // for touches before that.
        Callback<int> onTouch;
        Ref<GameObject> m_RootNode;
        // The order fixes both the index reported for a touch and the number shown, which is the
        // index plus one.
        std::vector<Ref<UIPanelController>> m_Panels;
    };

    struct LockResultSetting {
        REFLECT_RECORD(FIELDS(m_Node, m_Correct, m_Incorrect))
        void Show(bool isCorrect) const;
        void Hide() const;
        Ref<GameObject> m_Node;
        // Show switches both off before it opens one, so at most one of them is seen at a time.
        Ref<UIBase> m_Correct, m_Incorrect;
    };

    // The node decides whether the plate is seen and the label what it says; Hide leaves the text
    // in place.
    struct InfoMessageSetting {
        REFLECT_RECORD(FIELDS(m_Node, m_Text))
        void Show(const std::string& text) const;
        void Hide() const;
        Ref<GameObject> m_Node;
        Ref<Label> m_Text;
    };

    struct CharacterSetting {
        REFLECT_RECORD(FIELDS(m_NodeTavrin, m_NodeCorvy, m_TextLine, m_PosesTavrin, m_PosesCorvy))
        void SetCharacter(CharacterId characterId) const;
        void SetLine(const std::string& text) const;
        /// Both figures take the pose, so that whichever shows has it.
        void ShowPose(Quest::UIQuestHostPoses::Pose pose) const {
            m_PosesTavrin.Show(pose);
            m_PosesCorvy.Show(pose);
        }
        Ref<GameObject> m_NodeTavrin, m_NodeCorvy;
        Ref<Label> m_TextLine;
        /// Glad while an opened lock's tick shows, downcast while a miss's cross shows.
        Quest::UIQuestHostPoses m_PosesTavrin, m_PosesCorvy;
    };

    // Forward opens a cover and backward closes it. The full cover is only ever opened here, while
    // the main panel's goes both ways.
    struct CoverSetting {
        REFLECT_RECORD(FIELDS(m_TweenFull, m_TweenMainPanel))
        void OpenFull(Callback<> onFinish) const;
        void OpenMainPanel(Callback<> onFinish) const;
        void CloseMainPanel(Callback<> onFinish) const;
        Ref<Fwk::TweenGroup> m_TweenFull, m_TweenMainPanel;
    };

    // Static, so that CoverSetting, which has no pointer to the controller, can call it with just
    // a tween.
    static void PlayCover(const Ref<Fwk::TweenGroup>& cover, Fwk::TweenGroup::Direction direction, Callback<> onFinish);

    // The only store of the lives on this screen: remainingLivesText reads the label back, so with
    // endless lives it gives "---".
    Ref<Label> m_TextRemainingLives;
    Ref<CanvasGroup> m_CanvasGroupControllArea;
    Ref<Quest::UIQuestHeartIcon> m_UIQuestHeartIcon;
    LockSetting m_LockSetting;
    PanelSetting m_PanelSetting;
    LockResultSetting m_LockResultSetting;
    InfoMessageSetting m_InfoMessageSetting;
    CharacterSetting m_CharacterSetting;
    CoverSetting m_CoverSetting;
};

}  // namespace App::UI::QuestElectronicLock
