-- The crane game at Mid, drawn every eighth tick in 450 x 800 with its HUD and the production window, held to the
-- budget of draws and triangles on both rows. Prints the figures; its undrawn ticks' average is only printed, since
-- times vary with the machine. The production window must have been drawn open at least once.
local flows, quests = require "flows", require "quests"
local MAX_DRAWS, MAX_TRIANGLES = 150, 80000

flows.to_home()
for _, id in ipairs { 304, 604 } do
  quality("Mid")
  local most, ticks, undrawn, sum, produced = { draws = 0, triangles = 0 }, 0, 0, 0, 0
  boot_quest { quest = id, level = 0 }
  wait_for(function() return select(2, sequence()) end, 10, "the quest to load")
  quests.finish("expert", nil, function()
    ticks = ticks + 1
    local q = quest()
    if not q or not q.playing then return end
    local view = inspect("UIQuestCraneGameLayoutView")
    local production = view and node(view.path .. "/Productions")
    if ticks % 8 == 0 or (production and production.active and produced < 3) then
      draw_frame(450, 800)
      local frame = stats()
      most.draws, most.triangles = math.max(most.draws, frame.draws), math.max(most.triangles, frame.triangles)
      if production and production.active then produced = produced + 1 end
    else
      undrawn, sum = undrawn + 1, sum + stats().tick_ms
    end
  end)
  local name = ("crane row %d"):format(id)
  print(("%s at Mid: at most %d draws and %d triangles, %d frames with a production; %.3f ms a tick undrawn over %d ticks")
    :format(name, most.draws, most.triangles, produced, sum / undrawn, undrawn))
  assert(produced > 0, name .. " drew no production")
  assert(most.draws <= MAX_DRAWS and most.triangles <= MAX_TRIANGLES, name .. " is over its drawing budget")
end
