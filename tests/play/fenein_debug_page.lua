-- playtest: --development
-- The fencing page lives as long as the bout, and its switches act on it: "AIパラメータ表示" shows the fencers'
-- distance, "一発勝負" ends the bout at its first touch, and "COMAI無効" with "CPU自動防御" holds the computer in its
-- guard; the drawing aids outline both fencers' volumes only while "コライダー表示" is on. In a release the page is
-- never added.
local flows, matches, menu = require "flows", require "matches", require "debug_menu"

local GUARD = 17
local LABELS = { "COMAI無効", "CPU自動攻撃(上段)", "CPU自動攻撃(下段)", "CPU自動攻撃(ジャンプ)", "CPU自動攻撃(SP)",
  "CPU自動防御", "試合一々止めない", "コライダー表示", "ガードのコライダー表示消す", "AIパラメータ表示", "一発勝負", "ATB無限",
  "強制ドキドキ", "強制相殺" }

local function com()
  for _, p in ipairs(inspect_all "FeneinPlayer" or {}) do
    if p.m_PlayerIndex == 1 then return p end
  end
end

local function readout() return flows.find_matching("^相手との距離 %- ") end

flows.to_title()
matches.boot { sport = "Fenein", com_level = 30 }
matches.wait_for_play()
wait(1)
assert(not inspect "VisibleCollider", "the volumes are outlined with nothing switched on")
menu.open()
menu.turn_to "Fenein"
for index, label in ipairs(LABELS) do
  if index == 1 then assert(flows.find_text(label), "the page has " .. label) end
end
menu.press "AIパラメータ表示"
menu.press "一発勝負"
for _, label in ipairs(LABELS) do assert(flows.find_text(label), "the page has " .. label) end
menu.close()
wait_for(readout, 5, "the distance readout")
local shown = readout()
assert(tonumber(shown.text:match("([%d.]+)$")) > 0.1 and shown.x > 375 and shown.y < 667,
  "the readout sits in the lower right with the fencers apart: " .. shown.text)
assert(not inspect "VisibleCollider", "the volumes are outlined before their switch is on")
menu.open()
menu.turn_to "Fenein"
menu.press "コライダー表示"
menu.close()
wait(0.2)
assert(inspect "VisibleCollider", "the fencers' volumes are not outlined")
local result = matches.finish("expert")
assert(result[1].record + result[2].record == 1, ("one touch ends the bout: %d-%d"):format(result[1].record,
  result[2].record))
wait(2)
assert(not node "Pages/Viewport/Content/Fenein", "the page goes with the bout")

matches.boot { sport = "Fenein", com_level = 30 }
matches.wait_for_play()
menu.open()
menu.turn_to "Fenein"
menu.press "COMAI無効"
menu.press "CPU自動防御"
menu.close()
wait_for(function() return com() and com().m_CurrentState == GUARD end, 15, "the computer's guard")
wait(1)
assert(com().m_CurrentState == GUARD, "the computer holds its guard")
