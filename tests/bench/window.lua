-- playtest: --window
-- At the real pace, in a window at Mid quality: from the title to the map, through a stage, and back.
local flows = require "flows"
local meter = require "meter"

flows.to_home()
flows.play_stage(101, "expert")
flows.play_stage(102, "expert")
open "Title"
flows.wait_for_screen "Title"
quality "Mid"
drawing(true)
wait(1)
local idle = meter.join(meter.record(function() wait(2) end))
local stretches = meter.record(function()
  tap(375, 700)
  flows.wait_for_screen "HomeSequence"
  flows.to_home()
  for _, way in ipairs { 1, -1, 1, -1 } do swipe(375 - 200 * way, 667, 375 + 200 * way, 667, 0.7) end
  flows.play_stage(103, "expert")
end)

for _, name in ipairs { "home map", "race" } do
  local part = meter.join(stretches, name)
  meter.at_least(("Frame rate of the %s, 450 x 800 at Mid"):format(name), #part.frames / part.seconds, "fps", 29.5)
  meter.note("a frame takes %.1f ms (median) and %.0f ms of all processors", meter.percentile(part.frames, 50), 1000 * part.busy / #part.frames)
end
local race = meter.join(stretches, "race")
meter.at_most("Draws of a race with its HUD, most", race.draws, "", 150)
meter.at_most("Triangles of a race with its HUD, most", race.triangles, "", 80000)
local change, stall = meter.worst(stretches, function(s) return s.name == "change" and meter.percentile(s.frames, 100) end)
meter.at_most(("Longest frame of a screen change (to %s)"):format(change.screen), stall, "ms", 150)
meter.at_most("Share of the time that the game's thread runs, on the title", 100 * idle.thread_busy / idle.seconds, "%", 50)
meter.note("longest frame of the race %.0f ms; %.0f MB resident with the software driver", meter.percentile(race.frames, 100), meter.join(stretches).rss_mb)
