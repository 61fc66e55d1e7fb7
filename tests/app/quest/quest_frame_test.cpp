// A quest that is small but whole, on the shared frame: it plays until the test ends it, and every way out of it is
// taken once.

#include "app/data/save_data/app_save_data_utility.h"
#include "app/quest/common/base_quest_sequence.h"
#include "app/sound/cri_sound_manager.h"
#include "app/ui/quest/ui_quest_windows.h"
#include "engine/canvas/label.h"
#include "engine/canvas/rect_transform.h"
#include "framework/core/time_manager.h"
#include "framework/sound/cri_audio_manager.h"
#include "tests/app/game_fixture.h"

namespace App::Quest {
namespace {

constexpr int QUEST_ID = 104;  // memory cards in the first area
// The same word names the registered class and ends the template's path, so the three have to
// change together.
constexpr const char* NAME = "QuestSample";

// Counts the calls to its play state instead of playing anything, so a test can read from the
// numbers whether the states run. Nothing here ends the quest; the tests do that through
// GoToResult.
class SampleQuestController : public BaseQuestController<SampleQuestController> {
public:
    enum class State { Ready, Play };

    // The counts live on the controller, reached through instance(), because the tests can get at
    // the controller but hold no pointer to the state.
    class StatePlay : public BaseState<SampleQuestController> {
        void Enter() override { ++instance().entered; }
        void Update() override { ++instance().playedFrames; }
        void Exit() override { ++instance().exited; }
    };

    int entered = 0, exited = 0, playedFrames = 0;
    // Static because the sequence makes the controller during the boot, too late for a test to set
    // a member before OnInitialize reads it. It outlives each controller, so a test that sets it
    // must clear it again.
    static inline bool askTutorial = false;

private:
    // There is nothing to load, so the finish is reported before the call returns.
    void OnLoad(Callback<> onFinish) override { onFinish(); }
    // The states are registered before ChangeState names one of them. The tutorial is asked for
    // last, when the quest already has its play state.
    void OnInitialize() override {
        AddState(State::Ready);
        AddState<StatePlay>(State::Play);
        AddState<StatePlay>(State::Play);  // ignored: the first registration stays
        ChangeState(State::Play);
        if (askTutorial) CheckTutorialEvent(10110);
    }
    void OnRelease() override {}
    void OnUpdate() override {}
    // The key is the one the won quest's test passes to GetResult.
    void OnFinish(Fwk::SequenceParameters& result) override { result.Set("frames", playedFrames); }
};

class QuestSample : public BaseQuestSequence {
    REFLECT(QuestSample, BaseQuestSequence)

private:
    // Each sequence gets a new controller, so the counts start at zero again after a retry.
    std::unique_ptr<QuestControllerBase> CreateController() override {
        return std::make_unique<SampleQuestController>();
    }
    std::string questSoundSheet() const override { return "se_quest_pelm"; }
};
REGISTER(QuestSample);

class QuestFrameTest : public GameTest {
protected:
    QuestFrameTest() {
        // The template has to be known before Boot asks for the sequence, and the fixture's
        // constructor runs ahead of every test body.
        ProvideTemplate("Prefabs/Sequence/QuestSample", R"({"components": [{"type": "QuestSample"}]})");
    }

    /// Starts the quest over the title, as the map starts one over itself.
    static void Boot(std::optional<int> level = std::nullopt) {
        Fwk::SequenceParameters parameters;
        BootstrapParams::AddQuestBootParameter({.questId = QUEST_ID}, &parameters);
        // With no level given the parameter is left out altogether, which the first test expects
        // to mean level 0.
        if (level) BootstrapParams::AddLevel(*level, &parameters);
        sequences().RequestChange(NAME, parameters, true, false);
        WaitFor(NAME);
    }
    // Looks the quest up anew on each call, so after a retry it gives the new one. It dereferences
    // without a check and is meant for use after Boot.
    static BaseQuestSequence& quest() { return *BaseQuestSequence::current(); }
    // The cast is unchecked and holds because QuestSample creates no other kind of controller.
    static SampleQuestController& controller() { return static_cast<SampleQuestController&>(*quest().controller()); }
    // Demands that the target is active before tapping the middle of its screen rectangle, then
    // steps two frames so that the tap is handled before the caller checks anything. A failed
    // assertion leaves only this helper, and the test body goes on.
    static void TapIn(const Ref<Component>& root, std::string_view path) {
        const Ref<Transform> found = root->transform()->Find(path);
        ASSERT_TRUE(found && found->gameObject()->activeInHierarchy()) << path;
        Tap(found->GetComponent<RectTransform>()->screenRect().center());
        Step(2);
    }
    /// Loses, and waits for the failure's buttons.
    static void LoseAndWaitForButtons() {
        controller().GoToResult(false);
        ASSERT_TRUE(StepUntil([] { return controller().uiResult()->controlsShown(); }, 5));
    }
};

TEST_F(QuestFrameTest, PlaysFromTheMapAndPausesAndResumes) {
    Boot();
    EXPECT_EQ(quest().currentLevel(), 0);
    EXPECT_EQ(controller().variation(), 1);
    EXPECT_TRUE(controller().tutorialMode()) << "the quest is not yet cleared";
    EXPECT_EQ(controller().processState(), ProcessState::Playing);
    // One entry also shows that the doubled registration did not make the state run twice.
    EXPECT_EQ(controller().entered, 1);
    // Waiting for the boot has already played some frames, so only the difference can be checked:
    // one update for each step.
    const int before = controller().playedFrames;
    Step(10);
    EXPECT_EQ(controller().playedFrames, before + 10);

    TapIn(controller().buttonPause(), "Pause");
    Step(30);
    EXPECT_TRUE(controller().isQuestPaused());
    EXPECT_EQ(Fwk::TimeManager::scale(), 0.0f);
    // Taken 30 frames after the tap, so frames played before the pause took hold do not matter.
    const int paused = controller().playedFrames;
    Step(30);
    EXPECT_EQ(controller().playedFrames, paused) << "the states stand still in the pause";
    TapIn(controller().windowPause(), "Window/Resume");
    // TapIn insists that the button is still active, so this tap meets a window that is on its way
    // out, not one already gone.
    TapIn(controller().windowPause(), "Window/Retry");  // too late: the window took its choice
    Step(30);
    EXPECT_FALSE(controller().isQuestPaused());
    EXPECT_EQ(Fwk::TimeManager::scale(), 1.0f);
    EXPECT_FALSE(controller().isFinished());
}

TEST_F(QuestFrameTest, ATutorialHalvesTheMusicAndHoldsTheQuest) {
    SampleQuestController::askTutorial = true;
    Boot();
    // Cleared as soon as Boot has used it, or the controllers of later tests would open the
    // tutorial too.
    SampleQuestController::askTutorial = false;
    ASSERT_TRUE(StepUntil([] { return controller().tutorialShowing(); }, 5));
    const float saved = AppSaveDataUtility::GetBgmVolume();
    // The tutorial halves the player's own setting and does not set a fixed volume: a saved 0.8
    // plays at 0.4.
    EXPECT_FLOAT_EQ(CRISoundManager::instance().GetVolume(VolumeCategory::BGM), 0.5f * saved);
    const int frames = controller().playedFrames;
    Step(60);
    EXPECT_EQ(controller().playedFrames, frames) << "the states wait for the window";
    // TapIn also asserts that the pause button is active, so the missing window means a refused
    // tap and not a hidden button.
    TapIn(controller().buttonPause(), "Pause");
    EXPECT_FALSE(controller().windowPause()->isActive()) << "no pause window over the tutorial";
    // Looks for the button and taps it on every pass, since the first passes may come before it
    // exists or reacts.
    ASSERT_TRUE(StepUntil(
        [] {
            const Ref<GameObject> close = GameObject::Find("UIWindowTutorial/Close");
            if (close) Tap(close->GetComponent<RectTransform>()->screenRect().center());
            Step(2);
            return !controller().tutorialShowing();
        },
        10));
    Step(30);
    EXPECT_FLOAT_EQ(CRISoundManager::instance().GetVolume(VolumeCategory::BGM), saved);
    EXPECT_GT(controller().playedFrames, frames);
    EXPECT_FALSE(controller().isQuestPaused());
}

TEST_F(QuestFrameTest, ARetryFromThePauseKeepsTheLevelAndTheQuest) {
    Boot(1);
    TapIn(controller().buttonPause(), "Pause");
    Step(30);
    TapIn(controller().windowPause(), "Window/Retry");
    // The old quest has the same name as the new one, so WaitFor alone could be met by the screen
    // being left. Waiting for the change to begin rules that out.
    EXPECT_TRUE(StepUntil([] { return sequences().isPlaying(); }, 2));
    WaitFor(NAME);
    // Started at level 1 because a retry that lost its level would fall back to 0 and show here.
    EXPECT_EQ(quest().currentLevel(), 1);
    EXPECT_EQ(quest().questBootParameter()->questId, QUEST_ID);
    EXPECT_EQ(Fwk::TimeManager::scale(), 1.0f) << "the old screen's pause was lifted";
}

TEST_F(QuestFrameTest, AFailureOffersTheEasierRetryBelowTheEasiestLevel) {
    struct Case {
        int level;
        const char* answer;
        std::optional<int> nextLevel;  // none: back to the screen below
    };
    // A higher number is an easier level, and 2 is the easiest. Below it, Yes retries one level up
    // (0 gives 1) and No retries the same level. At 2 the popup asks something else: No retries,
    // and Yes leaves the quest.
    const Case cases[] = {{0, "Yes", 1}, {1, "Yes", 2}, {1, "No", 1}, {2, "No", 2}, {2, "Yes", {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("level {} answer {}", c.level, c.answer));
        Boot(c.level);
        LoseAndWaitForButtons();
        EXPECT_TRUE(controller().isQuestPaused()) << "the result stops the quest";
        const auto result = controller().uiResult();
        TapIn(result, "Failure/Controls/Retry");
        EXPECT_EQ(result->popup()->enableLowerDifficulty(), c.level < 2);
        // The popup's texts are read only after the tap on Retry has brought it up.
        const auto textOf = [&](std::string_view path) {
            return std::string(result->popup()->transform()->Find(path)->GetComponent<Label>()->text());
        };
        EXPECT_EQ(textOf("Window/Message"), GetText(c.level < 2 ? 5000 : 5010));
        EXPECT_EQ(textOf("Window/Buttons/Yes/Label"), GetText(c.level < 2 ? 1060 : 3150));
        EXPECT_EQ(textOf("Window/Buttons/No/Label"), GetText(c.level < 2 ? 1050 : 2770));
        TapIn(result->popup(), std::string("Window/Buttons/") + c.answer);
        if (c.nextLevel) {
            ASSERT_TRUE(StepUntil([] { return sequences().isPlaying(); }, 2));
            WaitFor(NAME);
            EXPECT_EQ(quest().currentLevel(), *c.nextLevel);
            // Leaves the restarted quest so that the next case boots from the title again; in the
            // last case the answer itself leads there.
            sequences().Back();
        }
        WaitFor("Title");
        EXPECT_FALSE(AppSaveDataUtility::IsStageAndQuestClear(QUEST_ID));
    }
}

TEST_F(QuestFrameTest, ASkipCountsOnlyAfterTheFirstSecond) {
    Boot();
    controller().GoToResult(false);
    controller().GoToResult(true);  // ignored: the result shows once
    const auto result = controller().uiResult();
    Step(20);
    Tap(Vec2(320, 400));
    Step(2);
    EXPECT_FALSE(result->isSkipped());
    // Together with the 22 frames already stepped, this carries the result past its first second.
    StepSeconds(0.8f);
    Tap(Vec2(320, 400));
    Step(2);
    EXPECT_TRUE(result->isSkipped());
    EXPECT_TRUE(result->controlsShown()) << "the skip ends the opening";
    // The failure is still the one on show, so the later call with true changed nothing.
    EXPECT_TRUE(result->transform()->Find("Failure")->gameObject()->activeSelf());
}

TEST_F(QuestFrameTest, LeavingAWonQuestRecordsAndSavesTheClear) {
    Boot();
    // Some frames must be played, or the count in the result could be zero.
    Step(5);
    controller().GoToResult(true);
    ASSERT_TRUE(StepUntil([] { return controller().uiResult()->controlsShown(); }, 5));
    TapIn(controller().uiResult(), "Success/Controls/Exit");
    // Copied now, because the controller goes away with the quest before the title is back.
    const ResultWork work = controller().resultWork();
    EXPECT_TRUE(work.isSuccess);
    EXPECT_FALSE(work.retry);
    int frames = -1;
    EXPECT_TRUE(work.GetResult("frames", frames));
    EXPECT_GT(frames, 0);
    WaitFor("Title");
    EXPECT_TRUE(AppSaveDataUtility::IsStageAndQuestClear(QUEST_ID));
    // Leaving must release both the common sheet and the quest's own.
    EXPECT_FALSE(Fwk::CRI::CRIAudioManager::instance().GetCueSheet("se_quest_cmn"));
    EXPECT_FALSE(Fwk::CRI::CRIAudioManager::instance().GetCueSheet("se_quest_pelm"));

    // The test asks for no save of its own, so the clear survives the restart only if leaving the
    // quest wrote it.
    Relaunch();
    WaitFor("Title");
    EXPECT_TRUE(AppSaveDataUtility::IsStageAndQuestClear(QUEST_ID)) << "the clear was written at once";
}

}  // namespace
}  // namespace App::Quest
