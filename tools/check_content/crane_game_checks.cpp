#include "app/data/master_data_manager.h"
#include "app/quest/crane_game/crane_game_data.h"
#include "app/quest/crane_game/stage_root.h"
#include "schema/master_data/quest.pb.h"
#include "tools/check_content/check.h"

// What the crane game takes on trust in its data, which the quest would otherwise only meet in play: each level's
// row, rule and layout, the prizes' and props' ids, each prize's setting and production pose, and the physics
// thresholds, as the quest itself checks them before it plays (`Problem`); a level with no play or no prize to win,
// which is decided at once; a template that does not exist, which never loads; and a stage without a crane for each
// quality, which has nothing to play with.
namespace CheckContent {
namespace {

using namespace App;
using namespace App::Sequence::QuestCraneGame;
using namespace App::Sequence::QuestCraneGame::DataModels;

constexpr int CRANE_GAME = 6;
constexpr size_t LEVELS = 3;
constexpr PrizeId PRIZES[] = {PrizeId::Pellow,     PrizeId::Spudrelle, PrizeId::Squonk,
                              PrizeId::SquonkFake, PrizeId::Glimbo,    PrizeId::GlimboFake};

template <class T>
std::shared_ptr<T> LoadAs(const std::string& address) {
    return Assets::Exists(address) ? std::dynamic_pointer_cast<T>(Assets::Load(address)) : nullptr;
}

void ComplainOf(const std::optional<std::string>& problem) {
    if (problem) Complain(*problem);
}

void CheckTemplate(std::optional<std::string_view> path) {
    if (path && !Assets::Exists(*path))
        Complain(fmt::format("{}: a crane game layout places it, and it is missing", *path));
}

void CheckLevel(const VariationData& variation, Level level) {
    if (const std::optional<std::string> problem = variation.Problem(level)) return Complain(*problem);
    const VariationData::LevelSetting& setting = variation.levelSettings()[size_t(level)];
    const auto problem = [&](std::string_view what) {
        Complain(fmt::format("its level {} ({}): {}", int(level), EnumName(level), what));
    };
    const RuleData& rule = setting.ruleData();
    if (rule.playableCount() < 1 || rule.successfulCount() < 1) problem("the rule needs plays and prizes to win");
    const auto& prizes = setting.layoutData().prizeSettings();
    const auto genuine = std::ranges::count_if(prizes, [](const auto& prize) { return IsGenuine(prize.id()); });
    if (genuine < rule.successfulCount())
        problem(fmt::format("{} genuine prizes cannot make {}", genuine, rule.successfulCount()));
    for (const auto& prize : prizes) CheckTemplate(CustomAttributeExtensions::GetFilePath(prize.id()));
    for (const auto& prop : setting.layoutData().propSettings())
        CheckTemplate(CustomAttributeExtensions::GetFilePath(prop.id()));
}

/// Any prize may be placed, so the prize and produce data name all six.
void CheckData(const Assets::Entry&, const Asset& asset) {
    if (const auto* variation = dynamic_cast<const VariationData*>(&asset)) {
        if (variation->levelSettings().size() > LEVELS) Complain("there must be three levels");
        for (const Level level : {Level::VeryEasy, Level::Easy, Level::Normal}) CheckLevel(*variation, level);
    } else if (const auto* physics = dynamic_cast<const PhysicsData*>(&asset)) {
        ComplainOf(physics->Problem());
    } else if (const auto* prizes = dynamic_cast<const PrizeData*>(&asset)) {
        for (const PrizeId id : PRIZES) ComplainOf(prizes->Problem(id));
    } else if (const auto* produce = dynamic_cast<const ProduceData*>(&asset)) {
        for (const PrizeId id : PRIZES) ComplainOf(produce->Problem(id));
        if (produce->cameraSetting().farClipPlane() <= produce->cameraSetting().nearClipPlane())
            Complain("the production camera needs planes that hold the prize");
    }
}

/// The data that the quest loads by name is there.
void CheckCraneGame() {
    if (const auto scene = LoadAs<Template>(ResourceFiles::SCENE)) {
        scene->Inspect(Unowned([](GameObject& stage) {
            if (stage.GetComponentsInChildren<Stage::StageRoot>(Inactive::Include).empty())
                Complain(fmt::format("{}: the crane game's stage has no StageRoot", ResourceFiles::SCENE));
        }));
    } else {
        Complain(fmt::format("{}: the crane game's stage is missing", ResourceFiles::SCENE));
    }
    if (!LoadAs<PrizeData>(ResourceFiles::PRIZE_DATA))
        Complain(fmt::format("{}: the crane game's prize data is missing", ResourceFiles::PRIZE_DATA));
    if (!LoadAs<ProduceData>(ResourceFiles::PRODUCE_DATA))
        Complain(fmt::format("{}: the crane game's produce data is missing", ResourceFiles::PRODUCE_DATA));
    if (!LoadAs<PhysicsData>(ResourceFiles::PHYSICS_DATA))
        Complain(fmt::format("{}: the crane game's physics data is missing", ResourceFiles::PHYSICS_DATA));
    std::set<int> variations{0};
    for (const auto& quest : MasterDataManager::instance().quest().records())
        if (quest.type() == CRANE_GAME) variations.insert(quest.variation());
    for (const int number : variations) {
        const std::string address = ResourceFiles::VariationDataPath(number);
        if (!LoadAs<VariationData>(address))
            Complain(fmt::format("{}: a quest row names this variation, which is missing", address));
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
const bool ADDED_DATA = AddAssetCheck(CheckData);
const bool ADDED_CRANES = AddTemplateCheck(CheckCranes);

}  // namespace
}  // namespace CheckContent
