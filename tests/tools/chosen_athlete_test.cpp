#include <gtest/gtest.h>

#include "engine/platform/files.h"
#include "tests/support/program.h"

namespace Engine {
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

TEST(ChosenAthlete, SurvivesARestart) {
    const Files::TempFolder folder;
    const Files::Path script = folder.path() / "script.lua", user = folder.path() / "user";
    Files::Replace(script, SCRIPT);
    EXPECT_EQ(Testing::RunProgram("playtest", {"--user-dir", user, script, "Slot2"}).output, "Tavrin after a guide");
    EXPECT_EQ(Testing::RunProgram("playtest", {"--user-dir", user, script}).output, "Brugo");
}

}  // namespace
}  // namespace Engine
