#pragma once

// The level data of the quiz and the pictures of its questions.

#include "app/ui/quest/quest_stage_data.h"

namespace App::Sequence::QuestQuiz {

enum class Level { Normal, Easy, VeryEasy };
/// What a question shows beside its text.
enum class ImageType { None, NationalFlag, Character };

/// The background of the quiz.
class QuizStageData : public Asset {
    REFLECT(QuizStageData, Asset, FIELDS(m_BGSetting))

public:
    const Quest::BGSetting& bGSetting() const { return m_BGSetting; }

private:
    Quest::BGSetting m_BGSetting;
};

/// One campaign row of the quiz: its rules at each level.
class QuizVariationData : public Asset {
    REFLECT(QuizVariationData, Asset, FIELDS(m_StageData, m_LevelSettings))

public:
    static constexpr const char* PATH_FORMAT = "ScriptableObjects/Sequence/QuestQuiz/VariationData/VariationData_{:02}";

    /// A group of the quiz table's questions, by its `variation`, and its weight in the mix; 0 is the whole table.
    struct QuizVariation {
        REFLECT_RECORD(FIELDS(m_Variation, m_Ratio))
        int variation() const { return m_Variation; }
        int ratio() const { return m_Ratio; }

        int m_Variation = 1;
        int m_Ratio = 1;
    };

    struct LevelSetting {
        REFLECT_RECORD(FIELDS(m_LimitTimeSec, m_TargetCorrectCount, m_TargetIncorrectCount, m_ChoiceCount,
                              m_QuizVariations))
        int limitTimeSec() const { return m_LimitTimeSec; }
        int targetCorrectCount() const { return m_TargetCorrectCount; }
        int targetIncorrectCount() const { return m_TargetIncorrectCount; }
        int choiceCount() const { return m_ChoiceCount; }
        const std::vector<QuizVariation>& quizVariations() const { return m_QuizVariations; }
        bool noLimitTime() const { return m_LimitTimeSec < 0; }
        bool noTargetCorrectCount() const { return m_TargetCorrectCount < 0; }
        /// Either target negative: the quiz never ends by itself, or misses never fail it.
        bool infiniteQuiz() const { return m_TargetCorrectCount < 0 || m_TargetIncorrectCount < 0; }
        int quizCount() const { return infiniteQuiz() ? 0 : m_TargetCorrectCount + m_TargetIncorrectCount; }

        int m_LimitTimeSec = 10;
        int m_TargetCorrectCount = 3;
        int m_TargetIncorrectCount = 3;
        int m_ChoiceCount = 4;
        std::vector<QuizVariation> m_QuizVariations;
    };

    const QuizStageData& stageData() const { return *m_StageData; }
    const std::vector<LevelSetting>& levelSettings() const { return m_LevelSettings; }
    /// The level is clamped into the list.
    const LevelSetting& GetLevelSetting(int level) const;

private:
    std::shared_ptr<QuizStageData> m_StageData;
    std::vector<LevelSetting> m_LevelSettings;
};

/// A question's text and picture.
struct QuestionInfo {
    QuestionInfo() = default;
    QuestionInfo(std::string question, std::string imageFile);

    std::string question;
    std::string imageFile;
    /// A flag's team country code, or a character picture's address.
    std::string imageAssetName;
    ImageType imageType = ImageType::None;
};

namespace Utilities {

inline constexpr const char* IMAGE_FILE_NATIONAL_FLAG = "pic_flag_national_";
inline constexpr const char* IMAGE_FILE_CHARACTER = "pic_chr_rend_";
inline constexpr const char* ROOT_PATH_CHARACTER = "Textures/CharaImages/";

ImageType GetImageType(std::string_view imageFileName);
std::string GetImageAssetName(ImageType imageType, std::string_view imageFileName);

}  // namespace Utilities
}  // namespace App::Sequence::QuestQuiz
