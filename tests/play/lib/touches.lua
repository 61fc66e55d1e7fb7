-- Touches with a player's timing, for the events' bots; see docs/testing.md. Every function here steps the game.
local touches = {}

--- Where a bot touches when it does not care: below the middle, clear of the HUD's buttons.
touches.X, touches.Y = 375, 400

--- By skill, in seconds: `reaction` is the range of delays after a sign that cannot be foreseen; `error` the spread
--- (one standard deviation) of a touch aimed at a moment that can; `interval` the range between the taps of fast
--- tapping. `angle` is the spread of a stroke's direction, in degrees, and `speed` the share by which its speed strays.
touches.SKILLS = {
  idle = { reaction = { 0.6, 1.0 }, error = 0.3, interval = { 0.3, 0.5 }, angle = 25, speed = 0.4 },
  average = { reaction = { 0.28, 0.45 }, error = 0.13, interval = { 0.15, 0.2 }, angle = 10, speed = 0.2 },
  expert = { reaction = { 0.14, 0.2 }, error = 0.02, interval = { 0.08, 0.1 }, angle = 3, speed = 0.05 },
}

--- The numbers of a skill by its name; a table passes through, so that a bot can bring its own.
function touches.skill(skill)
  if type(skill) == "table" then return skill end
  return touches.SKILLS[skill] or error(("no skill is called %q"):format(tostring(skill)), 2)
end

--- A number drawn evenly from `range`, `{low, high}`.
function touches.between(range) return range[1] + math.random() * (range[2] - range[1]) end

--- About normal: a mean of 0 and a standard deviation of 1, never beyond 3.
function touches.bell() return (math.random() + math.random() + math.random() - 1.5) * 2 end

function touches.reaction(skill) return touches.between(touches.skill(skill).reaction) end

local function ticks(seconds) return math.ceil(seconds * 60 - 1e-6) end

--- The seconds until `value` crosses into `[low, high]` at `speed`, negative once it has; nil when it is not coming.
local function seconds_to_entry(value, speed, low, high)
  if speed > 0 and low > -math.huge then return (low - value) / speed end
  if speed < 0 and high < math.huge then return (high - value) / speed end
end

--- Steps until the moment at which a player of `options.skill` acts on `value()` entering `window`, `{low, high}`
--- (either end may be nil; no window means "while `value()` is true"), and returns the value then. The player foresees
--- the entry from the value's speed, per second (`options.speed()`, or what the last two ticks show), aims
--- `options.aim` seconds after it (0; negative is before), and misses by the skill's `error` (or `options.error`).
--- With `options.react`, he cannot foresee it: he waits for the entry, and then for his reaction time (drawn from
--- `options.reaction`, a range, or from the skill's). `options.ready()` holds him back while it is false; when
--- `options.give_up()` turns true, this returns nil.
function touches.wait_until(value, window, options)
  options = options or {}
  local skill = touches.skill(options.skill or "average")
  local low, high = window and window[1] or -math.huge, window and window[2] or math.huge
  local function is_inside(now) return window and now >= low and now <= high or not window and now end
  -- A reaction comes so many ticks after the entry; an aimed touch so many seconds before the moment aimed at.
  local late_ticks = options.react and ticks(touches.between(options.reaction or skill.reaction))
  local early = not options.react
    and (options.aim and -options.aim or 0) + touches.bell() * (options.error or skill.error)
  local entered, last, elapsed = nil, nil, 0
  while true do
    if options.give_up and options.give_up() then return nil end
    local now = value()
    if not entered and is_inside(now) then entered = elapsed end
    local ready = not options.ready or options.ready()
    if late_ticks then
      if ready and entered and elapsed - entered >= late_ticks then return now end
    elseif ready then
      local speed = options.speed and options.speed() or window and last and (now - last) * 60 or 0
      local eta = window and seconds_to_entry(now, speed, low, high)
      if not eta and entered then eta = (entered - elapsed) / 60 end
      if eta and eta <= early then return now end
    end
    last, elapsed = window and now, elapsed + 1
    step()
  end
end

--- Where each finger that is down is, by finger.
local held = {}

--- Where the camera shows a point of the world, through an empty object put there for the moment.
function touches.on_screen(point)
  local probe = instantiate { name = "TouchesProbe", position = point }
  local seen = node(probe)
  destroy(probe)
  return seen.x, seen.y
end

--- Puts `finger` (0) down at `x`, `y`, where it stays until `touches.move` or `touches.lift`.
function touches.press(x, y, finger)
  finger = finger or 0
  touch(finger, x, y)
  held[finger] = { x, y }
end

function touches.lift(finger)
  finger = finger or 0
  release(finger)
  held[finger] = nil
end

--- Down, `seconds` held (one tick at the least), and up; the lift is seen in the tick after.
function touches.hold(x, y, seconds, finger)
  touches.press(x, y, finger)
  wait(seconds or 0)
  if not seconds or seconds <= 0 then step() end
  touches.lift(finger)
  step()
end

--- `touches.wait_until`, and a tap at `options.x`, `options.y` that is held `options.hold` seconds (one tick).
function touches.tap_when(value, window, options)
  options = options or {}
  local moment = touches.wait_until(value, window, options)
  if moment ~= nil then touches.hold(options.x or touches.X, options.y or touches.Y, options.hold, options.finger) end
  return moment
end

--- Taps at `options.x`, `options.y` until `options.done()` or for `options.seconds`: every `options.interval` seconds
--- (a range, drawn for each tap), or `options.rate` taps a second, or at the skill's pace. A tap takes two ticks, so
--- 30 a second is the most. Returns the number of taps.
function touches.tap_fast(options)
  local x, y = options.x or touches.X, options.y or touches.Y
  local interval = options.interval or options.rate and { 1 / options.rate, 1 / options.rate }
    or touches.skill(options.skill or "average").interval
  local stop_tick = options.seconds and stats().tick + ticks(options.seconds)
  local done = options.done or function() return false end
  local count = 0
  while not done() and not (stop_tick and stats().tick >= stop_tick) do
    tap(x, y)
    count = count + 1
    wait(touches.between(interval) - 2 / 60)
  end
  return count
end

--- Moves the finger that is down from where it is to `x`, `y` at an even pace over `seconds` (at least a tick), and
--- keeps it down.
function touches.move(x, y, seconds, finger)
  finger = finger or 0
  local from = held[finger] or error("touches.move: finger " .. finger .. " is not down", 2)
  local count = math.max(1, ticks(seconds or 0))
  for i = 1, count do
    step()
    touch(finger, from[1] + (x - from[1]) * i / count, from[2] + (y - from[2]) * i / count)
  end
  held[finger] = { x, y }
end

--- Press, drag and lift: down at the first of `points` (`{ {x, y}, ... }`), `options.hold` seconds there (one tick),
--- along the others at `options.speed` logical pixels a second (1000) or over `options.seconds` in all, and up after
--- `options.rest` seconds still (none). `options.lift = false` keeps the finger down at the end.
function touches.drag(points, options)
  options = options or {}
  local finger = options.finger or 0
  local length = 0
  for i = 2, #points do
    length = length + math.sqrt((points[i][1] - points[i - 1][1]) ^ 2 + (points[i][2] - points[i - 1][2]) ^ 2)
  end
  touches.press(points[1][1], points[1][2], finger)
  wait(options.hold or 0)
  for i = 2, #points do
    local leg = math.sqrt((points[i][1] - points[i - 1][1]) ^ 2 + (points[i][2] - points[i - 1][2]) ^ 2)
    local seconds = options.seconds and options.seconds * leg / math.max(length, 1e-6) or leg / (options.speed or 1000)
    touches.move(points[i][1], points[i][2], seconds, finger)
  end
  wait(options.rest or 0)
  if options.lift ~= false then
    step()
    touches.lift(finger)
    step()
  end
end

--- Degrees anticlockwise from the right: a name or a number.
local DIRECTIONS = { right = 0, up = 90, left = 180, down = 270 }

--- A straight stroke from `options.x`, `options.y` in `options.direction` ("up", "down", "left", "right", or degrees
--- anticlockwise from the right), `options.length` logical pixels long (200) at `options.speed` pixels a second
--- (1500), lifted at once or after `options.rest` seconds still. Fast and lifted at once, it is a flick (by default,
--- 50 pixels within the last 0.2 s); on the way it is a swipe every 50 pixels. With `options.skill`, the direction and
--- speed stray by its `angle` and `speed`. Returns the direction and speed that were played.
function touches.swipe(options)
  local degrees = DIRECTIONS[options.direction] or tonumber(options.direction)
    or error(("touches.swipe: no direction %q"):format(tostring(options.direction)), 2)
  local speed = options.speed or 1500
  if options.skill then
    local skill = touches.skill(options.skill)
    degrees = degrees + touches.bell() * skill.angle
    speed = speed * math.max(0.2, 1 + touches.bell() * skill.speed)
  end
  local length, x, y = options.length or 200, options.x or touches.X, options.y or touches.Y
  local radians = math.rad(degrees)
  touches.drag({ { x, y }, { x + math.cos(radians) * length, y + math.sin(radians) * length } },
    { speed = speed, rest = options.rest, finger = options.finger })
  return degrees, speed
end

return touches
