-- The trampoline's HUD through whole routines: its cards (the bonus gesture and its "Bonus" chip, the bonus combo card,
-- the list's combo card, the level card, the time, the ranking and the gesture list) stand clear of each other and of
-- the performer's head in every shot, the banners (the announcements, the landing's grade and the clock's pop of added
-- time) cover no card, the landing's grade stands clear of the head in the landing's close-ups, and the time that a
-- level-up adds shows once.
local flows, matches = require "flows", require "matches"

local ROOT = "UILayoutGymtrn/"
local HEAD = "/bone_root/RotCenter/Hips/Spine/Spine1/Neck/Head"
--- Each card by the part that shows it and the node that it covers.
local CARDS = {
  { "InputBonus", "InputBonus/Heading" }, { "InputBonus", "InputBonus/Row" },
  { "ComboPerfect", "ComboPerfect/Content/Card" }, { "Combo", "Combo/Content/Card" }, { "Top/Exp", "Top/Exp" },
  { "Top/Timer", "Top/Timer/Plate" }, { "Top/Records", "Top/Records" }, { "Input", "Input" },
  { "InputTimer", "InputTimer" }, { "InputInfo", "InputInfo" },
}
--- Each banner by the node whose lettering shows it and the nodes that it covers while it shows.
local BANNERS = {
  { "Announces/Start", { "Announces/Start/Content/Ribbon" } }, { "Announces/Score", { "Announces/Score/Content/Ribbon" } },
  { "Announces/TimeUp", { "Announces/TimeUp/Content/Ribbon" } },
  { "Announces/LevelUp", { "Announces/LevelUp/Content/Label", "Announces/LevelUp/Content/Bonus" } },
  { "Evaluation", { "Evaluation" } }, { "Top/Timer/Bonus", { "Top/Timer/Bonus" } },
}
local LEVEL_UP_TIME, CLOCK_TIME = "Announces/LevelUp/Content/Bonus/Text", "Top/Timer/Bonus/Text"

local function edges(box) return box.x - box.w / 2, box.y - box.h / 2, box.x + box.w / 2, box.y + box.h / 2 end

--- Boxes that only touch, as the list and its guide do, do not overlap.
local function overlap(a, b)
  local left, bottom, right, top = edges(a)
  local left2, bottom2, right2, top2 = edges(b)
  return left + 1 < right2 and left2 + 1 < right and bottom + 1 < top2 and bottom2 + 1 < top
end

local function cards()
  local boxes = {}
  for _, card in ipairs(CARDS) do
    local part, box = node(ROOT .. card[1]), node(ROOT .. card[2])
    if part and part.active and box and box.active then boxes[#boxes + 1] = { name = card[2], box = box } end
  end
  return boxes
end

--- The banners whose lettering can be read now, and whether each piece of lettering can.
local function banners()
  local legible = {}
  for _, entry in ipairs(ui()) do
    local path = entry.path:match(ROOT:gsub("%p", "%%%0") .. "(.*)$")
    if path then legible[path] = true end
  end
  local boxes = {}
  for _, banner in ipairs(BANNERS) do
    local prefix = banner[1] .. "/"
    for path in pairs(legible) do
      if path:sub(1, #prefix) == prefix then
        for _, covered in ipairs(banner[2]) do boxes[#boxes + 1] = { name = covered, box = node(ROOT .. covered) } end
        break
      end
    end
  end
  return boxes, legible
end

--- The part of the picture that the performer's head covers.
local function head()
  local performer = inspect "GymtrnPlayer"
  return performer and screen_box(performer.path .. HEAD), performer and performer.m_StateName
end

local function check(variation, seen)
  local tick = stats().tick
  local shown, shown_banners, legible = cards(), banners()
  local face, state = head()
  for i, a in ipairs(shown) do
    seen[a.name] = true
    assert(not (face and overlap(a.box, face)),
      ("variation %d, tick %d: %s covers the performer's head while it is %s"):format(variation, tick, a.name, state))
    for j = i + 1, #shown do
      assert(not overlap(a.box, shown[j].box),
        ("variation %d, tick %d: %s covers %s"):format(variation, tick, a.name, shown[j].name))
    end
    for _, banner in ipairs(shown_banners) do
      assert(not overlap(a.box, banner.box),
        ("variation %d, tick %d: the banner %s covers %s"):format(variation, tick, banner.name, a.name))
    end
  end
  for _, banner in ipairs(shown_banners) do
    seen[banner.name] = true
    assert(not (banner.name == "Evaluation" and face and overlap(banner.box, face)),
      ("variation %d, tick %d: the landing's grade covers the performer's head while it is %s"):format(variation, tick,
        state))
  end
  if face and state == "WaitSpPerformance" and node(ROOT .. "Combo").active then seen.close_up_with_combo = true end
  assert(not (legible[LEVEL_UP_TIME] and legible[CLOCK_TIME]),
    ("variation %d, tick %d: the time of a level-up shows on its banner and on the clock"):format(variation, tick))
end

flows.to_title()
for _, variation in ipairs { 0, 3 } do
  matches.boot { sport = "Gymtrn", variation = variation }
  local seen = {}
  matches.run_bot("expert", function() check(variation, seen) end)
  for _, wanted in ipairs { "InputBonus/Heading", "ComboPerfect/Content/Card", "Announces/LevelUp/Content/Label",
    "Announces/Score/Content/Ribbon", "Evaluation", "close_up_with_combo" } do
    assert(seen[wanted], ("variation %d: the routine never showed %s"):format(variation, wanted))
  end
  for _, fault in ipairs(faults()) do error(fault) end
end
