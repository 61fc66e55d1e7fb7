#pragma once

#include "app/sports/tabsin/tabsin_meta_data.h"

namespace App::Sports {
class PlayResultWork;
}

namespace App::Sports::Tabsin {

/// How a point changes the game and the rank scores, and what the end of the game adds.
struct TabsinPointRule {
    /// The points, the serve's turn, deuce, the scorer's rank score and the streak. In a challenge letter's match the
    /// computer's rank score is the letter's and never grows.
    static void AwardPoint(TabsinMetaData& metaData, const AddPointMessage& point, bool challengeLetter);
    /// What one point adds to its scorer's rank score.
    static int PointScore(const AddPointMessage& point, int continuosGetPointCount);
    /// What a user's win on points adds at the end: the time bonus, 4 a point of lead, 90 for a whitewash.
    static int FinalBonus(int pointDiff, float playElapsedTime, int baseFinalBonusTime);
    /// Both players' ranks, points and rank scores.
    static void SetupResult(const TabsinMetaDataManager& manager, PlayResultWork& result);
};

}  // namespace App::Sports::Tabsin
