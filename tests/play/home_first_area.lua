-- A new player, by touches alone, from an empty folder through the first area's boss and into the second area.
local flows = require "flows"

local TRIES = 4

flows.to_home()
local tries = 0
while home().area == 1 do
  local id = home().stage
  flows.play_stage(id, arg[1] or "average")
  tries = slot(id).clear and 0 or tries + 1
  assert(tries < TRIES, "an average player cannot clear " .. id)
  assert(tries > 0 or home().stage == slot(id).next, "the map did not move on from " .. id)
end
assert(home().stage == 201 and slot(111).clear)
