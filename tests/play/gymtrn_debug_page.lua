-- playtest: --development
-- The trampoline's debug page lives as long as the routine, and starts with its first shot chosen.
local flows, matches, menu = require "flows", require "matches", require "debug_menu"

flows.to_title()
matches.boot { sport = "Gymtrn" }
matches.wait_for_play()
menu.open()
flows.press "Menu/Frame/Prev"
assert(menu.page() == "Gymtrn", "the routine's page comes last, not " .. tostring(menu.page()))
assert(flows.find_text "Start表示後待機" and flows.find_text " Rising", "the page has its switches")
menu.close()
wait_for(function() return not match().playing end, 180, "the routine to end")
wait(2)
assert(not node "Pages/Viewport/Content/Gymtrn", "the page goes with the routine")
