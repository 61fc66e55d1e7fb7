-- The javelin's other roads: a challenge letter and its marker, FINISH! clear of the last distance, an Extra letter's
-- sum, each kind of boss, a start let go before the signal, "Let go!" only while a finger holds the start, the aim
-- switch's time before the line, throws steered out of the sector, the board hidden in the opening and a run into the
-- line, a variation that cannot be played, and restarts from the pause menu.
local covering = require "covering"
local event_checks = require "event_checks"
local flows = require "flows"
local guides = require "guides"
local matches = require "matches"
local results = require "results"
local touches = require "touches"

--- Values of `AthjanPlayer::State`.
local START_INPUT, RUN_UP, AIM = 2, 3, 4
local function thrower() return inspect("AthjanPlayer") end
--- Steps until `condition()`, closing the lessons that open on the way.
local function until_(condition, what)
  wait_for(function()
    if match() and match().tutorial then matches.close_tutorial() end
    return condition()
  end, 15, what)
end

flows.to_title()

--- True when the javelin's painted sector stands beside its stadium root: it is the javelin's own, not the ground's.
local function sector_shown()
  local root = inspect("AthjanStadiumRoot")
  local sector = root and node(root.path:match "^(.*)/[^/]+$" .. "/JavelinSector")
  return sector ~= nil and sector.active
end

-- The shipped letter's challenger threw 61.3 m at best, and a marker stands where it landed.
local seen_ghost, seen_sector = false, false
local result = flows.play_match { sport = "Athjan", variation = 0, letter = "shipped", skill = "average",
  watch = function()
    seen_sector = seen_sector or sector_shown()
    local ghost = inspect("GhostViewController")
    seen_ghost = seen_ghost or (ghost ~= nil and node(ghost.path .. "/CenterIcon") ~= nil and
      node(ghost.path .. "/CenterIcon").active)
  end }
assert(#result == 2, "a letter's match has the challenger only")
assert(result[2].record == 6130000, "the challenger's best end is ranked, not " .. tostring(result[2].record))
assert(seen_ghost, "the challenger's marker stands on the field")
assert(seen_sector, "the javelin's sector lines, arcs and distances stand in its own stadium")

-- An Extra letter holds every end: 72.1 m, a foul, 80.4 m and 66 m make 218.5 m.
-- The FINISH! banner leaves the last throw's distance and the board readable.
-- The room to the line goes as the javelin leaves the hand: it stays over neither the thrower nor the flight, and does
-- not flash back with its last figure at the landing. The aim switch stands clear of the thrower while it shows.
local function switch_over_thrower()
  local switch = inspect("UISportsAthjanInputNaviLongTouchController")
  local press = switch and node(switch.path .. "/Press")
  if not (press and press.active and press.w) then return nil end
  local body = screen_box(inspect("AthjanPlayer").path)
  return body ~= nil and math.abs(press.x - body.x) < (press.w + body.w) / 2
    and math.abs(press.y - body.y) < (press.h + body.h) / 2
end
local switch_looks, switch_over = 0, 0
local banner_clear, banner_shown = event_checks.watch_banner_clear("/Announces/Finish", { "/RecordDecided/", "/Top/Row" })
local LINE_FADE_TICKS = 30
local flown, line_in_flight = 0, 0
--- The javelin's streak, under its tail, while it shows.
local function streak_of(path)
  for _, child in ipairs(node(path).children) do
    local name = type(child) == "table" and child.name or child
    local below = path .. "/" .. name
    if node(below).active then
      if name:find "^Trails" then return below end
      local found = streak_of(below)
      if found then return found end
    end
  end
end
-- The streak that every sport's athletes share is cut for a runner, two lines a body's width apart. Behind the
-- javelin they run close beside the shaft, some 130 pixels apart at the foot of the screen at most through the first
-- second of each flight, where, at the runner's width, they ran from it as two beams some 360 apart. Later the
-- stadium's screen, which shows the flight with its streak, comes into the view and would be counted too.
local STREAK_LOOK_EVERY, STREAK_LOOKS_UNTIL, STREAK_ACROSS = 12, 60, 160
local streak_across, streak_looks = 0, 0
local extra = flows.play_match { sport = "Athjan", variation = 3, extra = true, letter = "shipped", skill = "expert",
  watch = function()
    banner_clear()
    local over = switch_over_thrower()
    if over ~= nil then switch_looks, switch_over = switch_looks + 1, switch_over + (over and 1 or 0) end
    local javelin = inspect("AthjanJavelin")
    flown = javelin and javelin.IsThrow and flown + 1 or 0
    if flown > LINE_FADE_TICKS and flows.find "EndLineDistance/Record" then line_in_flight = line_in_flight + 1 end
    local streak = flown > 0 and flown <= STREAK_LOOKS_UNTIL and flown % STREAK_LOOK_EVERY == 0 and streak_of(javelin.path)
    if streak then streak_across, streak_looks = math.max(streak_across, covering.across(streak)), streak_looks + 1 end
  end }
print(("the javelin's streak: %d pixels across at its widest over %d looks"):format(streak_across, streak_looks))
assert(streak_looks > 0, "the javelin's streak showed in flight")
assert(streak_across <= STREAK_ACROSS, ("the javelin's streak stands %d pixels across"):format(streak_across))
assert(banner_shown() > 0, "the match ends with FINISH!")
assert(switch_looks > 0, "the aim switch showed")
assert(switch_over == 0, ("the aim switch covered the thrower for %d of its %d ticks"):format(switch_over, switch_looks))
assert(line_in_flight == 0, ("the room to the line showed for %d ticks of the flights"):format(line_in_flight))
assert(math.abs(extra[2].record - 21850000) < 10, "the Extra challenger is the sum of its ends: " .. extra[2].text)
assert(extra[1].record > 4 * 60 * 100000, "four Extra throws make a sum: " .. extra[1].text)

for _, boss in ipairs { "Boss", "Rival", "Guardian" } do
  local results = flows.play_match { sport = "Athjan", variation = 1, boss = boss, skill = "average" }
  assert(results[1].record > 0, boss .. ": the user threw " .. results[1].text)
end

-- Letting go before the signal is a miss, and the run-up waits for the automatic start.
matches.boot { sport = "Athjan", variation = 0 }
matches.wait_for_play()
until_(function() return thrower() and thrower().m_StateIndex == START_INPUT end, "the start")
sounds()
touches.press(375, 260)
wait(0.3)
touches.lift()
until_(function() return thrower().m_StateIndex == RUN_UP end, "the run-up")
assert(thrower().runUpEvaluation == 3, "an early release is a miss, not " .. tostring(thrower().runUpEvaluation))
local heard = table.concat(sounds(), " ")
assert(heard:find("SE_ATHJAN_TRACKRACE_START", 1, true), "the run-up waits for the signal")

-- "Let go!" speaks only to a finger that holds the start. On the first stage from the map, with its lessons tapped
-- away and nothing touched, the hold guide stays on through GO, and a finger put down then brings "Let go!" at once; a
-- finger held through GO sees it from GO. Either way it goes as the finger lifts.
local HOLD, LET_GO, says, let_go_for = guides.HOLD, guides.LET_GO, guides.says, guides.let_go_for
for _, held_through_go in ipairs { false, true } do
  if held_through_go then
    matches.boot { sport = "Athjan", variation = 0 }
    matches.wait_for_play()
  else
    results.enter(205)
    flows.start_match()
  end
  until_(function() return thrower() and thrower().m_StateIndex == START_INPUT end, "the start")
  if held_through_go then touches.press(375, 260) end
  sounds()
  until_(function()
    for _, cue in ipairs(sounds()) do if cue == "SE_ATHJAN_TRACKRACE_START" then return true end end
  end, "the signal")
  step(2)
  local what = held_through_go and "a finger held through GO" or "no finger at GO"
  if not held_through_go then
    let_go_for(60, false, what)
    assert(thrower().m_StateIndex == START_INPUT and says(HOLD), "no finger at GO: the hold guide is gone")
    touches.press(375, 260)
    what = "a finger put down after GO"
  end
  wait_for(function() return says(LET_GO) end, 0.2, what .. ": \"Let go!\"")
  let_go_for(20, true, what)
  touches.lift()
  wait_for(function() return not says(LET_GO) end, 0.5, what .. ": \"Let go!\" to go with the finger")
  assert(thrower().m_StateIndex == RUN_UP, what .. ": the lift left the thrower at " .. thrower().m_StateIndex)
  let_go_for(30, false, what .. ", lifted")
end

-- The aim switch shows well before the line even after the fastest start, a special dash, so that a new player has
-- time to see it, press it, drag and let go with room for the stroke: the ticks from its showing to the line, were it
-- never pressed.
local special = {}
for _, row in ipairs(master_rows "spAction") do special[#special + 1] = row.id end
store_special_actions(special)
matches.boot { stage = 205 }
matches.wait_for_play()
until_(function() return thrower() and thrower().m_StateIndex == START_INPUT end, "the start")
touches.press(375, 260)
sounds()
until_(function()
  for _, cue in ipairs(sounds()) do if cue == "SE_ATHJAN_TRACKRACE_START" then return true end end
end, "the signal")
touches.lift()
until_(function() return thrower().m_StateIndex == RUN_UP end, "the run-up")
until_(function() return (flows.find "UISportsAthjanInputNaviLongTouch/Hold" or {}).clickable end, "the aim switch")
local shown, dash = stats().tick, thrower().m_BaseDashSpeed
until_(function() return thrower().m_StateIndex ~= RUN_UP end, "the line")
print(("the aim switch showed %d ticks before a dash at %.2f units a second reached the line")
  :format(stats().tick - shown, dash))
assert(dash >= 0.8 and stats().tick - shown >= 100,
  ("the aim switch showed %d ticks before the line, at %.2f units a second"):format(stats().tick - shown, dash))
store_special_actions {}

-- Every throw steered hard to one side lands outside the sector: all fouls.
local function steer_out()
  local _, before = last_result()
  matches.boot { sport = "Athjan", variation = 0 }
  matches.wait_for_play()
  while select(2, last_result()) == before do
    local t = thrower()
    if match() and match().tutorial then matches.close_tutorial() end
    if not t then
      step()
    elseif t.m_StateIndex == START_INPUT then
      touches.press(375, 260)
      until_(function() return thrower().m_StateIndex ~= START_INPUT end, "the signal")
      touches.lift()
    elseif t.m_StateIndex == RUN_UP and t.m_StatePhase == 3 and t.leftDistance < 0.5 then
      touches.press(375, 260)
      until_(function() return thrower().m_StateIndex ~= RUN_UP end, "the aim")
      until_(function() return thrower().m_StateIndex ~= AIM or thrower().leftDistance < 0.32 end, "the line")
      touches.lift()
      until_(function() return inspect("AthjanJavelin").IsThrow end, "the release")
      touches.press(375, 500)
      step()
      touches.move(376, 500, 1 / 60)
      touches.move(560, 500, 0.1)
      until_(function() return inspect("AthjanJavelin").IsLanded or not inspect("AthjanJavelin").IsThrow end,
        "the landing")
      touches.lift()
    end
    step()
  end
  return last_result()
end
local sideways = steer_out()
assert(sideways[1].record == -1, "a javelin outside the sector is a foul: " .. sideways[1].text)

-- The board of four rows and the wind stay out of sight while the opening plays, and drop in after it.
event_checks.top_hidden_in_opening("UILayoutAthjan", { sport = "Athjan", variation = 3, extra = true })

-- Running into the line without a throw is a foul at every end.
local idle = flows.play_match { sport = "Athjan", variation = 0, skill = "idle" }
assert(idle[1].record == -1, "a thrower who never throws fouls every end")
for index = 2, #idle do assert(idle[index].rank < idle[1].rank, "a foul ranks after every record") end

-- A variation that is not there leaves the match, with nothing stored.
boot_match { sport = "Athjan", variation = 9 }
wait_for(function() return sequence() == "HomeSequence" and not select(2, sequence()) end, 60, "the way home")
local reported = table.concat(faults(), "\n")
assert(reported:find("AthjanVariation9", 1, true), "the missing variation is reported: " .. reported)

matches.boot { sport = "Athjan", variation = 1 }
local objects
for restart = 1, 5 do
  matches.wait_for_play()
  wait(restart * 1.3)
  matches.restart()
  matches.wait_for_play()
  wait(0.5)
  objects = objects or stats().objects
  assert(stats().objects == objects, ("restart %d has %d objects, not %d"):format(restart, stats().objects, objects))
end
