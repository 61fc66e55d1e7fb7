-- playtest: --development
-- The badminton pages live as long as the match. "NPCゲージ量表示" and "パッド入力情報表示" show the computer's gauges
-- and the last flick; the tuning mode's sliders edit the gesture thresholds only while it is on, and switching it off
-- puts back the values that it found; the drawing aids of the court, the flight and the reach draw through a rally.
local flows, matches, menu = require "flows", require "matches", require "debug_menu"

local function window(prefix)
  for _, entry in ipairs(ui()) do
    if entry.text and entry.text:sub(1, #prefix) == prefix then return entry end
  end
end
local function swipe_min() return inspect("BadsinParameter").input.SwipeMinLength end

flows.to_title()
matches.boot { sport = "Badsin", com_level = 30 }
matches.wait_for_play()
assert(not window "SP:" and not window "[Swipe]", "the debug windows start hidden")
local before = swipe_min()

menu.open()
menu.turn_to "Badsin"
menu.press "NPCゲージ量表示"
menu.press "デバッグ可視化表示全OFF"
menu.press "コート各種領域表示"
menu.press "シャトルの軌道表示"
menu.press "レシーブ可能範囲表示"
menu.press "シャトル追従用スクリーン範囲表示"
menu.turn_to "Badsin2"
menu.press "パッド入力情報表示"
-- With the tuning mode off a slider changes nothing.
menu.slide("スワイプ最小距離", 0.5)
assert(swipe_min() == before, "a slider acts only in the tuning mode")
menu.press "パッド入力：調整モード"
menu.slide("スワイプ最小距離", 0.7)
local tuned = swipe_min()
assert(tuned > 550 and tuned < 850, ("the slider sets the swipe length: %.1f"):format(tuned))
menu.press "パッド入力：調整モード"
assert(swipe_min() == before, ("switching the mode off puts back %.1f, not %.1f"):format(before, swipe_min()))
menu.close()

wait_for(function() return window "SP:" and window "[Swipe]" end, 3, "the gauge and pad windows")
assert(window("SP:").text:match "^SP:%d+%.%d%d%d/BST:%d%.%d%d%d$", "the gauge window: " .. window("SP:").text)

matches.finish "expert"
wait(2)
assert(not window "SP:", "the windows go with the match")
