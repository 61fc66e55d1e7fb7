#pragma once

namespace Engine {

/// Decides when each tick is due and whether it is drawn. A slow machine draws fewer ticks; one too slow even for
/// that lets the game run slower. Times are seconds on the wall clock.
class FramePacer {
public:
    static constexpr int MOST_TICKS_PER_FRAME = 4;

    explicit FramePacer(double now) : m_Due(now) {}

    double nextTickTime() const { return m_Due; }
    /// Takes the tick that is due, and tells whether to draw it.
    bool BeginTick(double now, int targetFrameRate);

private:
    double m_Due = 0;
    int m_TicksSinceFrame = 0;
};

}  // namespace Engine
