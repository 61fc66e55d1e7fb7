-- The rooftop hopper's first visit: its lesson as the quest opens, before the first jump. From the play on, the
-- jumper bounces by itself and the slide that steers it is what the climb needs.
local function playing() return (quest() or {}).state == "Play" end

return {
  gestures = { { name = "steer", needed = playing } },
  cards = { [10410] = { teaches = { "steer" } }, [10411] = { teaches = { "steer" } } },
}
