-- Plays the opening story by itself, then by taps, and skips its end. With a folder as its argument, it leaves
-- screenshots there.
local flows = require "flows"

local FIRST_LINE = "Mirenza! All ashore for the Kelvaro Games. Mind the gap, it is wet."

local function look(name)
  for _, entry in ipairs(ui()) do assert(not entry.overflow, entry.path .. " does not fit") end
  if arg[1] then screenshot(("%s/story_%s.png"):format(arg[1], name)) end
end

--- How many lines have begun since the last call.
local function lines_begun() return select(2, table.concat(sounds(), " "):lower():gsub("story_conversation", "")) end

local function next_line()
  tap(375, 700)
  wait(0.8)
end

flows.first_run { to = "StartupStory" }
wait_for(function() return flows.find_text(FIRST_LINE) end, 10, "auto mode to reach the first line")

flows.press "Auto"
lines_begun()
wait(10)
assert(lines_begun() == 0, "manual mode waits for a tap")

tap(375, 700)
step(3)
next_line()
assert(lines_begun() == 1, "a tap while a bubble opens only finishes it")
for _ = 1, 4 do next_line() end
assert(lines_begun() == 4 and not flows.find_text(FIRST_LINE), "the log follows the newest line")
look "manual"

swipe(375, 1100, 375, 300, 0.3)
wait(1)
assert(flows.find_text(FIRST_LINE) and lines_begun() == 0, "a drag shows earlier lines again, in silence")
look "dragged"

flows.press "Auto"
flows.press "Skip"
look "skip"
wait(10)
assert(lines_begun() == 0 and not flows.find "UITalkEvent/End", "the story waits for the answer")
back()
wait(0.5)
assert(not flows.find "Yes", "the back key answers no")

flows.press "Skip"
flows.press "Yes"
flows.wait_for_screen "SportsSequence"
assert(not node "UITalkEvent")
