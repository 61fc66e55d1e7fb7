-- Who wins the puzzle quests on each campaign row. Arguments: rounds of each case (1), and the kinds to play
-- ("pelmanism,quiz,electronic_lock").
local flows = require "flows"

local ROUNDS = tonumber(arg[1] or 1)
local KINDS = arg[2] or "pelmanism,quiz,electronic_lock"
--- The campaign rows of each kind, first to last.
local ROWS = { pelmanism = { 104, 404 }, quiz = { 204, 412 }, electronic_lock = { 308, 504, 704 } }

--- What must happen on a row: `first` and `last` pick the rows, nil means every row.
local CASES = {
  { skill = "idle", level = 0, wins = false },
  { skill = "average", level = 0, wins = true, row = "first" },
  { skill = "average", level = 0, wins = false, row = "last" },
  { skill = "average", level = 2, wins = true, row = "last" },
  { skill = "expert", level = 0, wins = true },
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
        local result = flows.play_quest { quest = id, level = case.level, skill = case.skill }
        local line = ("%s %d level %d, %s: %s"):format(kind, id, case.level, case.skill, result.success and "won" or "lost")
        print(line)
        if result.success ~= case.wins then failures[#failures + 1] = line end
      end
    end
  end
end
assert(#failures == 0, "not as designed:\n" .. table.concat(failures, "\n"))
