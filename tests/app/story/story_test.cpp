/*
 * Runs talk scenes from the request to the moment the game gets its input back, and checks the
 * pieces they are built from. The fixture creates a TalkEventManager, and its Play helper turns
 * each outcome into a word in m_Calls, so a test can compare both the results and their order. The
 * remaining tests leave the manager aside and exercise row conversion, the typing bubble, the
 * emotion icon, the Lua bindings and the preloading of portraits.
 */
#include "app/sound/cri_sound_manager.h"
#include "app/story/dialog_data.h"
#include "app/story/dialogs/character_dialog.h"
#include "app/story/dialogs/stamp_dialog.h"
#include "app/story/script/lua_controller.h"
#include "app/story/talk_event_manager.h"
#include "app/ui/text/text_animator.h"
#include "engine/canvas/event_system.h"
#include "engine/core/gzip.h"
#include "framework/ui_system/back_key.h"
#include "schema/master_data/story.pb.h"
#include "tests/app/ui/ui_fixture.h"

namespace App::TalkEvent {
namespace {

using testing::ElementsAre;
using State = TalkEventManager::State;

constexpr int PROLOGUE = 1010;

class StoryTest : public UITest {
protected:
    StoryTest() {
        // The sound manager is a singleton that may already exist, so a second one is not added.
        if (!CRISoundManager::isExistInstance()) GameObject::Create()->AddComponent<CRISoundManager>();
        Build(R"({"components": [{"type": "TalkEventManager", "m_TalkEventSetting": "Story/TalkEventSetting"}]})");
    }

    static TalkEventManager& manager() { return TalkEventManager::instance(); }

    // An empty result, meaning refused or aborted, is recorded as "none"; otherwise the word tells
    // whether the scene ended in auto mode.
    void Play(int storyId, bool isAuto = false) {
        Parameter parameter;
        parameter.isAuto = isAuto;
        manager().Play(storyId, parameter, Unowned([this](std::optional<Result> result) {
                           m_Calls.push_back(!result ? "none" : result->isAuto ? "auto" : "manual");
                       }));
    }

    // What must hold after any ending: the player object is gone, not merely hidden, which is why
    // inactive objects are searched too, and touch input, the back key and time run normally
    // again.
    static void ExpectControlBack() {
        ASSERT_TRUE(StepUntil([] { return manager().state() == State::Stop; }));
        EXPECT_FALSE(GameObject::Find("UITalkEvent", Inactive::Include));
        EXPECT_TRUE(UIRoot::instance().eventSystem()->enabled());
        EXPECT_FALSE(Fwk::BackKeyRegister::instance().isInvalid());
        EXPECT_EQ(Time::timeScale(), 1);
    }
};

// Plays each story in the master data in auto mode and taps it through, checking the visible
// labels after each tap for text that does not fit.
TEST_F(StoryTest, EverySceneRunsToItsEndButtonAndFits) {
    for (const auto& story : MasterDataManager::instance().story().records()) {
        SCOPED_TRACE(story.id());
        m_Calls.clear();
        Play(story.id(), true);
        ASSERT_TRUE(StepUntil([] { return manager().playing(); }));
        // The limit of 400 taps keeps a stuck scene from hanging the run; the tap on End then has
        // nothing to hit.
        for (int taps = 0; taps < 400 && !GameObject::Find("UITalkEvent/End"); ++taps) {
            Tap({375, 700});
            for (const auto& label : GameObject::FindComponents<Label>())
                EXPECT_FALSE(label->overflows()) << label->text();
        }
        TapOn("UITalkEvent/End");
        ExpectControlBack();
        EXPECT_THAT(m_Calls, ElementsAre("auto"));
    }
}

// The first "none" is for the unknown id 1. The second belongs to the repeated request, as the
// prologue already under way answers only after Skip and Yes, with "manual".
TEST_F(StoryTest, RefusesAnUnknownStoryAndASecondOne) {
    Play(1);
    ExpectControlBack();
    Play(PROLOGUE);
    Play(PROLOGUE);
    EXPECT_THAT(m_Calls, ElementsAre("none", "none"));

    Settle();
    TapOn("Skip");
    Settle();
    TapOn("Yes");
    ExpectControlBack();
    EXPECT_THAT(m_Calls, ElementsAre("none", "none", "manual"));
}

// Interrupts at three moments: right after the request, with the scene on screen, and with the
// skip question open while the sequence's resources are unloaded. Each must answer exactly once.
TEST_F(StoryTest, AnInterruptedStoryEndsWithNoResult) {
    Play(PROLOGUE);
    manager().Abort();
    ExpectControlBack();

    Play(PROLOGUE);
    Settle();
    manager().Abort();
    // With the scene already up, Abort does not finish at once; the state is Aborted first and
    // reaches Stop in later steps.
    EXPECT_EQ(manager().state(), State::Aborted);
    ExpectControlBack();

    Play(PROLOGUE);
    Settle();
    TapOn("Skip");
    Fwk::ResourceOrganizer::UnloadAll(Fwk::ResourceLevel::SEQUENCE);
    ExpectControlBack();
    EXPECT_THAT(m_Calls, ElementsAre("none", "none", "none"));
}

// A blank row converts to nothing. A character id without a match gives an empty name, and a
// position or voice that cannot be used is left unset instead of failing the row.
TEST_F(StoryTest, OddRowsStillConvert) {
    masterData::storyScriptRecord row;
    EXPECT_FALSE(DataAnalyzer::Convert(row));

    row.set_characterid(99);
    row.set_position(2);
    row.set_voiceid(1250);
    const CharacterDialogData line = DataAnalyzer::ToCharacterDialogData(row);
    EXPECT_EQ(line.name, "");
    EXPECT_FALSE(line.position);
    EXPECT_FALSE(line.hasVoice());
}

// Builds the smallest bubble CharacterDialog can run on and shows it twice, so the second round
// also checks that Initialize makes it ready for reuse.
TEST_F(StoryTest, ATypingBubbleFinishesOnceWhetherOrNotItIsSkipped) {
    const Ref<GameObject> bubble = Build(R"({"components": [{"type": "RectTransform"}, {"type": "Canvas"},
        {"type": "CanvasGroup"},
        {"type": "Animator", "m_Controller": {"type": "AnimatorController", "m_Layers": [{"m_DefaultState": "Default",
         "m_States": [{"m_Name": "Default", "m_Motions": [{"m_Clip": {"type": "AnimationClip"}}]},
                      {"m_Name": "Loop", "m_Motions": [{"m_Clip": {"type": "AnimationClip"}}]}]}]}},
        {"type": "CharacterDialog", "m_CanvasGroup": ".", "m_TextLine": "Line", "m_RectIcon": "Face",
         "m_NodeWait": "Wait", "m_Animator": "."}],
      "children": [{"name": "Line", "components": [{"type": "RectTransform"}, {"type": "Label"}, {"type": "TextAnimator"}]},
                   {"name": "Face", "components": [{"type": "RectTransform"}]}, {"name": "Wait"}]})");
    const Ref<CharacterDialog> dialog = bubble->GetComponent<CharacterDialog>();
    for (const bool skips : {false, true}) {
        m_Calls.clear();
        dialog->Initialize();
        bubble->GetComponentInChildren<TextAnimator>()->SetText("Hello");
        dialog->Show(Note("typed"));
        Step(5);
        if (skips) dialog->SkipShow();
        // After five steps the text is still being typed, so a callback by now can come only from
        // SkipShow, which answers within the call.
        EXPECT_EQ(m_Calls.empty(), !skips);
        // Long enough for the typing to end by itself, and for a second callback to show up after
        // a skip.
        StepSeconds(1);
        EXPECT_THAT(m_Calls, ElementsAre("typed"));
    }
}

TEST_F(StoryTest, AnEmotionIconShowsOneMarkAtATime) {
    const auto icon = Build(R"({"components": [{"type": "EmotionIcon",
        "m_Settings": [{"m_Id": "joy", "m_TweenGroup": "Joy"}, {"m_Id": "fear", "m_TweenGroup": "Fear"}]}],
      "children": [{"name": "Joy", "components": [{"type": "TweenGroup"}]},
                   {"name": "Fear", "components": [{"type": "TweenGroup"}]}]})")
                          ->GetComponent<EmotionIcon>();
    // Find passes over inactive objects here, so finding a mark means it is showing.
    const auto shown = [] { return std::pair(bool(GameObject::Find("Joy")), bool(GameObject::Find("Fear"))); };
    EXPECT_EQ(shown(), std::pair(false, false));
    icon->Show("joy");
    EXPECT_EQ(shown(), std::pair(true, false));
    icon->ShowImmediately("fear", true);
    EXPECT_EQ(shown(), std::pair(false, true));
}

// Each binding group is used once in the script, so a missing name would raise a Lua error. Play
// is called twice, yet "second" is never reported.
TEST_F(StoryTest, AScriptSeesTheBindingsAndEndsOnce) {
    const auto script = std::make_shared<TextAsset>();
    // The controller is given its script compressed, so the plain text has to be packed first.
    script->text = Gzip(R"(function Update()
        story.SetPosition("Tavrin", Position.Right)
        story.Talk("Tavrin", "a", "b", "", "", "", Voice.STORY01, SE.SE_STORY_RUN, SETiming.End)
        story.Effect("c", "d", Motion.ShakeAll)
        system.Wait(Character.Mordax)
    end)");
    Assets::Provide("Lua/Scene", script);

    LuaController controller;
    controller.Initialize("Scene", {}, Bind(&controller, [&](bool success) {
                              EXPECT_TRUE(success);
                              controller.Play(Note("first"));
                              controller.Play(Note("second"));
                          }));
    Settle();
    EXPECT_THAT(m_Calls, ElementsAre("first"));
    controller.Release();
    // The bound types live in a shared organizer, so Release has to take them out again.
    EXPECT_FALSE(Fwk::LuaOrganizer::instance().IsRegisterType<SETiming>());
}

// Nothing may be ready after two steps, which shows that the reading is spread out. The callbacks
// then arrive in the order of the requests.
TEST_F(StoryTest, ThePlayersPortraitsAreReadOverSeveralTicksBeforeItAppearsAndLoadsEndInOrder) {
    constexpr const char* PLAYER = "Prefabs/UI/TalkEvent/UITalkEvent";
    constexpr const char* PORTRAIT = "Cast/tavrin/portrait_smile";
    // Earlier tests may have left the portraits loaded, and then there would be nothing to read.
    Assets::UnloadUnused();
    ASSERT_FALSE(Assets::IsInMemory(PORTRAIT));
    std::vector<std::string> made;
    for (const char* address : {PLAYER, "Story/TalkEventSetting"}) {
        Assets::Prefetch(address, Unowned([&made, address] { made.emplace_back(address); }));
    }
    Step(2);
    EXPECT_THAT(made, testing::IsEmpty());
    ASSERT_TRUE(StepUntil([&] { return made.size() == 2; }, 1));
    EXPECT_THAT(made, ElementsAre(PLAYER, "Story/TalkEventSetting"));
    EXPECT_TRUE(Assets::IsInMemory(PORTRAIT));

    made.clear();
    Assets::Prefetch(PLAYER, Unowned([&made] { made.emplace_back("again"); }));
    Step();
    EXPECT_THAT(made, ElementsAre("again")) << "what is in memory is read no more";
}

}  // namespace
}  // namespace App::TalkEvent
