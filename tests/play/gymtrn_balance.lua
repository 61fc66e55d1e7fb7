-- Who wins the trampoline's stages. Arguments: how many routines of each case (1). The stages are the easiest (401)
-- and the hardest (614); their opponents are the stage rows' records.
local flows = require "flows"

local ROUNDS = tonumber(arg[1] or 1)
local EASIEST, HARDEST = 401, 614
local CASES = {
  { skill = "idle", stage = EASIEST, wins = false },
  { skill = "average", stage = EASIEST, wins = true },
  { skill = "average", stage = HARDEST, wins = false },
  { skill = "expert", stage = HARDEST, wins = true },
}
--- Seconds that a routine may last.
local LONGEST = 150

local function routine(case)
  local ticks = 0
  local result = flows.play_match { stage = case.stage, skill = case.skill, watch = function() ticks = ticks + 1 end }
  local user = result[1]
  local outcome = ("stage %d, %s: place %d with %.3f points after %.0f s"):format(case.stage, case.skill, user.rank + 1,
    user.record / 1000, ticks / 60)
  print(outcome)
  assert((user.rank == 0) == case.wins, outcome)
  assert(ticks / 60 < LONGEST, outcome)
end

flows.to_title()
for _ = 1, ROUNDS do
  for _, case in ipairs(CASES) do routine(case) end
end
