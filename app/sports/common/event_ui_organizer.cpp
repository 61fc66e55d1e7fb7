/*
 * Loads an event's HUD elements side by side and follows them with two counters. CreateUI counts a
 * request and keeps its handle, the callback counts the arrival, and WaitCreation ends when the
 * arrivals have caught up. The opening panels are requested only when the boot status asks for
 * them, and are hung into the layout once they are there, so SetOpeningInfo belongs after the
 * wait.
 */
#include "app/sports/common/event_ui_organizer.h"

#include "app/data/sports/sports_constants.h"
#include "app/sports/common/opening_info.h"
#include "app/sports/common/sports_assets.h"
#include "app/sports/common/sports_information.h"
#include "engine/core/asset_requests.h"
#include "engine/scene/template.h"

namespace App::Sports {
namespace {

using SportsUIResourceTable::ID;

/// The HUD of every sport whose module is built, and the panels that open a letter or a chain's battle.
std::vector<AssetRequest> ListLayouts() {
    std::vector<AssetRequest> requests;
    for (const ID id : {ID::ChallengerInfo, ID::ConsecutiveBattleInfo}) {
        requests.push_back(AssetRequest::Of<Template>(SportsUIResourceTable::GetFilePath(id)));
    }
    for (const SportsAlias::Id sportsId : SportsAssets::BuiltSports()) {
        requests.push_back(
            AssetRequest::Of<Template>(SportsUIResourceTable::GetFilePath(EventUIOrganizer::GetLayoutId(sportsId))));
    }
    return requests;
}

// The constant exists for the call in its initializer, which declares the templates while statics
// are set up.
const bool REQUESTED = AssetRequests::Declare(ListLayouts);

}  // namespace

void EventUIOrganizer::CreateUI(ID id, Callback<Ref<GameObject>> onFinish) {
    // Counted before Create is called, so that a callback made within that call still finds its
    // request counted.
    ++m_RequestCreateCount;
    m_ResourceHandles.push_back(
        SportsUIOrganizer::instance().Create(id, Bind(this, [this, onFinish](Ref<GameObject> object) {
                                                 ++m_CompleteCreateCount;
                                                 onFinish(object);
                                             })));
}

Task EventUIOrganizer::WaitCreation() {
    // With no requests the test is 0 >= 0, and the wait ends at once.
    co_await Until([this] { return m_CompleteCreateCount >= m_RequestCreateCount; });
}

void EventUIOrganizer::CreateOpeningInfo() {
    using enum SportsBootStatus::Bit;
    if (SportsInformation::IsBootStatus(ChallengeLetter)) CreateUI(ID::ChallengerInfo, m_Challenger);
    if (SportsInformation::IsBootStatus(ConsecutiveBattle)) CreateUI(ID::ConsecutiveBattleInfo, m_ConsecutiveBattle);
}

void EventUIOrganizer::SetOpeningInfo(UI::Sports::Layout::UISportsLayout& layout) const {
    // A panel that was not requested is empty. The layout is given the empty reference all the
    // same, and only the move to the new parent is skipped.
    layout.challenger = m_Challenger;
    layout.consecutiveBattle = m_ConsecutiveBattle;
    const Ref<Transform> node = layout.openingInfoNode()->transform();
    if (m_Challenger) m_Challenger->transform()->SetParent(node, Keep::LocalPose);
    if (m_ConsecutiveBattle) m_ConsecutiveBattle->transform()->SetParent(node, Keep::LocalPose);
    UIUtilities::SetOpeningInfo(m_Challenger, m_ConsecutiveBattle, layout.tweenGroup());
}

SportsUIResourceTable::ID EventUIOrganizer::GetLayoutId() {
    return GetLayoutId(SportsInformation::sportsId());
}

SportsUIResourceTable::ID EventUIOrganizer::GetLayoutId(SportsAlias::Id sportsId) {
    const std::string name = "Layout" + SportsConstants::GetModuleName_PascalCase(sportsId);
    // The id is found by its enumerator's name: a module named Fencing needs an entry
    // LayoutFencing. Renaming either side alone makes this throw.
    const auto id = ParseEnum<ID>(name);
    if (!id) throw DataError(fmt::format("the HUD has no {}", name));
    return *id;
}

void EventUIOrganizer::Release() {
    m_RequestCreateCount = m_CompleteCreateCount = 0;
    for (const Fwk::ResourceHandlePtr& handle : std::exchange(m_ResourceHandles, {}))
        SportsUIOrganizer::instance().Unload(handle);
}

}  // namespace App::Sports
