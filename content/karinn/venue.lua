-- The karate hall: a square mat of teal tatami inside a saffron border, the two fighters' marks in coral and
-- paper, a judges' table and stands round it, open to the south where the cameras stand. One unit is ten metres:
-- the fighting area is 8 m square, its border 1 m wide, and the fighters start 3 m apart along x.
local shapes = require "lib.shapes"
local venue = require "lib.venue"
local C = require("lib.theme").color

local NO_SHADOW = { shadow = false }
local AREA, BORDER = 0.8, 0.1
local START = 0.15

--- The mat: tatami in a checker of two teals, the border, the starting lines and the referee's mark.
local function mat()
  local parts = {}
  local tiles, size = 8, AREA / 8
  for i = 0, tiles - 1 do
    for j = 0, tiles - 1 do
      parts[#parts + 1] = shapes.quad { size = { size - 0.001, size - 0.001 } }:flat()
          :move(-AREA / 2 + (i + 0.5) * size, venue.LIFT * 2, -AREA / 2 + (j + 0.5) * size)
          :color((i + j) % 2 == 0 and C.teal or "#109A8B")
    end
  end
  local whole = AREA + 2 * BORDER
  parts[#parts + 1] = venue.patch { size = { whole, whole }, color = C.saffron }:move(0, venue.LIFT, 0)
  -- The hall's boards round the mat.
  parts[#parts + 1] = venue.patch { size = { 1.6, 1.6 }, color = "#E8B979" }:move(0, venue.LIFT / 3, 0)
  -- The fighters' lines: coral for the user, paper for the opponent; the referee's short line behind them.
  parts[#parts + 1] = shapes.quad { size = { 0.01, 0.1 } }:flat():move(-START, venue.LIFT * 3, 0):color(C.coral)
  parts[#parts + 1] = shapes.quad { size = { 0.01, 0.1 } }:flat():move(START, venue.LIFT * 3, 0):color(C.paper)
  parts[#parts + 1] = shapes.quad { size = { 0.06, 0.01 } }:flat():move(0, venue.LIFT * 3, -0.2):color(C.paper)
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

local function surroundings()
  local parts = {}
  for _, side in ipairs { -1, 1 } do
    parts[#parts + 1] = venue.flag { height = 0.5, color = side > 0 and C.plum or C.coral }:move(side * 0.72, 0, -0.72)
    parts[#parts + 1] = venue.flag { height = 0.5, color = side > 0 and C.saffron or C.teal }:move(side * 0.72, 0, 0.72)
  end
  return shapes.merge(parts)
end

local assets = {}
-- The bout's view stands beyond the south side, where boards would show their backs along the foot of the screen.
local hall = venue.arena { name = "KarateHall", size = { 1.6, 1.6 }, turf = false, open = { south = true },
  unboarded = { south = true }, rows = 6,
  seed = 23, field = mat() + table_():rotate(0, 180, 0):move(0, 0, 0.62) + surroundings() }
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
      locator("Referee", { 0, 0, 0.16 }, { 0, 180, 0 }),
      locator("StartL", { -START, 0, 0 }, { 0, 90, 0 }), locator("StartR", { START, 0, 0 }, { 0, -90, 0 }),
    } },
})

return assets
