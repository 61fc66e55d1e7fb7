#pragma once

#include "app/sports/aqudvn/aqudvn_score.h"
#include "app/sports/aqudvn/aqudvn_ui_organizer.h"
#include "app/sports/common/effect/effect_table.h"
#include "app/sports/common/ghost/ghost_controller.h"
#include "app/sports/common/sports_rank_organizer.h"
#include "app/sports/common/sports_sequence.h"
#include "app/sports/common/work_base.h"

namespace App::Sound {
class AisacController;
}

namespace App::Sports {
class GhostViewController;
}

namespace App::Sports::Aqudvn {

class AqudvnCameraOrganizer;
class AqudvnItem;
class AqudvnParameter;
class AqudvnPlayer;
class AqudvnStadiumRoot;

/// The match's messages; besides them the diver sends `Goal` as it reaches the water or a foul.
namespace AqudvnMessageId {
enum : int {
    StartInput = 1000,
    StartInputStart = 1001,
    StartInputCancel = 1002,
    StartInputGhostPlayStart = 1003,
    StartInputGhostPlayEnd = 1004,
    NextEnd = 1005,
    HitObject = 1006,
    FinishSports = 1007,
};
}

/// What the phase's start creates in advance.
namespace AqudvnEffectCache {
std::vector<EffectTable::ID> Table();
}

/// Turns on the picture of the scene that the water refracts.
class AqudvnSequenceInitializer : public SportsSequenceInitializerBase {
    REFLECT(AqudvnSequenceInitializer, SportsSequenceInitializerBase)

public:
    Task Initialize() override;
    void Release() override;
};

/// What the phase, the diver, the stadium and the cameras of one match share, and the score of every end.
class AqudvnWork : public EventWork<AqudvnWork> {
    REFLECT(AqudvnWork, WorkBase, FIELDS(m_CurrentEnd, m_EntryCount))

public:
    static constexpr int RECORD_ROWS = 4;

    /// Null outside a play of the event.
    static Ref<AqudvnWork> current();

    void Initialize();

    std::vector<Ref<AqudvnPlayer>> player;
    Ref<AqudvnParameter> parameter;
    Ref<AqudvnStadiumRoot> stadium;
    /// Empty objects that the cameras follow: the flight, moved by the diver, and the look-back.
    Ref<GameObject> cameraTargetInJumping;
    Ref<GameObject> cameraTargetLookBack;
    Ref<Sound::AisacController> crowd;
    Ref<AqudvnCameraOrganizer> cameras;
    /// In a challenge letter: the challenger's recorded dives and the icon that loops the one of this end while the
    /// user aims. Empty otherwise.
    Ref<GameObject> ghost;
    std::unique_ptr<GhostController> ghostController;
    Ref<GhostViewController> ghostViewController;

    Ref<AqudvnPlayer> userPlayer() const { return player.empty() ? nullptr : player.front(); }
    int currentEnd() const { return m_CurrentEnd; }
    void SetEnd(int endNum) { m_CurrentEnd = endNum; }
    int maxEnd() const;
    int entryCount() const { return m_EntryCount; }
    AqudvnUIOrganizer& uiOrganizer() { return m_UIOrganizer; }
    Ref<AqudvnCameraOrganizer> cameraOrganizer() const { return cameras; }
    SportsRankOrganizer& rankOrganizer() { return m_RankOrganizer; }

    static bool IsCorrectItem(const AqudvnItem* obj);
    static bool IsGimmick(const AqudvnItem* obj);
    static bool IsSpringGimmick(const AqudvnItem* obj);
    static bool IsSwitchGimmick(const AqudvnItem* obj);

    /// A ring or special ring passed in the end; anything else is ignored.
    void ApplyStadiumObject(int endId, const AqudvnItem& obj, bool isSwooping);
    void ApplyStadiumObjectForCurrentEnd(const AqudvnItem& obj, bool isSwooping) {
        ApplyStadiumObject(m_CurrentEnd, obj, isSwooping);
    }
    void ApplyDiveScoreForCurrentEnd(float scoreRatio) { m_Scores.ApplyDiveScore(m_CurrentEnd, scoreRatio); }
    void ApplyRollingScoreForCurrentEnd(int rollingCount) { m_Scores.ApplyRollingScore(m_CurrentEnd, rollingCount); }
    /// Fixes the end, stores the running total as the user's record and shows it in the ranking.
    void FixScoreForCurrentEnd(bool foul);
    AqudvnScore GetScore(int endId) const { return m_Scores.GetScore(endId); }
    AqudvnScore GetScoreForCurrentEnd() const { return m_Scores.GetScore(m_CurrentEnd); }
    AqudvnScore GetTotalScore() const { return m_Scores.GetTotalScore(); }
    int GetCorrectRingNumberForCurrentEnd() const { return m_Scores.GetCorrectRingNumber(m_CurrentEnd); }
    int GetCorrectSpecialRingNumberForCurrentEnd() const { return m_Scores.GetCorrectSpecialRingNumber(m_CurrentEnd); }
    int ShownRingPointsForCurrentEnd() const { return m_Scores.ShownRingPoints(m_CurrentEnd); }

    void SetPlayerRecord(int record);
    /// In a challenge letter: the challenger's score as player 1's record.
    void SetGhostScore(int score);
    void SetupResult();
    void UpdateRecordUI();
    void SetRecordUI(int index, int characterId, int record);
    bool IsPlayersSPSkillUnlocked() const;
    const AqudvnParameter::Character& GetUserCharacterParameter() const;

private:
    AqudvnUIOrganizer m_UIOrganizer;
    AqudvnScoreBook m_Scores;
    SportsRankOrganizer m_RankOrganizer;
    int m_CurrentEnd = 0;
    int m_EntryCount = 1;
};

}  // namespace App::Sports::Aqudvn
