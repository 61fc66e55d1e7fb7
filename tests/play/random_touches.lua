-- Random touches from the first run and from each starting point, and a calm way back to the map after each.
-- Arguments: how many random ticks (by default, one short round), and how many for each visit.
-- With MONKEY_SHOT=FILE, a failure leaves a screenshot.
local monkey = require "monkey"

local total, visit = tonumber(arg[1]) or 0, tonumber(arg[2]) or 600
local ROUND = { "options", "before_match", "race", "result", "story", "title", "map", "collection" }
local seen = {}

local function random_ticks()
  local sum = 0
  for _, ticks in pairs(seen) do sum = sum + ticks end
  return sum
end

local function run()
  monkey.play(visit * 2, seen)
  monkey.find_way_home()
  repeat
    for _, start in ipairs(ROUND) do
      monkey.STARTS[start]()
      monkey.play(math.random(visit // 10, visit), seen)
      monkey.find_way_home()
    end
  until random_ticks() >= total
end

local passed, problem = xpcall(run, debug.traceback)
for place, ticks in pairs(seen) do print(("%8d %s"):format(ticks, place)) end
print(("%8d ticks in all, %d of them random"):format(stats().tick, random_ticks()))
if not passed then
  if os.getenv "MONKEY_SHOT" then screenshot(os.getenv "MONKEY_SHOT") end
  error(problem, 0)
end
