#pragma once

#include "app/ranking/ranking_loader.h"
#include "app/ui/ranking_list/ui_ranking_list_layout.h"

namespace App::Sequence {

class RankingListModel;
using UI::RankingList::UIRankingListLayoutController;

/// What the screen's controller asks of each layer: open it on a week, page it, close it.
class ILayerController : public Trackable {
public:
    static constexpr int PAGE_COUNT = 2;
    static constexpr int CURRENT_WEEK = 1;

    virtual ~ILayerController() = default;
    virtual void Setup(RankingListModel& model, Ref<UIRankingListLayoutController> view) = 0;
    virtual void Open(int pageIndex, Callback<> onOpened) = 0;
    virtual void Close(Callback<> onClosed) = 0;
    virtual void NextPage(Callback<> onFinish) = 0;
    virtual void PrevPage(Callback<> onFinish) = 0;
    virtual int pageIndex() const = 0;
    int pageCount() const { return PAGE_COUNT; }

    static bool EnableNextPage(const ILayerController* layer) {
        return layer && layer->pageIndex() < layer->pageCount() - 1;
    }
    static bool EnablePrevPage(const ILayerController* layer) { return layer && layer->pageIndex() > 0; }
};

/// Pages between the current week (1) and the week before (0), loading each week once and caching it by date.
class RankingLayerController : public ILayerController {
public:
    using Parameter = UIRankingListLayoutController::Parameter;
    using OnLayerData = Callback<LayerDataPtr>;

    explicit RankingLayerController(LayerKind kind) : m_LayerKind(kind) {}

    void Setup(RankingListModel& model, Ref<UIRankingListLayoutController> view) override;
    void Open(int pageIndex, Callback<> onOpened) override;
    void Close(Callback<> onClosed) override;
    void NextPage(Callback<> onFinish) override;
    void PrevPage(Callback<> onFinish) override;
    int pageIndex() const override { return m_PageIndex; }
    LayerKind layerKind() const { return m_LayerKind; }

    /// The header of the week that holds `targetDate`: Monday 00:00 to the next Monday, Japan's clock.
    Parameter CreateParameter(int64_t targetDate) const;
    /// From the cache, or loaded and then cached. Null without a stage to show.
    void LoadLayerData(int64_t targetDate, OnLayerData onFinish);
    /// How many loads have gone to the loader, for tests.
    int loadCount() const { return m_LoadCount; }

protected:
    /// Follows the model's stage before an open.
    virtual void UpdateStage() {}
    virtual const std::optional<StageWork>& stageWork() const;
    virtual bool IsValidData() const { return true; }
    /// Runs the loader and builds the page.
    virtual void LoadData(int64_t targetDate, OnLayerData onFinish) = 0;

    void ShowPage(int64_t targetDate, PageType pageType, bool opening, Callback<> onFinish);
    int64_t DateOfPage() const;

    RankingListModel* m_Model = nullptr;
    Ref<UIRankingListLayoutController> m_View;
    std::map<int64_t, LayerDataPtr> m_RankingDataDictionary;
    int m_LoadCount = 0;

private:
    LayerKind m_LayerKind;
    int m_PageIndex = CURRENT_WEEK;
};

/// The world and friend layers: one stage's players, the model's chosen stage.
class PlayerRankingController : public RankingLayerController {
public:
    using RankingLayerController::RankingLayerController;

    bool IsValidData() const override { return m_StageWork.has_value(); }
    /// The text of the title, or empty for an id that the table lacks.
    static std::string GetTitle(int aliasId);

protected:
    void UpdateStage() override;
    const std::optional<StageWork>& stageWork() const override { return m_StageWork; }
    /// The page of one loaded ranking; the share from the top only where the loader has one.
    template <class Data, class Result>
    std::shared_ptr<Data> CreateLayerData(const Result& result, std::optional<int> userPercent) const;

    std::optional<StageWork> m_StageWork;
    int m_StageId = 0;
};

class WorldRankingController : public PlayerRankingController {
public:
    WorldRankingController() : PlayerRankingController(LayerKind::WorldRanking) {}
    Ranking::WorldRankingLoader& worldRankingLoader() { return m_WorldRankingLoader; }

private:
    void LoadData(int64_t targetDate, OnLayerData onFinish) override;
    Ranking::WorldRankingLoader m_WorldRankingLoader;
};

class FriendRankingController : public PlayerRankingController {
public:
    FriendRankingController() : PlayerRankingController(LayerKind::FriendRanking) {}
    Ranking::FriendRankingLoader& friendRankingLoader() { return m_FriendRankingLoader; }

private:
    void LoadData(int64_t targetDate, OnLayerData onFinish) override;
    Ranking::FriendRankingLoader m_FriendRankingLoader;
};

/// The team countries over all stages.
class CountryRankingController : public RankingLayerController {
public:
    CountryRankingController() : RankingLayerController(LayerKind::CountryRanking) {}
    Ranking::CountryRankingLoader& countryRankingLoader() { return m_CountryRankingLoader; }
    /// The rows of a loaded ranking; the player's own team country is marked.
    static std::vector<UI::RankingList::UICountryRankingIconModel::Record> Convert(
        const Ranking::CountryRankingLoader::RankingData* result);

private:
    void LoadData(int64_t targetDate, OnLayerData onFinish) override;
    Ranking::CountryRankingLoader m_CountryRankingLoader;
};

}  // namespace App::Sequence
