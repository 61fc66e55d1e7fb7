-- A release that the archer does not see: the finger that drew is let go while the archer stands still behind the
-- pause window, taken away when the game goes to the background, or lifted over the HUD. That release is not lost: once
-- play resumes, a draw that was not yet full starts again from the hold, and a full one lets the arrow go. The bow
-- never waits with "Let go!" for a finger that is no longer there.
local flows = require "flows"
local matches = require "matches"

local HOLD_X, HOLD_Y = 375, 250

local function state() return inspect("ArcinnPlayer").m_StateName end

local function wait_for_state(wanted, seconds)
  return wait_for(function() return state() == wanted end, seconds or 10, "the archer to reach " .. wanted)
end

--- Pauses with the back key while the finger still draws (a match takes one finger only), and lifts it behind the
--- pause window.
local function pause_and_lift()
  back()
  wait_for(function() return match().paused end, 5, "the pause")
  release(0)
  step(10)
end

local function go_to_background()
  background()
  foreground()
  wait_for(function() return match().paused end, 5, "the pause on return")
end

--- Not a pause: the drag ends over the pause button, where the HUD takes the touch and the archer does not read it.
local function lift_over_the_hud()
  local button = flows.find "UISportsButtonPause/Pause"
  touch(0, button.x, button.y)
  step(3)
  release(0)
  step()
end

local CASES = {
  { "lifted behind the pause window before full draw", at = "Ready", interrupt = pause_and_lift, after = "InputWaitStart" },
  { "lifted behind the pause window at full draw", at = "InputWaitShoot", interrupt = pause_and_lift, after = "Shoot" },
  { "taken by the background before full draw", at = "ArrowPull", interrupt = go_to_background, after = "InputWaitStart" },
  { "taken by the background at full draw", at = "InputWaitShoot", interrupt = go_to_background, after = "Shoot" },
  { "lifted over the HUD at full draw", at = "InputWaitShoot", interrupt = lift_over_the_hud, after = "Shoot" },
}

flows.to_title()
for _, case in ipairs(CASES) do
  matches.boot { sport = "Arcinn" }
  matches.wait_for_play()
  wait_for_state("InputWaitStart", 30)
  touch(0, HOLD_X, HOLD_Y)
  wait_for_state(case.at)
  if case.at == "InputWaitShoot" then
    for _ = 1, 10 do
      touch(0, HOLD_X + 4, HOLD_Y + 6)
      step()
    end
  end
  case.interrupt()
  if match().paused then
    assert(state() == case.at, ("%s: the archer moved on behind the pause window, to %s"):format(case[1], state()))
    flows.press "Resume"
  end
  local reached = wait_for(function()
    local now = state()
    if now ~= case.at and now ~= "ArrowFit" and now ~= "Ready" and now ~= "ArrowPull" then return now end
  end, 5, case[1] .. ": the archer to leave the draw")
  assert(reached == case.after, ("%s: the archer went to %s, not %s"):format(case[1], reached, case.after))
  for _, fault in ipairs(faults()) do error(fault) end
end
