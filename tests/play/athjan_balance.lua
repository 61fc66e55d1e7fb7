-- Who wins the javelin's stages, booted as the map boots them, on seeds that its tuning never saw. Arguments: the
-- seeds ("31-33").
local balance = require "balance"
local flows = require "flows"

local from, to = (arg[1] or "31-33"):match "^(%d+)-(%d+)$"
--- Places (0 first) that each skill must reach on a stage, and the metres of its best throw.
local CASES = {
  { stage = 205, skill = "idle", from = 3, to = 3 },
  { stage = 205, skill = "average", from = 0, to = 0, metres = { 40, 110 } },
  { stage = 205, skill = "expert", from = 0, to = 0, metres = { 80, 115 } },
  { stage = 513, skill = "average", from = 1, to = 3, metres = { 10, 70 } },
  { stage = 513, skill = "expert", from = 0, to = 0, metres = { 72, 95 } },
  { stage = 307, skill = "expert", from = 0, to = 0 },
}

flows.to_title()
for seed = tonumber(from), tonumber(to) do
  for _, case in ipairs(CASES) do
    local user = balance.play(case.stage, case.skill, seed)[1]
    local outcome = ("stage %d, %s, seed %d: place %d with %s"):format(case.stage, case.skill, seed, user.rank + 1,
      user.text)
    print(outcome)
    assert(user.rank >= case.from and user.rank <= case.to, outcome)
    if case.metres then
      local metres = user.record / 100000
      assert(metres >= case.metres[1] and metres <= case.metres[2], outcome)
    end
  end
end
