-- playtest: --development
-- Karate's page opens and closes its two windows: the fighters' information panel, with the computer's reasons, and
-- their logs.
local flows, matches, menu = require "flows", require "matches", require "debug_menu"

local function count(class) return #(inspect_all(class) or {}) end

flows.to_title()
matches.boot { sport = "Karinn", com_level = 80 }
matches.wait_for_play()
menu.open()
menu.turn_to "Karinn"
menu.press "COM(AI)情報"
menu.press "プレイヤー行動ログ"
wait_for(function() return count "PlayerInfoManager" == 1 and count "PlayerLogManager" == 1 end, 5, "both windows")
menu.close()
-- Each fighter's changes of state come out in its own log, and its present state in its panel.
local function shown(part)
  for _, entry in ipairs(ui()) do
    if entry.path:find(part, 1, true) and entry.text:find("→", 1, true) then return entry end
  end
end
wait_for(function() return shown "Log1/Line" and shown "Log2/Line" end, 30, "lines in both fighters' logs")
wait_for(function() return flows.find_text "Standing" end, 30, "a fighter's state in its panel")
-- The computer's panel tells its last decision: a move of its own, or its answer to the user's.
local function told(word)
  for _, entry in ipairs(ui()) do
    if entry.text:sub(1, #word) == word then return entry end
  end
end
wait_for(function() return told "行動 " end, 30, "the computer's own move in its panel")
menu.open()
menu.turn_to "Karinn"
menu.press "COM(AI)情報"
menu.press "プレイヤー行動ログ"
wait_for(function() return count "PlayerInfoManager" == 0 and count "PlayerLogManager" == 0 end, 5, "both windows closed")
