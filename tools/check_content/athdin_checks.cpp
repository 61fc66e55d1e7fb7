/*
 * Registers a content check that follows the Extra stages from the master data to their assets.
 * The variations found there give the addresses of the stage data; its indexes are held against
 * the shared hammer and panel lists, and its panel count against the layout's template. Faults go
 * to Complain and the walk goes on where it can, so one run can report several.
 */
#include "app/data/master_data_manager.h"
#include "app/data/stage_and_quest_data_utility.h"
#include "app/sports/athdin/athdin_ex_manager.h"
#include "engine/physics/collider.h"
#include "engine/scene/template.h"
#include "schema/master_data/stage.pb.h"
#include "tools/check_content/check.h"

// What the hammer throw's Extra mode takes on trust in its data: that the panel check can read each panel's number,
// that every number and index stays in its list, and that the choice of hammer never runs out.
namespace CheckContent {
namespace {

using namespace App;
using namespace App::Sports::Athdin;

constexpr int SPORT = 8;
// A stage's hammer list has exactly this length. MOST_THROWS must not be greater, or the choice
// runs out.
constexpr int HAMMERS_OFFERED = 4;
constexpr int MOST_THROWS = 4;

/// The variations that the Extra stages of the hammer throw name, and the debug boot's 0.
std::set<int> ExtraVariations() {
    // A set, so that a variation shared by several stages is checked, and complained of, once.
    std::set<int> variations{0};
    for (const auto& stage : App::MasterDataManager::instance().stage().records()) {
        if (stage.sportsid() == SPORT && App::StageAndQuestDataUtility::IsExtraRule(stage.rule()))
            variations.insert(stage.variation());
    }
    return variations;
}

// Answers null after complaining, both when nothing is at the address and when the asset there is
// of another type. Callers only need to stop, not to report again.
template <class T>
std::shared_ptr<T> Load(const std::string& address) {
    const auto asset = Assets::Exists(address) ? std::dynamic_pointer_cast<T>(Assets::Load(address)) : nullptr;
    if (!asset) Complain(fmt::format("{}: the hammer throw's Extra mode needs it", address));
    return asset;
}

// Joins all digits of the name, wherever they stand: "Panel07" gives 7, but "Panel1_2" gives 12. A
// name without digits gives -1, which equals no index.
int DigitsOf(std::string_view name) {
    std::string digits;
    for (const char c : name) {
        if (c >= '0' && c <= '9') digits += c;
    }
    return digits.empty() ? -1 : std::stoi(digits);
}

/// The number of panels in a layout, each checked; -1 when the layout is unusable.
int CheckLayout(AthdinExPanelType::Type type) {
    const std::string& address = AthdinExPanelType::PrefabPath(type);
    if (!Assets::Exists(address)) {
        Complain(fmt::format("{}: the panel layout is missing", address));
        return -1;
    }
    const auto* layout = dynamic_cast<const Template*>(Assets::Require(address).get());
    // Stays -1 if the asset is no template or its root has no setting, which the callback below
    // leaves by an early return.
    int count = -1;
    if (!layout) {
        Complain(fmt::format("{}: a panel layout is a template", address));
        return count;
    }
    layout->Inspect(Unowned([&](GameObject& root) {
        const Ref<AthdinPanelSetting> setting = root.GetComponent<AthdinPanelSetting>();
        if (!setting) return Complain(fmt::format("{}: a panel layout carries an AthdinPanelSetting", address));
        const auto& elements = setting->panelElements();
        count = static_cast<int>(elements.size());
        for (int index = 0; index < count; ++index) {
            const Ref<GameObject> panel = elements[index].panel;
            const Ref<Collider> collider = panel ? panel->GetComponent<Collider>() : nullptr;
            // The order matters: a missing panel has no collider, so the first test keeps the
            // others from reading a null panel. Numbers start at 0, so the third element needs a
            // name such as "Panel2".
            if (!collider || panel->layer() != Layers::Index("Object") || DigitsOf(panel->name()) != index) {
                Complain(fmt::format("{}: panel {} needs a collider on \"Object\" whose name holds its number", address,
                                     index));
            }
            if (!elements[index].info) Complain(fmt::format("{}: panel {} has no label", address, index));
        }
    }));
    // Faulty panels still count, so the caller can compare the number even after complaints about
    // single panels.
    return count;
}

void CheckExtraData() {
    const std::string data = AthdinExManager::DATA_PATH;
    const auto hammers = Load<AthdinExHammerDataModel>(data + "AthdinExHammerData");
    const auto panels = Load<AthdinExPanelDataModel>(data + "AthdinExPanelData");
    // Without both lists there is nothing to hold the indexes against, so no stage is looked at. A
    // missing stage asset, by contrast, skips just its own variation.
    if (!hammers || !panels) return;
    if (hammers->defaultImages.size() < 6) Complain("the Extra hammers need a picture for each of the six throwers");
    for (const int variation : ExtraVariations()) {
        const std::string address = AthdinExManager::StageDataPath(variation);
        const auto stage = Load<AthdinExStageDataModel>(address);
        if (!stage) continue;
        const auto problem = [&](std::string_view what) { Complain(fmt::format("{}: {}", address, what)); };
        if (stage->throwMax < 1 || stage->throwMax > MOST_THROWS)
            problem("there are 1 to 4 throws, or the choice of four hammers runs out");
        // The set drops repeats: a list of 1, 2, 2, 5 has four entries but a set of three, and is
        // refused. Five different hammers fail on the length instead.
        const std::set<int> offered(stage->hammerIndexList.begin(), stage->hammerIndexList.end());
        if (static_cast<int>(stage->hammerIndexList.size()) != HAMMERS_OFFERED ||
            offered.size() != stage->hammerIndexList.size())
            problem("four different hammers are offered");
        for (const int hammer : stage->hammerIndexList) {
            if (hammer < 0 || hammer >= static_cast<int>(hammers->hammerDataList.size()))
                problem("a hammer is not in the list");
        }
        for (const int kind : stage->panelList) {
            if (kind < 0 || kind >= static_cast<int>(panels->panelDataList.size()))
                problem("a panel's kind is not in the list");
        }
        const int count = CheckLayout(stage->panelPattern);
        // A count of -1 was already complained of in CheckLayout. Otherwise the sizes must match:
        // nine panels with eight kinds would leave one without.
        if (count >= 0 && count != static_cast<int>(stage->panelList.size()))
            problem(fmt::format("the layout has {} panels, and each needs its kind", count));
    }
}

// Initialising this constant is what registers the check; nothing here calls CheckExtraData
// directly.
const bool ADDED = AddContentCheck(CheckExtraData);

}  // namespace
}  // namespace CheckContent
