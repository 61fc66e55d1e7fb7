/*
 * Declares a dialog that lists title names in a scroll view, one row component for each visible
 * entry, together with the parameter that carries the names and the callbacks for opening, closing
 * and tapping.
 */
#pragma once

#include "app/ui/common/windows/ui_window_dialog.h"

namespace App::UI::Common {
class UICommonScrollView;
}

namespace App::UI::CollectionTitle {

struct WindowNewParameter {
    /// The names of the titles earned.
    std::vector<std::string> titles;
    Callback<> onOpened, onClosed, onClick;
};

/// One title earned.
class UICollectionTitleWindowNewItem : public Component {
    REFLECT(UICollectionTitleWindowNewItem, Component, FIELDS(m_TextTitle))

public:
    void Setup(const std::string& titleName);

private:
    Ref<Label> m_TextTitle;
};

/// The titles earned since the last visit; one tap closes it.
class UICollectionTitleWindowNew : public Common::UIDialogBase<UICollectionTitleWindowNew, WindowNewParameter> {
    REFLECT(UICollectionTitleWindowNew, UIBase, FIELDS(m_TextMessage, m_ScrollView), METHODS(OnClick))

public:
    static inline const AssetAddress PATH =
        AssetAddress::Of<Template>("Prefabs/UI/CollectionTitle/UICollectionTitleWindowNew");

    void Setup(Parameter parameter);

private:
    void OnCreate() override;
    // Finds the title by `realIndex` alone and ignores `wrapIndex`. Rows outside the list are
    // deactivated, so the same row object can be handed in again for another index.
    void OnInitializeItem(Ref<RectTransform> row, int wrapIndex, int realIndex);
    void OnClick() { Decide(UISound::Decide, m_Parameter.onClick); }

    Ref<Label> m_TextMessage;
    Ref<Common::UICommonScrollView> m_ScrollView;
};

}  // namespace App::UI::CollectionTitle
