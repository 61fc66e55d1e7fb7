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

-- "No" and then "Yes" (or the reverse) tapped on Restart's confirmation while it closes: only the first is taken, so
-- the match is either paused under the window again or restarted, running, with neither window standing.
local function confirmation(button) return flows.find("UIWindowConfirmation/Window/Buttons/" .. button) end
for _, answers in ipairs { { "No", "Yes" }, { "Yes", "No" } } do
  for delay = 10, 14, 2 do
    matches.boot { sport = "Athljn" }
    matches.wait_for_play()
    wait_for(function() return (node "TimingGauge" or {}).active end, 20, "the clapping gauge")
    tap(flows.find "UISportsButtonPause/Pause")
    flows.press "Window/Restart"
    wait_for(function() return confirmation "No" end, 5, "the confirmation")
    step(delay)
    local first, second = confirmation(answers[1]), confirmation(answers[2])
    tap(first)
    for _ = 1, 8 do tap(second) end
    step(90)
    local what = ("%s and then %s, %d ticks after the confirmation"):format(answers[1], answers[2], delay)
    assert(not confirmation "No", what .. ": the confirmation stays")
    assert((window() ~= nil) == match().paused, what .. ": the match and the pause window disagree")
    for _, fault in ipairs(faults()) do error(fault) end
    if not window() then flows.press "UISportsButtonPause/Pause" end
    flows.press "Retire"
    flows.press "Yes"
    flows.wait_for_screen "HomeSequence"
  end
end
