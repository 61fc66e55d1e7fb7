/*
 * Runs the game, the playtest runner and the content tools with good and bad input, and checks
 * their exit codes and what they print. The fixture's constructor cooks a one-scene content
 * folder, which the tests then play, damage or extend with further sources. Play writes a Lua
 * script and runs it on that content, while ExpectOneLineFailure holds the common rule for a
 * refusal: exit code 1 and a single line that names the culprit.
 */
#include <gmock/gmock.h>

#include "engine/platform/files.h"
#include "tests/support/program.h"

namespace {

namespace Files = Engine::Files;
using testing::HasSubstr;
using Testing::ProgramResult;
using Testing::RunProgram;

/// The programs, on a small content folder of the test's own.
class ProgramsTest : public testing::Test {
protected:
    ProgramsTest() {
        // Leaves a valid catalog and the scene First in "cooked" before any test body runs.
        Cook("first.lua", R"(return { ["Scenes/First"] = { type = "Template", root = { name = "First" } } })");
    }

    std::string In(const std::string& path) const { return m_Folder.path() / path; }

    // Adds or replaces one source and cooks the whole folder again. The source must cook without
    // error, so a mistake meant for check_content has to be one that cook lets through.
    void Cook(const std::string& source, const std::string& text) const {
        Files::Replace(In("sources/" + source), text);
        const ProgramResult result = RunProgram("cook", {In("sources"), In("cooked"), "--cache", In("cache")});
        EXPECT_EQ(result.exitCode, 0) << result.output;
    }

    ProgramResult Play(const std::string& script, std::vector<std::string> options = {}) const {
        Files::Replace(In("script.lua"), script);
        // The caller's options go before the script's path. What follows the path belongs to the
        // script, which finds "--for-the-script" as arg[1].
        options.insert(options.end(), {"--content", In("cooked"), In("script.lua"), "--for-the-script"});
        return RunProgram("playtest", options);
    }

    static void ExpectOneLineFailure(const ProgramResult& result, const std::string& naming) {
        EXPECT_EQ(result.exitCode, 1) << result.output;
        EXPECT_THAT(result.output, HasSubstr(naming));
        EXPECT_EQ(std::ranges::count(result.output, '\n'), 1) << result.output;
    }

    Files::TempFolder m_Folder;
};

TEST_F(ProgramsTest, TheGameAnswersBadInputWithOneLineThatNamesIt) {
    // Both display variables are unset, so no window of the desktop is used. The default for video
    // unsets the driver too, lest one set outside change the result.
    const auto start = [&](const std::string& content, const std::string& user,
                           const std::string& video = "-uSDL_VIDEODRIVER") {
        return RunProgram("kelvaro", {"--content", In(content), "--user-dir", In(user)},
                          {"-uDISPLAY", "-uWAYLAND_DISPLAY", video});
    };
    ExpectOneLineFailure(RunProgram("kelvaro", {"--fast"}), "--fast");
    // 18446744073709551616 is 2^64, one more than an unsigned 64-bit number can hold.
    for (const char* seed : {"many", "-1", "18446744073709551616", "1e23"}) {
        ExpectOneLineFailure(RunProgram("kelvaro", {"--seed", seed}), "--seed");
    }
    ExpectOneLineFailure(start("absent", "user"), In("absent"));
    // The parent of this user folder is a regular file, so the folder cannot be made.
    ExpectOneLineFailure(start("cooked", "sources/first.lua/user"), "user folder " + In("sources/first.lua/user"));
    ExpectOneLineFailure(start("cooked", "user"), "no display");
    ExpectOneLineFailure(start("cooked", "user", "SDL_VIDEODRIVER=dummy"), "OpenGL ES 3");

    // Returns the whole bytes, with which the caller can mend the file before the next case.
    const auto cutInHalf = [&](const char* file) {
        const std::string bytes = Files::Read(In(file)).bytes;
        Files::Replace(In(file), bytes.substr(0, bytes.size() / 2));
        return bytes;
    };
    // The first scene is read once the window is open, where this content's want of an icon is a fault of its own.
    const std::string scene = cutInHalf("cooked/first.lua/Scenes/First.cbor");
    const ProgramResult result = start("cooked", "user", "SDL_VIDEODRIVER=offscreen");
    EXPECT_EQ(result.exitCode, 1) << result.output;
    EXPECT_THAT(result.output, HasSubstr(In("cooked/first.lua/Scenes/First.cbor") + " is damaged")) << result.output;
    Files::Replace(In("cooked/first.lua/Scenes/First.cbor"), scene);
    cutInHalf("cooked/catalog.cbor");
    // There is no display here either, yet the catalog must be the one fault named: it is read
    // before a window is tried.
    ExpectOneLineFailure(start("cooked", "user"), In("cooked/catalog.cbor"));
}

TEST_F(ProgramsTest, AnEmptyValueIsRefusedAndNothingIsWritten) {
    // Where the default user folder and a temporary one would be, and where the programs start, in which a folder
    // named after an argument would be made; with no display, the game would go no further.
    const std::vector<std::string> folders = {In("home"), In("data"), In("temporaries"), In("here")};
    // They must exist and be empty at the start, as the last loop takes anything found in them for
    // a stray write. The scripts and the content lie outside them.
    for (const std::string& folder : folders) std::filesystem::create_directories(folder);
    const std::vector<std::string> environment = {
        "-uDISPLAY",          "-uWAYLAND_DISPLAY",           "-uSDL_VIDEODRIVER",   "--chdir=" + folders[3],
        "HOME=" + folders[0], "XDG_DATA_HOME=" + folders[1], "TMPDIR=" + folders[2]};
    Files::Replace(In("script.lua"), "step(1)");
    // A script's options are read as the command line's are.
    Files::Replace(In("bare.lua"), "-- playtest: --user-dir= --empty\nstep(1)");
    Files::Replace(In("quoted.lua"), "-- playtest: --user-dir '' --empty\nstep(1)");
    const std::string content = In("cooked");
    const std::string noFolder = "--user-dir: an empty name is no folder";
    // An empty value comes apart ("--user-dir", "") or joined ("--user-dir="). The joined form is
    // tried both last and before another argument, which must not be swallowed as the value:
    // "--user-dir=" with "--fullscreen" after it has to name the empty folder.
    const std::tuple<const char*, std::vector<std::string>, std::string> refusals[] = {
        {"kelvaro", {"--content", content, "--user-dir", ""}, noFolder},
        {"kelvaro", {"--content", content, "--user-dir=", "--fullscreen"}, noFolder},
        {"kelvaro", {"--content", content, "--user-dir="}, noFolder},
        {"kelvaro", {"--content", content, "--seed=", "--fullscreen"}, "--seed: \"\" is not a whole number"},
        {"kelvaro", {"--content", content, "--fullscreen="}, "--fullscreen: takes no empty value"},
        {"kelvaro-dev", {"--content", content, "--user-dir=", "--release-plus"}, noFolder},
        {"kelvaro-dev", {"--content", content, "--user-dir="}, noFolder},
        {"playtest", {"--content", content, "--user-dir", "", In("script.lua")}, noFolder},
        {"playtest", {"--content", content, "--user-dir=", "--empty", In("script.lua")}, noFolder},
        {"playtest", {"--content", content, "--user-dir="}, noFolder},
        {"playtest", {"--content", content, "--empty=", In("script.lua")}, "--empty: takes no empty value"},
        {"playtest", {"--content", content, In("bare.lua")}, noFolder},
        {"playtest", {"--content", content, In("quoted.lua")}, noFolder},
    };
    for (const auto& [program, arguments, refusal] : refusals) {
        SCOPED_TRACE(fmt::format("{} {}", program, fmt::join(arguments, " ")));
        ExpectOneLineFailure(RunProgram(program, arguments, environment), refusal);
    }
    // The tools answer "--NAME=" as they answer "--NAME ''".
    const std::pair<const char*, std::vector<std::string>> tools[] = {
        {"cook", {"--jobs=", In("sources"), In("cooked")}},
        {"cook", {In("sources"), In("cooked"), "--jobs="}},
        {"check_content", {"--content=", "Nowhere/"}},
        {"check_content", {"--content="}},
    };
    for (const auto& [program, arguments] : tools) {
        std::vector<std::string> apart;
        for (const std::string& argument : arguments) {
            if (argument.ends_with('=')) {
                // Splits the joined form in two: "--jobs=" becomes "--jobs" and "", and the other
                // arguments keep their places.
                apart.insert(apart.end(), {argument.substr(0, argument.size() - 1), ""});
            } else {
                apart.push_back(argument);
            }
        }
        SCOPED_TRACE(fmt::format("{} {}", program, fmt::join(arguments, " ")));
        const ProgramResult result = RunProgram(program, arguments, environment);
        const ProgramResult empty = RunProgram(program, apart, environment);
        // The tools' exact code is left open; it only has to be a failure, and the same one for
        // both spellings.
        EXPECT_NE(result.exitCode, 0);
        EXPECT_EQ(result.exitCode, empty.exitCode);
        EXPECT_EQ(result.output, empty.output);
    }
    for (const std::string& folder : folders) EXPECT_TRUE(std::filesystem::is_empty(folder)) << folder;
}

TEST_F(ProgramsTest, TheHelpShowsWhatEachOptionTakes) {
    for (const char* program : {"kelvaro", "playtest"}) {
        const ProgramResult help = RunProgram(program, {"--help"});
        EXPECT_EQ(help.exitCode, 0) << help.output;
        EXPECT_THAT(help.output, testing::ContainsRegex("--seed N +A whole number")) << program;
        // No placeholder may show a type after its name, as "N:UINT" would.
        EXPECT_THAT(help.output, testing::Not(testing::ContainsRegex("[A-Z]:[A-Za-z]"))) << help.output;
    }
}

TEST_F(ProgramsTest, APlaytestFailsOnAnErrorOrAnUntakenFaultAndSaysWhen) {
    // Unlike a Lua error, this is recorded as a fault and the script goes on. The run then fails
    // at its end unless the script has taken the fault with faults().
    const std::string fault = "instantiate { components = { { type = 'Nonesuch' } } }\n";
    // Each script must fail at tick 3, which the shared expectation below relies on. The wait of
    // 0.05 runs out there by itself, and wait(1) after background() adds no ticks. Even
    // os.exit(true) inside pcall cannot hide an untaken fault.
    const std::pair<std::string, std::string> failures[] = {
        {"step(3)\nerror 'lost'", "script.lua:2: lost"},
        {"wait_for(function() end, 0.05, 'the bus')", "in vain for the bus"},
        {"step(3)\n" + fault, "Nonesuch"},
        {"step(3)\n" + fault + "pcall(os.exit, true)", "1 fault(s)"},
        {"step(3) os.exit(false)", "exited with 1"},
        {"step(3) background() wait(1) call('First', 'Fly')", "First has no method Fly"},
    };
    for (const auto& [script, why] : failures) {
        const ProgramResult result = Play(script);
        EXPECT_EQ(result.exitCode, 1) << script;
        EXPECT_THAT(result.output, testing::AllOf(HasSubstr(why), HasSubstr("screen: none, tick: 3")));
    }
    // The same fault passes once faults() has taken it. The assertion also shows that the script
    // gets its argument and that the scene First is loaded.
    EXPECT_EQ(Play(fault + "assert(#faults() == 1 and arg[1] == '--for-the-script' and node 'First')").exitCode, 0);
    EXPECT_EQ(Play("os.exit() error 'went on'").exitCode, 0);
    EXPECT_EQ(Play("-- playtest: --empty\nassert(not node 'First')").exitCode, 0);
}

TEST_F(ProgramsTest, APlaytestInAWindowEndsOnSigterm) {
    // The window library turns the signal into a request to quit, which the script does not see.
    Files::Replace(In("script.lua"), R"(
        os.execute("kill -TERM $PPID")
        local start = os.time()
        while os.time() - start < 10 do step() end)");
    const ProgramResult result = RunProgram("playtest", {"--window", "--content", In("cooked"), In("script.lua")},
                                            {"SDL_VIDEODRIVER=offscreen"});
    EXPECT_EQ(result.exitCode, 1) << result.output;
    EXPECT_THAT(result.output, HasSubstr("the game was asked to quit")) << result.output;
}

TEST_F(ProgramsTest, TheToolsRefuseWhatCannotMeanAnythingInOneLine) {
    const ProgramResult jobs = RunProgram("cook", {In("sources"), In("cooked"), "--cache", In("cache"), "-j", "0"});
    EXPECT_NE(jobs.exitCode, 0);
    EXPECT_THAT(jobs.output, HasSubstr("--jobs: 0 is not a whole number from 1 to 1024"));
    ExpectOneLineFailure(RunProgram("check_content", {"--content", In("cooked"), "Nowhere/"}), "\"Nowhere/\"");
    // An unknown language, an unknown region, a hyphen in place of the underscore, and a word that
    // is no code.
    for (const char* locale : {"xx_YY", "en_ZZ", "en-US", "english"}) {
        const ProgramResult result = Play("", {"--locale", locale});
        EXPECT_NE(result.exitCode, 0) << locale;
        EXPECT_THAT(result.output, HasSubstr("--locale")) << locale;
    }
    // A language without a region is accepted. The script is empty here as above, so the failures
    // come from the locale alone.
    EXPECT_EQ(Play("", {"--locale", "sv"}).exitCode, 0);
}

TEST_F(ProgramsTest, OneSeedGivesOneRun) {
    // Twelve small boxes start 1/9 apart in height, turned and shifted sideways by up to 1/9 at
    // random, and fall on a flat slab. Their printed x positions thus depend on both the random
    // numbers and the physics.
    const std::string script = R"(
        instantiate { components = { { type = "BoxCollider", m_Size = { 9, 0.1, 9 } } } }
        for i = 1, 12 do
          instantiate { name = "Die" .. i, position = { math.random() / 9, i / 9, 0 }, rotation = { i * 20, i * 50, 0 },
                        components = { { type = "BoxCollider", m_Size = { 0.1, 0.1, 0.1 } }, { type = "Rigidbody" } } }
        end
        wait(3)
        for i = 1, 12 do print(node("Die" .. i).position.x) end)";
    const ProgramResult first = Play(script, {"--seed", "7"});
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_EQ(Play(script, {"--seed", "7"}).output, first.output);
    // Without this, a program that ignored the seed and always used the same numbers would pass.
    EXPECT_NE(Play(script, {"--seed", "8"}).output, first.output);
}

TEST_F(ProgramsTest, CheckContentNamesTheSourceOfEachMistakeOnce) {
    const std::pair<std::string, std::string> mistakes[] = {
        {"{ type = 'Nonesuch' }", "Nonesuch"},
        {"{ type = 'Rigidbody', m_Weight = 1 }", "m_Weight"},
        {"{ type = 'BoxCollider', m_Material = 'Lost/Material' }", "Lost/Material"},
    };
    for (const auto& [component, naming] : mistakes) {
        // Other leads to the same template as Prop, so the mistake can be reached by two
        // addresses. It must still be reported once, under Prop, where it is written. Each round
        // overwrites props.lua, so no earlier mistake remains.
        Cook("props.lua", "return { Prop = { type = 'Template', root = { components = { " + component +
                              " } } }, Other = { type = 'Alias', target = 'Prop' } }");
        const ProgramResult result = RunProgram("check_content", {"--content", In("cooked"), "props"});
        ExpectOneLineFailure(result, naming);
        EXPECT_THAT(result.output, testing::StartsWith("props.lua: Prop: "));
    }
}

}  // namespace
