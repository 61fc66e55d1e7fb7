#include <gmock/gmock.h>

#include "engine/core/gzip.h"
#include "engine/platform/files.h"
#include "schema/master_data/sound.pb.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/program.h"

namespace {

namespace Files = Engine::Files;
using Engine::Crc32;
using testing::HasSubstr;

/// The cooked content as links, but for the sound effect table, which each case changes.
class MissingCue : public Testing::EngineTest {
protected:
    MissingCue() {
        const Files::Path cooked = std::filesystem::absolute(Engine::Assets::folder());
        std::filesystem::create_directories(m_Content);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(cooked)) {
            const Files::Path copy = m_Content / entry.path().lexically_relative(cooked);
            if (entry.is_directory())
                std::filesystem::create_directories(copy);
            else
                std::filesystem::create_symlink(entry.path(), copy);
        }
        m_Table.ParseFromString(Files::Read(table()).bytes);
    }

    Files::Path table() const { return m_Content / "MasterData/se.pbf"; }

    /// Runs the whole check on the changed table, whose checksum the catalog is given.
    Testing::ProgramResult Check() const {
        const std::string bytes = m_Table.SerializeAsString();
        const std::string catalog = Files::Read(m_Content / "catalog.cbor").bytes;
        const std::string old = Checksum(Crc32(Files::Read(table()).bytes)), now = Checksum(Crc32(bytes));
        EXPECT_EQ(catalog.find(old), catalog.rfind(old));
        std::string patched = catalog;
        if (const size_t at = catalog.find(old); at != std::string::npos) patched.replace(at, old.size(), now);
        for (const auto& [file, content] : {std::pair{table(), bytes}, {m_Content / "catalog.cbor", patched}}) {
            Files::Remove(file);
            Files::Replace(file, content);
        }
        return Testing::RunProgram("check_content", {"--content", m_Content});
    }

    /// A CRC as CBOR writes it, which for all but the smallest takes the four-byte form.
    static std::string Checksum(uint32_t crc) {
        EXPECT_GT(crc, 0xFFFFu);
        return {char(0x1A), char(crc >> 24), char(crc >> 16), char(crc >> 8), char(crc)};
    }

    Files::TempFolder m_Folder;
    const Files::Path m_Content = m_Folder.path() / "content";
    masterData::se m_Table;
};

TEST_F(MissingCue, AnEffectThatTheContentAsksForAndTheSoundLacksFailsTheCheck) {
    // An effect moved to a sheet that lacks its cue.
    masterData::seRecord& effect = *m_Table.mutable_records(0);
    const std::string sheet = effect.cuesheet();
    effect.set_cuesheet(m_Table.records(m_Table.records_size() - 1).cuesheet());
    ASSERT_NE(effect.cuesheet(), sheet);
    // The row of a comic's sound, which its clip names by id.
    constexpr int COMIC_EXCLAMATION = 12222;
    auto& rows = *m_Table.mutable_records();
    const auto comic = std::ranges::find(rows, COMIC_EXCLAMATION, &masterData::seRecord::id);
    ASSERT_NE(comic, rows.end());
    rows.erase(comic);

    const Testing::ProgramResult result = Check();
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_THAT(result.output,
                HasSubstr(fmt::format("the sheet {} has no cue {}", effect.cuesheet(), effect.idalias())));
    EXPECT_THAT(result.output, HasSubstr("PlaySE asks for the sound effect 12222, which does not exist"));
}

}  // namespace
