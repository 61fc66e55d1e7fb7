#pragma once

#include "framework/prelude.h"

namespace App::Sports::Athdin {

class AthdinWork;

/// The hammer throw's part of a challenge letter: the challenger's throws, shown as a marker where each landed, and
/// this play's throws, four numbers each, for the letter that it sends.
class AthdinGhostManager {
public:
    /// World positions are stored times this.
    static constexpr float POS_INT = 10'000'000.0f;

    struct EndData {
        EndData() = default;
        EndData(int x, int y, int z, int throwPoint) : posX(x), posY(y), posZ(z), point(throwPoint) {}
        std::string DebugPrint() const;

        int posX = 0, posY = 0, posZ = 0;
        /// The throw's record, -1 for a failed one.
        int point = -1;
    };

    void Setup();
    /// Reads the received letter; nothing outside a letter.
    void Load();
    void Load(std::span<const int> data);
    void DispGhost(bool active) const;
    void DispGhostExtra() const;
    void DispGhostNormal() const;
    void AddWork(Vec3 pos, int point);
    /// The received throw `end`; a letter that lacks it answers a failed throw at the origin.
    int GetPoint(int end) const;
    Vec3 GetPos(int end) const;
    void Save() const;
    std::vector<int> SaveData() const;

    /// Of the valid received throws: their sum (-1 when none is valid), and the best (-1 without any).
    int totalScore() const { return m_ChallengeLetterDataTotal; }
    int bestScore() const { return m_ChallengeLetterDataBest; }
    int receivedCount() const { return static_cast<int>(m_EndDatas.size()); }
    const std::vector<EndData>& workEndDatas() const { return m_WorkEndDatas; }

private:
    void PlaceGhost(int end) const;

    int m_ChallengeLetterDataTotal = -1;
    int m_ChallengeLetterDataBest = -1;
    std::vector<EndData> m_EndDatas;
    std::vector<EndData> m_WorkEndDatas;
    int m_EndNormalBest = 0;
};

}  // namespace App::Sports::Athdin
