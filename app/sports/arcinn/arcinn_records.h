#pragma once

#include "app/data/alias/character_alias.h"
#include "app/sports/common/sports_rank_organizer.h"

namespace App::Sports::Arcinn {

/// Where the user's arrow struck in each end and what it scored, for a challenge letter; in a letter, the challenger's.
class ArcinnGhostManager {
public:
    /// One end: the hit point in the struck target's frame, times `POS_INT`, and the end's points.
    struct EndData {
        int32_t posX = 0, posY = 0, posZ = 0;
        /// 1 or more for a score, -1 for a hit outside the rings, 0 for a foul.
        int32_t point = 0;
    };
    static constexpr float POS_INT = 10'000'000.0f;

    void Setup();
    /// Reads the challenger's ends, only in a challenge letter.
    void Load();
    void AddWork(float x, float y, float z, int point);
    /// Ends that the letter does not hold score 0 and show no mark.
    int GetPoint(int end) const;
    Vec3 GetPos(int end) const;
    void Save() const;

    /// The payload, four ints an end, and back; a trailing part of an end is ignored.
    static std::vector<int> Encode(const std::vector<EndData>& ends);
    static std::vector<EndData> Decode(const std::vector<int>& data);

    const std::vector<EndData>& endDatas() const { return m_EndDatas; }
    const std::vector<EndData>& workEndDatas() const { return m_WorkEndDatas; }
    void SetEndDatas(std::vector<EndData> ends) { m_EndDatas = std::move(ends); }

private:
    std::vector<EndData> m_EndDatas;
    std::vector<EndData> m_WorkEndDatas;
};

/// The standings: the opponents' scores from the stage, spread over the ends one end ahead of the user, or a
/// challenger's recorded ends; and the ranks of the result.
class ArcinnRecordManager {
public:
    void Initialize(const ArcinnGhostManager& ghostManager);
    void SetEndCountMax(int endCountMax) { m_EndCountMax = endCountMax; }
    void SetupEndRecord();
    void SetupUI(int endCountMax);
    void SetPlayerRecord(int record) { m_RankOrganizer.SetRankData(0, record, true); }
    void UpdateRecordUI(int endCount);
    void SetRecordUI(int index, CharacterAlias::Id characterId, int record);
    void SetActive(bool active);
    void SetupResult() { m_RankOrganizer.SetResult(); }

    /// `record` in `endCountMax` equal whole shares.
    static std::vector<int> Shares(int record, int endCountMax);
    /// What an opponent's row shows at `endCount`: the shares of the ends played so far and the next one.
    static int ShownShares(const std::vector<int>& shares, int endCount, int endCountMax);
    /// What a challenger's row shows: the positive points of the same ends.
    static int ShownGhostPoints(const ArcinnGhostManager& ghost, int endCount, int endCountMax);

    const SportsRankOrganizer& rankOrganizer() const { return m_RankOrganizer; }
    SportsRankOrganizer& rankOrganizer() { return m_RankOrganizer; }

private:
    SportsRankOrganizer m_RankOrganizer;
    std::map<int, std::vector<int>> m_EndRecordInfo;
    int m_EndCountMax = 0;
    int m_EntryCount = 0;
    const ArcinnGhostManager* m_GhostManager = nullptr;
    bool m_IsChallengeLetter = false;
};

}  // namespace App::Sports::Arcinn
