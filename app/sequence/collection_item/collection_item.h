#pragma once

#include "app/general/screen_base.h"
#include "app/ui/collection_item/item_info.h"

namespace App::UI::CollectionItem {
class UICollectionItemController;
struct ListViewItemData;
}  // namespace App::UI::CollectionItem

namespace App::Sequence {

/// The item collection. Asked for without stacking, it returns by asking for the hub.
class CollectionItem : public ScreenBase {
    REFLECT(CollectionItem, ScreenBase)

public:
    using ItemType = UI::CollectionItem::ItemType;
    using ItemInfo = UI::CollectionItem::ItemInfo;

    /// Every `itemList` row in priority order, table order among equals, with the count held: a material's from the
    /// save, 0 for anything else and for a kind that the save does not hold.
    static std::vector<ItemInfo> GetItemInfos();

    void Back();

private:
    Task Setup() override;
    void OnClickIcon(const UI::CollectionItem::ListViewItemData& data);
    void GoToFriendList();
    void Leave(std::string sequenceName, bool stack);

    Ref<UI::CollectionItem::UICollectionItemController> m_View;
};

}  // namespace App::Sequence
