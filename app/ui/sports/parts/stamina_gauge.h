#pragma once

// A gauge that stands over a point of the 3D scene, such as a player's head.

#include "app/ui/common/ui_element.h"
#include "engine/canvas/slider.h"

namespace App::UI::Sports::Parts {

UI_PLAIN_PARTS(UISportsTabsinStaminaGauge);

/// A player's stamina, from 0 to 1, over the point of its character that it is bound to; any event may bind it to
/// any point. It starts full, and while unbound it stays where the template put it.
class UISportsTabsinStaminaGaugeController
    : public UIController<UISportsTabsinStaminaGaugeModel, UISportsTabsinStaminaGaugeView> {
    REFLECT(UISportsTabsinStaminaGaugeController, UIBase, FIELDS(m_SliderActionGauge, m_SliderReservation),
            METHODS(SetActionGauge))

public:
    /// Follows `staminaAnchor` from this frame on, and stops where it was when the anchor is destroyed.
    void BindPlayer(Ref<Transform> staminaAnchor);
    /// Both bars show it.
    void SetActionGauge(float value);

private:
    void OnCreate() override;
    /// After the cameras and poses of the frame.
    void OnLateUpdate() override;
    void Follow();

    Ref<Transform> m_Player;
    Ref<Slider> m_SliderActionGauge, m_SliderReservation;
};

}  // namespace App::UI::Sports::Parts
