/*
 * Runs a quest from loading to the player's way out, leaving the play itself to the derived class.
 * Initialize joins the shared UI with the quest's own load, then OnLoaded opens the Playing state.
 * Update then steps tutorial, states, timeline and the derived class, in that order, unless the
 * quest is paused or finished. The pause window, the result screen and tutorials all stop it
 * through one flag, m_IsPaused, and the UI's retry, retire and exit clicks end in Finish, which
 * reports a ResultWork once. PreRelease and Release take it down.
 */
#include "app/quest/common/quest_controller.h"

#include "app/data/alias/bgm_alias.h"
#include "app/data/master_data_manager.h"
#include "app/data/save_data/app_save_data_utility.h"
#include "app/general/app_manager.h"
#include "app/general/performance/performance_settings_data.h"
#include "app/general/user_settings.h"
#include "app/sound/cri_sound_manager.h"
#include "app/ui/quest/ui_quest_windows.h"
#include "framework/core/screen_manager.h"
#include "framework/core/time_manager.h"
#include "framework/input/input_organizer.h"
#include "schema/master_data/quest.pb.h"

namespace App::Quest {
namespace {

using UI::Quest::UIButtonPauseController;
using UI::Quest::UIResultController;
using UI::Quest::UIWindowPauseController;

/// Calls `onFinish` when it has been called `count` times.
Callback<> CountedJoin(int count, Callback<> onFinish) {
    // The count is shared, so every copy of the returned callback counts towards the same total.
    // Calls after zero go negative and do nothing: with a count of 2, the second call runs
    // `onFinish` and a third takes it to -1.
    auto left = std::make_shared<int>(count);
    return Unowned([left, onFinish] {
        if (--*left == 0) onFinish();
    });
}

}  // namespace

// Defined here, where the UI controller types that the header only forward-declares are complete.
QuestControllerBase::QuestControllerBase() = default;
QuestControllerBase::~QuestControllerBase() = default;

Ref<UIResultController> QuestControllerBase::uiResult() const {
    return m_UIResult;
}
Ref<UIWindowPauseController> QuestControllerBase::windowPause() const {
    return m_WindowPause;
}
Ref<UIButtonPauseController> QuestControllerBase::buttonPause() const {
    return m_ButtonPause;
}

void QuestControllerBase::Initialize(int questId, bool tutorialMode, int level, Callback<> onInitialized,
                                     Callback<const ResultWork&> onFinished) {
    // The members are set before the tutorial organizer gets `*this` and before Load, whose
    // callbacks read them.
    m_ProcessState = ProcessState::Initializing;
    m_QuestId = questId;
    m_TutorialMode = tutorialMode;
    m_CurrentLevel = level;
    m_OnFinished = std::move(onFinished);
    const masterData::questRecord* record = nullptr;
    // A quest id without a row is no error: m_Variation keeps its 0.
    if (MasterDataManager::instance().quest().TryGet(questId, record)) m_Variation = record->variation();
    if (tutorialMode) {
        m_TutorialOrganizer = std::make_unique<TutorialOrganizer>(*this);
        m_TutorialOrganizer->Initialize();
    }
    Load(Bind(this, [this, onInitialized] { OnLoaded(onInitialized); }));
}

void QuestControllerBase::OnLoaded(Callback<> onInitialized) {
    // OnInitialize and `onInitialized` still run in the Initializing state, so a GoToResult or
    // OpenPauseWindow made from them is ignored. Only after both does the quest count as playing.
    m_IsInitialized = true;
    OnInitialize();
    onInitialized();
    m_ProcessState = ProcessState::Playing;
}

void QuestControllerBase::Load(Callback<> onFinish) {
    // The two halves may end in either order. OnLoad must call its callback exactly once, since a
    // second call would complete the join without the shared UI.
    const Callback<> join = CountedJoin(2, std::move(onFinish));
    LoadSharedResources(join);
    OnLoad(join);
}

void QuestControllerBase::LoadSharedResources(Callback<> onFinish) {
    const Callback<> created = Bind(this, [this, onFinish] {
        if (++m_CreatedCount == m_LoadCount) onFinish();
    });
    // `T` is deduced from the callback's type, which is why each request below spells out
    // `Callback<Ref<...>>`; a bare lambda would not deduce. The handles are kept so that Release
    // can unload the UI.
    const auto request = [this]<class T>(const char* path, int layer, Callback<Ref<T>> onCreated) {
        ++m_LoadCount;
        m_ResourceHandles.push_back(UIOrganizer::CreateUI<T>(path, std::move(onCreated), layer, true));
    };
    request(DEFAULT_PATH_BUTTON_PAUSE, LAYER_BUTTON_PAUSE,
            Callback<Ref<UIButtonPauseController>>(Bind(this, [this, created](Ref<UIButtonPauseController> button) {
                m_ButtonPause = button;
                button->onClick = Bind(this, &QuestControllerBase::OpenPauseWindow);
                created();
            })));
    request(DEFAULT_PATH_WINDOW_PAUSE, LAYER_WINDOW_PAUSE,
            Callback<Ref<UIWindowPauseController>>(Bind(this, [this, created](Ref<UIWindowPauseController> window) {
                m_WindowPause = window;
                // Hidden until OpenPauseWindow opens it. Its clicks are hooked before `created`
                // reports it, so no loaded window is without its handlers.
                window->SetActive(false);
                window->onClickRetire = Bind(this, &QuestControllerBase::OnClickRetire);
                window->onClickRetry = Bind(this, &QuestControllerBase::OnClickRetry);
                window->onClickResume = Bind(this, &QuestControllerBase::OnClickResume);
                created();
            })));
    request(DEFAULT_PATH_UI_RESULT, LAYER_UI_RESULT,
            Callback<Ref<UIResultController>>(Bind(this, [this, created](Ref<UIResultController> result) {
                m_UIResult = result;
                result->SetActive(false);
                // This retry passes on whether the player wants the lower difficulty; the pause
                // window's retry keeps the level.
                result->onClickRetry = Bind(this, &QuestControllerBase::OnClickResultRetry);
                result->onClickExit = Bind(this, &QuestControllerBase::OnClickResultExit);
                result->onClickRetire = Bind(this, &QuestControllerBase::OnClickRetire);
                created();
            })));
}

void QuestControllerBase::Update() {
    // The tutorial organizer stands still here too, so no new tutorial is looked for while the
    // quest is paused.
    if (m_IsPaused || m_IsFinished) return;
    if (m_TutorialOrganizer) m_TutorialOrganizer->Update();
    // A tutorial that opened just now pauses the quest at once.
    if (m_IsPaused) return;
    UpdateStates();
    m_EventManager.Update();
    OnUpdate();
}

void QuestControllerBase::Pause(bool playingSound) {
    // Pausing twice counts once: the app is paused and OnPaused runs only on the change from
    // running to paused. Pauses do not nest, so a single Resume ends them.
    if (std::exchange(m_IsPaused, true)) return;
    if (AppManager::isExistInstance()) {
        AppManager::instance().Pause(playingSound ? std::optional(AppManager::PauseOption{false, false, false})
                                                  : std::nullopt);
    }
    OnPaused();
}

void QuestControllerBase::Resume() {
    // Without a pause to end, neither the app nor OnResumed hears of it.
    if (!std::exchange(m_IsPaused, false)) return;
    if (AppManager::isExistInstance()) AppManager::instance().Resume();
    OnResumed();
}

void QuestControllerBase::OpenPauseWindow() {
    // A tutorial already holds the quest paused. Opening the window over it would let its resume
    // button end the tutorial's pause as well.
    if (m_IsFinished || m_ProcessState != ProcessState::Playing || tutorialShowing()) return;
    Pause(false);
    if (m_WindowPause) m_WindowPause->Open();
}

void QuestControllerBase::GoToResult(bool isSuccess) {
    // Playing is left on the next line, so of several wins or losses in one frame the first
    // decides and the rest are dropped.
    if (m_IsFinished || m_ProcessState != ProcessState::Playing) return;
    m_ProcessState = ProcessState::Result;
    m_ShownResult = isSuccess;
    // If the quest is already paused this changes nothing, and the result opens under the existing
    // pause. Nothing here resumes it: Update stays still until the quest is released.
    Pause(true);
    if (m_UIResult) {
        // The result is filled in before Open shows it. The second argument is true for levels 0
        // and 1, where an easier level is left to offer.
        m_UIResult->Setup(isSuccess, enableEasirLevel());
        m_UIResult->SetFigures(resultFigures());
    }
    CRISoundManager& sound = CRISoundManager::instance();
    sound.StopBGM(0);
    sound.PlayBGM(ToInt(isSuccess ? BgmAlias::Id::BGM_RESULT_CLEAR : BgmAlias::Id::BGM_RESULT_FAILED), true);
    if (m_UIResult) m_UIResult->Open();
    // Raised last, when the state, the music and the window are already those of the result.
    onResultShown()(m_QuestId, m_CurrentLevel, isSuccess);
}

std::vector<UI::Quest::ResultFigure> QuestControllerBase::resultFigures() const {
    return {};
}

Event<int, int, bool>& QuestControllerBase::onResultShown() {
    // One event for all quest controllers, built on first use, so a listener can subscribe before
    // any quest exists and stay through many.
    static Event<int, int, bool> event;
    return event;
}

void QuestControllerBase::Finish(EndReason reason) {
    // The first reason wins; a second click, on whichever window, cannot report again.
    if (std::exchange(m_IsFinished, true)) return;
    m_ProcessState = ProcessState::Finished;
    ResultWork work;
    switch (reason) {
        case EndReason::Success: work.isSuccess = true; break;
        case EndReason::Retry:
            work.retry = true;
            work.retryLevel = m_CurrentLevel;
            break;
        case EndReason::RetryLowerLevel:
            work.retry = true;
            // An easier level has the higher number: from level 0 the retry is at 1, from 1 at 2,
            // and level 2 stays at 2.
            work.retryLevel = easirLevel();
            break;
        case EndReason::Retire: break;
    }
    CRISoundManager::instance().StopSE();
    CRISoundManager::instance().StopVoice();
    // The derived class adds its values while `work` is still local. Only then is it stored, so
    // m_OnFinished and resultWork() see the complete result.
    OnFinish(work.m_ResultDictionary);
    m_ResultWork = std::move(work);
    m_OnFinished(m_ResultWork);
}

void QuestControllerBase::CheckTutorialEvent(int eventId, std::optional<float> delayToOpen,
                                             TutorialTextParameters parameters, LessonSubjects subjects) {
    // The organizer exists only in tutorial mode and until Release, so quests may call this
    // without asking for the mode first.
    if (m_TutorialOrganizer)
        m_TutorialOrganizer->CheckEvent(eventId, delayToOpen, std::move(parameters), std::move(subjects));
}

bool QuestControllerBase::tutorialShowing() const {
    return m_TutorialOrganizer && m_TutorialOrganizer->showingTutorialWindow();
}

const Callback<>& QuestControllerBase::onForceWin() {
    // Bound on first request and kept in a member, because the caller gets a reference to it.
    if (!m_OnForceWin) m_OnForceWin = Bind(this, [this] { GoToResult(true); });
    return m_OnForceWin;
}

const Callback<>& QuestControllerBase::onForceLose() {
    if (!m_OnForceLose) m_OnForceLose = Bind(this, [this] { GoToResult(false); });
    return m_OnForceLose;
}

bool QuestControllerBase::CheckEventId(int) {
    return true;
}

void QuestControllerBase::OnTutorialWindowOpen(int) {
    // Half of the player's own setting, not of the current volume: a saved 0.8 plays at 0.4.
    // Working from the saved value keeps repeated openings from halving it again.
    CRISoundManager::instance().SetVolume(VolumeCategory::BGM, 0.5f * AppSaveDataUtility::GetBgmVolume());
    Pause(true);
}

void QuestControllerBase::OnTutorialWindowClosed(int) {
    Resume();
    CRISoundManager::instance().SetVolume(VolumeCategory::BGM, AppSaveDataUtility::GetBgmVolume());
}

void QuestControllerBase::PreRelease() {
    // States and timeline stop as the screen starts to close, while what OnLoad made is still
    // there for them to leave.
    ReleaseStates();
    m_EventManager.Release();
    OnPreRelease();
}

void QuestControllerBase::Release() {
    // When the whole game shuts down, the services may be gone before the screen.
    const bool running = Fwk::TimeManager::isExistInstance() && Fwk::ScreenManager::isExistInstance();
    // A quest left from the pause window or the result is still paused, and the app must not stay
    // so. The app is resumed directly, so OnResumed does not run on a quest that is going away.
    if (running && AppManager::isExistInstance()) AppManager::instance().Resume();
    if (m_TutorialOrganizer) m_TutorialOrganizer->Release();
    m_TutorialOrganizer.reset();
    if (running) {
        const UserSettings& user = UserSettings::SharedInstance();
        PerformanceSettingsData::SharedInstance().ChangeDefaultSettings(user.graphicsQualityLevel(),
                                                                        user.frameRateType());
    }
    if (Fwk::InputOrganizer::isExistInstance()) {
        Fwk::InputOrganizer& input = Fwk::InputOrganizer::instance();
        // Swipe and flick settings belong to the shared input organizer and would otherwise carry
        // over into the next screen.
        input.SetSwipeEnable(false);
        input.SetFlickEnable(false);
        input.ResetSwipeParameter();
        input.ResetFlickParameter();
    }
    // After a PreRelease the state manager is already gone and this does nothing; without one, the
    // states are released here, before OnRelease destroys what they may use.
    ReleaseStates();
    m_EventManager.Release();
    OnRelease();
    for (Fwk::ResourceHandlePtr& handle : m_ResourceHandles) Fwk::ResourceOrganizer::Unload(handle);
    m_ResourceHandles.clear();
}

}  // namespace App::Quest
