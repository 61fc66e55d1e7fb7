/*
 * Checks a page of debug switches whose controls write into the fields of a plain struct. While
 * the page is absent the switchboard answers the struct's release values; adding it brings in the
 * initial values, with stored toggles read from the preferences, and removing it goes back to the
 * release set. The switchboard, one static level and the preferences outlive a test, so the
 * fixture's destructor puts them back. Adding works with or without the menu.
 */
#include <gmock/gmock.h>

#include "debug/kit/debug_switchboard.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/label.h"
#include "engine/platform/preferences.h"
#include "tests/support/engine_fixture.h"

namespace App {
namespace {

/// A climbing page, in brief, with a second page and a level that outlives the page.
struct WallSwitches {
    bool noStaminaDecrease = false;
    bool colliderDisp = false;
    float holdAdjustAngle = 25;
    int takeLineMode = 2;
    int playCameraType = 3;
    bool goodJump = false;
    /// On in a release, as the javelin's vertical steering is.
    bool verticalReverse = true;
    int rings = 0;
    static inline int sceneInvisibleLv = 0;

    // Fields not named here take their initialisers above, so verticalReverse is on in the release
    // too, and just the angle, 45 for 25, and the line mode, 0 for 2, differ.
    static WallSwitches Release() { return {.holdAdjustAngle = 45, .takeLineMode = 0}; }

    void Build(DebugMenu::SwitchPage& page) {
        page.Toggle("スタミナ減少なし", noStaminaDecrease, true);
        page.Toggle("コリジョン表示", colliderDisp);
        page.Slider("ホールド強制補正角度", holdAdjustAngle, 0.1f, 90);
        page.Slider("NPCライン取り", takeLineMode, 0, 2);
        page.Choice("演技カメラ固定", playCameraType, {"Rising", "PlayAction01"});
        // Reports through a callback that casts the slider's float to the int field, where the
        // other sliders are handed their field directly.
        page.Slider("リング数", 0, 0, 300, true,
                    Bind(&page.owner(), [this](float count) { rings = static_cast<int>(count); }));
        // Controls declared from here on go to the second page.
        page.SetPage("Wall2");
        page.StoredToggle("オート良い感じジャンプ", goodJump, "goodJump");
        page.StoredToggle("槍操作Y方向リバース", verticalReverse, "verticalReverse");
        page.SaveButton("デバッグフラグ保存");
        page.Slider("シーン非表示Lv", sceneInvisibleLv, 0, 3);
        // WallTuning is filled by other code, straight through the menu; naming it here makes
        // Remove() take it away as well.
        page.AlsoRemove("WallTuning");
    }
};

// constinit demands a constant initialiser, so the switchboard is ready before other globals'
// constructors run, whatever their order.
constinit DebugMenu::Switchboard<WallSwitches> s_Wall("Wall");

class DebugSwitchboardTest : public Testing::EngineTest {
protected:
    ~DebugSwitchboardTest() override {
        s_Wall.Remove();
        WallSwitches::sceneInvisibleLv = 0;
        Preferences::DeleteAll();
    }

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
        Step(2);
        const Rect area = GameObject::Find(path)->GetComponent<RectTransform>()->screenRect();
        Tap({area.x + area.width * across, area.center().y});
    }

    static std::string Title() { return GameObject::Find("Frame/Title")->GetComponent<Label>()->text(); }
};

TEST_F(DebugSwitchboardTest, AnAbsentPageAnswersTheReleaseValuesAndALiveOneItsControls) {
    // A stored value counts once the page is added: goodJump reads false before Add() and true
    // after it.
    Preferences::SetInt("goodJump", 1);
    EXPECT_FALSE(s_Wall.isPresent());
    EXPECT_FLOAT_EQ(s_Wall.values().holdAdjustAngle, 45);
    EXPECT_EQ(s_Wall.values().takeLineMode, 0);
    EXPECT_FALSE(s_Wall.values().goodJump);

    OpenMenu();
    s_Wall.Add();
    EXPECT_FLOAT_EQ(s_Wall.values().holdAdjustAngle, 25);
    EXPECT_EQ(s_Wall.values().takeLineMode, 2);
    EXPECT_TRUE(s_Wall.values().goodJump);
    // The choice calls the first option when its value names none.
    EXPECT_EQ(s_Wall.values().playCameraType, 0);
    Step(2);
    EXPECT_TRUE(GameObject::Find("スタミナ減少なし"));
    EXPECT_EQ(Title(), "Wall");
    Press("コリジョン表示");
    Press("NPCライン取り/Slider", 0.01f);
    Press("PlayAction01");
    EXPECT_TRUE(s_Wall.values().colliderDisp);
    EXPECT_EQ(s_Wall.values().takeLineMode, 0);
    EXPECT_EQ(s_Wall.values().playCameraType, 1);
    // A touch at 0.99 of the node's width gives the full 300, not 297, so the slider's range ends
    // short of the node's edge.
    Press("リング数/Slider", 0.99f);
    EXPECT_EQ(s_Wall.values().rings, 300);

    Press("Next");
    EXPECT_EQ(Title(), "Wall2");
    Press("オート良い感じジャンプ");
    // Switching leaves the stored 1 alone; the save button is what writes 0.
    EXPECT_EQ(Preferences::GetInt("goodJump"), 1);
    Press("デバッグフラグ保存");
    EXPECT_EQ(Preferences::GetInt("goodJump"), 0);
    Press("シーン非表示Lv/Slider", 0.99f);
    EXPECT_EQ(WallSwitches::sceneInvisibleLv, 3);

    // A second add keeps every value.
    s_Wall.Add();
    EXPECT_TRUE(s_Wall.values().colliderDisp);

    DebugMenu::Manager::instance().AddToggle("WallTuning", "ゲージ", {});
    s_Wall.Remove();
    Step(2);
    EXPECT_FALSE(GameObject::Find("コリジョン表示") || GameObject::Find("シーン非表示Lv") ||
                 GameObject::Find("ゲージ"));
    EXPECT_FALSE(s_Wall.values().colliderDisp);
    EXPECT_FLOAT_EQ(s_Wall.values().holdAdjustAngle, 45);
    // A second remove, with the page already gone, has to be accepted.
    s_Wall.Remove();

    // Added again, the page starts afresh, but for what outlives it.
    s_Wall.Add();
    EXPECT_FALSE(s_Wall.values().colliderDisp);
    EXPECT_EQ(WallSwitches::sceneInvisibleLv, 3);
}

TEST_F(DebugSwitchboardTest, WithoutTheMenuAnAddedPageHasItsInitialValues) {
    s_Wall.Add();
    EXPECT_TRUE(s_Wall.isPresent());
    EXPECT_FLOAT_EQ(s_Wall.values().holdAdjustAngle, 25);
    EXPECT_EQ(s_Wall.values().takeLineMode, 2);
    // A stored toggle that nothing was stored for keeps its field's value, on as well as off.
    EXPECT_TRUE(s_Wall.values().verticalReverse);
    EXPECT_FALSE(s_Wall.values().goodJump);
    s_Wall.Remove();
    EXPECT_EQ(s_Wall.values().takeLineMode, 0);

    Preferences::SetInt("verticalReverse", 0);
    s_Wall.Add();
    EXPECT_FALSE(s_Wall.values().verticalReverse);
    s_Wall.Remove();
    // 0 is still stored at this point, yet the release value answers.
    EXPECT_TRUE(s_Wall.values().verticalReverse);
}

}  // namespace
}  // namespace App
