-- The climbing HUD keeps clear of what the wall shows: from the warm-up to the goal camera, the card of hearts and
-- the special gauge covers neither a height mark's lettering nor the goal banner, on the lowest, the Extra and the
-- tallest wall, climbed by the expert and by the average climber, who falls and starts again. The guide of the first
-- circle hold stands clear of the card, and no rival's icon hides a mark.
local flows, guides, matches = require "flows", require "guides", require "matches"

local WIDTH, HEIGHT = 750, 1334
--- Where the venue paints the wall: the face, the middle of the lane, and each wall's node by its goal height.
local FACE_X, LANE_Z = 4.527, 1.55
local WALLS = { Wall025 = 2.5, Wall050 = 5, Wall075 = 7.5, Wall100 = 10 }
--- The banner over the top of a wall: its middle stands this far below the wall's top edge, which is 0.22 above the
--- goal height; its half width and half height.
local BANNER_DROP, BANNER_HALF = 0.07, { 0.455, 0.06 }
--- A mark's lettering every 5 m (half a unit), left of the lane's middle as the screen sees it: its middle's height
--- over the mark's line, its half height, where it ends towards the lane, and its width per character, with margins.
local MARK_LIFT, MARK_HALF_HEIGHT, MARK_END, MARK_PER_CHARACTER = 0.035, 0.03, 0.26, 0.04
local CARD = "Foot/Status"
--- The rivals' icons rise in a column left of the lane's middle; half their width.
local ICON_Z, ICON_HALF = LANE_Z + 0.205, 0.05

local probe

--- Where the main camera sees a world point, or nil behind it.
local function screen(x, y, z)
  place(probe, { position = { x, y, z } })
  local seen = node(probe)
  if seen.depth and seen.depth > 0 then return seen.x, seen.y end
end

--- The screen rectangle {left, bottom, right, top} of a box on the wall's face, clipped to the screen; nil when
--- none of it shows.
local function on_screen(y, z, half_y, half_z)
  local left, bottom, right, top = math.huge, math.huge, -math.huge, -math.huge
  for _, corner in ipairs { { -1, -1 }, { -1, 1 }, { 1, -1 }, { 1, 1 } } do
    local sx, sy = screen(FACE_X - 0.012, y + corner[1] * half_y, z + corner[2] * half_z)
    if not sx then return nil end
    left, right, bottom, top = math.min(left, sx), math.max(right, sx), math.min(bottom, sy), math.max(top, sy)
  end
  left, bottom, right, top = math.max(left, 0), math.max(bottom, 0), math.min(right, WIDTH), math.min(top, HEIGHT)
  if left < right and bottom < top then return { left, bottom, right, top } end
end

local function box_of(entry)
  return { entry.x - entry.w / 2, entry.y - entry.h / 2, entry.x + entry.w / 2, entry.y + entry.h / 2 }
end

local function overlap(a, b) return a[1] < b[3] and b[1] < a[3] and a[2] < b[4] and b[2] < a[4] end

local function shown_wall()
  for name, height in pairs(WALLS) do
    local wall = node(name)
    if wall and wall.active then return height end
  end
end

--- The screen rectangles of the marks' lettering on the shown wall, by height in metres.
local function marks()
  local height, found = shown_wall(), {}
  for metres = 5, math.floor(height * 10), 5 do
    local half_width = MARK_PER_CHARACTER * #(metres .. "M") / 2
    found[metres] = on_screen(metres / 10 + MARK_LIFT, LANE_Z + MARK_END + half_width, MARK_HALF_HEIGHT, half_width)
  end
  return found
end

--- The height of the mark that a rival's icon hides now, or nil.
local function icon_on_mark()
  local shown = marks()
  for _, icon in ipairs(inspect_all "SpoclnCharacterIcon" or {}) do
    local y, z = icon.position.y or icon.position[2], icon.position.z or icon.position[3]
    local box = math.abs(z - ICON_Z) < 0.01 and on_screen(y, z, ICON_HALF, ICON_HALF)
    for metres, mark in pairs(box and shown or {}) do
      if overlap(box, mark) then return metres end
    end
  end
end

--- What the card covers now: false for nothing, nil when the card is not shown.
local function covered()
  local card = node(CARD)
  if not (card and card.active) then return nil, false end
  local height = shown_wall()
  local hud = box_of(card)
  local banner = on_screen(height + 0.22 - BANNER_DROP, LANE_Z, BANNER_HALF[2], BANNER_HALF[1])
  if banner and overlap(hud, banner) then return "the goal banner", hud, banner end
  for metres, mark in pairs(marks()) do
    if overlap(hud, mark) then return ("the %d m mark"):format(metres), hud, mark end
  end
  return false
end

--- The shown input guide that overlaps the card, or nil.
local function guide_on_card()
  local card = node(CARD)
  for _, path in pairs(guides.shown()) do
    if card and card.active and overlap(box_of(card), box_of(node(path))) then return path end
  end
end

--- Fails when the card covers something or a guide stands on it; returns whether the card was there.
local function check(where)
  local guide = guide_on_card()
  if guide then error(("%s: the guide %s stands on the hearts' card"):format(where, guide), 2) end
  local hidden = icon_on_mark()
  if hidden then error(("%s: a rival's icon hides the %d m mark"):format(where, hidden), 2) end
  local what, hud, thing = covered()
  if what == nil then return false end
  if what then
    error(("%s: the hearts' card (x %.0f to %.0f, y %.0f to %.0f) covers %s (x %.0f to %.0f, y %.0f to %.0f)"):format(where,
      hud[1], hud[3], hud[2], hud[4], what, thing[1], thing[3], thing[2], thing[4]), 2)
  end
  return true
end

local function climb(stage, skill)
  local where = ("stage %d, %s"):format(stage, skill)
  local _, before = last_result()
  matches.boot { stage = stage }
  matches.wait_for_play()
  probe = instantiate { name = "HudProbe" }
  local ticks, checked, seen_banner, seen_gauge, seen_guide = 0, 0, false, false, false
  local function watch()
    ticks = ticks + 1
    if ticks % 3 ~= 0 then return end
    if check(("%s, %.2f s into the race"):format(where, ticks / 60)) then checked = checked + 1 end
    seen_gauge = seen_gauge or node(CARD .. "/SpGauge").active
    seen_guide = seen_guide or next(guides.shown()) ~= nil
    local height = shown_wall()
    seen_banner = seen_banner or on_screen(height + 0.22 - BANNER_DROP, LANE_Z, BANNER_HALF[2], BANNER_HALF[1]) ~= nil
  end
  matches.run_bot(skill, watch)
  -- On through the goal camera until the result takes the screen.
  wait_for(function()
    if node(probe) then watch() end
    return select(2, last_result()) > before
  end, 15, "the result")
  assert(checked > 100, ("%s: the card was seen on %d ticks of %d"):format(where, checked, ticks // 3))
  assert(seen_gauge, where .. ": the special gauge never showed on the card")
  if skill == "expert" then assert(seen_banner, where .. ": the goal banner never came into view") end
  return seen_guide
end

flows.to_title()
-- With every special leap unlocked, the card holds the special gauge under the hearts, and is at its tallest.
store_special_actions((function()
  local ids = {}
  for _, row in ipairs(master_rows "spAction") do ids[#ids + 1] = row.id end
  return ids
end)())
climb(306, "expert")
assert(climb(511, "expert"), "the Extra wall's circle hold shows its guide")
climb(613, "expert")
climb(613, "average")
