#include "debug/tools/profiling/fps_graph.h"

#include "engine/platform/device.h"
#include "engine/platform/heap.h"

namespace Fwk::FPSGraph {
namespace {

constexpr int CHANNELS = 4;
constexpr uint64_t MEGABYTE = 1 << 20;

std::string DescribeMemory(std::string_view label, uint64_t used, uint64_t available) {
    const float percent = available > 0 ? static_cast<float>(used) * 100 / static_cast<float>(available) : 0.0f;
    return fmt::format("{}:{:06}/{:06} KB({:.1f}%)", label, used / 1024, available / 1024, percent);
}

}  // namespace

REGISTER(Manager);
REGISTER(Memory);

void Fps::Reset() {
    const float interval = m_UpdateInterval;
    *this = {};
    m_UpdateInterval = interval;
}

void Fps::Update(float seconds) {
    m_IsChangedOnFrame = false;
    if (seconds <= 0) return;
    m_Elapsed += seconds;
    ++m_Frames;
    if (!IsUpdate()) return;

    const float rate = static_cast<float>(std::exchange(m_Frames, 0)) / std::exchange(m_Elapsed, 0.0f);
    m_IsChangedOnFrame = std::exchange(m_Current, rate) != rate;
    m_Min = std::min(m_Min, rate);
    m_Sum += rate;
    ++m_SumCount;
}

void Manager::SetDisplayFPSCounter(bool display) {
    m_ImageFPSCounter->gameObject()->SetActive(display);
    ShowRate();
}

void Manager::OnCreate() {
    m_Pixels.resize(size_t{TextureWidth} * TextureHeight * CHANNELS);
    m_RawImageFPSGraph->SetTexture(std::make_shared<Texture>(TextureWidth, TextureHeight));
}

void Manager::OnStart() {
    Fps::instance().Reset();
    CustomPlayerLoop::Initialize();
    CustomPlayerLoop::onFrame() += Bind(this, &Manager::OnFrame);
}

void Manager::OnFrame(float elapsed) {
    Fps::instance().Update(elapsed);
    if (Fps::instance().isChangedOnFrame()) ShowRate();
    if (m_RawImageFPSGraph->activeAndEnabled()) AddColumn(FrameBreakdown::OfLastFrame());
}

void Manager::ShowRate() {
    m_TextFPSCounter->SetText(fmt::format("{:.2f}", Fps::instance().current()));
}

void Manager::AddColumn(const FrameBreakdown& frame) {
    // Each row's oldest pixel lands at the end of the row below, where the new column covers it.
    std::shift_left(m_Pixels.begin(), m_Pixels.end(), CHANNELS);
    for (int row = 0; row < TextureHeight; ++row) {
        const Color color = ColorAt(frame, (static_cast<float>(row) + 0.5f) * FrameMax / TextureHeight);
        auto pixel = m_Pixels.begin() + ((row + 1) * TextureWidth - 1) * CHANNELS;
        for (const float channel : {color.r, color.g, color.b, color.a}) {
            *pixel++ = static_cast<uint8_t>(RoundToInt(channel * 255));
        }
    }
    m_RawImageFPSGraph->texture()->SetPixels(0, 0, TextureWidth, TextureHeight, m_Pixels);
}

Color Manager::ColorAt(const FrameBreakdown& frame, float seconds) const {
    for (int kind = 0; kind < FrameBreakdown::KIND_COUNT; ++kind) {
        seconds -= frame.seconds[kind];
        if (seconds < 0) return m_BandColors[kind];
    }
    return COLOR_CLEAR;
}

std::string Memory::GetMonoMemory() {
    const HeapUsage heap = HeapUsage::Measure();
    return DescribeMemory("Heap", heap.used, heap.reserved);
}

std::string Memory::GetTotalMemory() {
    return DescribeMemory("Total", static_cast<uint64_t>(Device::ResidentMegabytes() * MEGABYTE),
                          Device::facts().memoryMegabytes * MEGABYTE);
}

void Memory::OnUpdate() {
    m_TextMonoMemory->SetText(GetMonoMemory());
    m_TextTotalMemory->SetText(GetTotalMemory());
}

}  // namespace Fwk::FPSGraph
