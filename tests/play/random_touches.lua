-- Random touches from the first run and from each starting point, and a calm way back to the map after each.
-- Arguments: how many random ticks (by default, one short round), how many for each visit, and which starting points
-- (by default all; else names or their beginnings, split by commas, such as "event:,boss:Rival,result").
-- With MONKEY_SHOT=FILE, a failure leaves a screenshot.
local monkey = require "monkey"

local total, visit = tonumber(arg[1]) or 0, tonumber(arg[2]) or 400
local chosen = arg[3]
local SCREENS = { "options", "before_match", "race", "result", "story", "title", "map", "collection" }
local seen, by_start = {}, {}

local function random_ticks()
  local sum = 0
  for _, ticks in pairs(seen) do sum = sum + ticks end
  return sum
end

local function wanted(start)
  if not chosen then return true end
  for each in chosen:gmatch "[^,]+" do
    if start:sub(1, #each) == each then return true end
  end
end

local function shuffled(list)
  local copy = { table.unpack(list) }
  for i = #copy, 2, -1 do
    local j = math.random(i)
    copy[i], copy[j] = copy[j], copy[i]
  end
  return copy
end

--- Every event and quest must have been seen under way once a whole round has been played.
local function assert_all_played()
  local missing = {}
  for _, name in ipairs(monkey.EVENTS) do
    if not monkey.played[name] then missing[#missing + 1] = name end
  end
  for _, name in ipairs(monkey.QUESTS) do
    if not monkey.played[name] then missing[#missing + 1] = name end
  end
  assert(#missing == 0, "never played: " .. table.concat(missing, ", "))
end

local function run()
  -- One short round gives up each match and quest on the way home: the result start still finishes a race.
  if total == 0 then monkey.play_on = 0 end
  monkey.play(visit * 2, seen)
  monkey.find_way_home()
  local round = {}
  for _, start in ipairs(SCREENS) do round[#round + 1] = start end
  for _, start in ipairs(monkey.add_event_starts()) do round[#round + 1] = start end
  local starts = {}
  for _, start in ipairs(round) do
    if wanted(start) then starts[#starts + 1] = start end
  end
  assert(#starts > 0, "no starting point is called " .. tostring(chosen))
  local rounds = 0
  repeat
    for _, start in ipairs(rounds == 0 and starts or shuffled(starts)) do
      local before = random_ticks()
      monkey.STARTS[start]()
      monkey.play(math.random(visit // 10, visit), seen)
      by_start[start] = (by_start[start] or 0) + random_ticks() - before
      monkey.find_way_home()
    end
    if rounds == 0 and not chosen then assert_all_played() end
    rounds = rounds + 1
  until random_ticks() >= total
end

local function report(title, ticks)
  local names = {}
  for name in pairs(ticks) do names[#names + 1] = name end
  table.sort(names)
  print(title)
  for _, name in ipairs(names) do print(("%10d %s"):format(ticks[name], name)) end
end

local passed, problem = xpcall(run, debug.traceback)
report("random ticks by place:", seen)
report("random ticks after each starting point:", by_start)
report("ticks under way in each event and quest:", monkey.played)
print(("%10d ticks in all, %d of them random"):format(stats().tick, random_ticks()))
if not passed then
  if os.getenv "MONKEY_SHOT" then screenshot(os.getenv "MONKEY_SHOT") end
  error(problem, 0)
end
