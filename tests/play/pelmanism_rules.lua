-- The memory cards as they lie: each deal of the first row (12, 10 and 8 cards) stands clear of the shelf of toys on
-- the wall and of the host, with every row, a short last one too, centred on the screen. The host presents the game
-- from the bottom left: over two cards high, her feet on the screen's foot, her bubble at her right by her
-- face, covering no card and no text whatever her pose; she leaps while a found pair shows in the toy box, slumps
-- after each wrong pair and is at ease again when the next turn begins. Both hosts are watched, one by an expert and
-- one by a player who turns at random.
local quests = require "quests"

-- The foot of the shelf and the top of the host's head at the height of her leap, as the screen counts upwards from
-- its foot, and the screen's middle, all in the pixels that node boxes use (the background's 1136 rows fill the
-- screen's 1334).
local SHELF, HOST, MIDDLE = 1334 - 226 * 1334 / 1136, 1334 - 754 * 1334 / 1136, 375

local hosts = require "hosts"

-- Each host is a toy and fills its frame: from its feet to the top of its head as it bobs at ease, it reaches at least
-- nine tenths of the frame's height and over 320 pixels, where a toy once stood some 260 high in a frame of 423 with
-- its upper third bare.
local toys = {}
local function look_at_toy(name, path, earlier)
  local frame = node(path)
  local seen = screen_pixels({ x = frame.x, y = frame.y, w = frame.w, h = frame.h })
  if not earlier then return seen end
  local low, high = hosts.moved_rows(earlier, seen)
  local toy = toys[name] or { tall = 0, frame = frame.h }
  toy.tall, toys[name] = math.max(toy.tall, low and high - low + 1 or 0), toy
end

--- Each tick: the host's pose against the moment of the game, her box against the cards.
local function host_watch(name)
  local lives, missed_at, ticks, earlier = nil, nil, 0, nil
  return function()
    ticks = ticks + 1
    local layout = inspect "UIPelmanismLayoutController"
    if not layout then return end
    local item, count = node(layout.path .. "/CorrectItem"), nil
    for _, entry in ipairs(ui()) do
      if entry.path:find("/Hud/Lives/Count", 1, true) then count = tonumber(entry.text) end
    end
    if lives and count and count < lives then missed_at = ticks end
    lives = count or lives
    local cards, pile = {}, node(layout.path .. "/Deck/Pile")
    for _, each in ipairs(inspect_all "UICard") do
      local at = node(each.path)
      if at and at.active and at.w and each.path:find("/Board/", 1, true) then cards[#cards + 1] = at end
    end
    local pose = hosts.look(layout.path .. "/Host/" .. name .. "/Figure",
      { want = item and item.active and "Right" or nil, tallest = 2 * pile.h, bubble = layout.path .. "/Host/Bubble",
        clear = cards })
    if pose ~= "Idle" then earlier = nil end
    if pose == "Idle" and ticks % 150 == 0 then
      earlier = look_at_toy(name, layout.path .. "/Host/" .. name .. "/Figure")
    elseif earlier and ticks % 150 == 30 then
      look_at_toy(name, layout.path .. "/Host/" .. name .. "/Figure", earlier)
      earlier = nil
    end
    if missed_at and pose == "Wrong" then missed_at = nil end
    if missed_at and ticks - missed_at > 90 then
      hosts.faults[#hosts.faults + 1] = name .. " never slumped after a wrong pair"; missed_at = nil
    end
  end
end

require("flows").to_home()
quests.play { quest = 104, level = 0, skill = "idle", watch = host_watch "Oddrin" }
quests.play { quest = 404, level = 0, skill = "expert", watch = host_watch "Wendle" }
hosts.assert_all()
for _, name in ipairs { "Oddrin", "Wendle" } do
  local toy = toys[name]
  assert(toy, name .. " was looked at")
  assert(toy.tall >= 0.9 * toy.frame and toy.tall >= 320, ("%s reaches %.0f of its frame's %.0f pixels"):format(name,
    toy.tall, toy.frame))
  print(("%s stands %.0f pixels high in a frame of %.0f"):format(name, toy.tall, toy.frame))
end

local faults = {}
for level, count in pairs { [0] = 12, [1] = 10, [2] = 8 } do
  boot_quest { quest = 104, level = level }
  quests.wait_for_quest()
  wait_for(function()
    local q = quest()
    if q.tutorial then quests.close_tutorial() end
    return q.state == "SelectCard"
  end, 60, "the cards to be dealt")
  local rows, shown = {}, 0
  for _, card in ipairs(inspect_all "UICard") do
    local box = node(card.path)
    if box.active and box.w then
      shown = shown + 1
      local row = math.floor(box.y + 0.5)
      rows[row] = rows[row] or { left = math.huge, right = -math.huge }
      rows[row].left, rows[row].right = math.min(rows[row].left, box.x - box.w / 2), math.max(rows[row].right, box.x + box.w / 2)
      if box.y + box.h / 2 > SHELF then faults[#faults + 1] = ("%d cards: a card over the shelf (top %.0f)"):format(count, box.y + box.h / 2) end
      if box.y - box.h / 2 < HOST then faults[#faults + 1] = ("%d cards: a card over the host (foot %.0f)"):format(count, box.y - box.h / 2) end
    end
  end
  assert(shown == count, ("level %d dealt %d cards, not %d"):format(level, shown, count))
  for y, row in pairs(rows) do
    local off = (row.left + row.right) / 2 - MIDDLE
    if math.abs(off) > 2 then faults[#faults + 1] = ("%d cards: the row at %d stands %.0f px off the middle"):format(count, y, off) end
  end
  quests.run_bot "expert"
  quests.leave()
end
assert(#faults == 0, table.concat(faults, "\n"))
