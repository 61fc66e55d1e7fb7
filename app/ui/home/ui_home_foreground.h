#pragma once

#include "app/ui/common/ui_element.h"
#include "app/ui/home/home_work.h"

namespace App::UI::Home {

UI_PLAIN_PARTS(UIHomeForeground);

/// The buttons over the map, and four banners of which one shows at a time.
class UIHomeForegroundController : public UIController<UIHomeForegroundModel, UIHomeForegroundView> {
    REFLECT(UIHomeForegroundController, UIBase,
            FIELDS(m_Root, m_ButtonNextStage, m_NewStage, m_NewArea, m_AreaClear, m_ChangeAreaName,
                   m_ChangeAreaNameText, m_NewStageTweenGroup, m_NewAreaTweenGroup, m_AreaClearTweenGroup,
                   m_ChangeAreaNameTweenGroup),
            METHODS(OnClickNotice, OnClickOption, OnClickNextStage))

public:
    Callback<> onClickNotice, onClickOption, onClickNextStage;

    void Initialize(Ref<App::Home::HomeWork> homeWork);

    void SetActive_NewStageText(bool active) { ShowBanner(m_NewStage, m_NewStageTweenGroup, active); }
    void SetActive_NewAreaText(bool active) { ShowBanner(m_NewArea, m_NewAreaTweenGroup, active); }
    void SetActive_AreaClearText(bool active) { ShowBanner(m_AreaClear, m_AreaClearTweenGroup, active); }
    /// Names the current area.
    void SetActive_ChangeAreaNameText(bool active);
    Ref<Fwk::TweenGroup> newStageTweenGroup() const { return m_NewStageTweenGroup; }
    Ref<Fwk::TweenGroup> newAreaTweenGroup() const { return m_NewAreaTweenGroup; }
    Ref<Fwk::TweenGroup> areaClearTweenGroup() const { return m_AreaClearTweenGroup; }
    Ref<Fwk::TweenGroup> changeAreaNameTweenGroup() const { return m_ChangeAreaNameTweenGroup; }

    /// Banners still play while the rest is hidden.
    void SetRootActive(bool active) { m_Root->SetActive(active); }
    /// The overlay flies no flag: the map's picture shows who holds the area.
    void SetOccupationFlagCharacterId(int /*characterId*/) {}

private:
    void OnClickNotice();
    void OnClickOption();
    void OnClickNextStage();
    void HideBanners();
    void ShowBanner(Ref<GameObject> banner, Ref<Fwk::TweenGroup> tweens, bool active);

    Ref<App::Home::HomeWork> m_HomeWork;
    Ref<GameObject> m_Root, m_ButtonNextStage;
    Ref<GameObject> m_NewStage, m_NewArea, m_AreaClear, m_ChangeAreaName;
    Ref<Label> m_ChangeAreaNameText;
    Ref<Fwk::TweenGroup> m_NewStageTweenGroup, m_NewAreaTweenGroup, m_AreaClearTweenGroup, m_ChangeAreaNameTweenGroup;
};

}  // namespace App::UI::Home
