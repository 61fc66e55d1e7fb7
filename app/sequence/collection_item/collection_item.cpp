/*
 * Lists the items with the number held and opens a detail window for the one clicked. The list is
 * built from master data and the save before the view exists, and is handed over whole. From the
 * detail the player may go on to the friend list; that and the way back both end in Leave, which
 * lets one request through.
 */
#include "app/sequence/collection_item/collection_item.h"

#include "app/data/master_data_manager.h"
#include "app/data/save_data/app_save_data_utility.h"
#include "app/data/save_data/save_records.h"
#include "app/general/app_fade.h"
#include "app/ui/collection_item/ui_collection_item.h"
#include "app/ui/common/unavailable.h"
#include "engine/core/asset_requests.h"
#include "engine/scene/template.h"
#include "schema/master_data/item.pb.h"

namespace App::Sequence {
namespace {

const AssetAddress UI_COLLECTION_ITEM_PATH = AssetAddress::Of<Template>("Prefabs/UI/CollectionItem/UICollectionItem");

// Looks into the save just for materials whose kind lies between 1 and MATERIAL_TYPES, both
// included; the range test must come before the lookup.
int HeldCount(const masterData::itemListRecord& row) {
    if (row.type() != ToInt(CollectionItem::ItemType::Material)) return 0;
    const bool held = row.itemid() >= 1 && row.itemid() <= SaveRecords::MATERIAL_TYPES;
    return held ? AppSaveDataUtility::GetMaterialCount(row.itemid()) : 0;
}

}  // namespace

REGISTER(CollectionItem);

std::vector<CollectionItem::ItemInfo> CollectionItem::GetItemInfos() {
    std::vector<ItemInfo> infos;
    // Each insertion keeps the list sorted, which the binary search relies on. Priorities 20, 10,
    // 20 end as 10, 20, 20, with the first 20 still ahead of the second.
    for (const auto& row : MasterDataManager::instance().itemList().records()) {
        // After any of equal priority, so that those keep the table's order.
        const auto at = std::ranges::upper_bound(infos, row.priority(), {}, &ItemInfo::priority);
        infos.insert(at, {.id = row.id(), .priority = row.priority(), .count = HeldCount(row)});
    }
    return infos;
}

Task CollectionItem::Setup() {
    const std::vector<ItemInfo> infos = GetItemInfos();
    co_await UIOrganizer::CreateInto(m_View, UI_COLLECTION_ITEM_PATH, UILayerOrganizer::Default);
    m_View->Setup(infos);
    m_View->onClickIcon = Bind(this, &CollectionItem::OnClickIcon);
    m_View->onClickBack = Bind(this, &CollectionItem::Back);
    m_Initialized = true;
}

void CollectionItem::OnClickIcon(const UI::CollectionItem::ListViewItemData& data) {
    // Keeps a detail window from opening once the screen is on its way out.
    if (m_Decided) return;
    m_View->OpenDetail(data, Bind(this, &CollectionItem::GoToFriendList), {});
}

void CollectionItem::GoToFriendList() {
    // A refusal returns before Leave sets m_Decided, so the screen stays usable.
    if (Unavailable::Refuse("FriendList")) return;
    Leave("FriendList", true);
}

void CollectionItem::Back() {
    Leave("Collection", false);
}

void CollectionItem::Leave(std::string sequenceName, bool stack) {
    if (std::exchange(m_Decided, true)) return;
    // Name and flag are captured by value because the fade may call back after this function has
    // returned.
    AppFade::Out(Bind(this, [sequenceName, stack] { sequences().RequestChange(sequenceName, stack, false); }));
}

}  // namespace App::Sequence
