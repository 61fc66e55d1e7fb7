-- The rooftop hopper's first visit: its lesson as the quest opens, before the first jump, over the race bar at the top
-- on which Dastro's marker reaches the flag as the time runs out; the timer itself shows only from the first jump. From
-- the play on, the jumper bounces by itself and the slide that steers it is what the climb needs.
local function playing() return (quest() or {}).state == "Play" end

return {
  gestures = { { name = "steer", needed = playing } },
  cards = {
    [10410] = { teaches = { "steer" }, shows = { "UIQuestJumpHopperLayout/Race/Rival", "UIQuestJumpHopperLayout/Race/Player" } },
    [10411] = { teaches = { "steer" } },
  },
}
