-- playtest: --development
-- Clay shooting's debug page lives as long as the match, and its switches act on it: "色々可視化" shows the match's
-- figures in the lower right (`ui()` counts y from the bottom), and with "ライフ無限" a player who misses every volley
-- keeps his lives.
local flows, matches, menu = require "flows", require "matches", require "debug_menu"

flows.to_title()
matches.boot { sport = "Shotrn", variation = 1 }
matches.wait_for_play()
menu.open()
menu.turn_to "Shotrn"
menu.press_each { "色々可視化", "ライフ無限" }
menu.close()

local function debug_text() return flows.find_matching("\ntime [%d.]+ s\nlives ") end
wait_for(function() return debug_text() end, 5, "the debug view")
local view = debug_text()
assert(view.text:find("lives 3") and view.text:find("gauge") and not view.overflow and view.x > 375 and view.y < 667,
  ("the debug view's figures, low on the right: %s at %.0f, %.0f"):format(view.text, view.x, view.y))
wait_for(function() return inspect("ShotrnWork").phaseState == "PlayCheck" end, 20, "the first volley")
wait(20)
assert(inspect("ShotrnWork").life == 3, "missed volleys take no life")
assert(debug_text().text:find("lives 3"), "the view follows the match")
matches.finish("idle")
wait(2)
assert(not node "Pages/Viewport/Content/Shotrn", "the page goes with the match")
