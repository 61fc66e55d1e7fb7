#include "engine/platform/dialog_programs.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <vector>

extern char** environ;

namespace Engine {
namespace {

/// Runs the program with these arguments, found on the PATH and given no shell, and waits until it ends.
bool RunToEnd(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

bool ShowErrorThroughDialogProgram(const std::string& title, const std::string& message) {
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
