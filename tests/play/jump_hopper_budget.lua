-- A climb and a flight at Mid, each drawn every eighth tick in 450 x 800 with the HUD, held to the budget of draws and
-- triangles at their busiest heights, and their figures printed.
local flows, quests, budget = require "flows", require "quests", require "budget"

flows.to_home()
for _, case in ipairs {
  { quest = 708, name = "the jumper's last row", climber = "JumpHopperCharacterController" },
  { quest = 508, name = "the flyer's row", climber = "VerticalScrollingCharacterController" },
} do
  quality("Mid")
  local meter, height, most = budget.meter(), nil, 0
  boot_quest { quest = case.quest, level = 0 }
  quests.finish("expert", "exit", function()
    local q = quest()
    if not q or q.state ~= "Play" then return end
    meter.sample(8)
    local drawn = meter.views.play
    if drawn and drawn.draws > most then
      most, height = drawn.draws, (inspect(case.climber) or {}).position
    end
  end)
  meter.check(case.name, (", the most draws at height %.1f"):format(height and height.y or 0))
end
