#include <gtest/gtest.h>

#include "engine/runtime/command_line.h"

namespace {

using Engine::CommandLine::CheckWholeNumber;

TEST(CommandLine, AWholeNumberIsDigitsWithinItsRangeAndNothingElse) {
    EXPECT_EQ(CheckWholeNumber("0"), "");
    EXPECT_EQ(CheckWholeNumber("18446744073709551615"), "");
    EXPECT_EQ(CheckWholeNumber("12", 1, 12), "");
    for (const char* refused : {"", "-1", "+3", "1e23", "2.5", " 4", "0x10", "18446744073709551616"}) {
        EXPECT_NE(CheckWholeNumber(refused), "") << '"' << refused << '"';
    }
    EXPECT_EQ(CheckWholeNumber("0", 1, 1024), "0 is not a whole number from 1 to 1024");
    EXPECT_EQ(CheckWholeNumber("1025", 1, 1024), "1025 is not a whole number from 1 to 1024");
}

}  // namespace
