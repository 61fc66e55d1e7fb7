-- playtest: --release-plus
-- The reduced menu. With an argument, leaves a screenshot in that folder.
local flows, menu = require "flows", require "debug_menu"

flows.to_title()
assert(not (node "UIConsole" or node "MainLoopProfiling" or node "CaptureScreenshot" or node "シーケンス"))
menu.open()
menu.press "FPS Counter"
assert(flows.find "Counter/Rate" and not flows.find "Memory/Total")
menu.scroll_to_end()
assert(flows.find_text "offline")
if arg[1] then screenshot(arg[1] .. "/14_release_plus.png") end
