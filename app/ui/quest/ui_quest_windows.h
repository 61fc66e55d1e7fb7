#pragma once

// The three UIs that every quest loads: the pause button, the pause window and the result screen. Each only reports
// the player's choice; the quest controller turns it into the end of the quest.

#include "app/ui/common/ui_element.h"

namespace App::UI::Quest {

/// One figure of the play that a quest's result shows: a text of the table as its label, and its value as written.
struct ResultFigure {
    int textId = 0;
    std::string value;
};

/// A count as a result shows it: "3 / 5" against a limit, the count alone when there is none (a negative limit).
ResultFigure CountFigure(int textId, int count, int limit = -1);

/// The labels of the figures that the quests' results show.
namespace ResultText {
constexpr int PAIRS_FOUND = 936010, TURNS = 936011, RIGHT_ANSWERS = 936012, MISSES = 936013, LOCKS_OPENED = 936014,
              GENUINE_PRIZES = 936015, PLAYS_USED = 936016, ROBOTS_DEFEATED = 936017, HITS_TAKEN = 936018,
              METRES_CLIMBED = 936019, SECONDS_USED = 936020;
}

UI_PLAIN_PARTS(UIButtonPause);

/// The round button in the corner that opens the pause window.
class UIButtonPauseController : public UIController<UIButtonPauseModel, UIButtonPauseView> {
    REFLECT(UIButtonPauseController, UIBase, METHODS(OnClick))

public:
    static constexpr const char* PATH = "Prefabs/UI/Quest/UIButtonPause";

    Callback<> onClick;

    void OnClick() { onClick(); }
};

UI_PLAIN_PARTS(UIWindowPause);

/// Resume, retry or retire; one choice each time it opens.
class UIWindowPauseController : public UIController<UIWindowPauseModel, UIWindowPauseView> {
    REFLECT(UIWindowPauseController, UIBase, METHODS(OnClickRetry, OnClickRetire, OnClickResume))

public:
    static constexpr const char* PATH = "Prefabs/UI/Quest/UIWindowPause";

    /// Runs after each close, behind the close's own callback.
    Callback<> onClosed;
    /// Each runs once the window has closed.
    Callback<> onClickRetry, onClickRetire, onClickResume;

    void Open(Callback<> onOpened = {}) override;
    void Close(Callback<> onClosed = {}) override;
    void OnClickRetry();
    void OnClickRetire();
    void OnClickResume();
    /// Switches every touch of the UI off or on.
    static void SetEnableEventSystem(bool value);

private:
    /// The first choice since the window opened, else nothing.
    void Decide(bool withSound, const Callback<>& choice);

    bool m_Decided = false;
};

UI_PLAIN_PARTS(UIWindowResultPopup);

/// Asks, after a failure, whether to retry at an easier level; at the easiest, whether to give up.
class UIWindowResultPopupController : public UIController<UIWindowResultPopupModel, UIWindowResultPopupView> {
    REFLECT(UIWindowResultPopupController, UIBase, FIELDS(m_TextMessage, m_TextYes, m_TextNo),
            METHODS(OnClickYes, OnClickNo))

public:
    using OnClickRetryEvent = Callback<bool>;

    /// With the lower level: whether the retry is easier.
    OnClickRetryEvent onClickRetry;
    Callback<> onClickRetire;

    void Setup(bool enableLowerDifficulty);
    void Open(Callback<> onOpened = {}) override;
    void Close(Callback<> onClosed = {}) override;
    void OnClickYes();
    void OnClickNo();
    bool enableLowerDifficulty() const { return m_EnableLowerDifficulty; }

private:
    /// The popup takes one decision in its life.
    bool m_Decided = false;
    bool m_EnableLowerDifficulty = false;
    Ref<Label> m_TextMessage, m_TextYes, m_TextNo;
};

/// The screen shown once when a quest is won or lost: an opening that a touch may skip after a second, then its
/// buttons.
class UIResultController : public UIBase {
    REFLECT(UIResultController, UIBase, FIELDS(m_TimeToEnableSkip, m_SuccessSetting, m_FailureSetting),
            METHODS(OnClickSuccessExit, OnClickFailureExit, OnClickFailureRetry))

public:
    static constexpr const char* PATH = "Prefabs/UI/Quest/UIResult";

    using OnClickRetryEvent = Callback<bool>;

    OnClickRetryEvent onClickRetry;
    Callback<> onClickRetire, onClickExit;

    /// Shows at once; the opening begins with `Setup`.
    void Open(Callback<> onOpened = {}) override;
    void Close(Callback<> onClosed = {}) override;
    void Setup(bool isSuccess, bool enableLowerDifficulty);
    /// The figures of the play on the part that `Setup` chose, one a row; rows beyond them are hidden.
    void SetFigures(const std::vector<ResultFigure>& figures) const;
    void SkipAnimation();

    void OnRetry(bool lowerDifficulty) { onClickRetry(lowerDifficulty); }
    void OnRetire() { onClickRetire(); }
    void OnExit() { onClickExit(); }

    bool isReady() const { return m_Ready; }
    bool isSkipped() const { return m_IsSkipped; }
    /// Whether the buttons of the part in use are showing.
    bool controlsShown() const;
    Ref<UIWindowResultPopupController> popup() const { return m_FailureSetting.m_WindowPopup; }

private:
    /// One part of the screen: success or failure.
    struct FigureRow {
        REFLECT_RECORD(FIELDS(m_Node, m_TextLabel, m_TextValue))
        Ref<GameObject> m_Node;
        Ref<Label> m_TextLabel, m_TextValue;
    };

    struct PartSetting {
        REFLECT_RECORD(FIELDS(m_Node, m_NodeControll, m_TweenGroup, m_Figures))
        Ref<GameObject> m_Node, m_NodeControll;
        Ref<Fwk::TweenGroup> m_TweenGroup;
        std::vector<FigureRow> m_Figures;

        void SetActive(bool value) const;
        void BeginAnimation() const;
        void SkipAnimation() const;
    };

    struct SuccessSetting : PartSetting {
        REFLECT_RECORD(BASE(PartSetting))
    };

    struct FailureSetting : PartSetting {
        REFLECT_RECORD(BASE(PartSetting), FIELDS(m_WindowPopup))
        Ref<UIWindowResultPopupController> m_WindowPopup;
    };

    void OnUpdate() override;
    void OnClickSuccessExit();
    void OnClickFailureExit();
    void OnClickFailureRetry();
    const PartSetting& setting() const;

    bool m_Ready = false;
    bool m_IsSkipped = false;
    bool m_IsSuccess = false;
    float m_ElapsedTime = 0.0f;
    float m_TimeToEnableSkip = 1.0f;
    SuccessSetting m_SuccessSetting;
    FailureSetting m_FailureSetting;
};

}  // namespace App::UI::Quest
