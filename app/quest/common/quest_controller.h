#pragma once

#include "app/quest/common/event_manager.h"
#include "app/quest/common/quest_result.h"
#include "app/quest/common/state_manager.h"
#include "app/ui/common/tutorial_organizer.h"
#include "framework/resource/resource_handle.h"

namespace App::UI::Quest {
class UIButtonPauseController;
class UIResultController;
class UIWindowPauseController;
struct ResultFigure;
}  // namespace App::UI::Quest

namespace App::Quest {

/// What a quest screen drives: its controller, a plain object that the screen creates and steps.
class IQuestController {
public:
    virtual ~IQuestController() = default;

    /// `onInitialized` runs once all is loaded; `onFinished` once, when the player has chosen how to leave.
    virtual void Initialize(int questId, bool tutorialMode, int level, Callback<> onInitialized,
                            Callback<const ResultWork&> onFinished) = 0;
    virtual void Update() = 0;
    /// The screen is closing.
    virtual void PreRelease() = 0;
    /// The screen is being destroyed.
    virtual void Release() = 0;
};

enum class ProcessState { Initializing, Playing, Result, Finished };
enum class EndReason { Success, Retire, Retry, RetryLowerLevel };

/// What every quest controller shares, apart from its own states: the pause button and window, the result screen, the
/// tutorials of a quest not yet cleared, pausing, the timeline, and turning the player's choice into a `ResultWork`.
class QuestControllerBase : public IQuestController, public ITutorialWork, public Trackable {
public:
    static constexpr const char* DEFAULT_PATH_BUTTON_PAUSE = "Prefabs/UI/Quest/UIButtonPause";
    static constexpr const char* DEFAULT_PATH_WINDOW_PAUSE = "Prefabs/UI/Quest/UIWindowPause";
    static constexpr const char* DEFAULT_PATH_UI_RESULT = "Prefabs/UI/Quest/UIResult";
    static constexpr int LAYER_BUTTON_PAUSE = 70;
    static constexpr int LAYER_UI_RESULT = 90;
    static constexpr int LAYER_WINDOW_PAUSE = 100;
    static constexpr const char* TUTORIAL_TEXTURE_DIRECTORY = "Textures/TutorialImages/";

    QuestControllerBase();
    ~QuestControllerBase() override;

    void Initialize(int questId, bool tutorialMode, int level, Callback<> onInitialized,
                    Callback<const ResultWork&> onFinished) final;
    void Update() final;
    void PreRelease() final;
    void Release() final;

    bool CheckEventId(int eventId) final;
    void OnTutorialWindowOpen(int eventId) final;
    void OnTutorialWindowClosed(int eventId) final;
    bool isPaused() const final { return false; }
    bool requestsClear() const final { return false; }
    std::string textureDirectory() const final { return TUTORIAL_TEXTURE_DIRECTORY; }
    Vec3 windowPosition() const final { return Vec3(0); }

    /// Raised as a result shows: the quest, its level, and whether it was won.
    static Event<int, int, bool>& onResultShown();
    /// The name of the quest's current state, for tools.
    virtual std::string stateName() const { return std::to_string(currentStateIndex()); }
    virtual int currentStateIndex() const = 0;

    /// For the debug menu: ends the quest as won or lost.
    const Callback<>& onForceWin();
    const Callback<>& onForceLose();

    bool isInitialized() const { return m_IsInitialized; }
    bool isFinished() const { return m_IsFinished; }
    /// Whether the quest stands still: in the pause window, on the result screen or under a tutorial.
    bool isQuestPaused() const { return m_IsPaused; }
    int questId() const { return m_QuestId; }
    int currentLevel() const { return m_CurrentLevel; }
    bool tutorialMode() const { return m_TutorialMode; }
    /// The `variation` of the quest's row, which picks its level data; 0 without a row.
    int variation() const { return m_Variation; }
    bool enableEasirLevel() const { return m_CurrentLevel < 2; }
    int easirLevel() const { return enableEasirLevel() ? m_CurrentLevel + 1 : m_CurrentLevel; }
    const ResultWork& resultWork() const { return m_ResultWork; }
    ProcessState processState() const { return m_ProcessState; }
    /// Whether the result that showed was a success; none before it shows.
    std::optional<bool> shownResult() const { return m_ShownResult; }
    /// Whether a tutorial window is showing.
    bool tutorialShowing() const;
    Ref<UI::Quest::UIResultController> uiResult() const;
    Ref<UI::Quest::UIWindowPauseController> windowPause() const;
    Ref<UI::Quest::UIButtonPauseController> buttonPause() const;

    void OpenPauseWindow();
    /// Shows the result, once, while the quest is playing.
    void GoToResult(bool isSuccess);
    void AddEvent(EventPtr e) { m_EventManager.Add(std::move(e)); }
    void ClearEvents() { m_EventManager.ClearEvents(); }
    /// In tutorial mode, shows that tutorial once, its placeholders filled by `parameters` and its window clear of
    /// `subjects`, what it speaks of on the screen; otherwise nothing.
    void CheckTutorialEvent(int eventId, std::optional<float> delayToOpen = std::nullopt,
                            TutorialTextParameters parameters = {}, LessonSubjects subjects = {});

protected:
    /// Loads all of the quest's own, and calls `onFinish` once when it is ready.
    virtual void OnLoad(Callback<> onFinish) = 0;
    /// Registers and enters the states, asks for the tutorials and hooks the UI.
    virtual void OnInitialize() = 0;
    /// Destroys what `OnLoad` made.
    virtual void OnRelease() = 0;
    /// Runs after the states and the timeline of the same frame.
    virtual void OnUpdate() = 0;
    /// Stops input and UI; may add values to the result.
    virtual void OnFinish(Fwk::SequenceParameters& resultDictionary) = 0;
    virtual void OnPreRelease() {}
    virtual void OnPaused() {}
    virtual void OnResumed() {}
    /// What the result shows of the play, asked once as it opens: a few figures, most telling first.
    virtual std::vector<UI::Quest::ResultFigure> resultFigures() const;

    /// The quest's own states; they live in the class template below.
    virtual void UpdateStates() = 0;
    virtual void ReleaseStates() = 0;

    void Pause(bool playingSound);
    void Resume();

private:
    void Load(Callback<> onFinish);
    void LoadSharedResources(Callback<> onFinish);
    void OnLoaded(Callback<> onInitialized);
    void OnClickResultExit() { Finish(EndReason::Success); }
    void OnClickResultRetry(bool lowerDifficulty) {
        Finish(lowerDifficulty ? EndReason::RetryLowerLevel : EndReason::Retry);
    }
    void OnClickRetire() { Finish(EndReason::Retire); }
    void OnClickRetry() { Finish(EndReason::Retry); }
    void OnClickResume() { Resume(); }
    void Finish(EndReason reason);

    bool m_IsInitialized = false;
    bool m_IsFinished = false;
    bool m_IsPaused = false;
    int m_QuestId = 0;
    int m_CurrentLevel = 0;
    ResultWork m_ResultWork;
    ProcessState m_ProcessState = ProcessState::Initializing;
    std::optional<bool> m_ShownResult;
    Ref<UI::Quest::UIResultController> m_UIResult;
    Ref<UI::Quest::UIWindowPauseController> m_WindowPause;
    Ref<UI::Quest::UIButtonPauseController> m_ButtonPause;
    EventManager m_EventManager;
    std::unique_ptr<TutorialOrganizer> m_TutorialOrganizer;
    Callback<const ResultWork&> m_OnFinished;
    bool m_TutorialMode = false;
    int m_Variation = 0;
    int m_LoadCount = 0;
    int m_CreatedCount = 0;
    std::vector<Fwk::ResourceHandlePtr> m_ResourceHandles;
    Callback<> m_OnForceWin, m_OnForceLose;
};

/// The base of a quest controller `T`, with its states as classes (`AddState<StatePlay>(State::Play)`) or as indices
/// alone. Indices are the quest's enumerators.
template <class T>
class BaseQuestController : public QuestControllerBase {
protected:
    template <class Index>
    void AddState(Index stateIndex) {
        states().AddState(static_cast<int>(stateIndex));
    }
    template <class TClass, class Index>
    void AddState(Index stateIndex) {
        states().template AddState<TClass>(static_cast<int>(stateIndex));
    }
    template <class Index>
    void ChangeState(Index stateIndex) {
        states().ChangeState(static_cast<int>(stateIndex));
    }
    /// Leaves the current state and forgets them all.
    void ClearState() {
        if (m_StateManager) m_StateManager->Clear();
        m_StateManager.reset();
    }
    template <class Index = int>
    Index currentState() const {
        return static_cast<Index>(currentStateIndex());
    }
    /// The current state by its enumerator's name, or by its number when `State` has none for it.
    template <class State>
    std::string currentStateName() const {
        const std::string_view name = EnumName(currentState<State>());
        return name.empty() ? std::to_string(currentStateIndex()) : std::string(name);
    }
    int currentStateIndex() const final { return m_StateManager ? m_StateManager->currentState() : 0; }

private:
    StateManager<T>& states() {
        if (!m_StateManager) m_StateManager = std::make_unique<StateManager<T>>(static_cast<T*>(this));
        return *m_StateManager;
    }
    void UpdateStates() final {
        if (m_StateManager) m_StateManager->Update();
    }
    void ReleaseStates() final {
        if (m_StateManager) m_StateManager->Release();
        m_StateManager.reset();
    }

    std::unique_ptr<StateManager<T>> m_StateManager;
};

}  // namespace App::Quest
