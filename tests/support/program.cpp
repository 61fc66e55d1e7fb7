/*
 * Runs the build's programs as child processes and gathers their exit code and output. Both
 * RunProgram and RunningProgram go through Start, which launches the program by way of env(1) with
 * its output going to a file in a temporary folder. RunningProgram can read that file while the
 * child still runs; Reap stores the exit code in m_ExitCode once, and End and Finish give it back
 * from there.
 */
#include "tests/support/program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "engine/platform/files.h"

namespace Testing {

namespace {

/// Starts the program with its standard output and error going to `log`.
pid_t Start(const std::string& name, const std::vector<std::string>& arguments,
            const std::vector<std::string>& environment, const Engine::Files::Path& log) {
    std::vector<std::string> words = {"env"};
    words.insert(words.end(), environment.begin(), environment.end());
#ifdef KELVARO_TEST_EMULATOR
    // A cross-built test runs its programs under the same emulator as itself.
    words.insert(words.end(), {KELVARO_TEST_EMULATOR, KELVARO_TEST_SYSROOT});
#endif
    words.push_back(Engine::Files::ProgramFolder() / name);
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // argv points into `words`, which must not change from here until the spawn.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT, 0600);
    // Sharing one open file gives both streams a single offset, so neither writes over the other.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int failure = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0) throw std::system_error(failure, std::generic_category(), "cannot start " + name);
    return child;
}

int ExitCode(int status) {
    // Exit code 3 gives 3, and an end by SIGKILL, signal 9, gives -9.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

}  // namespace

ProgramResult RunProgram(const std::string& name, const std::vector<std::string>& arguments,
                         const std::vector<std::string>& environment) {
    const Engine::Files::TempFolder folder;
    const Engine::Files::Path log = folder.path() / "output";
    const pid_t child = Start(name, arguments, environment, log);
    int status = 0;
    waitpid(child, &status, 0);
    return {ExitCode(status), Engine::Files::Read(log).bytes};
}

// m_Folder is declared before m_Child, so the folder exists by the time Start opens the log in it.
RunningProgram::RunningProgram(const std::string& name, const std::vector<std::string>& arguments,
                               const std::vector<std::string>& environment)
    : m_Child(Start(name, arguments, environment, m_Folder.path() / "output")) {}

RunningProgram::~RunningProgram() {
    if (!Reap(false)) End(SIGKILL);
}

bool RunningProgram::WaitToSay(const std::string& text) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (output().find(text) == std::string::npos) {
        // The program may have said the text between the last look and its end, so the output is
        // read once more.
        if (Reap(false) || std::chrono::steady_clock::now() > deadline) return output().find(text) != std::string::npos;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

ProgramResult RunningProgram::Finish() {
    Reap(true);
    return {*m_ExitCode, output()};
}

ProgramResult RunningProgram::End(int signal) {
    // Once the child is reaped its number may belong to another process, so it gets no signal.
    if (!m_ExitCode) kill(m_Child, signal);
    Reap(true);
    return {*m_ExitCode, output()};
}

bool RunningProgram::Reap(bool wait) {
    int status = 0;
    if (!m_ExitCode && waitpid(m_Child, &status, wait ? 0 : WNOHANG) == m_Child) m_ExitCode = ExitCode(status);
    return m_ExitCode.has_value();
}

std::string RunningProgram::output() const {
    return Engine::Files::Read(m_Folder.path() / "output").bytes;
}

}  // namespace Testing
