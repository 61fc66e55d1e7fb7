#pragma once

#include "app/ui/collection_item/item_info.h"
#include "app/ui/common/ui_element.h"

namespace Engine {
class Button;
}

namespace App::UI::Common {
class UICommonScrollView;
}  // namespace App::UI::Common

namespace App::UI::CollectionItem {

/// What a row and the detail windows show of one listed entry.
struct ListViewItemData {
    int id = 0;
    int count = 0;
    /// Passes may be sent to a friend.
    bool sendable = false;
    int itemType = 0;
    std::string name;
    std::string description;
    std::string availableStage;

    static ListViewItemData Of(const ItemInfo& info);
};

/// The pictures of the entries, by `itemList` id.
class CollectionItemSpriteSetting : public Asset {
    REFLECT(CollectionItemSpriteSetting, Asset, FIELDS(m_Sprites))

public:
    /// Leaves the image as it is when the id has no picture.
    void SetSprite(Image& image, int itemListId) const;

private:
    std::vector<std::shared_ptr<Sprite>> m_Sprites;
};

UI_PLAIN_MODEL(UICollectionItemIcon);

class UICollectionItemIconView : public UIView<UICollectionItemIconModel> {
    REFLECT(UICollectionItemIconView, Component, FIELDS(m_TextItemName, m_TextCount, m_ImageIcon, m_SpriteSetting))

public:
    void Show(const ListViewItemData& data);

private:
    Ref<Label> m_TextItemName, m_TextCount;
    Ref<Image> m_ImageIcon;
    std::shared_ptr<CollectionItemSpriteSetting> m_SpriteSetting;
};

/// One row of the list: picture, name and held count.
class UICollectionItemIconController : public UIController<UICollectionItemIconModel, UICollectionItemIconView> {
    REFLECT(UICollectionItemIconController, UIBase)

public:
    ListViewItemData data;

    void SetData(ListViewItemData value);
};

UI_PLAIN_PARTS(UICollectionItemDetail);

/// The detail window of an entry. The pass window has a send button, which only a held pass enables.
class UICollectionItemDetailController : public UIController<UICollectionItemDetailModel, UICollectionItemDetailView> {
    REFLECT(UICollectionItemDetailController, UIBase,
            FIELDS(m_TextName, m_TextDescription, m_TextCount, m_TextAvailableStage, m_ImageIcon, m_ButtonSend,
                   m_SpriteSetting),
            METHODS(OnSendToFriend, OnClickClose))

public:
    using UIController::Open;
    void Open(const ListViewItemData& data, Callback<> onSendToFriend, Callback<> onClosed);

private:
    void OnCreate() override;
    void Reset();
    void OnSendToFriend();
    void OnClickClose();

    bool m_Decided = false;
    /// The sign before a count.
    std::string m_StrUnit;
    Callback<> m_OnSendToFriend, m_OnClosed;
    Ref<Label> m_TextName, m_TextDescription, m_TextCount, m_TextAvailableStage;
    Ref<Image> m_ImageIcon;
    Ref<Button> m_ButtonSend;
    std::shared_ptr<CollectionItemSpriteSetting> m_SpriteSetting;
};

UI_PLAIN_PARTS(UICollectionItem);

/// The item collection: every listed entry with its held count, and a detail window for each.
class UICollectionItemController : public UIController<UICollectionItemModel, UICollectionItemView> {
    REFLECT(UICollectionItemController, UIBase, FIELDS(m_ScrollView, m_ItemWindow, m_PPWindow), METHODS(OnClickBack))

public:
    Callback<const ListViewItemData&> onClickIcon;
    Callback<> onClickBack;

    void Setup(const std::vector<ItemInfo>& infos);
    /// A pass opens the pass window with the send action; anything else the item window without it.
    void OpenDetail(const ListViewItemData& data, Callback<> onSendToFriend, Callback<> onClosed);

private:
    void OnCreate() override;
    void OnInitializeItem(Ref<RectTransform> row, int wrapIndex, int realIndex);
    void OnTapRow(Ref<GameObject> row);
    void OnClickBack();

    std::vector<ListViewItemData> m_ItemDataArray;
    Ref<Common::UICommonScrollView> m_ScrollView;
    Ref<UICollectionItemDetailController> m_ItemWindow, m_PPWindow;
};

}  // namespace App::UI::CollectionItem
