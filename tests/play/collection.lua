-- The collection hub from a new player's map: shut until its stage is cleared, then open from the footer, with its
-- gauges, and back to the map. Give a folder for pictures.
local flows, map = require "flows", require "map"

local function look(name)
  if arg[1] then screenshot(("%s/collection_%s.png"):format(arg[1], name)) end
end

--- The visible entry inside `within` whose path ends so.
local function find_in(within, path)
  for _, entry in ipairs(ui()) do
    if entry.path:find("/" .. within .. "/", 1, true) and entry.path:sub(-#path - 1) == "/" .. path then return entry end
  end
end

local text_of = flows.text_of

map.skip_first_match()
map.settle()

-- Greyed, the tab says which stage opens it, and stays on the map.
tap "Bar/Collection"
wait(0.4)
local message = text_of "UIWindowDialog/Window/Words/Message"
assert(message and message:find "1%-5", "the greyed tab names the stage that opens the collection: " .. tostring(message))
look "greyed"
flows.press "UIWindowDialog/Window/Buttons/Ok"
wait(0.4)
assert(sequence() == "HomeSequence")

for _, stage in ipairs { 102, 103, 104, 105 } do store_clear(stage) end
store_tp(2000)
for kind = 1, 6 do store_material(kind, 9) end
map.reload()
map.settle()
map.open_collection()
look "hub"
assert(text_of "SpAction/Progress/Count":match "^%d+/%d+$", "special actions show owned/total")
for _, name in ipairs { "ProfileIcon", "PopularName" } do
  local owned, total = text_of(name .. "/Progress/Count"):match "^(%d+)/(%d+)$"
  assert(owned and owned == total and tonumber(total) > 0, name .. " reads full")
end
for _, name in ipairs { "Story", "BGM", "Item" } do
  assert(not flows.find(name .. "/Progress/Count"), name .. " has no gauge")
  assert(text_of(name .. "/Label") ~= "", name .. " has a label")
end

-- Each entry opens its collection, or says that this version lacks it and stays.
for _, name in ipairs { "ProfileIcon", "PopularName", "InteractionMark", "Story", "BGM", "Item" } do
  flows.press(name)
  wait(0.4)
  if flows.find "UIWindowDialog/Window/Buttons/Ok" then
    flows.press "UIWindowDialog/Window/Buttons/Ok"
    wait(0.4)
    assert(sequence() == "Collection", name)
  else
    wait_for(function() local now, changing = sequence(); return now ~= "Collection" and not changing end, 10, name)
    back()
    flows.wait_for_screen "Collection"
  end
end

-- Special actions: Tavrin's button tells which stage gives the action; another's is mastered for its price.
local function number(text) return tonumber((text:gsub("[^%d]", ""))) end
local tp_before = number(text_of "UICommonHeader/Content/Bar/TP/Label")
local sp_before = text_of "SpAction/Progress/Count"
assert((node "SpAction/New" or {}).active, "the special actions' mark shows while one can be paid for")
flows.press "SpAction"
flows.wait_for_screen "CollectionSpAction"
wait(0.8)
look "sp_first_notice"
flows.press "UIWindowHomeYesNoPopup/Window/Buttons/Ok"
wait(0.4)
look "sp_list"
flows.arrows_clear "Panel/List"
tap(flows.find "00/Button")
wait(0.8)
flows.press "UIWindowHomeYesNoPopup/Window/Buttons/Ok"
wait(0.4)
local question
for _ = 1, 6 do
  for _, entry in ipairs(ui()) do
    if not question and entry.clickable and entry.path:find "Card/Master/Question$" then question = entry end
  end
  if question then break end
  swipe(375, 400, 375, 750, 0.3)
  wait(0.6)
end
assert(question, "one of Tavrin's actions asks how it is got")
look "sp_detail"
flows.arrows_clear "UIWindowSpActionDetail/Window/Rows/List"
tap(question)
wait(0.8)
look "sp_notice"
assert(find_in("UIWindowMasterSpActionNotice", "How/Label").text:find "%d%-%d", "Tavrin's notice names the stage")
flows.press "UIWindowMasterSpActionNotice/Window/Close"
wait(0.8)
flows.press "UIWindowSpActionDetail/Window/Close"
wait(0.5)
tap(flows.find "02/Button")
wait(0.8)
local count_before = find_in("UIWindowSpActionDetail", "Count/Label").text
flows.press "00/Card/Master/Master"
wait(0.8)
look "sp_confirmation"
-- What is held of each material reads on one line under its need, and the held TP stands inside its brackets.
local held_tp, bracket
for _, entry in ipairs(ui()) do
  if entry.path:find("UIWindowMasterSpActionConfirmation/", 1, true) then
    if entry.path:find "/Materials/Material%d/Held$" then
      assert(entry.text:find "%d" and entry.h < 40 and not entry.overflow, "a material's held count takes one line: " .. entry.text)
    elseif entry.path:find "/Price/Held/Count$" then
      held_tp = entry
    elseif entry.path:find "/Price/Held/" and entry.text == "(" then
      bracket = entry
    end
  end
end
assert(held_tp and bracket and held_tp.x - held_tp.w / 2 - (bracket.x + bracket.w / 2) < 2,
  "the held TP stands against its opening bracket")
local price = number(find_in("UIWindowMasterSpActionConfirmation", "Price/Need").text)
flows.press "Pay/Yes"
wait(0.8)
look "sp_popup"
flows.press "UIWindowGetSpActionPopup/Window/Bottom/Ok"
wait(0.5)
assert(number(text_of "UICommonHeader/Content/Bar/TP/Label") == tp_before - price, "the price is paid")
tap(flows.find "02/Button")
wait(0.8)
assert(find_in("UIWindowSpActionDetail", "Count/Label").text ~= count_before, "the count follows")
flows.press "UIWindowSpActionDetail/Window/Close"
wait(0.5)
flows.press "BackButton"
flows.wait_for_screen "Collection"
wait(0.4)
assert(text_of "SpAction/Progress/Count" ~= sp_before, "the hub's gauge follows")

-- Each first notice shows once.
flows.press "SpAction"
flows.wait_for_screen "CollectionSpAction"
wait(0.8)
assert(not flows.find "UIWindowHomeYesNoPopup/Window/Buttons/Ok", "the first notice shows once")
flows.press "BackButton"
flows.wait_for_screen "Collection"
wait(0.4)

-- Badges: one chosen here shows in the header at once, and is kept on leaving.
local function header_badge()
  return inspect("RawImage", "UICommonHeader/Content/Bar/Profile/Picture/Icon").m_Texture
end
local first_badge = header_badge()
flows.press "ProfileIcon"
flows.wait_for_screen "CollectionBadge"
wait(0.5)
look "badges"
flows.arrows_clear "Grid/List"
tap(flows.find "00/Row/Cell2/Badge")
wait(0.3)
local condition = text_of "Info/Label"
assert(condition ~= "", "a chosen badge says how it is earned")
flows.press "Details"
wait(0.4)
look "badge_change"
flows.press "Equip"
wait(0.6)
local chosen = header_badge()
assert(chosen ~= first_badge, "the header shows the new badge at once")
flows.press "Details"
wait(0.4)
assert(find_in("UICollectionBadgeCurrentWindow", "Equipped/Label"), "the equipped badge opens the window without a choice")
look "badge_current"
back()
wait(0.4)
flows.press "BackButton"
flows.wait_for_screen "Collection"
wait(0.4)

-- Titles: by group, the one chosen in the header at once and kept on leaving.
flows.press "PopularName"
flows.wait_for_screen "CollectionTitle"
wait(0.5)
look "titles"
-- The list takes the room that the screen has: five titles show whole before it scrolls.
local list, whole = flows.find "Titles/List", 0
for _, entry in ipairs(ui()) do
  if entry.path:find "Titles/List/Viewport/Content/%d+$" and entry.y + entry.h / 2 <= list.y + list.h / 2 + 1
    and entry.y - entry.h / 2 >= list.y - list.h / 2 - 1 then whole = whole + 1 end
end
assert(whole >= 5, ("the titles list shows %d whole rows"):format(whole))
-- The arrow that says more lies below stands under the list, over none of its rows.
assert(node("Titles/List/BottomMark").active, "a list longer than its room shows its arrow")
flows.arrows_clear "Titles/List"
local first_title = text_of "UICommonHeader/Content/Bar/TitleName"
local group = text_of "Tabs/Group"
flows.press "Tabs/Next"
assert(text_of "Tabs/Group" ~= group, "the tabs turn")
flows.press "Tabs/Prev"
assert(text_of "Tabs/Group" == group, "and turn back")
tap(flows.find "Content/01")
wait(0.3)
assert(text_of "Info/Label" ~= "", "a chosen title says how it is earned")
flows.press "Details"
wait(0.4)
look "title_change"
flows.press "Use"
wait(0.6)
local chosen_title = text_of "UICommonHeader/Content/Bar/TitleName"
assert(chosen_title ~= first_title and chosen_title == text_of "Now/Name", "the header shows the new title at once")
flows.press "BackButton"
flows.wait_for_screen "Collection"
wait(0.4)

-- Items: each with its held count, a detail window, and the pass whose send button stays shut.
flows.press "Item"
flows.wait_for_screen "CollectionItem"
wait(0.5)
look "items"
flows.arrows_clear "Panel/List"
assert(text_of "Card/Name" ~= "", "an item has a name")
tap(flows.find "Card/Name")
wait(0.4)
look "item_detail"
assert(find_in("UICollectionItemWindow", "Count/Label").text:match "^×%d+$", "the count follows the sign")
back()
wait(0.4)
assert(not find_in("UICollectionItemWindow", "Count/Label"), "the detail window closes")
for _ = 1, 6 do swipe(375, 400, 375, 1000, 0.2) end
wait(0.6)
local pass
for _, entry in ipairs(ui()) do
  if entry.path:find "Card/Name$" and entry.text == "Friend Pass" then pass = entry end
end
assert(pass, "the friend pass is listed")
tap(pass)
wait(0.4)
look "pass"
local send = find_in("UICollectionItemPassWindow", "Send")
assert(send and not send.clickable, "a pass held 0 times cannot be sent")
back()
wait(0.4)
back()
flows.wait_for_screen "Collection"

flows.press "BackButton"
flows.wait_for_screen "HomeSequence"
map.settle()

-- From the profile, the badge screen is for changing it, and returns there with the choice kept.
assert(header_badge() == chosen, "the badge chosen in the collection was kept")
assert(text_of "UICommonHeader/Content/Bar/TitleName" == chosen_title, "and the title")
flows.press "UIHomeForeground/Root/Option"
flows.press_text "Profile"
flows.wait_for_screen "OptionUserInfo"
flows.press "Badge"
flows.wait_for_screen "CollectionBadge"
wait(0.5)
flows.press "Details"
wait(0.4)
assert(find_in("UICollectionBadgeCurrentWindow", "Equipped/Label"), "the saved badge is the equipped one")
back()
wait(0.4)
flows.press "BackButton"
flows.wait_for_screen "OptionUserInfo"
assert(text_of "PopularName" == chosen_title, "the profile shows the title chosen")
flows.press "TitleButton"
flows.wait_for_screen "CollectionTitle"
wait(0.5)
look "titles_change_mode"
flows.press "BackButton"
flows.wait_for_screen "OptionUserInfo"
