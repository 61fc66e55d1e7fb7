-- The BMX's first stage: the hold and release at the lamps, the jumps that take care of themselves, the ring gauge and
-- its bolt button, which show from the lamps on, the steering swipe that a bank needs, and the rings, whose card opens
-- at the rider's first ring, when no red one need be in sight, and may come after the last of them.
local facts = require "lesson_facts"

local GAUGE, BOLT = "UILayoutCycbmn/RingGauge/Bar", "UILayoutCycbmn/RingDash/Sp"
--- `ObjectType::Ring_Red`.
local RED_RING = 13

--- Whether a red ring that is still to be taken is drawn on the screen.
local function red_ring_seen()
  for _, ring in ipairs(inspect_all "CycbmnRing") do
    if ring.active and ring.m_ObjectType == RED_RING and screen_box(ring.path) then return true end
  end
  return false
end

--- The bolt button has lit: a ring dash is there to be had.
local function bolt_lit()
  local usable = node "UILayoutCycbmn/RingDash/Usable"
  return usable ~= nil and usable.active
end

return {
  stage = 206,
  gestures = {
    facts.guide("hold", "LongTouch"),
    facts.guide("release", "Release"),
    -- Off the banks the bike follows the course by itself; on one the rider must steer round it.
    { name = "steer", needed = function() return (inspect "CycbmnPlayer" or {}).m_OnTheBank == true end },
    -- What the gauge beside the race is, once it shows.
    { name = "read the ring gauge", needed = function() return facts.on_screen(GAUGE) end },
    { name = "ring dash", optional = true, needed = bolt_lit },
  },
  cards = {
    [1140] = { teaches = { "hold", "release" } },
    [1141] = { teaches = { "steer" } },
    [1142] = { shows = { GAUGE, facts.to_come(red_ring_seen, "red ring", "along the course") } },
    [1144] = {},
    [1146] = { teaches = { "read the ring gauge", "ring dash" }, shows = { GAUGE, BOLT } },
  },
  moment = function() return (inspect "CycbmnPlayer" or {}).m_OnTheBank and "on a bank" or nil end,
}
