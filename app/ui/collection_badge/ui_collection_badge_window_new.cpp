/*
 * Tells the player which badges were earned, in one of two windows chosen by how many there are.
 * ShowNewBadges packs the badges and the close callback into one parameter, and each window stores
 * it before filling its text and pictures from that stored copy. The small window fills fixed
 * slots at once, while the scrolling one fills a row whenever its scroll view asks for it.
 */
#include "app/ui/collection_badge/ui_collection_badge_window_new.h"

#include "app/ui/common/icons/ui_common_icon_profile.h"
#include "app/ui/common/ui_common_scroll_view.h"
#include "framework/core/strings.h"

namespace App::UI::CollectionBadge {
namespace {

constexpr int TEXT_NEW_BADGES = 5660;

std::string MessageFor(size_t count) {
    return Fwk::ReplaceAll(GetText(TEXT_NEW_BADGES), "<profileicon_count>", std::to_string(count));
}

}  // namespace

REGISTER(UICollectionBadgeWindowNewItem);
REGISTER(UICollectionBadgeWindowNewItemRow);
REGISTER(UICollectionBadgeWindowNew);
REGISTER(UICollectionBadgeWindowNewScroll);

// Null means that the slot has no badge. The data is read only during this call, so the pointer
// need not outlive it.
void UICollectionBadgeWindowNewItem::Setup(const NewItemData* data) {
    gameObject()->SetActive(data != nullptr);
    if (data && m_Icon) m_Icon->Setup(data->id);
}

void UICollectionBadgeWindowNew::Setup(Parameter parameter) {
    Store(std::move(parameter), true);
    m_TextMessage->SetText(MessageFor(m_Parameter.badges.size()));
    // Runs over the slots, not the badges, so spare ones are hidden: 2 badges in 4 slots leave the
    // last two off. Badges beyond the slots would not show, which is why ShowNewBadges compares
    // with MAX_SLOTS.
    for (int i = 0; i < std::ssize(m_NewItems); ++i)
        m_NewItems[i]->Setup(i < std::ssize(m_Parameter.badges) ? &m_Parameter.badges[i] : nullptr);
}

void UICollectionBadgeWindowNewScroll::OnCreate() {
    UIDialogBase::OnCreate();
    m_ScrollView->onInitializeItem = Bind(this, &UICollectionBadgeWindowNewScroll::OnInitializeItem);
}

void UICollectionBadgeWindowNewScroll::Setup(Parameter parameter) {
    Store(std::move(parameter), true);
    m_TextMessage->SetText(MessageFor(m_Parameter.badges.size()));
    // Rounds up so that a part-filled last row counts: 9 badges give (9 + 3) / 4 = 3 rows, and
    // none give 0.
    m_RowCount = (static_cast<int>(m_Parameter.badges.size()) + ItemCountInRow - 1) / ItemCountInRow;
    m_ScrollView->Setup(m_RowCount, true);
}

void UICollectionBadgeWindowNewScroll::OnInitializeItem(Ref<RectTransform> row, int, int realIndex) {
    const bool shown = realIndex >= 0 && realIndex < m_RowCount;
    row->gameObject()->SetActive(shown);
    const auto items = row->GetComponent<UICollectionBadgeWindowNewItemRow>();
    if (!shown || !items) return;
    for (int column = 0; column < std::ssize(items->m_Items); ++column) {
        // With 9 badges, row 2 starts at index 8. Its first column shows the last badge, and
        // indexes 9 to 11 pass null and hide their items.
        const size_t index = static_cast<size_t>(realIndex) * ItemCountInRow + column;
        items->m_Items[column]->Setup(index < m_Parameter.badges.size() ? &m_Parameter.badges[index] : nullptr);
    }
}

void ShowNewBadges(std::vector<NewItemData> badges, Callback<> onClosed) {
    WindowNewParameter parameter{.badges = std::move(badges), .onClosed = std::move(onClosed)};
    if (std::ssize(parameter.badges) <= UICollectionBadgeWindowNew::MAX_SLOTS)
        UICollectionBadgeWindowNew::Show(std::move(parameter));
    else
        UICollectionBadgeWindowNewScroll::Show(std::move(parameter));
}

}  // namespace App::UI::CollectionBadge
