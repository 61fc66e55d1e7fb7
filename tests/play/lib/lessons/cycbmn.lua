-- The BMX's first stage: the hold and release at the lamps, the jumps that take care of themselves, the ring gauge and
-- its bolt button, which show from the lamps on, the steering swipe that a bank needs, and the rings.
local facts = require "lesson_facts"

local GAUGE, BOLT = "UILayoutCycbmn/RingGauge/Bar", "UILayoutCycbmn/RingDash/Sp"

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
    [1142] = { shows = { GAUGE } },
    [1144] = {},
    [1146] = { teaches = { "read the ring gauge", "ring dash" }, shows = { GAUGE, BOLT } },
  },
  moment = function() return (inspect "CycbmnPlayer" or {}).m_OnTheBank and "on a bank" or nil end,
}
