-- Dives by touches: on the board it pulls back to the arc that passes the most rings and still lands in the pool,
-- watching the guide as a person would, and lets go; in the air it flicks straight down just before the water.
-- "idle" only launches: the same pull every time, and no plunge. An average diver's aim and flick stray more.
local touches = require "touches"

--- By skill: the stray of the aim (degrees and share of the pull), the flick's aim above the water (seconds before
--- the entry), and whether it taps for extra jumps.
local HABITS = {
  average = { angle = 4.5, pull = 0.09, lead = { 0.35, 0.7 }, extra = false, plunge = 0.85 },
  expert = { angle = 0.6, pull = 0.015, lead = { 0.45, 0.6 }, extra = true, plunge = 1 },
}
local X, Y = 420, 760
--- The tuning's course, as tests/play reads it from the cooked tuning would: the drag's dead zone and full length.
local MIN_SWIPE, MAX_SWIPE = 30, 330
local ANGLES = { 45, 86 }
local POOL = { 3.3, 5.95 }
local WATER = -0.2
local REACH = 0.17

local function diver() return inspect "AqudvnPlayer" end
local function stadium() return inspect "AqudvnStadiumRoot" end

--- The drag from the press point for a take-off of `rate` (0 to 1) at `angle` degrees above the horizon: down and to
--- the left, away from the flight.
local function drag_to(rate, angle)
  local length = MIN_SWIPE + 2 + rate * MAX_SWIPE
  local a = math.rad(angle)
  return X - math.cos(a) * length, Y - math.sin(a) * length
end

--- How many rings an arc passes, and where it lands; nil when it leaves the pool. Speeds from the diver's own
--- numbers at the ends of the drag.
local function score_arc(rate, angle, start, gravity, low, high, rings)
  local v = low + (high - low) * rate
  local a = math.rad(angle)
  local vy, vz = v * math.sin(a), -v * math.cos(a)
  local passed, seen, t = 0, {}, 0
  local y, z
  repeat
    t = t + 1 / 60
    y = start.y + 0.075 + vy * t - 0.5 * gravity * t * t
    z = start.z + vz * t
    if y > 2.93 then return nil end
    for i, ring in ipairs(rings) do
      if not seen[i] and (ring.y - y) ^ 2 + (ring.z - z) ^ 2 < REACH * REACH then
        seen[i] = true
        passed = passed + (ring.x > 0.5 and 5 or 1)
      end
    end
  until y < WATER
  if z < POOL[1] or z > POOL[2] then return nil end
  return passed, t
end

--- The speeds of the least and the full drag, found by pulling and watching the guide's power.
local function measure(rates)
  local found = {}
  for _, rate in ipairs(rates) do
    local x, y = drag_to(rate, 80)
    touches.move(x, y, 0.12)
    step()
    found[#found + 1] = diver().m_FireMaxPower
  end
  return found
end

local function best_aim(start, gravity, low, high)
  local rings = stadium().m_BotRings
  local best, best_rate, best_angle = -1, 0.8, 80
  for rate = 0.3, 1.0001, 0.02 do
    for angle = ANGLES[1] + 6, ANGLES[2], 0.5 do
      local passed = score_arc(rate, angle, start, gravity, low, high, rings)
      -- Among arcs that pass as many rings, the steeper: it is kinder to a stray of the aim.
      if passed and (passed > best or passed == best and angle > best_angle) then
        best, best_rate, best_angle = passed, rate, angle
      end
    end
  end
  return best_rate, best_angle
end

local function launch(skill, habits)
  local start = diver().m_BotPosition
  touches.press(X, Y)
  step()
  if not habits then
    -- Idle: the same half pull, nearly straight down, every time.
    local x, y = drag_to(0.55, 84)
    touches.move(x, y, 0.4)
    wait(0.3)
    touches.lift()
    return
  end
  local powers = measure { 0, 1 }
  local low, high = powers[1], powers[2]
  local rate, angle = best_aim(start, diver().m_BotGravity, low, high)
  rate = math.max(0, math.min(1, rate + touches.bell() * habits.pull))
  angle = angle + touches.bell() * habits.angle
  local x, y = drag_to(rate, angle)
  touches.move(x, y, 0.25)
  wait(touches.between { 0.2, 0.45 })
  touches.lift()
end

--- Seconds until the diver falls below the water, from its speed now.
local function time_to_water()
  local p = diver()
  local vy, g, y = p.m_BotVelocity.x, p.m_BotGravity, p.m_BotPosition.y
  local disc = vy * vy + 2 * g * (y - WATER)
  return (vy + math.sqrt(math.max(disc, 0))) / g
end

local function fly(skill, habits)
  if not habits then return end
  local lead = touches.between(habits.lead)
  local plunge = math.random() < habits.plunge
  while true do
    local p = diver()
    if p.m_IsGoal or p.m_StateName ~= "Move" then return end
    if plunge and p.m_BotVelocity.x < 0 and time_to_water() <= lead then
      touches.swipe { x = X, y = Y + 120, direction = "down", length = 140, speed = 1800, skill = skill }
      return
    end
    step()
  end
end

return function(skill)
  local habits = HABITS[skill]
  while true do
    step()
    local p = diver()
    if p and p.m_StateName == "StartInput" then
      wait(touches.reaction(skill) + 0.3)
      launch(skill, habits)
      wait_for(function() local d = diver() return d.m_StateName ~= "StartInput" end, 5, "the take-off")
      fly(skill, habits)
      wait_for(function() return diver().m_IsGoal end, 20, "the entry")
      -- The score panel, then the look-back: a tap goes on.
      wait_for(function()
        local d = diver()
        if d.m_StateName == "StartInput" or d.m_StateName == "Finish" then return true end
        wait(0.5)
        touches.hold(X, Y, 0.05)
        return false
      end, 30, "the next end")
    elseif p and p.m_IsGoal and p.m_StateName ~= "Finish" then
      -- Taken over after an entry, while the look-back waits for its tap.
      wait(0.5)
      touches.hold(X, Y, 0.05)
    end
  end
end
