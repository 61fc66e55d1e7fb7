/*
 * Works out the winner, the finish wait, the result records, the score with bonuses and the gauge
 * value from the arguments alone, keeping no state between calls. Ratio turns elapsed time into a
 * share from 0 to 1 for both the time bonus and the gauge.
 */
#include "app/sports/karinn/karinn_rules.h"

namespace App::Sports::Karinn::KarinnRules {

// The challenge can only take a win away. With judge winner 0 and a challenge of 1000, a score of
// 900 returns 1 and exactly 1000 returns 0. A challenge of -1 changes nothing for scores of 0 or
// more.
int GetWinnerIndex(int judgeWinner, bool ignoreChallenge, int userScore, int challengeScore) {
    if (ignoreChallenge || judgeWinner != 0) return judgeWinner;
    return userScore < challengeScore ? 1 : 0;
}

float GetFinishWaitTime(const Parameters::KarinnPlayPhaseParameter& parameter, FinishType finishType, bool userWon) {
    switch (finishType) {
        case FinishType::Break: return userWon ? parameter.breakFinishWinWaitTime : parameter.breakFinishLoseWaitTime;
        case FinishType::Smash: return userWon ? parameter.smashFinishWinWaitTime : parameter.smashFinishLoseWaitTime;
        case FinishType::Special:
            return userWon ? parameter.specialFinishWinWaitTime : parameter.specialFinishLoseWaitTime;
        case FinishType::None: break;
    }
    // With no finish type there is no wait before the result.
    return 0;
}

std::array<PlayResultWork::PlayerResult, 2> MakePlayerResults(std::array<int, 2> points, int userScore,
                                                              int opponentScore, int challengeScore, int winner) {
    PlayResultWork::PlayerResult user;
    user.playerIndex = 0;
    user.rank = winner == 0 ? 0 : 1;
    user.resultRecord = points[0];
    user.rankingRecord = userScore;
    PlayResultWork::PlayerResult opponent;
    opponent.playerIndex = 1;
    opponent.rank = winner == 0 ? 1 : 0;
    opponent.resultRecord = points[1];
    // A challenge score, when there is one, stands in for the opponent's own.
    opponent.rankingRecord = challengeScore >= 0 ? challengeScore : opponentScore;
    return {user, opponent};
}

// The upper bound is tested first, so equal bounds return 1 or 0 and never reach the division.
float Ratio(float value, float from, float to) {
    if (value >= to) return 1;
    if (value <= from) return 0;
    return (value - from) / (to - from);
}

int CalculateScoreWithBonus(const Parameters::KarinnScoreParameter& parameter, int maxValue, int score, int point,
                            int opponentPoint, int perfectBlockingCount, float gameElapsedTime) {
    const int lead = point - opponentPoint;
    // The perfect bonus joins the score before the magnifications, so it is multiplied too.
    const int bonus = lead >= maxValue && perfectBlockingCount == 0 ? parameter.perfectWinValue : 0;
    const auto& byPoint = parameter.pointBonusMagnification;
    float pointMagnification = byPoint.max;
    if (lead < maxValue) {
        // A lead of 1 or less earns the minimum. With maxValue 5, a lead of 3 gives 3/4, so
        // magnifications from 1 to 2 yield 1.75, and a lead of 4 already gives the maximum.
        const float share = lead <= 1 || maxValue <= 1 ? 0 : std::clamp(float(lead) / float(maxValue - 1), 0.0f, 1.0f);
        pointMagnification = std::lerp(byPoint.min, byPoint.max, share);
    }
    const auto& byTime = parameter.timeBonusMagnification;
    const float timeShare = Ratio(gameElapsedTime, parameter.timeBonusTime.min, parameter.timeBonusTime.max);
    const float timeMagnification = std::lerp(byTime.min, byTime.max, timeShare);
    return int(std::nearbyint(timeMagnification * (pointMagnification * float(bonus + score))));
}

float GetGaugeValue(const Parameters::KarinnParameterBase::FloatMinMax& pair,
                    const Parameters::KarinnParameterBase::FloatMinMax& gaugeTime, float gameElapsedTime) {
    return std::lerp(pair.min, pair.max, Ratio(gameElapsedTime, gaugeTime.min, gaugeTime.max));
}

}  // namespace App::Sports::Karinn::KarinnRules
