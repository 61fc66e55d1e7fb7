/*
 * Keeps score for the match: a point updates the count, serve and deuce first, then the rank
 * score, and the streak last. The functions hold no state of their own, so the caller's metadata
 * carries everything from one point to the next.
 */
#include "app/sports/tabsin/tabsin_point_rule.h"

#include "app/data/sports/play_result_work.h"

namespace App::Sports::Tabsin {

void TabsinPointRule::AwardPoint(TabsinMetaData& m, const AddPointMessage& point, bool challengeLetter) {
    const int scorer = point.playerIndex;
    // Thrown before the first change, so a bad index leaves the match state untouched.
    if (scorer < 0 || scorer > 1) throw std::out_of_range("a table-tennis point goes to player 0 or 1");
    ++m.points[size_t(scorer)];
    if (++m.currentServeCount >= m.currentServeChangeCount) {
        m.currentServerPlayerIndex = TabsinMetaDataManager::GetEnemyPlayerIndex(m.currentServerPlayerIndex);
        m.currentServeCount = 0;
        m.isChangeServer = true;
    }
    // With a win point of 7, 6-6 raises it to 8 and 7-7 to 9, so a lead of two is always needed.
    if (m.points[0] == m.points[1] && m.currentWinPoint == m.points[0] + 1) {
        m.currentWinPoint = m.points[0] + 2;
        m.currentServeChangeCount = TabsinPlayerConstants::SERVE_CHANGE_COUNT_ON_DEUCE;
        m.isDeuce = true;
    }
    if (!(scorer == 1 && challengeLetter)) {
        Fwk::ReactiveField<int>& score = m.scores[size_t(scorer)];
        // The streak goes in as it stood before this point, since it is counted further down.
        score.SetValue(score.Value() + PointScore(point, m.continuosGetPointCount));
    }
    if (scorer == m.prevGetPointPlayerIndex) ++m.continuosGetPointCount;
    m.prevGetPointPlayerIndex = scorer;
}

int TabsinPointRule::PointScore(const AddPointMessage& point, int continuosGetPointCount) {
    const float base = point.isSmash ? 40.0f : 20.0f;
    const float own = point.isSpModeByMySelf ? 1.5f : 1.0f;
    const float opponent = point.isSpModeByOpponentPlayer ? 2.0f : 1.0f;
    // A smash with both specials on and a streak of 2 gives 40 * 1.5 * 2 + 20 = 140.
    return int(base * own * opponent + float(continuosGetPointCount) * 10.0f);
}

int TabsinPointRule::FinalBonus(int pointDiff, float playElapsedTime, int baseFinalBonusTime) {
    const float base = float(baseFinalBonusTime);
    // A base of 100 after 20 seconds leaves 40. The inner max keeps the upper bound from falling
    // below the lower one, which clamp requires.
    const float timeBonus = std::clamp(base - 3.0f * playElapsedTime, 0.0f, std::max(0.0f, base));
    const int whitewash = pointDiff == TabsinPlayerConstants::MAX_POINT ? 90 : 0;
    return int(timeBonus + float(4 * pointDiff + whitewash));
}

void TabsinPointRule::SetupResult(const TabsinMetaDataManager& manager, PlayResultWork& result) {
    const bool userWon = manager.isWinPlayer();
    for (int index = 0; index < 2; ++index) {
        PlayResultWork::PlayerResult player;
        player.playerIndex = index;
        // Rank 0 is the winner: if the user lost, index 0 gets 1 and index 1 gets 0.
        player.rank = (index == 0) == userWon ? 0 : 1;
        player.resultRecord = manager.points()[size_t(index)];
        player.rankingRecord = index == 0 ? manager.userRankScore() : manager.comRankScore();
        result.SetPlayerResult(player);
    }
    result.MakeSortedPlayerResult();
}

}  // namespace App::Sports::Tabsin
