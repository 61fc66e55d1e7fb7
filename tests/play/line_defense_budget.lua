-- A defence of each row at Mid, played by the expert, drawn every eighth tick in 450 x 800 with its HUD and the most
-- robots on the field, held to the budget of draws and triangles. Prints the figures; its undrawn ticks' average is
-- only printed, since times vary with the machine.
local flows = require "flows"
local MAX_DRAWS, MAX_TRIANGLES = 150, 80000

flows.to_home()
for _, id in ipairs { 409, 612 } do
  quality("Mid")
  local most, ticks, undrawn, sum, crowd = { draws = 0, triangles = 0 }, 0, 0, 0, 0
  flows.play_quest { quest = id, level = 0, skill = "expert", watch = function()
    ticks = ticks + 1
    local q = quest()
    if not (q and q.state == "Play" and not q.paused) then return end
    if ticks % 8 == 0 then
      local robots = 0
      for _, enemy in ipairs(inspect_all("QuestLineDefense::EnemyCharacter")) do
        if node(enemy.path).active and enemy.m_HitPoint > 0 then robots = robots + 1 end
      end
      crowd = math.max(crowd, robots)
      draw_frame(450, 800)
      local frame = stats()
      most.draws, most.triangles = math.max(most.draws, frame.draws), math.max(most.triangles, frame.triangles)
    else
      undrawn, sum = undrawn + 1, sum + stats().tick_ms
    end
  end }
  print(("line defence %d at Mid: at most %d draws and %d triangles with up to %d robots; %.3f ms a tick undrawn over %d ticks")
    :format(id, most.draws, most.triangles, crowd, sum / undrawn, undrawn))
  assert(os.getenv("NOASSERT") or most.draws <= MAX_DRAWS and most.triangles <= MAX_TRIANGLES, id .. " is over its drawing budget")
end
