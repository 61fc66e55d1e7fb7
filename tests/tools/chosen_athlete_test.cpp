/*
 * Picks an athlete in one run of a script and looks for the choice in a second run.
 */
#include "tests/tools/saved_game_fixture.h"

namespace {

constexpr const char* SCRIPT = R"(
local flows, results = require "flows", require "results"
flows.to_title()
if arg[1] then store_clear(101) end
local guide = results.enter(101)
flows.press "Choices/Athlete"
io.write(results.text "Athlete/Name", guide and " after a guide" or "")
if arg[1] then
  flows.press(arg[1] .. "/Button")
  flows.press "Decide"
end
)";

using ChosenAthlete = Testing::SavedGameTest;

TEST_F(ChosenAthlete, SurvivesARestart) {
    // The script writes the name before it presses Slot2, so this is still the earlier athlete.
    EXPECT_EQ(Run(SCRIPT, {"Slot2"}), "Tavrin after a guide");
    EXPECT_EQ(Run(SCRIPT), "Brugo");
}

}  // namespace
