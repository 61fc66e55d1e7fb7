#pragma once

#include "engine/core/math.h"

namespace Engine {

/// Plays the mouse wheel as two fingers that spread or close, and are cancelled when the wheel rests.
class WheelPinch {
public:
    /// Positive notches spread the fingers.
    void Turn(float notches, Vec2 cursor);
    /// Once a tick.
    void Step();
    void Stop();

private:
    void PlaceFingers() const;

    bool m_IsActive = false;
    Vec2 m_Center{0};
    float m_Reach = 0;
    float m_ReachToGo = 0;
    int m_Ticks = 0;
    int m_RestingTicks = 0;
};

}  // namespace Engine
