-- Races the 100 m and the 400 m, whose cameras see the infield's field events, drawn at Mid and at High, and holds
-- every drawn frame of the race to the budget of draws and triangles. Prints the most of each.
local flows, matches = require "flows", require "matches"
local MAX_DRAWS, MAX_TRIANGLES = 150, 80000

flows.to_title()
for _, race in ipairs{ { "Ath10n", "Mid" }, { "Ath40n", "High" } } do
  local sport, level = table.unpack(race)
  quality(level)
  local most = { draws = 0, triangles = 0 }
  matches.boot{ sport = sport }
  drawing(true)
  matches.finish("expert", function()
    local frame = stats()
    if match().playing then
      most.draws, most.triangles = math.max(most.draws, frame.draws), math.max(most.triangles, frame.triangles)
    end
  end)
  drawing(false)
  print(("%s at %s: at most %d draws and %d triangles"):format(sport, level, most.draws, most.triangles))
  assert(most.draws <= MAX_DRAWS and most.triangles <= MAX_TRIANGLES, sport .. ": the race is over its budget")
end
