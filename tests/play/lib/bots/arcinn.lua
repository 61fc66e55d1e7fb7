-- Archery by touches: hold the circle until the bow is drawn, drag to aim, let go, and tap past the score. The
-- average player aims by the dotted line and guesses the wind and a moving target; the expert works the flight out,
-- wind and all, and lets go while the sway rests.
local touches = require "touches"

local HOLD_X, HOLD_Y = 375, 250
local NEXT_X, NEXT_Y = 375, 980
local GRAVITY = 0.098
local PREVIEW_FACTOR = 0.505
local STEP = 1 / 60
--- How far the finger moves in a tick while it aims, in pixels, and how long it rests before letting go.
local SKILL = {
  idle = {},
  average = { pixels = 9, still = 3, spread = 7, wind = { 0.2, 1.2 }, lead = 0.35, sway = 0.3, patience = 3.5, delay = 0.3 },
  expert = { pixels = 7, still = 12, spread = 0.6, wind = { 1, 1 }, lead = 0, sway = 0.03, patience = 6, delay = 0.02 },
}

local bot = {}

local function archer() return inspect("ArcinnPlayer") end
local function work() return inspect("ArcinnWork") end
local function v3(t) return { x = t.x, y = t.y, z = t.z } end

local function is_over()
  local state = match()
  return not (state and state.playing) or work() == nil
end

local function wait_for_state(states)
  while not is_over() do
    local player = archer()
    if player and states[player.m_StateName] then return player.m_StateName end
    step()
  end
end

--- The active target: its path, its kind and the world position of its centre.
local function target()
  local path = inspect("ArcinnTargetRoot").m_ActiveObject
  local centre = node(path .. "/Center")
  local kind = inspect("ArcinnTargetMove", path) and "Move" or inspect("ArcinnTargetBalloon", path) and "Balloon" or "Normal"
  return { path = path, kind = kind, centre = v3(centre.position), yaw = node(path).rotation.y }
end

--- Where a moving target's centre will be, and which way it faces, `seconds` from now.
local function predict_move(now, seconds)
  local move = inspect("ArcinnTargetMove", now.path)
  local info = move.m_EndInfo
  local directions = { MoveLeft = { 1, 0, 0 }, MoveRight = { -1, 0, 0 }, MoveForward = { 0, 0, 1 }, MoveBack = { 0, 0, -1 },
    MoveUp = { 0, 1, 0 }, MoveDown = { 0, -1, 0 } }
  local next_of = { MoveLeft = "MoveRight", MoveRight = "MoveLeft", MoveForward = "MoveBack", MoveBack = "MoveForward",
    MoveUp = "MoveDown", MoveDown = "MoveUp", MoveFlip = "MoveFlip" }
  local state = move.m_StateName
  if state == "None" then return now.centre, now.yaw end
  local position, yaw = { now.centre.x, now.centre.y, now.centre.z }, now.yaw
  local speed = (info.Distance or 0) * 0.1 / math.max(info.MoveTime or 1, 1e-3)
  local remaining = seconds
  local turning = false
  local function go(kind, duration)
    local used = math.min(duration, remaining)
    turning = kind == "MoveFlip" and used < duration
    if kind == "MoveFlip" then
      yaw = yaw + 180 * used / math.max(info.MoveTime, 1e-3)
    elseif directions[kind] then
      for axis = 1, 3 do position[axis] = position[axis] + directions[kind][axis] * speed * used end
    end
    remaining = remaining - used
  end
  local leg
  if state == "Stop" then
    remaining = remaining - math.min(move.m_StopLeft, remaining)
    leg = move.m_StopNextState
    -- An enumeration may come as its number.
    if type(leg) == "number" then
      leg = ({ [0] = "MoveLeft", "MoveRight", "MoveForward", "MoveBack", "MoveUp", "MoveDown", "MoveFlip", "Stop" })[leg]
    end
    if remaining > 0 and next_of[leg] then go(leg, info.MoveTime) end
  else
    leg = state
    go(leg, math.max(0, move.m_MoveTimeMax - move.m_MoveTime))
  end
  local guard = 0
  while remaining > 0 and guard < 20 and next_of[leg] do
    guard = guard + 1
    remaining = remaining - math.min(info.StopTime or 0, remaining)
    if remaining <= 0 then break end
    leg = next_of[leg]
    go(leg, info.MoveTime)
  end
  return { x = position[1], y = position[2], z = position[3] }, turning and 90 or yaw
end

--- A balloon rises and drifts on at the pace that its last ticks show.
local function predict_balloon(history, now, seconds)
  if #history < 3 then return now.centre end
  local a, b, c = history[#history - 2], history[#history - 1], history[#history]
  local dt = (c.tick - b.tick) * STEP
  local result = {}
  for _, axis in ipairs{ "x", "y", "z" } do
    local v = (c.p[axis] - b.p[axis]) / dt
    local acc = ((c.p[axis] - b.p[axis]) - (b.p[axis] - a.p[axis])) / (dt * dt)
    result[axis] = now.centre[axis] + v * seconds + 0.5 * acc * seconds * seconds
  end
  return result
end

--- Where an arrow let go with this drag crosses the target's plane, and after how long. `wind` is the acceleration it
--- is thought to add; the dotted line's own model has none.
local function fly(from, drag, tuning, speed, plane_z, wind, preview)
  local gravity = tuning.special and 0 or GRAVITY
  local yaw = math.rad(180 + tuning.rate_x * math.floor(drag.x))
  local pitch = math.rad(tuning.base + tuning.rate_y * math.floor(drag.y))
  local v = { speed * math.sin(yaw) * math.cos(pitch), speed * math.sin(pitch), speed * math.cos(yaw) * math.cos(pitch) }
  if preview then
    -- The dotted line: a closed form, with its own factor for the drop.
    local h = math.abs(plane_z - from.z)
    local t = h / math.max(1e-6, -v[3])
    return { x = from.x + v[1] * t, y = from.y + v[2] * t - PREVIEW_FACTOR * gravity * t * t, z = plane_z }, t
  end
  local p, t = { from.x, from.y, from.z }, 0
  local a = { wind.x, wind.y - gravity, wind.z }
  while p[3] > plane_z and t < 6 do
    for axis = 1, 3 do v[axis] = v[axis] + a[axis] * STEP end
    for axis = 1, 3 do p[axis] = p[axis] + v[axis] * STEP end
    t = t + STEP
  end
  return { x = p[1], y = p[2], z = p[3] }, t
end

--- The drag that puts the flight on `aim`, refined from a first guess.
local function solve(from, aim, tuning, speed, wind, preview, guess)
  local drag = guess or { x = 0, y = 0 }
  local distance = math.abs(aim.z - from.z)
  local per_x, per_y = distance * math.rad(tuning.rate_x), distance * math.rad(tuning.rate_y)
  local hit, t
  for _ = 1, 8 do
    hit, t = fly(from, drag, tuning, speed, aim.z, wind, preview)
    drag = { x = drag.x - (aim.x - hit.x) / per_x, y = drag.y + (aim.y - hit.y) / per_y }
  end
  return drag, t
end

local function tuning_of()
  local parameter = inspect("ArcinnParameter")
  local special = (archer().m_StatusBits & (1 << 4)) ~= 0
  return { base = special and parameter.player.SpBaseRotX or parameter.player.BaseRotX,
    rate_x = parameter.commonSetting.InputRate.x, rate_y = parameter.commonSetting.InputRate.y, special = special }
end

local function arrow_position() return v3(node(inspect("ArcinnArrowCollision").path).position) end

local function sway() local o = archer().m_BlurredOffset return math.sqrt(o.x * o.x + o.y * o.y) end
local function sway_resting()
  local a = archer()
  return a.m_BlurredTimeNow >= a.m_BlurredTimeMax or a.m_BlurredTimeMax <= 0
end

--- Presses the special button while the archer waits to draw, when it is there and the moment is worth it.
local function try_special(skill, end_count)
  if skill ~= "expert" then return end
  for _, entry in ipairs(ui()) do
    if entry.clickable and entry.path:find("UISportsArcherySpecial") then
      local move = target().kind == "Move" and inspect("ArcinnTargetMove", target().path).m_StateName
      if move == "MoveFlip" or target().kind == "Balloon" then tap(entry) step(2) end
      return
    end
  end
end

local function shoot(skill, numbers)
  local from_x, from_y = HOLD_X, HOLD_Y
  touches.press(from_x, from_y)
  if not wait_for_state({ InputWaitShoot = true, Foul = true, PreWait = true }) then return end
  if archer().m_StateName ~= "InputWaitShoot" then return touches.lift() end
  if skill == "idle" then
    step(math.ceil(touches.reaction(skill) * 60))
    -- A lesson at full draw takes the finger to tap it, and the bow waits drawn for the next touch.
    if archer().m_StateName == "InputWaitShoot" then
      touches.press(from_x, from_y)
      step()
    end
    return touches.lift()
  end
  local wind_share = touches.between(numbers.wind)
  local aim_error = { x = touches.bell() * numbers.spread, y = touches.bell() * numbers.spread }
  local lead_error = touches.bell() * numbers.lead
  local finger = { x = 0, y = 0 }
  local history, still, waited, tick = {}, 0, 0, 0
  local guess
  while not is_over() and archer().m_StateName == "InputWaitShoot" do
    tick = tick + 1
    local now = target()
    history[#history + 1] = { tick = tick, p = now.centre }
    local tuning = tuning_of()
    local speed = work().arrowSpeed
    -- Without it every solution runs away upwards, and the aim with it.
    assert(speed > 0, "no arrow speed at full draw")
    local from = arrow_position()
    local w = work().windPower
    local wind = tuning.special and { x = 0, y = 0, z = 0 } or { x = w.x * wind_share, y = w.y * wind_share, z = w.z * wind_share }
    -- Aim at where the target will be when the arrow arrives.
    local _, flight = solve(from, now.centre, tuning, speed, wind, false, guess)
    local ahead = flight + numbers.delay + lead_error
    local aim, facing = now.centre, 0
    if now.kind == "Move" then aim, facing = predict_move(now, ahead) end
    if now.kind == "Balloon" then aim = predict_balloon(history, now, ahead) end
    local drag
    drag, flight = solve(from, aim, tuning, speed, wind, false, guess)
    guess = drag
    local want = { x = drag.x + aim_error.x, y = drag.y + aim_error.y }
    local dx, dy = want.x - finger.x, want.y - finger.y
    local length = math.sqrt(dx * dx + dy * dy)
    if length > numbers.pixels then
      finger = { x = finger.x + dx / length * numbers.pixels, y = finger.y + dy / length * numbers.pixels }
      still = 0
    else
      if length > 0.5 then finger = want end
      still = still + 1
    end
    touch(0, from_x + finger.x, from_y + finger.y)
    step()
    waited = waited + STEP
    local face_ok = now.kind ~= "Move" or math.abs(((facing % 360) + 180) % 360 - 180) < 20
    local calm = sway() <= numbers.sway and (skill ~= "expert" or sway_resting())
    local settled = still >= numbers.still and face_ok and (calm or waited > numbers.patience)
    -- Nobody holds a full draw for ever: a target that will not come right is shot at anyway.
    if settled or waited > numbers.patience * 2 then
      if skill ~= "expert" then step(math.ceil(touches.reaction(skill) * 60)) end
      break
    end
  end
  touches.lift()
end

return function(skill, _match)
  local numbers = SKILL[skill] or error("no skill " .. tostring(skill))
  while not is_over() do
    local state = wait_for_state({ InputWaitStart = true, InputWaitHit = true })
    if not state then return end
    if state == "InputWaitStart" then
      step(math.ceil(touches.reaction(skill) * 60))
      if archer().m_StateName == "InputWaitStart" then
        try_special(skill, work().endCount)
        shoot(skill, numbers)
      end
    else
      step(math.ceil(touches.reaction(skill) * 60))
      if archer().m_StateName == "InputWaitHit" then tap(NEXT_X, NEXT_Y) end
      step()
    end
  end
end
