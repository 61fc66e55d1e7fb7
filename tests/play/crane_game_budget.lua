-- The crane game at Mid, drawn every eighth tick in 450 x 800 with its HUD and the production window, held to the
-- budget of draws and triangles on both rows, and prints the figures. The production window must have been drawn
-- open at least once.
local flows, quests, budget = require "flows", require "quests", require "budget"

flows.to_home()
for _, id in ipairs { 304, 604 } do
  quality("Mid")
  local meter, produced = budget.meter(), 0
  boot_quest { quest = id, level = 0 }
  wait_for(function() return select(2, sequence()) end, 10, "the quest to load")
  quests.finish("expert", nil, function()
    local q = quest()
    if not q or not q.playing then return end
    local view = inspect("UIQuestCraneGameLayoutView")
    local production = view and node(view.path .. "/Productions")
    if production and production.active and produced < 3 then
      meter.draw()
      produced = produced + 1
    else
      meter.sample(8)
    end
  end)
  local name = ("crane row %d"):format(id)
  meter.check(name, (", %d frames with a production"):format(produced))
  assert(produced > 0, name .. " drew no production")
end
