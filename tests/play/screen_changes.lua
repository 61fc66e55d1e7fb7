-- How long, in game time, the changes round a match take, from the touch that asks for one until the next screen
-- takes a touch, and the wall clock that a run without drawing spends on it. The before-match screen, the play and the
-- map each hold their loading tips up for three seconds and fade for a tenth of a second either way; what goes beyond
-- that is loading or idle ticks.
local flows, map, results = require "flows", require "map", require "results"

--- Game seconds that each change may take: the tips, both fades, a window's opening and some room.
local BOUNDS = { ["map to before-match"] = 3.5, ["before-match to play"] = 3.5, ["result to map"] = 3.5 }

--- The tips hold a change back for this long, and the fades take a tenth of a second each.
local TIPS, FADES = 3, 0.2

--- Taps `entry` and steps until `ready()`, printing the game seconds in between and those in which the loading tips
--- were up; what the tips and fades do not explain is loading or idle ticks.
local function change(name, entry, ready)
  local from, wall, tips_from, tips_to = stats().tick, clocks().wall, nil, nil
  tap(entry)
  wait_for(function()
    if (node "First/UI/Fade/UICommonTips" or {}).active then
      tips_from, tips_to = tips_from or stats().tick, stats().tick
    end
    return ready()
  end, 30, name)
  local seconds = (stats().tick - from) / 60
  assert(tips_from, name .. " shows no tips")
  local before, up = (tips_from - from) / 60, (tips_to - tips_from + 1) / 60
  local rest = seconds - up - FADES
  print(("%-22s %5.2f s of game time: %4.2f s to the tips, %4.2f s of tips, %4.2f s besides the tips and fades; " ..
    "%4.0f ms of wall clock here"):format(name, seconds, before, up, rest, clocks().wall - wall))
  assert(seconds <= BOUNDS[name], ("%s takes %.2f s, more than %.2f"):format(name, seconds, BOUNDS[name]))
  assert(up >= TIPS and up <= TIPS + 0.1, ("%s holds the tips up for %.2f s"):format(name, up))
  assert(rest <= 0.25, ("%s spends %.2f s on loading or idle ticks"):format(name, rest))
end

local function clickable(path)
  return function() return (flows.find(path) or {}).clickable end
end

local function settled(screen)
  return function()
    local current, changing = sequence()
    return current == screen and not changing
  end
end

map.skip_first_match()
map.settle()
map.go_to(102)
local ok = ("Slot%d/Symbol/SelectWindow/Ok"):format(home().stage)
wait_for(clickable(ok), 10, "the stage's button")
wait(0.25)
-- Settled first, since a look at the controls costs the script more than a tick costs the game.
change("map to before-match", flows.find(ok), function()
  return settled "SportsBefore"() and clickable "UISportsBefore/Body/Buttons/Start"()
end)

results.close_guide()
wait_for(clickable "UISportsBefore/Body/Buttons/Start", 10, "Start")
wait(0.25)
change("before-match to play", flows.find "UISportsBefore/Body/Buttons/Start", function()
  return settled "SportsSequence"() and match().playing
end)

require("matches").finish "expert"
results.wait_for_buttons()
change("result to map", flows.find "NextSlot/Next", settled "HomeSequence")
