-- The javelin thrower: holds the lower screen for the start and lets go after the signal at the skill's reaction,
-- presses the aim switch when it shows, drags up to raise the throw, lets go as the line comes within the skill's
-- reach, and in the flight holds a swipe down to keep the javelin up, steering back towards the sector's middle.
-- "idle" never touches: its starts are missed and it runs into the line.
local touches = require "touches"

--- Values of `AthjanPlayer::State`.
local START_INPUT, RUN_UP, AIM, THROW = 2, 3, 4, 5
--- The lower screen, where the hold and the aim switch take the finger.
local X, Y = 375, 260

--- By skill: how far before the line the release aims (units), the spread of that in seconds of running, the drag
--- up in pixels that raises the throw, and the flight's steering: how long after the release the glide starts, how
--- much of the flight it lasts, and how firmly it corrects the drift.
local STYLE = {
  average = { press = 2, room = 0.36, lift = { 20, 60 }, glide_after = { 0.6, 1.2 }, glide_share = 0.45, correct = 0.6 },
  expert = { press = 0.55, room = 0.31, lift = { 70, 90 }, glide_after = { 0.0, 0.1 }, glide_share = 1.0, correct = 1.0 },
}

local function thrower() return inspect("AthjanPlayer") end
local function javelin() return inspect("AthjanJavelin") end
local function state() return thrower().m_StateIndex end

--- Waits for the signal's sound, then for the skill's reaction, and lets go of the hold.
local function start(skill)
  touches.press(X, Y)
  sounds()
  while state() == START_INPUT do
    for _, cue in ipairs(sounds()) do
      if cue == "SE_ATHJAN_TRACKRACE_START" then
        wait(touches.reaction(skill))
        touches.lift()
        step()
        return
      end
    end
    step()
  end
  touches.lift()
end

--- Presses the aim switch once it shows, drags up, and lets go as the room to the line comes down to the aim.
local function aim(skill, style)
  wait_for(function()
    if state() ~= RUN_UP then return true end
    for _, entry in ipairs(ui()) do
      if entry.path:find("UISportsAthjanInputNaviLongTouch/Hold$") and entry.clickable then return true end
    end
  end, 20, "the aim switch")
  if state() ~= RUN_UP then return end
  wait(touches.reaction(skill))
  while state() == RUN_UP and thrower().leftDistance > style.press do step() end
  touches.press(X, Y)
  wait_for(function() return state() ~= RUN_UP end, 5, "the aim")
  if state() ~= AIM then return touches.lift() end
  touches.move(X, Y + touches.between(style.lift), 0.25)
  local speed = thrower().m_BaseDashSpeed
  local room = style.room + touches.bell() * touches.skill(skill).error * speed
  while state() == AIM and thrower().leftDistance > room do step() end
  touches.lift()
  step()
end

--- Swipes down and holds to keep the javelin up for a share of its flight, with a sideways pull back to the middle.
local function fly(skill, style)
  wait_for(function() local j = javelin() return j.IsThrow or state() > THROW end, 5, "the release")
  local glide = touches.between(style.glide_after)
  local flown = 0
  local pressed, side = false, 0
  while javelin().IsThrow and not javelin().IsLanded do
    flown = flown + 1 / 60
    local handle = node("Javelin_Handle")
    local z = handle and handle.position.z or 0
    local gliding = flown >= glide and flown <= glide + 6 * style.glide_share
    if gliding and not pressed then
      touches.press(X, 500)
      step()
      touches.move(X + 1, 500, 1 / 60)
      pressed, side = true, 0
    end
    if pressed and not gliding then
      touches.lift()
      pressed = false
    end
    if pressed then
      -- Right on the screen is +z; a drift to one side is pulled back with the finger to the other.
      local want = -z * 300 * style.correct
      if want * side < 0 then
        touches.lift()
        step()
        touches.press(X, 500)
        step()
        touches.move(X + (want > 0 and 1 or -1), 500, 1 / 60)
      end
      side = want > 0 and 1 or -1
      touches.move(X + math.max(-140, math.min(140, want)), 500 - 160, 1 / 60)
    else
      step()
    end
  end
  if pressed then touches.lift() end
end

return function(skill)
  if skill == "idle" then
    while true do step() end
  end
  local style = STYLE[skill] or STYLE.average
  while true do
    wait_for(function() return thrower() and state() == START_INPUT end, 60, "the start")
    start(skill)
    aim(skill, style)
    if state() >= AIM then fly(skill, style) end
    wait_for(function() return state() ~= START_INPUT and state() ~= RUN_UP and state() ~= AIM end, 20, "the end")
    step()
  end
end
