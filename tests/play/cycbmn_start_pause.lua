-- A hold at the lamps whose release the rider does not see: the finger is let go behind the pause window, taken away
-- by the background, or lifted over the pause button. The release still counts by the start's rules: before the green
-- lamp it is a false start, and after it the rider dashes away, instead of charging on with no finger down.
local flows = require "flows"
local matches = require "matches"
local touches = require "touches"

local STATES = { [0] = "Idle", "Reset", "Ready", "StartInput", "StartDash", "StartMiss" }
local RACE_START = 1 << 4
local X, Y = 375, 330

local function rider()
  local p = inspect("CycbmnPlayer")
  return STATES[p.m_CurrentState] or "later", p.m_StatusBits & RACE_START ~= 0
end

local CASES = {}
for _, way in ipairs(flows.LOST_RELEASES) do CASES[#CASES + 1] = { way = way, green = false, after = "StartMiss" } end
CASES[#CASES + 1] = { way = flows.LOST_RELEASES[1], green = true, after = "StartDash" }

flows.to_title()
for _, case in ipairs(CASES) do
  local name = ("%s at the %s lamp"):format(case.way[1], case.green and "green" or "red")
  matches.boot { sport = "Cycbmn" }
  matches.wait_for_play()
  wait_for(function() return rider() == "StartInput" end, 30, "the lamps")
  wait(0.3)
  touches.press(X, Y)
  if case.green then
    wait_for(function() return select(2, rider()) end, 10, "the green lamp")
  else
    wait(0.2)
  end
  case.way[2](function() assert(rider() == "StartInput", name .. ": the rider moved on behind the pause window") end)
  local reached = wait_for(function()
    local state = rider()
    return state ~= "StartInput" and state
  end, 3, name .. ": the rider to leave the lamps")
  assert(reached == case.after, ("%s: the rider went to %s, not %s"):format(name, reached, case.after))
  for _, fault in ipairs(faults()) do error(fault) end
end
