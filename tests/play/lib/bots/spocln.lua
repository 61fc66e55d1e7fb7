-- Climbs the wall by touches: on a two-hand hold it picks the next hold, touches down, drags away from it and lets go;
-- on a circle hold it taps as the swing points at the next hold. The average climber is slower to start each pull,
-- aims less truly and takes nearer holds; the expert takes the highest hold in reach.
local touches = require "touches"

local HOLD_BOTH, CIRCLE_LEFT, CIRCLE_RIGHT = 7, 5, 6
local GOAL, RECOVERY = 3, 2
local CIRCLE_KINDS = { [4] = true, [5] = true }
local PULL = 130
local X, Y = 375, 520

local PLAY = {
  average = { delay = { 0.3, 0.55 }, aim = 5, pull = 0.2, reach = 0.7, greedy = false, swing = 10 },
  expert = { delay = { 0.06, 0.12 }, aim = 1.2, pull = 0.09, reach = 0.95, greedy = true, swing = 3 },
}

local function climber() return inspect("SpoclnPlayer") end

--- The holds that the next leap can reach from the hold point, best first.
local function choices(p, play, circle)
  local list = {}
  for _, hold in ipairs(p.m_WallHolds or {}) do
    local dy, dz = (hold.x or hold[1]) - p.m_HoldPointY, (hold.y or hold[2]) - p.m_HoldPointZ
    local distance = math.sqrt(dy * dy + dz * dz)
    local angle = math.deg(math.atan(dy, dz))
    local kind, shows = math.floor((hold.z or hold[3]) + 0.5), hold.w or hold[4]
    local in_cone = circle or math.abs(angle - 90) <= p.m_Cone - 2
    if dy > 0.05 and distance > 0.05 and distance <= p.m_Reach * play.reach and in_cone and (shows > 0.6 or kind == GOAL) then
      local score = dy
      if kind == GOAL then score = score + 10 end
      if kind == RECOVERY and p.m_Stamina < p.m_StaminaMax * 0.45 then score = score + 0.3 end
      if not play.greedy then score = -distance end
      if kind == GOAL then score = 100 end
      list[#list + 1] = { angle = angle, score = score, kind = kind }
    end
  end
  table.sort(list, function(a, b) return a.score > b.score end)
  return list
end

local function pull_towards(angle, play)
  local aimed = math.rad(angle + touches.bell() * play.aim)
  local dx, dy = math.cos(aimed) * PULL, -math.sin(aimed) * PULL
  touches.drag({ { X, Y }, { X + dx, Y + dy } }, { seconds = play.pull })
end

local function leap_from_two_hands(p, play)
  wait(touches.between(play.delay))
  p = climber()
  if not p or p.m_CurrentState ~= HOLD_BOTH then return end
  local best = choices(p, play, false)[1]
  pull_towards(best and best.angle or 90, play)
end

--- The swing turns the angle down on a left circle and up on a right one, at a known speed: tap a tick early.
local function leap_from_circle(p, play)
  local best = choices(p, play, true)[1]
  local wanted = best and best.angle or 90
  local per_tick = p.m_CircleTurnSpeed / 60 * (p.m_CurrentState == CIRCLE_LEFT and -1 or 1)
  local tolerance = math.max(math.abs(per_tick), play.swing)
  for _ = 1, 60 * 8 do
    p = climber()
    if not p or (p.m_CurrentState ~= CIRCLE_LEFT and p.m_CurrentState ~= CIRCLE_RIGHT) then return end
    local next_angle = (p.m_HoldAngle + per_tick * 2) % 360
    local off = math.abs((next_angle - wanted + 180) % 360 - 180)
    if off <= tolerance then
      touches.hold(X, Y, 0)
      return
    end
    step()
  end
end

return function(skill, match)
  if skill == "idle" then return end
  local play = PLAY[skill] or PLAY.average
  while true do
    local p = climber()
    if p and p.m_CurrentState == HOLD_BOTH then
      leap_from_two_hands(p, play)
    elseif p and (p.m_CurrentState == CIRCLE_LEFT or p.m_CurrentState == CIRCLE_RIGHT) then
      leap_from_circle(p, play)
    end
    step()
  end
end
