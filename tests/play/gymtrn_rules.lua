-- The trampoline a gesture at a time: the skip of the opening, a miss that keeps the
-- wanted gesture, a long tap held through, and the routine's end; then Extra, each kind of boss, a letter and restarts.
local event_checks, flows, matches = require "event_checks", require "flows", require "matches"

local X, Y = 375, 760
local FLICKS = { [0] = { 1, 0 }, [1] = { -1, 0 }, [2] = { 0, 1 }, [3] = { 0, -1 }, [6] = { 0.7, 0.7 }, [7] = { -0.7, 0.7 },
  [8] = { 0.7, -0.7 }, [9] = { -0.7, -0.7 } }

local function performer() return inspect "GymtrnPlayer" end
local function wait_for_state(state, seconds)
  wait_for(function() return performer().m_StateName == state end, seconds or 20, state)
end
local function wait_for_input() wait_for(function() return performer().m_ExpectedInput >= 0 end, 20, "a gesture to be wanted") end

local function flick(kind)
  local d = FLICKS[kind]
  swipe(X, Y, X + d[1] * 140, Y + d[2] * 140, 0.07)
  step()
end

--- A flick whose down, move and release all come within one tick, as those of a quick mouse flick come within one
--- drawn frame: the game sees the down in one tick and the release in the next, with no held sample between.
local function quick_flick(kind)
  local d = FLICKS[kind]
  touch(0, X, Y)
  touch(0, X + d[1] * 140, Y + d[2] * 140)
  release(0)
end

local function gesture(kind)
  if kind == 4 then tap(X, Y) step() elseif kind == 5 then touch(0, X, Y) wait(0.5) release(0) step() else flick(kind) end
end

flows.to_title()

matches.boot { sport = "Gymtrn", variation = 0 }
matches.wait_for_play()
tap(X, Y)
step(2)
assert(performer().m_StateName == "Ready", "a touch in the opening skips to the start")

wait_for_state("Falling", 30)

wait_for_input()
local wanted = performer().m_ExpectedInput
local wrong = wanted == 4 and 0 or 4
gesture(wrong)
assert(performer().m_ExpectedInput == wanted, "a wrong gesture is a miss that keeps the wanted one")
gesture(wanted)
assert(performer().m_ExpectedInput ~= wanted or performer().m_IsInputOpen, "the right one moves the list on")

-- A quick flick is read from its release against its down.
for _ = 1, 40 do
  wait_for_input()
  local kind, combo = performer().m_ExpectedInput, performer().m_InputCombo
  if FLICKS[kind] then
    quick_flick(kind)
    wait_for(function() return performer().m_InputCombo == combo + 1 end, 0.1, "a flick within one frame to enter the wanted one")
    break
  end
  gesture(kind)
  assert(_ < 40, "no flick was wanted")
end

-- A hold that ends outside the list counts for nothing inside the next.
wait_for_state("Landing", 10)
touch(0, X, Y)
wait(0.6)
release(0)
wait_for_input()
-- The last list's burst stays on its icon; the next list must not set it off again as its panel shows.
local on_icons = 0
for _, effect in ipairs(inspect_all "EffectComponent") do
  if effect.path:find("/Icon%d") then
    on_icons = on_icons + 1
    assert(not node(effect.path).active, "a gesture's burst shows again on the next list: " .. effect.path)
  end
end
assert(on_icons == 1, "the burst of the first list's right gesture is on its icon")
local before = performer().m_ExpectedInput
if before == 5 then
  step(3)
  assert(performer().m_ExpectedInput == 5, "a long tap needs a finger on the screen")
end

-- Nothing more: the time runs out, and the routine ends with the closing pose.
release(0)
wait_for(function() return not match().playing end, 120, "the routine to end")

event_checks.play_variants {
  sport = "Gymtrn",
  records = function(user) return user.record >= 0 end,
  boss_skill = "average",
  bosses = function(result) return #result == 2 end,
}
