#pragma once

#include "framework/prelude.h"

namespace App {

/// Keeps the game from waiting for ever on a template or scene that could not be loaded. Beyond the title it starts
/// again from "Reset". On the way to the title that would only fail again, so the program ends with a message.
class LoadFailureGuard : public Component {
    REFLECT(LoadFailureGuard, Component)

private:
    enum class Stage { BeforeTitle, Playing, Returning };

    void OnStart() override;
    void OnLoadFailed(const std::string& address);

    Stage m_Stage = Stage::BeforeTitle;
};

}  // namespace App
