-- Starts, jumps, hits and springs, a touch at a time.
local flows, guides, matches, track = require "flows", require "guides", require "matches", require "bots.track"

local function runner() return track.runner() end
local function height() return node(runner().path).position.y end
local function wait_for_state(state, seconds) wait_for(function() return runner().state == state end, seconds or 20, state) end
local function run_to(metres) wait_for(function() return runner().m_RunDistance >= metres / 10 end, 60, metres .. " m") end

local function begin(options)
  matches.boot(options)
  matches.wait_for_play()
  tap(track.X, track.Y)
  step()
  assert(runner().state == "Ready", "a touch skips the warm-up")
  wait_for_state "StartInput"
end

--- The top of a jump for which the finger stays down that long.
local function jump(seconds)
  local top, ticks = 0, 0
  touch(0, track.X, track.Y)
  repeat
    step()
    ticks, top = ticks + 1, math.max(top, height())
    if ticks >= seconds * 60 then release(0) end
  until ticks > 3 and height() == 0
  return top
end

flows.to_title()

begin{ sport = "Ath10n" }
track.hold(0.1)
assert(runner().state == "StartMiss", "letting go before the signal is a false start")
wait_for(function() return runner().started end, 0.7, "the signal, which a false start brings forward")
wait_for_state("Move", 1)

-- "Let go!" speaks only to a finger that holds the start. With none down at the signal the hold guide stays, and a
-- finger put down then brings "Let go!" at once; a finger held through the signal sees it from the signal. Either way
-- it goes as the finger lifts and the runner leaves the blocks.
local HOLD, LET_GO, says, let_go_for = guides.HOLD, guides.LET_GO, guides.says, guides.let_go_for
for _, held_through_go in ipairs { false, true } do
  begin { sport = "Ath10n" }
  if held_through_go then touch(0, track.X, track.Y) end
  wait_for(function() return runner().started end, 5, "the signal")
  step(2)
  local what = held_through_go and "a finger held through the signal" or "no finger at the signal"
  if not held_through_go then
    let_go_for(20, false, what)
    assert(runner().state == "StartInput" and says(HOLD), "no finger at the signal: the hold guide is gone")
    touch(0, track.X, track.Y)
    what = "a finger put down after the signal"
  end
  wait_for(function() return says(LET_GO) end, 0.2, what .. ": \"Let go!\"")
  let_go_for(5, true, what)
  release(0)
  wait_for(function() return not says(LET_GO) end, 0.5, what .. ": \"Let go!\" to go with the finger")
  assert(runner().state ~= "StartInput", what .. ": the lift left the runner in the blocks")
  let_go_for(30, false, what .. ", lifted")
end

begin{ sport = "Athhun", variation = 2 }
wait_for_state "Move"
assert(jump(0) < 0.19 and jump(0.5) > 0.29, "the hold shapes the jump")
assert(runner().state == "Move", "a jump over nothing earns no dash")
run_to(37.5)
jump(0)
assert(runner().state == "LandDash" and runner().m_JumpSuccessComboCount == 1, "a clean jump ends in a dash")
assert(not node("HurdleMark01").active)
-- Behind a clean landing, running fast, the guide still comes when a tap as the player sees it is in time.
wait_for(function() return flows.find_text "Tap!" end, 3, "the jump guide")
local lead = (6.2 - runner().m_RunDistance) / runner().m_CurrentVelocity
assert(runner().m_CurrentVelocity > 1.1 and lead > 0.5 and lead < 0.8, ("the guide comes %.2f s ahead"):format(lead))
wait_for_state "Crush"
assert(runner().m_JumpSuccessComboCount == 0, "a hit ends the combo")
assert(node("HurdleMark02").active, "and shows where to take off next")

-- The trap throws the runner up, where a hurdle is put in its way.
wait_for_state "JumpSpringCommon"
wait(0.3)
local up = node(runner().path).position
place("Hurdle0_04", { position = { up.x, up.y + 0.03, up.z } })
wait_for_state("Crush", 0.3)
wait_for(function() return height() == 0 end, 1, "the runner to fall")

-- A springboard carries it over two hurdles.
run_to(149)
wait_for_state("JumpSpringCommon", 1)
wait_for_state("LandDash", 2)
assert(runner().m_JumpSuccessComboCount == 3)

-- The view from behind holds the runner large with the hurdle that he runs at next above his head: looked at on his
-- feet, on every tenth tick, his figure stands on average some 330 pixels of the 1334, where it stood 224 in a view
-- half as far again behind him.
local TALL, EVERY = 300, 10
local dashes, looks, tall, ahead, ticks = 0, 0, 0, 0, 0
flows.play_match{ sport = "Athhun", special = true, skill = "expert", watch = function()
  local user = inspect "AthhunPlayer"
  dashes = math.max(dashes, user and user.m_LandSpActionDashSuccessComboCount or 0)
  local view, at = node "CameraRace", track.runner()
  ticks = ticks + 1
  if not (view and view.active and at.started) or at.finished or ticks % EVERY ~= 0 then return end
  if at.state ~= "Move" and at.state ~= "LandDash" and at.state ~= "LastSpurt" then return end
  local figure, next = screen_box(at.path .. "/mesh"), ("Hurdle0_%02d"):format(user.m_CurrentHurdleIndex)
  if not (figure and node(next)) then return end
  local hurdle = screen_box(next)
  looks, tall = looks + 1, tall + figure.h
  if hurdle and not hurdle.cut and hurdle.y + hurdle.h / 2 > figure.y + figure.h / 2 then ahead = ahead + 1 end
end }
assert(dashes >= 9, "a tap in the air gives the special dash")
print(("from behind: the runner %.0f px high; the next hurdle above him in %d looks of %d"):format(tall / looks, ahead,
  looks))
assert(looks >= 100 and tall / looks >= TALL, ("from behind the runner stands %.0f px high"):format(tall / looks))
assert(ahead >= looks * 0.95, ("the next hurdle shows above the runner in %d looks of %d"):format(ahead, looks))
wait_for(function() return (match() or {}).phase == "ResultPhase" and node "Hurdle3_11" end, 10, "the course behind the result")

for _, sport in ipairs{ "Ath20n", "Athhun" } do
  local result = flows.play_match{ sport = sport, letter = "shipped", skill = "expert" }
  assert(result[1].rank == 0 and result[2].rank == 1, "an expert beats the shipped ghost")
end
