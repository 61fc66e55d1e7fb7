-- Who wins table tennis, by touches alone. Arguments: how many rounds (2). Against computers of a set level: who
-- does nothing only tosses and loses to level 50, an average player beats level 10 and loses to 99, an expert beats
-- 99; then the first and the last stage as the map boots them. A game is won at 7, by two from 6-6, or at 30.
local event_checks = require "event_checks"
local flows = require "flows"

local ROUNDS = tonumber(arg[1] or 2)
local LEVELS = {
  { skill = "idle", level = 50, wins = false },
  { skill = "average", level = 10, wins = true },
  { skill = "average", level = 99, wins = false },
  { skill = "expert", level = 99, wins = true },
}
local FIRST, LAST = 203, 705
--- Seconds that a game may last.
local LONGEST = 600

local function check_score(user, rival, outcome)
  local high, low = math.max(user.record, rival.record), math.min(user.record, rival.record)
  assert(high == 30 or high == 7 and low <= 5 or high > 7 and high - low == 2, "a game ends at 7, by two, or at 30: " .. outcome)
end

local function play(boot, label, wins)
  local ticks = 0
  boot.watch = function() ticks = ticks + 1 end
  local result = flows.play_match(boot)
  local user, rival = result[1], result[2]
  local outcome = ("%s, %s: %s %d-%d after %.0f s"):format(label, boot.skill, user.rank == 0 and "won" or "lost",
    user.record, rival.record, ticks / 60)
  print(outcome)
  assert((user.rank == 0) == wins, outcome)
  assert(ticks / 60 < LONGEST, outcome)
  check_score(user, rival, outcome)
end

flows.to_title()
for round = 1, ROUNDS do
  reseed(7919 * round + 29)
  for _, case in ipairs(LEVELS) do
    play({ sport = "Tabsin", com_level = case.level, skill = case.skill }, "level " .. case.level, case.wins)
  end
end
reseed(104729)
for _, case in ipairs(event_checks.balance_cases(FIRST, LAST)) do
  play({ stage = case.stage, skill = case.skill }, "stage " .. case.stage, case.wins)
end
