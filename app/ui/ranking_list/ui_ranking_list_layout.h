#pragma once

#include "app/ui/ranking_list/ui_ranking_layers.h"
#include "app/ui/ranking_list/ui_stage_list.h"
#include "framework/core/time_manager.h"
#include "framework/resource/resource_handle.h"

namespace Engine {
class Button;
}  // namespace Engine

namespace App::UI::Common {
class ProfileIconLoader;
class UICommonIconPictgramController;
}  // namespace App::UI::Common

namespace App::UI::RankingList {

using Sequence::LayerKind;
using Sequence::PageType;

UI_PLAIN_PARTS(UIRankingListLayout);

/// The ranking screen: the tabs of the three layers, the week and stage above the open one, its paging arrows, and
/// the stage list. It turns touches into callbacks and pages the layers for the screen's controller.
class UIRankingListLayoutController : public UIController<UIRankingListLayoutModel, UIRankingListLayoutView> {
    REFLECT(UIRankingListLayoutController, UIBase,
            FIELDS(m_NodeStageList, m_CountryRanking, m_StageList, m_WorldRanking, m_FriendRanking, m_PageController,
                   m_LayerSetting, m_ButtonSetting, m_Tabs),
            METHODS(OnClickReturn, OnClickCountryRanking, OnClickWorldRanking, OnClickFriendRanking, OnClickStageList,
                    OnClickNext, OnClickPrev))

public:
    /// What the header shows of one week.
    struct Parameter {
        bool activeNextButton = true;
        bool activePrevButton = true;
        std::optional<StageWork> stageWork;
        /// Japan's clock at the start and the end of the week.
        std::optional<Fwk::DateTime> from, to;
    };

    struct PageController {
        REFLECT_RECORD(FIELDS(m_ButtonNextPage, m_ButtonPrevPage))
        bool activeNextPage() const;
        bool activePrevPage() const;
        void SetActiveNextPage(bool active);
        void SetActivePrevPage(bool active);
        Callback<> onClickNextPage, onClickPrevPage;
        Ref<Button> m_ButtonNextPage, m_ButtonPrevPage;
    };

    /// The header of the open layer: the week, and the stage with its sport and flag.
    struct LayerSetting {
        REFLECT_RECORD(FIELDS(m_NodeStageSelect, m_TextPageName, m_TextDate, m_TextSportName, m_TextStageName,
                              m_IconPictgram, m_IconNationalFlag))
        void Setup(const Parameter& parameter, const std::string& pageName) const;
        /// Japanese and Korean players read the week without the zone's name.
        static bool NeedToShowJST();
        /// "from~to(JST)", each in the player's language's short date and time.
        static std::string GetDateText(const Parameter& parameter);
        Ref<GameObject> m_NodeStageSelect;
        Ref<Label> m_TextPageName, m_TextDate, m_TextSportName, m_TextStageName;
        Ref<Common::UICommonIconPictgramController> m_IconPictgram;
        Ref<Common::UICommonIconNationalFlagController> m_IconNationalFlag;
    };

    struct ButtonSetting {
        REFLECT_RECORD(FIELDS(m_ButtonStageList))
        /// The stage list belongs to the world and friend layers.
        void SetOpenedLayer(LayerKind kind) const;
        Ref<Button> m_ButtonStageList;
    };

    /// The marks of the open tab, by layer.
    struct TabSetting {
        REFLECT_RECORD(FIELDS(m_NodeCountry, m_NodeWorld, m_NodeFriend))
        void Show(LayerKind kind) const;
        Ref<GameObject> m_NodeCountry, m_NodeWorld, m_NodeFriend;
    };

    using OnCreated = Callback<Ref<UIRankingListLayoutController>>;
    static Fwk::ResourceHandlePtr Create(OnCreated onFinish);
    static void Destory(Ref<UIRankingListLayoutController>& controller, Fwk::ResourceHandlePtr& handle);
    static std::string GetPageName(PageType pageType);

    Callback<> onClickReturn, onClickUserRanking, onClickNextPage, onClickPrevPage, onClickOpenStageList;
    Callback<LayerKind> onClickOpen;

    void Setup();
    void OpenLayer(LayerKind kind, PageType pageType, const Parameter& parameter, Callback<> onOpened);
    void CloseLayer(LayerKind kind, Callback<> onClosed);
    void NextPage(LayerKind kind, const Parameter& parameter, Callback<> onFinish);
    void PrevPage(LayerKind kind, const Parameter& parameter, Callback<> onFinish);
    void SetLayerData(const LayerDataPtr& layerData, LayerKind kind);
    Ref<ILayer> GetLayer(LayerKind kind) const;
    bool TryGetLayer(LayerKind kind, Ref<ILayer>& layer) const;
    static bool IsValidLayer(const Ref<ILayer>& layer, const LayerDataPtr& layerData);

    void OpenStageList(Callback<> onFinish);
    void CloseStageList(Callback<> onFinish);
    void NextStageList(Callback<> onFinish);
    void PrevStageList(Callback<> onFinish);
    void SetStageListData(const LayerDataPtr& layerData) { m_StageList->SetLayerData(layerData); }
    Callback<>& onClickCloseStageList() { return m_StageList->onClickClose; }
    Callback<>& onClickNextStageList() { return m_StageList->onClickNextPage; }
    Callback<>& onClickPrevStageList() { return m_StageList->onClickPrevPage; }
    Callback<const UIStageListIconModel::Record&>& onClickStageIcon() { return m_StageList->onClickIcon; }

    static void SetEnableGlobalButton(bool enable);

private:
    void OnDestroy() override;
    void ShowHeader(const Parameter& parameter, PageType pageType);
    void OnClickReturn();
    void OnClickCountryRanking();
    void OnClickWorldRanking();
    void OnClickFriendRanking();
    void OnClickStageList();
    void OnClickNext();
    void OnClickPrev();

    std::map<LayerKind, Ref<ILayer>> m_Layers;
    std::unique_ptr<Common::ProfileIconLoader> m_ProfileIconLoader;
    Ref<GameObject> m_NodeStageList;
    Ref<UICountryRankingController> m_CountryRanking;
    Ref<UIStageListController> m_StageList;
    Ref<UIWorldRankingController> m_WorldRanking;
    Ref<UIFriendRankingController> m_FriendRanking;
    PageController m_PageController;
    LayerSetting m_LayerSetting;
    ButtonSetting m_ButtonSetting;
    TabSetting m_Tabs;
};

}  // namespace App::UI::RankingList
