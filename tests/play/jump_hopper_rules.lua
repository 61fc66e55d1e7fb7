-- The climb's framing, which shows the climber large and whole below the HUD through an expert's climb, over a town,
-- a harbour and hills rather than bare sky, and the flight's, which shows the flyer large and whole; the climb's
-- steering against each edge, which keeps the climber wholly in the frame; its pause, retry and retirement, played by
-- touches: the pause window stops the clock and the climber and resumes them; a retry from it starts the climb again
-- at its level; a retirement leaves for the map without a result. Every screen's texts must fit, and no fault may be
-- reported.
local flows = require "flows"
local quests = require "quests"

--- Presses a button by its path, once any lesson that the climb has brought up meanwhile is tapped away.
local function press(name)
  local entry = wait_for(function()
    if quest() and quest().tutorial then quests.close_tutorial() end
    for _, each in ipairs(ui()) do if each.clickable and each.path:sub(-#name) == name then return each end end
  end, 30, name)
  tap(entry)
end

local function climber() return inspect("JumpHopperCharacterController").position end
--- The climber's or the flyer's figure, drawn larger than his boxes so that he reads in a frame as wide as the column.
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
--- The most of the picture below the race bar that may show bare sky, with neither scenery nor the climb's things in
--- front of it, at any look and at the median. Over rooftops, a tower and kites alone it was 50% to 78%, 74% at the
--- median, above all once the tower had sunk out of view.
local MOST_BARE, MEDIAN_BARE = 0.5, 0.35

--- Whether two pixels of two pictures differ, by more than the drawing's noise.
local function differs(a, b, at)
  local r1, g1, b1 = a:byte(at, at + 2)
  local r2, g2, b2 = b:byte(at, at + 2)
  return math.abs(r1 - r2) + math.abs(g1 - g2) + math.abs(b1 - b2) > 24
end

--- The share of `box` in which neither the stage's scenery nor the climb's things and climber are drawn.
local function bare_share(box, scenery, things)
  local behind_scenery, behind_things = screen_pixels(box, scenery), screen_pixels(box, things)
  local bare, all = 0, 0
  for at = 1, #behind_scenery.rgb, 3 do
    all = all + 1
    if not differs(behind_scenery.rgb, behind_scenery.behind, at)
        and not differs(behind_things.rgb, behind_things.behind, at) then
      bare = bare + 1
    end
  end
  return bare / all
end

local function median(list)
  table.sort(list)
  return list[(#list + 1) // 2]
end

--- Follows an expert's climb of the tallest row in the view of play, once the launch's view has handed over to it:
--- the climber's height in the picture, and whether he stays whole in it below the HUD's race bar, every third of a
--- second; and every two seconds the share of the picture under the race bar that is bare sky.
local function framing()
  boot_quest { quest = 708, level = 0 }
  local heights, bare, ticks = {}, {}, 0
  quests.finish("expert", nil, function()
    ticks = ticks + 1
    local state, view = quest(), inspect "PlayCamera"
    if not state or not state.playing or not (view and view.active) or ticks % 20 ~= 0 then return end
    local climber = inspect("JumpHopperCharacterController").path
    local box = screen_box(climber .. FIGURE)
    assert(box, "the climber is out of the picture")
    local race = node("UIQuestJumpHopperLayout/Race")
    local top, under_race = box.y + box.h / 2, race.y - race.h / 2
    assert(box.y - box.h / 2 > 1 and top < under_race,
      ("the climber stands from %.0f to %.0f up, cut by the frame or under the race bar (%.0f)"):format(
        box.y - box.h / 2, top, under_race))
    heights[#heights + 1] = box.h
    if ticks % 120 == 0 then
      local scenery = inspect("QuestJumpHopper::Stage::StageRoot").path .. "/Scenery"
      local share = bare_share({ x = 375, y = under_race / 2, w = 750, h = under_race }, scenery,
        climber:match "^(.*)/[^/]*$")
      assert(share <= MOST_BARE, ("at %.0f m, %.0f%% of the picture is bare sky"):format(
        inspect("JumpHopperCharacterController").position.y * 10, share * 100))
      bare[#bare + 1] = share
    end
  end)
  local least, tall, sky = math.min(table.unpack(heights)), median(heights), median(bare)
  assert(least >= LEAST_TALL and tall >= MEDIAN_TALL,
    ("the climber stands %.0f pixels tall at least and %.0f at the median"):format(least, tall))
  assert(sky <= MEDIAN_BARE, ("%.0f%% of the picture is bare sky at the median"):format(sky * 100))
  print(("framing: the climber %.0f pixels tall at least, %.0f at the median, over %d looks; bare sky %.0f%% of the "
    .. "picture at the median, %.0f%% at most"):format(least, tall, #heights, sky * 100, math.max(table.unpack(bare)) * 100))
end

--- The flyer's least height in the picture through an expert's flight; the whole column's view showed him 104.
local FLYER_TALL = 160

--- Follows an expert's flight in the view of play: Korrin stands large and whole in the picture at every look.
local function flight_framing()
  boot_quest { quest = 508, level = 0 }
  local least, ticks = math.huge, 0
  quests.finish("expert", nil, function()
    ticks = ticks + 1
    local state, view = quest(), inspect "PlayCamera"
    if not state or not state.playing or not (view and view.active) or ticks % 20 ~= 0 then return end
    local box = screen_box(inspect("VerticalScrollingCharacterController").path .. FIGURE)
    assert(box, "the flyer is out of the picture")
    assert(box.x - box.w / 2 > 1 and box.x + box.w / 2 < 749 and box.y - box.h / 2 > 1 and box.y + box.h / 2 < 1333,
      ("the flyer is cut by the frame at %.0f, %.0f"):format(box.x, box.y))
    least = math.min(least, box.h)
  end)
  assert(least >= FLYER_TALL, ("the flyer stands %.0f pixels tall at least"):format(least))
  print(("flight framing: the flyer %.0f pixels tall at least"):format(least))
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
flight_framing()
