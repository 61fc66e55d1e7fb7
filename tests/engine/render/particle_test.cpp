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

// The tick steps only the systems that play, so each way of starting or ending play must reach it.
TEST_F(Particles, EverySystemThatPlaysIsSteppedOnceATickHoweverItStarted) {
    constexpr std::string_view LOOP = R"("m_Loop": true, "m_Duration": 10)";
    ParticleSystem& first = Make(LOOP);
    ParticleSystem& shortShot = Make(R"("m_Duration": 0.05, "m_Bursts": [{"count": 1}], "m_Lifetime": [0.1, 0.1])");
    ParticleSystem& after = Make(LOOP);
    ParticleSystem& paused = Make(LOOP);
    ParticleSystem& reEnabled = Make(LOOP);
    ParticleSystem& emitted = Make(R"("m_PlayOnEnable": false, "m_Lifetime": [0.5, 0.5])");
    ParticleSystem& emittedWhileOff = Make(R"("m_PlayOnEnable": false, "m_Lifetime": [0.5, 0.5])");
    paused.Pause();
    reEnabled.SetEnabled(false);
    emittedWhileOff.SetEnabled(false);
    emittedWhileOff.Emit(1);
    StepSeconds(0.5f);
    // The one-shot stopped during a step, and the system after it was stepped all the same.
    EXPECT_TRUE(shortShot.isStopped());
    EXPECT_EQ(after.time(), first.time());
    EXPECT_EQ(paused.time(), 0);

    paused.Play();
    reEnabled.SetEnabled(true);
    emitted.Emit(2);
    emittedWhileOff.SetEnabled(true);
    shortShot.Play();
    const float before = first.time();
    StepSeconds(0.25f);
    const float stepped = first.time() - before;
    EXPECT_EQ(after.time(), first.time());
    for (ParticleSystem* system : {&paused, &reEnabled}) EXPECT_NEAR(system->time(), stepped, 1e-5f);
    EXPECT_EQ(emitted.particleCount(), 2);
    EXPECT_EQ(emittedWhileOff.particleCount(), 1);
    StepSeconds(0.5f);
    // Their particles aged and died, so they were stepped too.
    EXPECT_TRUE(emitted.isStopped() && emitted.particleCount() == 0);
    EXPECT_TRUE(emittedWhileOff.isStopped() && emittedWhileOff.particleCount() == 0);
    EXPECT_TRUE(shortShot.isStopped());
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

TEST_F(Particles, TheBoundsHoldEveryLiveParticleHoweverItTurnsAndAreNoneWithoutThem) {
    ParticleSystem& system =
        Make(R"("m_Duration": 0.1, "m_Bursts": [{"count": 3}], "m_Size": [2, 2], "m_Lifetime": [0.5, 0.5])");
    system.transform()->SetPosition({5, 0, 0});
    EXPECT_FALSE(system.GetBounds());
    Step();
    const std::optional<Bounds> bounds = system.GetBounds();
    ASSERT_TRUE(bounds);
    EXPECT_NEAR(Distance(bounds->center, {5, 0, 0}), 0, 1e-4f);
    // A unit square drawn twice as large reaches the square root of 2 from its middle.
    EXPECT_NEAR(bounds->extents.x, std::sqrt(2.0f), 1e-3f);
    StepSeconds(1);
    EXPECT_FALSE(system.GetBounds());
}

// An orbit turns each particle's place round the emitter and its way with it, so that in the emitter's turning frame
// it still flies straight; a system without one leaves its particles on their line.
TEST_F(Particles, AnOrbitTurnsTheParticlesRoundTheEmitterAndNoOrbitLeavesThemStraight) {
    constexpr std::string_view ONE_FORWARD = R"("m_WorldSpace": true, "m_Shape": "Box", "m_BoxSize": [0, 0, 0],
        "m_Speed": [1, 1], "m_Duration": 0.1, "m_Bursts": [{"count": 1}], "m_Lifetime": [3, 3], "m_Orbit": )";
    struct Case {
        float orbit;
        Vec3 after;
    };
    // A quarter turn a second takes the way from +z round to +x.
    for (const auto& [orbit, after] : {Case{0, {0, 0, 1}}, Case{90, {1, 0, 0}}}) {
        ParticleSystem& system = Make(fmt::format("{}{}", ONE_FORWARD, orbit));
        const Vec3 hub{5, 0, 0};
        system.transform()->SetPosition(hub);
        Step();
        StepSeconds(1);
        const std::optional<Bounds> bounds = system.GetBounds();
        ASSERT_TRUE(bounds);
        EXPECT_NEAR(Distance(bounds->center, hub + after), 0, 0.03f) << "orbit " << orbit;
    }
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
