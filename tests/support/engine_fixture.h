#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/platform/files.h"
#include "engine/prelude.h"

namespace Testing {

/// A headless engine with an empty world, the cooked content, seed 1 and a user folder of its own.
/// A fault that the test has not taken with `Faults::Take` fails it.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;
    /// Destroys the world while the members of a derived fixture, which hooks may use, still exist.
    void TearDown() override;

    static void Step(int ticks = 1);
    static void StepSeconds(float seconds);
    /// False when `condition` has not come true within that much game time.
    [[nodiscard]] static bool StepUntil(const std::function<bool()>& condition, float seconds = 10);
    /// Puts a finger down for one tick, and lifts it in the next.
    static void Tap(Engine::Vec2 position);
    /// Builds a tree from a template's root node, written as JSON.
    static Engine::Ref<Engine::GameObject> Build(std::string_view json, Engine::Ref<Engine::Transform> parent = {});
    /// From now on the catalog lists every asset, and none can be read.
    void LoseContentFiles() const;

    const Engine::Files::Path& userFolder() const { return m_UserFolder.path(); }

private:
    Engine::Files::TempFolder m_UserFolder;
};

}  // namespace Testing
