-- Fencing a rule at a time: an expert scores by ripostes as well as by lunges; held steps move evenly; the SP button of a fencer with its
-- special action charges, cuts in and steps in with the step attack; then Extra, each kind of boss, a letter and restarts from the pause menu.
local event_checks = require "event_checks"
local flows, matches = require "flows", require "matches"

local IDLE, ATTACK_HIGH, ATTACK_STEP, REPOST, DAMAGE_HIGH, DAMAGE_LOW = 3, 8, 11, 16, 25, 26

local function fencers()
  local me, other
  for _, p in ipairs(inspect_all "FeneinPlayer" or {}) do
    if p.m_PlayerIndex == 0 then me = p else other = p end
  end
  return me, other
end

flows.to_title()

-- Points by both roads, over a few bouts: the opponent is struck just after the user's riposte or lunge.
local by = { [ATTACK_HIGH] = 0, [REPOST] = 0 }
for bout = 1, 3 do
  local last_attack, struck = nil, false
  local result = flows.play_match { sport = "Fenein", com_level = 80, skill = "expert", watch = function()
    local me, other = fencers()
    if not me or not other then return end
    if me.m_CurrentState == ATTACK_HIGH or me.m_CurrentState == REPOST then last_attack = me.m_CurrentState end
    local hit = other.m_CurrentState == DAMAGE_HIGH or other.m_CurrentState == DAMAGE_LOW
    if hit and not struck and last_attack then by[last_attack] = by[last_attack] + 1 end
    struck = hit
  end }
  print(("bout %d, %d-%d: so far %d touches by lunges, %d by ripostes"):format(bout, result[1].record, result[2].record,
    by[ATTACK_HIGH], by[REPOST]))
end
assert(by[ATTACK_HIGH] > 0 and by[REPOST] > 0, "an expert scores by lunges and by ripostes")

-- A swipe right held down steps in, a step at a time: a step that follows a step moves with its clip, at no more
-- than a step's pace, rather than jumping its whole length at once.
matches.boot { sport = "Fenein", com_level = 20 }
matches.wait_for_play()
wait_for(function() local me = fencers() return me and me.m_CurrentState == IDLE end, 20, "the fencer on guard")
wait(4)
local start, last, fastest = fencers().m_PosX, fencers().m_PosX, 0
touch(0, 375, 700)
for _ = 1, 6 do step() touch(0, 375 + 15 * _, 700) end
for _ = 1, 50 do
  step()
  local x = fencers().m_PosX
  fastest, last = math.max(fastest, math.abs(x - last)), x
end
release(0)
print(("held steps: %.3f in all, at most %.4f a tick"):format(last - start, fastest))
assert(last - start > 0.04 and fastest < 0.01, "held steps move evenly")

-- The SP button: its press starts the step attack of a fencer who has mastered it.
matches.boot { sport = "Fenein", com_level = 20, special = true }
matches.wait_for_play()
local button
wait_for(function()
  for _, entry in ipairs(ui()) do
    if entry.path:sub(-3) == "/Sp" and entry.clickable then button = entry end
  end
  local me = fencers()
  return button and me and me.m_CurrentState == IDLE
end, 20, "the SP button and a fencer on guard")
-- Once past the opening shots and the Allez, the button is pressed whenever the fencer stands on guard with the
-- gauge to pay for it; the charge and the cut-in that holds the bout come before the step.
local stepped, last_press = false, -1000
for _ = 1, 60 * 30 do
  step()
  local me = fencers()
  stepped = stepped or me.m_CurrentState == ATTACK_STEP
  if stepped then break end
  if me.m_CurrentState == IDLE and me.m_Gauge >= 0.85 and stats().tick - last_press > 300 then
    tap(button)
    last_press = stats().tick
  end
end
assert(stepped, "the SP button starts the step attack")

event_checks.play_variants {
  sport = "Fenein",
  records = function(user) return user.record >= 0 and user.record <= 5 end,
  boss_skill = "expert",
  bosses = function(result) return #result == 2 end,
}
