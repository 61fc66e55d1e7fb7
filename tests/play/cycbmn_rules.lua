-- The BMX race a rule at a time: a touch skips the intro, a let-go before the lamps is a false start that shortens
-- the countdown, and a rider who never steers still reaches the goal, last; then
-- Extra, each kind of boss and restarts.
local flows, matches = require "flows", require "matches"

local X, Y = 375, 330
local READY, START_INPUT, START_MISS, START_DASH = 2, 3, 5, 4
local START_MISS_BIT, RACE_START_BIT = 1 << 2, 1 << 4

local function rider() return inspect "CycbmnPlayer" end
local function wait_for_state(state, seconds)
  wait_for(function() return rider().m_CurrentState == state end, seconds or 20, "rider state " .. state)
end

flows.to_title()

matches.boot { sport = "Cycbmn", variation = 0 }
matches.wait_for_play()
wait_for_state(READY, 10)
wait(0.3)
tap(X, Y)
wait_for_state(START_INPUT, 1.2)

-- Hold, and let go while the lamps are still dark: a false start, and the countdown drops to half a second.
wait_for_state(START_INPUT, 10)
touch(0, X, Y)
wait(0.3)
release(0)
step(2)
assert(rider().m_CurrentState == START_MISS, "a let-go before the start is a false start")
assert(rider().m_StatusBits & START_MISS_BIT ~= 0, "the rider carries the false start")
local started = wait_for(function() return rider().m_StatusBits & RACE_START_BIT ~= 0 end, 1.2, "the shortened countdown")
assert(started, "the countdown ran out within its half second")
wait_for_state(START_DASH, 3)

-- The rider who never steers: the course's walls and cone bring it home, in the back half of the field.
local result = matches.finish("idle")
assert(result[1].rank >= 2, "a rider who only waits is beaten")
assert(result[1].record > 0, "and still has a time")

local function play(options)
  local played = flows.play_match(options)
  assert(played[1].record and played[1].record > 0, "a race records its time")
  return played
end

play { sport = "Cycbmn", extra = true, skill = "expert", variation = 3 }
for _, boss in ipairs { "Boss", "Rival", "Guardian" } do
  local played = play { sport = "Cycbmn", boss = boss, skill = "expert" }
  assert(#played >= 2, boss .. " is a rider to beat")
end

matches.boot { sport = "Cycbmn" }
local objects
for restart = 1, 3 do
  flows.press "UISportsButtonPause/Pause"
  flows.press "Restart"
  flows.press "Yes"
  matches.wait_for_play()
  wait(3)
  objects = objects or stats().objects
  assert(stats().objects == objects, ("restart %d has %d objects, not %d"):format(restart, stats().objects, objects))
end
