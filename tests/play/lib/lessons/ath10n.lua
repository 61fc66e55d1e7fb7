-- The sprints' first stages: the 100 m teaches the start and the spurt; the 200 m and the 400 m, after the 100 m has
-- given the special start, teach that and their own long spurts.
local facts = require "lesson_facts"

return {
  stages = { Ath10n = 102, Ath20n = 105, Ath40n = 108 },
  gestures = { facts.guide("hold", "LongTouch"), facts.guide("release", "Release"), facts.guide("tap fast", "RepeatedTap") },
  cards = {
    [1010] = { teaches = { "hold", "release" } },
    [1011] = { teaches = { "tap fast" }, shows = { facts.line_near("Ath10nPlayer", 10, 0.25) } },
    [1012] = { shows = { facts.special(110) } },
    [1013] = { teaches = { "tap fast" } },
    [1014] = { teaches = { "tap fast" } },
  },
  sports = {
    -- On the route the 100 m comes first, and its clear masters the special start.
    Ath20n = { before = { 102 }, mastered = { 110 }, known = { "hold", "release", "tap fast" } },
    Ath40n = { before = { 102, 105 }, mastered = { 110 }, known = { "hold", "release", "tap fast" } },
  },
}
