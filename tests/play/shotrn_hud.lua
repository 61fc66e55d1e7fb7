-- Clay shooting's sight as a first stage is played: the shells and the "Reloading" chip stand beside the sight, so
-- that a clay leaving its trap and rising through the sight is not hidden behind them. Under the sight the shells
-- covered half of the clays' time in the picture, and the chip lay over the traps.
local flows, matches = require "flows", require "matches"

--- Clays under a part, of every tick that a flying clay shows while the part does, at most.
local COVERED = 0.02
--- The parts, by the controller that shows them and the size that the layout gives them.
local PARTS = {
  { "the shells", "UISportsShotrnBulletCounterController", 114, 56 },
  { "the reloading chip", "UISportsShotrnReloadingController", 220, 56 },
}

local function overlap(a, b)
  return math.abs(a.x - b.x) * 2 < a.w + b.w and math.abs(a.y - b.y) * 2 < a.h + b.h
end

local function shown(part)
  local controller = inspect(part[2])
  local at = controller and node(controller.path)
  if at and at.active and at.x and (part[2] ~= "UISportsShotrnReloadingController" or controller.m_IsReloading) then
    return { x = at.x, y = at.y, w = part[3], h = part[4] }
  end
end

flows.to_title()
local seen, covered, beside = {}, {}, nil
local function measure()
  local aim = inspect("UISportsShotrnAimController")
  local sight = aim and node(aim.path)
  local clays = {}
  for _, clay in ipairs(inspect_all("ShotrnClay")) do
    clays[#clays + 1] = clay.m_StateName == "Fly" and screen_box(clay.path) or nil
  end
  for _, part in ipairs(PARTS) do
    local box = shown(part)
    if box then
      if part[2] == PARTS[1][2] and sight and sight.x then beside = box.x - box.w / 2 - sight.x end
      for _, drawn in ipairs(clays) do
        seen[part[1]] = (seen[part[1]] or 0) + 1
        if overlap(drawn, box) then covered[part[1]] = (covered[part[1]] or 0) + 1 end
      end
    end
  end
end

-- The average player, who breaks most clays and seldom reloads with one in the air.
flows.play_match { sport = "Shotrn", variation = 1, skill = "average", watch = measure }
-- A new player who fires blind, holding and lifting the finger in turn, and so reloads while clays fly.
matches.boot { sport = "Shotrn", variation = 1 }
matches.wait_for_play()
for cycle = 1, 60 do
  touch(0, 375, 950 + cycle % 3 * 40)
  for _ = 1, 24 do step(); measure() end
  release(0)
  for _ = 1, 12 do
    step()
    measure()
    if match() and match().tutorial then matches.close_tutorial() end
  end
end

for _, part in ipairs(PARTS) do
  local name, ticks, hidden = part[1], seen[part[1]] or 0, covered[part[1]] or 0
  assert(ticks > 30, ("flying clays showed beside %s on %d ticks"):format(name, ticks))
  assert(hidden <= COVERED * ticks, ("%s hid a flying clay on %d of %d ticks"):format(name, hidden, ticks))
  print(("%s: over a flying clay on %d of %d ticks"):format(name, hidden, ticks))
end
assert(beside and beside > 60, ("the shells stand %s px right of the sight's middle, over its ring"):format(beside))
