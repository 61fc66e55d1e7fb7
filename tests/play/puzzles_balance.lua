-- Who wins the puzzle quests on each campaign row. Arguments: rounds (1), and the kinds to play
-- ("pelmanism,quiz,electronic_lock"). The idle and the expert bot must always do as designed; an average player may be
-- lucky or unlucky now and then, so its cases are played three times a round and must go as designed in most.
local flows = require "flows"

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

local function rows_of(kind, case)
  local rows = ROWS[kind]
  if case.row == "first" then return { rows[1] } end
  if case.row == "last" then return { rows[#rows] } end
  return rows
end

flows.to_home()
local failures = {}
for _ = 1, ROUNDS do
  for kind in KINDS:gmatch "[%w_]+" do
    for _, case in ipairs(CASES) do
      for _, id in ipairs(rows_of(kind, case)) do
        local as_designed = 0
        for _ = 1, case.plays do
          local result = flows.play_quest { quest = id, level = case.level, skill = case.skill }
          print(("%s %d level %d, %s: %s"):format(kind, id, case.level, case.skill, result.success and "won" or "lost"))
          if result.success == case.wins then as_designed = as_designed + 1 end
        end
        if as_designed * 2 <= case.plays then
          failures[#failures + 1] = ("%s %d level %d, %s: %d of %d as designed"):format(kind, id, case.level, case.skill,
            as_designed, case.plays)
        end
      end
    end
  end
end
assert(#failures == 0, "not as designed:\n" .. table.concat(failures, "\n"))
