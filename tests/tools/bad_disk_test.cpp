#include <gmock/gmock.h>

#include <map>

#include "engine/platform/files.h"
#include "tests/support/program.h"

namespace {

namespace Files = Engine::Files;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

/// Prints what the game tells the player on starting, and then the progress that it has.
constexpr char SCRIPT[] = R"lua(
local flows = require "flows"
wait_for(function()
  for _, entry in ipairs(ui()) do
    if entry.clickable and entry.path:find "/Ok$" then
      for _, label in ipairs(ui()) do print(label.text) end
      flows.press "Ok"
      break
    end
  end
  return sequence() == "ZorNotation"
end, 30, "start-up")
if arg[1] == "progress" then
  store_clear(101)
  store_tp(1234)
end
print(("cleared %s, %d TP"):format(saved_stage(101).cleared, saved_stage(101).tp))
)lua";

constexpr char PROGRESS[] = "cleared true, 1234 TP";

/// Runs of the real game on a user folder that holds some progress, and to which things happen in between.
class BadDisk : public testing::Test {
protected:
    BadDisk() {
        Files::Replace(m_Script, SCRIPT);
        Start("progress");
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_User)) {
            if (entry.is_regular_file()) m_Files.emplace(Files::Read(entry).bytes, entry.path());
        }
    }

    std::string Start(const std::string& argument = "look") const {
        const auto result = Testing::RunProgram("playtest", {"--user-dir", m_User, m_Script, argument});
        EXPECT_EQ(result.exitCode, 0) << result.output;
        return result.output;
    }

    /// Cuts one copy of each record short, and the preferences, of which there is only one.
    void DamageOneCopyOfEach() const {
        for (auto file = m_Files.begin(); file != m_Files.end(); file = m_Files.upper_bound(file->first)) {
            Files::Replace(file->second, file->first.substr(0, file->first.size() / 2));
        }
    }

    Files::TempFolder m_Folder;
    const Files::Path m_Script = m_Folder.path() / "script.lua";
    const Files::Path m_User = m_Folder.path() / "user";
    /// By their bytes, so that a file and its backup are neighbours.
    std::multimap<std::string, Files::Path> m_Files;
};

TEST_F(BadDisk, DamagedFilesAreMendedFromTheirCopies) {
    DamageOneCopyOfEach();
    EXPECT_THAT(Start(), AllOf(HasSubstr("restored"), HasSubstr("preferences.json is damaged"), HasSubstr(PROGRESS)));
    for (const auto& [bytes, path] : m_Files) EXPECT_EQ(Files::Read(path).bytes, bytes) << path;
}

TEST_F(BadDisk, WithNoSoundCopyTheGameSaysSoOnceAndStartsAfresh) {
    for (const auto& [bytes, path] : m_Files) Files::Replace(path, "scribble");
    EXPECT_THAT(Start(), AllOf(HasSubstr("starts afresh"), HasSubstr("cleared false")));
    EXPECT_THAT(Start(), Not(HasSubstr("starts afresh")));
}

TEST_F(BadDisk, AFullDiskIsAnnouncedAndCostsNothingThatWasSaved) {
    DamageOneCopyOfEach();
    std::filesystem::create_symlink("/dev/full", m_User / ".writable.tmp");
    for (const auto& [bytes, path] : m_Files) std::filesystem::create_symlink("/dev/full", path.string() + ".tmp");
    EXPECT_THAT(Start(), AllOf(HasSubstr("Is the disk full?"), HasSubstr(PROGRESS)));
}

}  // namespace
