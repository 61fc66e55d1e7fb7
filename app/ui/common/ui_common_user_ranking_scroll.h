/*
 * Declares a ranking list split into model, view and controller. Setup on the controller takes the
 * records, the score format and the icon loader together, and the model has a field for each of
 * them. The view declares a handler that is given one row's transform and two indices.
 */
#pragma once

#include "app/ui/common/icons/ui_common_icon_ranking.h"

namespace App::UI::Common {

// A declaration is enough here, because the view only holds a Ref to it.
class UICommonScrollView;

class UICommonUserRankingScrollModel : public Component {
    REFLECT(UICommonUserRankingScrollModel, Component)

public:
    Ref<UICommonIconProfileController::ILoader> profileIconLoader;
    // Stays None until a format is assigned.
    RecordTypeAlias::Id scoreFormat = RecordTypeAlias::Id::None;
    std::vector<UICommonIconRankingModel::RecordPtr> records;
};

class UICommonUserRankingScrollView : public UIView<UICommonUserRankingScrollModel> {
    REFLECT(UICommonUserRankingScrollView, Component, FIELDS(m_ScrollView))

    void OnSetup() override;
    void OnInitializeItem(Ref<RectTransform> item, int wrapIndex, int realIndex);

    Ref<UICommonScrollView> m_ScrollView;
};

/// A scrolling list of ranking rows. It neither opens nor closes before it has been set up.
class UICommonUserRankingScrollController
    : public UIController<UICommonUserRankingScrollModel, UICommonUserRankingScrollView> {
    REFLECT(UICommonUserRankingScrollController, UIBase)

public:
    Callback<int> onScroll;

    /// Keeps the scroll position.
    void Setup(std::vector<UICommonIconRankingModel::RecordPtr> records, RecordTypeAlias::Id scoreFormat,
               Ref<UICommonIconProfileController::ILoader> profileIconLoader);

private:
    void OnCreate() override { UIBase::OnCreate(); }
};

}  // namespace App::UI::Common
