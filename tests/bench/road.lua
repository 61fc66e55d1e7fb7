-- Undrawn: the first run, the map, and three stages with their stories and results.
local flows = require "flows"
local meter = require "meter"

local stretches = meter.record(function()
  flows.to_home()
  for id = 101, 103 do flows.play_stage(id, "expert") end
end)

local change, work = meter.worst(stretches, function(s) return s.name == "change" and meter.sum(s.ticks) end)
meter.at_most(("Heaviest screen change (to %s)"):format(change.screen), work, "ms", 100)
local spiky, longest = meter.worst(stretches, function(s) return s.name ~= "change" and meter.percentile(s.ticks, 100) end)
meter.at_most(("Longest tick between changes (%s)"):format(spiky.name), longest, "ms", 12)
for _, name in ipairs { "home map", "race" } do
  local ticks = meter.join(stretches, name).ticks
  meter.at_most(("Tick of the %s, average"):format(name), meter.sum(ticks) / #ticks, "ms", 1)
  meter.at_most(("Tick of the %s, 99th percentile"):format(name), meter.percentile(ticks, 99), "ms", 3)
end
meter.at_most("Resident memory, undrawn", meter.join(stretches).rss_mb, "MB", 150)
