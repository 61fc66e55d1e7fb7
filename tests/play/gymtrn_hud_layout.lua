-- The trampoline's HUD cards stand clear of each other at every moment of whole routines: the bonus gesture and its
-- "Bonus" chip, the bonus combo card, the list's combo card, the level card, the time and the gesture list.
-- Announcements (the landing's grade, the level-up banner) are meant to cross the HUD for a moment and are left out.
local flows, matches = require "flows", require "matches"

local ROOT = "UILayoutGymtrn/"
--- Each card by the part that shows it and the node that it covers.
local CARDS = {
  { "InputBonus", "InputBonus/Heading" }, { "InputBonus", "InputBonus/Row" },
  { "ComboPerfect", "ComboPerfect/Content/Card" }, { "Combo", "Combo/Content/Card" }, { "Top/Exp", "Top/Exp" },
  { "Top/Timer", "Top/Timer/Plate" }, { "Input", "Input" }, { "InputTimer", "InputTimer" }, { "InputInfo", "InputInfo" },
}

local function edges(box) return box.x - box.w / 2, box.y - box.h / 2, box.x + box.w / 2, box.y + box.h / 2 end

--- Cards that only touch, as the list and its guide do, do not overlap.
local function overlap(a, b)
  local left, bottom, right, top = edges(a)
  local left2, bottom2, right2, top2 = edges(b)
  return left + 1 < right2 and left2 + 1 < right and bottom + 1 < top2 and bottom2 + 1 < top
end

local function shown()
  local boxes = {}
  for _, card in ipairs(CARDS) do
    local part, box = node(ROOT .. card[1]), node(ROOT .. card[2])
    if part and part.active and box and box.active then boxes[#boxes + 1] = { name = card[2], box = box } end
  end
  return boxes
end

flows.to_title()
for _, variation in ipairs { 0, 3 } do
  matches.boot { sport = "Gymtrn", variation = variation }
  local seen = {}
  matches.run_bot("expert", function()
    local boxes = shown()
    for i = 1, #boxes do
      seen[boxes[i].name] = true
      for j = i + 1, #boxes do
        local a, b = boxes[i], boxes[j]
        assert(not overlap(a.box, b.box), ("variation %d, tick %d: %s covers %s"):format(variation, stats().tick, a.name,
          b.name))
      end
    end
  end)
  assert(seen["InputBonus/Heading"] and seen["ComboPerfect/Content/Card"],
    ("variation %d: the routine showed no bonus gesture beside a bonus combo"):format(variation))
  for _, fault in ipairs(faults()) do error(fault) end
end
