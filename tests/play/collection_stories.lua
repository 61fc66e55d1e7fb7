-- The story replays from a new player's map: the scenes seen are listed and replay over their area's map, the list
-- coming back as it was; the comic, once seen from the map, opens from its entry. Give a folder for pictures.
local flows, map = require "flows", require "map"

local function look(name)
  if arg[1] then screenshot(("%s/stories_%s.png"):format(arg[1], name)) end
end

local function entries()
  local titles = {}
  for _, entry in ipairs(ui()) do
    if entry.path:match "/Panel/List/Viewport/Content/%d+/Card/[%w]+/.*Title$" and entry.text ~= "" then
      titles[#titles + 1] = entry
    end
  end
  table.sort(titles, function(a, b) return a.y > b.y end)
  return titles
end

flows.to_home()
map.clear_stages { 102, 103, 104, 105 }
map.open_collection()
flows.press "Story"
flows.wait_for_screen "CollectionStory"
wait(0.6)
look "list"
flows.arrows_clear "Panel/List"
local listed = entries()
assert(#listed > 0, "the first run's scenes are listed")

-- A replay: the list gives way to the story over its map, and comes back as it was; Back does nothing meanwhile.
local first = listed[1].text
tap(listed[1])
wait(1.2)
back()
wait(0.3)
assert(sequence() == "CollectionStory", "back is ignored during a replay")
wait_for(function() return flows.find "UITalkEvent/Skip" or (flows.find "UITalkEvent/End" or {}).clickable end, 10,
  "the replay to start")
look "replay"
assert(not flows.find "Panel/List", "the list is hidden during a replay")
flows.pass_story()
wait_for(function() return #entries() > 0 end, 10, "the list to come back")
wait(0.5)
assert(entries()[1].text == first, "the list comes back as it was")
assert(flows.find "UICommonHeader/Content/Bar/TP/Label", "and the header with it")

-- The comic's entry, when the map has shown the comic.
local comic
for _, entry in ipairs(entries()) do
  if entry.path:find("/Card/Comic/", 1, true) then comic = entry end
end
if comic then
  -- The list is back before the replay has finished, and takes no choice till then.
  wait(2)
  tap(comic)
  flows.wait_for_screen "Comic"
  look "comic"
  wait_for(function() return flows.find "MonetizeComic/End" end, 60, "the comic to end")
  flows.press "MonetizeComic/End"
  flows.wait_for_screen "CollectionStory"
  wait(0.5)
end
print(("%d entries, the comic %s"):format(#entries(), comic and "among them" or "not yet seen"))

flows.press "BackButton"
flows.wait_for_screen "Collection"
