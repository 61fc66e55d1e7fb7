-- What the first area pays masters another character's special action: after its route by the expert, the hub's
-- mark shows, the price and materials are paid, and the before-match screen offers the action. Give a skill and a
-- folder for pictures.
local flows, map = require "flows", require "map"

local skill = arg[1] or "expert"
local TRIES = 4

local function look(name)
  if arg[2] then screenshot(("%s/after_area_%s.png"):format(arg[2], name)) end
end

local function number(text) return tonumber((text:gsub("[^%d]", ""))) end
--- The visible entry inside `within` whose path ends so.
local function find_in(within, path)
  for _, entry in ipairs(ui()) do
    if entry.path:find("/" .. within .. "/", 1, true) and entry.path:sub(-#path - 1) == "/" .. path then return entry end
  end
end

local function header_tp() return number(flows.find("UICommonHeader/Content/Bar/TP/Label").text) end

flows.to_home()
local tries = 0
while home().area == 1 do
  local id = home().stage
  flows.play_stage(id, skill)
  tries = slot(id).clear and 0 or tries + 1
  assert(tries < TRIES, "the " .. skill .. " player cannot clear " .. id)
end
map.settle()
local tp = home().tp

map.open_collection()
assert((node "SpAction/New" or {}).active, "after the first area a special action can be paid for")
local gauge = flows.find("SpAction/Progress/Count").text
flows.press "SpAction"
flows.wait_for_screen "CollectionSpAction"
wait(0.8)
flows.press "UIWindowHomeYesNoPopup/Window/Buttons/Ok"
wait(0.4)

-- The first row with a mark, scrolling down until one shows.
local function marked_row()
  for i = 0, 30 do
    local mark = node(("%02d/Button/New"):format(i))
    local button = flows.find(("%02d/Button"):format(i))
    if mark and mark.active and button and button.clickable then return button end
  end
end
local row
for _ = 1, 6 do
  row = marked_row()
  if row then break end
  swipe(375, 400, 375, 750, 0.3)
  wait(0.6)
end
assert(row, "a character's row is marked")
tap(row)
wait(0.8)
if flows.find "UIWindowHomeYesNoPopup/Window/Buttons/Ok" then
  flows.press "UIWindowHomeYesNoPopup/Window/Buttons/Ok"
  wait(0.4)
end
local master
for i = 0, 5 do
  local mark = node(("%02d/Card/New"):format(i))
  if mark and mark.active then master = flows.find(("%02d/Card/Master/Master"):format(i)) end
  if master then break end
end
assert(master and master.clickable, "the marked character has an action to master")
local character = find_in("UIWindowSpActionDetail", "Title").text
tap(master)
wait(0.8)
look "confirmation"
local price = number(find_in("UIWindowMasterSpActionConfirmation", "Price/Need").text)
local action = find_in("UIWindowMasterSpActionConfirmation", "ActionName").text
local sport = find_in("UIWindowMasterSpActionConfirmation", "SportName").text
flows.press "Pay/Yes"
wait(0.8)
look "popup"
flows.press "UIWindowGetSpActionPopup/Window/Bottom/Ok"
wait(0.5)
assert(header_tp() == tp - price, ("the price %d is paid from %d TP"):format(price, tp))
flows.press "BackButton"
flows.wait_for_screen "Collection"
wait(0.4)
assert(flows.find("SpAction/Progress/Count").text ~= gauge, "the hub's gauge follows")
flows.press "BackButton"
flows.wait_for_screen "HomeSequence"
map.settle()
assert(home().tp == tp - price, "the payment is kept")
print(("%s mastered %s of %s in %s for %d of %d TP"):format(skill, action, character, sport, price, tp))

-- The before-match screen of a stage of that sport offers the action with the character.
local results = require "results"
map.go_to(102)
map.start()
flows.wait_for_screen "SportsBefore"
results.close_guide()
flows.press "UISportsBefore/Body/Choices/Athlete"
wait(0.6)
local window = "UIWindowCharaSelect"
if find_in(window, "SportsName").text ~= sport then
  print("stage 102 is another sport; the before-match screen is not looked at")
  return
end
for i = 1, 5 do
  local name = find_in(window, ("Slot%d/Button/Name"):format(i))
  if name and name.text == character then tap(name) end
end
wait(0.5)
look "before_match"
local offered = false
for i = 1, 2 do
  local title = find_in(window, ("Special%d/Title"):format(i))
  offered = offered or (title and title.text == action)
end
assert(offered, character .. "'s " .. action .. " is offered before the match")
