-- Handling the map: drag, pinch, its buttons, the stage card, the list, a TP lock and the back key.
local flows = require "flows"
local map = require "map"

local function look(name)
  if arg[1] then screenshot(("%s/%s.png"):format(arg[1], name)) end
end

local function near(a, b) return math.abs(a - b) < 0.01 end

local function pinch(from, to)
  for tick = 0, 20 do
    local half = (from + (to - from) * tick / 20) / 2
    touch(0, 375, 800 - half)
    touch(1, 375, 800 + half)
    step()
  end
  release(0)
  release(1)
  wait(0.2)
end

local function drawn_scale() return node("UIHomeLayout_Map_Dunmarrow").scale.x / node("UIHomeForeground").scale.x end

local function arrive_after(...)
  for _, id in ipairs { ... } do store_clear(id) end
  map.reload()
  flows.to_home()
end

map.skip_first_match()
flows.to_home()
assert(home().stage == 102 and near(home().scale, drawn_scale()), "the prologue leaves two scales")

-- With one district open, Areas shows that it cannot be pressed, as the greyed tabs do.
local function areas_look_pressable() return inspect("ButtonTransition", "AreaMove/Label").m_Interactable end
assert(not flows.find("AreaMove").clickable and not areas_look_pressable())

-- A drag moves the map and presses nothing, even from a button; the map stops at its edge.
local before, button = home(), flows.find "Slot102/Symbol/SelectWindow/Ok"
swipe(button.x, button.y, button.x - 40, button.y - 40, 0.2)
wait(0.5)
assert(home().idle and home().x < before.x - 20 and home().y < before.y - 20)
-- So does a drag from the stage card, which a tap starts.
local name = flows.find "Slot102/Symbol/SelectWindow/Names/Event"
before = home()
swipe(name.x, name.y, name.x + 60, name.y + 30, 0.2)
wait(0.5)
assert(home().idle and home().x > before.x + 20 and sequence() == "HomeSequence", "a drag from the card starts nothing")
for _ = 1, 6 do swipe(650, 700, 100, 700, 0.1) step() end
local edge = home().x
swipe(650, 700, 100, 700, 0.1)
assert(home().x == edge)

pinch(900, 100)
assert(near(home().scale, 0.45) and near(drawn_scale(), 0.45) and math.abs(home().x) < math.abs(edge))
look "far"
pinch(100, 1000)
assert(near(home().scale, 1))

flows.go_to(101)
flows.press "NextStage"
look "next"
assert(map.settle()[1] == "NextStageExplain" and home().stage == 102)

for _, opener in ipairs { "Notice", "Option", "StageList" } do
  flows.press(opener)
  look(opener)
  local x = home().x
  swipe(300, 640, 400, 640, 0.1)
  assert(not home().idle and home().x == x, opener .. " does not hold the map")
  back()
  wait(0.5)
  assert(home().idle, opener .. " does not let go")
end

back()
look "back"
flows.press "No"
assert(home().idle)
back()
flows.press "Yes"
flows.wait_for_screen "Title"

-- A lock is refused, declined, and paid with the last TP.
arrive_after(102, 103, 105)
flows.go_to(106)
for _, try in ipairs { { 99, "Yes", 99 }, { 100, "No", 100 }, { 100, "Yes", 0 } } do
  assert(slot(106).locked)
  store_tp(try[1])
  map.decide()
  look "lock"
  flows.press(try[2])
  map.settle()
  assert(home().tp == try[3])
end
assert(not slot(106).locked)

-- The list leads within an area, and to another one without leaving the screen.
arrive_after(107, 108, 110, 111)
assert(home().area == 2 and areas_look_pressable())
-- The Areas window carries the map to a district that the player has reached, and to no other.
local function block(district) return flows.find("Content/" .. district) end
local function areas_shown() return (flows.find "UIWindowHomeAreaProgress/Window/Close" or {}).clickable end
flows.press "AreaMove"
wait_for(areas_shown, 5, "the Areas window")
wait(0.5)
look "areas"
assert((block "Halvessa").clickable and not (block "Kestwick").clickable, "a district not reached takes no tap")
local function locked(district) return node("Content/" .. district .. "/Locked").active end
assert(locked "Kestwick" and not locked "Halvessa", "a district not reached shows its padlock, and only such a one")
tap(block "Kestwick")
wait(0.5)
assert(home().area == 2 and areas_shown())
-- The district where the player stands only closes the window.
tap(block "Halvessa")
wait_for(function() return not areas_shown() end, 10, "the window to close")
wait(0.5)
assert(home().idle and home().area == 2)
flows.press "AreaMove"
wait_for(areas_shown, 5, "the Areas window")
wait(0.5)
-- The window opens at the district where the player stands: the first lies above it.
swipe(375, 900, 375, 300, 0.3)
wait_for(function() return (block "Dunmarrow" or {}).clickable end, 5, "the first district's block")
tap(block "Dunmarrow")
map.settle()
assert(home().area == 1 and home().stage == 101 and node "UIHomeLayout_Map_Dunmarrow" and not node "UIHomeLayout_Map_Halvessa")
assert(not areas_shown(), "the window stays open over the new district")
look "moved"
flows.go_to(103)
assert(home().area == 1 and node "UIHomeLayout_Map_Dunmarrow" and not node "UIHomeLayout_Map_Halvessa")
map.choose_from_list(110)
map.settle()
assert(home().stage == 110)

-- The stage list's arrows stand clear of its rows wherever it is dragged, under each of its tabs, with the area and
-- the sport of the first stage chosen, and the quests of the first five districts.
map.open_up_to(601)
store_position(101)
map.reload()
map.settle()
flows.press "StageList"
for _, tab in ipairs { "ByArea", "Quests", "BySport" } do
  flows.press(tab)
  wait(0.3)
  flows.arrows_clear_scrolling("UIHomeWindowStageAndQuestSelector/Window/Rows/List", arg[1] and "stages_" .. tab)
end
flows.press "Close"
wait(0.5)

store_position(9999)
arrive_after()
assert(home().stage == 101, "an unknown stage leads to the first")

-- A tap on the card's name, not only on its round button, starts the stage.
local card = flows.find "Slot101/Symbol/SelectWindow/Names/Event"
tap(card.x, card.y)
flows.wait_for_screen "SportsBefore"
