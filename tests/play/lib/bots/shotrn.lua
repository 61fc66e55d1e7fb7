-- Clay shooting by touches: put a finger down, drag the sight onto a clay and lift to fire. The average player
-- steers with a slow hand, leads a clay by half its drift and fires once it looks close enough; the expert steers
-- quickly, leads fully, fires when the clay is dead in the sight, leaves the black clays alone (holding fire while one
-- is near the sight), goes for the UFO and takes the clays worth most first, while their early bonus lasts.
-- In the special both hold the finger down and sweep the sight from clay to clay, and lift when all are marked.
local touches = require "touches"

--- `speed` is the most a finger moves in a tick, in pixels; `gain` the share of the error it closes each tick;
--- `window` how close the clay must look, in pixels of the screen, and `spread` the error of that judgement; `refill`
--- the chance of reloading between volleys with a magazine that is not full; `value` whether the clays worth more
--- come first; `clear` how far, in pixels of the screen, a black clay must be from the sight before a shot; `pair`
--- how near two clays must fly for the sight to go between them and break both with one shot.
local SKILL = {
  idle = {},
  average = { speed = 16, gain = 0.3, window = 34, spread = 16, lead = 0.5, hesitate = { 0.05, 0.3 }, black = 0.6, ufo = false,
    refill = 0.3 },
  expert = { speed = 36, gain = 0.55, window = 20, spread = 3, lead = 1, hesitate = { 0, 0.03 }, black = 0, ufo = true,
    refill = 1, value = true, clear = 110, pair = 90 },
}
--- Screen pixels that a pixel of drag moves the sight, from the tuning: 5 degrees a second of ticks, 46 degrees of view.
local SCREEN_PER_FINGER = 2.1
local START_X, START_Y = 470, 720
--- The reload button, low on the right.
local RELOAD_X, RELOAD_Y = 646, 1184

local function player() return inspect("ShotrnPlayer") end
local function work() return inspect("ShotrnWork") end

local function is_over()
  local state = match()
  return not (state and state.playing) or work() == nil or work().phaseState == "GameEnd" or work().phaseState == "Finish"
end

local function sight()
  local aim = inspect("UISportsShotrnAimController")
  local at = aim and node(aim.path)
  return at and { x = at.x, y = at.y } or { x = 375, y = 667 }
end

--- The targets that can be hit now, each with its path, kind, screen point and flight.
local function targets()
  local list = {}
  for _, clay in ipairs(inspect_all("ShotrnClay")) do
    if clay.m_StateName == "Fly" and clay.m_EnableHit then
      local at = node(clay.path)
      if at then
        list[#list + 1] = { path = clay.path, kind = clay.m_TargetType, x = at.x, y = at.y, time = clay.m_FlyTime,
          marked = clay.m_IsMarked }
      end
    end
  end
  for _, ufo in ipairs(inspect_all("ShotrnUFO")) do
    if ufo.m_StateName == "Fly" then
      local at = node(ufo.path)
      if at then list[#list + 1] = { path = ufo.path, kind = "UFO", x = at.x, y = at.y, time = 0, marked = ufo.m_IsMarked } end
    end
  end
  return list
end

local function is_black(target) return target.kind == "ClayBlack" or target.kind == 16 end
local function is_ufo(target) return target.kind == "UFO" or target.kind == 32 end
--- What a clay is worth with its early bonus: pink 2, green 4, blue 6.
local WORTH = { ClayPink = 2, [2] = 2, ClayGreen = 4, [4] = 4, ClayBlue = 6, [8] = 6 }

--- The target to go for: the UFO for the expert, then the clay that has flown longest, which lands first, and for a
--- hand that weighs the clays, the one worth most a little before it.
local function choose(numbers, list, avoid)
  local best
  for _, target in ipairs(list) do
    local wanted = not (avoid and avoid[target.path]) and not (is_black(target) and math.random() >= numbers.black)
    if wanted and is_ufo(target) and not numbers.ufo then wanted = false end
    if wanted then
      local score = (is_ufo(target) and 100 or 0) + target.time + (numbers.value and (WORTH[target.kind] or 0) or 0)
      if not best or score > best.score then best = { target = target, score = score } end
    end
  end
  return best and best.target
end

local function find(path)
  for _, target in ipairs(targets()) do
    if target.path == path then return target end
  end
end

--- The point to aim at: the target, or halfway to the partner that it flies beside, so that one shot breaks both.
local function aim_point(target)
  local now = find(target.path)
  if not now then return nil end
  local partner = target.partner and find(target.partner)
  if not partner then return now end
  return { path = now.path, x = (now.x + partner.x) / 2, y = (now.y + partner.y) / 2 }
end

--- For a hand that pairs its shots: a clay worth breaking that flies within `pair` pixels of the target.
local function partner_for(numbers, target, list)
  if not numbers.pair or is_ufo(target) then return nil end
  for _, other in ipairs(list) do
    if other.path ~= target.path and not is_black(other) and not is_ufo(other)
        and (other.x - target.x) ^ 2 + (other.y - target.y) ^ 2 < numbers.pair ^ 2 then
      return other.path
    end
  end
end

--- Steers the sight onto the target while the finger is down; returns the error of the last tick, or nil when the
--- target has gone.
local function steer(numbers, finger, target, previous, aim_error)
  local now = aim_point(target)
  if not now then return nil end
  local at = sight()
  -- The clay's own drift: what it moved on the screen, less what the last move of the sight moved it.
  local vx, vy = 0, 0
  if previous then
    vx = now.x - previous.x + (finger.dx or 0) * SCREEN_PER_FINGER
    vy = now.y - previous.y + (finger.dy or 0) * SCREEN_PER_FINGER
  end
  local ex = now.x + vx * 2 * numbers.lead - at.x + aim_error.x
  local ey = now.y + vy * 2 * numbers.lead - at.y + aim_error.y
  local dx = math.max(-numbers.speed, math.min(numbers.speed, ex * numbers.gain / SCREEN_PER_FINGER))
  local dy = math.max(-numbers.speed, math.min(numbers.speed, ey * numbers.gain / SCREEN_PER_FINGER))
  if DEBUG_SHOTRN then DEBUG_SHOTRN(now, at, ex, ey, finger) end
  local x, y = math.max(60, math.min(690, finger.x + dx)), math.max(380, math.min(1250, finger.y + dy))
  finger.dx, finger.dy, finger.x, finger.y = x - finger.x, y - finger.y, x, y
  touch(0, finger.x, finger.y)
  step()
  return math.sqrt(ex * ex + ey * ey), now
end

local function wait_for_aim()
  while not is_over() do
    local state = player().m_StateName
    if state == "Aim" or state == "SpecialAim" then return state end
    step()
  end
end

--- Where to put the finger down so that the drag to the target fits on the screen: as a player does, on the side
--- away from it, and never over the reload button, where a lift reloads instead of firing.
local function start_for(target)
  local at = sight()
  local x = 375 - (target.x - at.x) / SCREEN_PER_FINGER * 1.15
  local y = START_Y - (target.y - at.y) / SCREEN_PER_FINGER * 0.6
  x, y = math.max(70, math.min(680, x)), math.max(420, math.min(1000, y))
  if x < 230 and y > 960 then y = 960 end
  return { x = x, y = y }
end

--- Between volleys a player who has fired refills the rifle: a lift over the reload button, which also re-centres the
--- sight. Only when the next clays are not yet in the air.
local function refill()
  touches.press(START_X, START_Y)
  step()
  touch(0, RELOAD_X, RELOAD_Y)
  step()
  touches.lift()
  step()
end

--- Whether a black clay is so near the sight that a shot now might break it.
local function black_near(numbers)
  if not numbers.clear then return false end
  local at = sight()
  for _, target in ipairs(targets()) do
    if is_black(target) and (target.x - at.x) ^ 2 + (target.y - at.y) ^ 2 < numbers.clear ^ 2 then return true end
  end
  return false
end

--- One normal shot: down, onto a clay, and up when it is in the sight.
local function shoot(skill, numbers, avoid)
  local list = targets()
  local target = choose(numbers, list, avoid)
  if not target then return step() end
  target.partner = partner_for(numbers, target, list)
  local finger = start_for(target)
  touches.press(finger.x, finger.y)
  step()
  local aim_error = { x = touches.bell() * numbers.spread, y = touches.bell() * numbers.spread }
  local previous, ticks = nil, 0
  while not is_over() and player().m_StateName == "Aim" do
    local miss, now = steer(numbers, finger, target, previous, aim_error)
    if not miss then break end
    previous, ticks = now, ticks + 1
    if miss < numbers.window then
      local pause = math.ceil(touches.between(numbers.hesitate) * 60)
      local gone = false
      for _ = 1, pause do
        if not steer(numbers, finger, target, previous, aim_error) then gone = true break end
      end
      -- A careful hand holds fire while a black clay crosses the sight.
      local held = 0
      while not gone and held < 60 and black_near(numbers) do
        local _, now_held = steer(numbers, finger, target, previous, aim_error)
        if now_held then previous = now_held else gone = true end
        held = held + 1
      end
      break
    end
    if ticks > 150 then avoid[target.path] = true break end
  end
  touches.lift()
  step()
end

--- The special: the finger stays down and the sight goes from clay to clay until all are marked.
local function sweep(numbers)
  local finger = { x = START_X, y = START_Y }
  touches.press(finger.x, finger.y)
  step()
  local ticks = 0
  while not is_over() and player().m_StateName == "SpecialAim" do
    local unmarked = {}
    local flying = targets()
    for _, target in ipairs(flying) do if not target.marked then unmarked[#unmarked + 1] = target end end
    ticks = ticks + 1
    if #flying > 0 and #unmarked == 0 then break end
    local target = choose({ black = 1, ufo = true }, unmarked)
    if target then
      steer(numbers, finger, target, nil, { x = 0, y = 0 })
    else
      step()
    end
    if ticks > 600 then break end
  end
  touches.lift()
  step()
end

return function(skill, _match)
  local numbers = SKILL[skill] or error("no skill " .. tostring(skill))
  if skill == "idle" then return end
  local avoid, most, refilled = {}, 0, false
  while not is_over() do
    local state = wait_for_aim()
    if not state then return end
    local bullets = player().m_Bullets
    most = math.max(most, bullets)
    local waiting = work().phaseState == "PlayWait"
    if not waiting then refilled = false end
    if #targets() == 0 then
      if waiting and not refilled and state == "Aim" and bullets < most then
        refilled = true
        if math.random() < numbers.refill then refill() else step() end
      else
        step()
      end
    else
      step(math.ceil(touches.reaction(skill) * 60))
      if is_over() then return end
      if player().m_StateName == "SpecialAim" then sweep(numbers) elseif player().m_StateName == "Aim" then shoot(skill, numbers, avoid) end
    end
  end
end
