-- Fifty matches in a row, after one of each has filled the caches: of every event and quest in turn, or of those
-- that the arguments name. The objects and memory are taken at the start of the same match before and after.
local flows, meter, events = require "flows", require "meter", require "all_events"

local MATCHES = 50
local chosen = events.chosen(arg)

--- Plays `count` matches in turn from the chosen events, then starts the first again and returns its figures.
local function play(count)
  for i = 1, count do events.play(chosen[(i - 1) % #chosen + 1]) end
  events.start(chosen[1])
  collectgarbage()
  local now = stats()
  events.finish(chosen[1])
  return now
end

flows.to_home()
local started = clocks().wall
local before = play(#chosen)
local after = play(MATCHES)
local label = #chosen == 1 and chosen[1].name or "events in turn"
meter.at_most(("Objects added by %d matches (%s)"):format(MATCHES, label), after.objects - before.objects, "", 0)
meter.at_most(("Memory added by %d matches (%s)"):format(MATCHES, label), after.rss_mb - before.rss_mb, "MB", 5)
meter.note("%d matches in %.0f s", MATCHES + #chosen + 2, (clocks().wall - started) / 1000)
