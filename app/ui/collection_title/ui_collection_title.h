#pragma once

#include "app/ui/common/ui_element.h"

namespace masterData {
class aliasRecord;
}

namespace App::UI::Common {
class UICommonBackButtonController;
class UICommonScrollView;
}  // namespace App::UI::Common

namespace App::Sequence::CollectionTitleData {
struct TitleInfo;
}

namespace App::UI::CollectionTitle {

/// One tab of the list.
struct AiliasGroup {
    int id = 0;
    std::string name;
};

/// One title of the list.
struct ListViewItemData {
    bool isNewForView() const { return m_IsNewForView; }
    void CheckNew() { m_IsNewForView = false; }

    static std::shared_ptr<ListViewItemData> Of(const masterData::aliasRecord& row, bool acquired, bool isNew);

    bool acquired = false;
    int rarity = 0;
    int aliasId = 0;
    /// The tier within its kind of condition.
    int progress = 0;
    int conditionType = 0;
    std::string name;
    /// How it is earned.
    std::string description;

private:
    bool m_IsNewForView = false;
};

using ItemPtr = std::shared_ptr<ListViewItemData>;

/// Shows as many marks as the rarity.
class UICollectionTitleRarityIcon : public Component {
    REFLECT(UICollectionTitleRarityIcon, Component, FIELDS(m_RarityObjects))

public:
    void Setup(int rarity);

private:
    std::vector<Ref<GameObject>> m_RarityObjects;
};

class UICollectionTitleIcon;

/// What an entry asks the list, each frame.
class ITitleIconWork {
public:
    virtual bool IsEquipped(const UICollectionTitleIcon& icon) const = 0;
    virtual bool IsSelected(const UICollectionTitleIcon& icon) const = 0;

protected:
    ~ITitleIconWork() = default;
};

/// One entry: rarity, name, and the equipped, new and selected marks.
class UICollectionTitleIcon : public Component {
    REFLECT(UICollectionTitleIcon, Component,
            FIELDS(m_TextTitle, m_RarityIcon, m_NodeEquipped, m_NodeNew, m_BGSelected, m_BGAcquired, m_BGNonAcquired))

public:
    const ItemPtr& data() const { return m_Data; }
    void Setup(ItemPtr data, const ITitleIconWork* work);

private:
    void OnUpdate() override;
    void Refresh();

    ItemPtr m_Data;
    /// The list that the entry is in, which outlives it.
    const ITitleIconWork* m_Work = nullptr;
    Ref<Label> m_TextTitle;
    Ref<UICollectionTitleRarityIcon> m_RarityIcon;
    Ref<GameObject> m_NodeEquipped, m_NodeNew, m_BGSelected, m_BGAcquired, m_BGNonAcquired;
};

UI_PLAIN_PARTS(UICollectionTitleDetail);

/// One of three windows: a title not owned, the equipped one, or one that may be chosen.
class UICollectionTitleDetailController
    : public UIController<UICollectionTitleDetailModel, UICollectionTitleDetailView> {
    REFLECT(UICollectionTitleDetailController, UIBase, FIELDS(m_TextTitle, m_TextDescription, m_RarityIcon),
            METHODS(OnClickClose, OnClickChanged))

public:
    using UIController::Open;
    void Open(const ListViewItemData& data, Callback<> onDecided, Callback<> onClosed);

private:
    void Initialize();
    void OnClickClose();
    void OnClickChanged();

    bool m_Decided = false;
    Callback<> m_OnClosed, m_OnDecided;
    Ref<Label> m_TextTitle, m_TextDescription;
    Ref<UICollectionTitleRarityIcon> m_RarityIcon;
};

UI_PLAIN_PARTS(UICollectionTitle);

/// The titles by group, a tab of all first. A tap selects one and shows how it is earned; the detail button opens it.
class UICollectionTitleController : public UIController<UICollectionTitleModel, UICollectionTitleView>,
                                    public ITitleIconWork {
    REFLECT(UICollectionTitleController, UIBase,
            FIELDS(m_ScrollView, m_TextCurrentItems, m_TextMaxItems, m_TextGroupName, m_TextInfo, m_NodeNoTitles,
                   m_TextCurrentTitle, m_CurrentRarity, m_Back, m_ConfirmWindow, m_ChangeWindow, m_CurrentWindow),
            METHODS(OnClickNextGroup, OnClickPrevGroup, OnClickOpenDetail))

public:
    /// The id of the tab of all titles.
    static constexpr int ALL_GROUP_ID = 2147483647;

    Callback<const ItemPtr&> onClickIcon;
    Callback<> onClickBack;

    /// `wholeTitles` lists every owned tier and the next of each kind; otherwise only the owned titles.
    void Setup(const std::vector<Sequence::CollectionTitleData::TitleInfo>& userTitleInfos, bool wholeTitles,
               int initialAliasId);
    /// Shows it as the current title here and in the header at once, when the list has it.
    void SetCurrentAlias(int currentAliasId);
    void OpenDetail(const ItemPtr& data, bool isEquipped, Callback<> onDecided, Callback<> onClosed);
    void ChangeCurrentGroup(int groupIndex);
    void NextGroup();
    void PrevGroup();
    void SetSelectedTitle(const ItemPtr& data);

    bool IsEquipped(const UICollectionTitleIcon& icon) const override;
    bool IsSelected(const UICollectionTitleIcon& icon) const override;
    int groupCount() const { return static_cast<int>(m_AliasGroups.size()); }

private:
    void OnCreate() override;
    std::vector<ItemPtr> GroupEntries(int groupId, const std::vector<Sequence::CollectionTitleData::TitleInfo>& owned,
                                      bool wholeTitles) const;
    void OnInitializeItem(Ref<RectTransform> item, int wrapIndex, int realIndex);
    void OnSelectIcon(Ref<GameObject> item);
    void OnClickNextGroup();
    void OnClickPrevGroup();
    void OnClickOpenDetail();
    void OnClickBack();

    int m_CurrentGroupIndex = -1;
    int m_CurrentAliasId = -1;
    ItemPtr m_CurrentSelectData;
    std::vector<AiliasGroup> m_AliasGroups;
    std::vector<ItemPtr> m_CurrentGroupDataArray;
    std::map<int, std::vector<ItemPtr>> m_AliasByGroupDictionary;
    std::map<int, ItemPtr> m_AliasDictionary;
    Ref<Common::UICommonScrollView> m_ScrollView;
    Ref<Label> m_TextCurrentItems, m_TextMaxItems, m_TextGroupName, m_TextInfo, m_TextCurrentTitle;
    Ref<GameObject> m_NodeNoTitles;
    Ref<UICollectionTitleRarityIcon> m_CurrentRarity;
    Ref<Common::UICommonBackButtonController> m_Back;
    Ref<UICollectionTitleDetailController> m_ConfirmWindow, m_ChangeWindow, m_CurrentWindow;
};

}  // namespace App::UI::CollectionTitle
