#pragma once

#include "framework/core/singleton.h"

namespace Fwk {

/// Keeps the last, the longest and the average time of the whole frame and of its drawing.
class ProfileManager : public SingletonBehaviour<ProfileManager> {
    REFLECT(ProfileManager, Component)

public:
    enum class SamplingTarget { PlayerLoop, Camera_Render, Max };
    static constexpr std::array SamplingTargetNames{"PlayerLoop", "Camera.Render"};

    /// Times are milliseconds.
    struct SamplerStatus {
        int sampleBlockCount = 0;
        std::string name = {};
        float current = 0.0f;
        float max = 0.0f;
        float average = 0.0f;
    };

    void ResetSamplerStatus() { m_Samplers = {}; }
    /// In the order of `SamplingTarget`.
    std::vector<SamplerStatus> GetAllSamplerStatus() const;

private:
    class Sampler {
    public:
        void Update(float seconds);
        const SamplerStatus& status() const { return m_Status; }

    private:
        SamplerStatus m_Status;
        int64_t m_SumCount = 0;
        double m_Sum = 0.0;
    };

    void OnStart() override;
    void OnFrame(float elapsed);

    std::array<Sampler, ToInt(SamplingTarget::Max)> m_Samplers;
};

}  // namespace Fwk
