/*
 * Picks entries from the quest's data assets, with a fallback or a clamp for a request outside a
 * list.
 */
#include "app/quest/pelmanism/pelmanism_data.h"

#include "app/data/text.h"
#include "engine/core/random.h"

namespace App::Sequence::QuestPelmanism {

REGISTER(PelmanismCharacterData);
REGISTER(PelmanismCardData);
REGISTER(PelmanismStageData);
REGISTER(PelmanismVariationData);

std::string PelmanismCharacterData::LineSetting::GetRandomLine(LineType lineType) const {
    // Stays null for a value outside the enum, which then ends up with id 0, just as an empty list
    // does.
    const std::vector<int>* list = nullptr;
    switch (lineType) {
        case LineType::Normal: list = &m_NormalLineTextIds; break;
        case LineType::Correct: list = &m_CorrectLineTextIds; break;
        case LineType::Miss: list = &m_MissLineTextIds; break;
    }
    int textId = 0;
    if (list && !list->empty()) textId = list->at(size_t(Random::logic().Range(0, int(list->size()))));
    return GetText(textId);
}

const PelmanismCardData::SpriteSetting& PelmanismCardData::GetSpriteSetting(int index) const {
    // The fallback itself needs an entry: on an empty list `at(0)` throws.
    if (index < 0 || index >= int(m_SpriteSettings.size())) return m_SpriteSettings.at(0);
    return m_SpriteSettings.at(size_t(index));
}

const PelmanismVariationData::LevelSetting& PelmanismVariationData::GetLevelSetting(int level) const {
    // With three settings, level 5 gives the last one and -1 the first. The list must hold at
    // least one setting.
    return m_LevelSettings.at(size_t(std::clamp(level, 0, int(m_LevelSettings.size()) - 1)));
}

}  // namespace App::Sequence::QuestPelmanism
