#pragma once

// The level data of the memory-card quest: one variation asset per campaign row, with a setting per level.

#include "app/ui/quest/quest_stage_data.h"
#include "engine/canvas/sprite.h"

namespace App::Sequence::QuestPelmanism {

/// Who stands beside the board.
enum class CharacterId { None, Oddrin, Wendle };
/// What the quest frame's levels 0 to 2 mean here: a higher one is easier.
enum class Level { Normal, Easy, VeryEasy };

/// The character beside the board and the lines it says.
class PelmanismCharacterData : public Asset {
    REFLECT(PelmanismCharacterData, Asset, FIELDS(m_CharacterId, m_LineSetting))

public:
    struct LineSetting {
        REFLECT_RECORD(FIELDS(m_NormalLineTextIds, m_CorrectLineTextIds, m_MissLineTextIds))
        enum class LineType { Normal, Correct, Miss };

        /// The text of a random id of the type's list; the text of id 0 for an empty list.
        std::string GetRandomLine(LineType lineType) const;

        std::vector<int> m_NormalLineTextIds, m_CorrectLineTextIds, m_MissLineTextIds;
    };

    CharacterId characterId() const { return m_CharacterId; }
    const LineSetting& lineSetting() const { return m_LineSetting; }

private:
    CharacterId m_CharacterId = CharacterId::None;
    LineSetting m_LineSetting;
};

/// The pictures of the cards.
class PelmanismCardData : public Asset {
    REFLECT(PelmanismCardData, Asset, FIELDS(m_CardSetting, m_SpriteSettings, m_AlwaysContainSpriteSettings))

public:
    struct CardSetting {
        REFLECT_RECORD(FIELDS(m_BackPatternSprite, m_FrontPatternSprite))
        std::shared_ptr<Sprite> m_BackPatternSprite, m_FrontPatternSprite;
    };

    /// One picture, its name and the line said when its pair is found.
    struct SpriteSetting {
        REFLECT_RECORD(FIELDS(m_NameId, m_AcquisitionTextId, m_Sprite))
        static constexpr int DEFAULT_ACQUISITION_TEXT_ID = 5040;

        int nameId() const { return m_NameId; }
        int acquisitionTextId() const {
            return m_AcquisitionTextId == 0 ? DEFAULT_ACQUISITION_TEXT_ID : m_AcquisitionTextId;
        }

        int m_NameId = 0;
        int m_AcquisitionTextId = 0;
        std::shared_ptr<Sprite> m_Sprite;
    };

    const CardSetting& cardSetting() const { return m_CardSetting; }
    const std::vector<SpriteSetting>& alwaysContainSpriteSettings() const { return m_AlwaysContainSpriteSettings; }
    int spriteSettingLength() const { return int(m_SpriteSettings.size()); }
    /// The first setting for an index outside the list.
    const SpriteSetting& GetSpriteSetting(int index) const;

private:
    CardSetting m_CardSetting;
    std::vector<SpriteSetting> m_SpriteSettings;
    std::vector<SpriteSetting> m_AlwaysContainSpriteSettings;
};

/// The background of the board.
class PelmanismStageData : public Asset {
    REFLECT(PelmanismStageData, Asset, FIELDS(m_BGSetting))

public:
    using BGSetting = Quest::BGSetting;

    const BGSetting& bGSetting() const { return m_BGSetting; }

private:
    BGSetting m_BGSetting;
};

/// One campaign row of the memory-card quest.
class PelmanismVariationData : public Asset {
    REFLECT(PelmanismVariationData, Asset, FIELDS(m_CharacterData, m_CardData, m_StageData, m_LevelSettings))

public:
    static constexpr const char* PATH_FORMAT =
        "ScriptableObjects/Sequence/QuestPelmanism/VariationData/VariationData_{:02}";

    struct LevelSetting {
        REFLECT_RECORD(FIELDS(m_CardCount, m_MaxLife))
        int cardCount() const { return m_CardCount; }
        int maxLife() const { return m_MaxLife; }
        /// A negative life count is no limit.
        bool infiniteLife() const { return m_MaxLife < 0; }

        int m_CardCount = 8;
        int m_MaxLife = 5;
    };

    const PelmanismCharacterData& characterData() const { return *m_CharacterData; }
    const PelmanismCardData& cardData() const { return *m_CardData; }
    const PelmanismStageData& stageData() const { return *m_StageData; }
    const std::vector<LevelSetting>& levelSettings() const { return m_LevelSettings; }
    /// The level is clamped into the list.
    const LevelSetting& GetLevelSetting(int level) const;

private:
    std::shared_ptr<PelmanismCharacterData> m_CharacterData;
    std::shared_ptr<PelmanismCardData> m_CardData;
    std::shared_ptr<PelmanismStageData> m_StageData;
    std::vector<LevelSetting> m_LevelSettings;
};

}  // namespace App::Sequence::QuestPelmanism
