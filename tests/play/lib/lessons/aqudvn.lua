-- High diving's first stage: the pull and release from the board and the flick down on the way down, past the last ring,
-- which enters straight from anywhere in the flight, while the water shows only a quarter of a second before it; then the
-- rings and spins in the air, and the score with the tap that goes on to the next dive. The pull's card opens while the
-- diver warms up, before the dotted line of the dive shows, which it does only while a finger pulls.
local facts = require "lesson_facts"

local function pulling()
  local diver = inspect "AqudvnPlayer" or {}
  return diver.m_StateName == "StartInput" and (diver.m_FireMaxPower or 0) > 0
end

return {
  stage = 301,
  gestures = {
    facts.guide("release", "Release"),
    -- In the air the dive waits for the flick that enters the water straight; without it the diver splashes in.
    { name = "flick down", needed = function() return (inspect "AqudvnPlayer" or {}).m_StateName == "Move" end },
    -- Under the score panel the look back at the dive waits for a tap before the next end.
    { name = "go on", needed = function()
      if not (inspect "AqudvnPlayer" or {}).m_IsGoal then return false end
      for _, entry in ipairs(ui()) do
        if entry.path:find("UILayoutAqudvn/Score/Content/Rings/Name$") then return true end
      end
      return false
    end },
  },
  cards = {
    [1120] = { teaches = { "release" }, shows = { facts.to_come(pulling, "dotted line", "As you pull") } },
    [1121] = { shows = { "UILayoutAqudvn/SpCombo/Content/Title" } },
    [1122] = { teaches = { "go on" }, shows = { "UILayoutAqudvn/Score/Content/Rings/Name" } },
    [1123] = { teaches = { "flick down" } },
  },
  moment = function() return "diver " .. tostring((inspect "AqudvnPlayer" or {}).m_StateName) end,
}
