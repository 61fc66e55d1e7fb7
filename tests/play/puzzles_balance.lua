-- Who wins the puzzle quests on each campaign row. Arguments: rounds (1), and the kinds to play
-- ("pelmanism,quiz,electronic_lock"). The idle and the expert bot must always do as designed; an average player may be
-- lucky or unlucky now and then, so its cases are played three times a round and must go as designed in most.
local flows, quests = require "flows", require "quests"

local ROUNDS = tonumber(arg[1] or 1)
local KINDS = arg[2] or "pelmanism,quiz,electronic_lock"
--- The campaign rows of each kind, first to last.
local ROWS = { pelmanism = { 104, 404 }, quiz = { 204, 412 }, electronic_lock = { 308, 504, 704 } }

--- `row` picks the first or the last row; without it, every row.
local CASES = {
  { skill = "idle", level = 0, wins = false, plays = 1 },
  { skill = "average", level = 0, wins = true, row = "first", plays = 3 },
  { skill = "average", level = 0, wins = false, row = "last", plays = 5 },
  { skill = "average", level = 2, wins = true, row = "last", plays = 3 },
  { skill = "expert", level = 0, wins = true, plays = 1 },
}

flows.to_home()
local failures = {}
for _ = 1, ROUNDS do
  for kind in KINDS:gmatch "[%w_]+" do
    for _, failure in ipairs(quests.play_cases(CASES, { rows = ROWS[kind], name = kind })) do
      failures[#failures + 1] = failure
    end
  end
end
assert(#failures == 0, "not as designed:\n" .. table.concat(failures, "\n"))
