-- The karate hall: a square mat of teal tatami inside a saffron border, the two fighters' marks in coral and
-- paper, a judges' table and stands round it, open to the south where the cameras stand. One unit is ten metres:
-- the fighting area is 8 m square, its border 1 m wide, and the fighters start 3 m apart along x. The hall runs long
-- along x, so that the bout's view, which looks across the mat from the south, sees stands and not the hall's corner
-- past the fighters; the referee walks a bridge over the judges' table.
local shapes = require "lib.shapes"
local venue = require "lib.venue"
local C = require("lib.theme").color

local NO_SHADOW = { shadow = false }
local AREA, BORDER = 0.8, 0.1
local START = 0.15
local HALL = { 2.8, 1.6 }
--- The mat stands this high on the boards, no higher than the fighters' soles sink into it.
local MAT_TOP = 0.0006

--- One tatami, its sheen a light corner fading across it to the far one.
local function tatami(size, color, light)
  return shapes.quad { size = { size, size } }:color(function(x, y)
    return shapes.mix(color, light, math.max(0, (y - x) / (2 * size) + 0.5) ^ 2)
  end):flat()
end

--- The mat: tatami in a checker of two teals with a sheen, the border with its inked edges on a low slab, the
--- starting lines and the corner marks. The referee walks his bridge over the judges' table, so no mark of his lies
--- on the mat.
local function mat()
  local parts = {}
  local tiles, size = 8, AREA / 8
  for i = 0, tiles - 1 do
    for j = 0, tiles - 1 do
      local even = (i + j) % 2 == 0
      parts[#parts + 1] = tatami(size - 0.0028, even and C.teal or "#109A8B", even and "#5FD8C8" or "#3CC0AE")
          :move(-AREA / 2 + (i + 0.5) * size, MAT_TOP + venue.LIFT * 2, -AREA / 2 + (j + 0.5) * size)
    end
  end
  local whole = AREA + 2 * BORDER
  -- The seams between the tatami, dark under them, and the slab with the border on top.
  parts[#parts + 1] = venue.patch { size = { AREA, AREA }, color = "#0B6F66" }:move(0, MAT_TOP + venue.LIFT, 0)
  parts[#parts + 1] = shapes.box { size = { whole, MAT_TOP, whole } }:move(0, MAT_TOP / 2, 0):color(C.saffron)
  local edges = {}
  for _, inset in ipairs { { AREA / 2 + 0.004, C.ink, 0.005 }, { whole / 2 - 0.012, "#E0921A", 0.01 } } do
    local h, color, width = inset[1], inset[2], inset[3]
    edges[#edges + 1] = venue.line { { -h, -h }, { h, -h }, { h, h }, { -h, h }, { -h, -h }, width = width, color = color }
  end
  -- The corner marks of the fighting area, in paper on the border.
  for _, cx in ipairs { -1, 1 } do
    for _, cz in ipairs { -1, 1 } do
      local x, z = cx * (AREA / 2 + BORDER / 2), cz * (AREA / 2 + BORDER / 2)
      edges[#edges + 1] = venue.line { { x - cx * 0.03, z }, { x, z }, { x, z - cz * 0.03 }, width = 0.006, color = C.paper }
    end
  end
  parts[#parts + 1] = shapes.merge(edges):move(0, MAT_TOP + venue.LIFT * 2, 0)
  -- The hall's boards round the mat.
  parts[#parts + 1] = venue.patch { size = HALL, color = "#E8B979" }:move(0, venue.LIFT / 3, 0)
  -- The fighters' lines: coral for the user, paper for the opponent.
  local lines = MAT_TOP + venue.LIFT * 3
  parts[#parts + 1] = shapes.quad { size = { 0.012, 0.1 } }:flat():move(-START, lines, 0):color(C.coral)
  parts[#parts + 1] = shapes.quad { size = { 0.012, 0.1 } }:flat():move(START, lines, 0):color(C.paper)
  return shapes.merge(parts):look(NO_SHADOW)
end

--- The judges' table at the north edge, with its bench and the two score flags.
local function table_()
  local parts = {
    shapes.box { size = { 0.3, 0.075, 0.06 }, round = 0.004 }:move(0, 0.0375, 0):color(C.navy),
    shapes.box { size = { 0.3, 0.006, 0.064 } }:move(0, 0.078, 0):color(C.paper),
    shapes.box { size = { 0.32, 0.04, 0.03 }, round = 0.003 }:move(0, 0.02, -0.06):color(C.wood),
  }
  for _, side in ipairs { -1, 1 } do
    parts[#parts + 1] = shapes.cylinder { radius = 0.002, height = 0.06, segments = 5 }
        :move(side * 0.12, 0.11, 0):color(C.ink)
    parts[#parts + 1] = shapes.box { size = { 0.03, 0.02, 0.002 } }:move(side * 0.12 + side * 0.016, 0.13, 0)
        :color(side < 0 and C.coral or C.paper)
  end
  return shapes.merge(parts)
end

--- Flags at the hall's far corners, clear of the bout's view across the mat, and bunting strung between them high
--- over the judges' table, which the bout's view sees across the stands over the fighters' heads.
local function surroundings()
  local parts = {}
  for i, x in ipairs { -1.34, 1.34 } do
    parts[#parts + 1] = venue.flag { height = 0.5, color = i == 1 and C.teal or C.plum, phase = i * 0.4 }:move(x, 0, 0.72)
  end
  parts[#parts + 1] = venue.bunting { from = { -1.34, 0.47, 0.72 }, to = { 1.34, 0.47, 0.72 }, size = 0.05 }
  return shapes.merge(parts)
end

--- The referee's bridge along the mat's north edge, over the judges' table: the referee robot walks its deck above
--- the fighters' heads, so that the bout's view sees him whole over them however close they fight. Behind him runs
--- only a slim banner of festival panels along the deck and an open rail on thin posts, so that the stands and their
--- crowd read through it behind the bout. Its deck is this high.
local BRIDGE = { top = 0.32, z = 0.55, half = 0.5 }
local BANNER = { height = 0.026, panels = 10, colors = { C.coral, C.saffron, C.teal, C.plum } }
local RAIL = 0.07
local function bridge()
  local top, half = BRIDGE.top, BRIDGE.half
  local back = 0.044
  local parts = {
    shapes.box { size = { 2 * half, 0.014, 0.08 }, round = 0.003 }:move(0, top - 0.007, 0):color(C.wood),
    shapes.box { size = { 2 * half, 0.018, 0.004 } }:move(0, top - 0.009, -0.041):color(C.saffron),
    -- The banner's ink backing, its panels laid just before it, and the rail along the top.
    shapes.box { size = { 2 * half, BANNER.height + 0.004, 0.006 } }:move(0, top + BANNER.height / 2, back):color(C.ink),
    shapes.box { size = { 2 * half + 0.01, 0.007, 0.01 }, round = 0.002 }:move(0, top + RAIL, back):color(C.saffron),
  }
  local width = 2 * half / BANNER.panels
  for i = 1, BANNER.panels do
    parts[#parts + 1] = shapes.quad { size = { width - 0.004, BANNER.height - 0.002 } }
        :move(-half + (i - 0.5) * width, top + BANNER.height / 2, back - 0.0035)
        :color(BANNER.colors[(i - 1) % #BANNER.colors + 1])
  end
  -- The rail's posts stand on the banner, one at each panel's seam.
  for i = 0, BANNER.panels do
    parts[#parts + 1] = shapes.box { size = { 0.004, RAIL - BANNER.height, 0.004 } }
        :move(-half + i * width, top + (RAIL + BANNER.height) / 2, back):color(C.ink)
  end
  for _, x in ipairs { -half, -half / 2, half / 2, half } do
    local post = math.abs(x) == half and 0.022 or 0.01
    parts[#parts + 1] = shapes.box { size = { post, top, post } }:move(x, top / 2, 0):color(C.navy)
  end
  return shapes.merge(parts):move(0, 0, BRIDGE.z)
end

local assets = {}
-- The bout's view stands beyond the south side, where boards would show their backs along the foot of the screen.
local hall = venue.arena { name = "KarateHall", size = HALL, turf = false, open = { south = true },
  unboarded = { south = true }, rows = 6,
  seed = 23, field = mat() + table_():rotate(0, 180, 0):move(0, 0, 0.62) + surroundings() }
hall.children[#hall.children + 1] = bridge():scenery { name = "RefereeBridge", cell = false }
assets["Scenes/StadiumQZL_karinn01"] = { type = "Template", root = hall }

--- The five places that the bout looks up: the mat's ends, the referee's spot and the two starts, each facing
--- the other fighter.
local function locator(name, position, rotation) return { name = name, position = position, rotation = rotation } end
venue.add_stadium_root(assets, { sport = "Karinn",
  boss = { position = { -0.5, 0, -0.35 }, rotation = { 0, 140, 0 } },
  { name = "Mat", components = { { type = "KarinnStadiumRoot", m_OutsidePositionL = "OutsideL",
      m_OutsidePositionR = "OutsideR", m_RefereePosition = "Referee", m_StartPositionL = "StartL",
      m_StartPositionR = "StartR" } },
    children = {
      locator("OutsideL", { -AREA / 2 - BORDER / 2, 0, 0 }), locator("OutsideR", { AREA / 2 + BORDER / 2, 0, 0 }),
      locator("Referee", { 0, BRIDGE.top, BRIDGE.z }, { 0, 180, 0 }),
      locator("StartL", { -START, 0, 0 }, { 0, 90, 0 }), locator("StartR", { START, 0, 0 }, { 0, -90, 0 }),
    } },
})

return assets
