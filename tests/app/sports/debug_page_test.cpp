/*
 * Checks that the track debug page appears only under the Development flavor and goes away when
 * removed. The page and the flavor are both global state.
 */
#include "app/sports/common/track/track_debug_menu.h"
#include "engine/platform/platform.h"
#include "tests/support/engine_fixture.h"

namespace App::Sports {
namespace {

constinit TrackDebugMenu s_Page("Ath10n");

class SportsDebugPageTest : public Testing::EngineTest {
protected:
    // Runs even when an assertion fails, so neither a registered page nor the Development flavor
    // leaks into later tests.
    ~SportsDebugPageTest() override {
        s_Page.RemoveDebugMenu();
        Platform::SetFlavor(Platform::Flavor::Release);
    }
};

TEST_F(SportsDebugPageTest, OnlyADevelopmentBuildAddsAnEventsPage) {
    for (const auto flavor : {Platform::Flavor::Release, Platform::Flavor::ReleasePlus}) {
        Platform::SetFlavor(flavor);
        s_Page.AddDebugMenu();
        EXPECT_FALSE(s_Page.isPresent());
    }
    Platform::SetFlavor(Platform::Flavor::Development);
    s_Page.AddDebugMenu();
    EXPECT_TRUE(s_Page.isPresent());
    EXPECT_FALSE(s_Page.perfectStart() || s_Page.forceRaceLoop());
    s_Page.RemoveDebugMenu();
    EXPECT_FALSE(s_Page.isPresent());
}

}  // namespace
}  // namespace App::Sports
