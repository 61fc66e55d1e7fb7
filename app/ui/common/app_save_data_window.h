#pragma once

#include <optional>

#include "framework/prelude.h"
#include "framework/save_data/save_failure.h"

namespace App {

/// Tells the player what went wrong with the save data.
class AppSaveDataWindow : public Component {
    REFLECT(AppSaveDataWindow, Component)

public:
    /// For start-up, once windows can be shown: reports a record that was restored or lost, and repairs its files.
    static Task CheckCrash();

private:
    void OnCreate() override;
    void OnUpdate() override;
    static Task Tell(int textId);
    static Task TellText(std::string text);
    /// The files that are there and cannot be read, which are kept as they are for the run.
    static Task TellUnreadable();
    static int TextOf(Fwk::SaveFailure failure);

    /// A failure can come before there are texts and windows to tell it with.
    bool m_CanTell = false;
    /// Files that cannot be read are told once a run, however often the save data is loaded.
    bool m_HasToldUnreadable = false;
    std::optional<Fwk::SaveFailure> m_SaveFailure;
};

}  // namespace App
