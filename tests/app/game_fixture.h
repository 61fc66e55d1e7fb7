#pragma once

#include "app/general/user_settings.h"
#include "engine/platform/device.h"
#include "framework/sequence/sequence_manager.h"
#include "tests/app/ui/ui_fixture.h"

namespace App {

/// The whole game, started on a new save and run up to a screen of its start-up.
class GameTest : public TouchTest {
protected:
    explicit GameTest(std::string_view screen = "Title") {
        Scenes::Load("Scenes/First");
        WaitFor(screen);
    }

    /// Ends the run as a killed game would, and starts the next on the same user folder.
    static void Relaunch(const std::string& locale = "en_US") {
        Tick::Reset();
        UserSettings::DestroyInstance();
        Device::SetFacts({.locale = locale});
        Scenes::Load("Scenes/First");
    }

    static Fwk::SequenceManager& sequences() { return Fwk::SequenceManager::instance(); }

    /// Steps until that screen has opened. Throws when it does not, since nothing after it could be trusted.
    static void WaitFor(std::string_view screen) {
        if (StepUntil([&] { return sequences().sequenceName() == screen && !sequences().isPlaying(); }, 30)) return;
        throw std::runtime_error(fmt::format("{} did not open; the screen is {}", screen, sequences().sequenceName()));
    }

    /// Gives an address to a template whose root node is written as JSON.
    static void ProvideTemplate(std::string address, std::string_view root) {
        const auto asset = std::make_shared<Template>();
        asset->root = Value::ParseJson(root);
        Assets::Provide(std::move(address), asset);
    }
};

}  // namespace App
