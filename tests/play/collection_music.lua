-- The music player: browsing from the hub, where a tune starts a second after its press, stop pauses it and a locked
-- tune says how it opens; and choosing from the before-match screen, whose choice the sport's next match plays.
-- Give a folder for pictures.
local flows, map, results = require "flows", require "map", require "results"
local matches = require "matches"

local function look(name)
  if arg[1] then screenshot(("%s/music_%s.png"):format(arg[1], name)) end
end

local function heard(cue)
  for _, name in ipairs(sounds()) do
    if name == cue then return true end
  end
  return false
end

--- The row of the list whose title reads so.
local function row_of(title)
  for _, entry in ipairs(ui()) do
    local index = entry.path:match "/Tracks/List/Viewport/Content/(%d+)/Title$"
    if index and entry.text == title then return index end
  end
end

local function overlap(a, b)
  return math.abs(a.x - b.x) * 2 < a.w + b.w and math.abs(a.y - b.y) * 2 < a.h + b.h
end

local function press_row(index, button) flows.press(("Content/%s/%s"):format(index, button)) end

map.skip_first_match()
map.settle()
map.clear_stages { 102, 103, 104, 105 }
map.open_collection()

-- Browsing: nothing plays until a press, and then only after a second.
flows.press "BGM"
flows.wait_for_screen "CollectionBGM"
wait(0.5)
sounds()
wait(1.5)
assert(not heard "BGM_TITLE_FULL", "browsing starts nothing")
look "browse"
flows.arrows_clear "Tracks/List"
local first = row_of "Wind the Key (Full Band)"
assert(first, "the first category lists the title tune")
-- A new tune's mark stands clear of its play button, and within its row.
local mark = ("Content/%s/Disc/New"):format(first)
place(mark, { active = true })
step()
local badge, play, card = node(mark), node(("Content/%s/Play"):format(first)), node(("Tracks/List/Viewport/Content/%s"):format(first))
assert(badge.active and not overlap(badge, play), "the new mark covers no play button")
assert(badge.y + badge.h / 2 <= card.y + card.h / 2 and badge.x - badge.w / 2 >= card.x - card.w / 2,
  "the new mark stands within its row")
look "new"
place(mark, { active = false })
press_row(first, "Play")
assert(not heard "BGM_TITLE_FULL", "a tune waits a second")
wait(1)
assert(heard "BGM_TITLE_FULL", "the tune starts after its second")
assert(flows.find(("Content/%s/Stop"):format(first)), "a playing tune has its stop button")
press_row(first, "Stop")
assert(flows.find(("Content/%s/Play"):format(first)), "stopped, the play button is back")
sounds()
press_row(first, "Play")
wait(1.2)
assert(not heard "BGM_TITLE_FULL", "playing a paused tune again resumes it")

-- A locked tune says how it opens, once for each touch that the dialog lets through.
local locked
for _, entry in ipairs(ui()) do
  if entry.text == "A tune still to find" and entry.path:match "/Content/%d+/Title$" then locked = entry end
end
assert(locked, "a locked tune is listed")
tap(locked)
wait(0.5)
local message = flows.find "UIWindowDialog/Window/Words/Message"
assert(message and message.text ~= "", "a locked tune tells how it opens")
look "locked"
flows.press "UIWindowDialog/Window/Buttons/Ok"
wait(0.4)

-- The carousel wraps both ways.
local category = flows.find("Category/Label").text
flows.press "Carousel/Left"
wait(0.6)
assert(flows.find("Category/Label").text ~= category, "the carousel turns")
flows.press "Carousel/Right"
wait(0.6)
assert(flows.find("Category/Label").text == category, "and turns back")
for _ = 1, 4 do
  flows.press "Carousel/Right"
  wait(0.3)
end
wait(0.6)
assert(flows.find("Category/Label").text == category, "four turns of four categories come round")
-- A drag over the albums turns a page, wherever it starts.
local albums = flows.find "Carousel/Albums"
for _, from in ipairs { albums.x + 130, albums.x } do
  swipe(from, albums.y, from - 260, albums.y, 0.25)
  wait(1)
  assert(flows.find("Category/Label").text ~= category, "a drag turns the carousel")
  category = flows.find("Category/Label").text
end

sounds()
flows.press "BackButton"
flows.wait_for_screen "Collection"
wait(0.5)
assert(heard "BGM_MENU_COMMON", "back in the hub its tune plays")
flows.press "BackButton"
flows.wait_for_screen "HomeSequence"
map.settle()

-- Choosing for a sport: the match's own tune plays, and the decided one is the sport's next.
local function music_of(list)
  for _, name in ipairs(list) do
    if name:find "^BGM_" then return name end
  end
end
-- Starting a stage from the map opens its tunes: 101's, then 102's, both for any sport.
map.go_to(101)
map.start()
flows.wait_for_screen "SportsBefore"
results.close_guide()
flows.press "UISportsBefore/Body/Buttons/BackButton"
flows.wait_for_screen "HomeSequence"
map.settle()
map.go_to(102)
map.start()
flows.wait_for_screen "SportsBefore"
results.close_guide()
look "before_match"
flows.press "UISportsBefore/Body/Choices/Music"
flows.wait_for_screen "CollectionBGM"
wait(0.5)
assert(flows.find "Buttons/Decide" and flows.find "Buttons/Reset", "choosing shows reset and decide")
sounds()
wait(1)
local own = music_of(sounds())
assert(own, "the match's own tune plays")
look "choose"
local chosen
for _, entry in ipairs(ui()) do
  local index = entry.path:match "/Tracks/List/Viewport/Content/(%d+)/Play$"
  if index and not chosen then chosen = index end
end
assert(chosen, "another tune may be chosen")
local title = flows.find(("Content/%s/Title"):format(chosen)).text
press_row(chosen, "Play")
wait(1.2)
local picked = music_of(sounds())
assert(picked and picked ~= own, "the other tune plays")
flows.press "Buttons/Decide"
flows.wait_for_screen "SportsBefore"
wait(0.5)
assert(flows.find("Music/Name").text == title, "the before-match screen names the chosen tune")
sounds()
results.start_match()
wait(2)
local cues = table.concat(sounds(), " ")
assert(cues:find(picked, 1, true), ("the match plays %s: %s"):format(picked, cues))
matches.finish "idle"
flows.leave_result()

-- The before-match screen of the stage that introduces the choice explains it once.
map.settle()
map.clear_stages { 103, 104, 105, 106, 107 }
map.go_to(108)
map.start()
flows.wait_for_screen "SportsBefore"
local guide = results.close_guide()
assert(guide == "Choose the music", "the music guide shows before 108: " .. tostring(guide))
