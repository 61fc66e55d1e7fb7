-- The special actions' first-visit notices show once, also after the game has been started again. Run twice on one
-- user folder: with "first", the notices show and are answered; with "again", neither shows.
local flows, map = require "flows", require "map"
local FIRST = arg[1] == "first"

local function notice() return flows.find "UIWindowHomeYesNoPopup/Window/Buttons/Ok" end

if FIRST then
  map.skip_first_match()
  for _, stage in ipairs { 102, 103, 104, 105 } do store_clear(stage) end
  map.reload()
else
  flows.first_run()
end
map.settle()
flows.press "Bar/Collection"
flows.wait_for_screen "Collection"
flows.press "SpAction"
flows.wait_for_screen "CollectionSpAction"
wait(0.8)
assert((notice() ~= nil) == FIRST, "the screen's first-visit notice shows on the first visit only")
if FIRST then flows.press "UIWindowHomeYesNoPopup/Window/Buttons/Ok" wait(0.4) end
tap(flows.find "00/Button")
wait(0.8)
assert((notice() ~= nil) == FIRST, "the detail's first-visit notice shows on the first visit only")
if FIRST then flows.press "UIWindowHomeYesNoPopup/Window/Buttons/Ok" wait(0.4) end
flows.press "UIWindowSpActionDetail/Window/Close"
wait(0.5)
flows.press "BackButton"
flows.wait_for_screen "Collection"
