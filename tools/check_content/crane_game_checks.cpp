#include "app/data/master_data_manager.h"
#include "app/quest/crane_game/crane_game_data.h"
#include "app/quest/crane_game/stage_root.h"
#include "schema/master_data/quest.pb.h"
#include "tools/check_content/check.h"

// What the crane game takes on trust in its data: a level with no play or no prize to win is decided at once, a
// template that does not exist never loads and so never lets the quest start, prize data shorter than the ids names
// no prize, and a stage without a crane for each quality has nothing to play with.
namespace CheckContent {
namespace {

using namespace App;
using namespace App::Sequence::QuestCraneGame;
using namespace App::Sequence::QuestCraneGame::DataModels;

constexpr int CRANE_GAME = 6;
constexpr size_t LEVELS = 3;
constexpr size_t PRIZE_KINDS = 6;

template <class T>
std::shared_ptr<T> LoadAs(const std::string& address) {
    return Assets::Exists(address) ? std::dynamic_pointer_cast<T>(Assets::Load(address)) : nullptr;
}

void CheckTemplate(std::optional<std::string_view> path, int variation, int level) {
    if (!path) return Complain(fmt::format("crane game, variation {}, level {}: an unknown id", variation, level));
    if (!Assets::Exists(*path)) Complain(fmt::format("{}: a crane game layout places it, and it is missing", *path));
}

void CheckLevel(const VariationData::LevelSetting& setting, int variation, int level) {
    const auto problem = [&](std::string_view what) {
        Complain(fmt::format("crane game, variation {}, level {}: {}", variation, level, what));
    };
    if (!setting.m_RuleData || !setting.m_LayoutData) return problem("a level needs its rule and its layout");
    const RuleData& rule = setting.ruleData();
    if (rule.playableCount() < 1 || rule.successfulCount() < 1) problem("the rule needs plays and prizes to win");
    const auto& prizes = setting.layoutData().prizeSettings();
    const auto genuine = std::ranges::count_if(prizes, [](const auto& prize) { return IsGenuine(prize.id()); });
    if (genuine < rule.successfulCount())
        problem(fmt::format("{} genuine prizes cannot make {}", genuine, rule.successfulCount()));
    for (const auto& prize : prizes)
        CheckTemplate(CustomAttributeExtensions::GetFilePath(prize.id()), variation, level);
    for (const auto& prop : setting.layoutData().propSettings())
        CheckTemplate(CustomAttributeExtensions::GetFilePath(prop.id()), variation, level);
}

void CheckCraneGame() {
    if (const auto scene = LoadAs<Template>(ResourceFiles::SCENE)) {
        scene->Inspect(Unowned([](GameObject& stage) {
            if (stage.GetComponentsInChildren<Stage::StageRoot>(Inactive::Include).empty())
                Complain(fmt::format("{}: the crane game's stage has no StageRoot", ResourceFiles::SCENE));
        }));
    } else {
        Complain(fmt::format("{}: the crane game's stage is missing", ResourceFiles::SCENE));
    }
    const auto prizes = LoadAs<PrizeData>(ResourceFiles::PRIZE_DATA);
    if (!prizes || prizes->prizeSettings().size() < PRIZE_KINDS)
        Complain(fmt::format("{}: it must name all six prizes", ResourceFiles::PRIZE_DATA));
    const auto produce = LoadAs<ProduceData>(ResourceFiles::PRODUCE_DATA);
    if (!produce || produce->cameraSetting().farClipPlane() <= produce->cameraSetting().nearClipPlane())
        Complain(
            fmt::format("{}: the production camera needs planes that hold the prize", ResourceFiles::PRODUCE_DATA));
    if (!LoadAs<PhysicsData>(ResourceFiles::PHYSICS_DATA))
        Complain(fmt::format("{}: the crane game's physics data is missing", ResourceFiles::PHYSICS_DATA));
    std::set<int> variations{0};
    for (const auto& quest : MasterDataManager::instance().quest().records())
        if (quest.type() == CRANE_GAME) variations.insert(quest.variation());
    for (const int number : variations) {
        const std::string address = ResourceFiles::VariationDataPath(number);
        const auto data = LoadAs<VariationData>(address);
        if (!data) {
            Complain(fmt::format("{}: a quest row names this variation, which is missing", address));
            continue;
        }
        if (data->levelSettings().size() != LEVELS) Complain(fmt::format("{}: there must be three levels", address));
        for (size_t level = 0; level < data->levelSettings().size(); ++level)
            CheckLevel(data->levelSettings()[level], number, int(level));
    }
}

/// Each quality's crane is a template with its controller on the root.
void CheckCranes(GameObject& root) {
    for (const Ref<Stage::StageRoot>& stage : root.GetComponentsInChildren<Stage::StageRoot>(Inactive::Include)) {
        for (size_t quality = 0; quality < stage->templateNames().size(); ++quality) {
            const std::string& name = stage->templateNames()[quality];
            const auto crane = name.empty() ? nullptr : LoadAs<Template>(name);
            if (!crane) {
                Complain(*stage, fmt::format("the crane of quality {}, \"{}\", is no template", quality, name));
                continue;
            }
            crane->Inspect(Unowned([&](GameObject& machine) {
                if (!machine.GetComponent<Stage::CraneController>())
                    Complain(*stage, fmt::format("the crane \"{}\" has no CraneController on its root", name));
            }));
        }
    }
}

const bool ADDED = AddContentCheck(CheckCraneGame);
const bool ADDED_CRANES = AddTemplateCheck(CheckCranes);

}  // namespace
}  // namespace CheckContent
