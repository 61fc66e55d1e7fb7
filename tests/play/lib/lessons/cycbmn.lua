-- The BMX's first stage: the hold and release at the lamps, the jumps that take care of themselves, the steering
-- swipe that a bank needs, and the rings.
local facts = require "lesson_facts"

return {
  stage = 206,
  gestures = {
    facts.guide("hold", "LongTouch"),
    facts.guide("release", "Release"),
    -- Off the banks the bike follows the course by itself; on one the rider must steer round it.
    { name = "steer", needed = function() return (inspect "CycbmnPlayer" or {}).m_OnTheBank == true end },
  },
  cards = {
    [1140] = { teaches = { "hold", "release" } },
    [1141] = { teaches = { "steer" } },
    [1142] = { shows = { "UILayoutCycbmn/RingGauge/Bar" } },
    [1144] = {},
  },
  moment = function() return (inspect "CycbmnPlayer" or {}).m_OnTheBank and "on a bank" or nil end,
}
