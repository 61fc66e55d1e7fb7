-- A long tap whose release the performer does not see: the finger is let go too soon behind the pause window, taken
-- away by the background, or lifted over the pause button. Once play runs again that is the miss that lifting it in
-- sight would be: the combo breaks, its card closes, and the long tap is still wanted, instead of the hold going on
-- with no finger down.
local flows, matches, touches = require "flows", require "matches", require "touches"

local X, Y = 375, 760
local LONG_TAP = 5
local FLICKS = { [0] = 0, [1] = 180, [2] = 90, [3] = 270, [6] = 45, [7] = 135, [8] = 315, [9] = 225 }

local function performer() return inspect "GymtrnPlayer" end

local function gesture(kind)
  if kind == 4 then
    touches.hold(X, Y, 0.06)
  else
    touches.swipe { x = X, y = Y, direction = FLICKS[kind], length = 150, speed = 2200, skill = "expert" }
  end
end

--- Makes the wanted gestures until a long tap is wanted after at least one of them.
local function to_long_tap()
  wait_for(function()
    local p = performer()
    if not p.m_IsInputOpen or p.m_ExpectedInput < 0 then return false end
    if p.m_ExpectedInput == LONG_TAP and p.m_InputCombo > 0 then return true end
    wait(0.1)
    gesture(p.m_ExpectedInput)
    return false
  end, 300, "a long tap after a gesture in a row")
end

flows.to_title()
for _, way in ipairs(flows.LOST_RELEASES) do
  matches.boot { sport = "Gymtrn", variation = 0 }
  matches.wait_for_play()
  to_long_tap()
  touches.press(X, Y)
  wait(0.2)
  assert(performer().m_InputCombo > 0, way[1] .. ": the combo runs into the long tap")
  way[2](function()
    assert(performer().m_ExpectedInput == LONG_TAP, way[1] .. ": the long tap was taken behind the pause window")
  end)
  step(2)
  local p = performer()
  assert(p.m_ExpectedInput == LONG_TAP, ("%s: the long tap was taken with no finger down, %d is wanted"):format(way[1],
    p.m_ExpectedInput))
  assert(p.m_InputCombo == 0, ("%s: the finger let go too soon is no miss, the combo runs on at %d"):format(way[1],
    p.m_InputCombo))
  wait_for(function() return not node("UILayoutGymtrn/Combo").active end, 1, way[1] .. ": the combo card to close")
  for _, fault in ipairs(faults()) do error(fault) end
end
