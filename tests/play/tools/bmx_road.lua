-- The BMX stage 2-6 from the map, raced to its result, Again, raced again, Again, and then a false start let go 1.9 s
-- into the hold; then round after round of the same with the pause window's Restart taken at every phase of the
-- race: the opening, the lamps, the hold, the false start, the start dash, under way, at the goal and while the
-- result rolls. For a long run under a memory checker; `rounds=N` sets how many rounds follow the first (4 by
-- default), and `draw` draws every tick.
local flows = require "flows"
local map = require "map"
local matches = require "matches"
local results = require "results"

local STAGE = 206
local rounds = 4
for _, argument in ipairs(arg) do
  if argument == "draw" then drawing(true) end
  rounds = tonumber(argument:match "^rounds=(%d+)$") or rounds
end

local STATES = { [0] = "Idle", "Reset", "Ready", "StartInput", "StartDash", "StartMiss", "Move", "Jump", "Trick",
  "LandingDash", "RingDash", "EndRun", "Goal" }
local RACE_START = 1 << 4

local function rider()
  local player = inspect "CycbmnPlayer"
  if not player then return "none", false end
  return STATES[player.m_CurrentState] or "later", player.m_StatusBits & RACE_START ~= 0
end

--- Lessons that the race opens on the way are closed.
local function wait_for_rider(state)
  local calm = 0
  wait_for(function()
    local close = flows.find "UIWindowTutorial/Close"
    if close and close.clickable then tap(close) end
    calm = (not close and not match().paused and rider() == state) and calm + 1 or 0
    return calm >= 20
  end, 30, "the rider to reach " .. state)
end

local function check_faults(what)
  for _, fault in ipairs(faults()) do error(what .. ": " .. fault) end
end

local function pause()
  wait_for(function()
    if flows.find "Window/Resume" then return true end
    local control = flows.find "UIWindowTutorial/Close" or flows.find "UISportsButtonPause/Pause"
    if control and control.clickable then tap(control) end
    step()
    return false
  end, 60, "the pause window")
end

local function restart()
  pause()
  flows.press "Restart"
  flows.press "Yes"
  wait(0.5)
  matches.wait_for_play()
end

--- At the lamps the finger goes down, and is let go `held` seconds later or, without `held`, as the race starts.
local function start(held)
  wait_for_rider "StartInput"
  touch(0, 375, 330)
  if held then
    wait(held)
  else
    wait_for(function() return select(2, rider()) end, 10, "the green lamp")
  end
  release(0)
end

local function place()
  local result = last_result()
  return result and result[1] and result[1].rank + 1
end

local began = os.clock()
local count = { races = 0, restarts = 0, agains = 0, false_starts = 0 }

map.skip_first_match()
map.open_up_to(STAGE)
map.reload()
flows.to_home()
assert(map.start_slot(STAGE) == "SportsBefore", "2-6 did not open its before-match screen")
flows.start_match()
-- Races that end behind the robots, as the idle rider's do (4th).
for race, skill in ipairs { "idle", "idle" } do
  matches.finish(skill)
  count.races = count.races + 1
  print(("race %d: place %s"):format(race, tostring(place())))
  results.leave "Again"
  count.agains = count.agains + 1
  check_faults("race " .. race)
end
start(1.9)
count.false_starts = count.false_starts + 1
wait(0.5)
check_faults "the false start"

--- Each phase at which a round restarts, with what leads up to it.
local PHASES = {
  { "opening", function() end },
  { "lamps", function() wait_for_rider "StartInput" end },
  { "hold", function()
    wait_for_rider "StartInput"
    touch(0, 375, 330)
    wait(0.5)
  end },
  { "false start", function()
    start(0.4)
    wait_for_rider "StartMiss"
    count.false_starts = count.false_starts + 1
  end },
  { "start dash", function()
    start()
    wait_for_rider "StartDash"
  end },
  { "under way", function()
    start()
    wait(2)
  end },
  { "false start, late", function()
    start(1.9)
    count.false_starts = count.false_starts + 1
    wait(0.3)
  end },
}

for round = 1, rounds do
  for _, phase in ipairs(PHASES) do
    phase[2]()
    if phase[1] == "hold" then
      back()
      wait_for(function() return match().paused end, 5, "the pause")
      release(0)
      flows.press "Restart"
      flows.press "Yes"
      wait(0.5)
      matches.wait_for_play()
    else
      restart()
    end
    count.restarts = count.restarts + 1
    check_faults(("round %d, %s"):format(round, phase[1]))
  end
  -- A race begun with a false start, ridden to the goal and restarted there, then ridden again and left by Again
  -- while its result rolls, and once it stands.
  start(round % 2 == 1 and 1.9 or 0.4)
  count.false_starts = count.false_starts + 1
  matches.run_bot(round % 2 == 1 and "average" or "idle", function() return rider() == "Goal" end)
  restart()
  count.restarts = count.restarts + 1
  matches.finish "average"
  count.races = count.races + 1
  wait_for(function()
    local again = flows.find "AgainSlot/Again"
    return again and again.clickable and again
  end, 60, "Again")
  tap(flows.find "AgainSlot/Again")
  count.agains = count.agains + 1
  matches.finish "average"
  count.races = count.races + 1
  results.leave "Again"
  count.agains = count.agains + 1
  check_faults(("round %d"):format(round))
  print(("round %d: %d races, %d restarts, %d Agains, %d false starts, %.0f s"):format(round, count.races,
    count.restarts, count.agains, count.false_starts, os.clock() - began))
end
restart()
matches.retire()
check_faults "the end"
print(("done: %d races, %d restarts, %d Agains, %d false starts, %.0f s of processor"):format(count.races,
  count.restarts, count.agains, count.false_starts, os.clock() - began))
