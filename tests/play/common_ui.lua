-- playtest: --empty
-- Opens every common window and widget, and works each by touch and by the back key.

local ENGLISH, RUSSIAN = 2, 11

local function show(name, argument, seconds)
  show_common_ui(name, argument)
  wait_for(is_common_ui_shown, 20, name)
  wait(seconds or 0.5)
end

local function find(test)
  for _, entry in ipairs(ui()) do
    if test(entry) then return entry end
  end
end

local function entry(name) return find(function(each) return each.path:sub(-#name - 1) == "/" .. name end) end
local function shows(text) return find(function(each) return (each.text or ""):find(text, 1, true) end) end

local function look(name)
  for _, each in ipairs(ui()) do
    assert(not each.overflow, each.path .. " does not fit")
    assert(not (each.text or ""):find("▽"), each.path .. " has no text")
  end
  screenshot("common_ui_" .. name .. ".png")
end

local function expect(events)
  wait(0.4)
  local seen = table.concat(common_ui_events(), ",")
  assert(seen == events, ("expected '%s', saw '%s'"):format(events, seen))
end

local function double_tap(name)
  local target = assert(entry(name), name)
  tap(target)
  tap(target)
end

--- A window is closed once by a double tap on `button`, and once by the back key.
local function try(name, argument, button, on_tap, on_back)
  show(name, argument)
  look(name:lower() .. (argument == true and "_message" or ""))
  double_tap(button)
  expect(on_tap)
  assert(not entry(button), name .. " is still open")
  show(name, argument)
  back()
  expect(on_back)
end

instantiate "Gallery/Services"
show("Setup", ENGLISH)
local backdrop = instantiate("Prefabs/UI/Common/UICommonBackground", { parent = "UI/BackGround" })

back()
step(2)
assert(shows "can't go back", "the back key has nothing to do, and says so")
wait(4)

sounds()
try("Dialog", nil, "Ok", "ok,closed", "ok,closed")
assert(#sounds() == 2, "one sound for each press that counts")
try("YesNo", nil, "Yes", "yes", "no")
try("Review", nil, "Review", "review", "cancel")
try("Confirmation", false, "Yes", "yes", "no")
try("Confirmation", true, "Yes", "yes", "no")
try("FriendRequest", nil, "Request", "request", "cancel")
try("HowToPlay", nil, "Close", "closed", "closed")
try("WebView", nil, "Close", "close", "close")
try("Notice", nil, "Close", "closed", "closed")
try("Error", 0, "RetryButton", "retry", "retry")

show("Notice", nil)
tap "NoMoreDisplay"
back()
expect "never again"

-- The key goes to the front window only.
show("Confirmation", false)
show "Dialog"
back()
expect "ok,closed"
back()
expect "no"

show("Tutorial", "")
tap(375, 200)
expect ""
wait(1)
look "tutorial"
tap(375, 200)
expect "closed"
show("Tutorial", "Textures/FlagImages/icon_flag_tavrin")
look "tutorial_picture"
back()
expect "closed"

show "InputAge"
for _, key in ipairs { "Key0", "Key1", "Key2" } do tap(key) end
look "age"
tap "Key1"
expect "1,12"
look "age_error"
back()
wait(0.3)
for _, key in ipairs { "Key0", "Key5", "Delete" } do tap(key) end
expect "120,12"
destroy "UIWindowInputAge"

show("Tips", true)
show("Loading", true)
look "tips"
local tip = entry("Tip").text
tap(375, 300)
tap(375, 300)
assert(entry("Tip").text ~= tip)
show("Tips", false)
show("Loading", false)

show("Icons", nil, 0.35)
look "icons"
destroy "Icons"

show("Ranking", 1000)
look "ranking"
local objects = stats().objects
for _ = 1, 12 do swipe(375, 300, 375, 1100, 0.08) end
wait(3)
assert(not shows "Runner 1 " and stats().objects == objects, "rows are recycled")
assert(#inspect_all "UICommonIconRankingController" <= 12)
assert(tonumber(shows("Runner").text:match "%d+") > 60)
look "ranking_scrolled"
back()
expect "back"

show "Bars"
look "bars"
assert(shows "Marlo" and entry("TP/Label").text:match "^1,%d%d%d$" and entry("Percent/Label").text:match "^%d+%.%d%%$")
for _, name in ipairs { "Collection", "Ranking", "FriendList", "ChallengeLetter", "AreaMove" } do
  assert(not entry(name).clickable, name)
end
tap "StageList"
tap "AreaMove"
back()
expect "stages"

local before = inspect("Label", "StageList/Label").m_Font
show("Setup", RUSSIAN)
assert(inspect("Label", "StageList/Label").m_Font ~= before, "faces follow the language in place")
destroy(backdrop)
