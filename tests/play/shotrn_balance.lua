-- Who wins clay shooting, as the map boots its stages: the first and the hardest. Arguments: the seeds ("61,62").
local balance = require "balance"
local flows = require "flows"

local FIRST, HARDEST = 305, 510
local SEEDS = arg[1] or "61,62"
local CASES = {
  { stage = FIRST, skill = "idle", wins = false }, { stage = FIRST, skill = "average", wins = true },
  { stage = HARDEST, skill = "average", wins = false }, { stage = HARDEST, skill = "expert", wins = true },
}

flows.to_title()
for seed in SEEDS:gmatch "%d+" do
  for _, case in ipairs(CASES) do
    local result = balance.play(case.stage, case.skill, tonumber(seed))
    local user = result[1]
    local outcome = ("stage %d, %s, seed %s: place %d with %s"):format(case.stage, case.skill, seed, user.rank + 1, user.text)
    print(outcome)
    assert((user.rank == 0) == case.wins, outcome)
  end
end
