-- A climb and a flight at Mid, each drawn every eighth tick in 450 x 800 with the HUD, held to the budget of draws and
-- triangles at their busiest heights, and their figures printed; the undrawn ticks' average is only printed, since
-- times vary with the machine.
local flows = require "flows"
local quests = require "quests"
local MAX_DRAWS, MAX_TRIANGLES = 150, 80000

flows.to_home()
for _, case in ipairs {
  { quest = 708, name = "the jumper's last row", climber = "JumpHopperCharacterController" },
  { quest = 508, name = "the flyer's row", climber = "VerticalScrollingCharacterController" },
} do
  quality("Mid")
  local most, ticks, undrawn, sum, height = { draws = 0, triangles = 0 }, 0, 0, 0, 0
  boot_quest { quest = case.quest, level = 0 }
  quests.finish("expert", "exit", function()
    ticks = ticks + 1
    local q = quest()
    if not q or q.state ~= "Play" then return end
    if ticks % 8 == 0 then
      draw_frame(450, 800)
      local frame = stats()
      if frame.draws > most.draws then height = (inspect(case.climber) or {}).position end
      most.draws, most.triangles = math.max(most.draws, frame.draws), math.max(most.triangles, frame.triangles)
    else
      undrawn, sum = undrawn + 1, sum + stats().tick_ms
    end
  end)
  print(("%s at Mid: at most %d draws (at height %.1f) and %d triangles; %.3f ms a tick undrawn over %d ticks"):format(
    case.name, most.draws, height and height.y or 0, most.triangles, sum / math.max(1, undrawn), undrawn))
  assert(most.draws <= MAX_DRAWS and most.triangles <= MAX_TRIANGLES, case.name .. " is over its drawing budget")
end
