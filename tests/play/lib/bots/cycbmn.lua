-- Rides the BMX race by touches. At the lamps it holds the screen and lets go as the race starts; then it keeps a
-- finger down and steers by how far it slides it across: toward the course line, and round the banks by the way
-- of the course a little ahead. In the air after a red jump it lifts the finger and taps for a trick, and with the
-- gauge full enough it taps the ring-dash button. The average rider lets go late, steers loosely and dashes when it
-- remembers; the expert starts sharp, holds the line, tricks every red jump and dashes on a straight.
local touches = require "touches"

--- `CycbmnPlayer::State` in order, and bits of its status.
local STATES = { [0] = "Idle", "Reset", "Ready", "StartInput", "StartDash", "StartMiss", "Move", "Jump", "Trick",
  "LandingDash", "RingDash", "EndRun", "Goal" }
local RACE_START, IS_GROUND, TRICK_JUMPING, CAN_TRICK = 1 << 4, 1 << 8, 1 << 16, 1 << 30
local X, Y = 375, 330
--- How far across the finger slides for full steering, in logical pixels (the tuning's `HandlingMaxDistance`).
local FULL = 160

local PLAY = {
  average = { gain = 2, line = 0.35, noise = 22, dash = 0.4, trick = 0.5, release = { 0.3, 0.6 }, look = 0.6 },
  expert = { gain = 3.2, line = 0.9, noise = 3, dash = 1, trick = 1, release = { 0.04, 0.09 }, look = 1 },
}

local function rider()
  local p = inspect("CycbmnPlayer")
  p.state = STATES[p.m_CurrentState]
  p.bits = p.m_StatusBits
  return p
end

local function wrap(angle) return (angle + 180) % 360 - 180 end

--- Where to hold the finger, from where it went down, to turn toward `wanted` degrees.
local function slide(p, wanted, play)
  local error = wrap(wanted - p.m_HeadingYaw)
  local rate = math.max(-1, math.min(1, error * play.gain / 60))
  if math.abs(error) < 1.5 then return 0 end
  return rate * FULL
end

return function(skill, _)
  if skill == "idle" then return end
  local play = PLAY[skill]
  while rider().state ~= "StartInput" do step() end
  wait(0.3)
  touches.press(X, Y)
  while rider().bits & RACE_START == 0 do step() end
  wait(touches.between(play.release))
  touches.lift()
  step(2)
  touches.press(X, Y)
  local noise, noise_timer = 0, 0
  while true do
    local p = rider()
    if p.state == "EndRun" or p.state == "Goal" then touches.lift() return end
    -- A trick: in the air after a red jump, lift and tap.
    if p.bits & CAN_TRICK ~= 0 and p.bits & TRICK_JUMPING ~= 0 and math.random() < play.trick then
      touches.lift()
      step(2)
      tap(X, Y)
      step(2)
      touches.press(X, Y)
    elseif p.m_RingDashCount >= 10 and p.bits & IS_GROUND ~= 0 and p.state == "Move" and math.random() < play.dash / 30
        and math.abs(wrap(p.m_CourseYawAhead - p.m_CourseYaw)) < 8 then
      touches.lift()
      step(1)
      for _, entry in ipairs(ui()) do
        if entry.path:find("RingDash/Sp$") then tap(entry.x, entry.y) break end
      end
      step(2)
      touches.press(X, Y)
    else
      noise_timer = noise_timer - 1
      if noise_timer <= 0 then
        noise, noise_timer = touches.bell() * play.noise, 30
      end
      local turn = wrap(p.m_CourseYawAhead - p.m_CourseYaw)
      local wanted = p.m_CourseYawAhead + turn * play.look - p.m_LateralOffset * play.line * 60 + noise
      touch(0, X + slide(p, wanted, play), Y)
      step()
    end
  end
end
