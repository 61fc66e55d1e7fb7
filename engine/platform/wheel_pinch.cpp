/*
 * Turns wheel notches into a two-finger pinch fed to the input as touches. `Turn` places the
 * fingers and adds to the distance still to go, and `Step` pays that out over the following ticks,
 * then lifts the fingers after a rest.
 */
#include "engine/platform/wheel_pinch.h"

#include "engine/platform/input.h"

namespace Engine {
namespace {

constexpr int FINGERS[] = {30, 31};
constexpr float FIRST_REACH = 200;
constexpr float LEAST_REACH = 10;
constexpr float REACH_PER_NOTCH = 24;
constexpr float MOST_REACH_PER_TICK = 12;
/// The game has to see both fingers at rest before it can measure a change.
constexpr int SETTLING_TICKS = 2;
constexpr int TICKS_TO_LIFT = 10;

}  // namespace

void WheelPinch::Turn(float notches, Vec2 cursor) {
    if (!m_IsActive) {
        // A pinch never starts while other touches are down.
        if (!Input::multiTouchEnabled() || !Input::touches().empty()) return;
        *this = {};
        m_IsActive = true;
        m_Center = cursor;
        m_Reach = FIRST_REACH;
        PlaceFingers();
    }
    // One notch adds 24, which `Step` spends as 12 and 12 over two ticks.
    m_ReachToGo += notches * REACH_PER_NOTCH;
    m_RestingTicks = 0;
}

void WheelPinch::Step() {
    if (!m_IsActive || ++m_Ticks <= SETTLING_TICKS) return;
    // Exact comparison works because the last step takes the whole remainder.
    if (m_ReachToGo == 0) {
        if (++m_RestingTicks >= TICKS_TO_LIFT) Stop();
        return;
    }
    const float step = Clamp(m_ReachToGo, -MOST_REACH_PER_TICK, MOST_REACH_PER_TICK);
    m_ReachToGo -= step;
    m_Reach = std::max(m_Reach + step, LEAST_REACH);
    PlaceFingers();
}

void WheelPinch::Stop() {
    m_IsActive = false;
    for (const int finger : FINGERS) InputFeed::Cancel(finger);
}

void WheelPinch::PlaceFingers() const {
    InputFeed::Press(FINGERS[0], m_Center - Vec2(m_Reach, 0));
    InputFeed::Press(FINGERS[1], m_Center + Vec2(m_Reach, 0));
}

}  // namespace Engine
