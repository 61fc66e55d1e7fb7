#include <gmock/gmock.h>

#include "engine/platform/files.h"
#include "tests/support/content_copy.h"
#include "tests/support/program.h"

// Cooked files that the disk has cut short or altered: the game must say which, and stop, whether or not what is left
// still parses.
namespace {

namespace Files = Engine::Files;
namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using Testing::ProgramResult;
using Testing::RunProgram;

/// From a new start to the first screen after "Reset", which has loaded the tables, the texts and the fonts.
constexpr char SCRIPT[] = R"lua(
wait_for(function() return sequence() == "OptionLanguage" end, 20, "the start")
)lua";

constexpr char TABLE[] = "MasterData/stage.pbf";
constexpr char TEMPLATE[] = "startup/sequences.lua/Prefabs/Sequence/Reset.cbor";
constexpr char FONT[] = "fonts/fonts.lua/Fonts/Files/Mplus2-Bold.otf";

std::string CutInHalf(const std::string& bytes) {
    return bytes.substr(0, bytes.size() / 2);
}
/// A table is a run of records, each a tag byte, a length in sevens of bits and the record; what ends after one of
/// them parses as a shorter table.
std::string CutAfterTheFirstRecord(const std::string& bytes) {
    size_t at = 1, length = 0;
    for (int shift = 0;; shift += 7) {
        const auto byte = uint8_t(bytes.at(at++));
        length |= size_t(byte & 0x7f) << shift;
        if (!(byte & 0x80)) break;
    }
    return bytes.substr(0, at + length);
}
std::string FlipAByte(const std::string& bytes) {
    std::string flipped = bytes;
    flipped.at(bytes.size() / 3) ^= 0x10;
    return flipped;
}

/// The build's content, linked file by file into a folder of the test's own, where one file can be damaged.
class DamagedContent : public testing::Test {
protected:
    DamagedContent() { Testing::LinkContent(content()); }

    fs::path content() const { return m_Folder.path() / "content"; }

    void Damage(const std::string& file, std::string (*damage)(const std::string&)) const {
        Testing::ReplaceCookedFile(content(), file, damage(Files::Read(content() / file).bytes), false);
    }

    ProgramResult Play() const {
        Files::Replace(m_Folder.path() / "script.lua", SCRIPT);
        return RunProgram("playtest", {"--content", content(), m_Folder.path() / "script.lua"});
    }

    Files::TempFolder m_Folder;
};

TEST_F(DamagedContent, AnyCookedFileCutShortOrAlteredIsNamedAndEndsTheGame) {
    const std::tuple<const char*, const char*, std::string (*)(const std::string&)> cases[] = {
        {TABLE, "cut in half", CutInHalf},       {TABLE, "cut between two records", CutAfterTheFirstRecord},
        {TABLE, "a byte flipped", FlipAByte},    {TEMPLATE, "cut in half", CutInHalf},
        {TEMPLATE, "a byte flipped", FlipAByte}, {FONT, "a byte flipped", FlipAByte},
    };
    ASSERT_EQ(Play().exitCode, 0) << "the whole content";
    for (const auto& [file, damage, apply] : cases) {
        const std::string whole = Files::Read(content() / file).bytes;
        Damage(file, apply);
        const ProgramResult result = Play();
        EXPECT_EQ(result.exitCode, 1) << file << ", " << damage;
        EXPECT_THAT(result.output, AllOf(HasSubstr((content() / file).string()), HasSubstr("is damaged")))
            << file << ", " << damage;
        Testing::ReplaceCookedFile(content(), file, whole, false);
    }
}

TEST_F(DamagedContent, TheGameSaysWhichFileInItsMessageAndExitsWithOne) {
    Damage(TABLE, CutAfterTheFirstRecord);
    const ProgramResult result = RunProgram("kelvaro", {"--content", content(), "--user-dir", m_Folder.path() / "user"},
                                            {"-uDISPLAY", "-uWAYLAND_DISPLAY", "SDL_VIDEODRIVER=offscreen"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_THAT(result.output, HasSubstr("kelvaro: the content file " + (content() / TABLE).string() + " is damaged"));
}

}  // namespace
