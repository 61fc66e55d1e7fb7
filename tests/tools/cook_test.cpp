/*
 * Runs the cook program on small source trees in a temporary folder and checks its exit code, its
 * output and the files it leaves. A test writes sources below content, cooks them, and then finds
 * a cooked file through the CBOR catalog in out, so the lookups need an earlier cook. The cache
 * folder lies beside both and lasts for the whole test, which lets a later cook reuse what an
 * earlier one made.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/platform/files.h"
#include "tests/support/program.h"

namespace {

namespace Files = Engine::Files;
using nlohmann::json;
using testing::HasSubstr;

class CookTest : public testing::Test {
protected:
    Files::Path In(const std::string& path) const { return m_Folder.path() / path; }
    void Write(const std::string& path, const std::string& text) const { Files::Replace(In("content") / path, text); }

    Testing::ProgramResult Cook(const std::string& output = "out") const {
        return Testing::RunProgram("cook", {In("content"), In(output), "--cache", In("cache")});
    }

    // Decoded afresh at each call, so it shows the last cook into "out"; a cook into another
    // folder leaves it unchanged.
    json Catalog() const { return json::from_cbor(Files::Read(In("out/catalog.cbor")).bytes); }
    Files::Path FileOf(const std::string& address) const { return In("out") / Catalog().at(address).at("file"); }
    json Asset(const std::string& address) const { return json::from_cbor(Files::Read(FileOf(address)).bytes); }

    Files::TempFolder m_Folder;
};

TEST_F(CookTest, CooksTablesBytesAliasesAndTextAssets) {
    // The keys are written as z, m, a, q but must come out of pairs sorted, which keeps the cooked
    // order independent of the table's hashing. A/Far reaches A/Thing through a second alias.
    Write("a/a.lua", R"(
        local order = {}
        for key in pairs { z = 1, m = 1, a = 1, q = 1 } do order[#order + 1] = key end
        return { ["A/Thing"] = { type = "Thing", order = order, data = bytes "\0\255" },
                 ["A/Far"] = { type = "Alias", target = "A/Near" }, ["A/Near"] = { type = "Alias", target = "A/Thing" } })");
    // Evaluating this file would raise the error, so the exit code of 0 shows that it was skipped.
    Write("a/_module.lua", "error 'modules are not cooked'");
    Write("a/text_assets/Tuning/Wind.json", "{\"speed\": 3}");
    ASSERT_EQ(Cook().exitCode, 0);

    EXPECT_EQ(Asset("A/Far"),
              (json{{"type", "Thing"}, {"order", {"a", "m", "q", "z"}}, {"data", json::binary({0, 255})}}));
    EXPECT_EQ(Catalog()["Tuning/Wind"]["type"], "TextAsset");
    EXPECT_EQ(Files::Read(FileOf("Tuning/Wind")).bytes, "{\"speed\": 3}");
}

TEST_F(CookTest, CooksOnlyWhatAChangeReachesAndRemovesWhatIsGone) {
    Write("lib/size.lua", "return 1");
    // A depends on lib/size.lua through require and on the listing of parts, which has no files
    // yet.
    Write("a/a.lua", "return { A = { type = 'Thing', size = require 'lib.size', parts = #cook.list 'parts' } }");
    Write("b/b.lua", "return { B = { type = 'Thing' } }");
    EXPECT_THAT(Cook().output, HasSubstr("cooked 2 sources"));
    EXPECT_EQ(Cook().output, "");

    Write("lib/size.lua", "return 22");
    EXPECT_THAT(Cook().output, HasSubstr("cooked 1 sources"));
    EXPECT_EQ(Asset("A")["size"], 22);

    // Taken while the catalog still holds B, as at() throws once the address is gone.
    const Files::Path stale = FileOf("B");
    Files::Remove(In("content/b/b.lua"));
    Write("parts/_new.lua", "");
    ASSERT_EQ(Cook().exitCode, 0);
    EXPECT_EQ(Asset("A")["parts"], 1);
    EXPECT_FALSE(Catalog().contains("B"));
    EXPECT_FALSE(Files::Read(stale));
}

TEST_F(CookTest, ASecondCheckoutIsServedByTheCache) {
    Write("a/a.lua", "print 'evaluated' return { A = { type = 'Thing' } }");
    EXPECT_THAT(Cook().output, HasSubstr("evaluated"));
    // The exact match leaves no room for "evaluated": the source was not run again, though this
    // output folder is new.
    EXPECT_EQ(Cook("second").output, "cooked 1 sources; 1 addresses\n");
}

TEST_F(CookTest, AMistakeIsOneLineThatNamesItsPlaceAndSparesTheRest) {
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"x/x.lua", "\n\nreturn {,}", "x/x.lua:3: "},
        {"x/x.lua", "\nlocal x = require 'lib.strict'.check()", "lib/strict.lua:1: no (from x/x.lua:2)"},
        {"x/x.lua", "require 'lib.absent'", "x/x.lua:1: module 'lib.absent' not found"},
        {"x/x.lua", "return { X = { type = 'Thing', f = print } }", "x/x.lua: [X][f] is a function"},
        {"x/x.lua", "local t = {} t.t = t return { X = t }", "contains itself"},
        {"x/x.lua", "return { X = {} }", "x/x.lua: \"X\" is not a table with a type"},
        {"x/x.lua", "return { Good = { type = 'Thing' } }",
         "x/x.lua: the address \"Good\" is already taken by good/good.lua"},
        {"x/x.lua", "return { X = { type = 'Alias', target = 'X' } }", "x/x.lua: the alias \"X\""},
        {"x/text_assets/X.json", "{\n\"a\": 1,\n}", "x/text_assets/X.json:3: "},
    };
    Write("lib/strict.lua", "return { check = function() error 'no' end }");
    Write("good/good.lua", "return { Good = { type = 'Thing' } }");
    for (const auto& [path, text, message] : cases) {
        Write(path, text);
        const Testing::ProgramResult result = Cook();
        EXPECT_EQ(result.exitCode, 1) << text;
        EXPECT_THAT(result.output, HasSubstr(message));
        EXPECT_EQ(std::ranges::count(result.output, '\n'), 1) << result.output;
        EXPECT_TRUE(Catalog().contains("Good"));
        // The last case writes another path, so an x/x.lua left behind would add its own line to
        // the output.
        Files::Remove(In("content") / path);
    }
}

TEST_F(CookTest, RefusesToCleanAFolderThatIsNotItsOwn) {
    Write("a/a.lua", "return {}");
    EXPECT_EQ(Cook("content").exitCode, 1);
    EXPECT_TRUE(Files::Read(In("content/a/a.lua")));
}

}  // namespace
