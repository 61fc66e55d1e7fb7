/*
 * Checks the running events at two levels. The first tests call the speed, meter, slide and course
 * calculations directly with small numbers, and one runs the lane loader by hand on a broken path.
 * The later ones boot whole races and steer or watch the runners through SportsInformation, whose
 * work data exists once the sequence has started.
 */
#include <gmock/gmock.h>

#include "app/data/sports/play_result_work.h"
#include "app/sports/athhun/athhun_hurdle_parameter.h"
#include "app/sports/athhun/athhun_player.h"
#include "app/sports/athhun/athhun_stadium_root.h"
#include "app/sports/athhun/athhun_track_lane_controller.h"
#include "app/sports/common/sports_boot.h"
#include "app/sports/common/sports_information.h"
#include "app/sports/common/track/track_motion.h"
#include "app/sports/common/track/track_player.h"
#include "app/sports/global/sports_debug_menu.h"
#include "framework/resource/resource_loader.h"
#include "tests/app/game_fixture.h"

namespace App::Sports::Athhun {
namespace {

class TrackTest : public Testing::EngineTest {};

// The velocity is passed by reference and updated, while the distance is returned. From 3 to 2 at
// rate 4 the target is reached after 0.25: 2.5 * 0.25 + 2 * 0.75 = 2.125. Using the final or the
// average speed for the whole step would miss that.
TEST_F(TrackTest, AStepCoversTheExactDistanceWhetherOrNotItReachesTheTarget) {
    struct Case {
        float from, target, rate, velocity, distance;
    };
    for (const Case& step :
         {Case{0, 10, 2, 2, 1}, {0, 1, 2, 1, 0.75f}, {3, 0, 1, 2, 2.5f}, {3, 2, 4, 2, 2.125f}, {2, 2, 0, 2, 2}}) {
        float velocity = step.from;
        EXPECT_FLOAT_EQ(ApproachVelocity(velocity, step.target, step.rate, 1), step.distance);
        EXPECT_FLOAT_EQ(velocity, step.velocity);
    }
}

// The list gives the speeds at which the five segments end. Speed 3 fills two segments and half of
// the one from 2 to 4, so 0.4 + 0.1 = 0.5. Anything above 16 stays at 1.
TEST_F(TrackTest, EachSegmentIsAFifthOfTheDial) {
    for (const auto& [velocity, rate] : {std::pair{0.0f, 0.0f}, {1, 0.2f}, {3, 0.5f}, {16, 1}, {99, 1}}) {
        EXPECT_FLOAT_EQ(GetSpeedMeterRate(velocity, {1, 2, 4, 8, 16}), rate);
    }
}

TEST_F(TrackTest, TheStartSlideFadesOutAndOneOfNoLengthIsNone) {
    AthhunParameter::Player player;
    player.StartSlideDistance = {10, 10, -20};
    EXPECT_EQ(AthhunTrackLaneController::GetStartSlide(player, 1), Vec3(0));

    player.StartSlideTrackTimeStart = 0.5f;
    // Both x and z are the distance times -0.05, and the height is dropped.
    EXPECT_EQ(AthhunTrackLaneController::GetStartSlide(player, 0.75f), Vec3(-0.5f, 0, 1));
    EXPECT_EQ(AthhunTrackLaneController::GetStartSlide(player, 0.25f), Vec3(0));
}

// Five hurdles are asked for but transform2 has three entries, so the count becomes 3 and a single
// fault is recorded.
TEST_F(TrackTest, ACourseIsCutToItsShortestListAndReported) {
    AthhunHurdleParameter::HurdleObject course;
    course.transform2.resize(3);
    course.SetHurdleCount(5);
    EXPECT_EQ(course.GetHurdleCount(), 3);
    EXPECT_EQ(Faults::Take().size(), 1u);
}

// Builds just the services the loader needs, without booting a game, and supplies one lane's path
// with no points.
TEST_F(TrackTest, AnUnusableLanePathEndsTheLoadWithAFault) {
    const Ref<GameObject> services = GameObject::Create("Services");
    services->AddComponent<Fwk::ResourceLoader>();
    services->AddComponent<Fwk::GameObjectOrganizer>();
    Fwk::GameObjectOrganizer::SetManagedLevel(Fwk::GameObjectOrganizer::MANAGED_LEVEL::SEQUENCE);
    SportsBootParameter boot;
    boot.sportsId = SportsAlias::Id::Athhun;
    SportsInformation::Create(boot);
    const auto empty = std::make_shared<TextAsset>();
    empty->text = R"({"points": []})";
    Assets::Provide("PathData/TrackLanePassAthhun_TrackLane_TrackLane04", empty);

    AthhunTrackLaneController lanes;
    lanes.StartTask(lanes.Initialize());
    Step(10);
    // Released before the check, so that the shared information does not outlive the test.
    SportsInformation::Release();
    EXPECT_THAT(Faults::Take(), testing::ElementsAre(testing::HasSubstr("TrackLane04\" is unusable")));
}

using Hurdles = GameTest;

// Lands the same runner from two interrupted jumps: one ended by a hurdle hit, the other by
// crossing the finish. Each time the height is first checked to be above 0.1, or the landing would
// prove nothing.
TEST_F(Hurdles, ARunnerWhoseFlightIsCutShortComesDown) {
    SportsBoot::DebugTitleBoot({.sportsId = SportsAlias::Id::Athhun, .comAiLevel = {0, 99, 0, 0}});
    WaitFor("SportsSequence");
    const Ref<AthhunPlayer> runner = SportsInformation::work<TrackWork>()->player.at(1).As<AthhunPlayer>();
    const auto height = [&] { return runner->transform()->position().y; };
    const auto tell = [&](MessageData&& message) { static_cast<PlayerBase&>(*runner).RecieveMessage(message); };

    ASSERT_TRUE(StepUntil([&] { return runner->currentHurdleIndex() == 1 && height() == 0; }, 30));
    tell(MessageData(AthhunMessageId::SpringJump2));
    Step(10);
    tell(HurdleHitData(1));
    EXPECT_GT(height(), 0.1f);
    EXPECT_TRUE(StepUntil([&] { return height() == 0; }, 1)) << "after a hit";

    const float finish = AthhunStadiumRoot::instance().goalLineCommonR()->transform()->position().x;
    // Runners move towards smaller x, so this waits for the last 0.4 before the line. A jump
    // started there is still in the air when the Goal status is set.
    ASSERT_TRUE(
        StepUntil([&] { return !runner->nextHurdle() && runner->transform()->position().x < finish + 0.4f; }, 60));
    tell(MessageData(AthhunMessageId::SpringJump));
    ASSERT_TRUE(StepUntil([&] { return runner->playerStatusBit().Test(TrackPlayer::Status::Goal); }));
    EXPECT_GT(height(), 0.1f);
    EXPECT_TRUE(StepUntil([&] { return height() == 0; }, 1)) << "after the finish";
}

using Sprint = GameTest;

// Nobody presses anything in either race. With the switch on, the strong level given to lane 0
// wins with rank 0; with it off, the idle user comes last with rank 3. IsUser stays true in both,
// so it cannot tell who is driving.
TEST_F(Sprint, WhileComAllIsOnTheComputerRunsTheUsersLaneToo) {
    const auto race = [](bool comAll) {
        SportsDebugMenu::SetComAll(comAll);
        SportsBoot::DebugTitleBoot({.sportsId = SportsAlias::Id::Ath10n, .comAiLevel = {99, 0, 0, 0}});
        WaitFor("SportsSequence");
        const Ref<TrackPlayer> user = SportsInformation::work<TrackWork>()->player.at(0);
        EXPECT_TRUE(user->IsUser());
        EXPECT_EQ(user->IsDrivenByCom(), comAll);
        EXPECT_TRUE(StepUntil([] { return bool(GameObject::Find("UISportsResult")); }, 60));
        return SportsInformation::playResultWork()->GetPlayerResult(0).rank;
    };
    EXPECT_EQ(race(true), 0);
    EXPECT_EQ(race(false), 3);
}

}  // namespace
}  // namespace App::Sports::Athhun
