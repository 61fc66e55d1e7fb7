/*
 * Runs the cook tool on small content folders and looks at its exit code, its messages and the
 * files it leaves. A Cooked does the whole run in its constructor; the tests then parse the tables
 * as protobuf messages or compare the reports as text.
 */
#include <gmock/gmock.h>

#include "engine/platform/files.h"
#include "schema/master_data/locale.pb.h"
#include "schema/master_data/text.pb.h"
#include "tests/support/program.h"

namespace {

namespace Files = Engine::Files;
using testing::HasSubstr;

/// A content folder of the given files, cooked.
class Cooked {
public:
    // The files must be written before the program starts. A failed cook raises nothing here,
    // since one test wants exactly that; a test that cares looks at result.
    explicit Cooked(const std::map<std::string, std::string>& files) {
        for (const auto& [path, text] : files) Files::Replace(m_Folder.path() / "content" / path, text);
        const Files::Path& folder = m_Folder.path();
        result = Testing::RunProgram("cook", {folder / "content", folder / "out", "--cache", folder / "cache"});
    }

    std::string Read(const std::string& file) const { return Files::Read(m_Folder.path() / "out" / file).bytes; }

    Testing::ProgramResult result;

private:
    Files::TempFolder m_Folder;
};

TEST(TableCook, KeepsFileOrderAndReadsQuotesCommentsAndEmptyCells) {
    // The quoted cell holds a comma and a doubled quote, and reads as a,"b. The header ends in
    // CRLF and the rows in LF. Id 9 stands before 2, so sorting by id would show.
    const Cooked cooked({{"tables/regionCode.csv", "# A note\ncode,id,nameTextId\r\n\"a,\"\"b\",9,\n\nc,2,-4\n"}});
    masterData::regionCode table;
    ASSERT_TRUE(table.ParseFromString(cooked.Read("MasterData/regionCode.pbf")));
    EXPECT_EQ(table.ShortDebugString(),
              R"(records { id: 9 code: "a,\"b" } records { id: 2 code: "c" nameTextId: -4 })");
}

TEST(TableCook, MistakesNameTheirFileAndLine) {
    const std::array<std::string, 3> cases[] = {
        {"tables/material.csv", "id,colour\n", ":1: materialRecord has no field \"colour\""},
        {"tables/material.csv", "id,nameTextId\n1,2\n1,3\n", ":3: id \"1\" is taken"},
        {"tables/material.csv", "id,nameTextId\n1,2x\n", ":2: nameTextId: \"2x\" is no number"},
        {"tables/material.csv", "id,nameTextId\n1\n", ":2: 1 cells under 2 columns"},
        {"tables/nothing.csv", "id\n", ": the schema has no table nothing"},
        {"text/eng/a.tsv", "1\tOne\n2 Two\n", ":2: expected an id"},
        {"text/elvish/a.tsv", "1\tMin\n", ": \"elvish\" is no language"},
    };
    for (const auto& [file, text, message] : cases) {
        const Cooked cooked({{file, text}});
        EXPECT_NE(cooked.result.exitCode, 0);
        EXPECT_THAT(cooked.result.output, HasSubstr(file + message));
    }
}

TEST(TableCook, EnglishFillsWhatIsNotTranslatedAndThatIsListed) {
    // Text 8 comes twice in English and 9 only in German, so just 7 and 8 become records.
    const Cooked cooked({{"text/eng/a.tsv", "7\tOne\\ntwo\n8\tEight\n"},
                         {"text/eng/b.tsv", "8\tAgain\n"},
                         {"text/deu/a.tsv", "7\tEins\n9\tNeun\n"}});
    masterData::text table;
    ASSERT_TRUE(table.ParseFromString(cooked.Read("MasterData/text.pbf")));
    ASSERT_EQ(table.records_size(), 2);
    EXPECT_EQ(table.records(0).deu(), "Eins");
    EXPECT_EQ(table.records(0).jpn(), "One\ntwo");
    EXPECT_THAT(cooked.Read("Reports/untranslated.tsv"), testing::StartsWith("7\tjpn fra ita spa "));
    EXPECT_EQ(cooked.Read("Reports/text_conflicts.txt"),
              "text/eng/b.tsv:1: text 8 is defined at text/eng/a.tsv:2\ntext/deu/a.tsv:2: text 9 has no English\n");
}

}  // namespace
