#include "tests/tools/saved_game_fixture.h"

namespace {

/// Stores the clears that it is given, sees the map's first event through, and is killed as the second begins. Prints
/// the states of both.
constexpr const char* ONE_EVENT = R"(
local flows, map = require "flows", require "map"
flows.first_run()
for _, id in ipairs(arg) do
  map.settle()
  store_clear(tonumber(id))
  map.reload()
end
local first
map.settle(function(now)
  if now.state == "Initialize" then return end
  first = first or now.state
  if now.state == first and not now.idle then return end
  io.write(first, " ", now.state)
  os.exit(#faults())
end))";

class HomeResume : public Testing::SavedGameTest {
protected:
    /// Each run must begin with the event at which the one before was killed.
    void ExpectChain(std::vector<std::string> clears, const std::vector<std::string>& events) const {
        for (size_t i = 0; i + 1 < events.size(); ++i) {
            ASSERT_EQ(Run(ONE_EVENT, std::exchange(clears, {})), events[i] + " " + events[i + 1]);
        }
    }
};

TEST_F(HomeResume, EveryEventAfterAClearIsResumed) {
    ExpectChain({"102"}, {"UnlockSpAction", "ClearStageAndQuestBefore", "Story", "ClearStageAndQuestMove",
                          "ClearStageAndQuestAfter", "MordaxAttack", "Comic", "SpActionExplain", "Input"});
    ExpectChain({"111"},
                {"ClearStageAndQuestBefore", "Story", "ClearAreaBefore", "ChangeAreaUI", "Story",
                 "ClearStageAndQuestAfter", "ClearAreaAfter", "NortifyBossGet", "AreaProgressWindow", "Input"});
}

TEST_F(HomeResume, AGameClosedAfterTheAreaBannerStillTravelsOn) {
    Run(R"(
local flows, map = require "flows", require "map"
flows.to_home()
store_clear(111)
map.reload()
map.press_on_until(function() return (home() or {}).state == "ClearAreaBefore" end)
wait(4)
assert(home().state == "ClearAreaBefore")
background())");
    EXPECT_EQ(Run(R"(require("flows").to_home() io.write(home().stage))"), "201");
}

}  // namespace
