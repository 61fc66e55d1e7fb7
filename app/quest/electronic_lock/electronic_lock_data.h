#pragma once

// The level data of the electronic-lock quest, and the generators of a turn's sequence.

#include "app/ui/quest/quest_stage_data.h"

namespace App::Sequence::QuestElectronicLock {

enum class Level { Normal, Easy, VeryEasy };
enum class LockType { Panel };
/// Who stands beside the lock.
enum class CharacterId { None, Tavrin, Corvy };

namespace Constants {
inline constexpr int PANEL_MAX = 9;
inline constexpr int MAX_CLEAR_COUNT = 3;
inline constexpr int MIN_CLEAR_COUNT = 1;
}  // namespace Constants

/// The character beside the lock and what it says.
class ElectronicLockCharacterData : public Asset {
    REFLECT(ElectronicLockCharacterData, Asset, FIELDS(m_CharacterId, m_LineSetting))

public:
    struct LineSetting {
        REFLECT_RECORD(FIELDS(m_QuestionLineTextIds, m_AnswerLineTextIds, m_CorrectLineTextIds, m_MissLineTextIds))
        enum class LineType { Question, Answer, Correct, Miss };

        std::string GetRandomLine(LineType lineType) const;
        /// 0 for an empty list.
        static int GetRandomId(const std::vector<int>& textIds);

        std::vector<int> m_QuestionLineTextIds, m_AnswerLineTextIds, m_CorrectLineTextIds, m_MissLineTextIds;
    };

    CharacterId characterId() const { return m_CharacterId; }
    const LineSetting& lineSetting() const { return m_LineSetting; }

private:
    CharacterId m_CharacterId = CharacterId::None;
    LineSetting m_LineSetting;
};

/// The background of the lock.
class ElectronicLockStageData : public Asset {
    REFLECT(ElectronicLockStageData, Asset, FIELDS(m_BGSetting))

public:
    const Quest::BGSetting& bGSetting() const { return m_BGSetting; }

private:
    Quest::BGSetting m_BGSetting;
};

/// One campaign row of the electronic-lock quest.
class ElectronicLockVariationData : public Asset {
    REFLECT(ElectronicLockVariationData, Asset,
            FIELDS(m_InfoMessageTime, m_CharacterData, m_StageData, m_LevelSettings))

public:
    static constexpr const char* PATH_FORMAT =
        "ScriptableObjects/Sequence/QuestElectronicLock/VariationData/VariationData_{:02}";

    struct LevelSetting {
        REFLECT_RECORD(FIELDS(m_CountToClear, m_CountToFaild, m_PanelCountsByTurn, m_ExpamplePanelDuration,
                              m_ExpamplePanelInterval))
        bool noClear() const { return m_CountToClear < 0; }
        bool noFaild() const { return m_CountToFaild < 0; }
        /// At most the three locks that there are.
        int countToClear() const { return std::min(m_CountToClear, Constants::MAX_CLEAR_COUNT); }
        int countToFaild() const { return m_CountToFaild; }
        float exmaplePanelDuration() const { return m_ExpamplePanelDuration; }
        float exmaplePanelInterval() const { return m_ExpamplePanelInterval; }
        /// The last count holds past the end of the list.
        int GetPanelCountByUnlockCount(int unlockCount) const;
        const std::vector<int>& panelCountsByTurn() const { return m_PanelCountsByTurn; }

        int m_CountToClear = 3;
        int m_CountToFaild = 3;
        std::vector<int> m_PanelCountsByTurn{6, 6, 6};
        float m_ExpamplePanelDuration = 1.0f;
        float m_ExpamplePanelInterval = 0.5f;
    };

    float infoMessageTime() const { return m_InfoMessageTime; }
    const ElectronicLockCharacterData& characterData() const { return *m_CharacterData; }
    const ElectronicLockStageData& stageData() const { return *m_StageData; }
    const std::vector<LevelSetting>& levelSettings() const { return m_LevelSettings; }

private:
    float m_InfoMessageTime = 1.0f;
    std::shared_ptr<ElectronicLockCharacterData> m_CharacterData;
    std::shared_ptr<ElectronicLockStageData> m_StageData;
    std::vector<LevelSetting> m_LevelSettings{3};
};

/// One step of a turn's sequence: the keypad position 0 to 8, row by row.
struct PanelData {
    int index = 0;
    int positionNumber = 0;
};
using PatternData = PanelData;

namespace PanelDataCreator {

/// A turn's panels: as many as the open locks ask for, at random, with no position more than half the count in a row.
std::vector<PanelData> Create(const ElectronicLockVariationData::LevelSetting& levelSetting, int unlockCount);

}  // namespace PanelDataCreator

namespace PatternDataCreator {

/// The grid point of each keypad position.
Vec2Int Pos(int x, int y);
extern const std::array<Vec2Int, Constants::PANEL_MAX> patternPositions;
/// A path of neighbouring positions that never steps straight back; one point more than the count.
std::vector<PatternData> Create(const ElectronicLockVariationData::LevelSetting& levelSetting, int unlockCount);

}  // namespace PatternDataCreator
}  // namespace App::Sequence::QuestElectronicLock
