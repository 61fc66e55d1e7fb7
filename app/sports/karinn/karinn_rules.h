#pragma once

#include "app/data/sports/play_result_work.h"
#include "app/sports/karinn/karinn_parameter.h"

/// The arithmetic of a karate bout that the work hub, the phase and the fighters share.
namespace App::Sports::Karinn::KarinnRules {

/// The judge's winner (0, 1, or -1 on level points). Unless `ignoreChallenge`, a win of the user becomes a loss
/// when its score stays below `challengeScore` (-1 outside a challenge letter).
int GetWinnerIndex(int judgeWinner, bool ignoreChallenge, int userScore, int challengeScore);

/// How the loser fell, as the finish wait reads it.
enum class FinishType { None, Break, Smash, Special };
/// The wait in Finish before the result: by the loser's fall, and whether the judge's winner was player 0.
float GetFinishWaitTime(const Parameters::KarinnPlayPhaseParameter& parameter, FinishType finishType, bool userWon);

/// The two fighters' results: the points as the record, the scores for rankings (player 1's is the challenger's
/// score in a challenge letter). The user ranks first only on a win; a draw is its loss.
std::array<PlayResultWork::PlayerResult, 2> MakePlayerResults(std::array<int, 2> points, int userScore,
                                                              int opponentScore, int challengeScore, int winner);

/// A fighter's final score: the perfect-win bonus, then the point-lead and time multipliers, to the nearest
/// integer (halves to even).
int CalculateScoreWithBonus(const Parameters::KarinnScoreParameter& parameter, int maxValue, int score, int point,
                            int opponentPoint, int perfectBlockingCount, float gameElapsedTime);

/// A gain of the special gauge at this time of the bout: `pair` blended over `gaugeTime`.
float GetGaugeValue(const Parameters::KarinnParameterBase::FloatMinMax& pair,
                    const Parameters::KarinnParameterBase::FloatMinMax& gaugeTime, float gameElapsedTime);

/// 0 at or below `from`, 1 at or above `to`, linear between; a step at `to` when the two meet.
float Ratio(float value, float from, float to);

}  // namespace App::Sports::Karinn::KarinnRules
