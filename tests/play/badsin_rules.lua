-- Badminton a rule at a time: a touch skips the rival's entrance; a second quick tap cannot hit one's own serve; a
-- held boost-dash button spends its gauge; every character's special smash flies; then each kind of boss, a letter and
-- restarts from the pause menu.
local event_checks = require "event_checks"
local flows, matches = require "flows", require "matches"

local X, Y = 375, 400
--- Each character's special smash, by its slot in the sport: homing, boomerang, rising, teleport, zigzag, homing.
local SPECIALS = { [0] = 6, [1] = 7, [2] = 8, [3] = 9, [4] = 10 }
local RECEIVE = 5

local function user()
  for _, p in ipairs(inspect_all "BadsinPlayer" or {}) do
    if p.m_PlayerIndex == 0 then return p end
  end
end
local function shuttle() return inspect "BadsinShuttle" end

flows.to_title()

-- The entrance is skipped: the first serve comes without its wait.
matches.boot { sport = "Badsin", com_level = 30 }
matches.wait_for_play()
tap(X, Y)
wait_for(function() return user() and user().m_CanServe end, 4, "the serve after a skipped entrance")

-- A serve, and at once a second tap: the server is not the receiver, so it does not hit its own shuttle again.
tap(X, Y)
step()
tap(X, Y)
step(3)
assert(shuttle().m_RallyCount == 1, "a second tap re-hits one's own serve")
assert(user().m_CurrentState ~= RECEIVE, "the server glides after its own serve")

-- Holding the boost-dash button spends its gauge; the world slows meanwhile.
wait_for(function()
  local s, p = shuttle(), user()
  if p.m_CanServe then tap(X, Y) end
  return p.m_IsReceiver and p.boostGaugeRate > 0.05 and s.m_ElapsedTimeFromImpact < 0.3 and s.m_OrbitType < 11
end, 60, "a shot to receive with a gauge to spend")
local gauge = user().boostGaugeRate
local button
for _, entry in ipairs(ui()) do
  if entry.path:sub(-12) == "BoostDash/Sp" then button = entry end
end
assert(button, "the boost-dash button is shown")
touch(1, button.x, button.y)
wait(0.3)
assert(user().boostGaugeRate < gauge, "a boost dash spends the gauge")
release(1)
step(2)

-- Every special smash, by an expert whose special action is unlocked.
for slot, kind in pairs(SPECIALS) do
  local seen = false
  flows.play_match { sport = "Badsin", character = slot, special = true, com_level = 20, skill = "expert",
    watch = function()
      local s = shuttle()
      if s and s.m_OrbitType == kind then seen = true end
    end }
  assert(seen, ("character %d never flies its special smash %d"):format(slot, kind))
end

event_checks.play_variants {
  sport = "Badsin",
  records = function(user) return user.record >= 0 end,
  boss_skill = "expert",
  bosses = function(result) return #result == 2 end,
}
