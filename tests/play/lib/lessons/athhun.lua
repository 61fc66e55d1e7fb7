-- The hurdles' first stage, the first match of a new save: the start, the jump and the spurt.
local facts = require "lesson_facts"

return {
  stage = 101,
  gestures = { facts.guide("hold", "LongTouch"), facts.guide("release", "Release"), facts.guide("jump", "Touch"),
    facts.guide("tap fast", "RepeatedTap") },
  cards = {
    [1040] = { teaches = { "hold", "release" } },
    -- The take-off patch of its picture stands only before the first hurdle and the one after a knock.
    [1041] = { teaches = { "jump" }, shows = { "UILayoutAthhun/JumpGauge/Bar", facts.says { "first", "knock" } } },
    [1042] = { teaches = { "tap fast" }, shows = { facts.line_near("AthhunPlayer", 40, 0.25) } },
  },
}
