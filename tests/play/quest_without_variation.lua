-- playtest: --development
-- Each quest started from its debug page with a variation that has no file tells which, once, and the game leaves it
-- for the title, rather than wait on it for ever or play on without it. A variation that has its file is the one
-- played.
local flows, menu, quests = require "flows", require "debug_menu", require "quests"

--- Starts the quest of that label from the debug page, at a share of the variation slider's length (0 to 5).
local function start(label, share)
  flows.to_home()
  menu.open()
  menu.turn_to "クエスト"
  menu.press(label)
  menu.slide("バリエーション", share)
  menu.press "開始"
end

for _, label in ipairs { "神経衰弱", "クイズ", "ラインディフェンス", "ジャンプホッパー", "電子ロック", "クレーンゲーム" } do
  -- The far end of the slider; no quest has more than four variations.
  start(label, 1)
  wait_for(function()
    local current, changing = sequence()
    return (current == "Title" or current == "DebugTitle") and not changing
  end, 60, "the title after " .. label)
  local told = faults()
  assert(#told == 1 and told[1]:find('there is no asset "ScriptableObjects/Sequence/Quest%a+/VariationData/VariationData_0[45]"'),
    label .. " told: " .. table.concat(told, " | "))
end
print("a quest without its variation is told and left")

-- The line defence's second variation is Jexon's, with 24 robots to defeat at level 0; the first two are Brugo's.
start("ラインディフェンス", 0.4)
quests.wait_for_quest()
local to_go = wait_for(function() return flows.find "Hud/Enemies/Count" end, 10, "the robots to go")
assert(to_go.text == "24", "robots to go: " .. to_go.text)
local defenders = inspect_all "QuestLineDefense::PlayerCharacter"
assert(#defenders > 0, "no defender")
for _, defender in ipairs(defenders) do assert(defender.path:find "chr_jexon_l$", defender.path) end
print("the line defence plays the debug page's variation")
