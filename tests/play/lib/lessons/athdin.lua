-- The hammer throw's first stage: the charge and the sector before the first throw, and the release as the main
-- turns begin, before the meter, the count and the slow turn that it tells of.
local facts = require "lesson_facts"

--- Values of `AthdinPlayer::State`.
local SPIN_MAIN = 3

return {
  stage = 302,
  gestures = { facts.guide("tap fast", "RepeatedTap"), facts.guide("tap", "Touch") },
  cards = {
    [1080] = { teaches = { "tap fast" } },
    [1082] = {},
    [1081] = { teaches = { "tap" }, shows = { facts.state("AthdinPlayer", { m_CurrentState = SPIN_MAIN }) } },
  },
}
