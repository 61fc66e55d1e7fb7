-- A result says what happened: a place without a medal is worded as a loss under "Not quite!", and a foul or a
-- missing mark in the table says so. The long jump and archery of a new player who does nothing end last, the jump
-- with three fouls.
local flows, matches, results = require "flows", require "matches", require "results"

--- The visible label of the result screen whose path ends so.
local function shown(path)
  local entry = flows.find(path)
  assert(entry, path .. " is not shown")
  assert(not entry.overflow, path .. " does not fit: " .. entry.text)
  return entry.text
end

flows.to_home()
local BEATEN, FOUL = text(917140), text(917141)
for _, case in ipairs { { stage = 201, record = FOUL }, { stage = 210 } } do
  results.enter(case.stage)
  flows.start_match()
  matches.finish "idle"
  results.wait_for_buttons()
  assert(flows.find "UISportsResultIsClear/Words/Failed", case.stage .. ": the banner is not the failed one")
  assert(shown "Podium/Lose/Label" == BEATEN, case.stage .. ": a loss reads " .. shown "Podium/Lose/Label")
  assert(shown "Runner4/Number" == "4", case.stage .. ": the player is not last")
  if case.record then
    assert(shown "Runner4/Simple/Record" == case.record, case.stage .. ": the record reads " .. shown "Runner4/Simple/Record")
  end
  flows.leave_result()
  wait_for(function() return sequence() == "HomeSequence" and not select(2, sequence()) end, 60, "the map")
end
print("a loss is worded as a loss, and a foul says so")
