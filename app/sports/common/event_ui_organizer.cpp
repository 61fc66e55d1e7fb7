#include "app/sports/common/event_ui_organizer.h"

#include "app/sports/common/sports_constants.h"
#include "app/sports/common/sports_information.h"
#include "app/ui/sports/opening_info.h"

namespace App::Sports {

using SportsUIResourceTable::ID;

void EventUIOrganizer::CreateUI(ID id, Callback<Ref<GameObject>> onFinish) {
    ++m_RequestCreateCount;
    m_ResourceHandles.push_back(
        SportsUIOrganizer::instance().Create(id, Bind(this, [this, onFinish](Ref<GameObject> object) {
                                                 ++m_CompleteCreateCount;
                                                 onFinish(object);
                                             })));
}

Task EventUIOrganizer::WaitCreation() {
    co_await Until([this] { return m_CompleteCreateCount >= m_RequestCreateCount; });
}

void EventUIOrganizer::CreateOpeningInfo() {
    using enum SportsBootStatus::Bit;
    if (SportsInformation::IsBootStatus(ChallengeLetter)) CreateUI(ID::ChallengerInfo, m_Challenger);
    if (SportsInformation::IsBootStatus(ConsecutiveBattle)) CreateUI(ID::ConsecutiveBattleInfo, m_ConsecutiveBattle);
}

void EventUIOrganizer::SetOpeningInfo(UI::Sports::Layout::UISportsLayout& layout) const {
    layout.challenger = m_Challenger;
    layout.consecutiveBattle = m_ConsecutiveBattle;
    const Ref<Transform> node = layout.openingInfoNode()->transform();
    if (m_Challenger) m_Challenger->transform()->SetParent(node, Keep::LocalPose);
    if (m_ConsecutiveBattle) m_ConsecutiveBattle->transform()->SetParent(node, Keep::LocalPose);
    UIUtilities::SetOpeningInfo(m_Challenger, m_ConsecutiveBattle, layout.tweenGroup());
}

SportsUIResourceTable::ID EventUIOrganizer::GetLayoutId() {
    const std::string name = "Layout" + SportsConstants::GetModuleName_PascalCase(SportsInformation::sportsId());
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
