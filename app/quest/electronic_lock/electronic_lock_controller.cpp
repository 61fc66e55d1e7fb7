/*
 * Runs the electronic-lock quest as a chain of states that queue timed events on the controller.
 * Loading gathers the variation data, the layout and the effect, and initialisation then enters
 * Start. Each turn passes through SelectLockType to PlayPanelLock, where the example is shown and
 * the touches are judged; the verdict leads back to SelectLockType or on to Finish. The states
 * share the counters in ElectronicLockWork, reached through its static instance, so the controller
 * that owns them must outlive every queued call.
 */
#include "app/quest/electronic_lock/electronic_lock_controller.h"

#include "app/data/alias/bgm_alias.h"
#include "app/quest/common/quest_debug_menu.h"
#include "app/quest/electronic_lock/ui_electronic_lock_layout.h"
#include "app/sound/cri_sound_manager.h"
#include "app/sound/se.h"
#include "app/sports/common/effect/effect_table.h"
#include "app/ui/quest/ui_quest_windows.h"
#include "engine/core/awaited.h"
#include "engine/render/particle_system.h"
#include "framework/resource/resource_organizer.h"

namespace App::Sequence::QuestElectronicLock {
namespace {

using LineType = ElectronicLockCharacterData::LineSetting::LineType;
using InfoMessageType = UI::QuestElectronicLock::UIQuestElectronicLockLayoutController::InfoMessageType;
using PanelType = UI::QuestElectronicLock::PanelType;
namespace Evt = Quest::Evt;

// The time from a verdict's showing to the change of state, the same for both outcomes. A miss
// splits it around its lesson: 0.4 seconds before and 1.6 after.
constexpr float LOCK_RESULT_SECONDS = 2.0f;
/// How long a miss's verdict shows before its lesson opens over it.
constexpr float MISS_LESSON_SECONDS = 0.4f;

}  // namespace

REGISTER(QuestElectronicLock);

// The work ------------------------------------------------------------------------------------------------------------

ElectronicLockWork::ElectronicLockWork(int level) : level(level) {
    // The states reach the counters through this pointer, so the newest work is the one they see.
    s_Instance = this;
}

ElectronicLockWork::~ElectronicLockWork() {
    // Clears the pointer only while it still names this object, so that destroying an older work
    // after a newer one was made leaves the newer one reachable.
    if (s_Instance == this) s_Instance = nullptr;
}

// Must run before anything reads the level or the character: `variationData` is null until then,
// and `levelSetting` dereferences it.
void ElectronicLockWork::Setup(std::shared_ptr<const ElectronicLockVariationData> data) {
    variationData = std::move(data);
    ready = true;
}

// Looks the row up at each call and throws std::out_of_range if the variation has no row for the
// level.
const ElectronicLockVariationData::LevelSetting& ElectronicLockWork::levelSetting() const {
    return variationData->levelSettings().at(size_t(level));
}

// The first test is needed because a negative count means no goal: with -1, the comparison 0 >= -1
// would hold before the first turn.
bool ElectronicLockWork::IsUnlockedAll() const {
    return !levelSetting().noClear() && unlockCount >= levelSetting().countToClear();
}

// Guarded like the clear: with a limit of -1, zero misses would already count as a loss.
bool ElectronicLockWork::IsFaildAll() const {
    return !levelSetting().noFaild() && missCount >= levelSetting().countToFaild();
}

// The states ----------------------------------------------------------------------------------------------------------

class ElectronicLockController::BaseState : public Quest::BaseState<ElectronicLockController> {
protected:
    // Dereferences the static instance, so it may be called only between the controller's
    // construction and its release.
    static ElectronicLockWork& work() { return *ElectronicLockWork::instance(); }
    Layout& view() const { return *instance().m_View; }
    // Binds a callback to the controller rather than to the state, whose `this` the lambdas
    // capture on their own.
    template <class F>
    auto Owned(F function) const {
        return Bind(&instance(), std::move(function));
    }
};

// Fills in the locks and lives once for the whole play. Later changes come from the turns: a
// success opens one lock, a miss updates the lives.
class ElectronicLockController::StateStart : public BaseState {
    void Enter() override {
        CRISoundManager::instance().PlayBGM(ToInt(BgmAlias::Id::BGM_QUEST1), true);
        const auto& setting = work().levelSetting();
        view().SetLocks(setting.countToClear());
        view().SetRemainingLives(work().remainingLives(), setting.countToFaild() < 0);
        instance().SetLine(LineType::Question);
        instance().AddEvent(Evt::Action(Owned([this] { instance().ChangeState(State::SelectLockType); })));
    }
};

class ElectronicLockController::StateSelectLockType : public BaseState {
    void Enter() override {
        // The first turn comes straight from Start and has no earlier keypad to cover. Every later
        // turn closes the cover first, so that the panels are reset behind it.
        if (oldState() != int(State::Start)) {
            instance().AddEvent(Evt::Wait(Owned([this](Callback<> done) { view().CloseCoverMainPanel(done); })));
            instance().AddEvent(Evt::Time(1.0f));
            // Raised at once, not through the queue, so the next state already reads the new
            // value. It counts misses as well as successes: after one miss it is 1 while
            // `unlockCount` is still 0.
            ++work().turnIndex;
        }
        instance().AddEvent(Evt::Action(Owned([this] { instance().ChangeState(State::PlayPanelLock); })));
    }
};

class ElectronicLockController::StatePlayPanelLock : public BaseState {
    /// Queues the example of a turn: the messages, each panel lit in turn, then the signal to go.
    class ExampleShower {
    public:
        ExampleShower(ElectronicLockController& owner, Callback<> finish)
            : onFinish(std::move(finish)), m_Owner(owner) {}

        // Only queues the example and returns; the lambdas capture `this`, so the shower must live
        // until `onFinish` has run. With the default timings, six panels take 2 seconds of
        // messages, a 1 second pause, 6 x 1.0 + 5 x 0.5 = 8.5 seconds of lights and 1 second for
        // the last message: 12.5 in all.
        void Begin(std::vector<PanelData> panels) {
            m_PanelDataArray = std::move(panels);
            const auto& setting = ElectronicLockWork::instance()->levelSetting();
            const int count = int(m_PanelDataArray.size());
            m_Owner.SetLine(LineType::Question);
            AddEventInfoMessage(InfoMessageType::RememberPanel, count);
            AddEventInfoMessage(InfoMessageType::Start, count);
            AddEventHideInfoMessage();
            m_Owner.AddEvent(Evt::Time(1.0f));
            for (int i = 0; i < count; ++i) {
                // Copied into each lambda, since the loop has long ended when the events run.
                const int position = m_PanelDataArray[i].positionNumber;
                m_Owner.AddEvent(Evt::Action(Bind(&m_Owner, [this, position] {
                    PlaySe(SeAlias::Id::SE_QUEST_ELOCK_PANEL);
                    view().ShowPanel(position, PanelType::Example);
                })));
                m_Owner.AddEvent(Evt::Time(setting.exmaplePanelDuration()));
                m_Owner.AddEvent(
                    Evt::Action(Bind(&m_Owner, [this, position] { view().HidePanel(position, PanelType::Example); })));
                // The gap goes between panels only; after the last one the closing message follows
                // directly.
                if (i + 1 < count) m_Owner.AddEvent(Evt::Time(setting.exmaplePanelInterval()));
            }
            AddEventInfoMessage(InfoMessageType::Go, count);
            AddEventHideInfoMessage();
            m_Owner.AddEvent(Evt::Action(Bind(&m_Owner, [this] { onFinish(); })));
        }

        Callback<> onFinish;

    private:
        Layout& view() const { return *m_Owner.m_View; }
        /// The message, and the time that it stays.
        void AddEventInfoMessage(InfoMessageType type, int panelCount) {
            m_Owner.AddEvent(
                Evt::Action(Bind(&m_Owner, [this, type, panelCount] { view().ShowInfoMessage(type, panelCount); })));
            m_Owner.AddEvent(Evt::Time(ElectronicLockWork::instance()->variationData->infoMessageTime()));
        }
        void AddEventHideInfoMessage() {
            m_Owner.AddEvent(Evt::Action(Bind(&m_Owner, [this] { view().HideInfoMessage(); })));
        }

        ElectronicLockController& m_Owner;
        std::vector<PanelData> m_PanelDataArray;
    };

    /// Judges the player's touches against a turn's panels, one step for each touch that goes down. `onMiss` comes as
    /// a miss's verdict shows, `onSuccess` and `onFailure` once a verdict has shown its time.
    class PanelLockPlayer {
    public:
        PanelLockPlayer(ElectronicLockController& owner, Callback<> success, Callback<> failure, Callback<> miss)
            : onSuccess(std::move(success)), onFailure(std::move(failure)), onMiss(std::move(miss)), m_Owner(owner) {}

        // Opens the turn to the player. The handler captures `this`, so it is attached here and
        // taken off again in `Finish`.
        void Begin(std::vector<PanelData> panels) {
            m_PanelDataArray = std::move(panels);
            m_IsFinished = false;
            m_EnableTouch = true;
            m_CurrentIndex = 0;
            view().SetEnableTouch(true);
            view().onTouchPanel = Bind(&m_Owner, [this](int position) { OnTouchPanel(position); });
        }

        Callback<> onSuccess, onFailure, onMiss;

    private:
        Layout& view() const { return *m_Owner.m_View; }
        const PanelData& currentPanel() const { return m_PanelDataArray.at(size_t(m_CurrentIndex)); }

        void OnTouchPanel(int position) {
            // The handler stays attached while a verdict shows. This flag drops touches made in
            // that time, which would otherwise queue a second verdict or read past the last panel.
            if (!m_EnableTouch) return;
            PlaySe(SeAlias::Id::SE_QUEST_ELOCK_INPUT);
            CheckAndProceed(position);
        }

        // Compares a touch with the one panel that is due. For the sequence 4, 0, 8, touching 4
        // and 0 moves the index to 2; touching 5 then lights 5 as touched and 8 as correct, and
        // ends the turn. Touching 8 instead makes the index 3, the size of the list, and the turn
        // is won.
        void CheckAndProceed(int touched) {
            const int expected = currentPanel().positionNumber;
            if (touched != expected) {
                view().ShowPanel(touched, PanelType::Touched);
                return Incorrect(expected);
            }
            view().FlashPanel(touched, PanelType::Touched);
            if (++m_CurrentIndex == int(m_PanelDataArray.size())) Correct();
        }

        void Correct() {
            m_EnableTouch = false;
            m_Owner.SetLine(LineType::Correct);
            QueueVerdict(true);
        }

        // The due panel lights at once, beside the wrong one, while the cross and the sound wait
        // for their turn in the queue.
        void Incorrect(int expected) {
            m_EnableTouch = false;
            ShowCorrectPanel(expected);
            m_Owner.SetLine(LineType::Miss);
            QueueVerdict(false);
        }

        void ShowCorrectPanel(int expected) { view().ShowPanel(expected, PanelType::Correct); }

        // Queues the sound and the mark, the waiting time, and last the callback that changes the
        // state. `onMiss` runs in the first step, so the miss is already counted when `onFailure`
        // later checks whether the lives are gone.
        void QueueVerdict(bool correct) {
            m_Owner.AddEvent(Evt::Action(Bind(&m_Owner, [this, correct] {
                PlaySe(correct ? SeAlias::Id::SE_QUEST_ELOCK_SUCCESS : SeAlias::Id::SE_QUEST_ELOCK_MISS);
                view().ShowLockResult(correct);
                if (!correct) onMiss();
            })));
            if (correct) {
                m_Owner.AddEvent(Evt::Time(LOCK_RESULT_SECONDS));
            } else {
                // The miss's lesson opens once the cross and the panel that was due have lit, which it speaks of.
                m_Owner.AddEvent(Evt::Time(MISS_LESSON_SECONDS));
                m_Owner.AddEvent(Evt::Action(Bind(&m_Owner, [this] {
                    m_Owner.CheckTutorialEvent(TUTORIAL_MISS_ID, std::nullopt, {}, view().missLessonSubjects());
                })));
                m_Owner.AddEvent(Evt::Time(LOCK_RESULT_SECONDS - MISS_LESSON_SECONDS));
            }
            m_Owner.AddEvent(Evt::Action(Bind(&m_Owner, [this, correct] { correct ? Success() : Failure(); })));
        }

        void Success() {
            onSuccess();
            Finish();
        }

        void Failure() {
            onFailure();
            Finish();
        }

        void Finish() {
            // `exchange` returns the old flag, so a second call leaves the view's handler alone.
            if (std::exchange(m_IsFinished, true)) return;
            view().onTouchPanel = {};
        }

        ElectronicLockController& m_Owner;
        std::vector<PanelData> m_PanelDataArray;
        bool m_IsFinished = false;
        bool m_EnableTouch = false;
        int m_CurrentIndex = 0;
    };

    // Builds a new shower and player for every turn, which also starts the player's flags and
    // index afresh.
    void Enter() override {
        view().Setup(LockType::Panel);
        ElectronicLockController& quest = instance();
        m_ExampleShower = std::make_unique<ExampleShower>(quest, Owned([this] { OnFinishShowingExample(); }));
        m_PanelLockPlayer =
            std::make_unique<PanelLockPlayer>(quest, Owned([this] { OnSuccessToPlay(); }),
                                              Owned([this] { OnFaildToPlay(); }), Owned([this] { TakeLife(); }));
        Begin();
    }

    void Begin() {
        // The length follows the opened locks, not the turns played, so a miss is followed by a
        // new random sequence of the same length.
        m_PanelDataArray = PanelDataCreator::Create(work().levelSetting(), work().unlockCount);
        view().HideLockResult();
        // Touches stay off through the cover, the lesson and the example, until the player
        // object's `Begin` turns them on.
        view().SetEnableTouch(false);
        view().ResetPanels();
        const bool first = work().turnIndex == 0;
        instance().AddEvent(Evt::Wait(Owned([this, first](Callback<> done) {
            // The first turn opens the cover in full; later turns open just the part that
            // SelectLockType closed. Either way `done` must be called for the queue to go on.
            if (first) return view().OpenCoverFull(done);
            view().OpenCoverMainPanel(done);
        })));
        // The keypad's lesson waits for the cover to open on the keypad that it speaks of, before the first code.
        if (first) {
            instance().AddEvent(Evt::Action(Owned([this] {
                instance().CheckTutorialEvent(TUTORIAL_EVENT_ID, std::nullopt, {}, view().keypadLessonSubjects());
            })));
        }
        instance().AddEvent(Evt::Time(1.0f));
        instance().AddEvent(Evt::Action(Owned([this] { m_ExampleShower->Begin(m_PanelDataArray); })));
    }

    // Hands over the same list that the example showed, so the touches are judged against what the
    // player saw.
    void OnFinishShowingExample() {
        instance().SetLine(LineType::Answer);
        m_PanelLockPlayer->Begin(m_PanelDataArray);
    }

    // The player is done with the turn: its verdict decides the next state. The player and the shower live on until
    // the next entry replaces them, since the verdict is one of their own calls.
    void OnSuccessToPlay() {
        // The count is raised first, since both lines below rely on it: the third success makes it
        // 3, opens the lock with index 2 and, with a goal of 3, leads to Finish.
        ++work().unlockCount;
        view().Unlock(work().unlockCount - 1);
        instance().ChangeState(work().IsUnlockedAll() ? State::Finish : State::SelectLockType);
    }

    /// A miss costs its life as its cross shows: the counter and the heart show it through the verdict, under the
    /// miss's lesson and, at the last life, until the result covers them.
    void TakeLife() {
        ++work().missCount;
        view().SetRemainingLives(work().remainingLives(), work().levelSetting().countToFaild() < 0);
        view().PlayMissAnimation();
    }

    void OnFaildToPlay() { instance().ChangeState(work().IsFaildAll() ? State::Finish : State::SelectLockType); }

    std::vector<PanelData> m_PanelDataArray;
    std::unique_ptr<ExampleShower> m_ExampleShower;
    std::unique_ptr<PanelLockPlayer> m_PanelLockPlayer;
};

class ElectronicLockController::StateFinish : public BaseState {
    void Enter() override {
        // The outcome is worked out again from the counters, so the state needs nothing handed to
        // it: Finish without all locks open is a loss.
        const bool success = work().IsUnlockedAll();
        if (success) {
            instance().PlaySuccessEffect();
            PlaySe(Se::QUEST_CMN_CLEAR);
        } else {
            PlaySe(Se::QUEST_CMN_FAILED);
        }
        instance().GoToResult(success);
    }
};

// The controller ------------------------------------------------------------------------------------------------------

ElectronicLockController::ElectronicLockController(int level) : m_Work(level) {}
ElectronicLockController::~ElectronicLockController() = default;

std::string ElectronicLockController::stateName() const {
    return currentStateName<State>();
}

// Needs both the view and the variation data, so it works only after loading has finished.
void ElectronicLockController::SetLine(ElectronicLockCharacterData::LineSetting::LineType type) {
    m_View->SetTextLine(m_Work.variationData->characterData().lineSetting().GetRandomLine(type));
}

void ElectronicLockController::OnLoad(Callback<> onFinish) {
    StartTask(CreateResources(std::move(onFinish)));
}

// Starts the three loads side by side and resumes when all have arrived. The layout's preload
// comes afterwards because it needs both the view and the stage data.
Task ElectronicLockController::CreateResources(Callback<> onFinish) {
    CreateVariationData();
    CreateUI();
    CreateEffect();
    // Each Create call adds its handle before this wait begins, so the target is 3. A failed
    // variation load never raises the counter, and `onFinish` is then not called.
    co_await Until([this] { return m_LoadCompleteCount >= int(m_ResourceHandles.size()); });
    // The effect is drawn over the lock's layout.
    if (m_SuccessEffect) m_SuccessEffect->transform()->SetParent(m_View->transform(), Keep::LocalPose);
    Awaited<> preloaded;
    m_View->Preload(&m_Work.variationData->stageData(), preloaded.callback());
    co_await preloaded;
    onFinish();
}

// Pads the number to two digits: variation 7 gives a path ending in VariationData_07.
std::string ElectronicLockController::GetVariationDataPath(int variation) {
    return fmt::format(ElectronicLockVariationData::PATH_FORMAT, variation);
}

void ElectronicLockController::CreateVariationData() {
    int number = variation();
    Quest::QuestDebugMenu::SetVariation(number, questId());
    const std::string path = GetVariationDataPath(number);
    m_ResourceHandles.push_back(Fwk::ResourceOrganizer::Load<ElectronicLockVariationData>(
        path, Bind(this, [this, path](std::shared_ptr<ElectronicLockVariationData> data) {
            // The load has told why; the quest cannot start without its variation, and leaves.
            if (!data) return Fwk::ResourceOrganizer::onEssentialLoadFailed()(path);
            m_Work.Setup(data);
            ++m_LoadCompleteCount;
        })));
}

void ElectronicLockController::CreateUI() {
    m_ResourceHandles.push_back(Layout::Create(Bind(this, [this](Ref<Layout> view) {
        m_View = view;
        ++m_LoadCompleteCount;
    })));
}

void ElectronicLockController::CreateEffect() {
    m_ResourceHandles.push_back(Fwk::ResourceOrganizer::Load<GameObject>(
        EffectTable::GetFilePath(EffectTable::ID::QUEST_CONGRATULATIONS), Bind(this, [this](Ref<GameObject> effect) {
            m_SuccessEffect = effect;
            // Kept hidden until `PlaySuccessEffect` shows it on a win.
            effect->SetActive(false);
            ++m_LoadCompleteCount;
        })));
}

// The states must be registered before the first change of state, and the character comes from
// data that loading has put in place.
void ElectronicLockController::OnInitialize() {
    SetupState();
    m_View->SetCharacter(m_Work.variationData->characterData().characterId());
    ChangeState(State::Start);
}

void ElectronicLockController::SetupState() {
    AddState(State::None);
    AddState<StateStart>(State::Start);
    AddState<StateSelectLockType>(State::SelectLockType);
    AddState<StatePlayPanelLock>(State::PlayPanelLock);
    AddState<StateFinish>(State::Finish);
}

// Shows the object before starting its particle systems, as it has been inactive since it loaded.
void ElectronicLockController::PlaySuccessEffect() {
    if (!m_SuccessEffect) return;
    m_SuccessEffect->SetActive(true);
    for (const auto& particles : m_SuccessEffect->GetComponentsInChildren<ParticleSystem>()) particles->Play();
}

void ElectronicLockController::DestroyResources() {
    for (Fwk::ResourceHandlePtr& handle : m_ResourceHandles) Fwk::ResourceOrganizer::Unload(handle);
    m_ResourceHandles.clear();
    m_View = {};
}

// Drops the static pointer as well, although the work itself lives on as a member until the
// controller is destroyed.
void ElectronicLockController::OnRelease() {
    DestroyResources();
    ElectronicLockWork::Release();
}

std::unique_ptr<Quest::QuestControllerBase> QuestElectronicLock::CreateController() {
    return std::make_unique<ElectronicLockController>(clampedLevel());
}

// Passes -1 as the target where the level sets no limit. With three locks opened, one miss and
// limits of 3, the figures are 3 of 3 and 1 of 3.
std::vector<UI::Quest::ResultFigure> ElectronicLockController::resultFigures() const {
    using namespace UI::Quest;
    const auto& level = m_Work.levelSetting();
    return {CountFigure(ResultText::LOCKS_OPENED, m_Work.unlockCount, level.noClear() ? -1 : level.countToClear()),
            CountFigure(ResultText::MISSES, m_Work.missCount, level.noFaild() ? -1 : level.countToFaild())};
}

}  // namespace App::Sequence::QuestElectronicLock
