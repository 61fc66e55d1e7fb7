#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/files.h"

namespace Testing {

struct ProgramResult {
    /// Negative when a signal ended it.
    int exitCode = 0;
    /// Standard output and standard error together.
    std::string output;
};

/// Runs one of this build's programs to its end. `environment` holds arguments for env(1): "NAME=value", "-uNAME".
ProgramResult RunProgram(const std::string& name, const std::vector<std::string>& arguments,
                         const std::vector<std::string>& environment = {});

/// One of this build's programs, running beside the test until it ends or is ended; SIGKILL ends it with this object.
class RunningProgram {
public:
    RunningProgram(const std::string& name, const std::vector<std::string>& arguments,
                   const std::vector<std::string>& environment = {});
    ~RunningProgram();
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    /// Waits until its output holds `text`, or it has ended, or a minute has gone; whether the output holds it.
    bool WaitToSay(const std::string& text);
    /// Sends it the signal, and waits for its end.
    ProgramResult End(int signal);
    /// Waits for it to end by itself.
    ProgramResult Finish();

private:
    /// Reaps the program if it has ended, or waits for it to; whether it has ended.
    bool Reap(bool wait);
    std::string output() const;

    Engine::Files::TempFolder m_Folder;
    pid_t m_Child = 0;
    std::optional<int> m_ExitCode;
};

}  // namespace Testing
