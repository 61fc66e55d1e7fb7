/*
 * Keeps a gauge at the screen position of a point in the scene: binding places it at once, and
 * each late update places it again.
 */
#include "app/ui/sports/parts/stamina_gauge.h"

namespace App::UI::Sports::Parts {

REGISTER_UI(UISportsTabsinStaminaGauge);

void UISportsTabsinStaminaGaugeController::BindPlayer(Ref<Transform> staminaAnchor) {
    m_Player = staminaAnchor;
    Follow();
}

void UISportsTabsinStaminaGaugeController::SetActionGauge(float value) {
    m_SliderActionGauge->SetValue(value);
    m_SliderReservation->SetValue(value);
}

void UISportsTabsinStaminaGaugeController::OnCreate() {
    UIController::OnCreate();
    // The range is set before the first value, so that 1 means full.
    m_SliderActionGauge->SetRange(0, 1);
    SetActionGauge(1);
}

void UISportsTabsinStaminaGaugeController::OnLateUpdate() {
    Follow();
}

void UISportsTabsinStaminaGaugeController::Follow() {
    if (!m_Player) return;
    SetPos(Vec3(UIOrganizer::instance().GetWorldToScreenSpaceCameraPos(0, m_Player->position()), 0));
}

}  // namespace App::UI::Sports::Parts
