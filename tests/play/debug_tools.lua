-- playtest: --development
-- Works the debug menu, its screens, read-outs and cameras. With an argument, leaves screenshots in that folder.
local flows, menu = require "flows", require "debug_menu"

local function look(name)
  if arg[1] then screenshot(("%s/%s.png"):format(arg[1], name)) end
end
local function expect(text) assert(flows.find_text(text), "nothing reads " .. text) end
--- The text of a visible label that contains `part`.
local function text_with(part)
  for _, entry in ipairs(ui()) do
    if entry.text:find(part, 1, true) then return entry.text end
  end
end
local function camera() return node "MainCamera" end
local function distance(a, b) return math.sqrt((a.x - b.x) ^ 2 + (a.y - b.y) ^ 2 + (a.z - b.z) ^ 2) end

local function push(stick, dx, dy, seconds)
  local knob = node(stick .. "/Reach/Knob")
  touch(1, knob.x, knob.y)
  step()
  touch(1, knob.x + dx, knob.y + dy)
  wait(seconds)
  release(1)
  wait(0.5)
end

local function choose_camera(share, name)
  menu.open()
  menu.scroll_to_end()
  menu.slide("カメラ", share)
  expect(name)
  menu.close()
end

flows.to_title()
look "01_title"

-- The quality screen changes the player's settings at once.
menu.go("パフォーマンス切替", "PerformanceSettingTest")
assert(menu.page() == "クオリティ設定" and not flows.find "Menu/Frame/Close")
menu.slide("グラフィックスレベル", 0)
menu.press "30fpsモード"
menu.press "30fpsモード"
menu.slide("グラフィックスレベル", 1)
look "02_quality"
-- The detail pages follow the level: the low one has round shadows only.
menu.turn_to "クオリティ詳細1"
assert(text_with "Shadows: " == "Shadows: SoftAndHardNormal", "the first detail page lacks the shadows of the high level")
menu.turn_to "クオリティ設定"
menu.slide("グラフィックスレベル", 0)
menu.turn_to "クオリティ詳細1"
assert(text_with "Shadows: " == "Shadows: Circle", "the detail page kept the shadows of the high level")
look "02_quality_detail1"
menu.turn_to "クオリティ詳細2"
assert(text_with "AllowMob: ", "no mob switch on the second detail page")
look "02_quality_detail2"
menu.turn_to "クオリティ設定"
menu.slide("グラフィックスレベル", 1)
menu.press "デバッグタイトル"
flows.wait_for_screen "DebugTitle"
assert(not text_with "AllowMob: ", "the detail pages outlast their screen")
look "03_debug_title"

menu.open()
assert(menu.page() == "全体")
for _, toggle in ipairs { "Console", "FPS Counter", "FPS Graph", "Main Loop Profiling", "Memory" } do menu.press(toggle) end
look "04_general"
menu.turn_to "シーケンス"
look "05_sequences"

-- The five developer screens are blanks that the menu leads to and away from.
swipe(300, 300, 300, 1100, 0.3)
wait(1.5)
menu.press "開発テスト5"
flows.wait_for_screen "DeveloperTest5"
wait(0.3)
look "05_developer_test"
menu.open()
menu.turn_to "シーケンス"
swipe(300, 1100, 300, 300, 0.3)
wait(1.5)
menu.press "デバッグタイトル"
flows.wait_for_screen "DebugTitle"
menu.open()

menu.turn_to "サブ"
menu.press "メモリスナップ"
look "06_sub"
menu.close()

-- A fault reaches the console, where it can be read in full and filtered out.
pcall(instantiate, "No/Such/Template" .. (" with a long name"):rep(8))
local fault = assert(faults()[1])
step(3)
look "07_console"
expect(fault)
tap(flows.find_text(fault))
step(2)
assert(flows.find "Detail/Kind".text == "Error")
look "08_detail"
flows.press "CloseDetail"
flows.press "Filters/Error"
assert(not flows.find_text(fault))
menu.open()
menu.turn_to "全体"
menu.press "Console"
menu.close()

-- A place with no stage launches nothing; the second stage is a race.
menu.go("ステージ選択", "DebugStageSelect")
menu.slide("StageNumber", 1)
expect "なし"
menu.press "ステージ起動"
assert(sequence() == "DebugStageSelect")
menu.slide("StageNumber", 0.03)
expect "バリエーション:0"
menu.slide("キャラ", 0.2)
-- The tutorial slider reaches every lesson type of the table, the last events' too.
local function lesson() return assert(flows.find "チュートリアルタイプID/Value", "the slider shows no value").text end
menu.slide("チュートリアルタイプID", 1)
assert(lesson() == "92", "the slider stops at lesson type " .. lesson())
menu.slide("チュートリアルタイプID", 0.5)
assert(tonumber(lesson()) > 10, "the middle of the slider is lesson type " .. lesson())
menu.slide("チュートリアルタイプID", 0)
assert(lesson() == "1")
look "09_stage_select"
menu.press "ステージ起動"
flows.wait_for_screen "SportsBefore"
flows.start_match()
wait_for(function() return (match() or {}).playing end, 30, "the race")
assert(match().sport == "Ath10n")

menu.open()
menu.turn_to "Ath10n"
look "10_event_page"
menu.turn_to "全体"
menu.close()

drawing(true)
step(arg[1] and 40 or 2)
drawing(false)
assert(inspect("RectTransform", "Meter/Render").m_SizeDelta.x > 0, "the profiler saw no drawing")
assert(flows.find "Memory/Total".text:match "^Total:%d+/%d+ KB%(%d+%.%d%%%)$")
look "11_readouts"
menu.open()
for _, toggle in ipairs { "FPS Counter", "FPS Graph", "Main Loop Profiling", "Memory" } do menu.press(toggle) end
menu.close()

choose_camera(0.5, "フリーカメラ")
local before = camera()
push("Left", 0, -120, 0.4)
assert(distance(camera().position, before.position) > 0.2 and math.abs(camera().position.y - before.position.y) < 1e-4)
push("Right", 120, 0, 0.5)
assert(math.abs(camera().rotation.y - before.rotation.y) > 2)
look "12_free_camera"

before = camera()
choose_camera(1, "注視カメラ")
assert(distance(camera().position, before.position) < 0.01, "the gaze camera does not start from the view")
push("Right", 0, -120, 0.1)
assert(camera().position.y > before.position.y)
look "13_gaze_camera"
choose_camera(0, "通常カメラ")
assert(not node "VirtualController")

-- The event's page goes with the play.
wait_for(function() return match().phase == "ResultPhase" end, 60, "the end of the race")
wait(2)
assert(not node "Pages/Viewport/Content/Ath10n")
menu.go("ホーム", "HomeSequence")

-- The map's page changes the save, and the map is then built from it. Clearing up to a slot clears the main route
-- before the slot that its label names, in campaign order, and leaves that one to play.
local ROUTE = { 101, 102, 103, 105, 107, 108, 110, 111, 201, 202, 203, 205, 206, 209, 210, 211 }
menu.open()
menu.turn_to "マップ"
menu.slide("ステージ番号", 0.26)
local area, number = assert(flows.find_matching "^%d+%-%d+の前まで$", "the label names no slot").text:match "^(%d+)%-(%d+)"
local named = tonumber(area) * 100 + tonumber(number)
menu.press "指定ステージの前までクリア"
flows.wait_for_screen "DebugTitle"
menu.go("ホーム", "HomeSequence")
flows.to_home()
local before = true
for _, id in ipairs(ROUTE) do
  if id == named then before = false end
  assert(slot(id).clear == before, ("slot %d is %s, clearing up to %d"):format(id, before and "not cleared" or "cleared",
    named))
end
assert(not before, "the label named " .. named .. ", off the route")
menu.open()
menu.turn_to "マップ"
menu.press "全マップクリア"
flows.wait_for_screen "DebugTitle"
menu.go("ホーム", "HomeSequence")
flows.to_home()
assert(slot(714).clear)

menu.open()
menu.turn_to "全体"
menu.press "セーブデータ削除"
flows.wait_for_screen "DebugTitle"
