/*
 * Picks the rule set for a level and derives a question's picture from its image file name. The
 * prefix of that name decides the type, and the type decides which asset name is built.
 */
#include "app/quest/quiz/quiz_data.h"

#include "framework/core/strings.h"

namespace App::Sequence::QuestQuiz {

REGISTER(QuizStageData);
REGISTER(QuizVariationData);

const QuizVariationData::LevelSetting& QuizVariationData::GetLevelSetting(int level) const {
    // With three settings, level 5 reads index 2 and level -1 reads index 0.
    return m_LevelSettings.at(size_t(std::clamp(level, 0, int(m_LevelSettings.size()) - 1)));
}

// The initialisers read this->imageFile because the parameter has been moved from by then;
// imageFile must stay declared before the two fields derived from it.
QuestionInfo::QuestionInfo(std::string question, std::string imageFile)
    : question(std::move(question)),
      imageFile(std::move(imageFile)),
      imageAssetName(Utilities::GetImageAssetName(Utilities::GetImageType(this->imageFile), this->imageFile)),
      imageType(Utilities::GetImageType(this->imageFile)) {}

ImageType Utilities::GetImageType(std::string_view imageFileName) {
    if (imageFileName.starts_with(IMAGE_FILE_NATIONAL_FLAG)) return ImageType::NationalFlag;
    if (imageFileName.starts_with(IMAGE_FILE_CHARACTER)) return ImageType::Character;
    return ImageType::None;
}

std::string Utilities::GetImageAssetName(ImageType imageType, std::string_view imageFileName) {
    switch (imageType) {
        case ImageType::Character: return std::string(ROOT_PATH_CHARACTER) + std::string(imageFileName);
        // What follows the prefix is the code: "pic_flag_national_xx" gives "xx".
        case ImageType::NationalFlag: return Fwk::ReplaceAll(std::string(imageFileName), IMAGE_FILE_NATIONAL_FLAG, "");
        case ImageType::None: break;
    }
    return std::string(imageFileName);
}

}  // namespace App::Sequence::QuestQuiz
