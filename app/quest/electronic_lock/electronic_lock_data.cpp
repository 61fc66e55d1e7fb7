/*
 * Picks the character's lines and builds the random sequences that a turn asks for. Both
 * generators take their length from the level's panel counts, chosen by the number of opened
 * locks, and draw from the shared logic random source. Positions run from 0 to 8, row by row on a
 * 3 by 3 grid.
 */
#include "app/quest/electronic_lock/electronic_lock_data.h"

#include "app/data/text.h"
#include "engine/core/random.h"

namespace App::Sequence::QuestElectronicLock {

REGISTER(ElectronicLockCharacterData);
REGISTER(ElectronicLockStageData);
REGISTER(ElectronicLockVariationData);

int ElectronicLockCharacterData::LineSetting::GetRandomId(const std::vector<int>& textIds) {
    if (textIds.empty()) return 0;
    return textIds.at(size_t(Random::logic().Range(0, int(textIds.size()))));
}

std::string ElectronicLockCharacterData::LineSetting::GetRandomLine(LineType lineType) const {
    switch (lineType) {
        case LineType::Question: return GetText(GetRandomId(m_QuestionLineTextIds));
        case LineType::Answer: return GetText(GetRandomId(m_AnswerLineTextIds));
        case LineType::Correct: return GetText(GetRandomId(m_CorrectLineTextIds));
        case LineType::Miss: return GetText(GetRandomId(m_MissLineTextIds));
    }
    // Reached only by a value outside the enum.
    return GetText(0);
}

// Clamps the index into the list: with counts 4, 5, 6, an `unlockCount` of 5 reads index 2 and
// gives 6.
int ElectronicLockVariationData::LevelSetting::GetPanelCountByUnlockCount(int unlockCount) const {
    if (m_PanelCountsByTurn.empty()) return 0;
    return m_PanelCountsByTurn.at(size_t(std::clamp(unlockCount, 0, int(m_PanelCountsByTurn.size()) - 1)));
}

std::vector<PanelData> PanelDataCreator::Create(const ElectronicLockVariationData::LevelSetting& levelSetting,
                                                int unlockCount) {
    const int count = levelSetting.GetPanelCountByUnlockCount(unlockCount);
    // The longest run of one position: 6 panels give 2, 3 or 4 give 1, so no repeats. For 1 or 2
    // panels it is 0, which turns the check off.
    const int limit = int(std::ceil(count * 0.5)) - 1;
    std::vector<PanelData> panels;
    int previous = -1, repeats = 0;
    for (int i = 0; i < count; ++i) {
        int position = Random::logic().Range(0, Constants::PANEL_MAX);
        if (limit >= 1) {
            if (position != previous) {
                repeats = 0;
            } else if (++repeats >= limit) {
                // Moves to the next position, wrapping 8 to 0. With 6 panels, drawing 4, 4, 4
                // gives 4, 4, 5.
                position = (previous + 1) % Constants::PANEL_MAX;
                repeats = 0;
            }
        }
        panels.push_back({.index = i, .positionNumber = position});
        previous = position;
    }
    return panels;
}

Vec2Int PatternDataCreator::Pos(int x, int y) {
    return Vec2Int(x, y);
}

// Position 5 becomes column 2, row 1.
const std::array<Vec2Int, Constants::PANEL_MAX> PatternDataCreator::patternPositions = [] {
    std::array<Vec2Int, Constants::PANEL_MAX> points{};
    for (int k = 0; k < Constants::PANEL_MAX; ++k) points.at(size_t(k)) = Pos(k % 3, k / 3);
    return points;
}();

std::vector<PatternData> PatternDataCreator::Create(const ElectronicLockVariationData::LevelSetting& levelSetting,
                                                    int unlockCount) {
    const int count = levelSetting.GetPanelCountByUnlockCount(unlockCount);
    std::vector<PatternData> points{{.index = 0, .positionNumber = Random::logic().Range(0, Constants::PANEL_MAX)}};
    // Starts as the first position itself, so the first step rules out no neighbour.
    int before = points.front().positionNumber;
    for (int i = 1; i <= count; ++i) {
        const int current = points.back().positionNumber;
        const Vec2Int at = patternPositions.at(size_t(current));
        std::vector<int> neighbours;
        for (int k = 0; k < Constants::PANEL_MAX; ++k) {
            const Vec2Int d = patternPositions.at(size_t(k)) - at;
            const bool touches = std::abs(d.x) <= 1 && std::abs(d.y) <= 1 && (d.x != 0 || d.y != 0);
            // Diagonals count as neighbours. Even a corner has three, so leaving out the previous
            // position still leaves two to draw from.
            if (touches && k != before) neighbours.push_back(k);
        }
        before = current;
        points.push_back(
            {.index = i, .positionNumber = neighbours.at(size_t(Random::logic().Range(0, int(neighbours.size()))))});
    }
    return points;
}

}  // namespace App::Sequence::QuestElectronicLock
