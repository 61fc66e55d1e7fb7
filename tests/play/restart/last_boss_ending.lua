-- A game that ends on the last boss's result still shows all that the clear brings when it starts again. Run twice on
-- one user folder: with "first", the bot beats the last boss and the game ends while the result waits for a tap; with
-- "again", the map shows the clear, the area's banner, the story, the ending and the new athlete.
local flows, map = require "flows", require "map"
local matches, results = require "matches", require "results"
local LAST_BOSS = 714

if arg[1] == "first" then
  flows.first_run()
  map.settle()
  map.open_up_to(LAST_BOSS)
  map.reload()
  map.settle()
  for _ = 1, 3 do
    map.start_slot(LAST_BOSS)
    flows.start_match()
    matches.finish "expert"
    if saved_stage(LAST_BOSS).cleared then break end
    flows.leave_result()
    map.settle()
  end
  assert(saved_stage(LAST_BOSS).cleared, "the bot did not beat the last boss in three tries")
  results.wait_for_buttons()
  wait(2)
  return
end

local shown, last = {}, nil
flows.first_run()
map.settle(function(now)
  if now.state ~= last then shown[now.state] = true end
  last = now.state
end)
for _, state in ipairs { "ClearStageAndQuestBefore", "Story", "ClearAreaBefore", "Ending", "GoldMedalMessage",
  "NortifyBossGet" } do
  assert(shown[state], state .. " did not show after the game started again")
end
