-- The crane game's first stage (Lisse's): the hold of the right arrow before the first play, and the side view with the
-- hold of the up arrow when the view first turns to it. The two buttons say only "Hold": each card names its button by
-- the arrow that it shows.
local facts = require "lesson_facts"

local function in_state(name)
  return function()
    local now = quest()
    return now ~= nil and now.state == name, "the quest is not in " .. name
  end
end

--- A button that takes a hold now: the play waits for it.
local function takes(button)
  local path = "Buttons/" .. button .. "/Button"
  return function()
    for _, entry in ipairs(ui()) do
      if entry.clickable and entry.path:sub(-#path) == path then return true end
    end
    return false
  end
end

return {
  stage = 304,
  gestures = { { name = "hold right", needed = takes "Right" }, { name = "hold forward", needed = takes "Forward" } },
  cards = {
    [10610] = { teaches = { "hold right" }, shows = { "Buttons/Right/Hold", facts.names_arrow "Buttons/Right/Button" } },
    [10612] = { teaches = { "hold forward" }, shows = { "Buttons/Forward/Hold", in_state "CraneMoveForward", facts.names_arrow "Buttons/Forward/Button" } },
  },
}
