-- Clay shooting's sight as a first stage is played: the shells stand beside the sight, so that a clay rising from
-- its trap through the sight is not hidden behind them. Under the sight they covered half of the clays' time in
-- the picture.
local flows = require "flows"

--- Clays under the shells, of every tick that a flying clay shows, at most.
local COVERED = 0.05
--- The shell plate, as the layout sizes it.
local PLATE_W, PLATE_H = 114, 56

local function overlap(a, b)
  return math.abs(a.x - b.x) * 2 < a.w + b.w and math.abs(a.y - b.y) * 2 < a.h + b.h
end

local function shells()
  local counter = inspect("UISportsShotrnBulletCounterController")
  local at = counter and node(counter.path)
  if at and at.active and at.x then return { x = at.x, y = at.y, w = PLATE_W, h = PLATE_H } end
end

flows.to_title()
local shown, covered, beside = 0, 0, nil
flows.play_match { sport = "Shotrn", variation = 1, skill = "average", watch = function()
  local plate = shells()
  if not plate then return end
  local aim = inspect("UISportsShotrnAimController")
  local sight = aim and node(aim.path)
  if sight and sight.x then beside = plate.x - PLATE_W / 2 - sight.x end
  for _, clay in ipairs(inspect_all("ShotrnClay")) do
    local drawn = clay.m_StateName == "Fly" and screen_box(clay.path)
    if drawn then
      shown = shown + 1
      if overlap(drawn, plate) then covered = covered + 1 end
    end
  end
end }
assert(shown > 300, ("the clays showed on %d ticks"):format(shown))
assert(covered <= COVERED * shown,
  ("the shells hid a flying clay on %d of its %d ticks in the picture"):format(covered, shown))
assert(beside and beside > 60, ("the shells stand %s px right of the sight's middle, over its ring"):format(beside))
print(("clays under the shells on %d of %d ticks"):format(covered, shown))
