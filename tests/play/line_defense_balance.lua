-- Who holds the line on each campaign row, by touches alone: the first row is Brugo's, the last Jexon's. Arguments:
-- the plays of each average case (3) and the first seed (11); the seeds the data was set on were 1 to 5. The idle and
-- the expert bot must always do as designed; an average player may be lucky or unlucky now and then, so its cases must
-- go as designed in most plays.
local flows, quests = require "flows", require "quests"

local PLAYS = tonumber(arg[1] or 3)
local SEED = tonumber(arg[2] or 11)
local ROWS = { 409, 612 }

--- `row` picks the first or the last row; without it, every row.
local CASES = {
  { skill = "idle", level = 0, wins = false, plays = 1 },
  { skill = "average", level = 0, wins = true, row = "first", plays = PLAYS },
  { skill = "average", level = 0, wins = false, row = "last", plays = PLAYS },
  { skill = "average", level = 2, wins = true, row = "last", plays = PLAYS },
  { skill = "expert", level = 0, wins = true, plays = 1 },
}

flows.to_home()
local failures = quests.play_cases(CASES, { rows = ROWS, name = "line defence", seed = SEED,
  strict = { idle = true, expert = true } })
assert(#failures == 0, "not as designed:\n" .. table.concat(failures, "\n"))
