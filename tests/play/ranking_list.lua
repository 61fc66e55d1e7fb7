-- The ranking screen, opened by name for each aim, played by touches: the three tabs, both weeks (the page is shared
-- between the layers), the stage list that wraps round the areas, a chosen stage, and the way back. Give a folder for
-- pictures.
local flows, map = require "flows", require "map"

local text_of = flows.text_of

local function week() return text_of "Header/Week/Page/Name", text_of "Header/Week/Page/Date" end

local function open_ranking(parameter)
  open("RankingList", parameter)
  flows.wait_for_screen "RankingList"
  wait(0.5)
end

-- A ranking is opened to read its list: under the header, the player's own row or the podium, five rows show whole.
local function shows_whole_rows(layer)
  local count = flows.whole_rows("Layers/" .. layer .. "/Records/List")
  assert(count >= 5, ("the %s list shows %d whole rows"):format(layer, count))
end

map.skip_first_match()
map.settle()

-- The footer's ranking tab is greyed and says that it needs the server.
tap "Bar/Ranking"
wait(0.4)
assert(text_of "UIWindowDialog/Window/Words/Message":find "server", "the greyed ranking tab names the server")
flows.press "UIWindowDialog/Window/Buttons/Ok"
wait(0.4)
assert(sequence() == "HomeSequence")

-- No aim: the country ranking, this week, its podium, no stage and no way to the stage list.
open_ranking()
flows.look "ranking_country"
shows_whole_rows "Country"
flows.arrows_clear_scrolling("Layers/Country/Records/List", "ranking_country")
local name, date = week()
assert(name == "This week", "opens on this week: " .. tostring(name))
assert(date:match "^1?%d/%d+/19%d%d %d+:%d%d [AP]M~1?%d/%d+/19%d%d %d+:%d%d [AP]M%(JST%)$", "the week in short dates: " .. date)
assert(flows.find "Podium1/Code" and flows.find "Podium3/Code", "three countries on the podium")
-- The podium reads first, second, third at a glance: each step a fifth lower than the one before at least, with its
-- code and score on it.
local steps = {}
for place = 1, 3 do
  local step = node("Podium" .. place .. "/Step")
  steps[place] = step.h
  for _, part in ipairs { "Code", "Step/Score" } do
    local label = flows.find("Podium" .. place .. "/" .. part)
    assert(not label.overflow and label.y + label.h / 2 <= step.y + step.h / 2 and label.y - label.h / 2 >= step.y - step.h / 2,
      ("the %s of place %d stands off its step"):format(part, place))
  end
end
assert(steps[2] <= 0.8 * steps[1] and steps[3] <= 0.8 * steps[2],
  ("podium steps of %.0f, %.0f and %.0f look alike"):format(steps[1], steps[2], steps[3]))
assert(not flows.find "Header/Stage/Stages", "no stage list for the countries")
assert(not (flows.find "Header/Week/Next"), "this week has no later page")

-- Last week, then the world ranking, which opens on last week too.
flows.press "Header/Week/Prev"
local last_name, last_date = week()
assert(last_name == "Last week" and last_date ~= date, "the arrow leads to last week")
assert(flows.find "Header/Week/Next" and not flows.find "Header/Week/Prev", "last week leads only forward")
flows.press "Tabs/World/Button"
wait(0.3)
assert(select(1, week()) == "Last week", "the world ranking opens on the shared page")
assert(text_of "Header/Stage/Name" ~= "", "the world ranking names its stage")
assert(text_of "Records/You/Body/Placing/Number" == "55", "the player's own row, 55th, shows the plain place")
flows.look "ranking_world"
shows_whole_rows "World"
flows.arrows_clear_scrolling("Layers/World/Records/List", "ranking_world")

-- A drag let go between rows: the list comes to rest on a row's edge, and still shows five whole rows.
local list = node "Layers/World/Records/List"
for _, length in ipairs { 130, 75 } do
  swipe(list.x, list.y - 100, list.x, list.y - 100 + length, 0.6)
  wait(1.5)
  shows_whole_rows "World"
end

-- A hundred rows scroll with a constant count of objects.
local before = stats().objects
for _ = 1, 6 do swipe(list.x, list.y - 200, list.x, list.y + 300, 0.25); wait(0.3) end
wait(1.5)
assert(stats().objects == before, ("scrolling made objects: %d to %d"):format(before, stats().objects))

-- The friends: the same stage and week.
flows.press "Header/Week/Next"
assert(select(1, week()) == "This week")
flows.press "Tabs/Friend/Button"
wait(0.3)
assert(select(1, week()) == "This week", "the friends keep the page")
assert(text_of "Layers/Friend/Records/You/Body/Placing/Number" == "55", "the friends show the player's own row")
flows.look "ranking_friend"
shows_whole_rows "Friend"
flows.arrows_clear_scrolling("Layers/Friend/Records/List", "ranking_friend")

-- The stage list wraps round the areas, and a stage chosen there is shown.
local stage_before = text_of "Header/Stage/Name"
flows.press "Header/Stage/Stages"
wait(0.3)
local first_area = text_of "Page/Area/Name"
flows.look "ranking_stages"
flows.arrows_clear_scrolling("StageList/Window/Page/List", "ranking_stages")
local areas = { first_area }
for _ = 1, 20 do
  flows.press "Page/Area/Next"
  local area = text_of "Page/Area/Name"
  if area == first_area then break end
  areas[#areas + 1] = area
end
assert(#areas > 1 and text_of "Page/Area/Name" == first_area, "next wraps back to the first area")
flows.press "Page/Area/Prev"
assert(text_of "Page/Area/Name" == areas[#areas], "previous from the first area shows the last")
local choice
for _, entry in ipairs(ui()) do
  if entry.path:find "StageList/Window/Page/List/Viewport/Content/%d+/Card/Name$" and entry.text ~= stage_before then
    choice = entry
    break
  end
end
tap(choice)
wait(0.5)
assert(not flows.find "Page/Area/Name", "choosing a stage closes the list")
assert(text_of "Header/Stage/Name" == choice.text, "the chosen stage is shown: " .. tostring(text_of "Header/Stage/Name"))
assert(text_of "Layers/Friend/Records/You/Body/Placing/Number" == "55", "the chosen stage's friends are shown")

-- The close button and the back key leave the list alone first, then the screen.
flows.press "Header/Stage/Stages"
flows.press "StageList/Window/Bar/Close"
assert(not flows.find "Page/Area/Name")
flows.press "Buttons/BackButton"
flows.wait_for_screen "HomeSequence"

-- Each aim with a stage opens its own layer on that stage; without one, the countries.
local stage = master_rows("stageAndQuest")[1]
for _, case in ipairs {
  { objective = "WorldRanking", layer = "World" }, { objective = "FriendRanking", layer = "Friend" },
  { objective = "WorldRanking", stageId = 0, layer = "Country" },
} do
  open_ranking { objective = case.objective, stageId = case.stageId or stage.id }
  local shown = case.layer == "Country" and "Podium1/Code" or "Layers/" .. case.layer .. "/Records/You/Body/Placing/Number"
  assert(flows.find(shown), case.objective .. " opens the " .. case.layer .. " layer")
  back()
  flows.wait_for_screen "HomeSequence"
end
