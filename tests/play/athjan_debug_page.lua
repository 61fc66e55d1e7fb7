-- playtest: --development
-- The javelin's debug page lives as long as the play: with "自動投擲" a thrower who never touches throws by himself,
-- and the pages "入力" and "UI" hold the sliders of the play's tuning.
local flows, matches, menu = require "flows", require "matches", require "debug_menu"

flows.to_title()
matches.boot { sport = "Athjan", variation = 0 }
matches.wait_for_play()
menu.open()
menu.turn_to "Athjan"
assert(flows.find_text "自動投擲", "the page has its switches")
menu.press "自動投擲"
for _, page in ipairs { "入力", "UI" } do
  menu.turn_to(page)
  assert(flows.find_text(page == "入力" and "槍操作最小Swp距離" or "サイト最近距離"), "the page " .. page .. " has its sliders")
end
menu.close()
local result = matches.finish("idle")
assert(result[1].record > 0, "a thrower who never touches throws by himself: " .. result[1].text)
wait(2)
assert(not node "Pages/Viewport/Content/Athjan", "the page goes with the play")
