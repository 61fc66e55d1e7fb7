#pragma once

#include <signal.h>

#include <array>
#include <string>

namespace Engine {

/// Tells of an error through a dialog program of the desktop, for a desktop on which the window library cannot draw
/// its own box (it needs a program of its own on some desktops, and fonts that a bare X server lacks). Tries each
/// program found on the PATH in turn and waits for the one that shows the box; returns whether one did.
bool ShowErrorThroughDialogProgram(const std::string& title, const std::string& message);

/// While it lives, SIGINT and SIGTERM end the game at once, as they would with no handler, and first end and reap the
/// dialog program that shows a box; a process that the window library forks for its own box ends with the game. For
/// the time a box waits for the player: the window library's handlers only queue a quit event, which nothing reads
/// then, and they are put back afterwards.
class EndingSignals {
public:
    EndingSignals();
    ~EndingSignals();
    EndingSignals(const EndingSignals&) = delete;
    EndingSignals& operator=(const EndingSignals&) = delete;

private:
    /// The handlers from before, of SIGINT and SIGTERM.
    std::array<struct sigaction, 2> m_Previous = {};
    pid_t m_PreviousGame = 0;
};

}  // namespace Engine
