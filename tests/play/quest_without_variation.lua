-- playtest: --development
-- Each quest started from its debug page with a variation that has no file tells which, once, and the game leaves it
-- for the title, rather than wait on it for ever or play on without it.
local flows, menu = require "flows", require "debug_menu"

for _, label in ipairs { "神経衰弱", "クイズ", "ジャンプホッパー", "電子ロック", "クレーンゲーム" } do
  flows.to_home()
  menu.open()
  menu.turn_to "クエスト"
  menu.press(label)
  -- The far end of the slider; no quest has more than four variations.
  menu.slide("バリエーション", 1)
  menu.press "開始"
  wait_for(function()
    local current, changing = sequence()
    return (current == "Title" or current == "DebugTitle") and not changing
  end, 60, "the title after " .. label)
  local told = faults()
  assert(#told == 1 and told[1]:find('there is no asset "ScriptableObjects/Sequence/Quest%a+/VariationData/VariationData_0[45]"'),
    label .. " told: " .. table.concat(told, " | "))
end
print("a quest without its variation is told and left")
