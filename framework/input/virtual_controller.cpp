/*
 * Turns a dragged knob into an axis, and a slider and buttons into a scale and flags. A begin-drag
 * event ties the knob to one finger, and each update then moves it to that finger's slot in
 * InputOrganizer. Ending the drag only drops the finger and restores the colour; the next update
 * returns knob and axis to rest.
 */
#include "framework/input/virtual_controller.h"

#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/slider.h"
#include "framework/input/input_organizer.h"

namespace Fwk {
namespace {

constexpr float SCALER_MIDDLE = 50.0f;

}  // namespace

REGISTER(ScreenStick);
REGISTER(VirtualController);

Vec3 ScreenStick::CheckConstraints(Vec3 point) const {
    if (constraints == Constraints::FREEZE_X) point.x = m_OriginalPosition.x;
    if (constraints == Constraints::FREEZE_Y) point.y = m_OriginalPosition.y;
    return point;
}

void ScreenStick::OnStart() {
    m_OriginalPosition = transform()->localPosition();
    m_NormalColor = m_StickImage->color();
}

void ScreenStick::OnUpdate() {
    if (!m_IsDragging) {
        m_Axis = Vec2(0);
        transform()->SetLocalPosition(m_OriginalPosition);
        return;
    }
    const InputOrganizer& input = InputOrganizer::instance();
    const int slot = input.GetIndex(m_PointerId);
    // A finger that no longer has a slot ends the drag even if no end event came.
    slot < 0 ? EndDrag() : Follow(input.GetTouchPosition(slot));
}

void ScreenStick::OnBeginDrag(const Pointer& pointer) {
    // While the knob is held, a second finger is ignored.
    if (std::exchange(m_IsDragging, true)) return;
    m_PointerId = pointer.fingerId;
    m_StickImage->SetColor(m_HighLightColor);
}

void ScreenStick::OnEndDrag(const Pointer& pointer) {
    if (pointer.fingerId == m_PointerId) EndDrag();
}

void ScreenStick::Follow(Vec2 screenPoint) {
    const auto point = transform()->parent().As<RectTransform>()->ScreenToLocalPoint(screenPoint);
    if (!point) return;
    // The lock comes before the length limit: under FREEZE_Y an offset of (0.6, 3) becomes (0.6,
    // 0) and keeps its length, where limiting first would leave about 0.2.
    const Vec3 offset = ClampLength(CheckConstraints({*point, m_OriginalPosition.z}) - m_OriginalPosition, RANGE_STICK);
    transform()->SetLocalPosition(m_OriginalPosition + offset);
    // An offset of length 0.55 gives (0.55 - 0.1) / 0.9 = 0.5, so the axis grows from zero at the
    // dead zone's edge without a jump.
    m_Axis = Normalized(Vec2(offset)) * InverseLerp(DEAD_ZONE, RANGE_STICK, Length(offset));
}

void ScreenStick::EndDrag() {
    m_IsDragging = false;
    m_PointerId = -1;
    m_StickImage->SetColor(m_NormalColor);
}

void VirtualController::SetActiveStick(bool left, bool right) {
    m_LeftStickGo->SetActive(left);
    m_RightStickGo->SetActive(right);
}

void VirtualController::SetActiveButton(bool active) {
    for (const Button& button : m_Buttons) button.SetActive(active);
}

void VirtualController::SetActiveControllScaler(bool active) {
    m_ContollScaler->gameObject()->SetActive(active);
}

void VirtualController::SetControllScalerSliderPosition(float value) {
    m_ContollScaler->SetValue(value);
}

void VirtualController::OnCreate() {
    m_ContollScaler->SetRange(0, 2 * SCALER_MIDDLE);
    m_ContollScaler->SetValue(SCALER_MIDDLE);
    m_ContollScaler->onValueChanged += Bind(this, &VirtualController::OnScalerChanged);
}

void VirtualController::OnStart() {
    m_MinScaleText->SetText(fmt::format("x{}", MIN_CONTROLL_SCALE));
    m_MaxScaleText->SetText(fmt::format("x{}", MAX_CONTROLL_SCALE));
    for (Button& button : m_Buttons) {
        if (!button.m_EventTrigger) continue;
        // The handlers keep a reference into m_Buttons, a fixed array whose elements never move
        // within this component.
        button.m_EventTrigger->Add(EventTriggerType::PointerDown,
                                   Bind(this, [&button](const Pointer&) { button.isDown = true; }));
        button.m_EventTrigger->Add(EventTriggerType::PointerUp,
                                   Bind(this, [&button](const Pointer&) { button.isDown = false; }));
    }
}

void VirtualController::OnScalerChanged(float value) {
    // Each half of the slider has its own slope: 25 gives Lerp(0.01, 1, 0.5) = 0.505, and 75 gives
    // Lerp(1, 10, 0.5) = 5.5.
    const float half = value / SCALER_MIDDLE;
    m_ControllScale = half < 1 ? Lerp(MIN_CONTROLL_SCALE, 1.0f, half) : Lerp(1.0f, MAX_CONTROLL_SCALE, half - 1);
}

}  // namespace Fwk
