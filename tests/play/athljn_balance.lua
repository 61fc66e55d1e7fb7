-- Who wins the long jump's easiest and hardest stages. Arguments: how many attempts of each case (2). While the long
-- jump is closed a stage of it is won unplayed, so each attempt boots the stage's variation and is held against the
-- best record of the stage's row.
local flows = require "flows"

local ROUNDS = tonumber(arg[1] or 2)
--- Stage 201 plays variation 1 and stage 703 variation 3; their rows' best opponents, in metres.
local EASIEST = { stage = 201, variation = 1, best = 4.00 }
local HARDEST = { stage = 703, variation = 3, best = 8.60 }
local CASES = {
  { skill = "idle", stage = EASIEST, wins = false },
  { skill = "average", stage = EASIEST, wins = true },
  { skill = "average", stage = HARDEST, wins = false },
  { skill = "expert", stage = HARDEST, wins = true },
}
--- Seconds that an attempt may last.
local LONGEST = 60

local function attempt(case)
  local ticks = 0
  local result = flows.play_match { sport = "Athljn", variation = case.stage.variation, skill = case.skill,
    watch = function() ticks = ticks + 1 end }
  local user = result[1]
  local metres = user.record / 100000
  local wins = user.record >= 0 and metres > case.stage.best
  local outcome = ("stage %d, %s: %s against %.2f m after %.0f s"):format(case.stage.stage, case.skill, user.text,
    case.stage.best, ticks / 60)
  print(outcome)
  assert(wins == case.wins, outcome)
  assert(ticks / 60 < LONGEST, outcome)
  if case.skill == "expert" then assert(metres >= 8 and metres <= 9.6, "an expert's jump reads like the sport's: " .. outcome) end
end

flows.to_title()
for _ = 1, ROUNDS do
  for _, case in ipairs(CASES) do attempt(case) end
end
