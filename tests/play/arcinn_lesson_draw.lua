-- A lesson that opens at full draw, on the first stage from the map on a new save: the finger that drew lifts to tap
-- it, and neither shoots nor drops the draw. No guide shows under the lesson; once it closes the bow stays drawn under
-- the hold guide from the first tick of play, never "Let go!", and the next touch drags the aim on from where it stood,
-- under "Let go!"; its release lets the arrow go.
local flows, driving, guides, results = require "flows", require "driving", require "guides", require "results"

local HOLD_X, HOLD_Y = 375, 250
local DRAG = 40

local function archer() return inspect("ArcinnPlayer") end
local function lesson_open() return match().tutorial end
local HOLD, LET_GO, says = guides.HOLD, guides.LET_GO, guides.says
--- Ticks in which a guide that the play has just asked for is still changing: the one before fades out, the new one in.
local CHANGING = 2

flows.to_home()
results.enter(210)
flows.start_match()
wait_for(lesson_open, 60, "the draw's lesson")
driving.close_tutorial(lesson_open)
wait_for(function() return archer().m_StateName == "InputWaitStart" end, 30, "the bow to wait for the hold")
step(30)

touch(0, HOLD_X, HOLD_Y)
wait_for(lesson_open, 10, "the aim's lesson at full draw")
assert(archer().m_StateName == "InputWaitShoot", "the aim's lesson opened before full draw, at " .. archer().m_StateName)
-- Dragged a little before the lesson opened, in the tick of full draw.
local aimed = archer().m_InputPosition
release(0)
-- Under a lesson the guides stand hidden: the finger has lifted, and the play behind the lesson stands still.
local function under_lesson()
  for tick = 1, 30 do
    assert(not says(LET_GO) and not says(HOLD), ("%d ticks into a lesson at full draw, a guide shows under it"):format(tick))
    step()
  end
end
--- Closes the lesson and steps past the tick in which it closed, which the play, standing still, has not run.
local function close_lesson()
  driving.close_tutorial(lesson_open)
  assert(not says(LET_GO), "\"Let go!\" shows as the lesson closes, with no finger down")
  step()
end
under_lesson()
close_lesson()
-- From the first tick of play the drawn bow asks for a finger, whole, between the cards that full draw may bring.
local played = 0
while played < 60 do
  if lesson_open() then
    under_lesson()
    close_lesson()
  else
    played = played + 1
    assert(not says(LET_GO), ("%d ticks after the lesson closed \"Let go!\" stands with no finger down"):format(played))
    assert(says(HOLD), ("%d ticks after the lesson closed the drawn bow does not ask for a hold"):format(played))
    step()
  end
end
assert(archer().m_StateName == "InputWaitShoot",
  "the finger lifted to tap the lesson let the bow go, to " .. archer().m_StateName)

touch(0, HOLD_X, HOLD_Y + 100)
for travel = 1, DRAG do
  touch(0, HOLD_X, HOLD_Y + 100 + travel)
  step()
  assert(travel <= CHANGING or says(LET_GO), ("%d ticks into the new touch at full draw, no \"Let go!\""):format(travel))
end
local now = archer().m_InputPosition
assert(archer().m_StateName == "InputWaitShoot", "a new touch at full draw shot, to " .. archer().m_StateName)
assert(math.abs(now.x - aimed.x) < 1 and math.abs(math.abs(now.y - aimed.y) - DRAG) < 2,
  ("the aim did not drag on from %.1f, %.1f by %d: it stands at %.1f, %.1f"):format(aimed.x, aimed.y, DRAG, now.x, now.y))
release(0)
wait_for(function() return archer().m_StateName ~= "InputWaitShoot" end, 3, "the release to shoot")
assert(archer().m_StateName == "Shoot" or archer().m_StateName == "Shooting", "the release went to " .. archer().m_StateName)
assert(not says(LET_GO) and not says(HOLD), "a guide stands on over the arrow's flight")
for _, fault in ipairs(faults()) do error(fault) end
