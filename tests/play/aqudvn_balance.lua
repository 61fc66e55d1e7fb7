-- Who wins the high dive's stages, by touches alone through its bot. Arguments: how many matches of each case (1).
-- The stages are the easiest (301, two dives) and the hardest (709, five dives); their opponents are the stage rows'
-- records. Each round plays on its own seed.
local flows = require "flows"

local ROUNDS = tonumber(arg[1] or 1)
local EASIEST, HARDEST = 301, 709
local CASES = {
  { skill = "idle", stage = EASIEST, wins = false },
  { skill = "average", stage = EASIEST, wins = true },
  { skill = "average", stage = HARDEST, wins = false },
  { skill = "expert", stage = HARDEST, wins = true },
}
--- Seconds that a match may last.
local LONGEST = 120

local function match(case)
  local ticks = 0
  local result = flows.play_match { stage = case.stage, skill = case.skill, watch = function() ticks = ticks + 1 end }
  local user = result[1]
  local outcome = ("stage %d, %s: place %d with %.2f points after %.0f s"):format(case.stage, case.skill, user.rank + 1,
    user.record / 100, ticks / 60)
  print(outcome)
  assert((user.rank == 0) == case.wins, outcome)
  assert(ticks / 60 < LONGEST, outcome)
end

flows.to_title()
for round = 1, ROUNDS do
  reseed(7000 + round)
  for _, case in ipairs(CASES) do match(case) end
end
