/*
 * Keeps the state of one game and turns each won rally into serve, streak, deuce, advantage, match
 * point and winner. Point does the work: it raises the score, passes the serve to the scorer, then
 * tests the endings in a fixed order, cap first. The two targets are read through pointForWin and
 * pointForEnd, so a debug override takes effect everywhere at once. The ranking score is a
 * separate tally, fed one condition at a time and handed to PushResult by the caller.
 */
#include "app/sports/badsin/badsin_game_status.h"

#include "app/data/sports/play_result_work.h"

namespace App::Sports::Badsin {

void BadsinGameStatus::SetRule(int pointForWin, int pointForEnd, int overrideGamePoint) {
    m_PointForWin = pointForWin;
    m_PointForEnd = pointForEnd;
    m_OverrideGamePoint = overrideGamePoint;
}

int BadsinGameStatus::pointForWin() const {
    // Both targets become the largest int, so no score reaches them and the game goes on.
    if (m_OverrideGamePoint == EndlessGamePoint) return std::numeric_limits<int>::max();
    return m_OverrideGamePoint >= 1 ? m_OverrideGamePoint : m_PointForWin;
}

int BadsinGameStatus::pointForEnd() const {
    if (m_OverrideGamePoint == EndlessGamePoint) return std::numeric_limits<int>::max();
    // An override also moves the cap: 5 gives a win at 5 and a cap of 25.
    return m_OverrideGamePoint >= 1 ? m_OverrideGamePoint + 20 : m_PointForEnd;
}

void BadsinGameStatus::Initialize() {
    m_ServePlayerIndex = 0;
    m_StreakCount = 0;
    m_IsServiceOver = m_PointCauseByOut = m_IsMatchPoint = m_IsTriggeredDuece = m_IsGame = false;
    m_LastPointPlayerIndex = m_WonPlayerIndex = m_AdvantagePlayerIndex = NotExists;
    m_IsServeFromLeft = IsServeFromLeft(m_Points[0]);
    m_Points = {0, 0};
    ResetForNextGame();
}

void BadsinGameStatus::ResetForNextGame() {
    m_IsServed = false;
    m_Receiver = {};
}

bool BadsinGameStatus::IsTriggerDuece() const {
    return isTie() && m_Points[0] == pointForWin() - 1;
}

void BadsinGameStatus::Win(int playerIndex) {
    m_WonPlayerIndex = playerIndex;
    m_IsMatchPoint = false;
    m_IsGame = true;
}

void BadsinGameStatus::Point(int playerIndex, bool causeByOut) {
    // The index addresses m_Points directly, so anything but 0 or 1 throws before any state
    // changes.
    if (playerIndex < 0 || playerIndex > 1) throw std::out_of_range("a badminton point goes to player 0 or 1");
    const int score = ++m_Points[size_t(playerIndex)];
    m_PointCauseByOut = causeByOut;
    // Read before the serve passes on below; afterwards the scorer would always look like the
    // server.
    const bool wasServing = playerIndex == m_ServePlayerIndex;
    m_IsServiceOver = !wasServing;
    m_ServePlayerIndex = playerIndex;
    m_IsServeFromLeft = IsServeFromLeft(score);
    // The first point after taking the serve counts 0, the next 1.
    m_StreakCount = wasServing ? m_StreakCount + 1 : 0;

    // The cap comes first, so at 29-29 with a cap of 30 the next point wins without an advantage.
    if (score >= pointForEnd()) {
        Win(playerIndex);
    } else if (m_IsTriggeredDuece) {
        if (playerIndex == m_AdvantagePlayerIndex) {
            Win(playerIndex);
        } else {
            // With a target of 11, 11-10 after deuce gives the advantage and match point; 11-11
            // clears both, while 29-29 is match point for either side.
            m_AdvantagePlayerIndex = isTie() ? NotExists : playerIndex;
            m_IsMatchPoint = isTie() ? score == pointForEnd() - 1 : true;
        }
    } else if (IsTriggerDuece()) {
        m_IsMatchPoint = false;
        m_IsTriggeredDuece = true;
    } else if (score >= pointForWin()) {
        Win(playerIndex);
    } else if (score == pointForWin() - 1) {
        m_IsMatchPoint = true;
    }
    m_LastPointPlayerIndex = playerIndex;
}

void BadsinGameStatus::PushResult(PlayResultWork& result, int rankingScore,
                                  std::optional<int> challengeRankingScore) const {
    for (int index = 0; index < 2; ++index) {
        PlayResultWork::PlayerResult player;
        player.playerIndex = index;
        // While nobody has won, m_WonPlayerIndex is -1 and both players get rank 1.
        player.rank = index == m_WonPlayerIndex ? 0 : 1;
        player.resultRecord = m_Points[size_t(index)];
        if (index == 0) player.rankingRecord = rankingScore;
        if (index == 1 && challengeRankingScore) player.rankingRecord = *challengeRankingScore;
        result.SetPlayerResult(player);
    }
    result.MakeSortedPlayerResult();
}

int BadsinRankingScore::Get(Condition condition, int arg) const {
    const Amounts& a = m_Amounts;
    switch (condition) {
        case Condition::PointDelta: return arg * a.pointDelta;
        case Condition::Shot: return arg != 0 ? a.shotJust : a.shot;
        case Condition::Smash: return arg != 0 ? a.smashJust : a.smash;
        case Condition::SpSmash: return a.spSmash;
        case Condition::ReceivedSmash: return a.receivedSmash;
        case Condition::ReceivedSpSmash: return a.receivedSpSmash;
        case Condition::Streak: return arg * a.streak;
        case Condition::LoveGame: return a.loveGame;
        // With a maximum of 1000 and 2 a second, 300 seconds leave 400; from 500 seconds on it is
        // 0.
        case Condition::PlayTime: return std::max(0, a.playTimeMax - arg * a.subPlayTimePerSecond);
    }
    return 0;
}

void BadsinRankingScore::Add(Condition condition, int arg) {
    // Summed in 64 bits so that the addition cannot overflow before the cap: 999990 + 50 gives
    // 999999.
    m_Score = int(std::min<int64_t>(Max, int64_t(m_Score) + Get(condition, arg)));
}

}  // namespace App::Sports::Badsin
