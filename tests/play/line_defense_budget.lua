-- A defence of each row at Mid, played by the expert, drawn every eighth tick in 450 x 800 with its HUD and the most
-- robots on the field, held to the budget of draws and triangles, and prints the figures.
local flows, budget = require "flows", require "budget"

flows.to_home()
for _, id in ipairs { 409, 612 } do
  quality("Mid")
  local meter, crowd = budget.meter(), 0
  flows.play_quest { quest = id, level = 0, skill = "expert", watch = function()
    local q = quest()
    if not (q and q.state == "Play" and not q.paused) then return end
    local robots = 0
    for _, enemy in ipairs(inspect_all("QuestLineDefense::EnemyCharacter")) do
      if node(enemy.path).active and enemy.m_HitPoint > 0 then robots = robots + 1 end
    end
    crowd = math.max(crowd, robots)
    meter.sample(8)
  end }
  meter.check(("line defence %d"):format(id), (" with up to %d robots"):format(crowd))
end
