/*
 * Moves the due time on by one tick per call, and holds a frame back while another tick is already
 * waiting.
 */
#include "engine/runtime/frame_pacer.h"

#include <algorithm>

#include "engine/core/time.h"

namespace Engine {

bool FramePacer::BeginTick(double now, int targetFrameRate) {
    constexpr double TICK = 1.0 / Time::TICKS_PER_SECOND;
    // Lateness beyond four ticks is forgotten: ten ticks behind becomes three after this one.
    m_Due = std::max(m_Due, now - MOST_TICKS_PER_FRAME * TICK) + TICK;
    const bool nextIsDueToo = m_Due <= now;
    const int wantedTicks = targetFrameRate > 0 ? Time::TICKS_PER_SECOND / targetFrameRate : 1;

    ++m_TicksSinceFrame;
    const bool draw = m_TicksSinceFrame >= MOST_TICKS_PER_FRAME || (m_TicksSinceFrame >= wantedTicks && !nextIsDueToo);
    if (draw) m_TicksSinceFrame = 0;
    return draw;
}

}  // namespace Engine
