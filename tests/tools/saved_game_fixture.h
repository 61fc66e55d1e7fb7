#pragma once

#include <gtest/gtest.h>

#include "engine/platform/files.h"
#include "tests/support/program.h"

namespace Testing {

/// Several runs of the real game, each of which ends as a killed game would. Each locale has one user folder.
class SavedGameTest : public testing::Test {
protected:
    /// Runs the source of a playtest, which must succeed, and answers what it printed.
    std::string Run(const char* source, std::vector<std::string> arguments = {},
                    const std::string& locale = "en_US") const {
        const Engine::Files::Path script = m_Folder.path() / "script.lua";
        Engine::Files::Replace(script, source);
        arguments.insert(arguments.begin(), {"--locale", locale, "--user-dir", m_Folder.path() / locale, script});
        const ProgramResult result = RunProgram("playtest", arguments);
        EXPECT_EQ(result.exitCode, 0) << result.output;
        return result.output;
    }

private:
    Engine::Files::TempFolder m_Folder;
};

}  // namespace Testing
