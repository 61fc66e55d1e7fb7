-- The BMX's first stage: the hold and release at the lamps, the jumps that take care of themselves, the steering
-- swipe, and the rings.
local facts = require "lesson_facts"

return {
  stage = 206,
  gestures = { facts.guide("hold", "LongTouch"), facts.guide("release", "Release") },
  cards = {
    [1140] = { teaches = { "hold", "release" } },
    [1141] = { teaches = { "steer" } },
    [1142] = { shows = { "UILayoutCycbmn/RingGauge/Bar" } },
    [1144] = {},
  },
}
