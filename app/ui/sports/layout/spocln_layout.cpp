/*
 * Drives the climbing HUD: a row of hearts sized from stamina points, and two interchangeable sets
 * of on-screen buttons. OnCreate routes both sets to one callback, sets them up and then shows the
 * one-hand set. ChangeController decides which set is visible and which one GetButtonState polls,
 * while state changes leave through the same onButtonStateChanged whichever set raised them.
 */
#include "app/ui/sports/layout/spocln_layout.h"

#include "engine/canvas/toggle.h"
#include "engine/core/promised.h"
#include "framework/ui_system/graphics/touchable.h"

namespace App::UI::Sports::Parts {

REGISTER_UI(UISportsSpoclnHeart);
REGISTER_UI(UISportsSpoclnHeartGauge);

void UISportsSpoclnHeartController::SetSize(float size) {
    if (Promised(m_NodeHeart, this)) m_NodeHeart->transform()->SetLocalScale(Vec3(size));
}

// Fills the row from its far end, so the heart at index 0 is the first to shrink. With 5 hearts, a
// maximum of 300 and 250 points left, 3 hearts are shown and 2 are full, which gives {0.5, 1, 1,
// 0, 0}.
std::vector<float> UISportsSpoclnHeartGaugeController::HeartSizes(int heartCount, int maxPoint, int currentPoint) {
    std::vector<float> sizes(static_cast<size_t>(std::max(heartCount, 0)), 0.0f);
    maxPoint = std::clamp(maxPoint, 0, heartCount * POINT_PER_HERAT);
    currentPoint = std::clamp(currentPoint, 0, maxPoint);
    // Whole hearts only: a maximum of 250 shows 2 hearts, and any current value from 200 to 250
    // leaves both full.
    const int shown = maxPoint / POINT_PER_HERAT;
    const int full = currentPoint / POINT_PER_HERAT;
    for (int k = 0; k < shown; ++k) {
        float size = 0;
        if (k < full) {
            size = 1;
        } else if (k == full) {
            // The remainder of 0 to 99 points becomes a scale of 0 to 0.99. When all shown hearts
            // are full, `full` equals `shown` and this branch is not reached.
            size = static_cast<float>(currentPoint % POINT_PER_HERAT) * 0.01f;
        }
        sizes.at(static_cast<size_t>(shown - 1 - k)) = size;
    }
    return sizes;
}

void UISportsSpoclnHeartGaugeController::SetHeartPoint(int maxPoint, int currentPoint) {
    const int count = static_cast<int>(m_Hearts.size());
    // Must follow the same clamp and division as HeartSizes, or the hearts made visible would not
    // match the sizes computed for them.
    const int shown = std::clamp(maxPoint, 0, count * POINT_PER_HERAT) / POINT_PER_HERAT;
    const std::vector<float> sizes = HeartSizes(count, maxPoint, currentPoint);
    for (int index = 0; index < count; ++index) {
        const Ref<UISportsSpoclnHeartController>& heart = m_Hearts[static_cast<size_t>(index)];
        // A null entry is skipped but still takes up its place, so the other hearts keep their
        // sizes.
        if (!heart) continue;
        heart->gameObject()->SetActive(index < shown);
        if (index < shown) heart->SetSize(sizes[static_cast<size_t>(index)]);
    }
}

}  // namespace App::UI::Sports::Parts

namespace App::UI::Sports::Layout {

REGISTER_UI(UILayoutSpocln);

using TouchState = Fwk::Graphics::UI::TouchStateSource::State;

// Subtracting from 4 reverses the order: 1 becomes Down, 2 stays Pressed and 3 becomes Up.
// Anything outside 1 to 3 is None, so the cast cannot leave the enum.
UILayoutSpoclnController::ButtonState UILayoutSpoclnController::Convert(int state) {
    return state >= 1 && state <= 3 ? static_cast<ButtonState>(4 - state) : ButtonState::None;
}

void UILayoutSpoclnController::OnCreate() {
    UIController::OnCreate();
    const auto forward = Bind(this, [this](ButtonType type, ButtonState state) { OnButtonStateChanged(type, state); });
    m_OneHandController.onButtonStateChanged = forward;
    m_BothHandController.onButtonStateChanged = forward;
    m_OneHandController.Setup();
    m_BothHandController.Setup();
    ChangeController(ControllerType::OneHand);
}

void UILayoutSpoclnController::ChangeController(ControllerType controllerType) {
    // Both sets are hidden first, so that at most one is visible after the switch.
    m_OneHandController.SetActive(false);
    m_BothHandController.SetActive(false);
    if (controllerType == ControllerType::OneHand) {
        // Points at a member of this same object, so nothing is owned or released here.
        m_CurrentController = &m_OneHandController;
    } else if (controllerType == ControllerType::BothHand) {
        m_CurrentController = &m_BothHandController;
    }
    if (m_CurrentController) m_CurrentController->SetActive(true);
}

void UILayoutSpoclnController::SetActiveController(bool active) {
    if (Promised(m_NodeControllers, this)) m_NodeControllers->SetActive(active);
}

void UILayoutSpoclnController::SetCurrentButton(ButtonType currentButton) {
    // None has no toggle to select. For the other types the one-hand toggle is switched on even if
    // the both-hand set is the current one.
    if (currentButton == ButtonType::None) return;
    if (const Ref<Toggle> toggle = m_OneHandController.ToggleOf(currentButton)) toggle->SetIsOn(true);
}

UILayoutSpoclnController::ButtonState UILayoutSpoclnController::GetButtonState(ButtonType buttonType) const {
    return m_CurrentController ? m_CurrentController->GetButtonState(buttonType) : ButtonState::None;
}

void UILayoutSpoclnController::HideTimer() {
    if (Promised(m_Timer, this)) m_Timer->gameObject()->SetActive(false);
    if (Promised(m_TimerNode, this)) m_TimerNode->SetActive(false);
}

void UILayoutSpoclnController::OneHandController::Setup() {
    for (const ButtonType type : {ButtonType::Both, ButtonType::Left, ButtonType::Right}) {
        const Ref<Toggle> toggle = ToggleOf(type);
        if (!toggle) continue;
        // Added with +=, not assigned as the touch areas do it, so Setup should run only once per
        // toggle.
        toggle->onValueChanged += (Bind(toggle, [this, type](bool on) {
            onButtonStateChanged(type, on ? ButtonState::Pressed : ButtonState::None);
        }));
    }
}

Ref<Toggle> UILayoutSpoclnController::OneHandController::ToggleOf(ButtonType type) const {
    switch (type) {
        case ButtonType::Both: return m_ToggleSp;
        case ButtonType::Left: return m_ToggleLeft;
        case ButtonType::Right: return m_ToggleRight;
        case ButtonType::None: return {};
    }
    return {};
}

void UILayoutSpoclnController::OneHandController::SetActive(bool active) {
    if (Promised(m_RootNode)) m_RootNode->SetActive(active);
}

UILayoutSpoclnController::ButtonState UILayoutSpoclnController::OneHandController::GetButtonState(
    ButtonType type) const {
    const Ref<Toggle> toggle = ToggleOf(type);
    // A toggle knows only on and off, so this set never yields Down or Up.
    return toggle && toggle->isOn() ? ButtonState::Pressed : ButtonState::None;
}

void UILayoutSpoclnController::BothHandController::Setup() {
    // The first pair is spelled out so that the type of the list can be deduced. ButtonType::Both
    // has no area, and polling it gives None.
    for (const auto& [area, type] :
         {std::pair{m_TouchableLeft, ButtonType::Left}, {m_TouchableRight, ButtonType::Right}}) {
        if (!area) continue;
        area->onStateChanged =
            Bind(area, [this, type](TouchState state) { onButtonStateChanged(type, Convert(ToInt(state))); });
    }
}

void UILayoutSpoclnController::BothHandController::SetActive(bool active) {
    if (Promised(m_RootNode)) m_RootNode->SetActive(active);
}

UILayoutSpoclnController::ButtonState UILayoutSpoclnController::BothHandController::GetButtonState(
    ButtonType type) const {
    // The null branch makes the whole expression a temporary Ref, which the const reference keeps
    // alive until the method returns.
    const Ref<Fwk::Graphics::UI::Touchable>& area = type == ButtonType::Left    ? m_TouchableLeft
                                                    : type == ButtonType::Right ? m_TouchableRight
                                                                                : nullptr;
    return area ? Convert(ToInt(area->state())) : ButtonState::None;
}

}  // namespace App::UI::Sports::Layout
