/*
 * Shows ranking records in a recycled scroll list. The controller stores the records, score format
 * and icon loader in the model and then connects the view, which sizes the list and fills rows on
 * request.
 */
#include "app/ui/common/ui_common_user_ranking_scroll.h"

#include "app/ui/common/ui_common_scroll_view.h"

namespace App::UI::Common {

REGISTER_UI(UICommonUserRankingScroll);

void UICommonUserRankingScrollView::OnSetup() {
    // Dragging is arranged before `Setup`, because the rows are handed over once, when they are
    // made.
    m_ScrollView->DragWithRows();
    m_ScrollView->onInitializeItem = Bind(this, &UICommonUserRankingScrollView::OnInitializeItem);
    m_ScrollView->Setup(static_cast<int>(m_Model->records.size()), false);
}

void UICommonUserRankingScrollView::OnInitializeItem(Ref<RectTransform> item, int /*wrapIndex*/, int realIndex) {
    // The pool may ask for an index outside the records; such a row is left untouched.
    if (realIndex < 0 || realIndex >= std::ssize(m_Model->records)) return;
    item->GetComponent<UICommonIconRankingController>()->Setup(m_Model->records[realIndex], m_Model->scoreFormat,
                                                               m_Model->profileIconLoader);
}

void UICommonUserRankingScrollController::Setup(std::vector<UICommonIconRankingModel::RecordPtr> records,
                                                RecordTypeAlias::Id scoreFormat,
                                                Ref<UICommonIconProfileController::ILoader> profileIconLoader) {
    const auto model = GetComponent<UICommonUserRankingScrollModel>();
    // The model is filled before connecting, since the view's setup takes the row count from
    // `records`.
    model->records = std::move(records);
    model->scoreFormat = scoreFormat;
    model->profileIconLoader = profileIconLoader;
    ConnectModelAndView();
}

}  // namespace App::UI::Common
