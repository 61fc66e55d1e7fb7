/*
 * Tests how quality levels, frame rates and presets reach the renderer, and how the screen effects
 * look and end. The fixture builds the cameras and managers, then boots the shared settings at
 * middle quality with the high frame rate, so each test starts from there. Settings are checked
 * through the values they leave in QualitySettings, Screen and the render target. Effects are
 * checked by reading a pixel of a screen filled with one colour, and by counting callbacks after a
 * known number of steps.
 */
#include "app/general/app_result_view_camera.h"
#include "app/general/camera/post_effect.h"
#include "app/general/performance/performance_settings_data.h"
#include "engine/platform/screen.h"
#include "engine/render/rendering.h"
#include "framework/camera/world_root.h"
#include "framework/core/time_manager.h"
#include "tests/support/engine_fixture.h"

namespace App {
namespace {

using Level = GraphicsQualityLevel;
using Key = PerformanceSettingsData::SettingType;

class PerformanceSettings : public Testing::EngineTest {
protected:
    PerformanceSettings() {
        Build(R"({"components": [{"type": "ScreenManager"}, {"type": "TimeManager"},
                    {"type": "WorldRoot", "m_MainCamera": "MainCamera", "m_ResultViewCamera": "ResultViewCamera"}],
                  "children": [{"template": "Prefabs/World/Cameras"}]})");
        m_Settings.Boot(Level::Mid, FrameRateType::High);
        Step();
    }
    // The settings are a shared instance and not part of the built scene, so without this they
    // would carry over into the next test.
    ~PerformanceSettings() override { PerformanceSettingsData::DestroyInstance(); }

    static Fwk::MainCamera& mainCamera() { return *Fwk::WorldRoot::instance().mainCamera(); }
    static void Fill(Color color) {
        mainCamera().camera()->SetClearMode(ClearMode::Color);
        mainCamera().camera()->SetBackgroundColor(color);
    }
    // One value is enough, because Fill paints the whole background in one colour.
    static int RedOnScreen() { return Texture::FromImage(Rendering::CaptureScreenshot())->GetPixels().at(0); }

    PerformanceSettingsData& m_Settings = PerformanceSettingsData::SharedInstance();
};

TEST_F(PerformanceSettings, APresetCountsOnlyForTheLevelsAndValuesThatItFlags) {
    const float usualDistance = m_Settings.GetShadowDistance();
    const auto target = mainCamera().renderTarget();
    m_Settings.ChangeSettings(ToInt(Key::Badsin), Level::Mid, FrameRateType::High);
    EXPECT_GT(QualitySettings::Current().shadowDistance, usualDistance);
    EXPECT_EQ(QualitySettings::Current().shadows, ShadowQuality::Hard);
    // A preset change that leaves the level alone must keep the same render target.
    EXPECT_EQ(mainCamera().renderTarget(), target);
    EXPECT_EQ(target->width(), 639);

    m_Settings.ChangeQuality(Level::Low, FrameRateType::Low);
    // The preset stays selected at the low level, but its hard shadows do not apply there: shadows
    // are off and the circle shadow takes over.
    EXPECT_EQ(m_Settings.currentSettingType(), Key::Badsin);
    EXPECT_TRUE(m_Settings.IsCircleShadow());
    EXPECT_EQ(QualitySettings::Current().shadows, ShadowQuality::Off);
    EXPECT_EQ(mainCamera().renderTarget()->antiAliasing(), 1);
    EXPECT_EQ(Screen::targetFrameRate(), 30);

    // No preset has the number 99, so the default one is chosen and the usual shadow distance
    // returns.
    m_Settings.ChangeSettings(99, Level::Mid, FrameRateType::High);
    EXPECT_EQ(m_Settings.currentSettingType(), Key::Default);
    EXPECT_EQ(m_Settings.GetShadowDistance(), usualDistance);
}

TEST_F(PerformanceSettings, MidSoftensEdgesWithTheFilterAndHighWithSamples) {
    struct Case {
        Level level;
        int samples;
        bool filter;
    };
    // Low comes after High so that it also shows the four samples being taken back.
    for (const Case& c : {Case{Level::Mid, 1, true}, Case{Level::High, 4, false}, Case{Level::Low, 1, false}}) {
        m_Settings.ChangeQuality(c.level, FrameRateType::High);
        EXPECT_EQ(mainCamera().renderTarget()->antiAliasing(), c.samples) << int(c.level);
        EXPECT_EQ(QualitySettings::Current().edgeFilter, c.filter) << int(c.level);
    }
}

TEST_F(PerformanceSettings, TaggedObjectsAreHiddenAndShownAgain) {
    const auto judge = Build(R"({"tag": "Judgement"})");
    const auto lamp = Build(R"({"tag": "DynamicLightHigh"})");
    m_Settings.ApplySettingsForQuest(Key::QuestCraneGame01, Level::Low, FrameRateType::High);
    // The low level hides the lamp, while this quest's preset keeps the judge visible until
    // PostApplySettingsForQuest.
    EXPECT_TRUE(judge->activeSelf() && !lamp->activeSelf());
    m_Settings.PostApplySettingsForQuest();
    EXPECT_FALSE(judge->activeSelf());
    m_Settings.ChangeDefaultSettings(Level::High, FrameRateType::High);
    EXPECT_TRUE(judge->activeSelf() && lamp->activeSelf());
}

TEST_F(PerformanceSettings, GradingChangesThePictureAndNotTheMaterialAsset) {
    Fill(COLOR_RED);
    AppResultViewCamera::SetSaturation(1);
    // Red weighs about 0.3 in luminance, and 0.3 times 255 is about 76, so a value of 1 takes out
    // all colour.
    EXPECT_NEAR(RedOnScreen(), 76, 2);
    AppResultViewCamera::SwitchDefaultMaterial();
    EXPECT_EQ(RedOnScreen(), 255);
}

TEST_F(PerformanceSettings, ACrossFadeHoldsItsFirstPictureAndWaitsOutAPause) {
    int ends = 0;
    PostEffectOrganizer& effects = PostEffectOrganizer::instance();
    Fill(COLOR_RED);
    // A headless run captures nothing until it has drawn once.
    EXPECT_EQ(RedOnScreen(), 255);
    effects.PlayCrossFade(1, Unowned([&] { ++ends; }));
    // This step lets the effect capture the red picture before the background turns blue.
    Step();
    Fill(COLOR_BLUE);
    Step(30);
    // Thirty steps are half of the one-second fade, so about half of the held red is left over the
    // blue.
    EXPECT_NEAR(RedOnScreen(), 128, 6);
    Fwk::TimeManager::instance().Pause();
    // Sixty steps would be enough to finish the fade if it ran on during the pause.
    Step(60);
    Fwk::TimeManager::instance().PauseBreak();
    EXPECT_EQ(ends, 0);
    // Together with the steps before the pause this passes one second, so the fade ends, once.
    Step(35);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(effects.enabled());
}

TEST_F(PerformanceSettings, ABlurFadesOutFromWhereItIsAndEndsEveryPlay) {
    int ends = 0;
    PostEffectOrganizer& effects = PostEffectOrganizer::instance();
    // Every play brings its own callback, so the counter shows whether a second play drops the
    // first one's.
    const auto play = [&] { effects.PlayBlur(1, BlurControl::UpdateTimeMode::Scaled, Unowned([&] { ++ends; })); };
    play();
    play();
    Step(7);
    // The blur is stopped while still rising; one step later its rate is near one half, so it
    // fades from there and not from full strength.
    effects.StopBlur();
    Step();
    EXPECT_NEAR(effects.GetComponent<BlurControl>()->rate(), 0.5f, 0.01f);
    Step(15);
    // One fade-out answers both plays.
    EXPECT_EQ(ends, 2);

    effects.ChangeBlurVisiblity(false);
    play();
    // While the blur is made invisible, a play calls back at once, without a step, so a caller
    // waiting for the end is not left hanging.
    EXPECT_EQ(ends, 3);
    EXPECT_FALSE(effects.enabled());
}

}  // namespace
}  // namespace App
