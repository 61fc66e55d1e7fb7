#pragma once

#include "app/ui/ranking_list/ui_ranking_icon.h"
#include "app/ui/ranking_list/ui_ranking_layer.h"

namespace App::UI::Common {
class UICommonScrollView;
class UICommonIconNationalFlagController;
}  // namespace App::UI::Common

namespace App::UI::RankingList {

using ProfileLoader = Ref<Common::UICommonIconProfileController::ILoader>;

/// A page of a player ranking: every ranked player and the player's own standing.
struct PlayerLayerData : ILayerData {
    std::optional<StageWork> stageWork;
    std::vector<Record> records;
    std::optional<Record> userRecord;
};

/// The list of a player ranking with the player's own row above it. The world and friend layers differ only in the
/// page data that they take.
class UIPlayerRankingController : public ILayer {
public:
    void Setup() override;
    void Open(Callback<> onOpened) override;
    void Close(Callback<> onClosed) override;
    void NextPage(Callback<> onFinish) override;
    void PrevPage(Callback<> onFinish) override;
    void SetLayerData(const LayerDataPtr& layerData) override;
    void SetProfileIconLoader(ProfileLoader loader) { m_ProfileIconLoader = loader; }

    /// The page shown, for tests and tools.
    const std::shared_ptr<const PlayerLayerData>& layerData() const { return m_LayerData; }
    RecordTypeAlias::Id recordFormat() const { return m_RecordFormat; }

protected:
    void ShowRecords();
    void OnInitializeItem(Ref<RectTransform> row, int wrapIndex, int realIndex);

    std::shared_ptr<const PlayerLayerData> m_LayerData;
    RecordTypeAlias::Id m_RecordFormat = RecordTypeAlias::Id::None;
    ProfileLoader m_ProfileIconLoader;
    Ref<GameObject> m_NodeRecords, m_NodeNoRanking, m_NodeScroll;
    Ref<Common::UICommonScrollView> m_ScrollView;
    Ref<UIUserRankingIcon> m_UserIcon;
};

/// A page of the world ranking, whose own record carries the share from the top.
struct WorldLayerData : PlayerLayerData {};
/// A page of the friend ranking.
struct FriendLayerData : PlayerLayerData {};

class UIWorldRankingController : public UIPlayerRankingController {
    REFLECT(UIWorldRankingController, Component,
            FIELDS(m_NodeRecords, m_NodeNoRanking, m_NodeScroll, m_ScrollView, m_UserIcon))

public:
    using LayerData = WorldLayerData;
    bool IsUsableData(const LayerDataPtr& layerData) const override;
};

class UIFriendRankingController : public UIPlayerRankingController {
    REFLECT(UIFriendRankingController, Component,
            FIELDS(m_NodeRecords, m_NodeNoRanking, m_NodeScroll, m_ScrollView, m_UserIcon))

public:
    using LayerData = FriendLayerData;
    bool IsUsableData(const LayerDataPtr& layerData) const override;
};

/// The place images, first place at 0.
struct RankSpriteSetting {
    REFLECT_RECORD(FIELDS(m_Sprites))
    void SetSprite(Image& image, int index) const;
    std::vector<std::shared_ptr<Sprite>> m_Sprites;
};

class UICountryRankingIconModel : public Component {
    REFLECT(UICountryRankingIconModel, Component)

public:
    /// One team country.
    struct Record {
        /// `occupancy` is a share from 0 to 1, shown as a percentage cut to one decimal.
        Record(int ranking, int point, std::string zorCode, bool isUserCountry, float occupancy);

        bool isUserCountry = false;
        int ranking = 0;
        int point = 0;
        std::string zorCode;
        std::string occupancyPercentStr;

        bool operator==(const Record&) const = default;
    };

    int index = -1;
    Callback<> onChangedRecord;
    Observable<std::optional<Record>> record{onChangedRecord};
};

class UICountryRankingIconView : public Fwk::UIView<UICountryRankingIconModel> {
    REFLECT(UICountryRankingIconView, Component,
            FIELDS(m_NormalLayoutSetting, m_TopLayoutSetting, m_BGSetting, m_RankIconSpriteSetting))

public:
    /// Code, points with the share, flag and place of one country.
    struct LayoutSetting {
        REFLECT_RECORD(FIELDS(m_Root, m_TextZor, m_TextScore, m_TextRanking, m_ImageRanking, m_IconNationalFlag))
        void Setup(const UICountryRankingIconModel::Record& record, const RankSpriteSetting& sprites) const;
        Ref<GameObject> m_Root;
        Ref<Label> m_TextZor, m_TextScore, m_TextRanking;
        Ref<Image> m_ImageRanking;
        Ref<Common::UICommonIconNationalFlagController> m_IconNationalFlag;
    };

    void OnChangedRecord();

private:
    void OnSetup() override { m_Model->onChangedRecord = Bind(this, &UICountryRankingIconView::OnChangedRecord); }

    LayoutSetting m_NormalLayoutSetting, m_TopLayoutSetting;
    RowBackgroundSetting m_BGSetting;
    RankSpriteSetting m_RankIconSpriteSetting;
};

/// A row of the country ranking; the first three use the larger layout.
class UICountryRankingIconController : public UIController<UICountryRankingIconModel, UICountryRankingIconView> {
    REFLECT(UICountryRankingIconController, UIBase)

public:
    void Setup(int index, const UICountryRankingIconModel::Record& record);
    void Open(Callback<> onOpened = {}) override { onOpened(); }
    void Close(Callback<> onClosed = {}) override { onClosed(); }

private:
    void OnCreate() override { ConnectModelAndView(); }
};

/// A page of the country ranking.
struct CountryLayerData : ILayerData {
    std::vector<UICountryRankingIconModel::Record> records;
};

/// The country ranking: the leading countries on a podium above the list of all.
class UICountryRankingController : public ILayer {
    REFLECT(UICountryRankingController, Component,
            FIELDS(m_NodeRecords, m_NodeNoRanking, m_NodeScroll, m_ScrollView, m_RankIconSpriteSetting,
                   m_PodiumSettings))

public:
    using LayerData = CountryLayerData;

    /// One place of the podium.
    struct PodiumSetting {
        REFLECT_RECORD(FIELDS(m_Node, m_TextZor, m_TextScore, m_ImageRanking, m_IconNationalFlag))
        void Setup(const UICountryRankingIconModel::Record& record, const RankSpriteSetting& sprites) const;
        Ref<GameObject> m_Node;
        Ref<Label> m_TextZor, m_TextScore;
        Ref<Image> m_ImageRanking;
        Ref<Common::UICommonIconNationalFlagController> m_IconNationalFlag;
    };

    void Setup() override;
    void Open(Callback<> onOpened) override;
    void Close(Callback<> onClosed) override;
    void NextPage(Callback<> onFinish) override;
    void PrevPage(Callback<> onFinish) override;
    void SetLayerData(const LayerDataPtr& layerData) override;
    bool IsUsableData(const LayerDataPtr& layerData) const override;

    const std::shared_ptr<const CountryLayerData>& layerData() const { return m_LayerData; }

private:
    void SetActiveRecords(bool active);
    void OnInitializeItem(Ref<RectTransform> row, int wrapIndex, int realIndex);

    std::shared_ptr<const CountryLayerData> m_LayerData;
    Ref<GameObject> m_NodeRecords, m_NodeNoRanking, m_NodeScroll;
    Ref<Common::UICommonScrollView> m_ScrollView;
    RankSpriteSetting m_RankIconSpriteSetting;
    std::vector<PodiumSetting> m_PodiumSettings;
};

}  // namespace App::UI::RankingList
