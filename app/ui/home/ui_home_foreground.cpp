/*
 * Runs the buttons and banners over the map. Initialize has to come first, since each click
 * handler asks m_HomeWork whether input is allowed before it passes the press to its callback. The
 * banners share ShowBanner, which clears all four before it starts one, so a new banner replaces
 * the old.
 */
#include "app/ui/home/ui_home_foreground.h"

#include "app/data/save_data/app_save_data_utility.h"
#include "app/ui/home/map_queries.h"

namespace App::UI::Home {

REGISTER_UI(UIHomeForeground);

void UIHomeForegroundController::Initialize(Ref<App::Home::HomeWork> homeWork) {
    m_HomeWork = homeWork;
    HideBanners();
    m_ButtonNextStage->SetActive(AppSaveDataUtility::GetEventGuideId(EventGuideId::ClearLastBoss) < 1);
}

void UIHomeForegroundController::SetActive_ChangeAreaNameText(bool active) {
    if (active) m_ChangeAreaNameText->SetText(GetAreaName(AppSaveDataUtility::GetNowAreaId()));
    ShowBanner(m_ChangeAreaName, m_ChangeAreaNameTweenGroup, active);
}

void UIHomeForegroundController::OnClickNotice() {
    if (m_HomeWork->IsEnableButtonInput(true)) onClickNotice();
}

void UIHomeForegroundController::OnClickOption() {
    if (m_HomeWork->IsEnableButtonInput(true)) onClickOption();
}

void UIHomeForegroundController::OnClickNextStage() {
    if (!m_HomeWork->IsEnableButtonInput(true)) return;
    // Sounds only for an accepted press.
    PlaySound(UISound::Decide);
    onClickNextStage();
}

void UIHomeForegroundController::HideBanners() {
    for (const Ref<GameObject>& banner : {m_NewStage, m_NewArea, m_AreaClear, m_ChangeAreaName})
        banner->SetActive(false);
}

// With `active` false this hides whichever banner is up, even when `banner` names another one.
void UIHomeForegroundController::ShowBanner(Ref<GameObject> banner, Ref<Fwk::TweenGroup> tweens, bool active) {
    HideBanners();
    if (!active) return;
    banner->SetActive(true);
    tweens->Begin();
}

}  // namespace App::UI::Home
