#pragma once

#include "framework/sequence/sequence_manager.h"

namespace App::Sequence {

/// A screen that a start routine prepares, and that takes one decision to leave.
class ScreenBase : public Fwk::SequenceBase {
    REFLECT(ScreenBase, SequenceBase, METHODS(Back))

public:
    bool IsInitialized() override { return m_Initialized; }
    /// Returns to the previous screen, unless the way on is decided already.
    void Back();

protected:
    /// Runs from the start hook, and sets `m_Initialized` when the screen may open.
    virtual Task Setup() = 0;
    void OnStart() override { StartTask(Setup()); }

    static Fwk::SequenceManager& sequences() { return Fwk::SequenceManager::instance(); }
    /// Both fade out first, the second with the music.
    static void GoBack();
    static void GoBackWithBgmFade();

    bool m_Initialized = false;
    bool m_Decided = false;
};

}  // namespace App::Sequence
