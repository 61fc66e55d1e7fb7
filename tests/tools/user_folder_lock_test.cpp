#include <gmock/gmock.h>
#include <sys/stat.h>

#include <csignal>
#include <map>

#include "engine/platform/files.h"
#include "tests/support/program.h"

namespace {

namespace Files = Engine::Files;
using testing::HasSubstr;
using Testing::ProgramResult;
using Testing::RunningProgram;
using Testing::RunProgram;

/// Holds its user folder until it is ended, having said so.
constexpr char HOLD[] = R"lua(
print "holding"
io.stdout:flush()
while true do os.execute "sleep 0.1" end
)lua";

/// Everything in a folder, itself included: kind, time of the last change (so that a file made and removed again shows
/// too) and, for a file, length and a hash of the bytes.
std::map<Files::Path, std::string> Snapshot(const Files::Path& folder) {
    std::map<Files::Path, std::string> snapshot;
    const auto note = [&](const Files::Path& path) {
        struct stat status{};
        lstat(path.c_str(), &status);
        const std::string bytes = S_ISREG(status.st_mode) ? Files::Read(path).bytes : "";
        snapshot[path] = fmt::format("{:o} {}.{:09} {} {:x}", status.st_mode, status.st_mtim.tv_sec,
                                     status.st_mtim.tv_nsec, bytes.size(), std::hash<std::string>()(bytes));
    };
    note(folder);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) note(entry.path());
    return snapshot;
}

/// The path from the working folder, which goes through whatever links `path` goes through.
Files::Path Relative(const Files::Path& path) {
    return path.lexically_relative(std::filesystem::current_path());
}

/// Real games on one user folder.
class UserFolderLock : public testing::Test {
protected:
    UserFolderLock() {
        Files::Replace(m_Hold, HOLD);
        Files::Replace(m_Played, "print 'played'");
        Files::Replace(m_User / "notes.txt", "the player's");
        std::filesystem::create_directory_symlink(m_User, m_Link);
    }

    /// A playtest that holds the folder named so, once it has said that it does.
    std::unique_ptr<RunningProgram> Hold(const Files::Path& folder) const {
        auto holder = std::make_unique<RunningProgram>(
            "playtest", std::vector<std::string>{"--empty", "--user-dir", folder, m_Hold});
        EXPECT_TRUE(holder->WaitToSay("holding")) << holder->End(SIGKILL).output;
        return holder;
    }

    /// A start of the game and of a playtest on the folder named so, each of which must be refused.
    std::vector<ProgramResult> StartBoth(const Files::Path& folder) const {
        return {RunProgram("kelvaro", {"--user-dir", folder}, {"-uDISPLAY", "-uWAYLAND_DISPLAY", "-uSDL_VIDEODRIVER"}),
                RunProgram("playtest", {"--user-dir", folder, m_Played})};
    }

    void ExpectRefused(const ProgramResult& result) const {
        EXPECT_EQ(result.exitCode, 1) << result.output;
        EXPECT_THAT(result.output,
                    HasSubstr("is already playing on the user folder " + std::filesystem::canonical(m_User).string()));
        EXPECT_EQ(std::ranges::count(result.output, '\n'), 1) << result.output;
    }

    Files::TempFolder m_Folder;
    const Files::Path m_User = m_Folder.path() / "user";
    const Files::Path m_Link = m_Folder.path() / "link";
    const Files::Path m_Hold = m_Folder.path() / "hold.lua";
    const Files::Path m_Played = m_Folder.path() / "played.lua";
};

TEST_F(UserFolderLock, ASecondStartByAnyNameOfTheFolderIsRefusedAndWritesNothing) {
    const auto holder = Hold(m_User);
    // What a kill left, which a start that went ahead would sweep away.
    Files::Replace(Files::TemporaryOf(m_User / ".writable"), "half");
    const auto before = Snapshot(m_User);
    const Files::Path names[] = {m_User, m_Link, Relative(m_Link), m_Link / ""};
    for (const Files::Path& name : names) {
        SCOPED_TRACE(name);
        for (const ProgramResult& result : StartBoth(name)) ExpectRefused(result);
        EXPECT_EQ(Snapshot(m_User), before);
    }
}

TEST_F(UserFolderLock, AHolderKilledOutrightLeavesTheFolderFreeForTheNextStart) {
    Hold(m_Link)->End(SIGKILL);
    const auto next = Hold(m_User);
    for (const ProgramResult& result : StartBoth(m_Link)) ExpectRefused(result);
    next->End(SIGKILL);
    const ProgramResult played = RunProgram("playtest", {"--user-dir", Relative(m_User), m_Played});
    EXPECT_EQ(played.exitCode, 0) << played.output;
    EXPECT_THAT(played.output, HasSubstr("played"));
}

}  // namespace
