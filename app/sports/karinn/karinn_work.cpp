/*
 * Publishes the bout's work object as the current one, takes the score to beat from a challenge
 * letter, and joins the referee's verdict with that score to name the winner.
 */
#include "app/sports/karinn/karinn_work.h"

#include "app/sports/common/ghost/challenge_letter_data_organizer.h"
#include "app/sports/common/sports_information.h"
#include "app/sports/karinn/karinn_rules.h"

namespace App::Sports::Karinn {

REGISTER(KarinnSequenceInitializer);
REGISTER(KarinnWork);

void KarinnWork::OnCreate() {
    s_Instance = this;
    if (SportsInformation::isInstance() && SportsInformation::IsBootStatus(SportsBootStatus::Bit::ChallengeLetter)) {
        // A letter that carries no score is beaten by any.
        const auto letters = SportsInformation::challengeLetterDataOrganizer();
        const std::vector<int>* data = letters ? &letters->GetOutputData() : nullptr;
        challengeScore = data && !data->empty() ? data->front() : 0;
    }
}

void KarinnWork::OnDestroy() {
    // Cleared only by its owner, so an old work destroyed late can't wipe out a newer one.
    if (s_Instance == this) s_Instance = nullptr;
}

int KarinnWork::GetWinnerIndex(bool ignoreChallenge, int userScore) const {
    // Without a referee the bout counts as level.
    const int judged = m_JudgementReferee ? m_JudgementReferee->winnerIndex() : -1;
    return KarinnRules::GetWinnerIndex(judged, ignoreChallenge, userScore, challengeScore);
}

}  // namespace App::Sports::Karinn
