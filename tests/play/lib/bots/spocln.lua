-- Climbs the wall by touches: on a two-hand hold it picks the next hold, touches down, drags away from it and lets go;
-- on a circle hold it watches the swing for a moment and taps when it expects the swing to point at the next hold.
-- The average climber is slower to start each pull, aims less truly, takes nearer holds and misjudges the moment of
-- letting go by more; the expert takes the highest hold in reach.
local touches = require "touches"

local HOLD_BOTH, CIRCLE_LEFT, CIRCLE_RIGHT = 7, 5, 6
local GOAL, RECOVERY = 3, 2
local CIRCLE_KINDS = { [4] = true, [5] = true }
local PULL = 130
local X, Y = 375, 520

--- `look` is how long a swing is watched before the climber can time it, and `swing` the spread of the moment of
--- letting go, both in seconds: an error in time, so that a quicker swing is harder to catch.
local PLAY = {
  average = { delay = { 0.3, 0.55 }, aim = 5, pull = 0.2, reach = 0.7, greedy = false, look = 0.4, swing = 0.06 },
  expert = { delay = { 0.06, 0.12 }, aim = 1.2, pull = 0.09, reach = 0.95, greedy = true, look = 0.2, swing = 0.015,
    watches_robots = true },
}
--- How near a robot may come to the line of a leap, and the seconds of the leap that the expert looks ahead.
local ROBOT_CLEARANCE, LEAP_SECONDS = 0.1, 0.4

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
      list[#list + 1] = { angle = angle, score = score, kind = kind, dy = dy, dz = dz }
    end
  end
  table.sort(list, function(a, b) return a.score > b.score end)
  return list
end

--- Drags against a leap at `angle` degrees on the wall, as the slanted view shows that way from the arrow's foot: the
--- game reads the pull on the screen, so the finger follows the arrow it wants to see.
local function pull_towards(angle, play)
  local aimed = math.rad(angle + touches.bell() * play.aim)
  local foot = climber().m_AimFoot
  local fx, fy, fz = foot.x or foot[1], foot.y or foot[2], foot.z or foot[3]
  local x0, y0 = touches.on_screen { fx, fy, fz }
  local x1, y1 = touches.on_screen { fx, fy + math.sin(aimed) * 0.3, fz + math.cos(aimed) * 0.3 }
  local length = math.sqrt((x1 - x0) ^ 2 + (y1 - y0) ^ 2)
  local dx, dy = -(x1 - x0) / length * PULL, -(y1 - y0) / length * PULL
  touches.drag({ { X, Y }, { X + dx, Y + dy } }, { seconds = play.pull })
end

--- The robots that are out, each with where it is and how far it moves in a tick, sampled over `ticks` ticks. Every
--- robot patrols, and one that has burst stands still where it was hidden.
local function robots(ticks)
  local function where()
    local found = {}
    for index, robot in ipairs(inspect_all "SpoclnFlitvane" or {}) do
      found[index] = { robot.position.y or robot.position[2], robot.position.z or robot.position[3] }
    end
    return found
  end
  local before = where()
  step(ticks)
  local list = {}
  for index, now in ipairs(where()) do
    local was = before[index] or now
    local vy, vz = (now[1] - was[1]) / ticks, (now[2] - was[2]) / ticks
    if vy ~= 0 or vz ~= 0 then list[#list + 1] = { y = now[1], z = now[2], vy = vy, vz = vz } end
  end
  return list
end

--- Whether a robot, as it moves now, comes near the line from the hold point to `best` during the leap.
local function robot_in_the_way(p, best)
  for _, robot in ipairs(robots(2)) do
    for tick = 0, LEAP_SECONDS * 60, 3 do
      local f = math.min(1, tick / (LEAP_SECONDS * 60) * 1.5)
      local y, z = p.m_HoldPointY + best.dy * f, p.m_HoldPointZ + best.dz * f
      local ry, rz = robot.y + robot.vy * tick, robot.z + robot.vz * tick
      if (ry - y) ^ 2 + (rz - z) ^ 2 < ROBOT_CLEARANCE ^ 2 then return true end
    end
  end
  return false
end

local function leap_from_two_hands(p, play)
  wait(touches.between(play.delay))
  p = climber()
  if not p or p.m_CurrentState ~= HOLD_BOTH then return end
  local best = choices(p, play, false)[1]
  -- Either climber waits a little while the next hold has faded away; the expert also waits while a robot is about to
  -- cross the leap.
  for _ = 1, 40 do
    local waiting = not best or (play.watches_robots and robot_in_the_way(p, best))
    if not waiting then break end
    if not best then step(2) end
    p = climber()
    if not p or p.m_CurrentState ~= HOLD_BOTH then return end
    best = choices(p, play, false)[1]
  end
  pull_towards(best and best.angle or 90, play)
end

local function on_circle(p) return p and (p.m_CurrentState == CIRCLE_LEFT or p.m_CurrentState == CIRCLE_RIGHT) end

--- The swing turns the angle down on a left circle and up on a right one, at a known speed. A tap lets go two ticks
--- after it begins.
local function leap_from_circle(p, play)
  local best = choices(p, play, true)[1]
  local wanted = best and best.angle or 90
  local turn = p.m_CircleTurnSpeed * (p.m_CurrentState == CIRCLE_LEFT and -1 or 1)
  wait(play.look)
  p = climber()
  if not on_circle(p) then return end
  local ahead = ((wanted - p.m_HoldAngle) * (turn < 0 and -1 or 1)) % 360
  local seconds = ahead / math.abs(turn) + touches.bell() * play.swing
  for _ = 1, math.floor(seconds * 60 + 0.5) - 2 do
    if not on_circle(climber()) then return end
    step()
  end
  if on_circle(climber()) then touches.hold(X, Y, 0) end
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
