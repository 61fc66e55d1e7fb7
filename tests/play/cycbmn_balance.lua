-- playtest: --seed 4
-- Who wins the BMX race. Arguments: how many races of each case (1), and the courses to ride ("0123"). The expert rides
-- with the special action unlocked, which opens its tricks; the others do not trick. One race a case is a sample:
-- about one race in thirty falls the other way (docs/bmx.md), so sweeps over seeds are run by hand with --seed.
local flows = require "flows"

local ROUNDS, VARIATIONS = tonumber(arg[1] or 1), arg[2] or "0123"
--- Places are 0 (first) to 3, for each course.
local CASES = {
  { skill = "idle", level = 50, places = { 3, 3 } },
  { skill = "average", level = 10, places = { 0, 0 } },
  { skill = "average", level = 99, places = { 1, 3 } },
  { skill = "expert", level = 99, places = { 0, 0 }, special = true },
}
--- The user's time, in seconds, that a race of each skill lies within.
local TIMES = { idle = { 33, 45 }, average = { 29, 37 }, expert = { 26, 32 } }

local function race(variation, case)
  local user = flows.play_match{ sport = "Cycbmn", variation = variation, com_level = case.level, skill = case.skill,
    special = case.special }[1]
  local seconds = user.record / 1000
  local outcome = ("course %d, %s against level %d: place %d in %s"):format(variation, case.skill, case.level, user.rank + 1,
    user.text or seconds)
  print(outcome)
  assert(user.rank >= case.places[1] and user.rank <= case.places[2], outcome)
  local times = TIMES[case.skill]
  assert(seconds >= times[1] and seconds <= times[2], outcome .. ": the time is out of its range")
end

flows.to_title()
for _ = 1, ROUNDS do
  for _, case in ipairs(CASES) do
    for variation in VARIATIONS:gmatch "%d" do race(tonumber(variation), case) end
  end
end
