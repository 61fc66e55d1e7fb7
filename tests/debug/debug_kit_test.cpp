/*
 * Works the debug menu, the toast and the scripted sports run from the outside: a canvas is built
 * from JSON, the menu template is instantiated under it, frames are stepped by hand, and touches
 * are fed at points taken from the nodes' screen rectangles. Callbacks append to one string in the
 * fixture, so a single comparison checks both what was reported and in what order. The menu has to
 * be opened before a control can be pressed.
 */
#include <gmock/gmock.h>

#include "debug/kit/auto_sports_organizer.h"
#include "debug/kit/debug_menu.h"
#include "debug/kit/debug_toast.h"
#include "debug/kit/sub_debug_menu.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/label.h"
#include "engine/core/gzip.h"
#include "engine/platform/input.h"
#include "framework/script/lua_organizer.h"
#include "tests/support/engine_fixture.h"

namespace App {
namespace {

class DebugKit : public Testing::EngineTest {
protected:
    static DebugMenu::Manager& OpenMenu() {
        const auto canvas = Build(R"({"components": [{"type": "RectTransform"}, {"type": "Canvas"}]})");
        Instantiate(DebugMenu::Manager::TEMPLATE_PATH, canvas->transform());
        Step();
        Press("Open");
        StepSeconds(1);
        return DebugMenu::Manager::instance();
    }

    /// `across` goes from the node's left edge at 0 to its right edge at 1.
    static void Press(std::string_view path, float across = 0.5f) {
        // Frames run first, so that a control added just before can be laid out by the time its
        // rectangle is read.
        Step(2);
        const Rect area = GameObject::Find(path)->GetComponent<RectTransform>()->screenRect();
        Tap({area.x + area.width * across, area.center().y});
    }

    static std::string TextOf(std::string_view path) { return GameObject::Find(path)->GetComponent<Label>()->text(); }

    template <class T>
    Callback<T> Noting(const char* name) {
        // The name is captured as a pointer and must outlive the callback, as the string literals
        // passed below do.
        return Unowned([=, this](T value) { log += fmt::format("{}={} ", name, value); });
    }

    std::string log;
};

TEST_F(DebugKit, EachKindOfControlAnswersToTouches) {
    DebugMenu::Manager& menu = OpenMenu();
    menu.AddButton("First", "Go", Unowned([this] { log += "go "; }));
    // The starting -5 lies outside 1 to 9. The log opens with laps=1, so adding the slider brings
    // the value into range and reports it at once.
    menu.AddSlider("First", "Laps", Noting<float>("laps"), -5, 1, 9, true, true);
    menu.AddSpace("First", 20);
    const auto group = menu.AddToggleGroup("First", "Sides", COLOR_YELLOW);
    // West starts on without a report. Pressing East later turns it off first, hence west=false
    // before east=true in the log.
    group->AddToggle("West", Noting<bool>("west"), true);
    group->AddToggle("East", Noting<bool>("east"));
    const auto list = menu.AddListGroup("Second", "Events", 400, 300, 60);
    for (const char* name : {"Sprint", "Hurdles"}) list->AddButton(name, Noting<const std::string&>("event"));

    Press("Go");
    Press("Laps/Slider", 0.99f);
    EXPECT_EQ(TextOf("Laps/Value"), "9");
    Press("East");
    // With two pages, Prev from the first goes round to Second, and the Go button of First can no
    // longer be found.
    Press("Prev");
    EXPECT_FALSE(GameObject::Find("Go"));
    Step(2);
    const Rect area = GameObject::Find("Events")->GetComponent<RectTransform>()->screenRect();
    // A point 100 below the top edge (y grows upwards) lands on the second entry, Hurdles.
    Tap({area.center().x, area.max().y - 100});
    EXPECT_EQ(log, "laps=1 go laps=9 west=false east=true event=Hurdles ");

    menu.Remove("Second");
    Step();
    EXPECT_EQ(TextOf("Frame/Title"), "First");
}

TEST_F(DebugKit, ARepeatButtonActsOnEachFrameItIsHeld) {
    DebugMenu::Manager& menu = OpenMenu();
    int held = 0;
    menu.AddRepeatButton("First", "Faster", Unowned([&held] { ++held; }));
    Step(2);
    const Rect area = GameObject::Find("Faster")->GetComponent<RectTransform>()->screenRect();

    // Each frame of the hold counts, the press's own included; the lift and the frames after it do not.
    InputFeed::Press(0, area.center());
    Step(10);
    EXPECT_EQ(held, 10);
    InputFeed::Release(0);
    Step(5);
    EXPECT_EQ(held, 10);

    // A finger that slides off stops it, even when it comes back; a tap is one frame's worth.
    InputFeed::Press(0, area.center());
    Step(3);
    InputFeed::Press(0, {area.max().x + 40, area.center().y});
    Step(4);
    InputFeed::Press(0, area.center());
    Step(2);
    InputFeed::Release(0);
    Step(2);
    // 10 from the first hold and 3 before the slide; the 4 frames outside and the 2 after the
    // return add nothing.
    EXPECT_EQ(held, 13);
    Tap(area.center());
    EXPECT_EQ(held, 14);
}

TEST_F(DebugKit, SwitchesAnswerTheirDefaultsOnceRemoved) {
    OpenMenu();
    SubDebugMenu::AddDebugMenu({});
    Press("フッター強制オープン");
    Press("強制占領/Slider", 0.99f);
    EXPECT_TRUE(SubDebugMenu::isDebugFooterForceOpen());
    EXPECT_EQ(TextOf("強制占領/Label"), "強制非占領");

    SubDebugMenu::RemoveDebugMenu();
    Press("強制ローカル表示");
    EXPECT_FALSE(SubDebugMenu::isDebugFooterForceOpen() || SubDebugMenu::disconnectedToNetworkForcibly());
}

TEST_F(DebugKit, AToastLastsFiveSeconds) {
    Fwk::DebugToast::SharedInstance().PopupMessage("Saved");
    StepSeconds(4);
    EXPECT_NEAR(GameObject::FindComponent<Label>()->color().a, 1, 0.01f);
    // 5.1 seconds in all. Searching inactive objects too tells a toast that is gone from one
    // merely hidden.
    StepSeconds(1.1f);
    EXPECT_FALSE(GameObject::FindComponent<Label>(Inactive::Include));

    // Sizes follow the screen's height; a message of 40 characters takes the one between short and long.
    Fwk::DebugToast::SharedInstance().PopupMessage(std::string(40, 'x'));
    // A height of 680 gives 1.0625, so sizes 21 and 12, whose middle, 16.5, goes down to 16.
    const float scale = GameObject::FindComponent<Canvas>()->size().y / 640;
    const int largest = static_cast<int>(scale * 20), smallest = static_cast<int>(scale * 12);
    EXPECT_EQ(GameObject::FindComponent<Label>()->fontSize(), std::floor((largest + smallest) / 2.0f));
}

TEST_F(DebugKit, AnAutomaticRunBootsWhatItsScriptListsAndEnds) {
    enum class Sport { None, Sprint, Hurdles };
    struct Host : AutoSportsOrganizer::Host {
        explicit Host(std::string& notes) : log(notes) {}
        std::span<const EnumEntry> SportsIds() const override { return EnumEntries<Sport>(); }
        void BootSports(const AutoSportsOrganizer::SportsInfo& info) override {
            // Index 3 is the fourth player: the short script call leaves character -1 and level 50
            // there, the full one gives character 3 and level 40.
            log += fmt::format("{}:{}:{}:{} ", info.sportsId, info.characterIndex[3], info.comAiLevel[3], info.isExtra);
        }
        void SetComAll(bool) override {}
        void RequestDebugTitle() override { log += "title"; }
        void BeginLog(const AutoSportsOrganizer::MailSettings&, std::string&) override {}
        void SendLog(const AutoSportsOrganizer::MailSettings&, const std::string&) override { log += "mail "; }
        std::string& log;
    };
    const auto script = std::make_shared<TextAsset>();
    script->text = Gzip(R"(function Update()
        LogSetting(LogMode.Game, true)
        SetSportsBoot(SportsId.Hurdles, 2, 0, 50, 0, false)
        SetSportsBootFullEx(SportsId.Sprint, 0, 1, 2, 3, 0, 10, 20, 30, 40, 0, false, true, 0, 0)
    end)");
    Assets::Provide("Lua/AutoTest/two", script);
    Build(R"({"components": [{"type": "LuaOrganizer"}, {"type": "AutoSportsOrganizer"}]})");

    AutoSportsOrganizer& run = AutoSportsOrganizer::instance();
    // The host goes in before Load(), since the script's SportsId names stand for the values in
    // SportsIds(), where Sprint is 1 and Hurdles 2.
    run.SetupScript(std::make_unique<Host>(log));
    run.Load("two");
    Step(5);
    // By the end of these calls both sports have been booted in the script's order, then the mail
    // and the title follow, and the run has switched itself off.
    for (int i = 0; i < 3; ++i) run.CheckSequence();
    EXPECT_EQ(log, "2:-1:50:false 1:3:40:true mail title");
    EXPECT_FALSE(run.enable());
}

}  // namespace
}  // namespace App
