-- The rooftop hopper's first visit: its lesson as the quest opens, before the first jump, over the race bar at the top,
-- where Dastro's marker stands in a lane of its own above the player's, so that both are in sight at the start, and
-- the card clear of the bar. The card says the climb's goal and its time, which no part of the HUD shows yet: the
-- height and the timer show only from the launch and the first jump. From the play on, the jumper bounces by itself
-- and the slide that steers it is what the climb needs.
local lesson_facts = require "lesson_facts"
local function playing() return (quest() or {}).state == "Play" end

local RACE = "UIQuestJumpHopperLayout/Race/"
local RIVAL, PLAYER = RACE .. "Rival/Area/Handle", RACE .. "Player/Area/Handle"
--- Row 1 at level 0: a goal of 50 at the view's scale of 10, in the HUD's metres, and 40 seconds; as figures, which
--- every language shows, with its own units.
local GOAL, LIMIT = "500", "40"

return {
  gestures = { { name = "steer", needed = playing } },
  cards = {
    [10410] = { teaches = { "steer" },
      shows = { lesson_facts.in_sight(RIVAL, { PLAYER }), lesson_facts.in_sight(PLAYER), lesson_facts.in_sight(RACE .. "Track/Goal"),
        lesson_facts.says { GOAL, LIMIT } } },
    [10411] = { teaches = { "steer" } },
  },
}
