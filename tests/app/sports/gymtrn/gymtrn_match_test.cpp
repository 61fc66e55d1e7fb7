// A trampoline routine in the whole game: plans that cannot be played end the match, and a start cut short at any
// tick leaves nothing behind.

#include "app/sports/common/phase/phase_control.h"
#include "app/sports/common/sports_boot.h"
#include "app/sports/common/sports_information.h"
#include "app/sports/gymtrn/gymtrn_camera.h"
#include "app/sports/gymtrn/gymtrn_plan_data.h"
#include "app/sports/gymtrn/gymtrn_plan_manager.h"
#include "app/sports/gymtrn/gymtrn_player.h"
#include "app/sports/gymtrn/gymtrn_stadium_root.h"
#include "app/sports/gymtrn/gymtrn_work.h"
#include "tests/app/game_fixture.h"

namespace App::Sports::Gymtrn {
namespace {

class GymtrnMatch : public GameTest {
protected:
    // Starts the game in the stage that the variation names and returns once the sports session
    // exists. The assertion inside ends Boot alone, not the test that called it.
    static void Boot(int variation) {
        SportsBoot::DebugTitleBoot({.sportsId = SportsAlias::Id::Gymtrn, .variationIndex = variation});
        ASSERT_TRUE(StepUntil(SportsInformation::isInstance));
    }
};

TEST_F(GymtrnMatch, PlansThatAreMissingOrCannotBePlayedAreReportedAndTheMatchLeft) {
    auto broken = std::make_shared<GymtrnPlanLevelDataModel>();
    // With a bonus input present, the empty level table is the one thing left to refuse, which
    // gives the "0 plan levels" of the first case.
    broken->m_BonusInputList = {InputType::Tap};
    Assets::Provide(GymtrnStadiumRoot::GetStageDataPath(12), broken);
    // Stage 12 has the broken data provided above, stage 13 has none, so the two take different
    // ways to the same end.
    const std::pair<int, const char*> cases[] = {{12, "cannot be played: 0 plan levels"},
                                                 {13, "no plans for stage 13"}};
    for (const auto& [variation, fault] : cases) {
        Boot(variation);
        WaitFor("HomeSequence");
        // The session must be gone here, or the next Boot would find the old one and stop waiting
        // at once.
        EXPECT_FALSE(SportsInformation::isInstance());
        EXPECT_THAT(Faults::Take(), testing::Contains(testing::HasSubstr(fault)));
    }
}

TEST_F(GymtrnMatch, TheFirstJumpHasNoPlanAndRisesOnTheRisingShotWithNothingToAnnounce) {
    Boot(0);
    WaitFor("SportsSequence");
    ASSERT_TRUE(StepUntil([] {
        const Ref<GymtrnPlayer> performer = GameObject::FindComponent<GymtrnPlayer>();
        // The player does not exist in the first ticks, so the reference is tested before its
        // state is read.
        return performer && performer->isInitialized() && performer->state() == GymtrnPlayer::State::Ready;
    }));
    Tap({375, 760});
    const Ref<GymtrnPlayer> performer = GameObject::FindComponent<GymtrnPlayer>();
    ASSERT_TRUE(StepUntil([&] { return performer->state() == GymtrnPlayer::State::Rising; }, 20));
    GymtrnWork& work = GymtrnWork::instance();
    Step(60);
    EXPECT_TRUE(work.cameras->IsCurrentSubCamera(GymtrnCameraType::Rising));
    ASSERT_TRUE(StepUntil([&] { return performer->state() == GymtrnPlayer::State::Falling; }, 20));
    EXPECT_EQ(work.planManager->score(), 0);
    // The label is expected to be inactive, so the search has to include inactive objects for
    // there to be something to ask.
    EXPECT_FALSE(GameObject::Find("Announces/Score", Inactive::Include)->activeSelf());
    EXPECT_TRUE(work.cameras->IsCurrentSubCamera(GymtrnCameraType::Falling));
    EXPECT_EQ(work.planManager->planLevel(), 0);
}

TEST_F(GymtrnMatch, AStartThatIsCutShortAnywhereLeavesNothingBehind) {
    Boot(0);
    WaitFor("SportsSequence");
    // Asks for the sports phase again, lets it run for the given ticks and counts the transforms,
    // inactive ones included, so that hidden leftovers show up too.
    const auto restart = [](int ticks) {
        SportsInformation::phaseControl()->RequestSportsPhase();
        Step(ticks);
        return GameObject::FindComponents<Transform>(Inactive::Include).size();
    };
    // The count to compare with comes from a restart as well, so both counts follow the same path
    // and the same 240 ticks.
    const size_t objects = restart(240);
    // Shows that 240 ticks are enough to build the player; otherwise two equal counts could both
    // be of a half-built stage.
    ASSERT_TRUE(GameObject::FindComponent<GymtrnPlayer>());
    // Cuts the start at ticks 1, 4, 7 and so on to 37. Each restart interrupts the one before it,
    // and the full restart below interrupts the last.
    for (int ticks = 1; ticks < 40; ticks += 3) restart(ticks);
    EXPECT_EQ(restart(240), objects);

    EXPECT_TRUE(Faults::Take().empty());
}

}  // namespace
}  // namespace App::Sports::Gymtrn
