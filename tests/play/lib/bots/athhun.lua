local track = require "bots.track"

--- `error` is the spread of the take-off in seconds, and `careful` the chance of holding a jump that needs only a tap.
local SKILLS = {
  average = { error = 0.13, careful = 0.65, tap = { 0.1, 0.25 }, special = 0.5 },
  expert = { error = 0.02, careful = 0, tap = { 0.05, 0.07 }, special = 1 },
}

--- Values of `HurdleType`.
local SPRING, NEEDS_HOLD = 5, { [2] = true, [3] = true, [4] = true }
local HOLD_SECONDS = 0.42
--- Seconds from the take-off to the obstacle, for a tap and for a hold.
local TAP_LEAD, HOLD_LEAD = 0.27, 0.42
--- Metres between two hurdles that are taken in one jump.
local PAIR = 4

local function bell() return (math.random() + math.random() + math.random() - 1.5) * 2 end

local function next_index() return track.runner().m_CurrentHurdleIndex + 1 end

local function is_on_foot(runner)
  local state = runner.state
  return state ~= "Crush" and not state:find "^Jump"
end

local function jump(course, index, habits)
  local obstacle, following = course[index], course[index + 1]
  local is_pair = following and following.Type ~= SPRING and following.Distance - obstacle.Distance < PAIR
  local is_held = NEEDS_HOLD[obstacle.Type] or is_pair or math.random() < habits.careful
  local lead = (is_held and HOLD_LEAD or TAP_LEAD) - (is_pair and 0.08 or 0) + bell() * habits.error
  while true do
    local runner = track.runner()
    if runner.m_CurrentHurdleIndex >= index then return end
    if is_on_foot(runner) and obstacle.Distance / 10 - runner.m_RunDistance <= lead * runner.m_CurrentVelocity then break end
    step()
  end
  track.hold(is_held and HOLD_SECONDS or track.between(habits.tap))
  -- A second tap in the air asks for the special dash, and is harmless without it.
  if math.random() < habits.special and track.runner().state:find "^Jump" then tap(track.X, track.Y) end
end

return function(skill)
  if skill == "idle" then return end
  local course = inspect("AthhunHurdleParameter").hurdleObject.Info
  track.start(skill)
  for index, obstacle in ipairs(course) do
    if obstacle.Type ~= SPRING then jump(course, index, SKILLS[skill]) end
    while next_index() <= index do step() end
  end
  track.spurt(skill)
end
