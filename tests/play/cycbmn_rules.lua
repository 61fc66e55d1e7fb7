-- The BMX race a rule at a time: a touch skips the intro, the lamps ask for a hold until the finger is down, a
-- let-go before the lamps is a false start that shortens the countdown, and a rider who never steers still reaches
-- the goal, last, with the course behind the result; "Let go!" shows only while a finger holds the start, and never
-- under the first stage's steering card or after it; then Extra, each kind of boss, a letter from the inbox against the
-- shipped ghost, and restarts.
local flows, guides, matches, results = require "flows", require "guides", require "matches", require "results"
local driving = require "driving"

local X, Y = 375, 330
local READY, START_INPUT, START_MISS, START_DASH = 2, 3, 5, 4
local START_MISS_BIT, RACE_START_BIT = 1 << 2, 1 << 4

local function rider() return inspect "CycbmnPlayer" end
local function wait_for_state(state, seconds)
  wait_for(function() return rider().m_CurrentState == state end, seconds or 20, "rider state " .. state)
end

flows.to_title()

matches.boot { sport = "Cycbmn", variation = 3 }
matches.wait_for_play()
wait_for_state(READY, 10)
wait(0.3)
tap(X, Y)
wait_for_state(START_INPUT, 1.2)

-- At the lamps the hold guide stands on the screen until the finger goes down, and goes with it.
local HOLD_GUIDE = "UISportsInputNaviLongTouch/Content/Normal/Caption"
wait_for_state(START_INPUT, 10)
wait(0.3)
local guide = flows.find(HOLD_GUIDE)
assert(guide and guide.text ~= "" and not guide.overflow, "the lamps ask the rider to hold")
guides.check(guides.shown().LongTouch, "the hold guide")

-- Hold, and let go while the lamps are still dark: a false start, and the countdown drops to half a second.
touch(0, X, Y)
wait_for(function() return not flows.find(HOLD_GUIDE) end, 0.5, "the hold guide to go as the finger goes down")
wait(0.2)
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
-- Behind the result the course is laid out again, its robots left out.
results.wait_for_buttons()
assert(#inspect_all "CycbmnJumpRamp" > 0 and #inspect_all "CycbmnMud" > 0, "the course stands behind the result")
assert(#inspect_all "CycbmnTrundlor" + #inspect_all "CycbmnFlitvane" == 0, "no robot stands behind the result")

-- "Let go!" speaks only to a finger that holds the start. With none down at GO the hold guide stays, and a finger put
-- down then brings "Let go!"; a finger held through GO sees it from GO. Either way it goes as the finger lifts.
local HOLD, LET_GO, says, let_go_for = guides.HOLD, guides.LET_GO, guides.says, guides.let_go_for
local function to_the_lamps()
  matches.boot { sport = "Cycbmn", variation = 3 }
  matches.wait_for_play()
  wait_for_state(READY, 10)
  wait(0.3)
  tap(X, Y)
  wait_for_state(START_INPUT, 10)
  wait(0.3)
end
local function to_go() wait_for(function() return rider().m_StatusBits & RACE_START_BIT ~= 0 end, 10, "GO") end
local function let_go_and_see_it_go(what)
  release(0)
  wait_for(function() return not says(LET_GO) end, 0.5, what .. ": \"Let go!\" to go with the finger")
  let_go_for(60, false, what .. ", lifted")
end
for _, held_through_go in ipairs { false, true } do
  to_the_lamps()
  if held_through_go then touch(0, X, Y) end
  to_go()
  step(2)
  local what = held_through_go and "a finger held through GO" or "no finger at GO"
  if not held_through_go then
    let_go_for(60, false, what)
    assert(rider().m_CurrentState == START_INPUT and says(HOLD), "no finger at GO: the hold guide is gone")
    touch(0, X, Y)
    what = "a finger put down after GO"
  end
  wait_for(function() return says(LET_GO) end, 0.2, what .. ": \"Let go!\"")
  let_go_for(20, true, what)
  let_go_and_see_it_go(what)
end

-- The first stage's lessons: a finger held through GO into the steering card lifts to tap it. The guides stand
-- hidden under the card, and as the race goes on the rider sets off with no guide, never under "Let go!".
local function lesson_open() return match().tutorial end
results.enter(206)
flows.start_match()
wait_for_state(START_INPUT, 30)
for _ = 1, 90 do
  if lesson_open() then driving.close_tutorial(lesson_open) else step() end
end
touch(0, X, Y)
to_go()
wait_for(lesson_open, 3, "the steering card, with the finger held through GO")
release(0)
for tick = 1, 30 do
  assert(not says(LET_GO) and not says(HOLD), ("%d ticks into the steering card, a guide shows under it"):format(tick))
  step()
end
driving.close_tutorial(lesson_open)
let_go_for(60, false, "the steering card closed")
assert(rider().m_CurrentState ~= START_INPUT, "the finger lifted under the card left the rider at the start")

local function play(options)
  local played = flows.play_match(options)
  assert(played[1].record and played[1].record > 0, "a race records its time")
  return played
end

-- The ring-dash button keeps to the corner that the chase camera leaves open: the rider, leaning into a turn or
-- flying off a ramp, never rides under it.
local function rider_clear_of_button()
  local box, button = screen_box(rider().path .. "/bone_root"), flows.find "RingDash/Sp"
  if not (box and button) then return end
  local across = math.min(box.x + box.w / 2, button.x + button.w / 2) - math.max(box.x - box.w / 2, button.x - button.w / 2)
  local up = math.min(box.y + box.h / 2, button.y + button.h / 2) - math.max(box.y - box.h / 2, button.y - button.h / 2)
  assert(math.min(across, up) < 16, ("the rider rides %.0f px under the ring-dash button"):format(math.min(across, up)))
end
-- From GO the chase camera eases in from the start's view: the rider (his figure, not the bike's bone) stays whole on
-- the screen, and once eased in he rides at his chase size, clear of its sides, rather than huge against its edge.
local WIDTH, HEIGHT, MARGIN = 750, 1334, 40
local EASED_IN, WATCHED = 36, 120
local started_at, framed = nil, 0
local function start_framed()
  local now = stats().tick
  if not started_at then
    if rider().m_StatusBits & RACE_START_BIT == 0 then return end
    started_at = now
  end
  local since = now - started_at
  if since > WATCHED then return end
  local box = screen_box(rider().path .. "/mesh")
  assert(box and not box.cut, ("%d ticks after GO the screen's edge cuts the rider off"):format(since))
  if since < EASED_IN then return end
  framed = framed + 1
  local margin = math.min(box.x - box.w / 2, WIDTH - box.x - box.w / 2)
  assert(margin > MARGIN and box.h < HEIGHT * 0.28,
    ("%d ticks after GO the rider stands %.0f px from the side, %.0f px high"):format(since, margin, box.h))
end
play { sport = "Cycbmn", extra = true, skill = "expert", variation = 3, watch = function()
  start_framed()
  rider_clear_of_button()
end }
assert(framed > 0, "the start was watched")
for _, boss in ipairs { "Boss", "Rival", "Guardian" } do
  local played = play { sport = "Cycbmn", boss = boss, skill = "expert" }
  assert(#played >= 2, boss .. " is a rider to beat")
end

-- A letter for the first BMX stage, accepted in the inbox: the race is against the shipped ghost alone, which
-- rides the course and finishes in the time it brings, and the match comes back to the inbox.
open("ChallengeLetterBox", {
  letters = ('{"playCount":0,"challengeLetters":[{"matchId":"bmx1","senderAccountId":"friend1","stageId":206,'
    .. '"senderScore":29886,"dataVersion":"000000000000","isNew":1,"expireDate":"%d"}]}'):format(server_time() + 86400000),
  details = '{"accountDetails":[{"accountId":"friend1","name":"Corvy","zorCodeId":1,"profileIconId":1010,'
    .. '"aliasId":1010,"createdAtDate":"0"}]}',
})
flows.wait_for_screen "ChallengeLetterBox"
wait(0.5)
flows.press "Slots/Letter1/Card/Buttons/Details"
flows.press "UIChallengeLetterBoxWindowDetailsWindow/Window/Buttons/Decide"
flows.wait_for_screen("SportsSequence", 30)
local ghost_ahead = false
local letter = matches.finish("average", function()
  local riders = inspect_all "CycbmnPlayer"
  ghost_ahead = ghost_ahead or (#riders == 2 and riders[2].m_CourseNormalizedTime > 0.5)
end)
assert(#letter == 2, "a letter is one against the ghost, not " .. #letter)
assert(ghost_ahead, "the ghost rides the course")
assert(letter[2].record == 29886, ("the ghost finishes in %d, not the 29.886 it brings"):format(letter[2].record))
results.leave()
wait_for(function() return (flows.find "UIWindowFriendRequest/Window/Buttons/Request" or {}).clickable end, 20, "the offer")
flows.press "UIWindowFriendRequest/Window/Buttons/Request"
flows.wait_for_screen("ChallengeLetterBox", 60)

matches.boot { sport = "Cycbmn" }
matches.check_restarts(3, 3)
