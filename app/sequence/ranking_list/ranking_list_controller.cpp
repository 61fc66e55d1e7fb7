/*
 * Connects the ranking view's buttons to the country, world and friend layers and to the stage
 * list. Initialize requests the view, and its arrival builds the layers and opens the first one.
 * One flag marks an operation as running: entry points return early while it is set, and the
 * completion callback clears it. The layers and the stage list share one model with the target
 * date and the stage, so changes to it must come before the layer that reads them is opened.
 */
#include "app/sequence/ranking_list/ranking_list_controller.h"

namespace App::Sequence {

// World and friend share a group, so switching between them does not count as a move in
// IsMovedGroup. Each kind that can be opened needs an entry, since the lookup there throws for a
// missing one.
RankingListController::RankingListController()
    : m_GroupDictionary{{LayerKind::None, GroupType::None},
                        {LayerKind::CountryRanking, GroupType::Top},
                        {LayerKind::WorldRanking, GroupType::Ranking},
                        {LayerKind::FriendRanking, GroupType::Ranking}} {}

RankingListController::~RankingListController() {
    DestroyUI();
}

void RankingListController::Initialize(IParameter parameter, Callback<> onFinish) {
    // The view arrives through a callback, so the start parameter and the completion are kept
    // until OnViewCreated uses them.
    m_PendingParameter = parameter;
    m_OnInitialized = std::move(onFinish);
    m_ViewHandle = UIRankingListLayoutController::Create(Bind(this, &RankingListController::OnViewCreated));
}

void RankingListController::OnViewCreated(Ref<UIRankingListLayoutController> view) {
    m_View = view;
    m_View->Setup();
    m_View->onClickReturn = Bind(this, &RankingListController::OnClickReturn);
    m_View->onClickOpen = Bind(this, &RankingListController::OnClickOpen);
    m_View->onClickNextPage = Bind(this, &RankingListController::OnClickNextPage);
    m_View->onClickPrevPage = Bind(this, &RankingListController::OnClickPrevPage);
    m_View->onClickUserRanking = Bind(this, &RankingListController::OnClickUserRanking);
    m_View->onClickOpenStageList = Bind(this, &RankingListController::OnClickStageList);
    m_View->onClickCloseStageList() = Bind(this, &RankingListController::OnClickCloseStageList);
    m_View->onClickNextStageList() = Bind(this, &RankingListController::OnClickNextStageList);
    m_View->onClickPrevStageList() = Bind(this, &RankingListController::OnClickPrevStageList);
    m_View->onClickStageIcon() = Bind(this, &RankingListController::OnClickStageIcon);
    // The layers have to exist before Open, which would otherwise find none and report completion
    // with nothing shown.
    Setup(m_PendingParameter);
    // exchange empties the member, so the completion is handed on once, and it runs when the first
    // layer has opened.
    Open(m_PendingParameter.layerKind, std::exchange(m_OnInitialized, {}));
}

void RankingListController::Setup(const IParameter& parameter) {
    m_Model.Setup();
    m_LayerDictionary.clear();
    m_LayerDictionary.emplace(LayerKind::CountryRanking, std::make_unique<CountryRankingController>());
    m_LayerDictionary.emplace(LayerKind::WorldRanking, std::make_unique<WorldRankingController>());
    m_LayerDictionary.emplace(LayerKind::FriendRanking, std::make_unique<FriendRankingController>());
    for (auto& [kind, layer] : m_LayerDictionary) layer->Setup(m_Model, m_View);
    m_StageListController.Setup(m_Model, m_View);
    // The country ranking has no stage, so the model's stage is left alone for it.
    if (parameter.layerKind == LayerKind::WorldRanking || parameter.layerKind == LayerKind::FriendRanking)
        m_Model.currentStageId = parameter.stageId;
}

void RankingListController::DestroyUI() {
    UIRankingListLayoutController::Destory(m_View, m_ViewHandle);
}

void RankingListController::SetIsWorkInProgress(bool working) {
    m_IsWorkingInProgress = working;
    UIRankingListLayoutController::SetEnableGlobalButton(!working);
}

Callback<> RankingListController::Finishing(Callback<> onFinish) {
    return Bind(this, [this, onFinish] {
        // The flag is cleared before the callback, so the callback can start the next operation
        // without being turned away.
        SetIsWorkInProgress(false);
        onFinish();
    });
}

RankingLayerController* RankingListController::GetLayer(LayerKind kind) const {
    const auto found = m_LayerDictionary.find(kind);
    return found == m_LayerDictionary.end() ? nullptr : found->second.get();
}

// Decides whether opening a layer refreshes the target date. Coming from None is always a move;
// country to world goes from Top to Ranking and is one as well; world to friend stays in Ranking
// and is not, so the date remains and weeks already cached for it can be reused.
bool RankingListController::IsMovedGroup(LayerKind prevLayer, LayerKind nextLayer) const {
    if (prevLayer == LayerKind::None) return true;
    const GroupType prev = m_GroupDictionary.at(prevLayer), next = m_GroupDictionary.at(nextLayer);
    if (prev == GroupType::None) return false;
    return prev != next && next != GroupType::None;
}

void RankingListController::Open(LayerKind layerKind, Callback<> onFinish) {
    // A call made while busy, or for the layer already shown, is dropped without running onFinish.
    // Reopen exists for showing the same layer again.
    if (m_IsWorkingInProgress || layerKind == m_CurrentLayer) return;
    SetIsWorkInProgress(true);
    // The date is refreshed before the new layer opens, because the layer reads it from the model
    // to choose its week.
    if (IsMovedGroup(m_CurrentLayer, layerKind)) m_Model.UpdateTargetDate();
    // The old layer is closed while m_CurrentLayer still names it, and the new one opens without
    // waiting for the closing to end.
    if (auto* open = GetLayer(m_CurrentLayer)) open->Close({});
    m_CurrentLayer = layerKind;
    const Callback<> finish = Finishing(std::move(onFinish));
    if (auto* layer = GetLayer(layerKind))
        layer->Open(m_CurrentPageIndex, finish);
    else
        finish();
}

// Opens the current layer again with a fresh target date and, for a player layer, the model's
// current stage. Unlike Open it closes nothing and keeps the page.
void RankingListController::Reopen(Callback<> onFinish) {
    if (m_IsWorkingInProgress) return;
    SetIsWorkInProgress(true);
    m_Model.UpdateTargetDate();
    const Callback<> finish = Finishing(std::move(onFinish));
    if (auto* layer = GetLayer(m_CurrentLayer))
        layer->Open(m_CurrentPageIndex, finish);
    else
        finish();
}

void RankingListController::NextPage(Callback<> onFinish) {
    if (m_IsWorkingInProgress) return;
    auto* layer = GetLayer(m_CurrentLayer);
    // Without a layer the flag has not been set yet, so running the callback is all there is to
    // do.
    if (!layer) return onFinish();
    SetIsWorkInProgress(true);
    layer->NextPage(Bind(this, [this, layer, onFinish] {
        // The index is read back from the layer, not counted here, because the layer refuses to go
        // past its last page.
        m_CurrentPageIndex = layer->pageIndex();
        SetIsWorkInProgress(false);
        onFinish();
    }));
}

void RankingListController::PrevPage(Callback<> onFinish) {
    if (m_IsWorkingInProgress) return;
    auto* layer = GetLayer(m_CurrentLayer);
    if (!layer) return onFinish();
    SetIsWorkInProgress(true);
    layer->PrevPage(Bind(this, [this, layer, onFinish] {
        // At page 0 the layer finishes at once without moving, so the index read back is still 0.
        m_CurrentPageIndex = layer->pageIndex();
        SetIsWorkInProgress(false);
        onFinish();
    }));
}

void RankingListController::OpenStageList(Callback<> onFinish) {
    if (m_IsWorkingInProgress) return;
    SetIsWorkInProgress(true);
    // The flag stays set until the list reports that it has opened, which keeps paging and layer
    // changes out meanwhile.
    m_StageListController.Open(Finishing(std::move(onFinish)));
}

// Closing neither sets the flag nor waits for an end. OnClickStageIcon depends on this, since
// Reopen right after it would be dropped if the flag were set.
void RankingListController::CloseStageList() {
    m_StageListController.Close({});
}

void RankingListController::NextStageList(Callback<> onFinish) {
    if (m_IsWorkingInProgress) return;
    SetIsWorkInProgress(true);
    m_StageListController.NextPage(Finishing(std::move(onFinish)));
}

void RankingListController::PrevStageList(Callback<> onFinish) {
    if (m_IsWorkingInProgress) return;
    SetIsWorkInProgress(true);
    m_StageListController.PrevPage(Finishing(std::move(onFinish)));
}

void RankingListController::OnClickReturn() {
    if (!m_IsWorkingInProgress) onBackSequence();
}

void RankingListController::OnClickOpen(LayerKind kind) {
    if (!m_IsWorkingInProgress) Open(kind, {});
}

void RankingListController::OnClickNextPage() {
    if (!m_IsWorkingInProgress) NextPage({});
}

void RankingListController::OnClickPrevPage() {
    if (!m_IsWorkingInProgress) PrevPage({});
}

void RankingListController::OnClickUserRanking() {
    if (m_IsWorkingInProgress) return;
    // From the country ranking this leads to the world layer. If either player layer is already
    // open, the press does nothing.
    if (m_CurrentLayer != LayerKind::FriendRanking && m_CurrentLayer != LayerKind::WorldRanking)
        Open(LayerKind::WorldRanking, {});
}

void RankingListController::OnClickStageList() {
    if (!m_IsWorkingInProgress) OpenStageList({});
}

void RankingListController::OnClickCloseStageList() {
    if (!m_IsWorkingInProgress) CloseStageList();
}

void RankingListController::OnClickNextStageList() {
    if (!m_IsWorkingInProgress) NextStageList({});
}

void RankingListController::OnClickPrevStageList() {
    if (!m_IsWorkingInProgress) PrevStageList({});
}

void RankingListController::OnClickStageIcon(const UI::RankingList::UIStageListIconModel::Record& record) {
    if (m_IsWorkingInProgress) return;
    // The stage is stored before Reopen, because the layer compares it with its own while opening
    // and drops its cached pages if it differs. The other player layer does the same when it is
    // next opened.
    m_Model.currentStageId = record.stageId;
    CloseStageList();
    Reopen({});
}

}  // namespace App::Sequence
