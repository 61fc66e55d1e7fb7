-- Losing: relief comes after enough fails, is refused when TP are short, and is sold once. Give a folder for pictures.
local flows, matches, results = require "flows", require "matches", require "results"
local look, text = flows.look, results.text
local STAGE, FAILS_FOR_RELIEF, COST = 102, 3, 60

local function lose()
  assert(matches.finish("idle")[1].rank == 3)
  return table.concat(results.wait_for_buttons())
end

flows.to_title()
results.enter(STAGE)
results.start_match()
for fails = 1, FAILS_FOR_RELIEF + 1 do
  if fails > 1 then results.leave "Again" end
  assert(lose() == (fails == FAILS_FOR_RELIEF and "A helping hand" or ""))
  assert(text "Words/Failed" and (flows.find "HelpSlot/Help" ~= nil) == (fails >= FAILS_FOR_RELIEF))
end
look "loss"

store_tp(COST - 1)
results.leave "Help"
look "relief_short"
assert(not flows.find "Yes")
back()
wait(0.3)

store_tp(COST)
results.leave "Help"
store_tp(COST - 1)
flows.press "Yes"
assert(not saved_stage(STAGE).cleared and saved_stage(STAGE).tp == COST - 1, "the balance is checked on paying")

store_tp(COST + 5)
results.leave "Help"
look "relief"
flows.press "Yes"
flows.wait_for_screen "HomeSequence"
assert(saved_stage(STAGE).cleared and saved_stage(STAGE).tp == 5)

results.enter(STAGE)
assert(node("Rank/Paid").active)
results.start_match()
lose()
assert(not flows.find "HelpSlot/Help", "relief is not sold twice")
