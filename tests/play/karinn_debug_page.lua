-- playtest: --development
-- Karate's debug pages live as long as the bout: with "SP技ゲージを常に満タンにする" the user's gauge stays full, and
-- with "一発勝負" the first point decides the bout.
local flows, matches, menu = require "flows", require "matches", require "debug_menu"

local function user()
  for _, p in ipairs(inspect_all "KarinnPlayer" or {}) do
    if p.m_PlayerIndex == 0 then return p end
  end
end

flows.to_title()
matches.boot { sport = "Karinn", com_level = 80, special = true }
matches.wait_for_play()
menu.open()
flows.press "Menu/Frame/Prev"
assert(menu.page() == "Karinn COM(AI)", "the computer's page comes last, not " .. tostring(menu.page()))
flows.press "Menu/Frame/Prev"
assert(menu.page() == "Karinn", "the bout's page comes before it, not " .. tostring(menu.page()))
for _, label in ipairs { "SP技ゲージを常に満タンにする", "一発勝負" } do
  assert(flows.find_text(label), "the page has " .. label)
  menu.press(label)
end
menu.close()
wait_for(function() return user() and user().m_Gauge >= 100 end, 30, "the full gauge")
wait_for(function() return select(2, last_result()) > 0 end, 120, "the bout to end")
local result = last_result()
assert(math.max(result[1].record, result[2].record) < 100, "the first point ends the bout")
