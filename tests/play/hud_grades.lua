-- The grade of a timing (PERFECT! and the rest), the combo count and the distance that an attempt reaches come up
-- together in the events that have them all. Played by the expert, none of them may hide another, even at the height
-- of the grade's pop, for the player reads them in the same glance.
local flows = require "flows"

local EVENTS = {
  { sport = "Athljn", variation = 1 },
  { sport = "Athdin", variation = 1 },
  { sport = "Gymtrn", variation = 1 },
}
--- The parts of a layout that the combo must keep clear of.
local READOUTS = { "Evaluation", "RecordDecided", "PlayerResult" }

--- The labels now on screen of each part of the event's layout, as one box each: {left, bottom, right, top}.
local function part_boxes()
  local boxes = {}
  for _, each in ipairs(ui()) do
    local name = each.path:match "/UILayout%w+/([%a]+)%d*/"
    if name then
      local l, b, r, t = each.x - each.w / 2, each.y - each.h / 2, each.x + each.w / 2, each.y + each.h / 2
      local box = boxes[name]
      boxes[name] = box and { math.min(box[1], l), math.min(box[2], b), math.max(box[3], r), math.max(box[4], t) }
        or { l, b, r, t }
    end
  end
  return boxes
end

local function meet(a, b) return a[1] < b[3] and b[1] < a[3] and a[2] < b[4] and b[2] < a[4] end

flows.to_title()
for _, event in ipairs(EVENTS) do
  local together, covered = false, nil
  flows.play_match { sport = event.sport, variation = event.variation, skill = "expert", watch = function()
    local boxes = part_boxes()
    if not boxes.Combo then return end
    for _, readout in ipairs(READOUTS) do
      local box = boxes[readout]
      if box then
        together = together or readout == "Evaluation"
        if meet(box, boxes.Combo) and not covered then
          covered = ("%s %.0f..%.0f high, the combo %.0f..%.0f"):format(readout, box[2], box[4], boxes.Combo[2],
            boxes.Combo[4])
        end
      end
    end
  end }
  assert(together, event.sport .. ": a good timing shows its grade and the combo together")
  assert(not covered, event.sport .. ": the combo covers " .. tostring(covered))
end
