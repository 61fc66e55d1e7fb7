-- Who wins the climbing walls. Arguments: how many races of each case (1), and the walls to climb ("0235"). The
-- computer climbers of a variation rise to the goal times of the stage that climbs that wall.
local flows = require "flows"

local ROUNDS, VARIATIONS = tonumber(arg[1] or 1), arg[2] or "05"
--- The easiest wall is 0 and the hardest 5; places are 0 (first) to 3.
local CASES = {
  { skill = "idle", walls = { [0] = { 3, 3 }, [5] = { 3, 3 } } },
  { skill = "average", walls = { [0] = { 0, 0 }, [5] = { 1, 3 } } },
  { skill = "expert", walls = { [0] = { 0, 0 }, [2] = { 0, 0 }, [3] = { 0, 0 }, [5] = { 0, 0 } } },
}
--- An expert's time on each wall, in seconds.
local RECORDS = { [0] = { 2.5, 6 }, [2] = { 8, 14 }, [3] = { 9, 15 }, [5] = { 22, 33 } }

local function climb(variation, case)
  local user = flows.play_match{ sport = "Spocln", variation = variation, skill = case.skill }[1]
  local seconds = user.record / 1000
  local outcome = ("wall %d, %s: place %d in %s"):format(variation, case.skill, user.rank + 1, user.text or seconds)
  print(outcome)
  local places = case.walls[variation]
  if places then assert(user.rank >= places[1] and user.rank <= places[2], outcome) end
  if case.skill == "expert" and RECORDS[variation] then
    assert(seconds >= RECORDS[variation][1] and seconds <= RECORDS[variation][2], outcome)
  end
  if case.skill == "idle" then assert(user.record == -1, outcome .. ": a climber who does nothing does not reach the goal") end
end

flows.to_title()
for _ = 1, ROUNDS do
  for _, case in ipairs(CASES) do
    for variation in VARIATIONS:gmatch "%d" do climb(tonumber(variation), case) end
  end
end
