-- Every collection screen at Mid in 450 x 800, with the header, held to the drawing budget while it is looked at and
-- scrolled; prints its undrawn tick time and the work of the change that opens it (the target is 150 ms, which
-- ./bench holds, since times vary with the machine).
local flows, map, budget = require "flows", require "map", require "budget"

local SCREENS = {
  { "SpAction", "CollectionSpAction" }, { "ProfileIcon", "CollectionBadge" }, { "PopularName", "CollectionTitle" },
  { "InteractionMark", "CollectionInterchangeMark" }, { "Story", "CollectionStory" }, { "BGM", "CollectionBGM" },
  { "Item", "CollectionItem" },
}

--- Taps `path` and steps until `screen` has opened; returns the milliseconds of work on the way.
local function change(path, screen)
  wait_for(function() return (flows.find(path) or {}).clickable end, 10, path)
  wait(0.3)
  local work, ticks = 0, 0
  tap(flows.find(path))
  wait_for(function()
    work, ticks = work + stats().tick_ms, ticks + 1
    local now, changing = sequence()
    return now == screen and not changing
  end, 30, screen)
  return work, ticks
end

map.skip_first_match()
map.settle()
map.clear_stages { 102, 103, 104, 105 }
quality "Mid"
local work = change("Bar/Collection", "Collection")
print(("the hub opens with %.0f ms of work"):format(work))

for _, entry in ipairs(SCREENS) do
  local button, screen = entry[1], entry[2]
  local opening, ticks = change(button, screen)
  print(("%s opens with %.0f ms of work over %d ticks"):format(screen, opening, ticks))
  wait(0.6)
  if flows.find "UIWindowHomeYesNoPopup/Window/Buttons/Ok" then flows.press "UIWindowHomeYesNoPopup/Window/Buttons/Ok" end
  local meter = budget.meter()
  for i = 1, 120 do
    if i == 30 then swipe(375, 400, 375, 900, 0.2) end
    if i == 70 then swipe(375, 900, 375, 400, 0.2) end
    meter.sample(8)
    step()
  end
  meter.check(screen)
  if screen == "CollectionItem" then
    back()
  else
    flows.press "BackButton"
  end
  flows.wait_for_screen "Collection"
end
