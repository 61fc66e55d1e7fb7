-- Races the 100 m and the 400 m, whose cameras see the infield's field events, at Mid and at High, drawing every
-- eighth tick of the race, and holds each of those frames to the budget of draws and triangles. Prints the most.
local flows, matches = require "flows", require "matches"
local MAX_DRAWS, MAX_TRIANGLES = 150, 80000

flows.to_title()
for _, race in ipairs{ { "Ath10n", "Mid" }, { "Ath40n", "High" } } do
  local sport, level = table.unpack(race)
  quality(level)
  local most, ticks = { draws = 0, triangles = 0 }, 0
  matches.boot{ sport = sport }
  matches.finish("expert", function()
    ticks = ticks + 1
    if ticks % 8 == 0 and match().playing then
      draw_frame(450, 800)
      local frame = stats()
      most.draws, most.triangles = math.max(most.draws, frame.draws), math.max(most.triangles, frame.triangles)
    end
  end)
  print(("%s at %s: at most %d draws and %d triangles"):format(sport, level, most.draws, most.triangles))
  assert(most.draws <= MAX_DRAWS and most.triangles <= MAX_TRIANGLES, sport .. ": the race is over its budget")
end
