/*
 * Shows one page of stages in a scroll view and reports taps through callbacks. SetLayerData
 * copies the page's area name and records, then ShowRecords gives the scroll view the row count,
 * and OnInitializeItem fills each row by its index. A tap returns through OnTapRow, which reads
 * the record from the row itself. Setup has to come before the first page, since it binds both
 * scroll view handlers.
 */
#include "app/ui/ranking_list/ui_stage_list.h"

#include "app/data/alias/se_alias.h"
#include "app/sound/cri_sound_manager.h"
#include "app/ui/common/ui_common_scroll_view.h"

namespace App::UI::RankingList {
namespace {

void PlaySe(SeAlias::Id id) {
    CRISoundManager::instance().Play(id, true);
}

}  // namespace

REGISTER_UI(UIStageListIcon);
REGISTER(UIStageListController);

void UIStageListIconView::OnSetup() {
    m_Model->onChangedRecord = Bind(this, [this] {
        if (m_Model->record()) m_TextStageName->SetText(m_Model->record()->stageName);
    });
}

void UIStageListController::Setup() {
    m_ScrollView->onInitializeItem = Bind(this, &UIStageListController::OnInitializeItem);
    m_ScrollView->ReportRowTaps(Bind(this, &UIStageListController::OnTapRow));
}

void UIStageListController::Open(Callback<> onOpened) {
    PlaySe(SeAlias::Id::SE_SYSTEM_WINDOW_OPEN);
    // The content stays hidden until SetLayerData shows it again, so a reopened list doesn't flash
    // its last page.
    m_NodeRanking->SetActive(false);
    gameObject()->SetActive(true);
    onOpened();
}

void UIStageListController::Close(Callback<> onClosed) {
    gameObject()->SetActive(false);
    onClosed();
}

void UIStageListController::NextPage(Callback<> onFinish) {
    m_NodeRanking->SetActive(false);
    onFinish();
}

void UIStageListController::PrevPage(Callback<> onFinish) {
    NextPage(std::move(onFinish));
}

bool UIStageListController::IsUsableData(const LayerDataPtr& layerData) const {
    return dynamic_cast<const StageListLayerData*>(layerData.get()) != nullptr;
}

void UIStageListController::SetLayerData(const LayerDataPtr& layerData) {
    const auto* data = dynamic_cast<const StageListLayerData*>(layerData.get());
    // Null or data of another layer type leaves the present page as it is.
    if (!data) return;
    m_AreaName = data->areaName;
    // Equal records save the copy, but ShowRecords must still run, because NextPage has hidden the
    // node.
    if (data->records != m_Records) m_Records = data->records;
    ShowRecords();
}

void UIStageListController::ShowRecords() {
    m_NodeRanking->SetActive(true);
    m_TextArea->SetText(m_AreaName);
    m_ScrollView->Setup(static_cast<int>(m_Records.size()), true);
}

void UIStageListController::OnInitializeItem(Ref<RectTransform> row, int, int realIndex) {
    // With 3 records, indices 0 to 2 are shown, while -1 or 3 hides the row.
    const bool shown = realIndex >= 0 && realIndex < std::ssize(m_Records);
    row->gameObject()->SetActive(shown);
    if (shown) row->GetComponent<UIStageListIconController>()->Setup(m_Records[realIndex]);
}

void UIStageListController::OnTapRow(Ref<GameObject> row) {
    const auto icon = row->GetComponent<UIStageListIconController>();
    if (!icon || !icon->record()) return;
    // Copied first, because the callback may load another page and change the row's record while
    // it is in use.
    const Record record = *icon->record();
    PlaySe(SeAlias::Id::SE_SYSTEM_OK);
    onClickIcon(record);
}

void UIStageListController::OnClickNextPage() {
    PlaySe(SeAlias::Id::SE_SYSTEM_OK);
    onClickNextPage();
}

void UIStageListController::OnClickPrevPage() {
    PlaySe(SeAlias::Id::SE_SYSTEM_OK);
    onClickPrevPage();
}

void UIStageListController::OnClickClose() {
    PlaySe(SeAlias::Id::SE_SYSTEM_WINDOW_CLOSE);
    onClickClose();
}

}  // namespace App::UI::RankingList
