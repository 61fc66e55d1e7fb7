/*
 * Feeds a finger's drag and release into the running title scene and follows the flick effect from
 * its start until it stops.
 */
#include "app/sports/global/touch_effect_organizer.h"
#include "engine/platform/input.h"
#include "framework/effect/effect_component.h"
#include "framework/input/input_organizer.h"
#include "framework/sequence/sequence_manager.h"
#include "tests/support/engine_fixture.h"

namespace App {
namespace {

using TouchEffects = Testing::EngineTest;

TEST_F(TouchEffects, AFlickSendsAStreakThroughThePointOfReleaseAndThenStops) {
    Scenes::Load("Scenes/First");
    ASSERT_TRUE(StepUntil([] { return Fwk::SequenceManager::instance().sequenceName() == "Title"; }, 30));
    const auto effects =
        TouchEffectOrganizer::instance().GetComponentsInChildren<Fwk::EffectComponent>(Inactive::Include);
    ASSERT_EQ(effects.size(), 7u);
    const Fwk::EffectComponent& streak = *effects[4];

    Fwk::InputOrganizer::instance().SetFlickEnable(true);
    // Three presses 100 apart, one a step, make the movement that the release turns into a flick.
    for (const float x : {175.0f, 275.0f, 375.0f}) {
        InputFeed::Press(0, {x, 667});
        Step();
    }
    InputFeed::Release(0);
    Step();
    EXPECT_TRUE(effects[0]->isPlaying());
    EXPECT_TRUE(streak.isPlaying());
    EXPECT_NEAR(streak.transform()->position().x, -1, 0.01f);
    // The streak goes from -1 to 0 in these nine steps, so it crosses the release point midway
    // instead of starting there.
    Step(9);
    EXPECT_NEAR(streak.transform()->position().x, 0, 0.01f);
    Step(11);
    EXPECT_FALSE(streak.isPlaying());
}

}  // namespace
}  // namespace App
