-- playtest: --development
-- The table-tennis page lives as long as the match; its one-point switch ends the game after the first point, and
-- its computer-misses switch gives the user a weak ball to smash, and its view shows the rally and both players.
local flows, matches, menu = require "flows", require "matches", require "debug_menu"

flows.to_title()
matches.boot { sport = "Tabsin", com_level = 50 }
matches.wait_for_play()
wait(0.5)
menu.open()
flows.press "Menu/Frame/Prev"
assert(menu.page() == "Tabsin", "the match's page comes last, not " .. tostring(menu.page()))
assert(flows.find_text "一発勝負" and flows.find_text "Com絶対ミスショット", "the page has its switches")
menu.press "DebugView可視化"
menu.press "Com絶対ミスショット"
menu.close()
local function view_text()
  for _, entry in ipairs(ui()) do
    if entry.text and entry.text:find("ラリー速度:", 1, true) then return entry.text end
  end
end
wait_for(view_text, 3, "the debug view")
local lines = view_text()
assert(lines:find("--- ユーザー ---", 1, true) and lines:find("直近の空振り確率:", 1, true), lines)
local weak = false
local result = matches.finish("expert", function()
  local b = inspect "TabsinBall"
  if b and b.m_ShooterIndex == 1 and b.m_OrbitNumber == 3 and b.m_ShotNumber == 5 then weak = true end
end)
assert(weak, "with the switch on, the computer never returns a weak ball")
assert(result[1].rank == 0, "an expert loses to a computer that only returns weak balls")
wait(2)
assert(not node "Pages/Viewport/Content/Tabsin", "the page goes with the match")
