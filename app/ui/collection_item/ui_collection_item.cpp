/*
 * Lists the player's items and opens a detail window for one of them. Setup turns each ItemInfo
 * into display data through the master tables, and the scroll view's callbacks copy that data into
 * row icons. A tap only reports the row's data through onClickIcon; the owner then calls
 * OpenDetail, which picks the window by item type. The window reports back through the callbacks
 * it was given.
 */
#include "app/ui/collection_item/ui_collection_item.h"

#include "app/data/master_data_manager.h"
#include "app/ui/common/ui_common_scroll_view.h"
#include "app/ui/common/ui_common_widgets.h"
#include "engine/canvas/button.h"
#include "schema/master_data/account.pb.h"
#include "schema/master_data/item.pb.h"

namespace App::UI::CollectionItem {
namespace {

constexpr int TEXT_COUNT_SIGN = 1170;

// The row's type decides which table itemid refers to. A missing target row or another type gives
// an empty name.
std::string NameOf(const masterData::itemListRecord& row) {
    const auto& master = MasterDataManager::instance();
    if (row.type() == ToInt(ItemType::Pass)) {
        const auto* pass = master.premiumPass()[row.itemid()];
        return pass ? GetText(pass->nametextid()) : std::string{};
    }
    if (row.type() == ToInt(ItemType::Material)) {
        const auto* material = master.material()[row.itemid()];
        return material ? GetText(material->nametextid()) : std::string{};
    }
    return {};
}

}  // namespace

REGISTER(CollectionItemSpriteSetting);
REGISTER_UI(UICollectionItemIcon);
REGISTER_UI(UICollectionItemDetail);
REGISTER_UI(UICollectionItem);

ListViewItemData ListViewItemData::Of(const ItemInfo& info) {
    ListViewItemData data{.id = info.id, .count = info.count};
    const auto* row = MasterDataManager::instance().itemList()[info.id];
    // An id without a row still yields an entry with its id and count, so the list keeps one row
    // per ItemInfo.
    if (!row) return data;
    data.itemType = row->type();
    data.sendable = row->type() == ToInt(ItemType::Pass);
    data.name = NameOf(*row);
    data.description = GetText(row->textid());
    // The list row's own name text serves as the availability line, since the name comes from
    // NameOf. A text id of 0 leaves the line empty.
    if (row->nametextid() != 0) data.availableStage = GetText(row->nametextid());
    return data;
}

void CollectionItemSpriteSetting::SetSprite(Image& image, int itemListId) const {
    // The list id is used directly as the index into the sprites. If it is out of range or its
    // slot is empty, the image is left unchanged.
    if (itemListId >= 0 && itemListId < std::ssize(m_Sprites) && m_Sprites[itemListId])
        image.SetSprite(m_Sprites[itemListId]);
}

void UICollectionItemIconView::Show(const ListViewItemData& data) {
    m_TextItemName->SetText(data.name);
    m_TextCount->SetText(std::to_string(data.count));
    if (m_SpriteSetting) m_SpriteSetting->SetSprite(*m_ImageIcon, data.id);
}

void UICollectionItemIconController::SetData(ListViewItemData value) {
    data = std::move(value);
    m_View->Show(data);
}

void UICollectionItemDetailController::OnCreate() {
    UIController::OnCreate();
    m_StrUnit = GetText(TEXT_COUNT_SIGN);
}

void UICollectionItemDetailController::Reset() {
    m_Decided = false;
    m_OnSendToFriend = {};
    m_OnClosed = {};
    // Labels are checked for null because a window may lack one; Open makes the same check for the
    // availability line.
    for (const Ref<Label>& label : {m_TextName, m_TextDescription, m_TextCount, m_TextAvailableStage})
        if (label) label->SetText("");
}

void UICollectionItemDetailController::Open(const ListViewItemData& data, Callback<> onSendToFriend,
                                            Callback<> onClosed) {
    // Has to come first: it clears the previous item's callbacks and would wipe the new ones if
    // run after they are stored.
    Reset();
    m_OnSendToFriend = std::move(onSendToFriend);
    m_OnClosed = std::move(onClosed);
    m_TextName->SetText(data.name);
    m_TextDescription->SetText(data.description);
    m_TextCount->SetText(m_StrUnit + std::to_string(data.count));
    if (m_TextAvailableStage) m_TextAvailableStage->SetText(data.availableStage);
    // With a count of 0 the window still opens, but nothing can be sent.
    if (m_ButtonSend) m_ButtonSend->SetInteractable(data.count > 0);
    if (m_SpriteSetting) m_SpriteSetting->SetSprite(*m_ImageIcon, data.id);
    PlaySound(UISound::WindowOpen);
    UIController::Open();
}

void UICollectionItemDetailController::OnSendToFriend() {
    // Both buttons share this guard, so whichever is tapped first wins and the other does nothing
    // until the next Open.
    if (std::exchange(m_Decided, true)) return;
    PlaySound(UISound::Decide);
    Close();
    // Sending also ends the window, so both callbacks run, the send first and the closing one
    // after it.
    m_OnSendToFriend();
    m_OnClosed();
}

void UICollectionItemDetailController::OnClickClose() {
    if (std::exchange(m_Decided, true)) return;
    PlaySound(UISound::WindowClose);
    Close();
    m_OnClosed();
}

void UICollectionItemController::OnCreate() {
    UIController::OnCreate();
    m_ScrollView->onInitializeItem = Bind(this, &UICollectionItemController::OnInitializeItem);
    m_ScrollView->ReportRowTaps(Bind(this, &UICollectionItemController::OnTapRow));
}

void UICollectionItemController::Setup(const std::vector<ItemInfo>& infos) {
    m_ItemDataArray.clear();
    for (const auto& info : infos) m_ItemDataArray.push_back(ListViewItemData::Of(info));
    // Both detail windows start hidden; OpenDetail brings up one of them. The entries above keep
    // the order of infos, as priority is not read here.
    for (const auto& window : {m_ItemWindow, m_PPWindow}) window->SetActive(false);
    m_ScrollView->Setup(static_cast<int>(m_ItemDataArray.size()), true);
}

void UICollectionItemController::OpenDetail(const ListViewItemData& data, Callback<> onSendToFriend,
                                            Callback<> onClosed) {
    if (data.itemType == ToInt(ItemType::Pass))
        m_PPWindow->Open(data, std::move(onSendToFriend), std::move(onClosed));
    else
        m_ItemWindow->Open(data, {}, std::move(onClosed));
}

void UICollectionItemController::OnInitializeItem(Ref<RectTransform> row, int, int realIndex) {
    // Rows outside the data are switched off and not given any.
    const bool shown = realIndex >= 0 && realIndex < std::ssize(m_ItemDataArray);
    row->gameObject()->SetActive(shown);
    if (shown) row->GetComponent<UICollectionItemIconController>()->SetData(m_ItemDataArray[realIndex]);
}

void UICollectionItemController::OnTapRow(Ref<GameObject> row) {
    // Passes on the data stored in the tapped row, so no index has to be worked out. Objects
    // without the icon component are ignored.
    if (const auto icon = row->GetComponent<UICollectionItemIconController>()) onClickIcon(icon->data);
}

void UICollectionItemController::OnClickBack() {
    onClickBack();
}

}  // namespace App::UI::CollectionItem
