/*
 * Decides from a table of small variations whether a finished play may be sent as a challenge
 * letter. For each row CanSend builds a match, its sorted result, the recorded letter and the
 * saved guide state, asks ResultPhaseRanking once and takes the match down again.
 */
#include "app/data/campaign/home_constants.h"
#include "app/data/sports/play_result_work.h"
#include "app/sports/common/ghost/challenge_letter_data_organizer.h"
#include "app/sports/common/phase/result_phase_ranking.h"
#include "app/sports/common/sports_information.h"
#include "tests/app/sports/match_fixture.h"

namespace App::Sports {
namespace {

/// Whether the result's ranking step lets this play be sent, for a match of four whose user ends at `userPlace`.
class LetterSendingTest : public MatchDataTest {
protected:
    // The defaults describe a winner's recorded play that may be sent on a suitable stage, so each
    // refused row changes a single condition.
    struct Play {
        int stageId = 0;
        int userPlace = 0;
        bool recorded = true;
        bool tooLarge = false;
        int letterGuide = 1;
    };

    static bool CanSend(const Play& play) {
        SportsInformation::Create(BootOf(play.stageId));
        auto result = std::make_shared<PlayResultWork>(4, SportsInformation::sportsId());
        for (int place = 0, other = 1; place < 4; ++place) {
            // The user is always player 0; the others take indices 1 to 3 in the places left over,
            // so every index occurs once.
            result->SetSortedPlayerResult(place, {.playerIndex = place == play.userPlace ? 0 : other++, .rank = place});
        }
        SportsInformation::SetPlayResultWork(result);
        auto letter = std::make_shared<ChallengeLetterDataOrganizer>();
        if (play.recorded) letter->SetStream({1, CharacterAlias::Id::Tavrin, {7}}, "");
        letter->DebugForceDataSizeLimit(play.tooLarge);
        SportsInformation::SetChallengeLetterDataOrganizer(letter);
        AppSaveDataUtility::SetEventGuideId(EventGuideId::ChallengeLetterGet, play.letterGuide);
        const bool can = ResultPhaseRanking::CanSendChallenge();
        // The answer is read before this, because the match data it rests on goes here, and the
        // next row creates its own.
        SportsInformation::Release();
        return can;
    }
};

TEST_F(LetterSendingTest, APlayIsSentUnlessLastUnrecordedTooLargeUnexplainedOrOfAChainOrADailyStage) {
    const int race = RaceStage().id();
    const int daily = FindStage([](const StageRow& row) { return row.type() == 3; }).id();
    const int chain = FindStage([](const StageRow& row) { return row.type() == 4; }).id();
    const struct {
        const char* what;
        Play play;
        bool can;
    } cases[] = {
        {"first", {.stageId = race}, true},
        {"third of four", {.stageId = race, .userPlace = 2}, true},
        {"last", {.stageId = race, .userPlace = 3}, false},
        {"no recording", {.stageId = race, .recorded = false}, false},
        {"too large", {.stageId = race, .tooLarge = true}, false},
        {"never had a letter", {.stageId = race, .letterGuide = 0}, false},
        {"daily challenge", {.stageId = daily}, false},
        {"chain", {.stageId = chain}, false},
    };
    for (const auto& [what, play, can] : cases) EXPECT_EQ(CanSend(play), can) << what;
}

}  // namespace
}  // namespace App::Sports
