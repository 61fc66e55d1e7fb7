/*
 * Draws a scrolling graph of where each tick's time went, beside a frame-rate counter and two
 * lines on memory. One checker updated before all other components and one after them stamp times
 * on the manager's stopwatch. At the end of the frame the manager turns the stamps into a timeline
 * that starts at the first fixed step, then zeroes the checkers' counters and restarts the
 * stopwatch. The next late update paints that timeline as the rightmost pixel column, so a column
 * shows the frame measured before it. The frame rate takes another path, from the player loop's
 * frame event.
 */
#include "debug/tools/profiling/fps_graph.h"

#include "engine/platform/device.h"
#include "engine/platform/heap.h"

namespace Fwk::FPSGraph {
namespace {

constexpr int CHANNELS = 4;
constexpr uint64_t MEGABYTE = 1 << 20;
constexpr float GRAPH_ALPHA = 0.7f;

// Takes bytes and prints whole kilobytes: 1572864 of 2097152 gives "001536/002048 KB(75.0%)". With
// nothing available the share is 0 instead of a division by zero.
std::string DescribeMemory(std::string_view label, uint64_t used, uint64_t available) {
    const float percent = available > 0 ? static_cast<float>(used) * 100 / static_cast<float>(available) : 0.0f;
    return fmt::format("{}:{:06}/{:06} KB({:.1f}%)", label, used / 1024, available / 1024, percent);
}

// Seconds to graph units, at 20 units a second: 0.0125 s is 0.25, a quarter of the graph's height.
float Units(double seconds) {
    return static_cast<float>(seconds * Manager::FrameMaxR);
}

/// The checkers that are live, which the canvas step stamps first and last.
std::vector<Ref<CheckerBase>>& LiveCheckers() {
    // Never freed, so a checker that is disabled while statics are being destroyed still finds a
    // valid list.
    static auto& checkers = *new std::vector<Ref<CheckerBase>>;
    return checkers;
}

void StampGUI(bool first) {
    for (const Ref<CheckerBase>& checker : LiveCheckers()) {
        if (checker && checker->IsFirst() == first) checker->OnGUI();
    }
}

const TickHook s_GUIFirst(TickStep::Canvas, [] { StampGUI(true); }, std::numeric_limits<int>::min());
const TickHook s_GUILast(TickStep::Canvas, [] { StampGUI(false); }, std::numeric_limits<int>::max());

}  // namespace

REGISTER(Manager);
REGISTER(Memory);
REGISTER(CheckerBase);
REGISTER(CheckerFirst);
REGISTER(CheckerLast);

void Fps::Reset() {
    // Saved first because the assignment puts every member back to its default; the time left must
    // then follow the kept interval.
    const float interval = m_UpdateInterval;
    *this = {};
    m_UpdateInterval = m_TimeLeft = interval;
}

void Fps::Update(float seconds) {
    m_IsChangedOnFrame = false;
    if (seconds <= 0) return;
    m_TimeLeft -= seconds;
    // Rates are summed, not times: frames of 0.01 s and 0.03 s add 100 and 33.3, for a mean of
    // 66.7, though two frames in 0.04 s would be 50 a second.
    m_Accum += 1 / seconds;
    ++m_Frames;
    if (!IsUpdate()) return;

    // The frame just counted makes the divisor at least 1; both exchanges clear the totals for the
    // next interval.
    const float rate = std::exchange(m_Accum, 0.0f) / static_cast<float>(std::exchange(m_Frames, 0));
    m_TimeLeft = m_UpdateInterval;
    if (rate != m_Current) {
        m_Current = rate;
        m_Min = std::min(m_Min, rate);
        m_IsChangedOnFrame = true;
    }
    m_Sum += m_Current;
    m_Average = m_Sum / static_cast<float>(++m_SumCount);
}

// The manager is found among the parents because it creates its checkers as children. Until then
// `Now` gives 0.
void CheckerBase::OnStart() {
    if (const Ref<Manager> manager = GetComponentInParent<Manager>()) m_StopWatch = &manager->stopWatch();
}

void CheckerBase::OnEnable() {
    LiveCheckers().push_back(Ref<CheckerBase>(this));
}

void CheckerBase::OnDisable() {
    // Dead references go out together with this one.
    std::erase_if(LiveCheckers(),
                  [this](const Ref<CheckerBase>& checker) { return !checker || checker.get() == this; });
}

void CheckerBase::Stamp(Slots& slots, int& counter) const {
    // Stamps after the eighth are dropped and the counter stays at 8, which keeps it a valid loop
    // bound for `Manager::Measure`.
    if (counter < SLOT_COUNT) slots[counter++] = Now();
}

// The limits are tested in rising order, so each band begins where the one before it ends: with
// `maxLimit` 0.2 and `updateEnd` 0.5, 0.3 is Update. Ranges are half open, so a step whose start
// equals its end matches nothing.
FrameTimeline::Band FrameTimeline::BandAt(float units) const {
    if (units >= guiStart && units < guiEnd) return GUI;
    if (units < 0) return None;
    if (units < maxLimit) {
        const bool inStep =
            std::ranges::any_of(fixedSteps, [&](Vec2 step) { return units >= step.x && units < step.y; });
        return inStep ? FixedUpdate : Physics;
    }
    if (units < updateEnd) return Update;
    if (units < animationEnd) return Animation;
    if (units < lateUpdateEnd) return LateUpdate;
    return None;
}

template <class T>
Ref<T> Manager::Create(const std::string& name, Ref<GameObject> parent) {
    return GameObject::Create(name, parent->transform())->AddComponent<T>();
}

void Manager::SetDisplayFPSCounter(bool display) {
    m_DisplayFPSCounter = display;
    m_isChangedFpsDisplay = true;
}

void Manager::OnCreate() {
    m_First = Create<CheckerFirst>("First", gameObject());
    m_Last = Create<CheckerLast>("Last", gameObject());
    // 256 x 128 pixels of 4 bytes make 131072 bytes, zeroed by the resize, so columns not yet
    // drawn are transparent.
    m_Pixels.resize(size_t{TextureWidth} * TextureHeight * CHANNELS);
    m_RawImageFPSGraph->SetTexture(std::make_shared<Texture>(TextureWidth, TextureHeight));
    m_RawImageFPSGraph->SetColor(COLOR_WHITE.WithAlpha(GRAPH_ALPHA));
}

void Manager::OnStart() {
    m_StopWatch.Restart();
    Fps::instance().Reset();
    CustomPlayerLoop::Initialize();
    CustomPlayerLoop::onFrame() += Bind(this, &Manager::OnFrame);
}

void Manager::OnDestroy() {
    if (m_First) Destroy(m_First->gameObject());
    if (m_Last) Destroy(m_Last->gameObject());
}

void Manager::OnFixedUpdate() {
    // `OnUpdate` sets the flag again, so of several fixed steps between two updates only the first
    // records its start.
    if (m_DisplayFPSGraph && std::exchange(m_FirstIn, false)) m_FixedUpdateTimeStart = m_StopWatch.Elapsed();
}

void Manager::OnUpdate() {
    m_FirstIn = true;
    m_GraphPanel->SetActive(m_DisplayFPSGraph);
    if (m_DisplayFPSGraph) m_PhysicsTimeEnd = m_StopWatch.Elapsed();
    m_ImageFPSCounter->gameObject()->SetActive(m_DisplayFPSCounter);
    // While the counter is hidden the exchange is not reached, so a pending change waits until it
    // is shown.
    if (m_DisplayFPSCounter && std::exchange(m_isChangedFpsDisplay, false)) ShowRate();
    // The flag keeps a second update before the end of the frame from starting another
    // measurement.
    if (m_DisplayFPSGraph && !m_IsMeasuring) StartTask(MeasureAtEndOfFrame());
}

void Manager::OnLateUpdate() {
    if (m_DisplayFPSGraph) AddColumn();
}

void Manager::OnFrame(float elapsed) {
    Fps::instance().Update(elapsed);
    if (Fps::instance().isChangedOnFrame()) m_isChangedFpsDisplay = true;
}

Task Manager::MeasureAtEndOfFrame() {
    m_IsMeasuring = true;
    co_await EndOfFrame();
    m_IsMeasuring = false;
    Measure();
}

void Manager::Measure() {
    // When no fixed step ran, the first slot and the start keep the times of an earlier frame.
    const float base = std::max(Units(m_First->fixedUpdateTimes()[0]), Units(m_FixedUpdateTimeStart));
    Vec2 previous{0, 0};
    for (int slot = 0; slot < CheckerBase::SLOT_COUNT; ++slot) {
        if (slot < m_First->fixedUpdateCount()) {
            previous = {Units(m_First->fixedUpdateTimes()[slot]) - base,
                        Units(m_Last->fixedUpdateTimes()[slot]) - base};
        } else {
            // An unused slot becomes an empty range at the last step's start, which `BandAt`
            // cannot match.
            previous = {previous.x, previous.x};
        }
        m_Timeline.fixedSteps[slot] = previous;
    }
    m_Timeline.maxLimit = Units(m_PhysicsTimeEnd) - base;
    m_Timeline.updateEnd = Units(m_Last->updateTime()) - base;
    m_Timeline.animationEnd = Units(m_First->lateUpdateTime()) - base;
    m_Timeline.lateUpdateEnd = Units(m_Last->lateUpdateTime()) - base;

    // Only this frame's stamps: slots that were not reached hold older ones.
    float guiMin = 1.0f, guiMax = 0.0f;
    // Without a GUI stamp the start stays above the end, so `BandAt` finds no GUI band.
    for (const Ref<CheckerBase>& checker : {Ref<CheckerBase>(m_First), Ref<CheckerBase>(m_Last)}) {
        for (int slot = 0; slot < checker->onGUICount(); ++slot) {
            guiMin = std::min(guiMin, Units(checker->onGUITimes()[slot]));
            guiMax = std::max(guiMax, Units(checker->onGUITimes()[slot]));
        }
    }
    m_Timeline.guiStart = guiMin - base;
    m_Timeline.guiEnd = guiMax - base;

    // Counters and stopwatch are reset together, so that the next stamps fill the slots from 0 on
    // a clock that starts at 0.
    m_First->ResetCounters();
    m_Last->ResetCounters();
    m_StopWatch.Restart();
}

void Manager::ShowRate() {
    m_TextFPSCounter->SetText(fmt::format("{:.2f}", Fps::instance().current()));
}

void Manager::AddColumn() {
    // Each row's oldest pixel lands at the end of the row below, where the new column covers it.
    std::shift_left(m_Pixels.begin(), m_Pixels.end(), CHANNELS);
    for (int row = 0; row < TextureHeight; ++row) {
        // Samples the middle of the row: row 0 is at about 0.004 and row 127 at about 0.996.
        const float units = (static_cast<float>(row) + 0.5f) / TextureHeight;
        const Color color = m_BandColors[m_Timeline.BandAt(units)];
        // The last pixel of the row; for row 0 that is byte 255 * 4 = 1020.
        auto pixel = m_Pixels.begin() + ((row + 1) * TextureWidth - 1) * CHANNELS;
        for (const float channel : {color.r, color.g, color.b, color.a}) {
            *pixel++ = static_cast<uint8_t>(RoundToInt(channel * 255));
        }
    }
    m_RawImageFPSGraph->texture()->SetPixels(0, 0, TextureWidth, TextureHeight, m_Pixels);
}

std::string Memory::GetMonoMemory() {
    const HeapUsage heap = HeapUsage::Measure();
    return DescribeMemory("Heap", heap.used, heap.reserved);
}

std::string Memory::GetTotalMemory() {
    // Megabytes become bytes here because `DescribeMemory` divides by 1024 itself.
    return DescribeMemory("Total", static_cast<uint64_t>(Device::ResidentMegabytes() * MEGABYTE),
                          Device::facts().memoryMegabytes * MEGABYTE);
}

void Memory::OnUpdate() {
    m_TextMonoMemory->SetText(GetMonoMemory());
    m_TextTotalMemory->SetText(GetTotalMemory());
}

}  // namespace Fwk::FPSGraph
