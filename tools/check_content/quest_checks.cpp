#include "app/data/master_data_manager.h"
#include "app/data/stage_and_quest_data_utility.h"
#include "app/quest/electronic_lock/electronic_lock_data.h"
#include "app/quest/jump_hopper/jump_hopper_flyer.h"
#include "app/quest/jump_hopper/jump_hopper_jumper.h"
#include "app/quest/pelmanism/pelmanism_data.h"
#include "app/quest/quiz/quiz_data.h"
#include "app/sequence/home/story_manager.h"
#include "schema/master_data/character.pb.h"
#include "schema/master_data/quest.pb.h"
#include "schema/master_data/stage.pb.h"
#include "schema/master_data/story.pb.h"
#include "tools/check_content/check.h"

// What the puzzle quests take on trust in their level data.
namespace CheckContent {
namespace {

using namespace App;
namespace Pelmanism = Sequence::QuestPelmanism;
namespace Lock = Sequence::QuestElectronicLock;
namespace Quiz = Sequence::QuestQuiz;
namespace Hopper = Sequence::QuestJumpHopper;
namespace Stages = StageAndQuestDataUtility;
using StoryType = Home::StoryManager::StoryType;

constexpr int PELMANISM = 1;
constexpr int QUIZ = 2;
constexpr int JUMP_HOPPER = 4;
constexpr int ELECTRONIC_LOCK = 5;
constexpr int LEVELS = 3;
constexpr int CONDITIONS_PER_SLOT = 6;
constexpr int ANSWERS = 4;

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

/// The slots that must be cleared before `slot` opens: its conditions, theirs, and so on back to the start.
std::set<int> SlotsBefore(int slot) {
    std::set<int> cleared;
    std::vector<int> open{slot};
    while (!open.empty()) {
        const int next = open.back();
        open.pop_back();
        for (int index = 0; index < CONDITIONS_PER_SLOT; ++index) {
            const int condition = Stages::GetConditionStageAndQuestId(next, index);
            if (condition != 0 && cleared.insert(condition).second) open.push_back(condition);
        }
    }
    return cleared;
}

/// The cast whom every player has seen speak when `slot` begins: in the opening stories, in the stories of the slots
/// cleared on the way to it, and in those shown before it.
std::set<int> PeopleMetBy(int slot) {
    const std::set<int> cleared = SlotsBefore(slot);
    std::set<int> stories;
    for (const auto& story : MasterDataManager::instance().story().records()) {
        const auto type = StoryType(story.triggertype());
        const bool seen = type == StoryType::None || cleared.contains(story.stageid()) ||
                          (story.stageid() == slot && type != StoryType::StageAndQuestAfter);
        if (seen) stories.insert(story.id());
    }
    std::set<int> people;
    for (const auto& line : MasterDataManager::instance().storyScript().records()) {
        if (stories.contains(line.storyid()) && line.characterid() != 0) people.insert(line.characterid());
    }
    return people;
}

/// The rows that a level may ask: those of the groups it names, or the whole table where it names it (group 0, no
/// groups or no weight), or where a group holds fewer rows than the level asks in all, since a group that runs short
/// is made up from the whole table.
std::vector<const masterData::quizRecord*> RowsAskedAt(const Quiz::QuizVariationData::LevelSetting& level) {
    const auto& table = MasterDataManager::instance().quiz();
    std::set<int> groups;
    int weight = 0;
    for (const auto& entry : level.quizVariations()) {
        groups.insert(entry.variation());
        weight += entry.ratio();
    }
    const auto rowsOf = [&](int group) {
        return std::ranges::count_if(table.records(), [&](const auto& row) { return row.variation() == group; });
    };
    const int asked = level.infiniteQuiz() ? int(std::ranges::distance(table.records())) : level.quizCount();
    const bool whole = groups.empty() || weight == 0 || groups.contains(0) ||
                       std::ranges::any_of(groups, [&](int group) { return rowsOf(group) < asked; });
    std::vector<const masterData::quizRecord*> rows;
    for (const auto& row : table.records()) {
        if (whole || groups.contains(row.variation())) rows.push_back(&row);
    }
    return rows;
}

/// A new player comes to each quiz knowing only the people whom the story has shown by then: every answer that the
/// levels of each quiz slot of the campaign show and that names one of the cast names someone met on the way to it.
void CheckQuizzesNamePeopleMet() {
    const auto& quests = MasterDataManager::instance().quest();
    std::map<int, const masterData::characterRecord*> castByName;
    for (const auto& member : MasterDataManager::instance().character().records()) {
        castByName[member.nametextid()] = &member;
    }
    for (const auto& slot : MasterDataManager::instance().stageAndQuest().records()) {
        const auto* quest = quests[slot.id()];
        if (!quest || quest->type() != QUIZ) continue;
        const auto data =
            LoadVariation<Quiz::QuizVariationData>(Quiz::QuizVariationData::PATH_FORMAT, quest->variation());
        if (!data) continue;
        const std::set<int> met = PeopleMetBy(slot.id());
        for (size_t level = 0; level < data->levelSettings().size(); ++level) {
            const auto& setting = data->levelSettings().at(level);
            for (const auto* row : RowsAskedAt(setting)) {
                const int answers[] = {row->answertextid1(), row->answertextid2(), row->answertextid3(),
                                       row->answertextid4()};
                for (int index = 0; index < std::clamp(setting.choiceCount(), 0, ANSWERS); ++index) {
                    const auto named = castByName.find(answers[index]);
                    if (named == castByName.end() || met.contains(named->second->id())) continue;
                    Complain(
                        fmt::format("content/tables/quiz.csv: row {}, asked at level {} of the quiz at slot {}, "
                                    "names {}, whom the story has not shown by then",
                                    row->id(), level, slot.id(), named->second->idalias()));
                }
            }
        }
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
                   AddContentCheck(CheckQuizzesNamePeopleMet) && AddContentCheck(CheckElectronicLock) &&
                   AddContentCheck(CheckJumpHopper);

}  // namespace
}  // namespace CheckContent
