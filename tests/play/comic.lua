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

--- The share of the screen above the strip at its foot that shows bare page: the cream paper and its saffron dots,
--- neither a panel nor a frame waiting for one. Every other pixel of every other row is enough.
local function bare_paper()
  local foot = 163
  local shot = screen_pixels { x = 375, y = (1334 + foot) / 2, w = 750, h = 1334 - foot }
  local bare, all = 0, 0
  for row = 0, shot.h - 1, 2 do
    for column = 0, shot.w - 1, 2 do
      local at = (row * shot.w + column) * 3 + 1
      local r, g, b = shot.rgb:byte(at, at + 2)
      -- Between the cream #FFE2A3 and the dots' #FFD37C.
      if r >= 250 and g >= 205 and g <= 230 and math.abs(b - (163 - (226 - g) * 2.6)) <= 10 then bare = bare + 1 end
      all = all + 1
    end
  end
  return bare / all
end

local function holding() return node("MonetizeComic/Hint").active end

flows.to_title()
start()
sounds()
-- The page looks laid out from its first panel on: what is not drawn yet is ruled and pencilled, not left bare.
local beats = 0
wait_for(function()
  if flows.find "MonetizeComic/End" then return true end
  if holding() then
    beats = beats + 1
    local share = bare_paper()
    assert(share < 0.3, ("at beat %d, %.0f%% of the page is bare paper"):format(beats, share * 100))
    wait_for(function() return not holding() end, 5, "the page to go on by itself")
  end
end, 40, "the comic to end by itself")
assert(beats == 8, "the page held at " .. beats .. " beats")
assert(bare_paper() < 0.3, "the whole page is bare in places")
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
