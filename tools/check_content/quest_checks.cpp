#include "app/data/master_data_manager.h"
#include "app/quest/electronic_lock/electronic_lock_data.h"
#include "app/quest/jump_hopper/jump_hopper_flyer.h"
#include "app/quest/jump_hopper/jump_hopper_jumper.h"
#include "app/quest/pelmanism/pelmanism_data.h"
#include "app/quest/quiz/quiz_data.h"
#include "schema/master_data/quest.pb.h"
#include "tools/check_content/check.h"

// What the puzzle quests take on trust in their level data.
namespace CheckContent {
namespace {

using namespace App;
namespace Pelmanism = Sequence::QuestPelmanism;
namespace Lock = Sequence::QuestElectronicLock;
namespace Quiz = Sequence::QuestQuiz;
namespace Hopper = Sequence::QuestJumpHopper;

constexpr int PELMANISM = 1;
constexpr int QUIZ = 2;
constexpr int JUMP_HOPPER = 4;
constexpr int ELECTRONIC_LOCK = 5;
constexpr int LEVELS = 3;

/// The variations that the campaign's rows of a kind name, and the debug boot's 0.
std::set<int> VariationsOf(int type) {
    std::set<int> variations{0};
    for (const auto& quest : MasterDataManager::instance().quest().records()) {
        if (quest.type() == type) variations.insert(quest.variation());
    }
    return variations;
}

template <class T>
std::shared_ptr<T> LoadVariation(const char* format, int variation) {
    const std::string address = fmt::vformat(format, fmt::make_format_args(variation));
    const auto asset = Assets::Exists(address) ? std::dynamic_pointer_cast<T>(Assets::Load(address)) : nullptr;
    if (!asset) Complain(fmt::format("{}: a quest row names this variation, which is missing", address));
    return asset;
}

void CheckBackground(std::string_view quest, int number, const Quest::BGSetting& setting) {
    if (setting.resourceName().empty() || !Assets::Exists(setting.resourceName())) {
        Complain(fmt::format("{}, variation {}: the stage needs a background that exists", quest, number));
    }
}

void CheckPelmanism() {
    for (const int number : VariationsOf(PELMANISM)) {
        const auto data =
            LoadVariation<Pelmanism::PelmanismVariationData>(Pelmanism::PelmanismVariationData::PATH_FORMAT, number);
        if (!data) continue;
        const auto problem = [&](std::string_view what) {
            Complain(fmt::format("memory cards, variation {}: {}", number, what));
        };
        if (int(data->levelSettings().size()) != LEVELS) problem("there must be three levels");
        const Pelmanism::PelmanismCardData& cards = data->cardData();
        const int pictures = cards.spriteSettingLength() + int(cards.alwaysContainSpriteSettings().size());
        for (const auto& level : data->levelSettings()) {
            if (level.cardCount() < 2 || level.cardCount() % 2 != 0 || level.cardCount() > 2 * pictures) {
                problem(fmt::format("{} cards: a count is even, at least 2 and at most twice the {} pictures",
                                    level.cardCount(), pictures));
            }
        }
        CheckBackground("memory cards", number, data->stageData().bGSetting());
    }
}

void CheckElectronicLock() {
    for (const int number : VariationsOf(ELECTRONIC_LOCK)) {
        const auto data =
            LoadVariation<Lock::ElectronicLockVariationData>(Lock::ElectronicLockVariationData::PATH_FORMAT, number);
        if (!data) continue;
        const auto problem = [&](std::string_view what) {
            Complain(fmt::format("electronic lock, variation {}: {}", number, what));
        };
        if (int(data->levelSettings().size()) != LEVELS) problem("there must be three levels");
        for (const auto& level : data->levelSettings()) {
            const auto& counts = level.panelCountsByTurn();
            if (counts.empty() || std::ranges::any_of(counts, [](int count) { return count < 1; })) {
                problem("each level needs panel counts of at least 1");
            }
        }
        CheckBackground("electronic lock", number, data->stageData().bGSetting());
    }
}

void CheckQuizTable() {
    const auto& table = MasterDataManager::instance().quiz();
    if (table.records().empty()) Complain("content/tables/quiz.csv: the quiz needs questions");
    for (const auto& record : table.records()) {
        const std::string file = record.imagefile();
        const Quiz::ImageType type = Quiz::Utilities::GetImageType(file);
        const std::string asset = Quiz::Utilities::GetImageAssetName(type, file);
        const bool missing = type == Quiz::ImageType::Character ? !Assets::Exists(asset)
                             : type == Quiz::ImageType::None    ? !file.empty()
                                                             : !MasterDataManager::instance().zorCode().Contains(asset);
        if (missing) Complain(fmt::format("content/tables/quiz.csv: row {}: no picture for \"{}\"", record.id(), file));
    }
}

void CheckQuiz() {
    CheckQuizTable();
    for (const int number : VariationsOf(QUIZ)) {
        const auto data = LoadVariation<Quiz::QuizVariationData>(Quiz::QuizVariationData::PATH_FORMAT, number);
        if (!data) continue;
        if (int(data->levelSettings().size()) != LEVELS) {
            Complain(fmt::format("quiz, variation {}: there must be three levels", number));
        }
        for (const auto& level : data->levelSettings()) {
            if (level.targetCorrectCount() == 0 && level.targetIncorrectCount() == 0) {
                Complain(fmt::format("quiz, variation {}: a level needs a target", number));
            }
        }
        CheckBackground("quiz", number, data->stageData().bGSetting());
    }
}

/// The climb's variations hold three levels, each with a stage whose structures all have a template of their kind, and
/// player data of a kind that chooses a controller: the jumper's or the flyer's.
void CheckJumpHopper() {
    for (const int number : VariationsOf(JUMP_HOPPER)) {
        const std::string address =
            fmt::vformat(Hopper::DataModels::VariationData::PATH_FORMAT, fmt::make_format_args(number));
        if (!Assets::Exists(address)) continue;
        const auto data =
            LoadVariation<Hopper::DataModels::VariationData>(Hopper::DataModels::VariationData::PATH_FORMAT, number);
        if (!data) continue;
        const auto problem = [&](std::string_view what) {
            Complain(fmt::format("jump hopper, variation {}: {}", number, what));
        };
        if (int(data->levelSettings().size()) != LEVELS) problem("there must be three levels");
        for (const auto& level : data->levelSettings()) {
            if (!level.stageData()) problem("each level needs a stage");
            // A structure without a template of its kind is left out of the stage.
            for (const auto* record : level.stageData() ? level.stageData()->GetAllStructureData()
                                                        : std::vector<const Hopper::DataModels::BaseStructureData*>{}) {
                if (!record || !record->structureTemplate()) problem("each structure needs a template of its kind");
            }
            const auto* player = level.playerData();
            if (!dynamic_cast<const Hopper::JumpHopperPlayerData*>(player) &&
                !dynamic_cast<const Hopper::VerticalScrollingPlayerData*>(player)) {
                problem("each level needs player data of a kind that chooses a controller");
            }
        }
    }
}

const bool ADDED = AddContentCheck(CheckPelmanism) && AddContentCheck(CheckQuiz) &&
                   AddContentCheck(CheckElectronicLock) && AddContentCheck(CheckJumpHopper);

}  // namespace
}  // namespace CheckContent
