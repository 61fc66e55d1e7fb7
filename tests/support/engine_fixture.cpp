/*
 * Puts the engine into a known state before a test, takes the world down after it, and moves game
 * time on by whole headless ticks. StepSeconds, StepUntil and Tap all go through Step, and so
 * through the same tick.
 */
#include "tests/support/engine_fixture.h"

#include "engine/platform/device.h"
#include "engine/platform/input.h"
#include "engine/runtime/runtime.h"

namespace Testing {

using namespace Engine;

EngineTest::EngineTest() {
    Tick::Reset();
    Faults::Take();
    Assets::Mount(Runtime::DefaultContentFolder());
    Files::SetUserFolder(m_UserFolder.path());
    Device::SetFacts({});
    Random::Seed(1);
}

EngineTest::~EngineTest() {
    Files::InjectFailure({});
    Tick::Reset();
    // The faults are taken after the last reset, so one reported while the world goes down fails
    // the test too.
    EXPECT_THAT(Faults::Take(), testing::IsEmpty());
}

void EngineTest::TearDown() {
    Tick::Reset();
}

void EngineTest::Step(int ticks) {
    for (int i = 0; i < ticks; ++i) Runtime::RunHeadlessTick();
}

void EngineTest::StepSeconds(float seconds) {
    Step(RoundToInt(seconds * Time::TICKS_PER_SECOND));
}

bool EngineTest::StepUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is asked before any tick and once more after the last one, so with zero
    // seconds it is still asked once.
    for (int ticksLeft = RoundToInt(seconds * Time::TICKS_PER_SECOND); !condition(); --ticksLeft) {
        if (ticksLeft <= 0) return false;
        Step();
    }
    return true;
}

void EngineTest::Tap(Vec2 position) {
    InputFeed::Press(0, position);
    InputFeed::Release(0);
    Step(2);
}

Ref<GameObject> EngineTest::Build(std::string_view json, Ref<Transform> parent) {
    Template described;
    described.root = Value::ParseJson(json);
    return described.Instantiate(parent);
}

void EngineTest::LoseContentFiles() const {
    const Files::Path folder = userFolder() / "content";
    Files::Replace(folder / "catalog.cbor", Files::Read(Assets::folder() + "/catalog.cbor").bytes);
    Assets::Mount(folder);
}

}  // namespace Testing
