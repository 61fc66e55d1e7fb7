-- The climbing HUD keeps clear of what the wall shows: from the warm-up to the goal camera, on the lowest, the Extra
-- and the tallest wall, climbed by the expert and by the average climber, who falls and starts again. Neither the
-- rank, the clock and the pause button at the top nor the card of hearts and the special gauge at the foot stand over
-- a height mark's lettering or the goal banner where the wall shows them (the board behind the top hides the wall).
-- The warm-up's close-up shows a mark's lettering whole or not at all, and the sea past the wall's seaward edge; the
-- race views draw the climber at least as tall as RACE_CLIMBER_HEIGHT, leave no more than FLAT_SHARE of the open wall
-- to one flat colour, and show the sea beside the wall too. The guide
-- of the first circle hold stands clear of the card, no rival's icon hides a mark or another rival's, and "FINISH!" lies over neither the goal banner
-- nor the climber. In the goal camera no more than BANNER_SHADE of the banner's and the top rail's warm paint lies in
-- shade: nothing hangs close enough before them to cast on them, and a low sun stretches what does into ragged teeth.
local flows, guides, matches = require "flows", require "guides", require "matches"

local WIDTH, HEIGHT = 750, 1334
--- Where the venue paints the wall: the face, the middle of the lane, and each wall's node by its goal height.
local FACE_X, LANE_Z = 4.527, 1.55
local WALLS = { Wall025 = 2.5, Wall050 = 5, Wall075 = 7.5, Wall100 = 10 }
--- The banner over the top of a wall: its middle stands this far below the wall's top edge, which is 0.22 above the
--- goal height; its half width and half height.
local BANNER_DROP, BANNER_HALF = 0.07, { 0.455, 0.06 }
--- A mark's lettering every 5 m (half a unit) below the top, left of the lane's middle as the screen sees it: its
--- middle's height over the mark's line, its half height, where it ends towards the rivals' icons, and its width per
--- character, with margins.
local MARK_LIFT, MARK_HALF_HEIGHT, MARK_END, MARK_PER_CHARACTER = 0.03, 0.025, 0.123, 0.034
local CARD = "Foot/Status"
--- The top of the screen: the board, and what stands on it.
local BOARD, ON_BOARD = "Top/Board", { "Top/Rank", "Top/Timer", "UISportsButtonPause/Pause" }
--- The climber's least height on screen in the race views, the middle of its heights over a climb; and the least
--- width of the strip beside the wall's seaward edge that the warm-up and the race views show.
local RACE_CLIMBER_HEIGHT, SEA_STRIP = 195, 30
--- The most of the open wall, between the board and the card, that one flat colour may take in the race views, over
--- the middle of a climb: the painted panels shade and shine, with their bolts, chalk and volumes. Colours are told
--- apart in steps of 16 of 256 per channel, and every fourth pixel is counted.
local FLAT_SHARE = 0.2
--- The most of the banner's upper half and the rail above it, in their coral and saffron, that may be shaded in the
--- goal camera: what is left is their outlines' soft edges.
local BANNER_SHADE = 0.1
--- The wall's seaward edge, across from the lane's middle.
local SEAWARD_EDGE = -0.45
--- The rivals' icons rise in a column left of the lane's middle; half their width.
local ICON_Z, ICON_HALF = LANE_Z + 0.205, 0.0375

local probe

--- Where the main camera sees a world point, or nil behind it.
local function screen(x, y, z)
  place(probe, { position = { x, y, z } })
  local seen = node(probe)
  if seen.depth and seen.depth > 0 then return seen.x, seen.y end
end

--- The screen rectangle {left, bottom, right, top} of a box on the wall's face, or nil behind the camera.
local function projected(y, z, half_y, half_z)
  local left, bottom, right, top = math.huge, math.huge, -math.huge, -math.huge
  for _, corner in ipairs { { -1, -1 }, { -1, 1 }, { 1, -1 }, { 1, 1 } } do
    local sx, sy = screen(FACE_X - 0.012, y + corner[1] * half_y, z + corner[2] * half_z)
    if not sx then return nil end
    left, right, bottom, top = math.min(left, sx), math.max(right, sx), math.min(bottom, sy), math.max(top, sy)
  end
  return { left, bottom, right, top }
end

--- The part of a rectangle inside {left, bottom, right, top}, or nil when none of it is.
local function clip(box, to)
  if not box then return nil end
  local left, bottom = math.max(box[1], to[1]), math.max(box[2], to[2])
  local right, top = math.min(box[3], to[3]), math.min(box[4], to[4])
  if left < right and bottom < top then return { left, bottom, right, top } end
end

--- The same, clipped to the screen; nil when none of it shows.
local function on_screen(y, z, half_y, half_z)
  return clip(projected(y, z, half_y, half_z), { 0, 0, WIDTH, HEIGHT })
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

--- The screen rectangles of the marks' lettering on the shown wall, by height in metres; `whole` leaves them unclipped.
local function marks(whole)
  local height, found = shown_wall(), {}
  for metres = 5, math.floor(height * 10) - 5, 5 do
    local half_width = MARK_PER_CHARACTER * #(metres .. "M") / 2
    local place = whole and projected or on_screen
    found[metres] = place(metres / 10 + MARK_LIFT, LANE_Z + MARK_END - half_width, MARK_HALF_HEIGHT, half_width)
  end
  return found
end

--- The goal banner's screen rectangle, clipped to the screen unless `whole`.
local function banner(whole)
  return (whole and projected or on_screen)(shown_wall() + 0.22 - BANNER_DROP, LANE_Z, BANNER_HALF[2], BANNER_HALF[1])
end

--- Where the wall can be seen: the screen below the board when the board is shown.
local function open_wall()
  local board = node(BOARD)
  if not (board and board.active) then return { 0, 0, WIDTH, HEIGHT } end
  return { 0, 0, WIDTH, math.min(HEIGHT, board.y - board.h / 2) }
end

--- What of the wall a part of the top HUD stands over: nil for nothing, or the part, what it covers and both boxes.
local function top_covers()
  local wall = open_wall()
  local seen = { ["the goal banner"] = clip(banner(), wall) }
  for metres, mark in pairs(marks()) do seen[("the %d m mark"):format(metres)] = clip(mark, wall) end
  for _, path in ipairs(ON_BOARD) do
    local part = node(path)
    if part and part.active then
      for what, box in pairs(seen) do
        if overlap(box_of(part), box) then return path, what, box_of(part), box end
      end
    end
  end
end

--- A mark whose lettering the screen's edge cuts, or nil.
local function cut_mark()
  for metres, mark in pairs(marks(true)) do
    local shown = clip(mark, { 0, 0, WIDTH, HEIGHT })
    if shown and (shown[1] > mark[1] or shown[2] > mark[2] or shown[3] < mark[3] or shown[4] < mark[4]) then return metres end
  end
end

--- Whether a race view is the camera now, and the goal camera not yet coming in.
local function racing()
  local goal = node "SpoclnCameraGoal"
  if goal and goal.active then return false end
  for _, name in ipairs { "Race0", "Race1", "Race2", "RaceSp" } do
    local camera = node("SpoclnCamera" .. name)
    if camera and camera.active then return true end
  end
  return false
end

--- How wide a strip the screen shows past the wall's seaward edge at the climber's height, in pixels.
local function sea_strip()
  local climber = inspect "SpoclnPlayer"
  local y = climber and (climber.position.y or climber.position[2])
  local x = y and screen(FACE_X, y, LANE_Z + SEAWARD_EDGE)
  return x and WIDTH - x or 0
end

--- The share of the open wall that its commonest colour takes now.
local function flat_share()
  local top, bottom = open_wall()[4], 170
  local seen = screen_pixels { x = WIDTH / 2, y = (top + bottom) / 2, w = WIDTH, h = top - bottom }
  local counts, pixels, most = {}, 0, 0
  for at = 1, #seen.rgb, 12 do
    local r, g, b = seen.rgb:byte(at, at + 2)
    local key = (r >> 4) << 8 | (g >> 4) << 4 | b >> 4
    counts[key] = (counts[key] or 0) + 1
    pixels, most = pixels + 1, math.max(most, counts[key])
  end
  return most / pixels
end

--- The share of the warm paint on the upper half of the banner `box` and on the rail above it that lies in shade now.
local function banner_shade(box)
  local tall = box[4] - box[2]
  local seen = screen_pixels { x = WIDTH / 2, y = box[4] - tall * 0.2, w = WIDTH * 0.8, h = tall * 0.6 }
  local warm, shaded = 0, 0
  for at = 1, #seen.rgb, 6 do
    local r, g, b = seen.rgb:byte(at, at + 2)
    if r > g + 60 and r > b + 60 then
      warm = warm + 1
      if r < 215 then shaded = shaded + 1 end
    end
  end
  return warm > 0 and shaded / warm or 0
end

--- Whether the warm-up's close-up is the view: its camera is on, and no other has been switched to yet.
local function warming_up()
  local warmup = node "SpoclnCameraWarmup"
  if not (warmup and warmup.active) then return false end
  for _, other in ipairs { "Race0", "Race1", "Race2", "RaceSp", "Goal" } do
    local camera = node("SpoclnCamera" .. other)
    if camera and camera.active then return false end
  end
  return true
end

--- The height of the mark that a rival's icon hides now, or nil. Both are compared whole, since two things that run
--- off the same corner of the screen would meet there once clipped.
local function icon_on_mark()
  local shown, whole = marks(), marks(true)
  for _, icon in ipairs(inspect_all "SpoclnCharacterIcon" or {}) do
    local y, z = icon.position.y or icon.position[2], icon.position.z or icon.position[3]
    local box = math.abs(z - ICON_Z) < 0.01 and on_screen(y, z, ICON_HALF, ICON_HALF) and projected(y, z, ICON_HALF, ICON_HALF)
    for metres in pairs(box and shown or {}) do
      if whole[metres] and overlap(box, whole[metres]) then return metres end
    end
  end
end

--- The heights of two rivals' icons that lie over each other in their column now, or nil.
local function icons_on_each_other()
  local heights = {}
  for _, icon in ipairs(inspect_all "SpoclnCharacterIcon" or {}) do
    local y, z = icon.position.y or icon.position[2], icon.position.z or icon.position[3]
    if math.abs(z - ICON_Z) < 0.01 then heights[#heights + 1] = y end
  end
  table.sort(heights)
  for index = 2, #heights do
    if heights[index] - heights[index - 1] < 2 * ICON_HALF - 0.005 then return heights[index - 1], heights[index] end
  end
end

--- What the card covers now: false for nothing, nil when the card is not shown.
local function covered()
  local card = node(CARD)
  if not (card and card.active) then return nil, false end
  local hud, goal = box_of(card), banner()
  if goal and overlap(hud, goal) then return "the goal banner", hud, goal end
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

local function describe(box) return ("x %.0f to %.0f, y %.0f to %.0f"):format(box[1], box[3], box[2], box[4]) end

--- The ribbon of the "FINISH!" announcement, as its template sizes it; its half height.
local FINISH, FINISH_HALF = "UILayoutSpocln/Announces/Finish", { 380, 74 }

--- What the "FINISH!" ribbon covers while it shows: the goal banner or the climber, or nil.
local function finish_covers()
  local finish = node(FINISH)
  if not (finish and finish.active and finish.x) then return end
  local ribbon = { finish.x - FINISH_HALF[1], finish.y - FINISH_HALF[2], finish.x + FINISH_HALF[1], finish.y + FINISH_HALF[2] }
  local goal = clip(banner(), open_wall())
  if goal and overlap(ribbon, goal) then return "the goal banner", ribbon, goal end
  local climber = inspect "SpoclnPlayer"
  local body = climber and screen_box(climber.path)
  local drawn = body and { body.x - body.w / 2, body.y - body.h / 2, body.x + body.w / 2, body.y + body.h / 2 }
  if drawn and overlap(ribbon, drawn) then return "the climber", ribbon, drawn end
end

--- Fails when the HUD covers something, a guide stands on the card or the close-up cuts a mark; returns whether the
--- card was there.
local function check(where)
  local part, what, part_box, thing = top_covers()
  if part then error(("%s: %s (%s) stands over %s (%s)"):format(where, part, describe(part_box), what, describe(thing)), 2) end
  local cut = warming_up() and cut_mark()
  if cut then error(("%s: the warm-up's close-up cuts the %d m mark at the screen's edge"):format(where, cut), 2) end
  local guide = guide_on_card()
  if guide then error(("%s: the guide %s stands on the hearts' card"):format(where, guide), 2) end
  local hidden = icon_on_mark()
  if hidden then error(("%s: a rival's icon hides the %d m mark"):format(where, hidden), 2) end
  local low, high = icons_on_each_other()
  if low then error(("%s: rivals' icons at %.3f and %.3f lie over each other"):format(where, low, high), 2) end
  local over, ribbon, under = finish_covers()
  if over then error(("%s: \"FINISH!\" (%s) covers %s (%s)"):format(where, describe(ribbon), over, describe(under)), 2) end
  local what, hud, thing = covered()
  if what == nil then return false end
  if what then
    error(("%s: the hearts' card (%s) covers %s (%s)"):format(where, describe(hud), what, describe(thing)), 2)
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
  local goal_view, heights, flat, sea_warming, sea_racing = nil, {}, {}, math.huge, math.huge
  local banner_shaded, goal_ticks = 0, 0
  local function watch()
    ticks = ticks + 1
    if ticks % 3 ~= 0 then return end
    if check(("%s, %.2f s into the race"):format(where, ticks / 60)) then checked = checked + 1 end
    seen_gauge = seen_gauge or node(CARD .. "/SpGauge").active
    seen_guide = seen_guide or next(guides.shown()) ~= nil
    seen_banner = seen_banner or clip(banner(), open_wall()) ~= nil
    if warming_up() then sea_warming = math.min(sea_warming, sea_strip()) end
    if racing() then
      sea_racing = math.min(sea_racing, sea_strip())
      local climber = inspect "SpoclnPlayer"
      local body = climber and screen_box(climber.path)
      if body then heights[#heights + 1] = body.h end
      if ticks % 120 == 0 then flat[#flat + 1] = flat_share() end
    end
    if (node "SpoclnCameraGoal" or {}).active then
      goal_view, goal_ticks = banner(true), goal_ticks + 1
      local wall = open_wall()
      if goal_ticks % 4 == 0 and goal_view[2] >= 0 and goal_view[4] <= wall[4] then
        banner_shaded = math.max(banner_shaded, banner_shade(goal_view))
      end
    end
  end
  matches.run_bot(skill, watch)
  -- On through the goal camera until the result takes the screen.
  wait_for(function()
    if node(probe) then watch() end
    return select(2, last_result()) > before
  end, 15, "the result")
  assert(checked > 100, ("%s: the card was seen on %d ticks of %d"):format(where, checked, ticks // 3))
  assert(seen_gauge, where .. ": the special gauge never showed on the card")
  assert(seen_banner or skill ~= "expert", where .. ": the goal banner never came into view")
  assert(sea_warming >= SEA_STRIP and sea_warming < math.huge,
    ("%s: the warm-up's close-up shows %.0f pixels past the wall's seaward edge"):format(where, sea_warming))
  assert(sea_racing >= SEA_STRIP, ("%s: a race view shows %.0f pixels past the wall's seaward edge"):format(where, sea_racing))
  table.sort(heights)
  local middle = heights[(#heights + 1) // 2] or 0
  assert(middle >= RACE_CLIMBER_HEIGHT,
    ("%s: the race views draw the climber %.0f pixels tall, less than %d"):format(where, middle, RACE_CLIMBER_HEIGHT))
  table.sort(flat)
  local flattest = flat[(#flat + 1) // 2] or 1
  assert(flattest <= FLAT_SHARE,
    ("%s: one flat colour takes %.0f%% of the open wall in the race views"):format(where, flattest * 100))
  -- The banner runs wider than the screen; the goal camera shows all of its height below the board.
  assert(not goal_view or (goal_view[2] >= 0 and goal_view[4] <= open_wall()[4]),
    where .. ": the goal camera ends with the banner cut, at " .. (goal_view and describe(goal_view) or ""))
  assert(banner_shaded <= BANNER_SHADE,
    ("%s: %.0f%% of the goal banner's and the top rail's paint lies in shade"):format(where, banner_shaded * 100))
  return seen_guide
end

flows.to_title()
-- With every special leap unlocked, the card holds the special gauge under the hearts, and is at its tallest.
store_special_actions((function()
  local ids = {}
  for _, row in ipairs(master_rows "spAction") do ids[#ids + 1] = row.id end
  return ids
end)())
for _, stage in ipairs { 306, 511, 613 } do
  for _, skill in ipairs { "expert", "average" } do
    local guided = climb(stage, skill)
    if stage == 511 and skill == "expert" then assert(guided, "the Extra wall's circle hold shows its guide") end
  end
end
