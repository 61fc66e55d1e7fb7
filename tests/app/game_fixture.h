#pragma once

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

    /// Steps until that screen has opened. Throws when it does not, since nothing after it could be trusted.
    static void WaitFor(std::string_view screen) {
        const auto& sequences = Fwk::SequenceManager::instance();
        if (StepUntil([&] { return sequences.sequenceName() == screen && !sequences.isPlaying(); }, 30)) return;
        throw std::runtime_error(fmt::format("{} did not open; the screen is {}", screen, sequences.sequenceName()));
    }

    /// Gives an address to a template whose root node is written as JSON.
    static void ProvideTemplate(std::string address, std::string_view root) {
        const auto asset = std::make_shared<Template>();
        asset->root = Value::ParseJson(root);
        Assets::Provide(std::move(address), asset);
    }
};

}  // namespace App
