-- Who wins the crane game on each campaign row, by touches alone through its bot. Arguments: rounds (1). The idle bot
-- must always lose. The claw is real bodies, and a prize knocked into a corner the carriage cannot reach may cost even
-- an expert a quest now and then, so the average and the expert cases are played three times a round and must go as
-- designed in most. Each host set is played: the first row has Lisse, the last the pair.
local flows, quests = require "flows", require "quests"

local ROUNDS = tonumber(arg[1] or 1)
local FIRST, LAST = 304, 604
local CASES = {
  { skill = "idle", level = 0, wins = false, rows = { FIRST, LAST }, plays = 1 },
  { skill = "average", level = 0, wins = true, rows = { FIRST }, plays = 3 },
  { skill = "average", level = 0, wins = false, rows = { LAST }, plays = 3 },
  { skill = "average", level = 2, wins = true, rows = { LAST }, plays = 3 },
  { skill = "expert", level = 0, wins = true, rows = { FIRST, LAST }, plays = 3 },
}

flows.to_home()
local failures = {}
for _ = 1, ROUNDS do
  for _, failure in ipairs(quests.play_cases(CASES, { name = "crane", strict = { idle = true } })) do
    failures[#failures + 1] = failure
  end
end
assert(#failures == 0, table.concat(failures, "\n"))
