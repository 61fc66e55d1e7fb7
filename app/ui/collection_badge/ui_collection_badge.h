#pragma once

#include "app/ui/common/icons/ui_common_icon_profile.h"
#include "app/ui/common/ui_element.h"

namespace App::UI::Common {
class UICommonBackButtonController;
class UICommonScrollView;
}  // namespace App::UI::Common

namespace App::UI::CollectionBadge {

/// One badge of the grid.
struct ListViewItemData {
    ListViewItemData(int profileIconId, bool isNew, bool acquired, bool visibleCondition)
        : isNew(isNew),
          acquired(acquired),
          visibleCondition(visibleCondition),
          profileIconId(profileIconId),
          m_IsNewForView(isNew) {}

    bool isNewForView() const { return m_IsNewForView; }
    void CheckNew() { m_IsNewForView = false; }

    /// Every badge of the table, owned and none new.
    static std::vector<std::shared_ptr<ListViewItemData>> CreateAll();

    bool isNew = false;
    bool acquired = false;
    /// How to earn it may be shown while it is not owned.
    bool visibleCondition = false;
    int profileIconId = 0;

private:
    bool m_IsNewForView = false;
};

using ItemPtr = std::shared_ptr<ListViewItemData>;

class UICollectionBadgeIcon;

/// What a cell asks the list, each frame.
class IBadgeIconWork {
public:
    virtual bool IsEquiped(const UICollectionBadgeIcon& icon) const = 0;
    virtual bool IsSelected(const UICollectionBadgeIcon& icon) const = 0;

protected:
    ~IBadgeIconWork() = default;
};

/// A badge in a cell, with its equipped, selected and new marks.
class UICollectionBadgeIcon : public Component {
    REFLECT(UICollectionBadgeIcon, Component,
            FIELDS(m_NodeActive, m_NodeDeactive, m_NodeEquiped, m_NodeSelected, m_NodeIsNew, m_BadgeIcon))

public:
    const ItemPtr& data() const { return m_Data; }
    void Setup(ItemPtr data, const IBadgeIconWork* work, Ref<Common::UICommonIconProfileController::ILoader> loader);

private:
    void OnUpdate() override;

    ItemPtr m_Data;
    /// The list that the cell is in, which outlives it.
    const IBadgeIconWork* m_Work = nullptr;
    bool m_IsEquiped = false;
    Ref<GameObject> m_NodeActive, m_NodeDeactive, m_NodeEquiped, m_NodeSelected, m_NodeIsNew;
    Ref<Common::UICommonIconProfileController> m_BadgeIcon;
};

/// A grid cell: the badge, or a filler past the last one.
class UICollectionBadgeListItem : public Component {
    REFLECT(UICollectionBadgeListItem, Component, FIELDS(m_ActiveObject, m_DeactiveObject))

public:
    Ref<UICollectionBadgeIcon> m_ActiveObject;
    Ref<GameObject> m_DeactiveObject;
};

/// A row of the grid.
class UICollectionBadgeListRow : public Component {
    REFLECT(UICollectionBadgeListRow, Component, FIELDS(m_Items))

public:
    std::vector<Ref<UICollectionBadgeListItem>> m_Items;
};

UI_PLAIN_PARTS(UICollectionBadgeDetail);

/// One of three windows: a badge not owned, the equipped one, or one that may be equipped.
class UICollectionBadgeDetailController
    : public UIController<UICollectionBadgeDetailModel, UICollectionBadgeDetailView> {
    REFLECT(UICollectionBadgeDetailController, UIBase,
            FIELDS(m_TextDescription, m_BadgeIcon, m_NodeIcon, m_NodeDeactive, m_NodeEquipped),
            METHODS(OnClickClose, OnClickChanged))

public:
    void Show(const ListViewItemData& data, Ref<Common::UICommonIconProfileController::ILoader> loader, bool aquired,
              bool isEquipped, Callback<> onClickDecided, Callback<> onClosed);

private:
    void Initialize();
    void OnClickClose();
    void OnClickChanged();

    bool m_Decided = false;
    Callback<> m_OnClosed, m_OnDecided;
    Ref<Label> m_TextDescription;
    Ref<Common::UICommonIconProfileController> m_BadgeIcon;
    Ref<GameObject> m_NodeIcon, m_NodeDeactive, m_NodeEquipped;
};

UI_PLAIN_PARTS(UICollectionBadge);

/// The badges, four to a row. A tap selects one and shows how it is earned; the detail button opens its window.
class UICollectionBadgeController : public UIController<UICollectionBadgeModel, UICollectionBadgeView>,
                                    public IBadgeIconWork {
    REFLECT(UICollectionBadgeController, UIBase,
            FIELDS(m_TextCurrentItems, m_TextMaxItems, m_ScrollView, m_Back, m_ConfirmWindow, m_ChangeWindow,
                   m_CurrentWindow, m_TextInfo),
            METHODS(OnClickOpen))

public:
    static constexpr int RowCount = 4;

    Callback<const ItemPtr&> onClickIcon;
    Callback<> onClickBack;

    void Setup(std::vector<ItemPtr> listViewItemData, int currentItems, int maxItems, int initialProfileIconId);
    void SetSelectedBadge(const ItemPtr& data);
    /// Marks it equipped here and shows it in the header at once.
    void SetCurrentIcon(int profileIconId);
    void OpenDetail(const ItemPtr& data, bool isEquipped, Callback<> onDecided, Callback<> onClosed);

    bool IsEquiped(const UICollectionBadgeIcon& icon) const override;
    bool IsSelected(const UICollectionBadgeIcon& icon) const override;
    const ItemPtr& selected() const { return m_SelectedData; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnInitializeItem(Ref<RectTransform> item, int wrapIndex, int realIndex);
    void OnInitializeItemList(const std::vector<Ref<RectTransform>>& itemList);
    void OnSelectIcon(Ref<GameObject> cell);
    void OnClickOpen();
    void OnClickBack();

    int m_EquippedProfileIconId = -1;
    std::unique_ptr<Common::ProfileIconLoader> m_Loader = std::make_unique<Common::ProfileIconLoader>();
    ItemPtr m_SelectedData;
    std::vector<ItemPtr> m_ListViewItemData;
    Ref<Label> m_TextCurrentItems, m_TextMaxItems, m_TextInfo;
    Ref<Common::UICommonScrollView> m_ScrollView;
    Ref<Common::UICommonBackButtonController> m_Back;
    Ref<UICollectionBadgeDetailController> m_ConfirmWindow, m_ChangeWindow, m_CurrentWindow;
};

}  // namespace App::UI::CollectionBadge
