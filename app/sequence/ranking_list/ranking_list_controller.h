#pragma once

#include "app/sequence/ranking_list/ranking_layer_controllers.h"
#include "app/sequence/ranking_list/ranking_list_model.h"
#include "app/sequence/ranking_list/stage_list_controller.h"

namespace App::Sequence {

/// Runs the ranking screen: which layer is open, the week that the layers share, and the stage list. While it
/// works every control of the game is locked, and a request that comes meanwhile is dropped.
class RankingListController : public Trackable {
public:
    enum class GroupType { None = 0, Top = 1, Ranking = 2 };

    /// The layer that the screen starts on.
    struct IParameter {
        LayerKind layerKind = LayerKind::None;
        int stageId = 0;
    };
    struct PageParam {
        static IParameter CountryRanking() { return {LayerKind::CountryRanking, 0}; }
        static IParameter WorldRanking(int stageId) { return {LayerKind::WorldRanking, stageId}; }
        static IParameter FriendRanking(int stageId) { return {LayerKind::FriendRanking, stageId}; }
    };

    RankingListController();
    ~RankingListController() override;

    Callback<> onBackSequence;

    void Initialize(IParameter parameter, Callback<> onFinish);
    void Setup(const IParameter& parameter);
    void Open(LayerKind layerKind, Callback<> onFinish);
    void Reopen(Callback<> onFinish);
    void NextPage(Callback<> onFinish);
    void PrevPage(Callback<> onFinish);
    void OpenStageList(Callback<> onFinish);
    void CloseStageList();
    void NextStageList(Callback<> onFinish);
    void PrevStageList(Callback<> onFinish);
    void BackSequence() { onBackSequence(); }
    void Back() { onBackSequence(); }
    void Release() { DestroyUI(); }
    void DestroyUI();

    RankingLayerController* GetLayer(LayerKind kind) const;
    bool IsMovedGroup(LayerKind prevLayer, LayerKind nextLayer) const;

    bool isWorkInProgress() const { return m_IsWorkingInProgress; }
    /// Also sets the game's click switch to the opposite.
    void SetIsWorkInProgress(bool working);
    LayerKind currentLayer() const { return m_CurrentLayer; }
    int currentPageIndex() const { return m_CurrentPageIndex; }
    RankingListModel& model() { return m_Model; }
    StageListController& stageListController() { return m_StageListController; }
    Ref<UIRankingListLayoutController> view() const { return m_View; }

    void OnClickReturn();
    void OnClickOpen(LayerKind kind);
    void OnClickNextPage();
    void OnClickPrevPage();
    void OnClickUserRanking();
    void OnClickStageList();
    void OnClickCloseStageList();
    void OnClickNextStageList();
    void OnClickPrevStageList();
    void OnClickStageIcon(const UI::RankingList::UIStageListIconModel::Record& record);

private:
    void OnViewCreated(Ref<UIRankingListLayoutController> view);
    /// Clears the busy flag and calls back.
    Callback<> Finishing(Callback<> onFinish);

    bool m_IsWorkingInProgress = false;
    int m_CurrentPageIndex = ILayerController::CURRENT_WEEK;
    LayerKind m_CurrentLayer = LayerKind::None;
    RankingListModel m_Model;
    Fwk::ResourceHandlePtr m_ViewHandle;
    Ref<UIRankingListLayoutController> m_View;
    StageListController m_StageListController;
    std::map<LayerKind, std::unique_ptr<RankingLayerController>> m_LayerDictionary;
    std::map<LayerKind, GroupType> m_GroupDictionary;
    IParameter m_PendingParameter;
    Callback<> m_OnInitialized;
};

}  // namespace App::Sequence
