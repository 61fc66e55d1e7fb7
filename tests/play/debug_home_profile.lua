-- playtest: --development
-- ホーム on the sequence page gives a profile that lacks a name a Japanese one, and the map then reads in Japanese:
-- its texts are loaded for the new language, not left blank until the game starts again.
local flows, menu = require "flows", require "debug_menu"

flows.to_title()
menu.go("ホーム", "HomeSequence")
wait(3)
local japanese, blank = 0, 0
for _, entry in ipairs(ui()) do
  if entry.text == "" then blank = blank + 1 end
  -- Kana and the common ideographs are three bytes that lead with E3 to E9.
  if entry.text:find "[\227-\233][\128-\191][\128-\191]" then japanese = japanese + 1 end
end
assert(japanese >= 3, ("the map shows %d Japanese texts and %d blank ones"):format(japanese, blank))
