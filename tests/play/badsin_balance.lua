-- Who wins badminton's stages, by touches alone. Arguments: how many games of each case (2). The first stage's
-- computer is beaten by an average player; the late stage's and the boss's only by an expert; who does nothing only
-- serves, and loses. A game to 11 that goes to deuce must end by two points or at 30.
local flows = require "flows"

local ROUNDS = tonumber(arg[1] or 2)
local FIRST, LATE, BOSS = 303, 602, 1006
local CASES = {
  { skill = "idle", stage = FIRST, wins = false },
  { skill = "average", stage = FIRST, wins = true },
  { skill = "average", stage = LATE, wins = false },
  { skill = "expert", stage = LATE, wins = true },
  { skill = "expert", stage = BOSS, wins = true },
}
--- Seconds that a game may last.
local LONGEST = 400

local function game(case)
  local ticks = 0
  local result = flows.play_match { stage = case.stage, skill = case.skill, watch = function() ticks = ticks + 1 end }
  local user, rival = result[1], result[2]
  local outcome = ("stage %d, %s: %s %d-%d after %.0f s"):format(case.stage, case.skill, user.rank == 0 and "won" or "lost",
    user.record, rival.record, ticks / 60)
  print(outcome)
  assert((user.rank == 0) == case.wins, outcome)
  assert(ticks / 60 < LONGEST, outcome)
  local high, low = math.max(user.record, rival.record), math.min(user.record, rival.record)
  assert(high == 30 or high == 11 and low <= 9 or high > 11 and high - low == 2, "a game ends at 11, by two, or at 30: " .. outcome)
end

flows.to_title()
for _ = 1, ROUNDS do
  for _, case in ipairs(CASES) do game(case) end
end
