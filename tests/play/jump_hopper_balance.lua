-- Who wins the jump-hopper climb on each campaign row, by touches alone: the idle bot runs out of time, the average
-- bot wins the first row and not the last at level 0 but the last at level 2, and the expert wins every row. An
-- average player has good and bad days, so its cases are played several times and must go as designed in most.
-- Arguments: rounds (1).
local flows = require "flows"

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

local function rows_of(case)
  if case.row == "first" then return { ROWS[1] } end
  if case.row == "last" then return { ROWS[#ROWS] } end
  return ROWS
end

flows.to_home()
local failures = {}
for _ = 1, ROUNDS do
  for _, case in ipairs(CASES) do
    for _, id in ipairs(rows_of(case)) do
      local as_designed = 0
      for _ = 1, case.plays do
        local result = flows.play_quest { quest = id, level = case.level, skill = case.skill }
        print(("jump hopper %d level %d, %s: %s"):format(id, case.level, case.skill, result.success and "won" or "lost"))
        if result.success == case.wins then as_designed = as_designed + 1 end
      end
      if as_designed * 2 <= case.plays then
        failures[#failures + 1] = ("jump hopper %d level %d, %s: %d of %d as designed"):format(id, case.level, case.skill,
          as_designed, case.plays)
      end
    end
  end
end
assert(#failures == 0, "not as designed:\n" .. table.concat(failures, "\n"))
