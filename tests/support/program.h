#pragma once

#include <string>
#include <vector>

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

}  // namespace Testing
