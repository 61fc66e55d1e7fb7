-- The trampoline's HUD through whole routines: its cards (the bonus gesture and its "Bonus" chip, the bonus combo card,
-- the list's combo card, the level card, the time, the ranking and the gesture list) stand clear of each other and of
-- the performer's head in every shot, the list's time stands in the top of the list's card and clear of the whole
-- performer, the banners (the announcements, the landing's grade and the clock's pop of added time) cover no card, the
-- landing's grade stands clear of the head in the landing's close-ups, and the time that a level-up adds shows once.
local flows, matches = require "flows", require "matches"

local ROOT = "UILayoutGymtrn/"
local HEAD = "/bone_root/RotCenter/Hips/Spine/Spine1/Neck/Head"
local FIGURE = "/mesh"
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
--- The cards that stand clear of the whole performer, not only of his head: the list's time is read while he falls.
local CLEAR_OF_FIGURE = { InputTimer = true }
--- A card that stands inside another: it may overlap only that card, wholly within it, and none of that card's pieces.
local INSIDE = { InputTimer = { card = "Input", pieces = { "Input/Row0", "Input/Row1", "Input/Difficulty", "Input/Special" } } }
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

local function within(a, b)
  local left, bottom, right, top = edges(a)
  local left2, bottom2, right2, top2 = edges(b)
  return left >= left2 - 1 and right <= right2 + 1 and bottom >= bottom2 - 1 and top <= top2 + 1
end

--- Whether card `a` may overlap card `b`, and, when it stands inside `b`, what is wrong with its place there.
local function nested(a, b, variation, tick)
  for _, pair in ipairs { { a, b }, { b, a } } do
    local rule = INSIDE[pair[1].name]
    if rule and rule.card == pair[2].name then
      assert(within(pair[1].box, pair[2].box),
        ("variation %d, tick %d: %s reaches out of %s"):format(variation, tick, pair[1].name, pair[2].name))
      for _, piece in ipairs(rule.pieces) do
        local box = node(ROOT .. piece)
        assert(not (box and box.active and overlap(pair[1].box, box)),
          ("variation %d, tick %d: %s covers %s"):format(variation, tick, pair[1].name, piece))
      end
      return true
    end
  end
end

--- The parts of the picture that the performer's head and whole figure cover, and the performer's state.
local function performer_boxes()
  local performer = inspect "GymtrnPlayer"
  if not performer then return end
  return screen_box(performer.path .. HEAD), screen_box(performer.path .. FIGURE), performer.m_StateName
end

local function check(variation, seen)
  local tick = stats().tick
  local shown, shown_banners, legible = cards(), banners()
  local face, body, state = performer_boxes()
  for i, a in ipairs(shown) do
    seen[a.name] = true
    assert(not (face and overlap(a.box, face)),
      ("variation %d, tick %d: %s covers the performer's head while it is %s"):format(variation, tick, a.name, state))
    assert(not (CLEAR_OF_FIGURE[a.name] and body and overlap(a.box, body)),
      ("variation %d, tick %d: %s covers the performer while it is %s"):format(variation, tick, a.name, state))
    for j = i + 1, #shown do
      assert(nested(a, shown[j], variation, tick) or not overlap(a.box, shown[j].box),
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
  for _, wanted in ipairs { "InputTimer", "InputBonus/Heading", "ComboPerfect/Content/Card", "Announces/LevelUp/Content/Label",
    "Announces/Score/Content/Ribbon", "Evaluation", "close_up_with_combo" } do
    assert(seen[wanted], ("variation %d: the routine never showed %s"):format(variation, wanted))
  end
  for _, fault in ipairs(faults()) do error(fault) end
end
