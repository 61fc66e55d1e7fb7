/*
 * Shows marks as a paged grid, with one page per region behind a page of all. Setup joins the
 * master rows with the held marks into shared icon data, then ChangeCurrentRegion picks a page and
 * sizes the scroll view, whose callbacks fill rows of three. Icons are not told of a new choice:
 * on update they ask the controller, through the work interface, whether they match its chosen id.
 * Two windows tell of arrived marks and of gifts. OnCreate binds the row callbacks, so it has to
 * run before Setup.
 */
#include "app/ui/collection_interchange_mark/ui_collection_interchange_mark.h"

#include "app/data/master_data_manager.h"
#include "app/ui/collection_interchange_mark/interchange_mark_info.h"
#include "app/ui/common/icons/ui_common_icon_profile.h"
#include "app/ui/common/icons/ui_common_icons.h"
#include "app/ui/common/ui_common_scroll_view.h"
#include "engine/canvas/button.h"
#include "engine/core/promised.h"
#include "framework/core/strings.h"
#include "framework/ui_system/graphics/touch_receiver.h"
#include "schema/master_data/account.pb.h"
#include "schema/master_data/locale.pb.h"

namespace App::UI::CollectionInterchangeMark {
namespace {

constexpr int TEXT_NOT_HELD = 1140, TEXT_GIFT_REMAINING = 4420, TEXT_GIFT_RECEIVABLE = 4430, TEXT_ALL_REGIONS = 4470,
              TEXT_NEW_MARKS = 5650;
// Indexed by reasonType - 1, so the order of the texts must follow the reason numbers.
constexpr int TEXT_REASONS[] = {5670, 5680, 6370};
constexpr const char* GIFT_COUNT_TAG = "<gift_count>";
constexpr const char* FRIENDSHIP_COUNT_TAG = "<friendship_count>";
constexpr const char* USER_NAME_TAG = "<user_name>";

// Touches the node only when its state differs, which matters because icons call this on every
// update. A null node is skipped.
void SetShown(const Ref<GameObject>& node, bool active) {
    if (node && node->activeSelf() != active) node->SetActive(active);
}

// A null info means the mark is not held. Name and code are filled in even then, so whoever
// displays them has to check acquired first.
std::shared_ptr<ListViewItemData> IconOf(const masterData::zorCodeRecord& country, const InteractionMarkInfo* info) {
    auto data = std::make_shared<ListViewItemData>();
    data->zorId = country.id();
    data->name = GetText(country.nametextid());
    data->code = country.code();
    data->acquired = info != nullptr;
    data->isNewForView = info && info->isNew;
    return data;
}

/// By code; marks of one code keep their order.
void SortByCode(std::vector<std::shared_ptr<ListViewItemData>>& icons) {
    std::vector<std::shared_ptr<ListViewItemData>> sorted;
    sorted.reserve(icons.size());
    for (auto& icon : icons) {
        // upper_bound lands after equal codes, which is what keeps their order. With AAA, BBB
        // already sorted, a second AAA goes in at index 1, behind the first. The code is read
        // here, before the next line moves the pointer away.
        const auto at = std::ranges::upper_bound(sorted, icon->code, {}, &ListViewItemData::code);
        sorted.insert(at, std::move(icon));
    }
    icons = std::move(sorted);
}

}  // namespace

REGISTER(UICollectionInterchangeMarkIcon);
REGISTER(UICollectionInterchangeMarkListRow);
REGISTER(UICollectionInterchangeMarkReceiveInfo);
REGISTER(UICollectionInterchangeMarkWindowNewItem);
REGISTER(UICollectionInterchangeMarkWindowNewScroll);
REGISTER_UI(UICollectionInterchangeMark);

std::string NewItemData::Description() const {
    // Reason 3 reads the third text, 6370; 0 or 4 gives an empty string instead of reading outside
    // the array.
    if (reasonType < 1 || reasonType > std::ssize(TEXT_REASONS)) return {};
    return Fwk::ReplaceAll(GetText(TEXT_REASONS[reasonType - 1]), USER_NAME_TAG, fromName);
}

void UICollectionInterchangeMarkIcon::Setup(std::shared_ptr<ListViewItemData> value,
                                            const IInterchangeMarkIconWork* work) {
    data = std::move(value);
    m_Work = work;
    const bool acquired = data && data->acquired;
    SetShown(m_NodeActive, acquired);
    SetShown(m_NodeDeactive, !acquired);
    if (Promised(m_TextZor, this)) m_TextZor->SetText(acquired ? data->code : GetText(TEXT_NOT_HELD));
    if (acquired && m_FlagIcon) m_FlagIcon->SetZorCode(data->zorId);
    // The answer is stored so that OnUpdate repaints only when it changes.
    m_IsSelected = m_Work && m_Work->IsSeleted(*this);
    ShowSelection();
    SetShown(m_NodeNew, data && data->isNewForView);
}

void UICollectionInterchangeMarkIcon::OnUpdate() {
    // The data is shared with the controller's pages, so a CheckNew call made elsewhere takes the
    // badge off here at the next update.
    SetShown(m_NodeNew, data && data->isNewForView);
    const bool selected = m_Work && m_Work->IsSeleted(*this);
    // exchange stores the new state before ShowSelection reads m_IsSelected.
    if (std::exchange(m_IsSelected, selected) != selected) ShowSelection();
}

void UICollectionInterchangeMarkIcon::ShowSelection() {
    SetShown(m_NodeSelected, m_IsSelected);
    if (!m_BGSetting.m_ImageBg) return;
    const bool acquired = data && data->acquired;
    // Being chosen outranks being held, so a mark that is not held also gets the selected colour.
    m_BGSetting.m_ImageBg->SetColor(m_IsSelected ? m_BGSetting.m_ColorSelected
                                    : acquired   ? m_BGSetting.m_ColorActive
                                                 : m_BGSetting.m_ColorDeactive);
}

void UICollectionInterchangeMarkReceiveInfo::Open(const std::vector<int>& profileIconIds,
                                                  const std::string& description, Callback<> onClosed) {
    // The panel is reused, so the guard left set by the last close has to be cleared or the close
    // button would stay dead.
    m_Decided = false;
    m_TextDescription->SetText(description);
    // Badges beyond the given ids are hidden, and ids beyond the badges are not shown. With three
    // badges and one id, the first is set up and the other two go off.
    for (int i = 0; i < std::ssize(m_Badges); ++i) {
        const bool shown = i < std::ssize(profileIconIds);
        m_Badges[i]->SetActive(shown);
        if (shown) m_Badges[i]->Setup(profileIconIds[i]);
    }
    m_OnClosed = std::move(onClosed);
    PlaySound(UISound::WindowOpen);
    // The controller's Setup leaves this panel inactive, so it is switched on before the base
    // class opens it.
    SetActive(true);
    UIBase::Open();
}

void UICollectionInterchangeMarkReceiveInfo::OnClickClose() {
    // Only the first tap after Open gets through, so m_OnClosed is not requested twice.
    if (std::exchange(m_Decided, true)) return;
    PlaySound(UISound::WindowClose);
    Close(Bind(this, [this] { m_OnClosed(); }));
}

void UICollectionInterchangeMarkWindowNewItem::Setup(const NewItemData& data) {
    m_TextCountry->SetText(data.name);
    m_TextDescription->SetText(data.Description());
    if (Promised(m_Icon, this)) m_Icon->SetZorCode(data.zorId);
}

void UICollectionInterchangeMarkWindowNewScroll::OnCreate() {
    UIDialogBase::OnCreate();
    m_ScrollView->onInitializeItem = Bind(this, &UICollectionInterchangeMarkWindowNewScroll::OnInitializeItem);
}

void UICollectionInterchangeMarkWindowNewScroll::Setup(Parameter parameter) {
    // The argument is moved from here on; the count below and the row callback read m_Parameter.
    Store(std::move(parameter), true);
    const int count = static_cast<int>(m_Parameter.dataArray.size());
    m_TextMessage->SetText(Fwk::ReplaceAll(GetText(TEXT_NEW_MARKS), FRIENDSHIP_COUNT_TAG, std::to_string(count)));
    m_ScrollView->Setup(count, true);
}

void UICollectionInterchangeMarkWindowNewScroll::OnInitializeItem(Ref<RectTransform> row, int, int realIndex) {
    // Rows outside the data are hidden, not filled, which also covers a negative index.
    const bool shown = realIndex >= 0 && realIndex < std::ssize(m_Parameter.dataArray);
    SetShown(row->gameObject(), shown);
    if (!shown) return;
    if (const auto item = row->GetComponent<UICollectionInterchangeMarkWindowNewItem>())
        item->Setup(m_Parameter.dataArray[realIndex]);
}

void UICollectionInterchangeMarkController::ReceiveSetting::Setup(const BonusGiftInfo& info) {
    SetShown(m_NodeReceiveButton, !info.alreadyReceivedAll);
    SetShown(m_NodeReceiveComplete, info.alreadyReceivedAll);
    // With every gift received the button node is hidden, so its text and state are left as they
    // were.
    if (info.alreadyReceivedAll) return;
    // A claimable gift shows its full target, any other the number still missing. With target 10
    // and 3 missing the text says 3 and the button is off; with 0 missing it says 10 and the
    // button is on.
    const int count = info.isReceivable ? info.targetCountryCount : info.remainingCountryCount;
    const int text = info.isReceivable ? TEXT_GIFT_RECEIVABLE : TEXT_GIFT_REMAINING;
    if (Promised(m_TextButton))
        m_TextButton->SetText(Fwk::ReplaceAll(GetText(text), GIFT_COUNT_TAG, std::to_string(count)));
    if (Promised(m_Button)) m_Button->SetInteractable(info.isReceivable);
}

void UICollectionInterchangeMarkController::OnCreate() {
    UIController::OnCreate();
    if (m_ReceiveSetting.m_TextButton) m_ReceiveSetting.m_TextButton->SetText("");
    m_ScrollView->onInitializeItem = Bind(this, &UICollectionInterchangeMarkController::OnInitializeItem);
    m_ScrollView->onInitializeItemList = Bind(this, &UICollectionInterchangeMarkController::OnInitializeItemList);
}

void UICollectionInterchangeMarkController::Setup(const std::vector<InteractionMarkInfo>& infos) {
    const auto& master = MasterDataManager::instance();
    std::map<int, const InteractionMarkInfo*> held;
    // The map points into infos and so must not outlive this call. If an id comes twice, the first
    // entry counts.
    for (const InteractionMarkInfo& info : infos) held.emplace(info.zorId, &info);

    m_RegionCodes.clear();
    m_ZorDataByRegionDictionary.clear();
    for (const auto& region : master.regionCode().records())
        m_RegionCodes.push_back({.id = region.id(), .name = GetText(region.nametextid())});
    std::vector<std::shared_ptr<ListViewItemData>> everything;
    for (const RegionCode& region : m_RegionCodes) {
        std::vector<std::shared_ptr<ListViewItemData>> icons;
        for (const auto& mark : master.friendshipMark().records()) {
            const auto* country = master.zorCode()[mark.id()];
            // A mark with no country row, or whose region is not in the region table, gets no
            // icon, not even on the page of all.
            if (!country || country->regioncodeid() != region.id) continue;
            const auto found = held.find(mark.id());
            icons.push_back(IconOf(*country, found == held.end() ? nullptr : found->second));
        }
        SortByCode(icons);
        // Copies the pointers, not the data, so a mark is one object on both its region page and
        // the page of all. This has to come before icons is moved into the dictionary.
        everything.insert(everything.end(), icons.begin(), icons.end());
        m_ZorDataByRegionDictionary[region.id] = std::move(icons);
    }
    SortByCode(everything);
    m_ZorDataByRegionDictionary[RegionCode::ALL] = std::move(everything);
    // The page of all goes in front only after the loop, which would otherwise take it for a
    // region and look for its countries. It is therefore always index 0.
    m_RegionCodes.insert(m_RegionCodes.begin(), {.id = RegionCode::ALL, .name = GetText(TEXT_ALL_REGIONS)});

    m_TextMaxItems->SetText(std::to_string(master.friendshipMark().count()));
    m_TextCurrentItems->SetText(std::to_string(infos.size()));
    // Without this reset a second Setup made while page 0 is showing would return early from
    // ChangeCurrentRegion and keep the old icons.
    m_CurrentRegionIndex = -1;
    ChangeCurrentRegion(0);
    // The first icon starts as the chosen one, held or not. Icons set up before this point pick
    // the choice up in OnUpdate.
    SetCurrentZor(m_CurrentZorDataArray.empty() ? nullptr : m_CurrentZorDataArray.front());
    if (Promised(m_ReceiveInfo, this)) m_ReceiveInfo->SetActive(false);
}

// Changes the page but not the chosen mark, which stays chosen by id and is highlighted wherever
// it appears. The current index and an index out of range do nothing.
void UICollectionInterchangeMarkController::ChangeCurrentRegion(int index) {
    if (index == m_CurrentRegionIndex || index < 0 || index >= std::ssize(m_RegionCodes)) return;
    m_CurrentRegionIndex = index;
    const RegionCode& region = m_RegionCodes[index];
    m_CurrentZorDataArray = m_ZorDataByRegionDictionary[region.id];
    m_TextRegionName->SetText(region.name);
    // Rounds up so that a part-filled row counts: 7 icons give (7 + 2) / 3 = 3 rows, and none give
    // 0.
    const int rows = (static_cast<int>(m_CurrentZorDataArray.size()) + ICONS_PER_ROW - 1) / ICONS_PER_ROW;
    m_ScrollView->Setup(rows, true);
    m_ScrollView->Refresh();
}

void UICollectionInterchangeMarkController::NextRegion() {
    const int count = static_cast<int>(m_RegionCodes.size());
    if (count > 0) ChangeCurrentRegion((m_CurrentRegionIndex + 1) % count);
}

void UICollectionInterchangeMarkController::PrevRegion() {
    const int count = static_cast<int>(m_RegionCodes.size());
    // Adding count keeps the left side of % from going negative: from page 0 of 6, (0 - 1 + 6) % 6
    // = 5, the last page.
    if (count > 0) ChangeCurrentRegion((m_CurrentRegionIndex - 1 + count) % count);
}

void UICollectionInterchangeMarkController::OnClickNextRegion() {
    PlaySound(UISound::Decide);
    NextRegion();
}

void UICollectionInterchangeMarkController::OnClickPrevRegion() {
    PlaySound(UISound::Decide);
    PrevRegion();
}

void UICollectionInterchangeMarkController::SetCurrentZor(const std::shared_ptr<ListViewItemData>& data) {
    m_CurrentZorId = data ? data->zorId : -1;
    // A mark that is not held shows the same placeholder text here as on its icon, not its
    // country's name.
    m_TextCountryName->SetText(!data ? std::string{} : data->acquired ? data->name : GetText(TEXT_NOT_HELD));
}

bool UICollectionInterchangeMarkController::IsSeleted(const UICollectionInterchangeMarkIcon& icon) const {
    return icon.data && icon.data->zorId == m_CurrentZorId;
}

void UICollectionInterchangeMarkController::OnInitializeItem(Ref<RectTransform> row, int, int realIndex) {
    const auto icons = row->GetComponent<UICollectionInterchangeMarkListRow>();
    if (!icons || realIndex < 0) return;
    for (int column = 0; column < std::ssize(icons->m_Items); ++column) {
        // Row 2, column 0 is icon 6. With 7 icons that cell is shown and columns 1 and 2, at 7 and
        // 8, are hidden. The row prefab must hold ICONS_PER_ROW icons, or marks would be skipped
        // or repeated between rows.
        const size_t index = static_cast<size_t>(realIndex) * ICONS_PER_ROW + column;
        const bool shown = index < m_CurrentZorDataArray.size();
        SetShown(icons->m_Items[column]->gameObject(), shown);
        if (shown) icons->m_Items[column]->Setup(m_CurrentZorDataArray[index], this);
    }
}

void UICollectionInterchangeMarkController::OnInitializeItemList(const std::vector<Ref<RectTransform>>& rows) {
    using namespace Fwk::Graphics::UI;
    for (const Ref<RectTransform>& row : rows) {
        const auto icons = row->GetComponent<UICollectionInterchangeMarkListRow>();
        if (!icons) continue;
        for (const Ref<UICollectionInterchangeMarkIcon>& icon : icons->m_Items) {
            const auto receiver = icon->GetComponent<TouchReceiver>();
            if (!receiver) continue;
            // Handlers are added with +=, so this belongs to the creation of rows and not to
            // OnInitializeItem, which runs again when a row gets a new index.
            receiver->onClick() += Bind(this, &UICollectionInterchangeMarkController::OnTapIcon);
            TouchReceiverExtention::AddScrollRectEvent(receiver, m_ScrollView->scrollRect());
        }
    }
}

void UICollectionInterchangeMarkController::OnTapIcon(Ref<GameObject> object) {
    const auto icon = object->GetComponent<UICollectionInterchangeMarkIcon>();
    // The mark is read from the icon at the time of the tap, so a row that has since been refilled
    // reports what it shows now.
    if (!icon || !icon->data) return;
    PlaySound(UISound::Decide);
    SetCurrentZor(icon->data);
    onClickIcon(icon->data);
}

void UICollectionInterchangeMarkController::ShowNewItems(const std::vector<InteractionMarkInfo>& newInfos,
                                                         Callback<> onClosed) {
    const auto& master = MasterDataManager::instance();
    NewScrollParameter parameter{.onClosed = std::move(onClosed)};
    for (const InteractionMarkInfo& info : newInfos) {
        const auto* country = master.zorCode()[info.zorId];
        // A mark without a country row is still listed, with empty name and code, so the count in
        // the window's message equals newInfos.size().
        parameter.dataArray.push_back({.zorId = info.zorId,
                                       .reasonType = info.reasonType,
                                       .name = country ? GetText(country->nametextid()) : std::string{},
                                       .code = country ? country->code() : std::string{},
                                       .fromName = info.fromName});
    }
    UICollectionInterchangeMarkWindowNewScroll::Show(std::move(parameter));
}

void UICollectionInterchangeMarkController::OpenReceiveInfo(const std::vector<int>& profileIconIds,
                                                            const std::string& description, Callback<> onClosed) {
    if (Promised(m_ReceiveInfo, this)) m_ReceiveInfo->Open(profileIconIds, description, std::move(onClosed));
}

}  // namespace App::UI::CollectionInterchangeMark
