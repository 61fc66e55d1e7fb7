/*
 * Holds the home screen's map layouts and the area table against each other, in both directions.
 * The template check passes over a root without the layout controller, finds the area by the
 * root's name, compares the symbol count with the area's slots and then measures the gaps between
 * symbols. The content check starts from the area rows and looks for the layout and the two
 * pictures that go with each.
 */
#include "app/data/master_data_manager.h"
#include "app/data/stage_and_quest_data_utility.h"
#include "app/ui/home/ui_home_layout_map.h"
#include "engine/scene/template.h"
#include "schema/master_data/stage.pb.h"
#include "tools/check_content/check.h"

namespace CheckContent {
namespace {

using namespace Engine;
using namespace App;

constexpr std::string_view LAYOUT_PREFIX = "UIHomeLayout_Map_";
/// Any closer, and one symbol's tap area would reach into another's.
constexpr float MIN_SYMBOL_DISTANCE = 140;

const auto& Areas() {
    MasterDataManager::instance().LoadImmediately();
    return MasterDataManager::instance().area();
}

void CheckSymbolsApart(GameObject& layout) {
    const auto symbols = layout.GetComponentsInChildren<UI::Home::UIHomeSymbolController>(Inactive::Include);
    // The position comes from the symbol's parent, so two symbols are parted by moving their
    // parents.
    const auto place = [&](size_t i) {
        return RectTransform::Of(symbols[i]->transform()->parent().get())->anchoredPosition();
    };
    for (size_t i = 0; i < symbols.size(); ++i) {
        // As j stays below i, each pair is measured once and the later symbol gets the complaint.
        // A gap of exactly 140 passes.
        for (size_t j = 0; j < i; ++j) {
            if (glm::distance(place(i), place(j)) < MIN_SYMBOL_DISTANCE)
                Complain(*symbols[i], "it lies too close to " + symbols[j]->gameObject()->Path());
        }
    }
}

void CheckLayout(GameObject& root) {
    const auto layout = root.GetComponent<UI::Home::UIHomeLayout_MapController>();
    if (!layout) return;
    const auto* area = Areas().FindFirst(
        [&](const auto& row) { return root.name() == fmt::format("{}{}", LAYOUT_PREFIX, row.idalias()); });
    if (!area) return Complain(root, "no area has this name");

    const int slots = StageAndQuestDataUtility::GetAreaStageAndQuestCount(area->id(), false);
    if (layout->symbolCount() != slots)
        Complain(root, fmt::format("it has {} symbols for {} slots", layout->symbolCount(), slots));
    CheckSymbolsApart(root);
}

void CheckEveryAreaHasItsMap() {
    for (const auto& area : Areas().records()) {
        if (StageAndQuestDataUtility::IsWrongAreaId(area.id())) continue;
        // Only the pictures take the alias in lower case: for an alias "Port" the loop looks for
        // UIHomeLayout_Map_Port, areamap_port00 and areamap_port01.
        std::string picture = area.idalias();
        std::ranges::transform(picture, picture.begin(), [](unsigned char c) { return std::tolower(c); });
        picture = "Prefabs/UI/Home/Map/areamap_" + picture;
        const std::string layout = fmt::format("Prefabs/UI/Home/UIHomeLayout_Map/{}{}", LAYOUT_PREFIX, area.idalias());
        for (const std::string& address : {layout, picture + "00", picture + "01"}) {
            if (!Assets::Exists(address)) Complain(fmt::format("area {} has no {}", area.id(), address));
        }
    }
}

const bool ADDED = AddTemplateCheck(CheckLayout) && AddContentCheck(CheckEveryAreaHasItsMap);

}  // namespace
}  // namespace CheckContent
