-- Twenty restarts leave as many objects as the first.
local flows = require "flows"
local matches = require "matches"

flows.to_title()
matches.boot{ sport = "Athhun" }
local objects
for restart = 1, 20 do
  flows.press "UISportsButtonPause/Pause"
  flows.press "Restart"
  flows.press "Yes"
  matches.wait_for_play()
  wait(0.5)
  objects = objects or stats().objects
  assert(stats().objects == objects, ("restart %d has %d objects, not %d"):format(restart, stats().objects, objects))
end

