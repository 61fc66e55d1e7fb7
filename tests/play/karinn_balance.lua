-- Who wins karate's stages, by touches alone. Arguments: how many bouts of each case (5), and the first seed (1).
-- Who does nothing loses the first stage; an average fighter wins it and loses the boss's bout, which only an
-- expert wins. A bout is close enough that a case holds to its outcome in most of its bouts, not in each; each bout
-- starts the game's random sources from a seed of its own, so that the count is the same on every run.
local event_checks = require "event_checks"
local flows = require "flows"

local BOUTS, FIRST_SEED = tonumber(arg[1] or 5), tonumber(arg[2] or 1)
local FIRST, BOSS = 402, 714
--- Seconds that a bout may last: one without a blow would last for ever.
local LONGEST = 240

flows.to_title()
for _, case in ipairs(event_checks.balance_cases(FIRST, BOSS)) do
  local held = 0
  for bout = 1, BOUTS do
    reseed(FIRST_SEED * 1000 + bout)
    local ticks = 0
    local result = flows.play_match { stage = case.stage, skill = case.skill, watch = function() ticks = ticks + 1 end }
    local user, rival = result[1], result[2]
    local outcome = ("stage %d, %s: %s %d-%d after %.0f s"):format(case.stage, case.skill,
      user.rank == 0 and "won" or "lost", user.record, rival.record, ticks / 60)
    print(outcome)
    assert(ticks / 60 < LONGEST, outcome)
    assert(math.max(user.record, rival.record) == 100, "a bout ends at 100 points: " .. outcome)
    if (user.rank == 0) == case.wins then held = held + 1 end
  end
  assert(held * 2 > BOUTS, ("stage %d, %s: %s only %d of %d bouts"):format(case.stage, case.skill,
    case.wins and "won" or "lost", held, BOUTS))
end
