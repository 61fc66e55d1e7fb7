-- The crane game by touches: a hold of Right and one of Forward put the claw over the middle Pellow; the claw drops,
-- closes, lifts, comes home and opens over the outlet. The Pellow is produced by name, the play is counted, and at
-- the easiest level the one genuine prize wins.
local flows = require "flows"
local quests = require "quests"

flows.to_home()
boot_quest { quest = 304, level = 2 }
quests.wait_for_quest()

local function button(name)
  for _, entry in ipairs(ui()) do
    if entry.path:find("Buttons/" .. name .. "/Button$") then return entry end
  end
end
local function hold(name, seconds)
  local entry = wait_for(function()
    if quest().tutorial then quests.close_tutorial() end
    local found = button(name)
    return found and found.clickable and found
  end, 60, name .. " to be usable")
  touch(0, entry.x, entry.y)
  wait(seconds)
  release(0)
end

wait_for(function()
  if quest().tutorial then quests.close_tutorial() end
  return quest().state == "CraneMoveRight"
end, 60, "the first play")
assert(not button("Forward").clickable, "Forward waits for the side view")
-- Home is (0.225, 0.225) and the carriage travels 0.12 a second: both holds reach the middle.
hold("Right", 0.225 / 0.12)
wait_for(function() return quest().state == "CraneMoveForward" end, 5, "the side view")
hold("Forward", 0.225 / 0.12)
wait_for(function() return quest().state == "ProductionFinish" end, 30, "the end of the play")
local function label(suffix)
  for _, entry in ipairs(ui()) do
    if entry.path:find(suffix .. "$") then return entry.text end
  end
end
local name = wait_for(function()
  local text = label("ProduceCharacter/Content/Panel/Name")
  return text and text ~= "" and text
end, 10, "the production's name")
assert(name == "Pellow", name)
assert(label("Top/Plays/Count") == "7", "one play of eight is used")
wait_for(function() return quest().result end, 20, "the result")
assert(quest().result == "success", "one genuine prize wins the easiest level")
