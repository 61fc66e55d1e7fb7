/*
 * Tracks how far the game has got and answers a failed essential load to suit. The stage starts at
 * BeforeTitle, becomes Playing when a title screen has opened, and falls back when "Reset" is
 * about to be created.
 */
#include "app/sequence/load_failure_guard.h"

#include "app/sequence/sequence_utility.h"
#include "engine/platform/platform.h"
#include "framework/resource/resource_organizer.h"
#include "framework/sequence/sequence_manager.h"

namespace App {

REGISTER(LoadFailureGuard);

void LoadFailureGuard::OnStart() {
    Fwk::ResourceOrganizer::onEssentialLoadFailed() += Bind(this, &LoadFailureGuard::OnLoadFailed);
    auto& sequences = Fwk::SequenceManager::instance();
    sequences.AddPreCreateEvent(Bind(this, [this](const std::string& name) {
        if (name == "Reset") m_Stage = Stage::BeforeTitle;
    }));
    sequences.AddOpenedEvent(Bind(this, [this](const std::string& name) {
        if (name == "Title" || name == "DebugTitle") m_Stage = Stage::Playing;
    }));
}

void LoadFailureGuard::OnLoadFailed(const std::string& address) {
    if (m_Stage == Stage::BeforeTitle) {
        Platform::QuitWithError(fmt::format("cannot load \"{}\"", address));
    } else if (m_Stage == Stage::Playing) {
        // Set before the restart is asked for, so further failures on the way back neither ask
        // again nor quit the program.
        m_Stage = Stage::Returning;
        SequenceUtility::RequestChangeMainSequence(true);
    }
}

}  // namespace App
