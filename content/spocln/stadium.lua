-- The climbing venue: a sea stack out in the harbour, with four painted walls of rising height (one shows, with the
-- stack grown to stand just above it) bolted to its seaward face; a landing of planks at its foot with the mats, the
-- stands and the boards; the open sea behind it with lesser stacks and boats, and the town on the shore behind the
-- watchers.
local geometry = require "spocln._geometry"
local lettering = require "lib.lettering"
local shapes = require "lib.shapes"
local town = require "lib.town"
local venue = require "lib.venue"
local C = require("lib.theme").color

local NO_SHADOW = { shadow = false }
local WIDTH = geometry.WALL_WIDTH
local DEPTH = 0.06
--- The panels: two across, each this tall, in four tones of painted blue and now and then a deeper one, with a grid of
--- bolt holes: t-nuts, each a dark hole in a ring of the panel's paint.
local PANEL = 0.45
local PANEL_COLORS = { "#2E9BC9", "#3AA9D6", "#2890BD", "#43B1DC" }
local DEEP_PANEL = "#2380B3"
local HOLES = { 5, 7 }
--- The height marks' lettering stands between the lane's middle and the column where the rivals' icons rise, 0.205
--- from it and 0.075 wide, which it ends short of; how tall it stands.
local MARK_END, MARK_HEIGHT = 0.118, 0.04

--- One painted panel with its centre at the origin: a lit top and left edge, a shaded bottom and right one, a sheen
--- of gloss across it, the bolt holes the holds are screwed into, a few grains of the sanded paint and the rubber that
--- shoes have left on it.
local function panel(width, color, roll)
  local inner_w, inner_h, edge = width - 0.012, PANEL - 0.012, 0.01
  -- The paint is lit from the upper left: it pales towards that corner and deepens towards the other.
  local lit, shaded = shapes.mix(color, C.white, 0.13), shapes.mix(color, C.ink, 0.14)
  local function tone(x, y) return shapes.mix(shaded, lit, math.min(1, math.max(0, 0.5 + y / inner_h * 0.8 - x / inner_w * 0.35))) end
  local parts = {
    shapes.quad{ size = { inner_w, inner_h } }:move(0, 0, -0.001):color(tone),
    shapes.quad{ size = { inner_w, edge } }:move(0, inner_h / 2 - edge / 2, -0.0013):color(shapes.mix(color, C.white, 0.35)):unshaded(),
    shapes.quad{ size = { edge, inner_h - edge } }:move(-inner_w / 2 + edge / 2, -edge / 2, -0.0013)
        :color(shapes.mix(color, C.white, 0.25)):unshaded(),
    shapes.quad{ size = { inner_w, edge } }:move(0, -inner_h / 2 + edge / 2, -0.0013):color(shapes.mix(color, C.ink, 0.35)):unshaded(),
    shapes.quad{ size = { edge, inner_h - edge } }:move(inner_w / 2 - edge / 2, edge / 2, -0.0013)
        :color(shapes.mix(color, C.ink, 0.25)):unshaded(),
  }
  -- The gloss: a broad pale band and a thin one beside it, slanting up across the panel.
  local x0, x1, rise = -inner_w / 2 + edge, inner_w / 2 - edge, inner_h * 0.3
  local low = roll(-0.3, 0.05) * inner_h
  local function band(from, thick)
    return shapes.polygon{ { x0, from }, { x1, from + rise }, { x1, from + rise + thick }, { x0, from + thick } }
  end
  parts[#parts + 1] = (band(low, inner_h * 0.16) + band(low + inner_h * 0.2, inner_h * 0.04)):move(0, 0, -0.0012)
      :color(shapes.mix(color, C.white, 0.14)):unshaded()
  local rings, holes, grains, scuffs = {}, {}, {}, {}
  for row = 0, HOLES[2] - 1 do
    for column = 0, HOLES[1] - 1 do
      local x, y = ((column + 0.5) / HOLES[1] - 0.5) * inner_w * 0.9, ((row + 0.5) / HOLES[2] - 0.5) * inner_h * 0.92
      rings[#rings + 1] = shapes.quad{ size = { 0.0105, 0.0105 } }:rotate(0, 0, 45):move(x, y, -0.0014)
      holes[#holes + 1] = shapes.quad{ size = { 0.0055, 0.0055 } }:rotate(0, 0, 45):move(x, y, -0.0016)
    end
  end
  for _ = 1, 3 do
    grains[#grains + 1] = shapes.quad{ size = { roll(0.03, 0.07), 0.006 } }
        :move(roll(-0.4, 0.4) * inner_w, roll(-0.4, 0.4) * inner_h, -0.0015)
  end
  for _ = 1, 2 do
    scuffs[#scuffs + 1] = shapes.quad{ size = { roll(0.025, 0.055), 0.007 } }:rotate(0, 0, roll(-35, 35))
        :move(roll(-0.38, 0.38) * inner_w, roll(-0.42, 0.1) * inner_h, -0.0015)
  end
  parts[#parts + 1] = shapes.merge(rings):color(shapes.mix(color, C.white, 0.22)):unshaded():detail()
  parts[#parts + 1] = shapes.merge(holes):color(shapes.mix(color, C.ink, 0.7)):unshaded():detail()
  parts[#parts + 1] = shapes.merge(grains):color(shapes.mix(color, C.white, 0.18)):unshaded():detail()
  parts[#parts + 1] = shapes.merge(scuffs):color(shapes.mix(color, C.ink, 0.32)):unshaded():detail()
  return shapes.merge(parts)
end

--- The painted lines that end the lane, inside the rails, broad enough to be seen from the race views as a climber
--- nears them (the warm-up's lesson names them); the volumes stand between them and the holds, which lie no further
--- than 0.3 from the lane's middle.
local LANE_LINE, LANE_LINE_WIDTH = 0.43, 0.03
local VOLUME_COLORS = { C.paper, C.saffron, C.coral, C.teal, C.plum }
local function volumes(top, roll)
  local parts = {}
  for y = 0.7, top - 0.35, PANEL * 0.6 do
    for _, side in ipairs{ -1, 1 } do
      if roll() < (side > 0 and 0.6 or 0.4) then
        local sides = ({ 3, 4, 4, 6 })[math.floor(roll(1, 4.99))]
        local radius = roll(0.04, 0.048)
        parts[#parts + 1] = shapes.cylinder{ radius = radius, top = radius * 0.35, height = 0.014, segments = sides }
            :rotate(-90, 0, roll(0, 90)):scale(1, roll(1, 1.5), 1)
            :move(side * 0.378, y + roll(-0.08, 0.08), -0.007)
            :color(VOLUME_COLORS[math.floor(roll(1, #VOLUME_COLORS + 0.99))])
      end
    end
  end
  return shapes.merge(parts)
end

--- The wall in its own frame: its face looks along -z, x runs across it and y up. It stands in a frame of saffron
--- rails, bolted by brackets to the rock behind it.
local function wall(height)
  local top = height + 0.22
  local roll = town.dice(math.floor(height * 10))
  local parts = {
    shapes.box{ size = { WIDTH, top, DEPTH } }:move(0, top / 2, DEPTH / 2):color(C.navy),
    shapes.box{ size = { WIDTH + 0.09, 0.05, DEPTH + 0.03 } }:move(0, top, DEPTH / 2):color(C.saffron),
  }
  for _, side in ipairs{ -1, 1 } do
    parts[#parts + 1] = shapes.box{ size = { 0.04, top, DEPTH + 0.03 }, round = 0.008 }
        :move(side * (WIDTH / 2 + 0.02), top / 2, DEPTH / 2 - 0.005):color(C.saffron)
    for y = 0.3, top - 0.1, 0.6 do
      parts[#parts + 1] = shapes.box{ size = { 0.05, 0.04, geometry.ROCK_GAP + 0.04 } }
          :move(side * (WIDTH / 2 - 0.06), y, DEPTH + geometry.ROCK_GAP / 2):color(C.slate)
      parts[#parts + 1] = shapes.disc{ radius = 0.008, segments = 6 }:move(side * (WIDTH / 2 + 0.02), y, -0.006)
          :color(C.brass):unshaded()
    end
  end
  local columns, rows = 2, math.floor(top / PANEL)
  local width = WIDTH / columns
  for row = 0, rows - 1 do
    for column = 0, columns - 1 do
      local color = (row * 2 + column) % 7 == 3 and DEEP_PANEL or PANEL_COLORS[(row * 3 + column) % #PANEL_COLORS + 1]
      parts[#parts + 1] = panel(width, color, roll):move((column + 0.5) * width - WIDTH / 2, (row + 0.5) * PANEL, 0)
    end
  end
  -- Volumes bolted on in the strips beside the rails that no route climbs through, and a painted line inside each rail
  -- where the lane ends.
  parts[#parts + 1] = volumes(top, roll)
  for _, side in ipairs{ -1, 1 } do
    parts[#parts + 1] = shapes.quad{ size = { LANE_LINE_WIDTH, top - 0.02 } }:move(side * LANE_LINE, top / 2, -0.0018):color(C.coral):unshaded()
  end
  -- The strip above the last whole row, below the goal.
  local rest = top - rows * PANEL
  if rest > 0.02 then
    parts[#parts + 1] = shapes.quad{ size = { WIDTH - 0.012, rest - 0.012 } }:move(0, rows * PANEL + rest / 2, -0.001):color(PANEL_COLORS[2])
  end
  -- Height marks every 5 m below the top, which the banner marks, and a saffron line at each. The lettering ends short
  -- of the column where the rivals' icons rise, left of the lane's middle as the screen sees it, so that an icon never
  -- hides a mark and the close race views, which show little of the wall's far side, read every one; a rival who has
  -- finished waits at the top.
  for metres = 5, math.floor(height * 10) - 5, 5 do
    local y, text = metres / 10, { tostring(metres) .. "M", height = MARK_HEIGHT }
    parts[#parts + 1] = shapes.quad{ size = { WIDTH, 0.008 } }:move(0, y, -0.002):color(C.saffron):unshaded()
    parts[#parts + 1] = lettering.text(text):move(-MARK_END + lettering.width(text) / 2, y + 0.03, -0.0025)
        :color(C.paper):unshaded()
  end
  -- The goal: a banner over the top.
  parts[#parts + 1] = shapes.box{ size = { WIDTH * 0.7, 0.12, 0.01 } }:move(0, top - 0.07, -0.006):color(C.coral)
  parts[#parts + 1] = lettering.text{ "GOAL", height = 0.08, width = WIDTH * 0.5 }:move(0, top - 0.07, -0.0125)
      :color(C.paper):unshaded()
  return shapes.merge(parts)
end

--- The bunting over the top. It is drawn apart and casts no shadow: its pennants hang a little before the wall, and
--- the low sun stretched their shade into ragged teeth down the rail and the banner.
local function bunting(height)
  local top = height + 0.22
  return venue.bunting{ from = { -WIDTH / 2 - 0.02, top + 0.12, -0.04 }, to = { WIDTH / 2 + 0.02, top + 0.12, -0.04 }, size = 0.05 }
end

--- The sea stack in the wall's frame: bands of sandstone piled to a grassy top a little above the wall's, with the
--- wall standing in a flat bay of its face. It reaches far to the screen's left and only just past the wall on the
--- right, where the sea and the sky show beyond it. A notch at the foot shows where the waves have worn it.
local STRATA = { "#F0C98C", "#E0A96A", "#F4D9A4", "#D39459", "#E8BC7E" }
local STACK = { left = -1.75, right = WIDTH / 2 + 0.2, back = 2.1 }
local function stack(height)
  local roll = town.dice(7 + math.floor(height))
  local top = height + 0.22
  local summit = top + 0.2
  local front = DEPTH + geometry.ROCK_GAP
  local cx, cz = (STACK.left + STACK.right) / 2, (front + STACK.back) / 2
  local hx, hz = (STACK.right - STACK.left) / 2, (STACK.back - front) / 2
  local function footprint(grow, seed_roll, jut)
    local points = {}
    for i = 0, 13 do
      local angle = -math.pi / 2 + i / 14 * 2 * math.pi
      local swell = grow * seed_roll(0.94, 1.04)
      -- A squarish outline, so that the face runs flat to its corners.
      local c, d = math.cos(angle), math.sin(angle)
      local x = cx + (c < 0 and -1 or 1) * math.abs(c) ^ 0.35 * hx * swell
      local z = cz + (d < 0 and -1 or 1) * math.abs(d) ^ 0.35 * hz * swell
      -- The bay that the wall stands in is flat, and the rock beside the wall comes no nearer than its face.
      if math.abs(x) < WIDTH / 2 + 0.1 then z = math.max(z, front) else z = math.max(z, front - 0.12) end
      x = math.min(x, STACK.right + (jut or 0))
      points[#points + 1] = { x, z }
    end
    points.depth = 1
    return points
  end
  local parts, y, band = {}, geometry.SEA, 0
  while y < summit - 0.05 do
    local thick = math.min(roll(0.28, 0.55), summit - y)
    -- Worn in at the waterline, and drawn back above the wall's top so that the summit does not hang over the goal.
    local grow = (y < 0.25 and 0.9 or y + thick > top and 0.8 or 1) * roll(0.97, 1.03)
    local jut = roll() < 0.35 and roll(0.04, 0.12) or 0
    parts[#parts + 1] = shapes.extrude(footprint(grow, roll, jut)):rotate(90, 0, 0):scale(1, thick, 1):move(0, y + thick / 2, 0)
        :color(y < 0.2 and "#8C6A4F" or STRATA[band % #STRATA + 1])
    -- Tufts of thrift and grass on some of the ledges, to the left of the wall where the rock shows.
    if band % 2 == 1 and y > 0.6 and y + thick < top then
      for _ = 1, 2 do
        local x = roll(STACK.left + 0.2, -WIDTH / 2 - 0.15)
        parts[#parts + 1] = shapes.sphere{ radius = roll(0.035, 0.06), segments = 6, rings = 3 }:scale(1.6, 0.7, 1)
            :move(x, y + thick, front - 0.06):color(roll() < 0.5 and C.turf or "#F28FB0")
      end
    end
    y, band = y + thick, band + 1
  end
  -- The grassy top, a flag on it and a little hut with its lamp.
  parts[#parts + 1] = shapes.extrude(footprint(0.82, roll)):rotate(90, 0, 0):scale(1, 0.06, 1):move(0, summit + 0.02, 0):color(C.turf)
  parts[#parts + 1] = town.house{ width = 0.36, height = 0.34, wall = C.paper, roof = C.coral }:move(cx - 0.35, summit + 0.06, cz + 0.3)
  parts[#parts + 1] = venue.flag{ height = 0.7, color = C.saffron }:move(STACK.left + 0.3, summit + 0.06, front + 0.2)
  return shapes.merge(parts)
end

--- Gulls in the air beside the stack at every height, which the climber passes on the way up. Under the waving cloth
--- material their wing tips beat, each bird on a beat of its own.
local function gulls(height)
  local roll, parts = town.dice(31 + math.floor(height)), {}
  for i = 1, math.floor(height * 1.2) do
    local phase = roll()
    local bird = town.gull{ size = roll(0.7, 1.1), phase = phase }
    local right = roll() < 0.7
    local x = right and roll(STACK.right + 0.06, STACK.right + 0.5) or roll(-WIDTH / 2 - 0.5, -WIDTH / 2 - 0.15)
    parts[#parts + 1] = bird:move(x, 0.6 + (i - roll(0.2, 0.8)) / math.floor(height * 1.2) * height, right and roll(-0.3, 0.8) or -0.3)
  end
  return shapes.merge(parts):outline(0)
end

local function on_wall(shape) return shape:rotate(0, 90, 0):move(geometry.FACE_X, 0, geometry.LANE_Z) end

--- Padded mats at the foot of the wall.
local function mats()
  local length = 0.5
  return shapes.merge{
    shapes.box{ size = { WIDTH + 0.2, 0.03, length }, round = 0.008 }:move(0, 0.015, -length / 2 - 0.005):color(C.coral),
    shapes.quad{ size = { WIDTH + 0.1, 0.01 } }:flat():move(0, 0.0305, -length + 0.03):color(C.paper):unshaded(),
  }:look(NO_SHADOW)
end

--- The block the climber stands on below the start hold, as high as the game stands it.
local START_BLOCK = 0.2574
local function start_block()
  return shapes.merge{
    shapes.box{ size = { 0.22, START_BLOCK, 0.12 }, round = 0.01 }:move(0, START_BLOCK / 2, -0.075):color(C.saffron),
    lettering.text{ "START", height = 0.035, width = 0.18 }:move(0, START_BLOCK * 0.55, -0.1355):color(C.ink):unshaded(),
  }
end

--- How far either side of the lane the stands face it.
local STANDS = 1.2
--- The landing at the stack's foot: planks on a stone quay over the sea, from the foot of the wall out toward the
--- watchers, x from 1.7 to the rock.
local LANDING = { near = 1.7, far = geometry.FACE_X + 0.16, half = 2.3 }

local function landing()
  local length, middle = LANDING.far - LANDING.near, (LANDING.far + LANDING.near) / 2
  local z, parts = geometry.LANE_Z, {}
  parts[#parts + 1] = shapes.box{ size = { length, 0.04, LANDING.half * 2 } }:move(middle, -0.02, z):color("#C99A66")
  for plank = 1, math.floor(LANDING.half * 2 / 0.18) - 1 do
    parts[#parts + 1] = shapes.quad{ size = { length, 0.006 } }:flat():rotate(0, 0, 0)
        :move(middle, 0.0005, z - LANDING.half + plank * 0.18):color("#9C7046"):unshaded()
  end
  -- The quay's stones down to the water, and the piles and ropes along its edge.
  parts[#parts + 1] = shapes.box{ size = { length + 0.1, -geometry.SEA, LANDING.half * 2 + 0.1 } }
      :move(middle, geometry.SEA / 2 - 0.04, z):color(C.mist)
  for _, side in ipairs{ -1, 1 } do
    for k = 0, 5 do
      parts[#parts + 1] = shapes.cylinder{ radius = 0.035, height = 0.36, segments = 6 }
          :move(LANDING.near + 0.05 + k * (length - 0.3) / 5, 0.02, z + side * (LANDING.half + 0.04)):color(C.wood)
    end
  end
  for k = 0, 4 do
    parts[#parts + 1] = shapes.cylinder{ radius = 0.035, height = 0.36, segments = 6 }
        :move(LANDING.near - 0.04, 0.02, z - LANDING.half + k * LANDING.half / 2):color(C.wood)
  end
  return shapes.merge(parts)
end

--- Stands either side of the wall, facing the lane, and boards along the foot.
local function surroundings()
  local parts = {}
  for _, side in ipairs{ -1, 1 } do
    local z = geometry.LANE_Z + side * STANDS
    parts[#parts + 1] = venue.stand{ length = 1.6, rows = 5, seed = side + 3 }:rotate(0, side > 0 and 0 or 180, 0)
        :move(3.7, 0, z + side * 0.05)
    parts[#parts + 1] = venue.boards{ length = 1.6 }:rotate(0, side > 0 and 0 or 180, 0):move(3.7, 0, z - side * 0.02)
    parts[#parts + 1] = venue.flag{ height = 0.9, color = side > 0 and C.teal or C.coral }
        :move(geometry.FACE_X - 0.05, 0, geometry.LANE_Z + side * (WIDTH / 2 + 0.14))
  end
  return shapes.merge(parts)
end

--- A lesser stack out at sea, `height` tall: thin bands of one ragged outline that narrows and leans as it rises, each a
--- little wider than the one above so that small ledges step up its sides, with now and then a band that juts, on a skirt
--- of fallen boulders and with grass on top.
local function far_stack(height, radius, seed)
  local roll, parts, y = town.dice(seed), {}, geometry.SEA
  local lean_x, lean_z = roll(-0.25, 0.25) * radius, roll(-0.25, 0.25) * radius
  local SIDES = 11
  local shape = {}
  for i = 1, SIDES do shape[i] = { angle = (i - 1) / SIDES * 2 * math.pi + roll(-0.18, 0.18), reach = roll(0.7, 1.15) } end
  local function outline(r, cx, cz)
    local points = {}
    for _, corner in ipairs(shape) do
      local reach = r * corner.reach * roll(0.93, 1.05)
      points[#points + 1] = { cx + math.cos(corner.angle) * reach, cz + math.sin(corner.angle) * reach }
    end
    points.depth = 1
    return points
  end
  local r, rise = radius, 0
  while y < height - 0.05 do
    local thick = math.min(roll(0.18, 0.42), height - y)
    rise = (y + thick / 2 - geometry.SEA) / (height - geometry.SEA)
    -- Worn in at the waterline; above it the rock narrows towards a crown of a little over a third of its foot.
    local narrowing = (y < 0.05 and 0.86 or 1) * (1 - 0.62 * rise ^ 1.3) * (roll() < 0.15 and 1.12 or roll(0.95, 1))
    r = radius * narrowing
    parts[#parts + 1] = shapes.extrude(outline(r, lean_x * rise, lean_z * rise)):rotate(90, 0, 0):scale(1, thick, 1)
        :move(0, y + thick / 2, 0):color(STRATA[#parts % #STRATA + 1])
    y = y + thick
  end
  parts[#parts + 1] = shapes.extrude(outline(r * 0.92, lean_x, lean_z)):rotate(90, 0, 0):scale(1, 0.06, 1)
      :move(0, height + 0.03, 0):color(C.turf)
  for _ = 1, 3 do
    local angle = roll(0, 2 * math.pi)
    parts[#parts + 1] = shapes.sphere{ radius = radius * roll(0.18, 0.3), segments = 6, rings = 3 }:scale(1.3, 0.8, 1)
        :move(math.cos(angle) * radius * 1.05, geometry.SEA + 0.05, math.sin(angle) * radius * 1.05):color("#8C6A4F")
  end
  return shapes.merge(parts)
end

--- A little sailing boat, its bow toward +x.
local function boat(sail)
  local hull = shapes.box{ size = { 0.9, 0.18, 0.32 }, round = 0.08 }:scale(1, 1, 1):move(0, 0.05, 0):color(C.paper)
  local stripe = shapes.box{ size = { 0.92, 0.04, 0.34 } }:move(0, 0.1, 0):color(C.coral)
  local mast = shapes.cylinder{ radius = 0.015, height = 0.9, segments = 5 }:move(0, 0.55, 0):color(C.wood)
  local cloth = shapes.polygon{ { 0, 0 }, { 0.5, 0 }, { 0, 0.75 } }:move(0.03, 0.2, 0):color(sail):two_sided()
  return shapes.merge{ hull, stripe, mast, cloth:rotate(0, 90, 0) + cloth }
end

--- How far round the lesser stacks, the boats and the lighthouse are turned, in degrees, into the strip of sea that
--- the race views show past the wall's seaward edge (their slant is the tuning's `SLANT`).
local FAR_TURN = 21

--- What lies round the landing: the open sea to the east behind the stack with lesser stacks, boats and a
--- lighthouse on a far rock; the harbour town on the shore behind the watchers and along the two sides.
local function harbour()
  local near = {
    -- Most of it lies where the race views look past the wall's seaward edge, some 55 degrees right of the lane.
    far_stack(1.4, 0.5, 4):move(17, 0, -14), far_stack(3.2, 0.9, 3):move(22, 0, -20),
    far_stack(4.5, 1.3, 5):move(33, 0, -29), far_stack(2.2, 0.8, 6):move(19, 0, -11),
    -- and one further round, beyond the flag of the warm-up's close-up.
    far_stack(2.8, 1, 7):move(14, 0, -21.5),
    boat(C.saffron):rotate(0, -20, 0):move(10.8, geometry.SEA, -6.2), boat(C.teal):rotate(0, 160, 0):move(13.5, geometry.SEA, -9.6),
    boat(C.coral):rotate(0, 70, 0):move(20, geometry.SEA, -15.5), boat(C.paper):rotate(0, 120, 0):move(10, geometry.SEA, -0.1),
    shapes.cylinder{ radius = 2.4, top = 1.6, height = 1.2, segments = 9 }:move(27, geometry.SEA + 0.6, -25):color("#D39459"),
    town.lighthouse{ height = 3.2 }:move(27, geometry.SEA + 1.2, -25),
  }
  local shore = {
    town.street{ length = 14, seed = 11 }:rotate(0, -90, 0):move(-5.5, 0, geometry.LANE_Z),
    town.street{ length = 10, seed = 12 }:move(-1, 0, 8.5),
    town.street{ length = 10, seed = 13 }:rotate(0, 180, 0):move(-1, 0, -5.5),
    town.clock_tower{ height = 3.1 }:move(-7, 0, 4),
  }
  local ground = {
    shapes.quad{ size = { 8, 24 } }:flat():move(-6, 0, geometry.LANE_Z):color("#F3DFB2"),
    shapes.quad{ size = { 12, 5 } }:flat():move(-1, 0, 10):color("#F3DFB2"),
    shapes.quad{ size = { 12, 5 } }:flat():move(-1, 0, -7):color("#F3DFB2"),
  }
  local sea = shapes.disc{ radius = 900, segments = 24 }:flat():move(0, geometry.SEA, 0)
  return {
    shapes.merge(shore):look{ material = "Materials/Town", shadow = false }:scenery{ name = "Town", cell = 6 },
    shapes.merge{ shapes.merge(near):rotate(0, FAR_TURN, 0):look(NO_SHADOW), shapes.merge(ground):look(NO_SHADOW),
      town.horizon{ radius = 45, seed = 2, sea = { 25, 155 } }, sea:look{ material = "Materials/Sea", shadow = false } }
        :scenery{ name = "Horizon", cell = false },
  }
end

--- The foam where the waves break round the stack's foot.
local function foam()
  local front = DEPTH + geometry.ROCK_GAP
  local cx, cz = (STACK.left + STACK.right) / 2, (front + STACK.back) / 2
  return shapes.disc{ radius = 1, inner = 0.86, segments = 20 }:flat()
      :scale((STACK.right - STACK.left) / 2 * 1.12, 1, (STACK.back - front) / 2 * 1.3):move(cx, geometry.SEA + 0.012, cz)
      :color(C.white):unshaded()
end

local assets = {}

local harbour_nodes = harbour()
assets["Scenes/StadiumQZH_spocln01"] = { type = "Template", root = { name = "ClimbingVenue", children = {
  { name = "Arena", children = {
    shapes.merge{ landing(), on_wall(mats()), on_wall(start_block()), surroundings(), on_wall(foam()):look(NO_SHADOW) }
        :scenery{ name = "Ground", cell = 2.5 },
    harbour_nodes[1], harbour_nodes[2], venue.sky(),
  } },
} } }

local walls = {}
for index, height in ipairs(geometry.HEIGHTS) do
  walls[index] = { name = ("Wall%03d"):format(math.floor(height * 10 + 0.5)), active = index == 1, children = {
    on_wall(wall(height)):node{ name = "Panels" },
    on_wall(bunting(height)):node{ name = "Bunting", shadow = false },
    on_wall(stack(height)):node{ name = "Stack", shadow = false },
    on_wall(gulls(height)):node{ name = "Gulls", material = "Materials/Cloth", shadow = false },
  } }
end

venue.add_stadium_root(assets, { sport = "Spocln",
  boss = { position = { 4.2, 0, geometry.LANE_Z - 0.35 }, rotation = { 0, 0, 0 } },
  { name = "Climbing", components = { { type = "SpoclnStadiumRoot", m_StartPosition = "StartPosition",
      m_Wall = { "Walls/Wall025", "Walls/Wall050", "Walls/Wall075", "Walls/Wall100" } } },
    children = {
      { name = "StartPosition", position = { geometry.WALL_X, 0, geometry.LANE_Z } },
      { name = "Walls", children = walls },
    } },
  { name = "SpoclnStart01", position = { geometry.WALL_X - 0.012, START_BLOCK, geometry.LANE_Z }, rotation = { 0, 90, 0 } },
})

return assets
