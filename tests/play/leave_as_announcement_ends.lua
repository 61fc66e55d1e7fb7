-- A match left from the pause window just as an announcement ends: the HUD goes at the end of the tick in which the
-- match closes, and the announcement, ending in that tick, called back into the match that was no longer there. The
-- long jump's Start calls for its music and tutorial as it ends. The pause lands on each of its last ticks in turn.
local flows = require "flows"
local matches = require "matches"

local function showing() return (node "UILayoutAthljn/Announces/Start" or {}).active end

local function to_the_start()
  matches.boot { sport = "Athljn" }
  matches.wait_for_play()
  wait_for(showing, 30, "the Start announcement")
end

flows.to_title()
to_the_start()
local began = stats().tick
wait_for(function() return not showing() end, 10, "the Start announcement to end")
local length = stats().tick - began
matches.retire()
flows.to_home()

for late = length - 4, length - 1 do
  to_the_start()
  step(late - 1)
  tap "UISportsButtonPause/Pause"
  flows.press "Retire"
  flows.press "Yes"
  flows.to_home()
  for _, fault in ipairs(faults()) do error(("paused %d ticks into the announcement: %s"):format(late, fault), 0) end
end
