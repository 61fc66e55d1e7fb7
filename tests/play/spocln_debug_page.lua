-- playtest: --development
-- The climbing page lives as long as the race, and its layout editor puts and takes objects on the wall.
local flows, matches, menu = require "flows", require "matches", require "debug_menu"

local function objects() return #(inspect("SpoclnPlayer").m_WallHolds or {}) end

flows.to_title()
matches.boot { sport = "Spocln", variation = 0 }
matches.wait_for_play()
wait(1)
local before = objects()
menu.open()
flows.press "Menu/Frame/Prev"
assert(menu.page() == "Spocln", "the race's page comes last, not " .. tostring(menu.page()))
assert(flows.find_text "スタミナ減少なし" and flows.find_text "配置編集", "the page has its switches and the editor")
menu.press "配置編集"
menu.close()
wait(0.5)
tap(200, 900)
wait(0.5)
assert(objects() == before + 1, ("a touch on the wall in edit mode puts a hold: %d, then %d"):format(before, objects()))
menu.open()
menu.press "全削除"
menu.close()
wait(0.5)
assert(objects() == 0, "removing all leaves the wall bare")
wait_for(function() return not match().playing end, 240, "the race to end")
wait(2)
assert(not node "Pages/Viewport/Content/Spocln", "the page goes with the race")
