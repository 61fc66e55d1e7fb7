/*
 * Checks two helpers for command lines: CheckWholeNumber, which judges a text against a range and
 * answers with the complaint to show, and Parse, which runs a CLI11 command line over the
 * arguments and fills the variables bound to its options.
 */
#include <gtest/gtest.h>

#include <CLI/CLI.hpp>

#include "engine/runtime/command_line.h"

namespace {

using Engine::CommandLine::CheckWholeNumber;
using Engine::CommandLine::Parse;

TEST(CommandLine, AWholeNumberIsDigitsWithinItsRangeAndNothingElse) {
    EXPECT_EQ(CheckWholeNumber("0"), "");
    // The largest unsigned 64-bit number is still accepted; the one above it, last in the list
    // below, must be refused and not wrap round to 0.
    EXPECT_EQ(CheckWholeNumber("18446744073709551615"), "");
    EXPECT_EQ(CheckWholeNumber("12", 1, 12), "");
    for (const char* refused : {"", "-1", "+3", "1e23", "2.5", " 4", "0x10", "18446744073709551616"}) {
        EXPECT_NE(CheckWholeNumber(refused), "") << '"' << refused << '"';
    }
    EXPECT_EQ(CheckWholeNumber("0", 1, 1024), "0 is not a whole number from 1 to 1024");
    EXPECT_EQ(CheckWholeNumber("1025", 1, 1024), "1025 is not a whole number from 1 to 1024");
}

// Where "--NAME=" is no option, as the value of another, after "--" or among the positionals that end the options,
// it stays an argument as it stands.
TEST(CommandLine, AnOptionWithNothingAfterItsEqualsSignHasAnEmptyValue) {
    struct Read {
        // The default "none" tells an option that was never read from one that was given.
        std::string folder = "none";
        int number = 0;
        bool flag = false;
        std::vector<std::string> rest;
    };
    const auto parse = [](std::vector<const char*> arguments, bool positionalsAtEnd = true) {
        Read read;
        CLI::App commandLine;
        commandLine.add_option("--folder", read.folder);
        commandLine.add_option("-n", read.number);
        commandLine.add_flag("--flag", read.flag);
        commandLine.add_option("REST", read.rest);
        commandLine.positionals_at_end(positionalsAtEnd);
        // The first argument is taken as the program's name, so without this the first one under
        // test would be lost.
        arguments.insert(arguments.begin(), "program");
        Parse(commandLine, static_cast<int>(arguments.size()), arguments.data());
        return read;
    };
    EXPECT_EQ(parse({"--folder=", "--flag"}).folder, "");
    EXPECT_TRUE(parse({"--folder=", "--flag"}).flag);
    EXPECT_EQ(parse({"--folder="}).folder, "");
    EXPECT_EQ(parse({"--flag=false", "--folder", "--folder=", "x"}).folder, "--folder=");
    // Here x ends the options, so what follows it is a positional; on the next line that rule is
    // off and the same text is an option again.
    EXPECT_EQ(parse({"-n", "-1", "x", "--folder="}).rest, (std::vector<std::string>{"x", "--folder="}));
    EXPECT_EQ(parse({"x", "--folder="}, false).folder, "");
    EXPECT_EQ(parse({"-n4", "--", "--folder=", "x"}, false).rest, (std::vector<std::string>{"--folder=", "x"}));
    EXPECT_EQ(parse({"-n4", "--", "--folder=", "x"}, false).folder, "none");
    EXPECT_THROW(parse({"--flag="}), CLI::ArgumentMismatch);
}

}  // namespace
