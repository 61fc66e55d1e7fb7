#pragma once

#include "app/sports/fenein/fenein_constants.h"
#include "framework/core/reactive_field.h"

namespace App::Sports::Fenein {

class FeneinWork;

namespace Player {
class FeneinPlayer;
}

/// The running data of a bout: positions, scores and rank scores, over all its exchanges.
struct FeneinMetaData {
    Fwk::ReactiveField<float> userCharaPosX{0.0f};
    Fwk::ReactiveField<float> comCharaPosX{0.0f};
    Fwk::ReactiveField<int> userRankScore{0};
    /// In a challenge letter, the challenger's recorded score.
    Fwk::ReactiveField<int> comRankScore{0};
    int userAttackHigh = 0, userAttackLow = 0, userPower = 0, comAttackHigh = 0, comAttackLow = 0, comPower = 0;
    /// Scaled seconds of play over the whole bout.
    float gameElapsedTime = 0;
    /// The exchange's point is decided: later hits and line-outs of it count for nothing.
    bool setEnd = false;
    /// The user's points in a row scored by a hit.
    int comboCount = 0;
    int latestHitColliderId = -1;
    std::array<int, 2> score{0, 0};
    int userFinalRankScore = 0;
    /// Whether a challenge letter's score is to be beaten.
    bool isChallengeLetter = false;

    bool isSetEnd() const { return setEnd; }
    int userScore() const { return score[0]; }
    int comScore() const { return score[1]; }
    int currentMaxScore() const { return std::max(score[0], score[1]); }
    int diffScore() const { return std::abs(score[0] - score[1]); }
    /// Against a letter the user must beat its score; otherwise the touches decide.
    bool isWinPlayer() const;
    /// The rank score with the bout's lead and pace: up to twice for a 5-0, and up to twice for 30 s of play.
    static int FinalRankScore(int rankScore, int diffScore, float gameElapsedTime);
};

/// Questions about the bout that the fencers, the computer and the cameras ask.
class FeneinMetaDataManager {
public:
    FeneinMetaDataManager(FeneinMetaData& metaData, FeneinWork& work) : m_MetaData(&metaData), m_Work(&work) {}

    FeneinMetaData& metaData() const { return *m_MetaData; }
    float userCharaPosX() const { return m_MetaData->userCharaPosX.Value(); }
    float comCharaPosX() const { return m_MetaData->comCharaPosX.Value(); }
    float characterDistance() const { return std::abs(userCharaPosX() - comCharaPosX()); }
    Vec3 GetCharactersMidPos() const;
    Vec3 latestHitPos() const;
    /// The nearest x that the computer may stand at, and the farthest the user may.
    float userCharaSpaceSidePosX() const;
    float comCharaSpaceSidePosX() const;
    Vec3 UserCharacterClampPositionX(Vec3 position) const;
    Vec3 ComCharacterClampPositionX(Vec3 position) const;
    static bool IsUserCharacterLineOutPos(Vec3 position) { return position.x < FeneinConstants::LeftEndLinePosX; }
    static bool IsComCharacterLineOutPos(Vec3 position) { return position.x > FeneinConstants::RightEndLinePosX; }
    bool IsNearLineOut(const Player::FeneinPlayer& player) const;
    /// The other fencer reels from a parry.
    bool PossibleRepost(const Player::FeneinPlayer& player) const;
    bool InAttackRange(int playerIndex, float noise) const;
    float GetAttackRangeDistance(int playerIndex, float noise) const;
    static bool isMatchPointScore(int score) { return std::abs(score - FeneinConstants::MaxScore) == 1; }
    bool isGameSet() const { return m_MetaData->currentMaxScore() >= FeneinConstants::MaxScore; }
    bool isSetEnd() const { return m_MetaData->setEnd; }

private:
    FeneinMetaData* m_MetaData;
    FeneinWork* m_Work;
};

/// The rank score of each kind of point and miss.
class FeneinRankScoreOrganizer {
public:
    explicit FeneinRankScoreOrganizer(FeneinWork& work) : m_Work(&work) {}

    int GetRankScore(RankScoreActionType type) const;
    /// What a point means for the user's rank score: a push-out scores only against the user.
    static RankScoreActionType Convert(int getPointPlayerIndex, ActionEfficacyType pointType);

private:
    FeneinWork* m_Work;
};

}  // namespace App::Sports::Fenein
