-- Who wins the jump-hopper climb on each campaign row, by touches alone: the idle bot runs out of time, the average
-- bot wins the first row and not the last at level 0 but the last at level 2, and the expert wins every row. An
-- average player has good and bad days, so its cases are played several times and must go as designed in most.
-- Arguments: rounds (1).
local flows, quests = require "flows", require "quests"

local ROUNDS = tonumber(arg[1] or 1)
--- The campaign rows, first to last.
local ROWS = { 209, 508, 708 }

local CASES = {
  { skill = "idle", level = 0, wins = false, plays = 1 },
  { skill = "average", level = 0, wins = true, row = "first", plays = 3 },
  { skill = "average", level = 0, wins = false, row = "last", plays = 3 },
  { skill = "average", level = 2, wins = true, row = "last", plays = 3 },
  { skill = "expert", level = 0, wins = true, plays = 1 },
}

flows.to_home()
local failures = {}
for _ = 1, ROUNDS do
  for _, failure in ipairs(quests.play_cases(CASES, { rows = ROWS, name = "jump hopper" })) do
    failures[#failures + 1] = failure
  end
end
assert(#failures == 0, "not as designed:\n" .. table.concat(failures, "\n"))
