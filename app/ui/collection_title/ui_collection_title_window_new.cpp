/*
 * Fills the dialog that announces newly earned titles. Setup stores the parameter, writes the
 * number of titles into the message and gives the scroll view its row count; the scroll view then
 * fills its rows through OnInitializeItem, bound in OnCreate.
 */
#include "app/ui/collection_title/ui_collection_title_window_new.h"

#include "app/ui/common/ui_common_scroll_view.h"
#include "framework/core/strings.h"

namespace App::UI::CollectionTitle {
namespace {

constexpr int TEXT_NEW_TITLES = 5640;

}  // namespace

REGISTER(UICollectionTitleWindowNewItem);
REGISTER(UICollectionTitleWindowNew);

void UICollectionTitleWindowNewItem::Setup(const std::string& titleName) {
    m_TextTitle->SetText(titleName);
}

void UICollectionTitleWindowNew::OnCreate() {
    UIDialogBase::OnCreate();
    m_ScrollView->onInitializeItem = Bind(this, &UICollectionTitleWindowNew::OnInitializeItem);
}

void UICollectionTitleWindowNew::Setup(Parameter parameter) {
    // Stored before the scroll view is set up, since OnInitializeItem reads the titles from
    // m_Parameter.
    Store(std::move(parameter), true);
    const int count = static_cast<int>(m_Parameter.titles.size());
    m_TextMessage->SetText(Fwk::ReplaceAll(GetText(TEXT_NEW_TITLES), "<alias_count>", std::to_string(count)));
    m_ScrollView->Setup(count, true);
}

void UICollectionTitleWindowNew::OnInitializeItem(Ref<RectTransform> row, int, int realIndex) {
    // With 3 titles, indices 0 to 2 show their row, while -1 or 3 hides it.
    const bool shown = realIndex >= 0 && realIndex < std::ssize(m_Parameter.titles);
    row->gameObject()->SetActive(shown);
    if (!shown) return;
    if (const auto item = row->GetComponent<UICollectionTitleWindowNewItem>())
        item->Setup(m_Parameter.titles[realIndex]);
}

}  // namespace App::UI::CollectionTitle
