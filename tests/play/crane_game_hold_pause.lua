-- A hold of a travel button whose release the crane does not see: the finger is let go behind the pause window, taken
-- away by the background, or lifted over the pause button. Once play runs again the carriage stops where it stood and
-- the play goes on, instead of the carriage riding on to the wall with no finger down.
local flows = require "flows"
local quests = require "quests"

local function button(name)
  for _, entry in ipairs(ui()) do
    if entry.path:find("Buttons/" .. name .. "/Button$") then return entry end
  end
end

local function hold(name, state, way)
  local entry = wait_for(function()
    if quest().tutorial then quests.close_tutorial() end
    local found = button(name)
    return quest().state == state and found and found.clickable and found
  end, 60, name .. " to be usable")
  touch(0, entry.x, entry.y)
  wait(0.5)
  way[2](function() assert(quest().state == state, way[1] .. ": the play moved on behind the pause window") end)
  wait_for(function() return quest().state ~= state end, 1, ("%s: the %s travel to end"):format(way[1], name))
end

flows.to_home()
for _, way in ipairs(flows.LOST_RELEASES) do
  boot_quest { quest = 304, level = 2 }
  quests.wait_for_quest()
  hold("Right", "CraneMoveRight", way)
  hold("Forward", "CraneMoveForward", way)
  for _, fault in ipairs(faults()) do error(fault) end
  tap "UIButtonPause/Pause"
  wait_for(function() return quest().paused end, 5, "the pause")
  flows.press "Retire"
  wait_for(function() return sequence() == "HomeSequence" and not select(2, sequence()) end, 30, "the map")
end
