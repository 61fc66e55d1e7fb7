/*
 * Maps ids to template paths and keeps the handle of each load, so that a match's HUD can be
 * released one by one or all together. Create adds a handle, Unload removes one, and UnloadAll
 * empties the list, stopping the elements before their resources go.
 */
#include "app/ui/sports/sports_ui_organizer.h"

#include "framework/ui_system/ui_organizer.h"

namespace App::UI::Sports {
namespace {

constexpr int HUD_LAYER = 0;

/// Below "Prefabs/UI/Sports/", in the order of the ids.
constexpr auto FILES = std::to_array<const char*>({
    "Layout/UILayoutAth10n",
    "Layout/UILayoutAthhun",
    "Layout/UILayoutAth3sn",
    "Layout/UILayoutAthljn",
    "Layout/UILayoutAthjan",
    "Layout/UILayoutAthdin",
    "Layout/UILayoutArcinn",
    "Layout/UILayoutShotrn",
    "Layout/UILayoutShotkn",
    "Layout/UILayoutAqudvn",
    "Layout/UILayoutGymtrn",
    "Layout/UILayoutCycbmn",
    "Layout/UILayoutSpocln",
    "Layout/UILayoutBadsin",
    "Layout/UILayoutTabsin",
    "Layout/UILayoutFenein",
    "Layout/UILayoutKarinn",
    "Parts/UISportsInput",
    "Parts/UISportsArcheryAim",
    "Parts/UISportsArcherySpecial",
    "Parts/UISportsArcheryInputNaviLongTouch",
    "Parts/UISportsShotrnAim",
    "Parts/UISportsShotrnBullet",
    "Parts/UISportsShotrnMissDrawer",
    "Parts/UISportsShotrnPoint",
    "Parts/UISportsShotrnSimulateLine",
    "Parts/UISportsShotrnTarget",
    "Parts/UISportsAthdinSelectHammer",
    "Parts/UISportsAthjanAim",
    "Parts/UISportsAthjanInputNaviLongTouch",
    "Result/UISportsResult",
    "Result/UISportsResultIsClear",
    "BossIntroduction/UIBossIntroduction",
    "Parts/UISportsChallengerInfo",
    "Parts/UISportsConsecutiveBattleInfo",
});
// Ids run from 0 to 34, so 35 entries are needed. This checks the number only: two swapped entries
// would compile and load each other's template.
static_assert(FILES.size() == ToInt(SportsUIResourceTable::ID::ConsecutiveBattleInfo) + 1);

}  // namespace

std::string SportsUIResourceTable::GetFilePath(ID id) {
    // For example, INPUT_NAVI has the value 17 and gives "Prefabs/UI/Sports/Parts/UISportsInput".
    return std::string("Prefabs/UI/Sports/") + FILES.at(ToInt(id));
}

Fwk::ResourceHandlePtr SportsUIOrganizer::Create(SportsUIResourceTable::ID id, Callback<Ref<GameObject>> onFinish) {
    const auto report = Unowned([onFinish](Ref<Fwk::UIBase> ui) { onFinish(ui->gameObject()); });
    // The list keeps one copy of the handle and the caller gets another.
    return m_HandleList.emplace_back(
        Fwk::UIOrganizer::CreateUI(SportsUIResourceTable::GetFilePath(id), report, HUD_LAYER));
}

void SportsUIOrganizer::Unload(const Fwk::ResourceHandlePtr& handle) {
    // The copy matters if `handle` refers to an element of the list: erasing would change it
    // before the unload below could use it.
    Fwk::ResourceHandlePtr kept = handle;
    if (std::erase(m_HandleList, kept) > 0) Fwk::ResourceOrganizer::Unload(kept);
}

void SportsUIOrganizer::UnloadAll() {
    // The member is emptied first, so a call back into this class during the loop cannot alter the
    // list being walked.
    for (Fwk::ResourceHandlePtr& handle : std::exchange(m_HandleList, {})) {
        // The HUD goes at the end of the tick, after its match has closed: an announcement or other tween that ended
        // meanwhile would call back into a match that is no longer there.
        if (const Ref<GameObject> root = handle ? handle->gameObject() : nullptr) {
            // Hidden elements are included, as they too can have something running.
            for (const Ref<Fwk::UIBase>& ui : root->GetComponentsInChildren<Fwk::UIBase>(Inactive::Include)) ui->Stop();
        }
        Fwk::ResourceOrganizer::Unload(handle);
    }
}

}  // namespace App::UI::Sports
