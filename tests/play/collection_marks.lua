-- The team marks from the hub: all held, the regions paged both ways round, a flag chosen names its country, and
-- scrolling the whole list keeps the count of objects. Give a folder for pictures.
local flows, map = require "flows", require "map"

local function look(name)
  if arg[1] then screenshot(("%s/marks_%s.png"):format(arg[1], name)) end
end

local text_of = flows.text_of

map.skip_first_match()
map.settle()
map.clear_stages { 102, 103, 104, 105 }
map.open_collection()
local gauge = text_of "InteractionMark/Progress/Count"
flows.press "InteractionMark"
flows.wait_for_screen "CollectionInterchangeMark"
wait(0.6)
look "all"
flows.arrows_clear "Marks/List"
local held, total = text_of "Owned/Current", text_of "Owned/Max"
assert(held == total and tonumber(total) > 200, ("every mark is held: %s/%s"):format(held, total))
assert(gauge == held .. "/" .. total, "the hub's gauge agrees: " .. gauge)
assert((node "Gift/Complete" or {}).active and not flows.find "Gift/Receive", "every gift counts as received")
local everything = text_of "Regions/Name"
local first_country = text_of "Country/Label"
assert(first_country ~= "", "the first mark is chosen")

-- A flag chosen names its country.
tap(flows.find "Content/00/Cells/Mark2/Code")
wait(0.3)
assert(text_of "Country/Label" ~= first_country, "another flag names another country")

-- Regions, both ways round.
local names = { everything }
for _ = 1, 10 do
  flows.press "Regions/Next"
  local name = text_of "Regions/Name"
  if name == everything then break end
  names[#names + 1] = name
end
assert(#names >= 3 and text_of "Regions/Name" == everything, "the regions come round to all of them")
look "region"
flows.press "Regions/Prev"
assert(text_of "Regions/Name" == names[#names], "back from all of them is the last region")
flows.press "Regions/Next"

-- The whole list scrolls over the same rows.
local before = stats().objects
for _ = 1, 40 do
  swipe(375, 300, 375, 900, 0.15)
  step(2)
end
wait(1)
look "scrolled"
flows.arrows_clear "Marks/List"
local after = stats().objects
assert(after == before, ("scrolling keeps the objects: %d, then %d"):format(before, after))

flows.press "BackButton"
flows.wait_for_screen "Collection"
