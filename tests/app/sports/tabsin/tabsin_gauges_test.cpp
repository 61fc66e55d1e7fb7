// The stamina and special gauges: easing toward the target, the clamp, the full and empty callbacks and the rate
// that the HUD observes.

#include "app/sports/tabsin/player/tabsin_player_gauges.h"
#include "tests/app/game_fixture.h"

namespace App::Sports::Tabsin {
namespace {

constexpr float Frame = 1.0f / 60.0f;

TEST(TabsinPlayerGauges, TheShownAmountEasesToTheTargetAndCallsFullOnceOnArrival) {
    TabsinPlayerSpecialManager special;
    int fullCount = 0;
    std::vector<float> rates;
    special.onSpecialGaugeFull() = Unowned([&] { ++fullCount; });
    special.currentSpecialRateObserve(Unowned([&](float rate) { rates.push_back(rate); }));

    // The target stops at 100, so the first update shows a sixth of that, about 16.7, and not a
    // sixth of 250.
    special.IncrementSpecialGauge(250);
    special.UpdateSpecialGauge(Frame);
    EXPECT_NEAR(special.currentSpecialGaugeAmount(), 100.0f / 6, 1e-3f);
    EXPECT_FALSE(special.isFull());
    for (int frame = 0; frame < 600; ++frame) special.UpdateSpecialGauge(Frame);
    EXPECT_TRUE(special.isFull());
    EXPECT_FLOAT_EQ(special.currentSpecialGaugeAmount(), 100);
    EXPECT_EQ(fullCount, 1);
    EXPECT_FLOAT_EQ(rates.back(), 1);
    // The first rate observed is the one after the first update; neither subscribing nor raising
    // the target reported the starting 0.
    EXPECT_NEAR(rates.front(), 1.0f / 6, 1e-4f);

    // Setting a gauge that is already full to full again does not repeat the callback.
    special.SetRate(1);
    EXPECT_EQ(fullCount, 1);
}

TEST(TabsinPlayerGauges, SetRateJumpsAtOnceAndAnEmptyGaugeCallsEmpty) {
    TabsinPlayerStaminaManager stamina;
    int emptyCount = 0;
    stamina.onStaminaGaugeEmpty() = Unowned([&] { ++emptyCount; });
    stamina.SetRate(1);
    EXPECT_FLOAT_EQ(stamina.currentStaminaGaugeAmount(), 100);
    EXPECT_FLOAT_EQ(stamina.currentStaminaGaugeRate(), 1);
    // A negative rate leaves the target at 100; clamping it to 0 would have emptied the gauge.
    stamina.SetRate(-0.5f);
    EXPECT_FLOAT_EQ(stamina.targetStaminaAmount(), 100);

    // A decrement moves only the target, and the shown amount waits for the updates. The next one
    // would give 70 - 500 = -430, which is held at 0.
    stamina.DecrementStaminaGauge(30);
    EXPECT_FLOAT_EQ(stamina.targetStaminaAmount(), 70);
    EXPECT_FLOAT_EQ(stamina.currentStaminaGaugeAmount(), 100);
    stamina.DecrementStaminaGauge(500);
    EXPECT_FLOAT_EQ(stamina.targetStaminaAmount(), 0);
    for (int frame = 0; frame < 600; ++frame) stamina.UpdateStaminaGauge(Frame);
    EXPECT_TRUE(stamina.isEmpty());
    // Easing down to empty does not call the callback, whereas SetRate below does.
    EXPECT_EQ(emptyCount, 0);

    // This rate would be an amount of 0.000001, yet it counts as empty and the amount reads 0.
    stamina.SetRate(0.00000001f);
    EXPECT_EQ(emptyCount, 1);
    EXPECT_FLOAT_EQ(stamina.currentStaminaGaugeAmount(), 0);

    stamina.Release();
    stamina.SetRate(0);
    EXPECT_EQ(emptyCount, 1);
}

}  // namespace
}  // namespace App::Sports::Tabsin
