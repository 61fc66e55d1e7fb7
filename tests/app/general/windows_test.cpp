#include <gmock/gmock.h>

#include "app/data/master_data_manager.h"
#include "app/data/save_data/app_save_data.h"
#include "app/data/save_data/app_save_data_utility.h"
#include "app/data/text.h"
#include "app/sequence/asset_download/asset_download.h"
#include "app/ui/common/notification_window.h"
#include "app/ui/common/tutorial_organizer.h"
#include "app/ui/option/ui_asset_download.h"
#include "app/ui/text/font_organizer.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "framework/core/strings.h"
#include "framework/input/virtual_controller.h"
#include "framework/sequence/sequence_manager.h"
#include "schema/master_data/story.pb.h"
#include "tests/app/ui/ui_fixture.h"

namespace App {
namespace {

using testing::ElementsAre;

/// The first scene's services, with no screen running.
class ServiceWindows : public TouchTest {
protected:
    ServiceWindows() {
        Scenes::Load("Scenes/First");
        for (const Ref<Component>& component : GameObject::FindComponents<Component>()) {
            if (component->classInfo().name() == "Bootstrap") component->SetEnabled(false);
        }
        Run(AppSaveData::instance().LoadAll());
        MasterDataManager::instance().LoadImmediately();
        Run(FontOrganizer::instance().SetupLocalizeFont(ToInt(LanguageCodeAlias::Id::ENG)));
        StepSeconds(0.5f);
    }
};

TEST_F(ServiceWindows, ANotificationTakesOneOkAfterItHasOpened) {
    NotificationWindow::Show({.titleMessage = "Notice",
                              .mainMessage = "Your progress has been restored from its backup.",
                              .onOpened = Note("opened"),
                              .onClickYes = Note("ok"),
                              .onClosed = Note("closed")});
    ASSERT_TRUE(StepUntil([] { return bool(GameObject::Find("Main/Layer_50")) && GameObject::Find("Buttons/Ok"); }));
    const Ref<GameObject> window = GameObject::Find("UIWindowHomeYesNoPopup");
    window->SendMessage("OnClickButtonOk");
    StepSeconds(1);
    EXPECT_THAT(m_Calls, ElementsAre("opened"));
    TapOn("Buttons/Ok");
    window->SendMessage("OnClickButtonOk");
    StepSeconds(1);
    EXPECT_THAT(m_Calls, ElementsAre("opened", "ok", "closed"));
    EXPECT_FALSE(window);
}

TEST_F(ServiceWindows, AnExplanationShowsItsPictureAndClosesWhileClicksAreOff) {
    UIOrganizer::instance().SetIsButtonEnableGlobal(false);
    ButtonExplainWindow::Show({{.titleMessage = "Music",
                                .mainMessage = "Tap the note to choose the tune for this event.",
                                .onClosed = Note("closed")},
                               4});
    StepSeconds(1);
    EXPECT_TRUE(GameObject::Find("Picture4") && !GameObject::Find("Picture0"));
    TapOn("Buttons/Ok");
    StepSeconds(1);
    EXPECT_THAT(m_Calls, ElementsAre("closed"));
}

/// A match or quest that pauses for each lesson until it has closed.
struct LessonWork : ITutorialWork {
    bool CheckEventId(int) override { return true; }
    void OnTutorialWindowOpen(int eventId) override { opened.push_back(eventId); }
    void OnTutorialWindowClosed(int) override { ++closed; }
    bool isPaused() const override { return opened.size() > closed; }
    bool requestsClear() const override { return false; }
    std::string textureDirectory() const override { return "Nowhere/"; }
    Vec3 windowPosition() const override { return VEC3_ZERO; }
    std::vector<int> opened;
    size_t closed = 0;
};

class Lessons : public ServiceWindows {
protected:
    static constexpr int FIRST = 7, SECOND = 3;

    Lessons() {
        masterData::tutorial table;
        for (int id = 11; id <= 30; ++id) table.add_records()->set_id(id);
        for (const int id : {FIRST, SECOND}) table.add_records()->set_id(id);
        MasterDataManager::instance().pbfList()[ToInt(MasterDataManager::PbfType::Tutorial)].table->Setup(
            table.SerializeAsString());
    }

    /// Runs the organizer and the game for that many ticks.
    void Run(int ticks) {
        for (int tick = 0; tick < ticks; ++tick) {
            tutorials->Update();
            Step();
        }
    }

    /// Offers a lesson and runs until its window has begun to open.
    void OpenLesson(int id) {
        tutorials->CheckEvent(id);
        ASSERT_TRUE(StepUntil([this] {
            tutorials->Update();
            const Ref<GameObject> window = GameObject::Find("UIWindowTutorial/Window");
            return window && window->activeInHierarchy();
        }));
    }

    /// Runs until the lesson that shows has closed, and returns the ticks that took.
    int RunUntilClosed() {
        const size_t closed = work.closed;
        int ticks = 0;
        for (; work.closed == closed && ticks < 600; ++ticks) Run(1);
        return ticks;
    }

    /// Runs until the next lesson begins to open, and returns the ticks that took.
    int RunUntilOpened() {
        const size_t opened = work.opened.size();
        int ticks = 0;
        for (; work.opened.size() == opened && ticks < 600; ++ticks) Run(1);
        return ticks;
    }

    /// Plays on for the second that a lesson asked for soon after another closed waits, so that the next opens at once.
    void PlayApart() { Run(61); }

    /// A new organizer, whose window has not yet opened.
    void Renew() {
        tutorials->Release();
        tutorials = std::make_unique<TutorialOrganizer>(work);
    }

    LessonWork work;
    std::unique_ptr<TutorialOrganizer> tutorials = std::make_unique<TutorialOrganizer>(work);
};

TEST_F(Lessons, OpenInTurnAndOnlyOnce) {
    for (const int id : {FIRST, SECOND, FIRST}) tutorials->CheckEvent(id, 0.1f);

    for (int taps = 0; taps < 40; ++taps) {
        EXPECT_LE(work.opened.size(), work.closed + 1);
        Tap({375, 300});
        Run(18);
    }
    EXPECT_THAT(work.opened, ElementsAre(FIRST, SECOND));
    EXPECT_EQ(work.closed, 2u);
}

// A lesson that the play asks for less than a second of play after the last one closed waits for the rest of that
// second, and one asked for later opens at once; one asked for while another shows follows it at once, as lessons asked
// for together do.
TEST_F(Lessons, OpenASecondOfPlayApart) {
    int id = 11;
    for (const auto [askedAfter, opensAfter] : {std::pair{0, 60}, {30, 60}, {59, 60}, {90, 90}}) {
        SCOPED_TRACE(askedAfter);
        OpenLesson(id++);
        Run(70);
        Tap({375, 300});
        RunUntilClosed();
        Run(askedAfter);
        tutorials->CheckEvent(id++);
        const int opened = askedAfter + RunUntilOpened();
        EXPECT_GE(opened, opensAfter);
        EXPECT_LE(opened, opensAfter + 2);
        Run(70);
        tutorials->CheckEvent(id++);
        Tap({375, 300});
        RunUntilClosed();
        EXPECT_LE(RunUntilOpened(), 2) << "a lesson asked for while another showed waited";
        Run(70);
        Tap({375, 300});
        RunUntilClosed();
        PlayApart();
    }
}

// One tap closes a new window's lesson, whenever it comes once the lesson can have been seen: while it waits before it
// may close, or after. It stays up its second all the same.
TEST_F(Lessons, KeepATapThatComesBeforeTheyMayClose) {
    int id = 11;
    for (const int ticksBeforeTap : {30, 40, 90}) {
        SCOPED_TRACE(ticksBeforeTap);
        Renew();
        const size_t closed = work.closed;
        OpenLesson(id++);
        Run(ticksBeforeTap);
        Tap({375, 300});
        Run(std::max(0, 50 - ticksBeforeTap));
        EXPECT_EQ(work.closed, closed) << "a lesson that closes within its first second";
        Run(70);
        EXPECT_EQ(work.closed, closed + 1);
    }
}

// A finger that goes down on a lesson, even as it closes, lifts before the play resumes, so that the play never sees
// it, even when it has the number of one that was held in the play as the lesson came up; a finger still held from
// then does not hold the lesson.
TEST_F(Lessons, ResumeOnlyOnceTheFingersOfTheLessonHaveLifted) {
    InputFeed::Press(5, {100, 100});
    Step();
    OpenLesson(FIRST);
    Run(90);
    InputFeed::Release(5);
    Run(2);
    Tap({375, 300});
    InputFeed::Press(5, {375, 300});
    Run(60);
    EXPECT_EQ(work.closed, 0u) << "the play resumed under a finger put down on the lesson";
    InputFeed::Release(5);
    Run(1);
    EXPECT_EQ(work.closed, 0u) << "the play resumed as the finger lifted";
    Run(2);
    EXPECT_EQ(work.closed, 1u);

    PlayApart();
    InputFeed::Press(5, {100, 100});
    Step();
    OpenLesson(SECOND);
    Run(90);
    Tap({375, 300});
    Run(30);
    EXPECT_EQ(work.closed, 2u) << "a finger held from before holds the lesson";
    InputFeed::Release(5);
}

// A finger that went down in the play, even in the very tick a lesson is offered, is no tap on the lesson, neither as
// it opens nor as it lifts on it: the lesson stays up until it is tapped.
TEST_F(Lessons, AFingerPutDownInThePlayIsNoTapOnTheLesson) {
    OpenLesson(FIRST);
    Run(70);
    Tap({375, 300});
    Run(60);
    ASSERT_EQ(work.closed, 1u);

    int id = 11;
    for (const int ticksHeldBefore : {0, 1, 3}) {
        SCOPED_TRACE(ticksHeldBefore);
        const size_t closed = work.closed;
        PlayApart();
        InputFeed::Press(0, {100, 100});
        Step(1 + ticksHeldBefore);
        OpenLesson(id++);
        Run(150);
        EXPECT_EQ(work.closed, closed) << "the lesson closed under a finger held in the play";
        InputFeed::Press(0, {375, 300});
        InputFeed::Release(0);
        Run(60);
        EXPECT_EQ(work.closed, closed) << "the lesson closed as the finger held in the play lifted on it";
        Tap({375, 300});
        Run(60);
        EXPECT_EQ(work.closed, closed + 1);
    }
}

// A tap made before a lesson's window has popped into view and a quarter second more, sooner than anyone reacts to
// it, was meant for the play, or was a second tap on the lesson before: it closes nothing, in a new window or one that
// has shown a lesson, and the lesson waits for its own tap.
TEST_F(Lessons, ATapMadeBeforeTheyCanBeSeenClosesNothing) {
    int id = 11;
    for (const bool reopened : {false, true}) {
        if (!reopened) Renew();
        for (const int ticksBeforeTap : {0, 12, 24}) {
            SCOPED_TRACE(testing::Message() << reopened << " " << ticksBeforeTap);
            const size_t closed = work.closed;
            OpenLesson(id++);
            Run(ticksBeforeTap);
            Tap({375, 300});
            Run(150);
            EXPECT_EQ(work.closed, closed) << "an unseen lesson closed";
            Tap({375, 300});
            Run(60);
            EXPECT_EQ(work.closed, closed + 1);
        }
    }
}

// A run of quick taps that the play asked for, a charge, goes on as a lesson shows, for as long as a player takes to
// see it and stop: none of its taps closes the lesson, which waits for its own tap.
TEST_F(Lessons, ARunOfQuickTapsKeptUpAsTheyShowClosesNothing) {
    int id = 11;
    for (const int ticksTapping : {18, 30, 42}) {
        SCOPED_TRACE(ticksTapping);
        const size_t closed = work.closed;
        PlayApart();
        tutorials->CheckEvent(id++);
        // Ten taps a second, from before the lesson is offered until it has shown for so many ticks.
        for (int shown = 0; shown < ticksTapping;) {
            InputFeed::Press(0, {375, 300});
            Run(2);
            InputFeed::Release(0);
            Run(4);
            const Ref<GameObject> window = GameObject::Find("UIWindowTutorial/Window");
            if (shown > 0 || (window && window->activeInHierarchy())) shown += 6;
        }
        Run(150);
        EXPECT_EQ(work.closed, closed) << "the play's taps closed the lesson";
        Tap({375, 300});
        Run(60);
        EXPECT_EQ(work.closed, closed + 1);
    }
}

// A finger put down on a lesson, as it opens or once it has, in a new window or one that has shown a lesson, taps it
// when it lifts, at once or once held; one that strokes as far as a swipe first was walking or flicking in the play,
// and closes nothing, as it goes or as it lifts: the lesson stays up until it is tapped.
TEST_F(Lessons, AFingerPutDownOnItTapsItUnlessItStrokes) {
    struct Case {
        int ticksBeforeDown;
        float travel;
        int ticksHeld;
        bool taps;
    };
    int id = 11;
    for (const bool reopened : {false, true}) {
        if (!reopened) Renew();
        for (const auto [ticksBeforeDown, travel, ticksHeld, taps] :
             {Case{30, 0, 1, true}, {30, 5, 90, true}, {30, 70, 3, false}, {30, -70, 120, false}, {1, 70, 40, false}}) {
            SCOPED_TRACE(testing::Message() << reopened << " " << ticksBeforeDown << " " << travel << " " << ticksHeld);
            const size_t closed = work.closed;
            OpenLesson(id++);
            Step(ticksBeforeDown);
            InputFeed::Press(0, {375, 300});
            Run(1);
            InputFeed::Press(0, {375 + travel, 300});
            Run(ticksHeld);
            InputFeed::Release(0);
            Run(120);
            EXPECT_EQ(work.closed, closed + (taps ? 1 : 0));
            if (taps) continue;
            Tap({375, 300});
            Run(90);
            EXPECT_EQ(work.closed, closed + 1);
        }
    }
}

// A tap ended before a lesson is offered, or one whose finger went down in that very tick and lifts as it loads, as on
// the screen that came before, is no tap on it, whether its window is new or has shown a lesson already.
TEST_F(Lessons, ATapFromBeforeTheLessonDoesNotCloseIt) {
    int id = 11;
    for (const bool reopened : {false, true}) {
        for (const int ticksBeforeOffer : {3, 2, 1}) {
            SCOPED_TRACE(testing::Message() << reopened << " " << ticksBeforeOffer);
            if (!reopened) Renew();
            const size_t closed = work.closed;
            PlayApart();
            InputFeed::Press(0, {375, 300});
            InputFeed::Release(0);
            Step(ticksBeforeOffer);
            OpenLesson(id++);
            Run(150);
            EXPECT_EQ(work.closed, closed) << "a tap from before the lesson closed it";
            Tap({375, 300});
            Run(60);
            EXPECT_EQ(work.closed, closed + 1);
        }
    }
}

// The figures that a match or quest hands a lesson fill the placeholders of its title and its message.
TEST_F(Lessons, SayTheFiguresTheyAreGiven) {
    constexpr int TEXT_TO_GO = 5550;
    masterData::tutorial table;
    masterData::tutorialRecord& record = *table.add_records();
    record.set_id(FIRST);
    record.set_headnametextid(TEXT_TO_GO);
    record.set_bodynametextid(TEXT_TO_GO);
    MasterDataManager::instance().pbfList()[ToInt(MasterDataManager::PbfType::Tutorial)].table->Setup(
        table.SerializeAsString());
    ASSERT_THAT(GetText(TEXT_TO_GO), testing::HasSubstr("<count>"));

    tutorials->CheckEvent(FIRST, std::nullopt, {{"<count>", "300"}});
    Run(30);
    const std::string shown = Fwk::ReplaceAll(GetText(TEXT_TO_GO), "<count>", "300");
    EXPECT_EQ(TextOf("Window/TitleBar/Title"), shown);
    EXPECT_EQ(TextOf("TextOnly/Message"), shown);
}

// A lesson's window leaves in view what the lesson speaks of: it moves up or down off it, inside the screen, and keeps
// the place it was set at when nothing that it names lies under it there.
TEST_F(Lessons, StandClearOfWhatTheySpeakOf) {
    const Ref<GameObject> hud = Build(R"({"components": [{"type": "RectTransform"}, {"type": "Canvas"}]})");
    const Rect screen = Screen::safeArea();
    int id = 11;
    for (const float height : {-420.0f, -60.0f, 0.0f, 380.0f}) {
        SCOPED_TRACE(height);
        const Ref<GameObject> subject = Build(
            R"({"components": [{"type": "RectTransform", "m_SizeDelta": [200, 120], "m_AnchoredPosition": [-150, 0]}]})",
            hud->transform());
        subject->GetComponent<RectTransform>()->SetAnchoredPosition({-150, height});
        const Rect named = subject->GetComponent<RectTransform>()->screenRect();
        const size_t closed = work.closed;
        tutorials->CheckEvent(id++, std::nullopt, {}, {subject->transform()});
        Run(60);
        const Ref<GameObject> window = GameObject::Find("UIWindowTutorial/Window");
        ASSERT_TRUE(window);
        const auto* placed = window->GetComponent<RectTransform>().get();
        const Rect shown = placed->screenRect();
        const Rect under = Intersection(shown, named);
        EXPECT_EQ(under.width * under.height, 0) << "the window lies over what it names";
        EXPECT_EQ(Intersection(shown, screen).height, shown.height) << "the window leaves the screen";
        if (height == 380) EXPECT_EQ(placed->anchoredPosition(), Vec2(0)) << "a window moved that hid nothing";
        Tap({375, 300});
        Run(90);
        EXPECT_EQ(work.closed, closed + 1);
        Destroy(subject);
    }
}

// A stretch of the world is left in view as the main camera shows it: a line across the middle of the screen, and one
// that runs from behind the camera up the screen, whose part in front of the camera is what shows.
TEST_F(Lessons, StandClearOfStretchesOfTheWorld) {
    const Ref<Camera> camera = Camera::Main();
    ASSERT_TRUE(camera);
    camera->transform()->SetPosition(VEC3_ZERO);
    camera->transform()->SetRotation(QUAT_IDENTITY);
    const std::vector<std::vector<WorldStretch>> cases{{{{-3, 0, 10}, {3, 0, 10}}},
                                                       {{{0, -1, -5}, {0, -1, 30}}, {{-3, 1.5f, 10}, {3, 1.5f, 10}}}};
    int id = 11;
    for (const std::vector<WorldStretch>& stretches : cases) {
        SCOPED_TRACE(id);
        const size_t closed = work.closed;
        tutorials->CheckEvent(id++, std::nullopt, {}, {stretches.begin(), stretches.end()});
        Run(60);
        const Ref<GameObject> window = GameObject::Find("UIWindowTutorial/Window");
        ASSERT_TRUE(window);
        const Rect shown = window->GetComponent<RectTransform>()->screenRect();
        for (const WorldStretch& stretch : stretches) {
            int onScreen = 0;
            for (float along = 0; along <= 1; along += 0.01f) {
                const Vec3 point = camera->WorldToScreenPoint(Lerp(stretch.from, stretch.to, along));
                if (point.z < camera->nearClip() || !camera->pixelRect().Contains(Vec2(point))) continue;
                ++onScreen;
                EXPECT_FALSE(shown.Contains(Vec2(point))) << "the window lies over the stretch at " << along;
            }
            EXPECT_GT(onScreen, 20);
        }
        Tap({375, 300});
        Run(90);
        EXPECT_EQ(work.closed, closed + 1);
    }
}

TEST_F(ServiceWindows, TheDownloadScreenPassesStraightOn) {
    const auto plain = std::make_shared<Template>();
    plain->root = Value::ParseJson(R"({"components": [{"type": "SequenceBase"}]})");
    Assets::Provide("Plain", plain);
    auto& sequences = Fwk::SequenceManager::instance();
    sequences.AddGetSequencePrefabPathEvent([](const std::string& name) {
        return std::string(name == "AssetDownload" ? "Prefabs/Sequence/AssetDownload" : "Plain");
    });
    const auto leadsTo = [&](const char* from, AssetDownloadBootParameter parameter) {
        sequences.RequestChange(from);
        sequences.RequestChange("AssetDownload", {{AssetDownloadBootParameter::KEY, parameter}});
        StepSeconds(1);
        return sequences.sequenceName();
    };
    EXPECT_EQ(leadsTo("CheckVersion", {}), "CheckResumableMatch");
    EXPECT_EQ(leadsTo("DebugTitle", {}), "DebugTitle");
    EXPECT_EQ(leadsTo("DebugTitle", {.nextSequenceName = "TestLua"}), "TestLua");
}

TEST_F(ServiceWindows, ADownloadIsOfferedWhenTheServerHasNewerTables) {
    AppSaveDataUtility::SetMasterDataVersionServer("99.0.0");
    Build(R"({"components": [{"type": "AssetDownload", "m_FirstState": "Setup"}]})");
    StepSeconds(1);
    EXPECT_THAT(TextOf("Panel/Message"), testing::HasSubstr("2.45"));
    TapOn("BackButton");
    StepSeconds(1);
    EXPECT_EQ(Fwk::SequenceManager::instance().sequenceName(), "Reset");
}

TEST_F(ServiceWindows, TheDownloadScreensShowSizeAndProgress) {
    const std::string folder = "Prefabs/UI/Option/AssetDownload/";
    const Ref<Transform> root = GameObject::Find("ForeGround")->transform();
    const auto confirm =
        Instantiate(folder + "UIConfirmAssetDownload", root)->GetComponent<UIConfirmAssetDownloadController>();
    confirm->SetDataSize(123'456'789.0f);
    confirm->onClickButtonDownload = Note("download");
    Step(2);
    EXPECT_THAT(TextOf("Panel/Message"), testing::HasSubstr("117.74"));
    TapOn("Panel/Download");
    EXPECT_THAT(m_Calls, ElementsAre("download"));

    Instantiate(folder + "UIAssetDownload", root)->GetComponent<UIAssetDownloadController>()->SetPercent(0.999f);
    Step(2);
    EXPECT_EQ(TextOf("Panel/Percent"), "99%");
}

TEST_F(ServiceWindows, TheVirtualStickFollowsAFingerUpToItsReach) {
    const auto pad = Instantiate(Fwk::VirtualController::TEMPLATE_PATH, GameObject::Find("ForeGround")->transform())
                         ->GetComponent<Fwk::VirtualController>();
    Step(2);
    const Vec2 rest = CenterOf("Left/Reach/Knob");
    for (const float offset : {0.0f, 20.0f, 300.0f}) {
        InputFeed::Press(0, rest + Vec2(0, offset));
        Step(2);
    }
    EXPECT_LT(Distance(pad->leftStick()->axis(), Vec2(0, 1)), 0.01f);
    InputFeed::Release(0);
    Step(2);
    EXPECT_EQ(pad->leftStick()->axis(), Vec2(0));

    pad->SetControllScalerSliderPosition(75);
    EXPECT_FLOAT_EQ(pad->controllScale(), 5.5f);
}

}  // namespace
}  // namespace App
