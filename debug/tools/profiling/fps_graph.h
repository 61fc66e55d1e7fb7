#pragma once

#include "debug/tools/profiling/custom_player_loop.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "framework/core/singleton.h"

namespace Fwk::FPSGraph {

/// Drawn frames a second, measured anew after each interval. It advances only while a `Manager` exists.
class Fps : public Singleton<Fps> {
public:
    void Reset();
    /// Counts a frame that took this long on the wall clock.
    void Update(float seconds);
    bool IsUpdate() const { return m_Elapsed >= m_UpdateInterval; }

    float current() const { return m_Current; }
    /// The largest float until the first interval has ended.
    float min() const { return m_Min; }
    float average() const { return m_SumCount > 0 ? m_Sum / static_cast<float>(m_SumCount) : 0.0f; }
    bool isChangedOnFrame() const { return m_IsChangedOnFrame; }
    float updateInterval() const { return m_UpdateInterval; }
    void SetUpdateInterval(float seconds) { m_UpdateInterval = seconds; }

private:
    float m_Current = 0.0f;
    float m_Min = std::numeric_limits<float>::max();
    float m_UpdateInterval = 0.5f;
    bool m_IsChangedOnFrame = true;
    int m_Frames = 0;
    float m_Elapsed = 0.0f;
    int m_SumCount = 0;
    float m_Sum = 0.0f;
};

/// The frame-rate counter, and a graph that scrolls by one column a frame and shows where the frame's time went.
class Manager : public Component {
    REFLECT(Manager, Component,
            FIELDS(m_ImageFPSCounter, m_GraphPanel, m_RawImageFPSGraph, m_TextFPSCounter, m_BandColors))

public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Fwk/FPSGraph";
    /// The seconds that fill the graph's height.
    static constexpr float FrameMax = 0.05f;
    static constexpr int TextureWidth = 256;
    static constexpr int TextureHeight = 128;

    void SetDisplayFPSCounter(bool display);
    void SetDisplayFPSGraph(bool display) { m_GraphPanel->SetActive(display); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame(float elapsed);
    void ShowRate();
    void AddColumn(const FrameBreakdown& frame);
    Color ColorAt(const FrameBreakdown& frame, float seconds) const;

    Ref<Image> m_ImageFPSCounter;
    Ref<GameObject> m_GraphPanel;
    Ref<RawImage> m_RawImageFPSGraph;
    Ref<Label> m_TextFPSCounter;
    std::array<Color, FrameBreakdown::KIND_COUNT> m_BandColors;
    std::vector<uint8_t> m_Pixels;
};

/// Two lines on the memory in use.
class Memory : public Component {
    REFLECT(Memory, Component, FIELDS(m_TextMonoMemory, m_TextTotalMemory))

public:
    void SetDisplay(bool display) { gameObject()->SetActive(display); }

    /// What is allocated, of what the allocator holds.
    static std::string GetMonoMemory();
    /// What the process holds, of what the machine has.
    static std::string GetTotalMemory();

private:
    void OnUpdate() override;

    Ref<Label> m_TextMonoMemory;
    Ref<Label> m_TextTotalMemory;
};

}  // namespace Fwk::FPSGraph
