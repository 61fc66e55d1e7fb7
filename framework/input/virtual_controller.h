#pragma once

#include "engine/canvas/event_trigger.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/asset_requests.h"
#include "engine/scene/template.h"
#include "framework/prelude.h"

namespace Engine {
class Image;
class Label;
class Slider;
}  // namespace Engine

namespace Fwk {

/// The knob of an on-screen stick. It travels one unit of its parent's space, so the parent's scale sets the reach.
class ScreenStick : public UIComponent, public DragHandler {
    REFLECT(ScreenStick, UIComponent, FIELDS(constraints, m_StickImage, m_HighLightColor))

public:
    enum class Constraints { FREEZE_X, FREEZE_Y, NONE };

    static constexpr float RANGE_STICK = 1.0f;
    static constexpr float DEAD_ZONE = 0.1f;

    /// The deflection: zero within the dead zone, and of length 1 at full reach.
    Vec2 axis() const { return m_Axis; }
    /// Locks a point of the parent's space to the free axis.
    Vec3 CheckConstraints(Vec3 point) const;

    Constraints constraints = Constraints::NONE;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnBeginDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& pointer) override;

    void Follow(Vec2 screenPoint);
    void EndDrag();

    bool m_IsDragging = false;
    int m_PointerId = -1;
    Vec3 m_OriginalPosition{0};
    Vec2 m_Axis{0};
    Color m_NormalColor;
    Ref<Image> m_StickImage;
    Color m_HighLightColor;
};

/// An on-screen pad for the debug cameras: two sticks, two buttons and a slider for the speed.
class VirtualController : public Component {
    REFLECT(VirtualController, Component,
            FIELDS(m_RightStickGo, m_LeftStickGo, m_RightStick, m_LeftStick, m_ContollScaler, m_MinScaleText,
                   m_MaxScaleText, m_Buttons))

public:
    enum class ButtonType { A, B, MAX_BUTTON, NONE };
    enum class LayoutType { DEFAULT, LEFTY, SINGLE_STICK_MIDDLE };

    static inline const AssetAddress TEMPLATE_PATH = AssetAddress::Of<Template>("Prefabs/Fwk/VirtualController");
    static constexpr float MIN_CONTROLL_SCALE = 0.01f;
    static constexpr float MAX_CONTROLL_SCALE = 10.0f;

    struct Button {
        REFLECT_RECORD(FIELDS(m_EventTrigger))

        void SetActive(bool active) const { m_EventTrigger->gameObject()->SetActive(active); }

        bool isDown = false;
        Ref<EventTrigger> m_EventTrigger;
    };

    Ref<ScreenStick> leftStick() const { return m_LeftStick; }
    Ref<ScreenStick> rightStick() const { return m_RightStick; }
    float controllScale() const { return m_ControllScale; }
    bool GetButtonDown(ButtonType type) const { return m_Buttons.at(ToInt(type)).isDown; }

    void SetActiveStick(bool left, bool right);
    void SetActiveStick(bool active) { SetActiveStick(active, active); }
    void SetActiveButton(ButtonType type, bool active) { m_Buttons.at(ToInt(type)).SetActive(active); }
    void SetActiveButton(bool active);
    void SetActiveControllScaler(bool active);
    /// From 0 to 100; 50 is a scale of 1.
    void SetControllScalerSliderPosition(float value);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnScalerChanged(float value);

    float m_ControllScale = 1.0f;
    Ref<GameObject> m_RightStickGo;
    Ref<GameObject> m_LeftStickGo;
    Ref<ScreenStick> m_RightStick;
    Ref<ScreenStick> m_LeftStick;
    Ref<Slider> m_ContollScaler;
    Ref<Label> m_MinScaleText;
    Ref<Label> m_MaxScaleText;
    std::array<Button, 2> m_Buttons;
};

}  // namespace Fwk
