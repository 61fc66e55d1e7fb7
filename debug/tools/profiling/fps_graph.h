#pragma once

#include "debug/tools/profiling/custom_player_loop.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/core/asset_requests.h"
#include "engine/scene/template.h"
#include "framework/core/singleton.h"

namespace Fwk::FPSGraph {

/// Drawn frames a second: the mean of each frame's rate over an interval, measured anew after each interval.
/// It advances only while a `Manager` exists.
class Fps : public Singleton<Fps> {
public:
    void Reset();
    /// Counts a frame that took this long on the wall clock. A frame of no time counts for nothing.
    void Update(float seconds);
    bool IsUpdate() const { return m_TimeLeft <= 0; }

    float current() const { return m_Current; }
    /// The largest float until the first interval has ended.
    float min() const { return m_Min; }
    /// The mean of the rates of all intervals since the reset.
    float average() const { return m_Average; }
    bool isChangedOnFrame() const { return m_IsChangedOnFrame; }
    float updateInterval() const { return m_UpdateInterval; }
    void SetUpdateInterval(float seconds) { m_UpdateInterval = seconds; }

private:
    float m_Current = 0.0f;
    float m_Min = std::numeric_limits<float>::max();
    float m_Average = 0.0f;
    float m_UpdateInterval = 0.5f;
    bool m_IsChangedOnFrame = true;
    int m_Frames = 0;
    float m_TimeLeft = 0.5f;
    /// The sum of the rates of this interval's frames.
    float m_Accum = 0.0f;
    int m_SumCount = 0;
    float m_Sum = 0.0f;
};

/// Seconds on the wall clock since the last restart.
class StopWatch {
public:
    void Restart() { m_Start = Time::WallSeconds(); }
    double Elapsed() const { return Time::WallSeconds() - m_Start; }

private:
    double m_Start = Time::WallSeconds();
};

/// Notes when each of its per-frame hooks ran in this frame, on its manager's stopwatch. `CheckerFirst` runs before
/// and `CheckerLast` after all other game code, so that the two together bracket each kind of work.
class CheckerBase : public Component {
    REFLECT(CheckerBase, Component)

public:
    static constexpr int SLOT_COUNT = 8;
    using Slots = std::array<double, SLOT_COUNT>;

    const Slots& fixedUpdateTimes() const { return m_FixedUpdateTimeArray; }
    const Slots& onGUITimes() const { return m_OnGUITimeArray; }
    int fixedUpdateCount() const { return m_FixedUpdateCounter; }
    int onGUICount() const { return m_OnGUITimeCounter; }
    double updateTime() const { return m_UpdateTime; }
    double lateUpdateTime() const { return m_LateUpdateTime; }
    /// Starts a new frame; the times stay until they are taken again.
    void ResetCounters() { m_FixedUpdateCounter = m_OnGUITimeCounter = 0; }

    /// Called by the canvas step, which stands for the drawing of the UI.
    void OnGUI() { Stamp(m_OnGUITimeArray, m_OnGUITimeCounter); }
    virtual bool IsFirst() const = 0;

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnFixedUpdate() override { Stamp(m_FixedUpdateTimeArray, m_FixedUpdateCounter); }
    void OnUpdate() override { m_UpdateTime = Now(); }
    void OnLateUpdate() override { m_LateUpdateTime = Now(); }
    double Now() const { return m_StopWatch ? m_StopWatch->Elapsed() : 0.0; }
    void Stamp(Slots& slots, int& counter) const;

    Slots m_FixedUpdateTimeArray{};
    Slots m_OnGUITimeArray{};
    double m_UpdateTime = 0.0;
    double m_LateUpdateTime = 0.0;
    int m_FixedUpdateCounter = 0;
    int m_OnGUITimeCounter = 0;
    /// The manager's, which outlives it.
    const StopWatch* m_StopWatch = nullptr;
};

class CheckerFirst : public CheckerBase {
    REFLECT(CheckerFirst, CheckerBase)

public:
    bool IsFirst() const override { return true; }

private:
    int updatePriority() const override { return std::numeric_limits<int>::min(); }
};

class CheckerLast : public CheckerBase {
    REFLECT(CheckerLast, CheckerBase)

public:
    bool IsFirst() const override { return false; }

private:
    int updatePriority() const override { return std::numeric_limits<int>::max(); }
};

/// Where the time of one frame went, in graph units (1 is `Manager::FrameMax`) from the start of its first fixed step.
struct FrameTimeline {
    /// Start and end of each script fixed step; physics runs between them and up to `maxLimit`.
    std::array<Vec2, CheckerBase::SLOT_COUNT> fixedSteps{};
    float maxLimit = 0.0f;
    float updateEnd = 0.0f;
    float animationEnd = 0.0f;
    float lateUpdateEnd = 0.0f;
    float guiStart = 0.0f;
    float guiEnd = 0.0f;

    enum Band { None, FixedUpdate, Physics, Update, Animation, LateUpdate, GUI, BAND_COUNT };
    /// The kind of work at that moment; the GUI band lies over the others.
    Band BandAt(float units) const;
};

/// The frame-rate counter, and a graph that scrolls by one column a tick and shows, from the bottom up, when in the
/// tick each kind of work ran.
class Manager : public Component {
    REFLECT(Manager, Component,
            FIELDS(m_ImageFPSCounter, m_GraphPanel, m_RawImageFPSGraph, m_TextFPSCounter, m_BandColors))

public:
    static inline const AssetAddress TEMPLATE_PATH = AssetAddress::Of<Template>("Prefabs/Fwk/FPSGraph");
    /// The seconds of one graph unit, which fills the graph's height.
    static constexpr float FrameMax = 0.05f;
    static constexpr float FrameMaxR = 1 / FrameMax;
    static constexpr int TextureWidth = 256;
    static constexpr int TextureHeight = 128;

    void SetDisplayFPSCounter(bool display);
    void SetDisplayFPSGraph(bool display) { m_DisplayFPSGraph = display; }
    const StopWatch& stopWatch() const { return m_StopWatch; }
    /// The column that the next late update draws.
    const FrameTimeline& timeline() const { return m_Timeline; }

    /// An empty object under `parent` that lasts for the whole run, with a `T`.
    template <class T>
    static Ref<T> Create(const std::string& name, Ref<GameObject> parent);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnFixedUpdate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnFrame(float elapsed);
    Task MeasureAtEndOfFrame();
    void Measure();
    void ShowRate();
    void AddColumn();

    Ref<Image> m_ImageFPSCounter;
    Ref<GameObject> m_GraphPanel;
    Ref<RawImage> m_RawImageFPSGraph;
    Ref<Label> m_TextFPSCounter;
    /// In the order of `FrameTimeline::Band`; the first is the empty part.
    std::array<Color, FrameTimeline::BAND_COUNT> m_BandColors;

    bool m_DisplayFPSCounter = false;
    bool m_DisplayFPSGraph = false;
    bool m_isChangedFpsDisplay = true;
    Ref<CheckerFirst> m_First;
    Ref<CheckerLast> m_Last;
    StopWatch m_StopWatch;
    bool m_FirstIn = true;
    double m_FixedUpdateTimeStart = 0.0;
    double m_PhysicsTimeEnd = 0.0;
    bool m_IsMeasuring = false;
    FrameTimeline m_Timeline;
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
