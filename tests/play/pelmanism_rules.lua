-- The memory cards as they lie: each deal of the first row (12, 10 and 8 cards) stands clear of the shelves of toys
-- on the wall and of the host, with every row, a short last one too, centred on the screen.
local quests = require "quests"

-- The foot of the lower shelf and the top of the host's head, as the screen counts upwards from its foot, and the
-- screen's middle, all in the pixels that node boxes use (the background's 1136 rows fill the screen's 1334).
local SHELF, HOST, MIDDLE = 1334 - 346 * 1334 / 1136, 1334 - 852 * 1334 / 1136, 375

require("flows").to_home()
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
