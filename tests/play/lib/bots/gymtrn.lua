-- Plays a trampoline routine by touches: while a gesture list is open it reads the wanted gesture, reacts, and makes
-- it, with the skill's reaction time and stray of a stroke; now and then it makes a wrong one, as a person would.
local touches = require "touches"

--- Seconds to read the next icon, on top of the reaction; the chance of a wrong gesture; the hold of a long tap.
local HABITS = {
  average = { reading = { 0.12, 0.32 }, wrong = 0.12 },
  expert = { reading = { 0.04, 0.1 }, wrong = 0.01 },
}
local LONG_HOLD = 0.5
local X, Y, LENGTH = 375, 760, 150

--- Degrees anticlockwise from the right, by the values of `InputType`; 4 is a tap and 5 a long tap.
local FLICKS = { [0] = 0, [1] = 180, [2] = 90, [3] = 270, [6] = 45, [7] = 135, [8] = 315, [9] = 225 }
local KINDS = { 0, 1, 2, 3, 4, 6, 7, 8, 9 }

local function performer() return inspect "GymtrnPlayer" end

local function gesture(kind, skill)
  if kind == 4 then
    touches.hold(X, Y, 0.06)
  elseif kind == 5 then
    touches.hold(X, Y, LONG_HOLD)
  else
    touches.swipe { x = X, y = Y, direction = FLICKS[kind], length = LENGTH, speed = 2200, skill = skill }
  end
end

--- Another gesture than `kind`, and not a flick that would also count for it.
local function wrong(kind)
  local function near(a, b)
    if not FLICKS[a] or not FLICKS[b] then return a == b end
    local apart = math.abs(FLICKS[a] - FLICKS[b]) % 360
    return math.min(apart, 360 - apart) <= 45
  end
  local other
  repeat other = KINDS[math.random(#KINDS)] until not near(other, kind)
  return other
end

return function(skill)
  local habits = HABITS[skill]
  if not habits then return end
  while true do
    step()
    local p = performer()
    if p.m_IsInputOpen and p.m_ExpectedInput >= 0 then
      wait(touches.reaction(skill) + touches.between(habits.reading))
      p = performer()
      if p.m_IsInputOpen and p.m_ExpectedInput >= 0 then
        local kind = p.m_ExpectedInput
        gesture(math.random() < habits.wrong and wrong(kind) or kind, skill)
      end
    end
  end
end
