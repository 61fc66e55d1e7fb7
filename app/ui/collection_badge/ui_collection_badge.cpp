/*
 * Shows the profile icons as a scrolling grid with a selection, an equipped mark and detail
 * windows. Setup stores the items and tells the scroll view how many rows they fill; the scroll
 * view calls back to fill each row's cells. The controller alone knows the selected item and the
 * equipped id, and the cells ask it on each update, so a change there needs no refresh of the
 * list. A detail window is reset by each Show and accepts one click before it closes.
 */
#include "app/ui/collection_badge/ui_collection_badge.h"

#include "app/data/master_data_manager.h"
#include "app/ui/common/common_ui_organizer.h"
#include "app/ui/common/ui_common_header.h"
#include "app/ui/common/ui_common_scroll_view.h"
#include "app/ui/common/ui_common_widgets.h"
#include "framework/ui_system/graphics/touch_receiver.h"
#include "schema/master_data/account.pb.h"

namespace App::UI::CollectionBadge {
namespace {

// The result can be null for an id without a row, and callers test it before reading a text id.
const masterData::profileIconRecord* RowOf(int profileIconId) {
    return MasterDataManager::instance().profileIcon()[profileIconId];
}

void SetActiveIfChanged(const Ref<GameObject>& node, bool active) {
    if (node && node->activeSelf() != active) node->SetActive(active);
}

}  // namespace

REGISTER(UICollectionBadgeIcon);
REGISTER(UICollectionBadgeListItem);
REGISTER(UICollectionBadgeListRow);
REGISTER_UI(UICollectionBadgeDetail);
REGISTER_UI(UICollectionBadge);

// Makes new objects on each call, in the order of the table. The selection is compared by pointer,
// so items from two calls never count as the same one, even with equal ids.
std::vector<ItemPtr> ListViewItemData::CreateAll() {
    std::vector<ItemPtr> all;
    for (const auto& row : MasterDataManager::instance().profileIcon().records())
        all.push_back(std::make_shared<ListViewItemData>(row.id(), false, true, true));
    return all;
}

// Fills a cell for an item and replaces whatever it showed before. Both data and work must be
// non-null, as they are used at once. The work pointer is kept and asked on each update, so it has
// to outlive the cell's use.
void UICollectionBadgeIcon::Setup(ItemPtr data, const IBadgeIconWork* work,
                                  Ref<Common::UICommonIconProfileController::ILoader> loader) {
    m_Data = std::move(data);
    m_Work = work;
    SetActiveIfChanged(m_NodeActive, m_Data->acquired);
    SetActiveIfChanged(m_NodeDeactive, !m_Data->acquired);
    // The picture is requested only for an acquired icon; otherwise m_NodeDeactive is shown in its
    // place.
    if (m_Data->acquired) m_BadgeIcon->Setup(m_Data->profileIconId, loader);
    m_IsEquiped = m_Work->IsEquiped(*this);
    SetActiveIfChanged(m_NodeEquiped, m_IsEquiped);
    SetActiveIfChanged(m_NodeSelected, m_Work->IsSelected(*this));
}

void UICollectionBadgeIcon::OnUpdate() {
    // An update may come before Setup has given the cell its item.
    if (!m_Data || !m_Work) return;
    // Asking again each time is how the mark follows SetCurrentIcon, which doesn't touch the cells
    // itself.
    if (const bool equipped = m_Work->IsEquiped(*this); equipped != m_IsEquiped) {
        m_IsEquiped = equipped;
        SetActiveIfChanged(m_NodeEquiped, equipped);
    }
    SetActiveIfChanged(m_NodeSelected, m_Work->IsSelected(*this));
    SetActiveIfChanged(m_NodeIsNew, m_Data->isNewForView());
}

// Makes the window ready for reuse: it accepts a click again, drops the callbacks of the last
// showing, and hides the nodes until Show picks the right ones.
void UICollectionBadgeDetailController::Initialize() {
    m_Decided = false;
    m_OnClosed = {};
    m_OnDecided = {};
    m_TextDescription->SetText("");
    for (const Ref<GameObject>& node : {m_NodeIcon, m_NodeDeactive, m_NodeEquipped}) SetActiveIfChanged(node, false);
}

void UICollectionBadgeDetailController::Show(const ListViewItemData& data,
                                             Ref<Common::UICommonIconProfileController::ILoader> loader, bool aquired,
                                             bool isEquipped, Callback<> onClickDecided, Callback<> onClosed) {
    // Has to come first, because it clears the very callbacks, nodes and text that are set below.
    Initialize();
    m_OnDecided = std::move(onClickDecided);
    m_OnClosed = std::move(onClosed);
    SetActiveIfChanged(m_NodeEquipped, isEquipped);
    SetActiveIfChanged(m_NodeIcon, aquired);
    SetActiveIfChanged(m_NodeDeactive, !aquired);
    const auto* row = RowOf(data.profileIconId);
    // An acquired icon gets its flavour text and picture. One not acquired gets its condition
    // text, but only if the item allows that to be seen; otherwise the description stays blank
    // from Initialize.
    if (aquired) {
        if (row) m_TextDescription->SetText(GetText(row->flavortextid()));
        m_BadgeIcon->Setup(data.profileIconId, loader);
    } else if (data.visibleCondition && row) {
        m_TextDescription->SetText(GetText(row->conditionsnametextid()));
    }
    PlaySound(UISound::WindowOpen);
    Open();
}

void UICollectionBadgeDetailController::OnClickClose() {
    // exchange sets the flag and returns its old value, so the first click passes and later ones
    // stop here. Both buttons share the flag, so closing and changing can't both happen in one
    // showing.
    if (std::exchange(m_Decided, true)) return;
    PlaySound(UISound::WindowClose);
    Close(m_OnClosed);
}

void UICollectionBadgeDetailController::OnClickChanged() {
    if (std::exchange(m_Decided, true)) return;
    PlaySound(UISound::Decide);
    // The decision is reported once the window has closed, and before m_OnClosed, so a listener to
    // the closing finds the change already made.
    Close(Bind(this, [this] {
        m_OnDecided();
        m_OnClosed();
    }));
}

void UICollectionBadgeController::OnCreate() {
    UIController::OnCreate();
    m_ScrollView->onInitializeItem = Bind(this, &UICollectionBadgeController::OnInitializeItem);
    m_ScrollView->onInitializeItemList = Bind(this, &UICollectionBadgeController::OnInitializeItemList);
}

void UICollectionBadgeController::OnDestroy() {
    // The loader is disposed explicitly before its pointer is released.
    if (m_Loader) m_Loader->Dispose();
    m_Loader.reset();
}

void UICollectionBadgeController::Setup(std::vector<ItemPtr> listViewItemData, int currentItems, int maxItems,
                                        int initialProfileIconId) {
    // The items are stored before the scroll view is set up, since OnInitializeItem reads them to
    // fill the rows.
    m_ListViewItemData = std::move(listViewItemData);
    // Rounds up, so that a partly filled last row counts: with a RowCount of 5, 12 items give (12
    // + 4) / 5 = 3 rows. RowCount is the number of cells in a row, and no items give no rows.
    const int rows = (static_cast<int>(m_ListViewItemData.size()) + RowCount - 1) / RowCount;
    m_ScrollView->Setup(rows, true);
    m_TextMaxItems->SetText(std::to_string(maxItems));
    m_TextCurrentItems->SetText(std::to_string(currentItems));
    for (const auto& window : {m_ConfirmWindow, m_ChangeWindow, m_CurrentWindow}) window->SetActive(false);
    m_TextInfo->SetText("");
    m_Back->onClickButton = Bind(this, &UICollectionBadgeController::OnClickBack);
    m_EquippedProfileIconId = initialProfileIconId;
    // The projection compares ids, so the equipped icon is selected at the start if it is in the
    // list. If it isn't, the selection is left as it was.
    const auto found = std::ranges::find(m_ListViewItemData, initialProfileIconId,
                                         [](const ItemPtr& item) { return item->profileIconId; });
    if (found != m_ListViewItemData.end()) SetSelectedBadge(*found);
}

void UICollectionBadgeController::SetSelectedBadge(const ItemPtr& data) {
    // Compares pointers, so selecting the same item again leaves the text alone.
    if (data == m_SelectedData) return;
    m_SelectedData = data;
    // Cleared first, so that an item whose condition isn't to be seen doesn't keep the text of the
    // one before.
    m_TextInfo->SetText("");
    if (const auto* row = RowOf(data->profileIconId); row && data->visibleCondition)
        m_TextInfo->SetText(GetText(row->conditionsnametextid()));
}

void UICollectionBadgeController::SetCurrentIcon(int profileIconId) {
    m_EquippedProfileIconId = profileIconId;
    // The header may not exist; the grid still follows the new id.
    if (const auto header = Common::CommonUIOrganizer::instance().HeaderUI()) header->SetProfileId(profileIconId);
}

// Picks one of three windows: not acquired, currently equipped, or open to change. Only the last
// is given onDecided, as the other two have nothing to decide; onClosed goes to whichever is
// shown.
void UICollectionBadgeController::OpenDetail(const ItemPtr& data, bool isEquipped, Callback<> onDecided,
                                             Callback<> onClosed) {
    const Ref<Common::UICommonIconProfileController::ILoader> loader = m_Loader.get();
    if (!data->acquired)
        m_ConfirmWindow->Show(*data, loader, false, false, {}, std::move(onClosed));
    else if (isEquipped)
        m_CurrentWindow->Show(*data, loader, true, true, {}, std::move(onClosed));
    else
        m_ChangeWindow->Show(*data, loader, true, false, std::move(onDecided), std::move(onClosed));
}

bool UICollectionBadgeController::IsEquiped(const UICollectionBadgeIcon& icon) const {
    // Matched by id, while the selection below is matched by object: the equipped icon is known
    // only by its number.
    return icon.data() && icon.data()->profileIconId == m_EquippedProfileIconId;
}

bool UICollectionBadgeController::IsSelected(const UICollectionBadgeIcon& icon) const {
    return icon.data() && icon.data() == m_SelectedData;
}

void UICollectionBadgeController::OnInitializeItem(Ref<RectTransform> item, int, int realIndex) {
    // A negative index has no row of items behind it.
    if (realIndex < 0) return;
    const auto row = item->GetComponent<UICollectionBadgeListRow>();
    for (int column = 0; column < std::ssize(row->m_Items); ++column) {
        const Ref<UICollectionBadgeListItem>& cell = row->m_Items[column];
        // Turns row and column into a place in the flat list: with a RowCount of 5, row 2 and
        // column 3 give 13. Rows must hold RowCount cells, or items would be skipped or shown
        // twice.
        const size_t index = static_cast<size_t>(realIndex) * RowCount + column;
        const bool shown = index < m_ListViewItemData.size();
        SetActiveIfChanged(cell->m_ActiveObject->gameObject(), shown);
        // Cells past the last item show their empty state, so a short last row keeps its shape.
        SetActiveIfChanged(cell->m_DeactiveObject, !shown);
        if (shown) cell->m_ActiveObject->Setup(m_ListViewItemData[index], this, m_Loader.get());
    }
}

void UICollectionBadgeController::OnInitializeItemList(const std::vector<Ref<RectTransform>>& itemList) {
    using namespace Fwk::Graphics::UI;
    for (const Ref<RectTransform>& item : itemList) {
        for (const Ref<UICollectionBadgeListItem>& cell : item->GetComponent<UICollectionBadgeListRow>()->m_Items) {
            const auto receiver = cell->m_ActiveObject->GetComponent<TouchReceiver>();
            if (!receiver) continue;
            // Adds a handler rather than replacing one, so a row should pass through here only
            // once. The handler gets the clicked cell and looks up its current item, so it stays
            // right when the row is filled anew.
            receiver->onClick() += Bind(this, &UICollectionBadgeController::OnSelectIcon);
            TouchReceiverExtention::AddScrollRectEvent(receiver, m_ScrollView->scrollRect());
        }
    }
}

void UICollectionBadgeController::OnSelectIcon(Ref<GameObject> cell) {
    const auto icon = cell->GetComponent<UICollectionBadgeIcon>();
    // A cell that hasn't been given an item yet is ignored.
    if (!icon || !icon->data()) return;
    PlaySound(UISound::Decide);
    SetSelectedBadge(icon->data());
}

void UICollectionBadgeController::OnClickOpen() {
    // Without a selection the click does nothing. The lambda reads m_SelectedData when it runs,
    // not when the click is handed over.
    if (m_SelectedData) HandleClick(UISound::None, Bind(this, [this] { onClickIcon(m_SelectedData); }));
}

void UICollectionBadgeController::OnClickBack() {
    onClickBack();
}

}  // namespace App::UI::CollectionBadge
