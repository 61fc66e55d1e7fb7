/*
 * Shows the profile badges and lets the player equip one. Bootstrap gathers the list and the saved
 * icon, which Setup then hands to the view. While the screen is open the choice lives in
 * m_CurrentIconId; Back writes it to the save and then leaves through the base class.
 */
#include "app/sequence/collection_badge/collection_badge.h"

#include "app/data/alias/bgm_alias.h"
#include "app/data/master_data_manager.h"
#include "app/data/save_data/app_save_data_utility.h"
#include "app/sequence/collection/collection_boot_parameters.h"
#include "app/sequence/sequence_utility.h"
#include "app/sound/cri_sound_manager.h"
#include "app/ui/collection_badge/ui_collection_badge.h"
#include "app/ui/collection_badge/ui_collection_badge_window_new.h"
#include "engine/core/asset_requests.h"
#include "engine/core/awaited.h"
#include "engine/scene/template.h"

namespace App::Sequence {
namespace {

const AssetAddress UI_COLLECTION_BADGE_PATH =
    AssetAddress::Of<Template>("Prefabs/UI/CollectionBadge/UICollectionBadge");

}  // namespace

REGISTER(CollectionBadge);

void CollectionBadge::Bootstrap(const Fwk::SequenceParameters& parameters, bool) {
    CollectionBadgeBootParameter parameter;
    // Without a parameter the members keep their defaults, and the empty sequence name sends the
    // player back through the stack.
    if (BootStrapUtl::TryGetParameter(CollectionBadgeBootParameter::KEY, parameters, parameter)) {
        m_ForChangingPlayerIcon = parameter.forChangingPlayerIcon;
        m_PrevSequenceName = parameter.fromSequenceName;
    }
    GetBadgeIdsAsync();
    m_CurrentIconId = AppSaveDataUtility::GetProfileIconId();
}

void CollectionBadge::GetBadgeIdsAsync() {
    // Held and total are the same number here, so the view is told that the collection is full.
    m_CurrentItemCount = m_MaxItemCount = MasterDataManager::instance().profileIcon().count();
    m_ListViewItemData = UI::CollectionBadge::ListViewItemData::CreateAll();
}

Task CollectionBadge::Setup() {
    CRISoundManager::instance().PlayBGM(BgmAlias::Id::BGM_MENU_COMMON, false);
    co_await UIOrganizer::CreateInto(m_View, UI_COLLECTION_BADGE_PATH, UILayerOrganizer::Default);
    m_View->Setup(m_ListViewItemData, m_CurrentItemCount, m_MaxItemCount, m_CurrentIconId);
    m_View->onClickIcon = Bind(this, &CollectionBadge::OnClickIcon);
    m_View->onClickBack = Bind(this, &CollectionBadge::Back);
    // Set before the window of new badges is awaited; otherwise the screen would not count as
    // ready until the player closed it.
    m_Initialized = true;
    co_await ShowWindowNewItems();
}

Task CollectionBadge::ShowWindowNewItems() {
    std::vector<UI::CollectionBadge::NewItemData> badges;
    for (const auto& data : m_ListViewItemData)
        if (data->isNew) badges.push_back({.id = data->profileIconId});
    if (badges.empty()) co_return;
    // The window's callback completes this, which lets the task sleep until the player closes it.
    Awaited<> closed;
    UI::CollectionBadge::ShowNewBadges(std::move(badges), closed.callback());
    co_await closed;
}

void CollectionBadge::OnClickIcon(const std::shared_ptr<UI::CollectionBadge::ListViewItemData>& data) {
    if (m_Decided) return;
    data->CheckNew();
    const int id = data->profileIconId;
    m_View->OpenDetail(data, id == m_CurrentIconId,
                       Bind(this,
                            [this, id] {
                                // Only the member and the view change here; the save is left to
                                // Back.
                                m_CurrentIconId = id;
                                m_View->SetCurrentIcon(id);
                            }),
                       {});
}

void CollectionBadge::Back() {
    // Checked here too, so that a second press during the fade does not reach the save.
    if (m_Decided) return;
    // Compares with the save and not with the last choice: with 5 saved, choosing 8 and then 5
    // again writes nothing.
    if (m_CurrentIconId != AppSaveDataUtility::GetProfileIconId())
        AppSaveDataUtility::SetProfileIconId(m_CurrentIconId);
    LeaveDroppingNewMarks();
}

}  // namespace App::Sequence
