#include "engine/platform/dialog_programs.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/platform/files.h"

namespace Engine {
namespace {

/// A PATH of stand-ins for the dialog programs, each of which notes its arguments and ends as it is told.
class DialogPrograms : public testing::Test {
protected:
    void SetUp() override {
        const char* path = std::getenv("PATH");
        m_Path = path ? path : "";
        setenv("PATH", m_Folder.path().c_str(), 1);
    }
    void TearDown() override { setenv("PATH", m_Path.c_str(), 1); }

    void Provide(const std::string& program, int exitCode) {
        const Files::Path file = m_Folder.path() / program;
        std::ofstream(file) << "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > \"$0.said\"\nexit " << exitCode
                            << "\n";
        std::filesystem::permissions(file, std::filesystem::perms::owner_all);
    }
    std::string Said(const std::string& program) const {
        return Files::Read(m_Folder.path() / (program + ".said")).bytes;
    }

private:
    Files::TempFolder m_Folder;
    std::string m_Path;
};

TEST_F(DialogPrograms, TheFirstProgramThatShowsTheBoxGetsTheWordsAsTheyStand) {
    Provide("xmessage", 0);
    const std::string message = "Kelvaro Games cannot go on:\n\n$HOME `and` 'quotes'";
    EXPECT_TRUE(ShowErrorThroughDialogProgram("Kelvaro Games", message));
    EXPECT_NE(Said("xmessage").find("Kelvaro Games\n"), std::string::npos);
    EXPECT_NE(Said("xmessage").find(message + "\n"), std::string::npos);
}

TEST_F(DialogPrograms, AProgramThatFailsGivesWayToTheNextAndNoneMeansNoBox) {
    EXPECT_FALSE(ShowErrorThroughDialogProgram("Title", "words"));
    Provide("kdialog", 1);
    Provide("xmessage", 0);
    EXPECT_TRUE(ShowErrorThroughDialogProgram("Title", "words"));
    EXPECT_FALSE(Said("kdialog").empty());
    Provide("xmessage", 1);
    EXPECT_FALSE(ShowErrorThroughDialogProgram("Title", "words"));
}

}  // namespace
}  // namespace Engine
