/*
 * Checks the result screen's rewards and rival rows, the window that asks for the play fee, the
 * camera flights and pictures of each sport, and the choice of where a resumed match leads. The
 * screen tests read labels by path after playing an animation. The fee window is judged by the
 * callbacks it fires, in order. The sports are checked against the assets, and the resume check is
 * a plain decision on a message, with no UI at all.
 */
#include "app/data/playable.h"
#include "app/data/sports/sports_constants.h"
#include "app/data/sports_data_utility.h"
#include "app/sequence/check_resumable_match/check_resumable_match.h"
#include "app/sports/common/camera/camera_animation_table.h"
#include "app/ui/common/icons/ui_common_icon_profile.h"
#include "app/ui/sports/result/ui_sports_result.h"
#include "app/ui/sports_before/ui_window_check_tp.h"
#include "engine/animation/animator.h"
#include "framework/input/input_organizer.h"
#include "schema/api/Api.pb.h"
#include "tests/app/ui/ui_fixture.h"

namespace App {
namespace {

using namespace UI::Sports::Results;

class ResultScreen : public UITest {
protected:
    ResultScreen() {
        // The organizer is made before the screen, and only when there is none yet, so that a
        // second one is not added.
        if (!Fwk::InputOrganizer::isExistInstance()) Build(R"({"components": [{"type": "InputOrganizer"}]})");
        m_Screen = Create<UISportsResultController>("Prefabs/UI/Sports/Result/UISportsResult", 0);
    }

    static bool IsShown(std::string_view path) { return bool(GameObject::Find(path)); }

    Ref<UISportsResultController> m_Screen;
};

TEST_F(ResultScreen, ABoostCountsOnFromThePlainGain) {
    // The balance rises by 300, from 900 to 1200. The gain opens at the plain 200 and counts on to
    // 300, which is 200 × 1.5, the factor that 150 shows as. A boost of 100 is no boost, so
    // MaterialBoost stays hidden, as does the first material with its count of 0.
    m_Screen->PlayRewardAnimation(
        {.materials = {0, 4}, .currentTp = 900, .nextTp = 1200, .boostTpValue = 150, .boostSpiritValue = 100},
        Note("done"));
    EXPECT_EQ(TextOf("Gain"), "+200");
    EXPECT_EQ(TextOf("Balance/Count"), "900");
    EXPECT_EQ(TextOf("TpBoost/Label"), "TP boost ×1.5");
    EXPECT_FALSE(IsShown("MaterialBoost") || IsShown("Material1"));

    StepSeconds(3);
    Tap({10, 10});
    EXPECT_EQ(TextOf("Gain"), "+300");
    EXPECT_EQ(TextOf("Balance/Count"), "1,200");
    EXPECT_EQ(TextOf("Material2/Count"), GetText(1170) + "4");
    EXPECT_EQ(m_Calls, std::vector<std::string>{"done"});
}

TEST_F(ResultScreen, ALetterShowsBothPlayersWithFlagsAndRankingRecords) {
    PlayerParam own;
    own.m_CharacterId = own.zorCodeId = 1;
    own.m_IsPlayer = own.m_IsVersus = true;
    own.m_Type = Type::Ghost;
    // The two differ only in which one is the player, so any difference between their rows comes
    // from that flag.
    PlayerParam other = own;
    other.m_IsPlayer = false;
    m_Screen->SetViewType(Type::Ghost);
    // The player goes in second, and it is the second row that is expected to carry the new mark.
    m_Screen->SetParams(std::array{other, own});
    m_Screen->PlayPersonalBestRecord({});

    for (const std::string row : {"Rival1/", "Rival2/"}) {
        EXPECT_TRUE(IsShown(row + "Own") && IsShown(row + "Ranked") && IsShown(row + "Flag")) << row;
        EXPECT_FALSE(IsShown(row + "Simple") || IsShown(row + "Rank")) << row;
    }
    EXPECT_TRUE(IsShown("Rival2/New"));
    EXPECT_FALSE(IsShown("Rival1/New"));
}

using MatchEntry = UITest;

TEST_F(MatchEntry, TheFeeWindowTakesOneAnswerAndAcceptsAnExactBalance) {
    using Window = UI::BeforeMatch::UIWindowCheckTPController;
    const Ref<Window> window = Create<Window>(Window::PATH);
    // Balance and price are equal, the least with which Yes can still be taken.
    window->ShowPlay(1500, 1500, Note("yes"), Note("cancel"), Note("closed"));
    Settle();
    EXPECT_EQ(TextOf("Confirm/Message"), "Spend 1,500 TP to play this stage?");
    TapOn("Yes");
    // Called directly while the window is closing on Yes; the late answer is dropped, and "cancel"
    // never appears in the calls.
    window->OnClickCancel();
    Settle();
    EXPECT_EQ(m_Calls, (std::vector<std::string>{"yes", "closed"}));
}

TEST_F(MatchEntry, EverySportHasItsFlightsAndPictures) {
    namespace Table = Sports::CameraAnimationTable;
    const Ref<Animator> animator = GameObject::Create("Camera")->AddComponent<Animator>();
    animator->gameObject()->AddComponent("Camera");
    // Walks the ids by number from 0 to Karinn inclusive, so a sport placed after Karinn would go
    // unchecked.
    for (int id = 0; id <= ToInt(SportsAlias::Id::Karinn); ++id) {
        const auto sport = SportsAlias::Id(id);
        for (const auto& flight :
             {Table::GetResultCameraAnimationData(sport), Table::GetBossIntroductionCameraAnimationData(sport)}) {
            animator->SetController(std::dynamic_pointer_cast<AnimatorController>(Assets::Load(flight.loadFilepath)));
            // The file loading is not enough: the controller must also hold a state with the
            // flight's own name.
            EXPECT_TRUE(animator->HasState(flight.playFilename)) << flight.playFilename;
        }
        // Id 0 and sports without a playable row are still held to their flights, but not to the
        // two pictures.
        if (id == 0 || !Playable::HasRow(SportsConstants::GetModuleName_PascalCase(sport))) continue;
        const std::string picture = "Prefabs/UI/SportsBefore/gui_ss_" + SportsDataUtility::GetSportsIdName(sport);
        EXPECT_TRUE(Assets::Exists(picture + "00") && Assets::Exists(picture + "01")) << picture;
    }
}

TEST(ResumeCheck, ALetterComesFirstAndAScoredMatchIsOnlyRanked) {
    using Check = Sequence::CheckResumableMatch;
    using enum Check::NextSequenceState;
    // One answer is filled further at each step and nothing is cleared, so each new result shows
    // that the added field outranks those before it.
    Check::Answer answer;
    EXPECT_EQ(Check::Decide(answer), Home);
    answer.mutable_match()->set_stageid(101);
    EXPECT_EQ(Check::Decide(answer), Match);
    answer.mutable_match()->set_state(2);
    EXPECT_EQ(Check::Decide(answer), RegisterRanking);
    answer.mutable_challengeletter()->set_matchid("7");
    // The match is still set and in state 2, yet the letter decides.
    EXPECT_EQ(Check::Decide(answer), Challenge);
}

}  // namespace
}  // namespace App
