-- Who wins the four track sports. Arguments: how many races of each kind (1), and the hurdle variations ("0").
local flows = require "flows"

local ROUNDS, VARIATIONS = tonumber(arg[1] or 1), arg[2] or "0"
local CASES = {
  { skill = "idle", level = 50, from = 3, to = 3 }, { skill = "average", level = 10, from = 0, to = 0 },
  { skill = "average", level = 99, from = 1, to = 3 }, { skill = "expert", level = 99, from = 0, to = 0 },
}
--- An expert's time, in seconds.
local RECORDS = { Ath10n = { 9, 11 }, Ath20n = { 18.5, 21 }, Ath40n = { 42, 47 }, Athhun = { 41, 47 } }

local function race(sport, variation, case)
  local user = flows.play_match{ sport = sport, variation = variation, com_level = case.level, skill = case.skill }[1]
  local seconds = user.record / 1000
  local outcome = ("%s %d, %s against level %d: place %d in %.3f"):format(sport, variation, case.skill, case.level,
    user.rank + 1, seconds)
  assert(user.rank >= case.from and user.rank <= case.to, outcome)
  assert(case.skill ~= "expert" or seconds >= RECORDS[sport][1] and seconds <= RECORDS[sport][2], outcome)
end

flows.to_title()
for _ = 1, ROUNDS do
  for _, case in ipairs(CASES) do
    for _, sport in ipairs{ "Ath10n", "Ath20n", "Ath40n" } do race(sport, 0, case) end
    for variation in VARIATIONS:gmatch "%d" do race("Athhun", tonumber(variation), case) end
  end
end
