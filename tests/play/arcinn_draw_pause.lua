-- A release that the archer does not see: the finger that drew is let go while the archer stands still behind the
-- pause window, taken away when the game goes to the background, or lifted over the HUD. That release is not lost: once
-- play resumes, a draw that was not yet full starts again from the hold, and a full one lets the arrow go. The bow
-- never waits with "Let go!" for a finger that is no longer there.
local flows = require "flows"
local matches = require "matches"

local HOLD_X, HOLD_Y = 375, 250
local BEHIND_PAUSE, BACKGROUND, OVER_HUD = table.unpack(flows.LOST_RELEASES)

local function state() return inspect("ArcinnPlayer").m_StateName end

local function wait_for_state(wanted, seconds)
  return wait_for(function() return state() == wanted end, seconds or 10, "the archer to reach " .. wanted)
end

local CASES = {
  { at = "Ready", way = BEHIND_PAUSE, after = "InputWaitStart" },
  { at = "InputWaitShoot", way = BEHIND_PAUSE, after = "Shoot" },
  { at = "ArrowPull", way = BACKGROUND, after = "InputWaitStart" },
  { at = "InputWaitShoot", way = BACKGROUND, after = "Shoot" },
  { at = "InputWaitShoot", way = OVER_HUD, after = "Shoot" },
}

flows.to_title()
for _, case in ipairs(CASES) do
  local name = ("%s at %s"):format(case.way[1], case.at)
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
  case.way[2](function()
    assert(state() == case.at, ("%s: the archer moved on behind the pause window, to %s"):format(name, state()))
  end)
  local reached = wait_for(function()
    local now = state()
    if now ~= case.at and now ~= "ArrowFit" and now ~= "Ready" and now ~= "ArrowPull" then return now end
  end, 5, name .. ": the archer to leave the draw")
  assert(reached == case.after, ("%s: the archer went to %s, not %s"):format(name, reached, case.after))
  for _, fault in ipairs(faults()) do error(fault) end
end
