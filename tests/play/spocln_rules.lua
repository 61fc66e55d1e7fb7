-- The climb a rule at a time: the lessons that a warm-up skipped at once still shows, the skip of the warm-up, a tap
-- that does not leap, the arrow along the finger's pull, a pull that does leap, the lane foul and its restart with the
-- clock running on; then Extra, each kind of boss, a letter and restarts.
local flows, matches, touches = require "flows", require "matches", require "touches"

local X, Y = 375, 520
local START_HOLD, HOLD_BOTH, JUMP, FOUL, RESTART_HOLD, PRE_HOLD, LANDING, RETIRE = 2, 7, 9, 15, 3, 4, 12, 16
-- The tops of the mats and of the start block.
local MAT_TOP, BLOCK_TOP = 0.03, 0.2574
-- The plane of the holds.
local WALL_X = 4.507

local function climber() return inspect "SpoclnPlayer" end
local function wait_for_state(state, seconds)
  wait_for(function() return climber().m_CurrentState == state end, seconds or 20, "climber state " .. state)
end

--- The title of the lesson card on the screen once it has opened, and the control that closes it; nil while none has.
local function card()
  local title, close
  for _, entry in ipairs(ui()) do
    if entry.path:find("UIWindowTutorial", 1, true) then
      if entry.path:find("TitleBar/Title$") then title = entry.text end
      if entry.clickable then close = entry end
    end
  end
  return title and close and { title = title, close = close }
end

flows.to_title()

-- A first climb whose warm-up is skipped at once, by a tap or by a finger held through its opening, still shows the
-- warm-up's lessons and the start hold's, in turn and before GO, and the touch does not leap: skipped before the
-- warm-up had given its lessons, it dropped the pull's and the clock's. A restart, as a retry, starts the play a
-- quarter of a second into the warm-up, before they are due.
local titles = {}
for _, row in ipairs(master_rows "tutorial") do titles[row.id] = text(row.headNameTextId) end
matches.boot { sport = "Spocln", variation = 0, tutorial = 30 }
wait_for(function()
  if match().tutorial then matches.close_tutorial() end
  return climber().m_CurrentState == HOLD_BOTH
end, 30, "the race")
for _, held in ipairs { false, true } do
  matches.restart()
  matches.wait_for_play()
  touch(0, X, Y)
  step()
  if not held then release(0) end
  step(2)
  assert(climber().m_CurrentState == START_HOLD, "a touch as the play begins takes the climber to the start hold")
  for _, id in ipairs { 1150, 1155, 1151 } do
    local shown = wait_for(card, 5, "the lesson " .. titles[id])
    assert(shown.title == titles[id], ("the lesson %q shows where %q is due"):format(shown.title, titles[id]))
    if held then
      release(0)
      wait(0.5)
      assert(card(), "the finger held through the warm-up, lifted, does not close the lesson")
      held = false
    end
    tap(card().close)
    wait_for(function() return not match().tutorial end, 3, "the lesson to close")
  end
  wait_for(function()
    assert(climber().m_CurrentState ~= JUMP, "the touch that skipped the warm-up does not leap")
    return climber().m_CurrentState == HOLD_BOTH
  end, 10, "the race")
  assert(not card(), "no lesson after the start hold's before the first pull")
end

matches.boot { sport = "Spocln", variation = 0 }
matches.wait_for_play()
wait(0.2)
tap(X, Y)
step(2)
assert(climber().m_CurrentState == START_HOLD, "a touch in the warm-up takes the climber to the start hold")

wait_for_state(HOLD_BOTH, 10)
wait(0.3)
tap(X, Y)
step(3)
assert(climber().m_CurrentState == HOLD_BOTH, "a tap without a pull does not leap")
wait_for(function() return flows.find_text "Pull!" end, 3, "the first-pull marker")
assert(not flows.find_text "Tap!", "the first-pull marker asks for a pull, not a tap")

-- The arrow follows the finger on the screen, though the race view looks across the wall at a slant: a pull is read
-- on the wall through the camera, where read flat it turned the arrow some five degrees off the finger's line.
-- The pulls stay inside the cone, at whose edges the aim stops.
wait(0.5)
for _, drag in ipairs { { 60, -130 }, { -60, -130 }, { 70, -120 }, { -25, -140 } } do
  touch(0, X, Y)
  step(2)
  touch(0, X + drag[1], Y + drag[2])
  step(3)
  local held = climber()
  local foot, aim = held.m_AimFoot, math.rad(held.m_HoldAngle)
  local x0, y0 = touches.on_screen { foot.x, foot.y, foot.z }
  local x1, y1 = touches.on_screen { foot.x, foot.y + math.sin(aim) * 0.3, foot.z + math.cos(aim) * 0.3 }
  local arrow, finger = math.deg(math.atan(y1 - y0, x1 - x0)), math.deg(math.atan(-drag[2], -drag[1]))
  assert(math.abs(arrow - finger) < 1, ("a pull at %.1f degrees on the screen draws its arrow at %.1f"):format(finger, arrow))
  touch(0, X, Y)
  step(2)
  release(0)
  step(2)
  assert(climber().m_CurrentState == HOLD_BOTH, "a pull taken back does not leap")
end

-- A player points the arrow at a hold as the screen shows it, and the leap must go there: a pull straight away from
-- a hold on the screen aims at it on the wall. With the arrow drawn before the holds, the slant set the leap 6 to 13
-- degrees off each hold in reach of the start that it seemed to point at.
local held = climber()
local foot = held.m_AimFoot
local x0, y0 = touches.on_screen { foot.x, foot.y, foot.z }
local aimed = 0
for _, hold in ipairs(held.m_WallHolds) do
  local dy, dz = hold.x - held.m_HoldPointY, hold.y - held.m_HoldPointZ
  local wall = math.deg(math.atan(dy, dz))
  if dy > 0.05 and math.sqrt(dy * dy + dz * dz) <= held.m_Reach * 1.3 and math.abs(wall - 90) < held.m_Cone - 1 then
    local x1, y1 = touches.on_screen { WALL_X, hold.x, hold.y }
    local length = math.sqrt((x1 - x0) ^ 2 + (y1 - y0) ^ 2)
    touch(0, X, Y)
    step(2)
    touch(0, X - (x1 - x0) / length * 140, Y - (y1 - y0) / length * 140)
    step(3)
    local leap = climber().m_HoldAngle
    print(("aim at a hold %.1f degrees round the wall: the leap goes %.1f"):format(wall, leap))
    assert(math.abs(leap - wall) < 1, ("the arrow on a hold at %.1f degrees leaps at %.1f"):format(wall, leap))
    touch(0, X, Y)
    step(2)
    release(0)
    step(2)
    aimed = aimed + 1
  end
end
assert(aimed >= 2, "the start hold has holds in reach to aim at")

-- A pull straight right aims at the left edge of the cone; a second leap that way leaves the lane.
for _ = 1, 3 do
  wait_for_state(HOLD_BOTH, 10)
  wait(0.2)
  swipe(X, Y, X + 150, Y, 0.15)
  step(2)
  wait_for(function() local s = climber().m_CurrentState return s == JUMP or s == FOUL or s == PRE_HOLD end, 5, "a leap")
  if climber().m_CurrentState == FOUL then break end
  wait_for(function() local s = climber().m_CurrentState return s == HOLD_BOTH or s == FOUL end, 5, "a catch or a foul")
  if climber().m_CurrentState == FOUL then break end
end
wait_for_state(FOUL, 10)
local stamina = climber().m_Stamina
wait_for(function() local s = climber().m_CurrentState return s == LANDING or s == RESTART_HOLD end, 10, "a landing")
if climber().m_CurrentState == LANDING then
  step(20)
  local toe = node("RightToeBase").position.y
  assert(math.abs(toe - MAT_TOP) < 0.01, ("off the lane the climber lands on the mats, feet at %.3f"):format(toe))
end
wait_for_state(RESTART_HOLD, 10)
wait_for_state(HOLD_BOTH, 10)
assert(climber().m_Stamina <= stamina - 100 + 1, "a foul costs a heart")

-- On every wall the first pull's marker stands on a hold that a leap from the start hold reaches inside its aim, as
-- the race camera shows it, and draws its pull back from there: a pull along the drawn one aims at that hold, and the
-- leap catches it. Fixed at one place of the screen, over wall 0's first hold up and to the left of the start hold,
-- it stood over open wall on walls 1, 3 and 5, whose first holds lie to the right, and some 60 pixels off the hold on
-- walls 2 and 4; its drawn pull leapt at the edge of the aim on every wall, and fouled.
local MARKER = "UILayoutSpocln/PullHere/Content/Target/"
--- Each wall by its stage; walls 1 and 4 have none, and are booted as they stand.
local WALLS = { { stage = 306 }, { variation = 1 }, { stage = 502 }, { stage = 511 }, { variation = 4 }, { stage = 613 } }
for wall, boot in ipairs(WALLS) do
  local name = ("wall %d"):format(wall - 1)
  matches.boot(boot.stage and boot or { sport = "Spocln", variation = boot.variation })
  matches.wait_for_play()
  wait(0.2)
  tap(X, Y)
  wait_for(function()
    if match().tutorial then matches.close_tutorial() end
    return flows.find_text "Pull!" and not match().tutorial
  end, 30, name .. "'s first-pull marker")
  step(2)
  local ring, held = node(MARKER .. "Ring"), climber()
  local nearest, under
  for _, hold in ipairs(held.m_WallHolds) do
    local x, y = touches.on_screen { WALL_X, hold.x, hold.y }
    local off = math.sqrt((x - ring.x) ^ 2 + (y - ring.y) ^ 2)
    if not nearest or off < nearest then nearest, under = off, hold end
  end
  local dy, dz = under.x - held.m_HoldPointY, under.y - held.m_HoldPointZ
  print(("%s: the first-pull marker stands %.1f pixels from the hold at (%.2f, %.2f) from the start hold"):format(name, nearest, dz, dy))
  assert(nearest < 12, ("on %s the first-pull marker stands %.0f pixels from the nearest hold"):format(name, nearest))
  assert(dy > 0.05 and math.sqrt(dy * dy + dz * dz) <= held.m_Reach and math.abs(math.deg(math.atan(dz, dy))) < held.m_Cone,
    ("on %s the hold under the first-pull marker lies within the first leap's reach and aim"):format(name))
  -- The drawn pull: the farthest that the knob goes from the ring in a loop of its drag.
  local far, length = nil, 0
  for _ = 1, 80 do
    step()
    local dot = node(MARKER .. "Dot")
    local d = math.sqrt((dot.x - ring.x) ^ 2 + (dot.y - ring.y) ^ 2)
    if d > length then far, length = dot, d end
  end
  touch(0, ring.x, ring.y)
  step(2)
  touch(0, far.x, far.y)
  step(3)
  local aim, leap = math.deg(math.atan(dy, dz)), climber().m_HoldAngle
  print(("%s: a pull of %.0f pixels as the marker draws it leaps at %.1f degrees, the hold lies at %.1f"):format(name, length, leap, aim))
  assert(math.abs(leap - aim) < 1, ("on %s the marker's pull leaps at %.1f degrees, its hold lies at %.1f"):format(name, leap, aim))
  release(0)
  wait_for(function()
    local s = climber().m_CurrentState
    assert(s ~= FOUL, ("on %s the leap that the marker shows fouls"):format(name))
    return s == HOLD_BOTH and climber().m_HoldPointY > held.m_HoldPointY
  end, 5, name .. "'s first catch")
  local caught = climber()
  assert(math.abs(caught.m_HoldPointY - under.x) < 0.01 and math.abs(caught.m_HoldPointZ - under.y) < 0.01,
    ("on %s the leap that the marker shows catches the hold under it"):format(name))
end

local function play(options)
  local result = flows.play_match(options)
  assert(result[1].record and result[1].record > 0, "a climb records its time")
  return result
end

play { sport = "Spocln", extra = true, skill = "expert" }
for _, boss in ipairs { "Boss", "Rival", "Guardian" } do
  local result = play { sport = "Spocln", boss = boss, skill = "expert" }
  assert(#result >= 2, boss .. " is a record to beat")
end
local result = play { sport = "Spocln", letter = "shipped", skill = "expert" }
assert(#result >= 2, "a letter brings its challenger")

matches.boot { sport = "Spocln" }
matches.check_restarts(3, 3)

-- A climber who hangs until the stamina is gone drops straight down and stands on the start block, not inside it.
matches.boot { sport = "Spocln", variation = 0 }
matches.wait_for_play()
wait(0.2)
tap(X, Y)
wait_for_state(HOLD_BOTH, 10)
wait_for_state(RETIRE, 120)
wait_for_state(LANDING, 10)
step(30)
for _, foot in ipairs { "RightToeBase", "LeftToeBase" } do
  local y = node(foot).position.y
  assert(math.abs(y - BLOCK_TOP) < 0.01, ("after the retirement the %s stands at %.3f, not on the block"):format(foot, y))
end

-- The engine plays the same game drawn or not: an expert's climb of wall 2 with a frame drawn every 90 ticks goes
-- tick for tick as the undrawn one, the climber, its stamina and feet, and the camera alike.
local function climb_traced(drawn)
  reseed(3 * 100000 + 502)
  local trace, ticks = {}, 0
  matches.play { stage = 502, skill = "expert", watch = function()
    ticks = ticks + 1
    local c, camera, toe = climber(), node "MainCamera", node "RightToeBase"
    if not (c and camera and toe) then return end
    trace[#trace + 1] = ("%d %d %.4f %.4f %.4f %.4f %.4f %.4f"):format(ticks, c.m_CurrentState, c.m_Stamina,
      camera.position.y, camera.position.z, camera.rotation.x, toe.position.y, toe.position.z)
    if drawn and ticks % 90 == 0 then draw_frame(750, 1334) end
  end }
  return trace, last_result()[1].record
end
climb_traced(false) -- the first climb of the stage shows its lessons, which the bot waits out
local undrawn, undrawn_record = climb_traced(false)
local drawn, drawn_record = climb_traced(true)
assert(undrawn_record > 0 and drawn_record == undrawn_record, ("drawn %d, undrawn %d ms"):format(drawn_record, undrawn_record))
for tick = 1, math.max(#undrawn, #drawn) do
  assert(drawn[tick] == undrawn[tick], ("drawn and undrawn climbs part at\n  %s\n  %s"):format(tostring(drawn[tick]), tostring(undrawn[tick])))
end
