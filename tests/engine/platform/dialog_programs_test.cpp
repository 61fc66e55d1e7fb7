/*
 * Checks that an error box is shown through programs found on PATH, and that a signal ends both
 * the game and its box. The first tests put short shell scripts in a temporary folder that becomes
 * the whole PATH, then read back the arguments each script wrote down. The later ones fork a
 * process to play the game, wait until its box has written its process number to a file, send the
 * game a signal, and poll for the end of both. Children leave through _exit, so they never run the
 * test program's own cleanup.
 */
#include "engine/platform/dialog_programs.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/platform/files.h"

namespace Engine {
namespace {

/// A PATH of stand-ins for the dialog programs, each of which notes its arguments and ends as it is told.
class DialogPrograms : public testing::Test {
protected:
    // The folder replaces PATH instead of going in front of it, so a dialog program installed on
    // the machine cannot be picked up. The old value is copied first, since setenv may invalidate
    // what getenv returned.
    void SetUp() override {
        const char* path = std::getenv("PATH");
        m_Path = path ? path : "";
        setenv("PATH", m_Folder.path().c_str(), 1);
    }
    void TearDown() override { setenv("PATH", m_Path.c_str(), 1); }

    void Provide(const std::string& program, int exitCode) {
        const Files::Path file = m_Folder.path() / program;
        // The stream is a temporary, closed at the end of this statement, because a script still
        // open for writing cannot be executed. "$@" in quotes keeps each argument whole, and every
        // run overwrites the notes of the one before.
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
    // The line break matters: the message also begins with "Kelvaro Games", but a space follows it
    // there, so only an argument that ends with the title can match.
    EXPECT_NE(Said("xmessage").find("Kelvaro Games\n"), std::string::npos);
    EXPECT_NE(Said("xmessage").find(message + "\n"), std::string::npos);
}

TEST_F(DialogPrograms, AProgramThatFailsGivesWayToTheNextAndNoneMeansNoBox) {
    EXPECT_FALSE(ShowErrorThroughDialogProgram("Title", "words"));
    Provide("kdialog", 1);
    Provide("xmessage", 0);
    EXPECT_TRUE(ShowErrorThroughDialogProgram("Title", "words"));
    // kdialog was run although xmessage alone would have succeeded, so it is tried first and its
    // exit code 1 passes the turn on.
    EXPECT_FALSE(Said("kdialog").empty());
    Provide("xmessage", 1);
    EXPECT_FALSE(ShowErrorThroughDialogProgram("Title", "words"));
}

using namespace std::chrono_literals;

/// Polls until `done` is true or ten seconds have gone; whether it came true.
template <class Condition>
bool WaitUntil(Condition done) {
    for (auto end = std::chrono::steady_clock::now() + 10s; std::chrono::steady_clock::now() < end;) {
        if (done()) return true;
        std::this_thread::sleep_for(10ms);
    }
    // One more look after the deadline counts a condition that came true during the last sleep.
    return done();
}

/// A dialog program that shows nothing, and waits until it is ended, having written down its process.
class StandInDialog : public testing::TestWithParam<int> {
protected:
    // The shell writes its own number and then becomes sleep through exec, which keeps that
    // number, so the file names the process that has to end. The path of sleep is absolute because
    // PATH holds only this folder.
    StandInDialog() {
        std::ofstream(m_Folder.path() / "kdialog")
            << "#!/bin/sh\necho $$ > '" << m_Written.string() << "'\nexec /bin/sleep 600\n";
        std::filesystem::permissions(m_Folder.path() / "kdialog", std::filesystem::perms::owner_all);
    }

    /// The game as it shows its box: in a process of its own, with the window library's handlers, which turn SIGINT
    /// and SIGTERM into a quit event and return.
    pid_t StartTheGame() const {
        const pid_t game = fork();
        if (game == 0) {
            setenv("PATH", m_Folder.path().c_str(), 1);
            for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) {});
            ShowErrorThroughDialogProgram("Kelvaro Games", "cannot go on");
            _exit(0);
        }
        return game;
    }

    // Call this only once the file ends in a line break: before that it may be empty, on which
    // stoi throws, or cut short.
    pid_t dialog() const { return std::stoi(Files::Read(m_Written).bytes); }

    Files::TempFolder m_Folder;
    const Files::Path m_Written = m_Folder.path() / "dialog";
};

TEST_P(StandInDialog, EndsTheGameAndTheDialogProgram) {
    const int signal = GetParam();
    const pid_t game = StartTheGame();
    ASSERT_GT(game, 0);
    ASSERT_TRUE(WaitUntil([&] { return Files::Read(m_Written).bytes.ends_with('\n'); })) << "the box never showed";
    const pid_t shown = dialog();
    // Only the game gets the signal, so the dialog program can end only through what the game does
    // about it.
    kill(game, signal);
    int status = 0;
    const bool ended = WaitUntil([&] { return waitpid(game, &status, WNOHANG) == game; });
    if (!ended) {
        for (const pid_t left : {game, shown}) kill(left, SIGKILL);
        waitpid(game, &status, 0);
    }
    ASSERT_TRUE(ended) << "the game waited on its box";
    // The handlers set in the child merely return, so dying of the signal itself shows that they
    // did not have the last word. An ordinary exit with 0 fails here.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
    // Signal 0 sends nothing and only asks whether the process exists. A zombie still exists, so
    // ESRCH proves the reaping too.
    EXPECT_TRUE(kill(shown, 0) != 0 && errno == ESRCH) << "the dialog program is ended and reaped";
}

/// Whether the process has ended: it is gone, or waits as a zombie for whoever took it over from its parent.
bool HasEnded(pid_t process) {
    if (kill(process, 0) != 0) return errno == ESRCH;
    const std::string stat = Files::Read(fmt::format("/proc/{}/stat", process)).bytes;
    return stat.find(") Z ") != std::string::npos;
}

TEST_P(StandInDialog, EndsTheProcessThatTheWindowLibraryForksForItsOwnBox) {
    const int signal = GetParam();
    const pid_t game = fork();
    if (game == 0) {
        for (const int ending : {SIGINT, SIGTERM}) std::signal(ending, [](int) {});
        // Stands after the handlers are set and before the fork. The box inherits those handlers
        // and loops around pause, so without this object neither process would end on the signal.
        const EndingSignals endingSignals;
        const pid_t box = fork();
        if (box == 0) {
            std::ofstream(m_Written) << getpid() << "\n";
            while (true) pause();
        }
        // A handler that returns interrupts waitpid with EINTR, and the loop then waits again, so
        // the signal alone does not get the game out of here.
        while (waitpid(box, nullptr, 0) < 0 && errno == EINTR) {
        }
        _exit(0);
    }
    ASSERT_GT(game, 0);
    ASSERT_TRUE(WaitUntil([&] { return Files::Read(m_Written).bytes.ends_with('\n'); }));
    const pid_t box = dialog();
    kill(game, signal);
    int status = 0;
    const bool ended = WaitUntil([&] { return waitpid(game, &status, WNOHANG) == game; });
    const bool boxEnded = WaitUntil([&] { return HasEnded(box); });
    for (const pid_t left : {game, box}) kill(left, SIGKILL);
    if (!ended) waitpid(game, &status, 0);
    EXPECT_TRUE(ended && WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
    EXPECT_TRUE(boxEnded) << "the box outlived the game";
}

INSTANTIATE_TEST_SUITE_P(Signals, StandInDialog, testing::Values(SIGTERM, SIGINT));

}  // namespace
}  // namespace Engine
