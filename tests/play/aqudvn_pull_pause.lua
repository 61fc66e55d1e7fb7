-- A pull whose release the diver does not see: the finger that bends the board is let go behind the pause window,
-- taken away by the background, or lifted over the pause button. Once play runs again the diver takes off with the
-- pull as it was last held, instead of standing on a bent board under "Release" with no finger down.
local flows, matches, touches = require "flows", require "matches", require "touches"

local X, Y = 420, 760

local function diver() return inspect "AqudvnPlayer" end

flows.to_title()
for _, way in ipairs(flows.LOST_RELEASES) do
  matches.boot { sport = "Aqudvn" }
  matches.wait_for_play()
  wait_for(function() return diver() and diver().m_StateName == "StartInput" end, 30, "the board")
  wait(0.5)
  touches.press(X, Y)
  step()
  touches.move(X - 60, Y - 200, 0.25)
  step(5)
  local power = diver().m_FireMaxPower
  assert(power > 0, "the pull bends the board")
  way[2](function() assert(diver().m_StateName == "StartInput", way[1] .. ": the diver moved on behind the pause window") end)
  wait_for(function() return diver().m_StateName ~= "StartInput" end, 2, way[1] .. ": the take-off")
  assert(diver().m_StateName == "Move", ("%s: the diver went to %s"):format(way[1], diver().m_StateName))
  assert(diver().m_FireMaxPower == power, ("%s: the dive took %s, not the pull held, %s"):format(way[1],
    diver().m_FireMaxPower, power))
  for _, fault in ipairs(faults()) do error(fault) end
end
