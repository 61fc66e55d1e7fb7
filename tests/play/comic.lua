-- Reads the comic by itself, and again by taps. With a folder as its argument, it leaves screenshots there.
local flows = require "flows"

local shots = 0
local function look()
  for _, entry in ipairs(ui()) do assert(not entry.overflow, entry.path .. " does not fit") end
  shots = shots + 1
  if arg[1] then screenshot(("%s/comic%d.png"):format(arg[1], shots)) end
end

local function start()
  open "Comic"
  flows.wait_for_screen "Comic"
end

local function close()
  flows.press "MonetizeComic/End"
  flows.wait_for_screen "Title"
end

local function page_height() return node("MonetizeComic/Root").position.y end

flows.to_title()
start()
sounds()
wait_for(function() return flows.find "MonetizeComic/End" end, 40, "the comic to end by itself")
local _, pages = table.concat(sounds(), " "):lower():gsub("comic_page", "")
assert(pages == 8, "pages turned: " .. pages)

local bottom = page_height()
look()
swipe(375, 400, 375, 900, 0.2)
assert(page_height() == bottom, "the page went past its end")
for _ = 1, 2 do
  swipe(375, 1200, 375, 300, 0.2)
  look()
end
assert(page_height() < bottom, "the page did not follow the drag")
close()

start()
tap(375, 700)
wait(5)
assert(node("Panel1").active and not node("Panel2").active, "a tap finishes the panel and holds it")
look()
local taps = 0
wait_for(function()
  taps = taps + 1
  tap(375, 700)
  return flows.find "MonetizeComic/End"
end, 5, "taps to reach the end")
assert(taps <= 17 and page_height() == bottom, "two taps a panel")
close()
