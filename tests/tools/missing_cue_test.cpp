#include <gmock/gmock.h>

#include "engine/platform/files.h"
#include "schema/master_data/sound.pb.h"
#include "tests/support/content_copy.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/program.h"

namespace {

namespace Files = Engine::Files;
using testing::HasSubstr;

/// The cooked content as links, but for the sound effect table, which each case changes.
class MissingCue : public Testing::EngineTest {
protected:
    MissingCue() {
        Testing::LinkContent(m_Content);
        m_Table.ParseFromString(Files::Read(table()).bytes);
    }

    Files::Path table() const { return m_Content / "MasterData/se.pbf"; }

    /// Runs the whole check on the changed table, whose length and checksum the catalog is given.
    Testing::ProgramResult Check() const {
        Testing::ReplaceCookedFile(m_Content, "MasterData/se.pbf", m_Table.SerializeAsString(), true);
        return Testing::RunProgram("check_content", {"--content", m_Content});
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
