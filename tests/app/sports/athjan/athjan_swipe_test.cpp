#include <gmock/gmock.h>

#include "app/sports/athjan/athjan_swipe.h"

namespace App::Sports::Athjan {
namespace {

constexpr float MARGIN = 20;

/// The offsets along a path of finger positions, from a swipe started at its first.
std::vector<Vec2> Swipe(std::initializer_list<Vec2> path) {
    AthjanCustomSwipe swipe;
    swipe.StartCustomSwipe(*path.begin());
    std::vector<Vec2> offsets;
    for (const Vec2& position : path) offsets.push_back(swipe.UpdateCustomSwipe(position, MARGIN));
    return offsets;
}

TEST(AthjanSwipeTest, TheRootMovesOnlyWhenTheFingerTurnsBackAndGoesOnForTheMargin) {
    // Right, then back left by 30: the root moves to where the turn is confirmed.
    EXPECT_THAT(Swipe({{100, 0}, {110, 0}, {160, 0}, {150, 0}, {130, 0}, {120, 0}}),
                testing::ElementsAre(Vec2(0, 0), Vec2(0, 0), Vec2(50, 0), Vec2(40, 0), Vec2(0, 0), Vec2(-10, 0)));
    // A turn shorter than the margin, then on to the right: the root stays.
    EXPECT_THAT(Swipe({{100, 0}, {110, 0}, {160, 0}, {150, 0}, {170, 0}}),
                testing::ElementsAre(Vec2(0, 0), Vec2(0, 0), Vec2(50, 0), Vec2(40, 0), Vec2(60, 0)));
    // Up and down never move it.
    EXPECT_THAT(Swipe({{100, 0}, {100, 40}, {100, -30}}), testing::ElementsAre(Vec2(0, 0), Vec2(0, 40), Vec2(0, -30)));
}

TEST(AthjanSwipeTest, SteeringGrowsFromTheLeastSwipeToTheGreatestAndKeepsItsSign) {
    AthjanParameter::Input input;
    input.HandlingMinDistance = 10;
    input.HandlingMaxDistance = 110;
    const std::pair<float, float> cases[] = {{0, 0},     {9.9f, 0},     {10, 0},  {-10, 0},
                                             {60, 0.5f}, {-35, -0.25f}, {110, 1}, {-500, -1}};
    for (const auto& [offset, rate] : cases) EXPECT_FLOAT_EQ(GetHandlingRate(offset, input), rate) << offset;
}

}  // namespace
}  // namespace App::Sports::Athjan
