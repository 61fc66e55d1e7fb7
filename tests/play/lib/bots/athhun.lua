local touches = require "touches"
local track = require "bots.track"

--- `careful` is the chance of holding a jump that needs only a tap, and `tap` how long a tap is held, in seconds.
local SKILLS = {
  average = { careful = 0.65, tap = { 0.1, 0.25 }, special = 0.5 },
  expert = { careful = 0, tap = { 0.05, 0.07 }, special = 1 },
}

--- Values of `HurdleType`.
local SPRING, NEEDS_HOLD = 5, { [2] = true, [3] = true, [4] = true }
local HOLD_SECONDS = 0.42
--- Seconds from the take-off to the obstacle, for a tap and for a hold.
local TAP_LEAD, HOLD_LEAD = 0.27, 0.42
--- Metres between two hurdles that are taken in one jump.
local PAIR = 4

local function is_on_foot(runner)
  local state = runner.state
  return state ~= "Crush" and not state:find "^Jump"
end

--- Takes off when the obstacle is its lead away, with the skill's timing error; a tap in the air asks for the special
--- dash, and is harmless without it.
local function jump(course, index, skill)
  local habits = SKILLS[skill]
  local obstacle, following = course[index], course[index + 1]
  local is_pair = following and following.Type ~= SPRING and following.Distance - obstacle.Distance < PAIR
  local is_held = NEEDS_HOLD[obstacle.Type] or is_pair or math.random() < habits.careful
  local lead = (is_held and HOLD_LEAD or TAP_LEAD) - (is_pair and 0.08 or 0)
  local moment = touches.wait_until(function() return obstacle.Distance / 10 - track.runner().m_RunDistance end,
    { nil, 0 }, {
      skill = skill,
      aim = -lead,
      speed = function() return -track.runner().m_CurrentVelocity end,
      ready = function() return is_on_foot(track.runner()) end,
      give_up = function() return track.runner().m_CurrentHurdleIndex >= index end,
    })
  if moment == nil then return end
  track.hold(is_held and HOLD_SECONDS or touches.between(habits.tap))
  if math.random() < habits.special and track.runner().state:find "^Jump" then tap(track.X, track.Y) end
end

return function(skill)
  if skill == "idle" then return end
  local course = inspect("AthhunHurdleParameter").hurdleObject.Info
  track.start(skill)
  for index, obstacle in ipairs(course) do
    if obstacle.Type ~= SPRING then jump(course, index, skill) end
    while track.runner().m_CurrentHurdleIndex + 1 <= index do step() end
  end
  track.spurt(skill)
end
