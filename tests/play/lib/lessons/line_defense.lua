-- The line defence's first visit: the defender's own lesson as the quest opens, before any robot marches. From the
-- play on, the robots come and the lanes want their taps; the charge is the player's choice, and is not held here.
local function playing() return (quest() or {}).state == "Play" end

return {
  gestures = { { name = "tap a lane", needed = playing } },
  cards = { [10310] = { teaches = { "tap a lane" } }, [10312] = { teaches = { "tap a lane" } } },
}
