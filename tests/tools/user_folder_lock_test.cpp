#include <gmock/gmock.h>
#include <sys/stat.h>

#include <csignal>
#include <map>

#include "engine/platform/files.h"
#include "tests/support/lock_mishaps.h"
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

/// Plays on once the start-up's notices are closed: once the file arg[1] is there, makes room on the disk, clears a
/// stage with arg[2] TP, tells what the game says of the save, and ends once the file arg[3] is there, if one is named.
constexpr char PLAY[] = R"lua(
local flows = require "flows"
local function await(file)
  while not io.open(file) do os.execute "sleep 0.05" end
end
wait_for(function()
  local ok = flows.find "Ok"
  if ok and ok.clickable then flows.press "Ok" end
  return sequence() == "ZorNotation" and not ok
end, 30, "start-up")
step(2)
wait_for_saves()
print "started"
io.stdout:flush()
await(arg[1])
disk_full(false)
store_clear(101)
store_tp(tonumber(arg[2]))
-- The saves go to the writer at the tick's end.
step(2)
wait_for_saves()
for _ = 1, 120 do
  step()
  local told = flows.find "Toast/Panel/Message"
  if told then print(told.text) break end
end
print(("cleared %s, %d TP"):format(saved_stage(101).cleared, saved_stage(101).tp))
io.stdout:flush()
if arg[3] then await(arg[3]) end
)lua";

constexpr char SHUT_OUT[] = "Your progress can no longer be saved: the game is already playing on its save folder.";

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
        Files::Replace(m_Play, PLAY);
        Files::Replace(m_Look, R"(require("flows").to_title()
print(("cleared %s, %d TP"):format(saved_stage(101).cleared, saved_stage(101).tp)))");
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

    /// A playtest of `PLAY` on the folder, which has said that it has started.
    struct Game {
        std::unique_ptr<RunningProgram> program;
        Files::Path go, end;
    };
    Game Play(const Files::Path& folder, const std::string& tp, const std::vector<std::string>& options = {}) {
        const Files::Path go = m_Folder.path() / fmt::format("go{}", ++m_Games), end = go.string() + "-end";
        std::vector<std::string> arguments = options;
        arguments.insert(arguments.end(), {"--user-dir", folder, m_Play, go, tp, end});
        Game game{std::make_unique<RunningProgram>("playtest", arguments), go, end};
        EXPECT_TRUE(game.program->WaitToSay("started")) << game.program->End(SIGKILL).output;
        return game;
    }
    /// Lets the game clear the stage and save, and waits until it has said how that went.
    static void Save(Game& game) {
        Files::Replace(game.go, "");
        EXPECT_TRUE(game.program->WaitToSay(" TP"));
    }
    static ProgramResult Finish(Game& game) {
        Files::Replace(game.end, "");
        const ProgramResult result = game.program->Finish();
        EXPECT_EQ(result.exitCode, 0) << result.output;
        return result;
    }
    /// What a new start on the folder finds of the stage.
    std::string Saved(const Files::Path& folder) const {
        const ProgramResult result = RunProgram("playtest", {"--user-dir", folder, m_Look});
        EXPECT_EQ(result.exitCode, 0) << result.output;
        return result.output;
    }
    /// That the game has told the player that another holds its folder, on the screen and on standard error.
    void ExpectShutOut(const ProgramResult& result, const Files::Path& folder) const {
        EXPECT_THAT(result.output, HasSubstr(SHUT_OUT));
        EXPECT_THAT(result.output, HasSubstr("cannot save: the game is already playing on the user folder " +
                                             std::filesystem::canonical(folder).string()));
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
    const Files::Path m_Play = m_Folder.path() / "play.lua";
    const Files::Path m_Look = m_Folder.path() / "look.lua";
    int m_Games = 0;
};

TEST_F(UserFolderLock, ASecondStartByAnyNameOfTheFolderIsRefusedAndWritesNothing) {
    const auto holder = Hold(m_User);
    // What a kill left, which a start that went ahead would sweep away.
    Files::Replace(Files::TemporaryOf(m_User / ".writable"), "half");
    const auto before = Snapshot(m_User);
    // A folder named on the way, which is not there, is not made.
    const Files::Path names[] = {m_User, m_Link, Relative(m_Link), m_Link / "", m_User / "new" / ".."};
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

TEST_F(UserFolderLock, OfTwoGamesStartedWithNoRoomForTheLockTheFirstToSaveHoldsTheFolderAndTheOtherSaysSo) {
    Game first = Play(m_User, "111", {"--disk", "no-inodes"});
    Game second = Play(m_User, "222", {"--disk", "no-inodes"});
    Save(first);
    Save(second);
    const ProgramResult told = Finish(second);
    ExpectShutOut(told, m_User);
    EXPECT_THAT(Finish(first).output, testing::Not(HasSubstr("already playing")));
    EXPECT_THAT(Saved(m_User), HasSubstr("cleared true, 111 TP"));
}

TEST_F(UserFolderLock, AGameWhoseLockFileWentOrWasReplacedSavesNothingOverTheGameThatTookTheFolder) {
    for (const auto& [what, befall] : Testing::LOCK_MISHAPS) {
        SCOPED_TRACE(what);
        const Files::Path user = m_Folder.path() / what / "user";
        Game first = Play(user, "111");
        befall(user);
        Game second = Play(user, "222");
        Save(first);
        Save(second);
        ExpectShutOut(Finish(first), user);
        EXPECT_THAT(Finish(second).output, testing::Not(HasSubstr("already playing")));
        EXPECT_THAT(Saved(user), HasSubstr("cleared true, 222 TP"));
    }
}

TEST_F(UserFolderLock, ADiskThatCannotLockIsPlayedOnAndSaidSoOnce) {
    Game game = Play(m_User, "333", {"--disk", "no-locks"});
    Save(game);
    const std::string said = Finish(game).output;
    const std::string cannotHold = m_User.string() + " cannot be held";
    EXPECT_NE(said.find(cannotHold), std::string::npos) << said;
    EXPECT_EQ(said.find(cannotHold), said.rfind(cannotHold)) << "said once: " << said;
    EXPECT_THAT(said, testing::Not(HasSubstr("could not be saved")));
    EXPECT_THAT(Saved(m_User), HasSubstr("cleared true, 333 TP"));
}

}  // namespace
