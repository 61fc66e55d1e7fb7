/*
 * Decides a bout by polling its conditions and fixing the winner once. The creator gives the
 * referee a points condition for each fighter; Judge tests them until they hold, then stores what
 * the ranker's comparison says. Fighters and the winning total are held by pointer or reference,
 * so they must outlive the referee.
 */
#include "app/sports/karinn/judgement/karinn_judgement.h"

namespace App::Sports::Karinn::Judgement {

int Ranker::GetWinnerIndex() const {
    const int first = m_Players[0]->point();
    const int second = m_Players[1]->point();
    if (first > second) return 0;
    if (second > first) return 1;
    return -1;
}

void KarinnJudgementReferee::AddConditioner(Condition condition,
                                            std::unique_ptr<IKarinnJudgementConditioner> conditioner) {
    (condition == Condition::Necessary ? m_Necessary : m_Sufficient).push_back(std::move(conditioner));
}

bool KarinnJudgementReferee::Judge() {
    if (m_Judged) return true;
    // An empty list passes all_of, so a referee from the creator, which adds no necessary
    // condition, rests on the sufficient ones alone.
    const bool necessary = std::ranges::all_of(m_Necessary, [](const auto& each) { return each->Judge(); });
    const bool sufficient =
        m_Sufficient.empty() || std::ranges::any_of(m_Sufficient, [](const auto& each) { return each->Judge(); });
    m_Judged = necessary && sufficient;
    if (!m_Judged) return false;
    // Level points still end the bout: 100 against 100 leaves -1 here while m_Judged is true.
    m_WinnerIndex = m_Ranker.GetWinnerIndex();
    return true;
}

std::unique_ptr<KarinnJudgementReferee> KarinnRefereeCreator::Create(
    const std::array<const IKarinnPointHolder*, 2>& players, const int& maxValue) {
    auto referee = std::make_unique<KarinnJudgementReferee>(Ranker(*players[0], *players[1]), maxValue);
    for (const IKarinnPointHolder* player : players)
        referee->AddConditioner(Condition::Sufficient,
                                std::make_unique<KarinnJudgementConditionsGetPoint>(*player, maxValue));
    return referee;
}

}  // namespace App::Sports::Karinn::Judgement
