-- Who holds the line on each campaign row, by touches alone: the first row is Brugo's, the last Jexon's. Arguments:
-- the plays of each average case (3) and the first seed (11); the seeds the data was set on were 1 to 5. The idle and
-- the expert bot must always do as designed; an average player may be lucky or unlucky now and then, so its cases must
-- go as designed in most plays.
local flows = require "flows"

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

local function rows_of(case)
  if case.row == "first" then return { ROWS[1] } end
  if case.row == "last" then return { ROWS[#ROWS] } end
  return ROWS
end

flows.to_home()
local failures, seed = {}, SEED
for _, case in ipairs(CASES) do
  for _, id in ipairs(rows_of(case)) do
    local as_designed = 0
    for _ = 1, case.plays do
      reseed(seed)
      seed = seed + 1
      local result = flows.play_quest { quest = id, level = case.level, skill = case.skill }
      print(("line defence %d level %d, %s, seed %d: %s"):format(id, case.level, case.skill, seed - 1,
        result.success and "won" or "lost"))
      if result.success == case.wins then as_designed = as_designed + 1 end
    end
    local needed = case.skill == "average" and case.plays // 2 + 1 or case.plays
    if as_designed < needed then
      failures[#failures + 1] = ("%d level %d, %s: %d of %d as designed"):format(id, case.level, case.skill, as_designed,
        case.plays)
    end
  end
end
assert(#failures == 0, "not as designed:\n" .. table.concat(failures, "\n"))
