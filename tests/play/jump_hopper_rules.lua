-- The climb's framing, which shows the climber large and whole below the HUD through an expert's climb; its steering
-- against each edge, which keeps him wholly in the frame; its pause, retry and
-- retirement, played by touches: the pause window stops the clock and the climber and
-- resumes them; a retry from it starts the climb again at its level; a retirement leaves for the map without a
-- result. Every screen's texts must fit, and no fault may be reported.
local flows = require "flows"
local quests = require "quests"

local function press(name)
  local entry = wait_for(function()
    for _, each in ipairs(ui()) do if each.clickable and each.path:sub(-#name) == name then return each end end
  end, 30, name)
  tap(entry)
end

local function climber() return inspect("JumpHopperCharacterController").position end
--- The climber's figure, drawn larger than his boxes so that he reads in a frame as wide as the column.
local FIGURE = "/Node Model"

local function look(name)
  for _, entry in ipairs(ui()) do
    assert(not entry.overflow, name .. ": " .. entry.path .. " does not fit: " .. tostring(entry.text))
    assert(not (entry.text or ""):find("▽"), name .. ": " .. entry.path .. " has no text")
  end
end

local function until_play()
  quests.wait_for_quest()
  wait_for(function()
    if quest().tutorial then quests.close_tutorial() end
    return quest().state == "Play"
  end, 30, "the climb")
end

--- The climber's least height in the picture through an expert's climb, and the least of his median height, in pixels
--- of the 1334 high picture. A view of the whole column showed him 89 to 110 pixels tall, as high as a thumb's tip.
local LEAST_TALL, MEDIAN_TALL = 140, 180

--- Follows an expert's climb in the view of play, once the launch's view has handed over to it: the climber's height
--- in the picture, and whether he stays whole in it below the HUD's race bar, looked at every third of a second.
local function framing()
  boot_quest { quest = 209, level = 0 }
  local heights, ticks, race = {}, 0, nil
  quests.finish("expert", nil, function()
    ticks = ticks + 1
    local state, view = quest(), inspect "PlayCamera"
    if not state or not state.playing or not (view and view.active) or ticks % 20 ~= 0 then return end
    local box = screen_box(inspect("JumpHopperCharacterController").path .. FIGURE)
    assert(box, "the climber is out of the picture")
    race = race or node("UIQuestJumpHopperLayout/Race")
    local top, under_race = box.y + box.h / 2, race.y - race.h / 2
    assert(box.y - box.h / 2 > 1 and top < under_race,
      ("the climber stands from %.0f to %.0f up, cut by the frame or under the race bar (%.0f)"):format(
        box.y - box.h / 2, top, under_race))
    heights[#heights + 1] = box.h
  end)
  table.sort(heights)
  local least, median = heights[1], heights[(#heights + 1) // 2]
  assert(least >= LEAST_TALL and median >= MEDIAN_TALL,
    ("the climber stands %.0f pixels tall at least and %.0f at the median"):format(least, median))
  print(("framing: the climber %.0f pixels tall at least, %.0f at the median, over %d looks"):format(least, median,
    #heights))
end

flows.to_home()
boot_quest { quest = 209, level = 1 }
until_play()
wait(1)
look("play")
--- Slides the finger far to one side and holds it there while the climber presses against that edge.
local function steer_to_edge(towards)
  touch(0, 375, 880)
  step()
  for i = 1, 10 do touch(0, 375 + towards * 30 * i, 880) step() end
  wait(2.5)
  local box = screen_box(inspect("JumpHopperCharacterController").path .. FIGURE)
  release(0)
  step()
  return box
end
for _, towards in ipairs { -1, 1 } do
  local box = steer_to_edge(towards)
  local left, right = box.x - box.w / 2, box.x + box.w / 2
  assert(left > 1 and right < 749, ("steered against the edge, the climber stands from %.0f to %.0f, cut by the frame")
    :format(left, right))
end
press "UIButtonPause/Pause"
wait(0.5)
assert(quest().paused, "the pause window pauses the climb")
look("pause")
local held = climber()
wait(2)
assert(climber().y == held.y, "the climber stands still in the pause")
press "Window/Resume"
wait(0.5)
assert(not quest().paused and climber().y ~= held.y, "the climb goes on")

press "UIButtonPause/Pause"
press "Window/Retry"
wait_for(function() local q = quest() return q and q.state == "Start" and not select(2, sequence()) end, 30, "the retry")
assert(quest().level == 1, "a retry keeps the level")
until_play()

press "UIButtonPause/Pause"
press "Window/Retire"
wait_for(function() return sequence() == "HomeSequence" and not select(2, sequence()) end, 30, "the map after retiring")
local shown = last_quest()
assert(not shown or shown.id ~= 209 or not shown.success, "a retirement records no clear")
print("pause, retry and retirement: as designed")

-- A level outside 0..2, as a boot may hand it on, plays the nearest one: the stage and its limit agree.
for _, case in ipairs { { level = 3, limit = 65 }, { level = -1, limit = 40 } } do
  boot_quest { quest = 209, level = case.level }
  until_play()
  local seconds = wait_for(function()
    for _, entry in ipairs(ui()) do if entry.path:sub(-13) == "Timer/Seconds" then return tonumber(entry.text) end end
  end, 5, "the timer")
  assert(seconds <= case.limit and seconds > case.limit - 5,
         ("level %d: %d seconds left, not the limit of %d"):format(case.level, seconds, case.limit))
  press "UIButtonPause/Pause"
  press "Window/Retire"
  wait_for(function() return sequence() == "HomeSequence" and not select(2, sequence()) end, 30, "the map")
end
print("levels beyond the range: played as the nearest")

framing()
