#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "tests/support/engine_fixture.h"

namespace Engine {
namespace {

class Particles : public Testing::EngineTest {
protected:
    static ParticleSystem& Make(std::string_view fields) {
        return *Build(fmt::format(R"({{"components": [{{"type": "ParticleSystem", {}}}]}})", fields))
                    ->GetComponent<ParticleSystem>();
    }
};

TEST_F(Particles, AOneShotPlaysUntilItsLastParticleDiesAndCanPlayAgain) {
    ParticleSystem& system = Make(R"("m_Duration": 0.1, "m_Bursts": [{"count": 5}], "m_Lifetime": [0.5, 0.5])");
    for (int round = 0; round < 2; ++round) {
        StepSeconds(0.3f);
        EXPECT_EQ(system.particleCount(), 5);
        EXPECT_TRUE(system.isPlaying() && !system.isEmitting());
        StepSeconds(0.3f);
        EXPECT_TRUE(system.isStopped());
        system.Play();
    }
}

TEST_F(Particles, ALoopPausesResumesAndPlaysOutWhenStopped) {
    ParticleSystem& system = Make(R"("m_Loop": true, "m_Duration": 0.25, "m_Rate": 20, "m_Lifetime": [1, 1])");
    StepSeconds(2);
    EXPECT_NEAR(system.particleCount(), 20, 1);
    system.Pause();
    StepSeconds(2);
    system.Play();
    system.Stop();
    StepSeconds(0.5f);
    EXPECT_NEAR(system.particleCount(), 10, 1);
    system.Clear();
    EXPECT_TRUE(system.isStopped());
}

TEST_F(Particles, OnlyUnscaledOrHandSimulatedSystemsMoveInAPause) {
    ParticleSystem& scaled = Make(R"("m_Rate": 20)");
    const ParticleSystem& unscaled = Make(R"("m_Rate": 20, "m_UnscaledTime": true)");
    Time::SetTimeScale(0);
    Step(30);
    EXPECT_EQ(scaled.particleCount(), 0);
    EXPECT_NEAR(unscaled.particleCount(), 10, 1);
    scaled.Simulate(0.5f);
    EXPECT_NEAR(scaled.particleCount(), 10, 1);
    EXPECT_TRUE(scaled.isPaused());
}

TEST_F(Particles, ATrailKeepsOnlyItsLastSeconds) {
    const auto trail = GameObject::Create()->AddComponent<TrailRenderer>();
    trail->SetTime(0.25f);
    for (int tick = 0; tick < 60; ++tick) {
        trail->transform()->SetPosition({float(tick), 0, 0});
        Step();
    }
    EXPECT_NEAR(trail->positionCount(), 15, 1);
    StepSeconds(0.3f);
    EXPECT_LE(trail->positionCount(), 1);
}

}  // namespace
}  // namespace Engine
