#include <gmock/gmock.h>

#include <map>

#include "engine/core/crypto.h"
#include "engine/core/encoding.h"
#include "engine/platform/files.h"
#include "framework/save_data/save_data_file.h"
#include "tests/support/program.h"

namespace {

namespace Files = Engine::Files;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

/// Prints what the game tells the player on starting, and then the progress that it has.
constexpr char SCRIPT[] = R"lua(
local flows = require "flows"
if arg[1] == "full" then disk_full() end
wait_for(function()
  for _, entry in ipairs(ui()) do
    if entry.clickable and entry.path:find "/Ok$" then
      for _, label in ipairs(ui()) do print(label.text) end
      flows.press "Ok"
      return false
    end
  end
  return sequence() == "ZorNotation" and not flows.find "Ok"
end, 30, "start-up")
if arg[1] == "progress" then
  store_clear(101)
  store_tp(1234)
end
print(("cleared %s, %d TP"):format(saved_stage(101).cleared, saved_stage(101).tp))
)lua";

constexpr char PROGRESS[] = "cleared true, 1234 TP";
constexpr char RESTORED[] = "restored from its backup";
constexpr char SETTINGS_LOST[] = "graphics settings could not be read";
constexpr char PREFERENCES[] = "preferences.json";

/// What may happen to a file, each kind as it would leave a save file and the preferences.
struct Damage {
    const char* name;
    std::string (*save)(const std::string& bytes);
    std::string (*preferences)(const std::string& bytes);
};

std::string CutShort(const std::string& bytes) {
    return bytes.substr(0, bytes.size() / 2);
}
std::string FlipAByte(const std::string& bytes) {
    std::string flipped = bytes;
    flipped.at(bytes.size() / 3) ^= 0x01;
    return flipped;
}
/// Where a flip would leave valid JSON, a setting would only fall back unseen; this one breaks the file.
std::string FlipTheFirstByte(const std::string& bytes) {
    std::string flipped = bytes;
    flipped.at(0) ^= 0x01;
    return flipped;
}
std::string Empty(const std::string&) {
    return "";
}
std::string Garbage(const std::string& bytes) {
    std::string noise(bytes.size(), '\0');
    for (size_t i = 0; i < noise.size(); ++i) noise[i] = char(i * 7919 % 251);
    return noise;
}
/// A sound file of a build with another key, which this one cannot read.
std::string OtherBuild(const std::string&) {
    const auto cipher =
        Engine::EncryptAes(Engine::EncodeUtf16Bytes(R"({"token": 5})"), "AnotherSaveKey16", "AnotherSaveIV-16");
    return Engine::EncodeBase64(cipher.value()) + "\n";
}
/// Settings of some other program's shape.
std::string OtherShape(const std::string&) {
    return R"(["quality", 2])";
}

/// What may befall the place of a file rather than its bytes: it goes, a folder stands there, or it runs on too long.
struct Mishap {
    const char* name;
    void (*befall)(const Files::Path& path, const std::string& bytes);
};

void Vanish(const Files::Path& path, const std::string&) {
    std::filesystem::remove_all(path);
}
void FolderInstead(const Files::Path& path, const std::string& bytes) {
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path / "inside");
    Files::Replace(path / "inside" / "file", bytes);
}
void TooLong(const Files::Path& path, const std::string& bytes) {
    Files::Replace(path, bytes + bytes);
}
void TrailingZeros(const Files::Path& path, const std::string& bytes) {
    Files::Replace(path, bytes + std::string(4096, '\0'));
}

const Mishap MISHAPS[] = {
    {"missing", Vanish}, {"a folder", FolderInstead}, {"twice as long", TooLong}, {"zeros after", TrailingZeros}};

const Damage DAMAGES[] = {
    {"cut short", CutShort, CutShort}, {"a flipped byte", FlipAByte, FlipTheFirstByte}, {"empty", Empty, Empty},
    {"garbage", Garbage, Garbage},     {"another version", OtherBuild, OtherShape},
};

/// Runs of the real game on a user folder that holds some progress, and to which things happen in between.
class BadDisk : public testing::Test {
protected:
    BadDisk() {
        Files::Replace(m_Script, SCRIPT);
        Start("progress");
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_User)) {
            // The lock that holds the folder while a game plays is no progress of the player's.
            if (entry.is_regular_file() && entry.path().filename() != ".kelvaro-lock") {
                m_Files.emplace(Files::Read(entry).bytes, entry.path());
            }
        }
        for (const auto& [bytes, path] : m_Files) {
            m_Sound[path] = m_Folder.path() / fmt::format("sound{}", m_Sound.size());
            Files::Replace(m_Sound[path], bytes);
        }
    }

    std::string Start(const std::string& argument = "look", const std::vector<std::string>& options = {}) const {
        std::vector<std::string> arguments = options;
        arguments.insert(arguments.end(), {"--user-dir", m_User, m_Script, argument});
        const auto result = Testing::RunProgram("playtest", arguments);
        EXPECT_EQ(result.exitCode, 0) << result.output;
        return result.output;
    }

    /// Cuts one copy of each record short, and the preferences, of which there is only one.
    void DamageOneCopyOfEach() const { DamageCopies(DAMAGES[0], true, false); }

    /// Damages the primary file of each record, or the backup, or both, and the preferences.
    void DamageCopies(const Damage& damage, bool primary, bool backup) const {
        for (const auto& [bytes, path] : m_Files) {
            const bool isPreferences = path.filename() == PREFERENCES;
            if (isPreferences || (IsPrimary(path) ? primary : backup)) {
                Files::Replace(path, (isPreferences ? damage.preferences : damage.save)(bytes));
            }
        }
    }

    /// The file that the game reads first, of the two of a record.
    static bool IsPrimary(const Files::Path& path) {
        constexpr const char* KEYS[] = {"UserInfo", "ServerInfo", "AccountDetail", "App",
                                        "Item",     "Home",       "AliasInfo",     "BgmInfo"};
        return std::ranges::any_of(
            KEYS, [&](const char* key) { return path.filename() == std::to_string(Fwk::HashSaveName(key)); });
    }

    /// The files that the game has set aside as damaged.
    size_t CountSetAside() const {
        return std::ranges::count_if(std::filesystem::recursive_directory_iterator(m_User), [](const auto& entry) {
            return entry.path().filename().string().find(".damaged") != std::string::npos;
        });
    }

    Files::TempFolder m_Folder;
    const Files::Path m_Script = m_Folder.path() / "script.lua";
    const Files::Path m_User = m_Folder.path() / "user";
    /// By their bytes, so that a file and its backup are neighbours.
    std::multimap<std::string, Files::Path> m_Files;
    /// A copy of each, kept apart from the user folder.
    std::map<Files::Path, Files::Path> m_Sound;
};

TEST_F(BadDisk, DamagedFilesAreMendedFromTheirCopies) {
    DamageOneCopyOfEach();
    EXPECT_THAT(Start(), AllOf(HasSubstr("restored"), HasSubstr("preferences.json is damaged"), HasSubstr(PROGRESS)));
    for (const auto& [bytes, path] : m_Files) EXPECT_EQ(Files::Read(path).bytes, bytes) << path;
}

TEST_F(BadDisk, EachKindOfDamageToEitherCopyIsMendedAndOnlyALossIsTold) {
    for (const Damage& damage : DAMAGES) {
        for (const bool primary : {true, false}) {
            SCOPED_TRACE(fmt::format("{} {}", damage.name, primary ? "primary files" : "backups"));
            DamageCopies(damage, primary, !primary);
            const std::string said = Start();
            EXPECT_THAT(said, AllOf(HasSubstr(SETTINGS_LOST), HasSubstr(PROGRESS)));
            EXPECT_EQ(said.find(RESTORED) != std::string::npos, primary) << "a backup is mended without a word";
            for (const auto& [bytes, path] : m_Files) {
                if (path.filename() != PREFERENCES) EXPECT_EQ(Files::Read(path).bytes, bytes) << path;
            }
            EXPECT_THAT(Start(), AllOf(Not(HasSubstr(SETTINGS_LOST)), Not(HasSubstr(RESTORED))));
        }
    }
}

TEST_F(BadDisk, EachKindOfDamageToBothCopiesIsToldAndTheFilesAreKept) {
    for (const Damage& damage : DAMAGES) {
        SCOPED_TRACE(damage.name);
        for (const auto& [bytes, path] : m_Files) Files::Replace(path, Files::Read(m_Sound.at(path)).bytes);
        DamageCopies(damage, true, true);
        const size_t aside = CountSetAside();
        EXPECT_THAT(Start(), AllOf(HasSubstr("starts afresh"), HasSubstr(SETTINGS_LOST), HasSubstr("cleared false")));
        // Both copies garbled alike may still read, when the noise lands inside a quoted name.
        const size_t saveFiles = m_Files.size() - 1;
        if (damage.save == FlipAByte)
            EXPECT_GT(CountSetAside(), aside);
        else
            EXPECT_EQ(CountSetAside(), aside + saveFiles) << "every save file is kept";
    }
}

TEST_F(BadDisk, AFileThatIsGoneTooLongOrAFolderIsMendedFromItsCopy) {
    for (const Mishap& mishap : MISHAPS) {
        for (const bool primary : {true, false}) {
            SCOPED_TRACE(fmt::format("{} {}", mishap.name, primary ? "primary files" : "backups"));
            for (const auto& [bytes, path] : m_Files) {
                Files::Replace(path, Files::Read(m_Sound.at(path)).bytes);
                if (path.filename() != PREFERENCES && IsPrimary(path) == primary) mishap.befall(path, bytes);
            }
            const std::string said = Start();
            EXPECT_THAT(said, HasSubstr(PROGRESS));
            EXPECT_THAT(said, Not(HasSubstr("starts afresh")));
            for (const auto& [bytes, path] : m_Files) EXPECT_TRUE(Files::Read(path).bytes == bytes) << path;
            EXPECT_THAT(Start(), AllOf(HasSubstr(PROGRESS), Not(HasSubstr(RESTORED))));
        }
    }
}

TEST_F(BadDisk, EachMishapToBothCopiesStartsAfreshAndTheGameSavesAgain) {
    for (const Mishap& mishap : MISHAPS) {
        SCOPED_TRACE(mishap.name);
        for (const auto& [bytes, path] : m_Files) mishap.befall(path, bytes);
        EXPECT_THAT(Start("progress"), HasSubstr(PROGRESS));
        EXPECT_THAT(Start(), AllOf(HasSubstr(PROGRESS), Not(HasSubstr(RESTORED)), Not(HasSubstr(SETTINGS_LOST))));
        for (const auto& [bytes, path] : m_Files) Files::Replace(path, Files::Read(m_Sound.at(path)).bytes);
    }
}

TEST_F(BadDisk, TheSaveFolderGoneOrAFileInItsPlaceStartsAfreshAndSavesAgain) {
    const Files::Path folder = m_Files.begin()->second.parent_path();
    for (const Mishap& mishap : {MISHAPS[0], Mishap{"a file", [](const Files::Path& path, const std::string&) {
                                                        std::filesystem::remove_all(path);
                                                        Files::Replace(path, "not a folder");
                                                    }}}) {
        SCOPED_TRACE(mishap.name);
        mishap.befall(folder, "");
        EXPECT_THAT(Start(), HasSubstr("cleared false, "));
        EXPECT_THAT(Start("progress"), HasSubstr(PROGRESS));
        EXPECT_THAT(Start(), AllOf(HasSubstr(PROGRESS), Not(HasSubstr(RESTORED))));
    }
}

TEST_F(BadDisk, AStartRemovesWhatAKillLeftOfTheGamesFilesAndNothingOfThePlayersOwn) {
    const Files::Path saves = m_Files.begin()->second.parent_path();
    std::vector<Files::Path> games;
    for (const Files::Path& path : {saves / std::to_string(Fwk::HashSaveName("SaveTogether")), m_User / ".writable"}) {
        games.insert(games.end(), {Files::TemporaryOf(path), path.string() + ".tmp"});
    }
    for (const auto& [bytes, path] : m_Files) {
        // An earlier build named its temporaries so.
        games.insert(games.end(), {Files::TemporaryOf(path), path.string() + ".tmp"});
    }
    const Files::Path players[] = {m_User / "notes.tmp", m_User / "photos" / "trip.tmp",
                                   m_User / "photos" / "old" / "draft.tmp", saves / "mine.tmp",
                                   Files::TemporaryOf(m_User / "photos" / "trip")};
    for (const Files::Path& path : games) Files::Replace(path, "half");
    for (const Files::Path& path : players) Files::Replace(path, "the player's");
    EXPECT_THAT(Start(), HasSubstr(PROGRESS));
    for (const Files::Path& path : games)
        EXPECT_EQ(Files::Read(path).status, Files::ReadResult::Status::Missing) << path;
    for (const Files::Path& path : players) EXPECT_EQ(Files::Read(path).bytes, "the player's") << path;
}

TEST_F(BadDisk, AFolderInThePlaceOfTheJournalIsSetAsideAndChangesNothing) {
    FolderInstead(m_Files.begin()->second.parent_path() / std::to_string(Fwk::HashSaveName("SaveTogether")), "");
    EXPECT_THAT(Start("progress"), AllOf(HasSubstr(PROGRESS), Not(HasSubstr(RESTORED))));
    EXPECT_THAT(Start(), HasSubstr(PROGRESS));
}

TEST_F(BadDisk, WithNoSoundCopyTheGameSaysSoOnceAndStartsAfresh) {
    for (const auto& [bytes, path] : m_Files) Files::Replace(path, "scribble");
    EXPECT_THAT(Start(), AllOf(HasSubstr("starts afresh"), HasSubstr("cleared false")));
    EXPECT_THAT(Start(), Not(HasSubstr("starts afresh")));
}

TEST_F(BadDisk, AFullDiskIsAnnouncedAndCostsNothingThatWasSaved) {
    // Full once the game has started, or from the start, with no room for the bytes of the probe or no room for a file
    // at all, not even the lock's.
    const std::pair<const char*, std::vector<std::string>> fulls[] = {
        {"once started", {}}, {"no bytes from the start", {"--disk", "full"}}, {"no files", {"--disk", "no-inodes"}}};
    for (const auto& [what, options] : fulls) {
        SCOPED_TRACE(what);
        std::filesystem::remove(m_User / ".kelvaro-lock");
        DamageOneCopyOfEach();
        EXPECT_THAT(Start(options.empty() ? "full" : "look", options),
                    AllOf(HasSubstr("Is the disk full?"), HasSubstr(PROGRESS)));
        EXPECT_THAT(Start(), AllOf(HasSubstr(PROGRESS), Not(HasSubstr("Is the disk full?"))));
    }
}

TEST_F(BadDisk, ALinkAtTheNameOfATemporaryIsNeverWrittenThrough) {
    // From the temporary of each of the game's files a link points to a file of the player's outside the user folder.
    // Each file is written afresh, so that every one of them makes its temporary.
    std::map<Files::Path, Files::Path> precious;
    for (const auto& [bytes, path] : m_Files) {
        precious[path] = m_Folder.path() / fmt::format("precious{}", precious.size());
        Files::Replace(precious[path], "the player's");
        std::filesystem::remove(path);
        std::filesystem::create_symlink(precious[path], Files::TemporaryOf(path));
    }
    EXPECT_THAT(Start("progress"), HasSubstr(PROGRESS));
    for (const auto& [path, outside] : precious) {
        EXPECT_TRUE(Files::Read(outside).bytes == "the player's") << path;
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(path))) << path;
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(Files::TemporaryOf(path)))) << path;
    }
    EXPECT_THAT(Start(), AllOf(HasSubstr(PROGRESS), Not(HasSubstr(RESTORED)), Not(HasSubstr(SETTINGS_LOST))));
}

}  // namespace
