-- playtest: --development
-- The quests' debug pages: the list starts a quest with its boot options, and the running quest has its switches.
local flows, menu = require "flows", require "debug_menu"
local quests = require "quests"

flows.to_home()
menu.open()
menu.turn_to "クエスト"
menu.press "電子ロック"
assert(menu.page() == "起動設定", "the boot page did not open")
menu.slide("バリエーション", 0.42)
menu.press "開始"
local state = quests.wait_for_quest()
assert(state.sequence == "QuestElectronicLock", state.sequence)
-- Variation 2 of the lock has Corvy beside it, and its first has Tavrin.
local layout = inspect("UIQuestElectronicLockLayoutController")
assert(node(layout.path .. "/Host/Corvy").active, "the variation of the boot page was not used")
menu.open()
menu.turn_to "クエスト設定"
menu.close()
wait(0.5)
assert(not quest().tutorial, "a quest without its row has no tutorials")
-- Back to the map through the pause window.
tap("UIButtonPause/Pause")
wait(0.5)
tap("Window/Retire")
wait_for(function() return sequence() == "HomeSequence" and not select(2, sequence()) end, 30, "the map")

-- A quest entered from the map plays its own row, whatever the boot page last chose: 209 is Tavrin's climb of 40 s,
-- where the page's variation 2 would be Korrin's flight.
open_stage(209)
quests.wait_for_quest()
wait_for(function()
  if quest().tutorial then quests.close_tutorial() end
  return quest().state == "Play"
end, 30, "the climb")
local seconds = wait_for(function()
  for _, entry in ipairs(ui()) do if entry.path:sub(-13) == "Timer/Seconds" then return tonumber(entry.text) end end
end, 5, "the climb's timer")
assert(inspect("JumpHopperCharacterController") and seconds <= 40 and seconds > 35,
  "the climb from the map is not its own row: " .. seconds .. " seconds")

--- Gives up the quest that runs, through its pause window, once its lessons are closed.
local function retire()
  wait_for(function()
    if quest().tutorial then quests.close_tutorial() end
    return (flows.find "UIButtonPause/Pause" or {}).clickable
  end, 30, "the pause button")
  tap("UIButtonPause/Pause")
  wait(0.5)
  tap("Window/Retire")
  wait_for(function() return sequence() == "HomeSequence" and not select(2, sequence()) end, 30, "the map")
end
retire()

-- The boot page's forced tutorial gives every quest its lessons, though a quest started there has no row of its own.
for _, label in ipairs { "神経衰弱", "クイズ", "ラインディフェンス", "ジャンプホッパー", "電子ロック", "クレーンゲーム" } do
  menu.open()
  menu.turn_to "クエスト"
  menu.press(label)
  menu.press "強制チュートリアル"
  menu.press "開始"
  quests.wait_for_quest()
  wait_for(function() return quest().tutorial end, 30, "a lesson of " .. label .. " with the tutorial forced")
  retire()
end
print("the quest debug pages work")
