-- Measures table tennis's timing windows with a scripted hand on the pad's right button: what each press's delay,
-- counted from something the player can see, gives. A hand-run tool, not a test.
--
--   playtest [--seed N] tests/play/tools/tabsin_timing.lua [stage=203] [points=40] [serve=0.2,0.3] [ret=0.3,0.4]
--     [from=strike|net|bounce] [hold=0.03] [timeline]
--
-- `serve` lists the delays of the striking press after the ball leaves the server's hand, taken in turn; `ret` the
-- delays of the return's press after `from`: the rival's strike, the ball over the net, or its bounce on the user's
-- half, each held `hold` seconds before it lifts. Each line printed is one press: its delay, the grade it had (the reach grade for a return, the toss's window
-- for a serve) and how the point ended. `timeline` prints, for each rival shot, when the ball crosses the net, bounces,
-- and is held by each timing area, counted from the rival's strike.
local matches = require "matches"

local options = { stage = 203, points = 40, serve = "0.3", ret = "0.35", from = "strike", hold = "0.03" }
for _, argument in ipairs(arg) do
  local key, value = argument:match "^(%w+)=(.*)$"
  if key then options[key] = value elseif argument == "timeline" then options.timeline = true end
end
local function list(text)
  local values = {}
  for each in text:gmatch "[^,]+" do values[#values + 1] = tonumber(each) end
  return values
end
local SERVE, RETURN = list(options.serve), list(options.ret)

local STATE = { FrontFormWait = 1, ServeWait = 2, ServeToss = 3, RecieveWaitShotMethodInput = 5, Move = 10 }
local TOSS_ORBIT, SIMULATE = 1, 1
local GRADES = { [0] = "PERFECT", "GREAT", "GOOD", "MISS", "none" }
local TOSS_WINDOWS = { { 0.3, "MISS" }, { 0.42, "GOOD" }, { 0.54, "GREAT" }, { 0.7, "PERFECT" }, { math.huge, "MISS" } }

local function players() return matches.players "TabsinPlayer" end
local function ball() return inspect "TabsinBall" end
local function points()
  local work = inspect "TabsinWork"
  return work and work.points or { 0, 0 }
end
local function button()
  for _, entry in ipairs(ui()) do
    if entry.path:sub(-#"Direction/Right") == "Direction/Right" and entry.clickable then return entry end
  end
end
local function position(of) return node(of.path).position end
local function toss_grade(ratio)
  for _, window in ipairs(TOSS_WINDOWS) do
    if ratio <= window[1] then return window[2] end
  end
end

local function tick()
  step()
  if match() and match().tutorial then
    release(1)
    matches.close_tutorial()
  end
end

local function press(pad, held_ticks)
  touch(1, pad.x, pad.y)
  tick()
  for _ = 1, held_ticks or 6 do tick() end
  release(1)
end

--- Steps until the point is scored ("won", "lost") or the ball is struck by `shooter` ("struck").
local function outcome_after(before, shooter)
  while true do
    local now = points()
    if now[1] > before[1] then return "won" end
    if now[2] > before[2] then return "lost" end
    local b = ball()
    if b and b.m_ModeNumber == SIMULATE and b.m_OrbitNumber ~= TOSS_ORBIT and b.m_ShooterIndex == shooter then
      return "struck"
    end
    tick()
  end
end

local serve_turn, return_turn, served = 0, 0, {}
local results = { serve = {}, ret = {} }

local function serve()
  local pad = button()
  if not pad then return tick() end
  press(pad)
  wait_for(function()
    local b = ball()
    return b and b.m_OrbitNumber == TOSS_ORBIT and b.m_ModeNumber == SIMULATE
  end, 3, "the toss")
  serve_turn = serve_turn % #SERVE + 1
  local delay = SERVE[serve_turn]
  local released, ring_at = 0, nil
  while released < delay * 60 - 0.5 do
    tick()
    released = released + 1
    local b = ball()
    if not ring_at and b and b.m_LandingRatio > 0.3 then ring_at = released / 60 end
  end
  local ratio = ball().m_LandingRatio
  press(button() or pad, 2)
  local outcome = outcome_after(points(), 1)
  print(("serve %.2f s after the release (ring at %s): ratio %.2f %s, %s"):format(delay,
    ring_at and ("%.2f s"):format(ring_at) or "-", ratio, toss_grade(ratio), outcome == "struck" and "returned by the rival" or "point " .. outcome))
  results.serve[#results.serve + 1] = { delay = delay, grade = toss_grade(ratio), won_serve = outcome ~= "lost" }
end

local NET_Z
local function rally()
  local user, rival = players()
  local b = ball()
  if not (user and rival and b) then return end
  local strike = 0
  local net_at, bounce_at, areas = nil, nil, {}
  local user_z, start_z = position(user).z, position(b).z
  NET_Z = NET_Z or (position(user).z + position(rival).z) / 2
  sounds()
  return_turn = return_turn % #RETURN + 1
  local delay = RETURN[return_turn]
  local pressed, grade_at_press = nil, nil
  local pad = button()
  while true do
    local now = ball()
    local me = players()
    if not now or now.m_ShooterIndex ~= 1 or now.m_ModeNumber ~= SIMULATE then break end
    local at = position(now)
    if not net_at and (at.z - NET_Z) * (start_z - NET_Z) < 0 then net_at = strike end
    for _, cue in ipairs(sounds()) do
      if cue == "SE_TABSIN_BALL_HIT" and net_at and not bounce_at then bounce_at = strike end
    end
    if me.m_ReachGrade < 4 then
      local g = GRADES[me.m_ReachGrade]
      areas[g] = areas[g] or { strike, strike }
      areas[g][2] = strike
    end
    local anchor = options.from == "strike" and 0 or options.from == "net" and net_at or bounce_at
    if not options.timeline and not pressed and anchor and (strike - anchor) >= delay * 60 - 0.5 and pad
      and (me.m_StateNumber == STATE.Move or me.m_StateNumber == STATE.FrontFormWait) then
      grade_at_press = GRADES[me.m_ReachGrade]
      pressed = strike
      touch(1, pad.x, pad.y)
      local held = math.max(1, math.floor(tonumber(options.hold) * 60 + 0.5))
      for _ = 1, held do tick() end
      release(1)
      strike = strike + held
    else
      tick()
      strike = strike + 1
    end
  end
  if options.timeline then
    local parts = {}
    for _, g in ipairs { "MISS", "GOOD", "GREAT", "PERFECT" } do
      if areas[g] then parts[#parts + 1] = ("%s %.2f-%.2f"):format(g, areas[g][1] / 60, areas[g][2] / 60) end
    end
    print(("rival shot: net %.2f s, bounce %s, areas %s (user z %.3f)"):format((net_at or -1) / 60,
      bounce_at and ("%.2f s"):format(bounce_at / 60) or "-", table.concat(parts, ", "), user_z))
    return
  end
  if not pressed then
    print(("return %.2f s after the %s: no press (net %.2f, bounce %s)"):format(delay, options.from,
      (net_at or -1) / 60, bounce_at and ("%.2f"):format(bounce_at / 60) or "-"))
    return
  end
  local outcome = outcome_after(points(), 0)
  local returned = outcome ~= "lost"
  print(("return %.2f s after the %s (pressed %.2f s after the strike; net %.2f, bounce %s): %s, %s, point %s"):format(
    delay, options.from, pressed / 60, (net_at or -1) / 60, bounce_at and ("%.2f"):format(bounce_at / 60) or "-",
    grade_at_press, returned and "returned" or "not returned", outcome == "struck" and "rally on" or outcome))
  results.ret[#results.ret + 1] = { delay = delay, grade = grade_at_press, returned = returned }
end

require("flows").to_title()
local total, played = tonumber(options.points), 0
while played < total do
  matches.boot { stage = tonumber(options.stage) }
  matches.wait_for_play()
  while true do
    local state = match()
    if not state or not state.playing then break end
    local user = players()
    local b = ball()
    if user and user.m_StateNumber == STATE.ServeWait then
      serve()
    elseif user and b and b.m_ShooterIndex == 1 and b.m_OrbitNumber ~= TOSS_ORBIT and b.m_ModeNumber == SIMULATE then
      rally()
    else
      tick()
    end
  end
  local score = points()
  played = played + score[1] + score[2]
  print(("game over %d-%d"):format(score[1], score[2]))
end

local function summary(rows, key)
  local by = {}
  for _, row in ipairs(rows) do
    local entry = by[row.delay] or { n = 0, good = 0, grades = {} }
    by[row.delay] = entry
    entry.n = entry.n + 1
    if row[key] then entry.good = entry.good + 1 end
    entry.grades[row.grade] = (entry.grades[row.grade] or 0) + 1
  end
  local delays = {}
  for delay in pairs(by) do delays[#delays + 1] = delay end
  table.sort(delays)
  for _, delay in ipairs(delays) do
    local entry, grades = by[delay], {}
    for g, n in pairs(entry.grades) do grades[#grades + 1] = g .. " " .. n end
    table.sort(grades)
    print(("  %.2f s: %d of %d (%s)"):format(delay, entry.good, entry.n, table.concat(grades, ", ")))
  end
end
print "serves struck and returned by the rival or won, by delay after the release:"
summary(results.serve, "won_serve")
print("returns, by delay after the " .. options.from .. ":")
summary(results.ret, "returned")
