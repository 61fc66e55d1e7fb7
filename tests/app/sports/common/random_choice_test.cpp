/*
 * Tests the two random helpers: a range that draws, clamps and interpolates between its ends, and
 * a chooser that draws keys by weight. Each test that draws seeds the generator first, so its
 * counts repeat from run to run. Draw makes many choices and tallies them, and the tests compare
 * the tallies with the share each weight should have.
 */
#include <gtest/gtest.h>

#include "app/sports/common/random/min_max_value.h"
#include "app/sports/common/random/random_weight_choicer.h"

namespace App::Sports {
namespace {

// The values are single bits, so several kinds can be joined into one exclusion. None is also what
// the chooser returns when nothing can be drawn.
enum class Shot { None = 0, Drive = 1, Lob = 2, Smash = 4, Drop = 8 };

// The tolerances are fractions of this number: a quarter share is 5000 give or take 500.
constexpr int DRAWS = 20000;

struct Shake {
    REFLECT_RECORD(FIELDS(offsetX, offsetY))
    MinMaxValue offsetX{-1, 1};
    MinMaxValue offsetY{-1, 1};
};

std::map<Shot, int> Draw(const RandomWeightChoicer<Shot>& choicer, std::optional<Shot> exclude = {}) {
    std::map<Shot, int> counts;
    // Leaving out the exclusion is not the same as excluding None, since the latter still removes
    // a key of 0.
    for (int i = 0; i < DRAWS; ++i) ++counts[exclude ? choicer.Choice(*exclude) : choicer.Choice()];
    return counts;
}

TEST(MinMaxValue, DrawsClampsAndInterpolatesWithinItsEnds) {
    Random::Seed(3);
    const MinMaxValue point(3, 3);
    EXPECT_EQ(point.randomValue(), 3);

    const MinMaxValue range(-2, 6);
    // Both start beyond the opposite end of the range, so the first draw replaces them.
    float low = 10, high = -10;
    for (int i = 0; i < 2000; ++i) {
        const float value = range.randomValue();
        low = std::min(low, value);
        high = std::max(high, value);
    }
    EXPECT_GE(low, -2);
    EXPECT_LE(high, 6);
    EXPECT_LT(low, -1.9f);
    EXPECT_GT(high, 5.9f);

    EXPECT_EQ(range.Clamp(-5), -2);
    EXPECT_EQ(range.Clamp(1), 1);
    EXPECT_EQ(range.Clamp(9), 6);
    // The rate is clamped to 0..1, so 1.5 gives the end 6 and not 10.
    EXPECT_EQ(range.Lerp(1.5f), 6);
    EXPECT_EQ(range.Lerp(-1), -2);
    EXPECT_EQ(range.Lerp(0.25f), 0);
}

TEST(MinMaxValue, IsTunedAsAPair) {
    Shake shake;
    OverlayJson(shake, R"({"offsetX": {"min": -0.5, "max": 2}, "offsetY": {"max": 4}})");
    EXPECT_EQ(shake.offsetX, MinMaxValue(-0.5f, 2));
    // An end missing from the JSON keeps its default, here the minimum of -1.
    EXPECT_EQ(shake.offsetY, MinMaxValue(-1, 4));
}

TEST(RandomWeightChoicer, AKeyOfWeightZeroIsNeverDrawn) {
    Random::Seed(5);
    RandomWeightChoicer<Shot> choicer;
    choicer.Add(Shot::Drive, 0);
    choicer.Add(Shot::Lob, 5);
    choicer.Add(Shot::Smash, 0);
    EXPECT_EQ(Draw(choicer), (std::map<Shot, int>{{Shot::Lob, DRAWS}}));

    // A zero weight at the end of the walk, and one between two drawable keys.
    RandomWeightChoicer<Shot> mixed;
    mixed.Add(Shot::Drive, 1);
    mixed.Add(Shot::Lob, 0);
    mixed.Add(Shot::Smash, 1);
    mixed.Add(Shot::Drop, 0);
    const auto counts = Draw(mixed);
    EXPECT_FALSE(counts.contains(Shot::Lob));
    EXPECT_FALSE(counts.contains(Shot::Drop));
    EXPECT_NEAR(counts.at(Shot::Drive), DRAWS / 2, DRAWS / 20);
}

TEST(RandomWeightChoicer, DrawsInProportionAndKeepsTheFirstWeightOfAKey) {
    Random::Seed(7);
    RandomWeightChoicer<Shot> choicer;
    choicer.Add(Shot::Drive, 20);
    choicer.Add(Shot::Lob, 20);
    // A second Add of the same key is ignored. The weights stay 20 each of 80, a quarter; with 60,
    // Lob would take half the draws.
    choicer.Add(Shot::Lob, 60);
    choicer.Add(Shot::Smash, 20);
    choicer.Add(Shot::Drop, 20);
    EXPECT_EQ(choicer.count(), 4u);
    EXPECT_EQ(choicer.WeightOf(Shot::Lob), 20);
    for (const auto& [shot, count] : Draw(choicer)) EXPECT_NEAR(count, DRAWS / 4, DRAWS / 40) << int(shot);

    choicer.Remove(Shot::Drive);
    // Removing a key that is already gone does nothing. Three weights of 20 remain, so each gets a
    // third.
    choicer.Remove(Shot::Drive);
    const auto counts = Draw(choicer);
    EXPECT_FALSE(counts.contains(Shot::Drive));
    EXPECT_NEAR(counts.at(Shot::Smash), DRAWS / 3, DRAWS / 30);
}

TEST(RandomWeightChoicer, ExcludesKeysCoveredByTheBitsAndFallsBackToZero) {
    Random::Seed(9);
    RandomWeightChoicer<Shot> choicer;
    EXPECT_EQ(choicer.Choice(), Shot::None);
    choicer.Add(Shot::None, 50);
    choicer.Add(Shot::Drive, 1);
    choicer.Add(Shot::Lob, 1);
    choicer.Add(Shot::Smash, 1);

    // A key of 0 is covered by any exclusion, even by none.
    EXPECT_FALSE(Draw(choicer, Shot::None).contains(Shot::None));
    EXPECT_TRUE(Draw(choicer).contains(Shot::None));

    // The mask is 1 | 4 = 5. It covers Drive, Smash and the 0 of None, which leaves only Lob.
    const auto counts = Draw(choicer, Shot(int(Shot::Drive) | int(Shot::Smash)));
    EXPECT_EQ(counts, (std::map<Shot, int>{{Shot::Lob, DRAWS}}));
    // 7 covers all the keys added, so the result falls back to zero.
    EXPECT_EQ(choicer.Choice(Shot(7)), Shot::None);

    EXPECT_THROW(choicer.Add(Shot::Drop, -1), std::invalid_argument);
    choicer.Release();
    EXPECT_EQ(choicer.count(), 0u);
    EXPECT_EQ(choicer.Choice(), Shot::None);
}

}  // namespace
}  // namespace App::Sports
