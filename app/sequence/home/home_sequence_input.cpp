// The map at rest: dragging and pinching.

#include "app/sequence/home/home_sequence.h"
#include "framework/input/input_organizer.h"

namespace App::Home {
namespace {

using Fwk::InputOrganizer;

// Handles touches on the resting map. Input starts only when the windows and map images have
// loaded; after that each update tries a pinch first and a drag only if there was none. Both raise
// m_IsGesture, which AcceptSymbolTap reads to refuse a tap.
constexpr float PINCH_GAIN = 0.1f;
constexpr float DRAG_PAUSE_AFTER_PINCH = 0.1f;
/// A finger that has travelled this many pixels is dragging, and no longer tapping.
constexpr float TAP_SLOP = 24;

}  // namespace

bool HomeSequence::isIdle() {
    return state() == State::Input && m_IsInputReady && !m_StatusBit.Test(HomeStatus::Bit::NowWindowOpen);
}

void HomeSequence::StateInputUpdate() {
    if (!m_IsInputReady) return BeginInputOnceLoaded();
    // Cleared by the next touch and not on release, because the tap is judged when the finger
    // lifts.
    if (InputOrganizer::instance().Is(InputOrganizer::Type::TouchDown)) m_IsGesture = false;
    if (!isIdle()) {
        m_IsTouchDown = false;
    } else if (!UpdatePinch() && m_CheckTimer.IsTimeOut()) {
        UpdateDrag();
    }
}

void HomeSequence::StateInputExit() {
    m_IsInputReady = false;
    SetClicksEnabled(false);
    m_Layout->ReflectSymbol_Default();
    m_CheckTimer.Reset();
}

void HomeSequence::BeginInputOnceLoaded() {
    m_IsInputReady = m_WindowYesNoPopup && m_WindowAreaProgress && IsLoadMapImageSpriteAll() && m_WindowWebView &&
                     m_StatusBit.Test(HomeStatus::Bit::OptionLoad);
    if (!m_IsInputReady) return;
    m_IsTouchDown = m_IsGesture = false;
    UIOrganizer::instance().ResetButtonEnable();
    SetClicksEnabled(true);
    m_Layout->ReflectSymbol_Default();
}

bool HomeSequence::UpdatePinch() {
    const float pinch = InputOrganizer::instance().Pinch();
    if (Approximately(pinch, 0)) return false;
    m_IsGesture = true;
    // With a scale of 1, a pinch of 2 and a parameter of 0.5, the new scale is 1 + 2 * 0.5 * 0.1 =
    // 1.1, kept within the limits.
    const float scale =
        Clamp(m_CurrentMapScale + pinch * tuning().PinchParameter * PINCH_GAIN, GetMinScale(), tuning().MapScaleMax);
    if (!Approximately(scale, m_CurrentMapScale)) {
        ChangeUIScale(scale);
        SetUIScrollPosition(m_NowScrollPosition);
        // Drops the drag in progress, whose start position belongs to the old scale; a fresh touch
        // has to begin the next one.
        m_IsTouchDown = false;
        m_CheckTimer.SetStartTime(DRAG_PAUSE_AFTER_PINCH);
    }
    return true;
}

void HomeSequence::UpdateDrag() {
    const InputOrganizer& input = InputOrganizer::instance();
    if (input.Is(InputOrganizer::Type::TouchDown)) {
        m_IsTouchDown = true;
        m_TouchDownScrollPosition = m_NowScrollPosition;
    }
    if (!m_IsTouchDown || !input.Is(InputOrganizer::Type::Touch)) return;
    const Vec2 drag = input.GetVectorFromTouchStartPosition();
    // Stays set once the slop is passed: a finger that goes 30 pixels out and comes back to 5
    // still counts as dragging.
    m_IsGesture |= Length(drag) > TAP_SLOP;
    SetUIScrollPosition(m_TouchDownScrollPosition + Vec3(drag, 0) * m_CurrentMapScale);
}

/// A symbol moves with the finger that drags the map, so lifting that finger would otherwise press it.
bool HomeSequence::AcceptSymbolTap() {
    return !m_IsGesture && m_HomeWork.IsEnableButtonInput(false);
}

}  // namespace App::Home
