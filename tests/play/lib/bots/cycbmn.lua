-- Rides the BMX race by touches. At the lamps it holds the screen and lets go as the race starts; then it keeps a
-- finger down and steers by how far it slides it across: toward the course line, and round the banks by the way
-- of the course a little ahead. In the air after a red jump it lifts the finger and taps for a trick, and with the
-- gauge full enough it taps the ring-dash button. The average rider lets go late, steers loosely and dashes when it
-- remembers; the expert starts sharp, holds the line, tricks every red jump, dashes on a straight, and takes a line
-- round the mud and the robots ahead, reckoning where a robot will be when it gets there.
local touches = require "touches"

--- `CycbmnPlayer::State` in order, and bits of its status.
local STATES = { [0] = "Idle", "Reset", "Ready", "StartInput", "StartDash", "StartMiss", "Move", "Jump", "Trick",
  "LandingDash", "RingDash", "EndRun", "Goal" }
local RACE_START, IS_GROUND, TRICK_JUMPING, CAN_TRICK = 1 << 4, 1 << 8, 1 << 16, 1 << 30
local WAITING_JUMP, TRICKABLE_JUMP = 1 << 14, 1 << 15
local X, Y = 375, 330
--- How far across the finger slides for full steering, in logical pixels (the tuning's `HandlingMaxDistance`).
local FULL = 160

local PLAY = {
  average = { gain = 2, line = 0.35, noise = 22, dash = 0.4, trick = 0.5, release = { 0.3, 0.6 }, look = 0.6 },
  expert = { gain = 3.2, line = 0.9, noise = 3, dash = 1, trick = 1, release = { 0.04, 0.09 }, look = 1, avoid = true,
    avoid_line = 2.4, ready_for_trick = true },
}
--- How far ahead an obstacle is looked at, how far across from its middle the rider passes it, and how far from the
--- course line a line may lie (the road is 1 wide).
local AHEAD, MUD_CLEAR, ROBOT_CLEAR, ROAD = 1.7, 0.34, 0.2, 0.38
--- Half the width of each kind of ramp, by its template's name; a rider this near its edge is drawn onto it square.
local RAMP_HALF_WIDTH = { red = 0.35, mini_single_red = 0.21, mini_single_blue = 0.21, mini_double_red = 0.45,
  mini_double_blue = 0.45, hill_entry_red = 0.475, hill_exit_red = 0.475, extra_mini_single_blue = 0.18 }
local EDGE = 0.1
--- Rings are gone for once passed, and lie where they were put: how far ahead and across one is worth a swerve.
local RING_AHEAD, RING_REACH = 1.1, 0.4
local RINGS = {}

local function rider()
  local p = inspect("CycbmnPlayer")
  p.state = STATES[p.m_CurrentState]
  p.bits = p.m_StatusBits
  return p
end

local function wrap(angle) return (angle + 180) % 360 - 180 end

--- The ramps, to be met square (a ramp clipped at its side is a crash), the mud, which stays where it lies, and the
--- robots, each with where it was a tick ago.
local function obstacles(last)
  local list = {}
  for _, ramp in ipairs(inspect_all "CycbmnJumpRamp") do
    list[#list + 1] = { x = ramp.position.x, z = ramp.position.z, clear = 0.3, ramp = RAMP_HALF_WIDTH[ramp.path:match "o_cycbmn_jump_ramp_([%a_]+)"] or 0.45 }
  end
  for _, mud in ipairs(inspect_all "CycbmnMud") do list[#list + 1] = { x = mud.position.x, z = mud.position.z, clear = MUD_CLEAR } end
  for _, class in ipairs { "CycbmnTrundlor", "CycbmnFlitvane" } do
    for _, robot in ipairs(inspect_all(class)) do
      local before = last[robot.path] or robot.position
      list[#list + 1] = { x = robot.position.x, z = robot.position.z, vx = robot.position.x - before.x,
        vz = robot.position.z - before.z, clear = ROBOT_CLEAR }
      last[robot.path] = robot.position
    end
  end
  return list
end

--- The line across the course (as `m_LateralOffset` measures it, + to the right) that meets the nearest ramp ahead
--- square or passes the nearest obstacle, or else runs through the next ring; nil when there is none of them.
local function line_round(p, list)
  local h = math.rad(p.m_CourseYaw)
  local fx, fz, rx, rz = math.sin(h), math.cos(h), math.cos(h), -math.sin(h)
  local nearest, wanted
  for _, o in ipairs(list) do
    local dx, dz = o.x - p.m_RootPosition.x, o.z - p.m_RootPosition.z
    local along = dx * fx + dz * fz
    if along > -o.clear and along < AHEAD and (not nearest or along < nearest) then
      -- A robot is met where it will be when the rider gets there (its move is taken per tick, at 60 a second).
      local ticks = math.max(0, along) / math.max(0.5, p.m_Speed) * 60
      local across = dx * rx + dz * rz + ((o.vx or 0) * rx + (o.vz or 0) * rz) * ticks
      if o.ramp then
        local centre = p.m_LateralOffset + across
        if math.abs(across) < o.ramp + EDGE and math.abs(centre) <= ROAD + 0.05 then nearest, wanted = along, centre end
      elseif math.abs(across) < o.clear then
        local centre = p.m_LateralOffset + across
        local left, right = centre - o.clear, centre + o.clear
        local options = {}
        if left >= -ROAD then options[#options + 1] = left end
        if right <= ROAD then options[#options + 1] = right end
        table.sort(options, function(a, b) return math.abs(a - p.m_LateralOffset) < math.abs(b - p.m_LateralOffset) end)
        if options[1] then nearest, wanted = along, options[1] end
      end
    end
  end
  if wanted then return wanted end
  local ring_along
  for _, ring in ipairs(RINGS) do
    local dx, dz = ring.x - p.m_RootPosition.x, ring.z - p.m_RootPosition.z
    local along, across = dx * fx + dz * fz, dx * rx + dz * rz
    local centre = p.m_LateralOffset + across
    if along > 0.05 and along < RING_AHEAD and math.abs(across) < RING_REACH and math.abs(centre) <= ROAD
        and (not ring_along or along < ring_along) then
      ring_along, wanted = along, centre
    end
  end
  return wanted
end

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
  local robots_seen, target, held = {}, nil, true
  RINGS = {}
  for _, ring in ipairs(inspect_all "CycbmnRing") do RINGS[#RINGS + 1] = { x = ring.position.x, z = ring.position.z } end
  while true do
    local p = rider()
    if play.avoid then target = line_round(p, obstacles(robots_seen)) end
    if p.state == "EndRun" or p.state == "Goal" then touches.lift() return end
    -- A trick: in the air after a red jump, lift and tap. The expert lifts as it meets the jump, so that it taps in
    -- the first tick of the window: off a low roller the window may last no longer.
    local at_jump = p.bits & (WAITING_JUMP | TRICKABLE_JUMP) ~= 0 and p.bits & CAN_TRICK == 0
    if play.ready_for_trick and at_jump then
      if held then touches.lift() held = false end
      step()
    elseif p.bits & CAN_TRICK ~= 0 and p.bits & TRICK_JUMPING ~= 0 and math.random() < play.trick then
      if held then
        touches.lift()
        step(2)
      end
      tap(X, Y)
      step(2)
      touches.press(X, Y)
      held = true
    elseif not held then
      touches.press(X, Y)
      held = true
      step()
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
      local pull = target and play.avoid_line or play.line
      local wanted = p.m_CourseYawAhead + turn * play.look - (p.m_LateralOffset - (target or 0)) * pull * 60 + noise
      touch(0, X + slide(p, wanted, play), Y)
      step()
    end
  end
end
