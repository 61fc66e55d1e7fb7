-- A charge whose release the defender does not see: the finger is let go behind the pause window, taken away by the
-- background, or lifted over the pause button. Once play runs again the lift counts as it would have: a full charge
-- fires the special, instead of the defender charging on with no finger down.
local flows = require "flows"
local quests = require "quests"

local function player() return node(inspect("QuestLineDefense::PlayerCharacter").path) end

flows.to_home()
boot_quest { quest = 409, level = 0 }
local calm = 0
wait_for(function()
  local q = quest()
  if q and q.tutorial then quests.close_tutorial() end
  calm = q and q.state == "Play" and not q.tutorial and calm + 1 or 0
  return calm > 30
end, 60, "the play")

local center = node "CenterTo"
for _, way in ipairs(flows.LOST_RELEASES) do
  wait_for(function() return player().state == "StandingLoop" end, 10, "the defender to stand")
  touch(0, center.x, center.y + 80)
  wait(1)
  assert(player().state == "Charging", "a held finger charges: " .. tostring(player().state))
  way[2](function() assert(player().state == "Charging", way[1] .. ": the charge went on behind the pause window") end)
  wait_for(function() return player().state ~= "Charging" end, 1, way[1] .. ": the charge to end")
  assert(player().state == "ChargeAttack", ("%s: the full charge went to %s, not the special"):format(way[1],
    player().state))
  for _, fault in ipairs(faults()) do error(fault) end
end
