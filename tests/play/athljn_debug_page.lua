-- playtest: --development
-- The long jump's debug page lives as long as the attempt, and its switches act on it: with "絶対Perfect" every clap
-- and mark counts Perfect, with "オート良い感じジャンプ" the jumper takes off by itself at the board, "デバッグ表示ON" shows
-- its figures, and with "飛び続ける" it jumps again after each landing.
local flows, matches, menu = require "flows", require "matches", require "debug_menu"

flows.to_title()
matches.boot { sport = "Athljn", variation = 1 }
matches.wait_for_play()
menu.open()
flows.press "Menu/Frame/Prev"
assert(menu.page() == "Athljn", "the attempt's page comes last, not " .. tostring(menu.page()))
menu.press_each { "絶対Perfect", "オート良い感じジャンプ", "デバッグ表示ON" }
menu.close()
-- "デバッグ表示ON" shows the attempt's figures in the lower right.
local function debug_text() return flows.find_matching("^camera ") end
wait_for(function() return debug_text() end, 5, "the debug view")
local view = debug_text()
assert(view.text:find("run%-up power") and view.x > 375 and view.y < 667, "the debug view's figures: " .. view.text)
wait_for(function() return select(2, last_result()) > 0 end, 120, "the attempt to end")
local result = last_result()
assert(result[1].record > 0, "a jump that takes off by itself lands: " .. result[1].text)
wait(2)
assert(not node "Pages/Viewport/Content/Athljn", "the page goes with the attempt")

-- "飛び続ける" makes another attempt after each landing, here from the run-up on.
matches.boot { sport = "Athljn", variation = 1 }
matches.wait_for_play()
menu.open()
menu.turn_to "Athljn"
for _, label in ipairs { "ウォームアップを省く", "飛び続ける" } do menu.press(label) end
menu.close()
local FINAL_RUN, LANDING = 6, 13
local landings, last = 0, nil
for _ = 1, 60 * 60 do
  step()
  local jumper = inspect("AthljnPlayer")
  local state = jumper.m_StateIndex
  if state == FINAL_RUN and jumper.m_BoardDistance < 0.06 then tap(375, 400) end
  if state == LANDING and last ~= LANDING then landings = landings + 1 end
  last = state
  if landings >= 2 then break end
end
assert(landings >= 2, "the endless flight jumps again after its landing")
