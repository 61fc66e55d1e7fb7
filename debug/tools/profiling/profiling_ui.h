#pragma once

#include "engine/canvas/label.h"
#include "engine/core/asset_requests.h"
#include "engine/scene/template.h"
#include "framework/prelude.h"

namespace Fwk {

/// Bars side by side in one strip, in which 100 units stand for one expected frame.
class ProfilingMeter : public Component {
    REFLECT(ProfilingMeter, Component, FIELDS(m_Meters))

public:
    /// `value` is in expected frames.
    void SetParameter(int index, float value) { m_Parameters.at(index) = value; }

private:
    void OnCreate() override { m_Parameters.resize(m_Meters.size()); }
    void OnUpdate() override;

    std::vector<Ref<RectTransform>> m_Meters;
    std::vector<float> m_Parameters;
};

/// Shows where each frame's time goes, and once a second how many frames were drawn and how long they took.
class ProfilingUI : public Component {
    REFLECT(ProfilingUI, Component, FIELDS(m_FrameRateText, m_MainThreadMeter))

public:
    static inline const AssetAddress TEMPLATE_PATH = AssetAddress::Of<Template>("Prefabs/Fwk/MainLoopProfiling");

    /// The frames of one second.
    class Statistics {
    public:
        void Add(float seconds);
        /// Times are milliseconds, cut off after three decimals.
        std::string Describe() const;

    private:
        float m_SumExecuteTime = 0.0f;
        float m_MinExecuteTime = 0.0f;
        float m_MaxExecuteTime = 0.0f;
        int m_SumCount = 0;
    };

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame(float elapsed);

    Ref<Label> m_FrameRateText;
    /// Has a bar for each kind of `FrameBreakdown`.
    Ref<ProfilingMeter> m_MainThreadMeter;
    Statistics m_Statistics;
    int64_t m_CurrentStartSecond = 0;
};

}  // namespace Fwk
