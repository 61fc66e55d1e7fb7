-- A loss is worded as a loss: a new player who does nothing ends the long jump and the archery last, and the heading
-- under him says so beneath "Not quite!". Every text fits its box.
local flows, matches, results = require "flows", require "matches", require "results"

--- The visible label of the result screen whose path ends so.
local function shown(path)
  local entry = flows.find(path)
  assert(entry, path .. " is not shown")
  assert(not entry.overflow, path .. " does not fit: " .. entry.text)
  return entry.text
end

flows.to_home()
local BEATEN = text(917102)
for _, stage in ipairs { 201, 210 } do
  results.enter(stage)
  flows.start_match()
  matches.finish "idle"
  results.wait_for_buttons()
  assert(flows.find "UISportsResultIsClear/Words/Failed", stage .. ": the banner is not the failed one")
  assert(shown "Runner4/Number" == "4", stage .. ": the player is not last")
  assert(shown "Podium/Lose/Label" == BEATEN, stage .. ": a loss reads " .. shown "Podium/Lose/Label")
  flows.leave_result()
  wait_for(function() return sequence() == "HomeSequence" and not select(2, sequence()) end, 60, "the map")
end
print("a loss is worded as a loss")
