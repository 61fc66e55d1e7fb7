#pragma once

#include "app/ui/common/windows/ui_window_dialog.h"

namespace App::UI::Common {
class UICommonIconProfileController;
class UICommonScrollView;
}  // namespace App::UI::Common

namespace App::UI::CollectionBadge {

/// One badge earned.
struct NewItemData {
    int id = 0;
};

struct WindowNewParameter {
    std::vector<NewItemData> badges;
    Callback<> onOpened, onClosed, onClick;
};

/// One earned badge's picture.
class UICollectionBadgeWindowNewItem : public Component {
    REFLECT(UICollectionBadgeWindowNewItem, Component, FIELDS(m_Icon))

public:
    /// A slot past the badges is hidden.
    void Setup(const NewItemData* data);

private:
    Ref<Common::UICommonIconProfileController> m_Icon;
};

class UICollectionBadgeWindowNewItemRow : public Component {
    REFLECT(UICollectionBadgeWindowNewItemRow, Component, FIELDS(m_Items))

public:
    std::vector<Ref<UICollectionBadgeWindowNewItem>> m_Items;
};

/// A few badges earned since the last visit, side by side; one tap closes it.
class UICollectionBadgeWindowNew : public Common::UIDialogBase<UICollectionBadgeWindowNew, WindowNewParameter> {
    REFLECT(UICollectionBadgeWindowNew, UIBase, FIELDS(m_TextMessage, m_NewItems), METHODS(OnClick))

public:
    /// Up to this many go in the window's own slots; more take the scrolling window.
    static constexpr int MAX_SLOTS = 4;
    static inline const AssetAddress PATH =
        AssetAddress::Of<Template>("Prefabs/UI/CollectionBadge/UICollectionBadgeWindowNew");

    void Setup(Parameter parameter);

private:
    void OnClick() { Decide(UISound::Decide, m_Parameter.onClick); }

    Ref<Label> m_TextMessage;
    std::vector<Ref<UICollectionBadgeWindowNewItem>> m_NewItems;
};

/// Many badges earned since the last visit, four to a row; one tap closes it.
class UICollectionBadgeWindowNewScroll
    : public Common::UIDialogBase<UICollectionBadgeWindowNewScroll, WindowNewParameter> {
    REFLECT(UICollectionBadgeWindowNewScroll, UIBase, FIELDS(m_TextMessage, m_ScrollView), METHODS(OnClick))

public:
    static constexpr int ItemCountInRow = 4;
    static inline const AssetAddress PATH =
        AssetAddress::Of<Template>("Prefabs/UI/CollectionBadge/UICollectionBadgeWindowNewScroll");

    void Setup(Parameter parameter);

private:
    void OnCreate() override;
    void OnInitializeItem(Ref<RectTransform> row, int wrapIndex, int realIndex);
    void OnClick() { Decide(UISound::Decide, m_Parameter.onClick); }

    int m_RowCount = 0;
    Ref<Label> m_TextMessage;
    Ref<Common::UICommonScrollView> m_ScrollView;
};

/// Opens the window that fits the number of badges.
void ShowNewBadges(std::vector<NewItemData> badges, Callback<> onClosed);

}  // namespace App::UI::CollectionBadge
