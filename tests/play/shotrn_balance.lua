-- Who wins clay shooting, as the map boots its stages: the first (305) and the hardest (510), whose opponents are the
-- stage rows' records. The lead learns the special action by clearing the first, so the hardest is played with it.
-- Arguments: how many rounds (2); each round starts from a seed of its own.
local event_checks = require "event_checks"
local flows = require "flows"

local FIRST, HARDEST = 305, 510

-- The tables are read at start-up.
flows.to_title()
local learned = {}
for _, row in ipairs(master_rows "spAction") do
  if row.conditionStageId == FIRST then learned[#learned + 1] = row.id end
end
assert(#learned > 0, "clearing the first clay stage teaches a special action")
local cases = event_checks.balance_cases(FIRST, HARDEST)
for _, case in ipairs(cases) do case.special_actions = case.stage == HARDEST and learned or {} end

event_checks.play_balance {
  cases = cases,
  rounds = tonumber(arg[1] or 2),
  --- A match runs 60 or 75 seconds of play, and the special stops the clock.
  longest = 150,
  describe = function(user) return user.text end,
  seed = function(round) return 60 + round end,
}
