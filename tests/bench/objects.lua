-- playtest: --empty
-- The engine's own cost: a tick over 5,000 objects, of which 500 update.
local meter = require "meter"

for _ = 1, 500 do
  local children = {}
  for i = 1, 9 do children[i] = { name = "Part" } end
  instantiate { children = children, components = { { type = "GameObjectGeometryAddRotation", addYRotationPerSecound = 90 } } }
end
step(10)
local ticks = {}
for i = 1, 600 do ticks[i] = meter.tick() end
meter.at_most("Tick over 5,000 objects, 500 of them updating", meter.sum(ticks) / #ticks, "ms", 0.2)
