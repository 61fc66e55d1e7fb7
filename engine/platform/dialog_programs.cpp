#include "engine/platform/dialog_programs.h"

#include <pthread.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <vector>

extern char** environ;

namespace Engine {
namespace {

constexpr std::array ENDING_SIGNALS = {SIGINT, SIGTERM};

/// The dialog program that is showing the box, for the signal handler; 0 while there is none.
std::atomic<pid_t> s_Showing = 0;
static_assert(std::atomic<pid_t>::is_always_lock_free, "the signal handler reads it");

void Reap(pid_t child, int* status) {
    while (waitpid(child, status, 0) < 0 && errno == EINTR) {
    }
}

/// The game, while it shows a box; 0 while it shows none.
std::atomic<pid_t> s_Game = 0;

/// In a process that the window library forks to show its box, which it waits for as the quit event does not stop:
/// that process ends with the game, as the game may be ended by a signal at any moment.
void EndWithTheGameToo() {
    const pid_t game = s_Game;
    if (game == 0) return;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The game may have ended before the call.
    if (getppid() != game) _exit(EXIT_FAILURE);
}

/// Ends the dialog program and then the game, as the signal would have without a handler. Only calls that are safe in
/// a signal handler.
void EndWithTheGame(int signal) {
    if (const pid_t child = s_Showing.exchange(0); child > 0) {
        kill(child, SIGKILL);
        Reap(child, nullptr);
    }
    struct sigaction fallback = {};
    fallback.sa_handler = SIG_DFL;
    sigaction(signal, &fallback, nullptr);
    // Delivered as the handler returns.
    raise(signal);
}

/// Holds the ending signals back on this thread, so that none comes between the start of a program and its being
/// known to the handler.
class HeldSignals {
public:
    HeldSignals() {
        sigset_t held;
        sigemptyset(&held);
        for (const int signal : ENDING_SIGNALS) sigaddset(&held, signal);
        pthread_sigmask(SIG_BLOCK, &held, &m_Previous);
    }
    ~HeldSignals() { pthread_sigmask(SIG_SETMASK, &m_Previous, nullptr); }
    HeldSignals(const HeldSignals&) = delete;
    HeldSignals& operator=(const HeldSignals&) = delete;

    /// The mask that the program starts with, which is the one from before.
    const sigset_t& previous() const { return m_Previous; }

private:
    sigset_t m_Previous = {};
};

/// Starts the program with these arguments, found on the PATH and given no shell, as the one that shows the box;
/// 0 when it cannot be started.
pid_t Start(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    const HeldSignals held;
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setsigmask(&attributes, &held.previous());
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
    pid_t child = 0;
    const bool started = posix_spawnp(&child, argv[0], nullptr, &attributes, argv.data(), environ) == 0;
    posix_spawnattr_destroy(&attributes);
    if (started) s_Showing = child;
    return started ? child : 0;
}

/// Runs the program until it ends; whether it showed the box and the player closed it.
bool RunToEnd(std::vector<std::string> arguments) {
    const pid_t child = Start(std::move(arguments));
    if (child == 0) return false;
    int status = 0;
    Reap(child, &status);
    s_Showing = 0;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

EndingSignals::EndingSignals() : m_PreviousGame(s_Game.exchange(getpid())) {
    [[maybe_unused]] static const int forks = pthread_atfork(nullptr, nullptr, EndWithTheGameToo);
    struct sigaction action = {};
    action.sa_handler = EndWithTheGame;
    sigemptyset(&action.sa_mask);
    for (size_t i = 0; i < ENDING_SIGNALS.size(); ++i) sigaction(ENDING_SIGNALS[i], &action, &m_Previous.at(i));
}

EndingSignals::~EndingSignals() {
    for (size_t i = 0; i < ENDING_SIGNALS.size(); ++i) sigaction(ENDING_SIGNALS[i], &m_Previous.at(i), nullptr);
    s_Game = m_PreviousGame;
}

bool ShowErrorThroughDialogProgram(const std::string& title, const std::string& message) {
    const EndingSignals endingSignals;
    // The first is the one of the desktops that have it; the last comes with almost every X server.
    const std::vector<std::vector<std::string>> programs = {
        {"kdialog", "--title", title, "--error", message},
        {"xmessage", "-center", "-title", title, "-buttons", "OK:0", "-default", "OK", message},
    };
    for (const std::vector<std::string>& program : programs) {
        if (RunToEnd(program)) return true;
    }
    return false;
}

}  // namespace Engine
