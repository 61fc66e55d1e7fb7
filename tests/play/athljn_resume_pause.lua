-- Resume and then Retire, tapped on the pause window while it closes. The long jump's clapping gauge ends its opening
-- behind the pause and opens the click gate again meanwhile; the window must still refuse Retire, which would end
-- the close at once, with its resume, and leave the window and its confirmation standing over a match that runs.
-- Resume comes at each moment around the end of the gauge's opening in turn.
local flows = require "flows"
local matches = require "matches"

--- In ticks: how long the window may go on closing over a match that has resumed.
local LONGEST_FADE = 30

local function window() return flows.find "UISportsWindowPause/Window/Resume" end
--- The pause window or the confirmation that it leads to.
local function menu() return window() or flows.find "UIWindowConfirmation/Window/Buttons/No" end

local function assert_paused_under_window(what)
  local resumed = stats().tick
  for _ = 1, 90 do
    step()
    if not (menu() and not match().paused) then resumed = stats().tick end
    assert(stats().tick - resumed < LONGEST_FADE, what .. ": the match runs behind the pause window")
  end
end

flows.to_title()
for delay = 8, 13 do
  matches.boot { sport = "Athljn" }
  matches.wait_for_play()
  wait_for(function() return (node "TimingGauge" or {}).active end, 20, "the clapping gauge")
  tap(flows.find "UISportsButtonPause/Pause")
  step(delay)
  tap(window())
  local retire = flows.find "Window/Retire"
  for _ = 1, 4 do tap(retire) end
  assert_paused_under_window(("Resume %d ticks after the pause"):format(delay))
  -- Resume is refused while the window still opens, and Retire taken then.
  if flows.find "Buttons/No" then flows.press "No" end
  if window() then flows.press "Resume" end
  assert(not window() and not match().paused, "the window stays after Resume")
  for _, fault in ipairs(faults()) do error(fault) end
  flows.press "UISportsButtonPause/Pause"
  flows.press "Retire"
  flows.press "Yes"
  flows.wait_for_screen "HomeSequence"
end
