-- playtest: --development
-- The long jump's debug page lives as long as the attempt, and its switches act on it: with "絶対Perfect" every clap
-- and mark counts Perfect, and with "オート良い感じジャンプ" the jumper takes off by itself at the board.
local flows, matches, menu = require "flows", require "matches", require "debug_menu"

flows.to_title()
matches.boot { sport = "Athljn", variation = 1 }
matches.wait_for_play()
menu.open()
flows.press "Menu/Frame/Prev"
assert(menu.page() == "Athljn", "the attempt's page comes last, not " .. tostring(menu.page()))
for _, label in ipairs { "絶対Perfect", "オート良い感じジャンプ" } do
  assert(flows.find_text(label), "the page has " .. label)
  menu.press(label)
end
menu.close()
wait_for(function() return select(2, last_result()) > 0 end, 120, "the attempt to end")
local result = last_result()
assert(result[1].record > 0, "a jump that takes off by itself lands: " .. result[1].text)
wait(2)
assert(not node "Pages/Viewport/Content/Athljn", "the page goes with the attempt")
