-- playtest: --development
-- Karate's debug pages live as long as the bout: with "SP技ゲージを常に満タンにする" the user's gauge stays full, and
-- with "一発勝負" the first point decides the bout and wins it.
local flows, matches, menu = require "flows", require "matches", require "debug_menu"

local function user() return (matches.players "KarinnPlayer") end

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
end
menu.press "SP技ゲージを常に満タンにする"
menu.close()
wait_for(function() return user() and user().m_Gauge >= 100 end, 30, "the full gauge")

-- The switches go with the bout. In the next, the expert strikes first against the weakest computer, and that blow
-- wins the bout as any deciding blow does: it is not a level bout.
matches.boot { sport = "Karinn", com_level = 1 }
matches.wait_for_play()
menu.open()
menu.turn_to "Karinn"
menu.press "一発勝負"
menu.close()
local result = matches.finish "expert"
print(("one-shot bout: %d-%d"):format(result[1].record, result[2].record))
assert(result[1].record > 0 and result[1].record < 100 and result[2].record == 0, "the user's first blow ends the bout")
assert(result[1].rank == 0 and result[2].rank == 1, "and wins it")
