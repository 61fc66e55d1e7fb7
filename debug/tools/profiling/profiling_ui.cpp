/*
 * Turns each frame's breakdown into bar widths and gathers frame times into statistics, whose text
 * is replaced when the wall clock enters a new second. It listens to the player loop only while
 * enabled, and enabling starts the statistics afresh.
 */
#include "debug/tools/profiling/profiling_ui.h"

#include "debug/tools/profiling/custom_player_loop.h"
#include "engine/platform/screen.h"

namespace Fwk {
namespace {

constexpr float UNITS_PER_FRAME = 100.0f;

std::string MsecFromSecond(float seconds) {
    // Works in whole microseconds to cut instead of round: 0.0166667 s gives 166667, then 16666,
    // printed as "16.666".
    const auto microseconds = static_cast<int64_t>(seconds * 1000 * 10000) / 10;
    return fmt::format("{}.{:03}", microseconds / 1000, microseconds % 1000);
}

float ExpectedExecuteTime() {
    // A target below 1 gives no usable frame time, so the tick length stands in.
    return Screen::targetFrameRate() < 1 ? Time::TICK_SECONDS : 1.0f / static_cast<float>(Screen::targetFrameRate());
}

}  // namespace

REGISTER(ProfilingMeter);
REGISTER(ProfilingUI);

void ProfilingMeter::OnUpdate() {
    float left = 0.0f;
    for (size_t index = 0; index < m_Meters.size(); ++index) {
        RectTransform& bar = *m_Meters[index];
        // Parameters 0.5 and 0.25 give widths 50 and 25, with the second bar starting at 50.
        const float width = m_Parameters[index] * UNITS_PER_FRAME;
        bar.SetSize(AXIS_X, width);
        bar.SetAnchoredPosition({left, bar.anchoredPosition().y});
        left += width;
    }
}

void ProfilingUI::Statistics::Add(float seconds) {
    m_SumExecuteTime += seconds;
    // The first frame sets the minimum, since the initial 0 would otherwise win every comparison.
    m_MinExecuteTime = m_SumCount == 0 ? seconds : std::min(m_MinExecuteTime, seconds);
    m_MaxExecuteTime = std::max(m_MaxExecuteTime, seconds);
    ++m_SumCount;
}

std::string ProfilingUI::Statistics::Describe() const {
    const float average = m_SumExecuteTime / static_cast<float>(std::max(m_SumCount, 1));
    return fmt::format("FPS:{} (Avg:{}ms)\nmin-max:{}ms - {}ms", m_SumCount, MsecFromSecond(average),
                       MsecFromSecond(m_MinExecuteTime), MsecFromSecond(m_MaxExecuteTime));
}

void ProfilingUI::OnEnable() {
    m_Statistics = {};
    m_CurrentStartSecond = static_cast<int64_t>(Time::WallSeconds());
    m_FrameRateText->SetText(m_Statistics.Describe());
    CustomPlayerLoop::onFrame() += Bind(this, &ProfilingUI::OnFrame);
}

void ProfilingUI::OnDisable() {
    CustomPlayerLoop::onFrame() -= Bind(this, &ProfilingUI::OnFrame);
}

void ProfilingUI::OnFrame(float) {
    const FrameBreakdown frame = FrameBreakdown::OfLastFrame();
    for (int kind = 0; kind < FrameBreakdown::KIND_COUNT; ++kind) {
        // The meter must have at least as many bars as there are kinds, as `SetParameter` throws
        // on an index out of range.
        m_MainThreadMeter->SetParameter(kind, frame.seconds[kind] / ExpectedExecuteTime());
    }
    m_Statistics.Add(frame.total());

    const auto second = static_cast<int64_t>(Time::WallSeconds());
    // The frame that crosses into a new second was added above, so it counts towards the second
    // just ended.
    if (std::exchange(m_CurrentStartSecond, second) != second) {
        m_FrameRateText->SetText(std::exchange(m_Statistics, {}).Describe());
    }
}

}  // namespace Fwk
