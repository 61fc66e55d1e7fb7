-- Each puzzle quest and the crane game from its slot on the map, as a player reaches it: entered by a tap, played by its bot, left by the
-- result, and counted as cleared when the player is back on the map.
local flows = require "flows"
local map = require "map"

map.skip_first_match()
flows.to_home()
for _, id in ipairs { 104, 204, 304, 308 } do
  map.open_up_to(id)
  map.reload()
  flows.to_home()
  assert(slot(id).open, id .. " did not open")
  local result = flows.play_stage(id, "expert")
  assert(result and result.id == id and result.success, id .. " was not won")
  assert(slot(id).clear, id .. " is not counted as cleared")
  assert(not quest(), "the quest screen is still there")
  print(("%d won from the map, and cleared"):format(id))
end
