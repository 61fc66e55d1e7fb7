-- A guard whose release the fighter does not see: the finger that swiped down is let go behind the pause window, taken
-- away by the background, or lifted over the pause button. Once play runs again the guard is let go, and the next press
-- of a button strikes instead of being taken for the guard still held.
local flows, matches, touches = require "flows", require "matches", require "touches"

local ATTACK, BLOCK, BLOCK_STANDING = 3, 7, 10
local PLAYABLE = 1 << 0
local X, Y = touches.X, touches.Y

local function me() return (matches.players "KarinnPlayer") end

local function button(name)
  for _, entry in ipairs(ui()) do
    if entry.path:sub(-#name) == name then return entry end
  end
end

flows.to_title()
for _, way in ipairs(flows.LOST_RELEASES) do
  matches.boot { sport = "Karinn" }
  matches.wait_for_play()
  wait_for(function() return me() and me().m_StatusBits & PLAYABLE ~= 0 end, 30, "the bout")
  touches.press(X, Y)
  touches.move(X, Y - 70, 0.05)
  wait_for(function() return me().m_StateNumber == BLOCK_STANDING end, 2, "the guard")
  way[2]()
  wait_for(function() return me().m_StateNumber ~= BLOCK_STANDING and me().m_StateNumber ~= BLOCK end, 2,
    way[1] .. ": the guard to end")
  local punch = button "Pad/Punch"
  touches.hold(punch.x, punch.y, 0.05)
  wait_for(function() return me().m_StateNumber == ATTACK end, 1, way[1] .. ": the punch")
  for _, fault in ipairs(faults()) do error(fault) end
end
