/*
 * On each frame event of the player loop, passes the last frame's total and rendering times to one
 * sampler each, and hands out copies of their figures on request.
 */
#include "debug/tools/profiling/profile_manager.h"

#include "debug/tools/profiling/custom_player_loop.h"

namespace Fwk {

REGISTER(ProfileManager);

void ProfileManager::Sampler::Update(float seconds) {
    m_Status.sampleBlockCount = 1;
    m_Status.current = seconds * 1000;
    m_Status.max = std::max(m_Status.max, m_Status.current);
    // The sum is a double, so small frame times still count after a long run.
    m_Sum += m_Status.current;
    m_Status.average = static_cast<float>(m_Sum / static_cast<double>(++m_SumCount));
}

std::vector<ProfileManager::SamplerStatus> ProfileManager::GetAllSamplerStatus() const {
    std::vector<SamplerStatus> all;
    // The index is the `SamplingTarget` value and must match the order of the names. The name is
    // set on the copy only.
    for (size_t target = 0; target < m_Samplers.size(); ++target) {
        all.emplace_back(m_Samplers[target].status()).name = SamplingTargetNames[target];
    }
    return all;
}

void ProfileManager::OnStart() {
    CustomPlayerLoop::Initialize();
    CustomPlayerLoop::onFrame() += Bind(this, &ProfileManager::OnFrame);
}

void ProfileManager::OnFrame(float) {
    const FrameBreakdown frame = FrameBreakdown::OfLastFrame();
    m_Samplers[ToInt(SamplingTarget::PlayerLoop)].Update(frame.total());
    m_Samplers[ToInt(SamplingTarget::Camera_Render)].Update(frame.seconds[FrameBreakdown::Rendering]);
}

}  // namespace Fwk
