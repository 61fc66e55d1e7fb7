-- The climbing venue: four painted walls of rising height (one shows), mats at their foot, stands, boards and
-- bunting round them, and the harbour town beyond.
local geometry = require "spocln._geometry"
local lettering = require "lib.lettering"
local shapes = require "lib.shapes"
local venue = require "lib.venue"
local C = require("lib.theme").color

local NO_SHADOW = { shadow = false }
local PANEL = 0.26
local WIDTH = geometry.WALL_WIDTH
local DEPTH = 0.06
local PANEL_COLORS = { "#2E9BC9", "#3AA9D6", "#2890BD", "#43B1DC" }
--- How far from the lane's middle the height marks' lettering ends: the rivals' icons, 0.1 wide, rise 0.205 from it.
local MARK_END = 0.265

--- The wall in its own frame: its face looks along -z, x runs across it and y up.
local function wall(height)
  local top = height + 0.22
  local parts = {
    shapes.box{ size = { WIDTH + 0.05, top, DEPTH } }:move(0, top / 2, DEPTH / 2):color(C.navy),
    shapes.box{ size = { WIDTH + 0.09, 0.05, DEPTH + 0.03 } }:move(0, top, DEPTH / 2):color(C.saffron),
  }
  local columns, rows = math.floor(WIDTH / PANEL + 0.5), math.floor(top / PANEL)
  local width = WIDTH / columns
  for row = 0, rows - 1 do
    for column = 0, columns - 1 do
      local color = PANEL_COLORS[(row + column * 3) % #PANEL_COLORS + 1]
      local x, y = (column + 0.5) * width - WIDTH / 2, (row + 0.5) * PANEL
      parts[#parts + 1] = shapes.quad{ size = { width - 0.006, PANEL - 0.006 } }:move(x, y, -0.001):color(color):unshaded()
      parts[#parts + 1] = shapes.quad{ size = { 0.008, 0.008 } }:move(x - width * 0.25, y + PANEL * 0.25, -0.0015)
          :color(C.ink):unshaded():detail()
      parts[#parts + 1] = shapes.quad{ size = { 0.008, 0.008 } }:move(x + width * 0.25, y - PANEL * 0.25, -0.0015)
          :color(C.ink):unshaded():detail()
    end
  end
  -- Painted bands that slant across the wall, so that a climb is seen to rise.
  local BANDS = { C.coral, C.teal, C.saffron, C.plum }
  for band = 0, math.floor(top / 1.1) do
    local y, slope, half = 0.55 + band * 1.1, 0.22 * (band % 2 == 0 and 1 or -1), WIDTH / 2
    parts[#parts + 1] = shapes.polygon{ { -half, y - slope }, { half, y + slope }, { half, y + slope + 0.07 }, { -half, y - slope + 0.07 } }
        :move(0, 0, -0.0012):color(BANDS[band % #BANDS + 1]):unshaded()
  end
  -- Height marks every 5 m below the top, which the banner marks, and a saffron line at each. The lettering ends short
  -- of the column where the rivals' icons rise, left of the lane's middle as the screen sees it, so that an icon never
  -- hides a mark; a rival who has finished waits at the top.
  for metres = 5, math.floor(height * 10) - 5, 5 do
    local y, text = metres / 10, { tostring(metres) .. "M", height = 0.05 }
    parts[#parts + 1] = shapes.quad{ size = { WIDTH, 0.008 } }:move(0, y, -0.002):color(C.saffron):unshaded()
    parts[#parts + 1] = lettering.text(text):move(-MARK_END - lettering.width(text) / 2, y + 0.035, -0.0025)
        :color(C.paper):unshaded()
  end
  -- The goal: a banner over the top.
  parts[#parts + 1] = shapes.box{ size = { WIDTH * 0.7, 0.12, 0.01 } }:move(0, top - 0.07, -0.006):color(C.coral)
  parts[#parts + 1] = lettering.text{ "GOAL", height = 0.08, width = WIDTH * 0.5 }:move(0, top - 0.07, -0.0125)
      :color(C.paper):unshaded()
  parts[#parts + 1] = venue.bunting{ from = { -WIDTH / 2 - 0.02, top + 0.12, -0.04 }, to = { WIDTH / 2 + 0.02, top + 0.12, -0.04 },
    size = 0.05 }
  return shapes.merge(parts)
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

--- Stands either side of the wall, facing the lane, and boards along the foot.
local function surroundings()
  local parts = {}
  for _, side in ipairs{ -1, 1 } do
    local z = geometry.LANE_Z + side * (WIDTH / 2 + 0.55)
    parts[#parts + 1] = venue.stand{ length = 1.6, rows = 5, seed = side + 3 }:rotate(0, side > 0 and 0 or 180, 0)
        :move(3.7, 0, z + side * 0.05)
    parts[#parts + 1] = venue.boards{ length = 1.6 }:rotate(0, side > 0 and 0 or 180, 0):move(3.7, 0, z - side * 0.02)
    parts[#parts + 1] = venue.flag{ height = 0.9, color = side > 0 and C.teal or C.coral }
        :move(geometry.FACE_X - 0.05, 0, geometry.LANE_Z + side * (WIDTH / 2 + 0.12))
  end
  return shapes.merge(parts)
end

local assets = {}

assets["Scenes/StadiumQZH_spocln01"] = { type = "Template", root = { name = "ClimbingVenue", children = {
  venue.arena{ name = "Arena", size = { 3, 4.4 }, position = { 3.3, 0, geometry.LANE_Z }, open = { east = true, north = true, south = true },
    field = shapes.merge{ venue.patch{ size = { 2.6, 1.6 }, color = C.sand }:move(0.5, 0, 0), on_wall(mats()):move(-3.3, 0, -geometry.LANE_Z),
      on_wall(start_block()):move(-3.3, 0, -geometry.LANE_Z),
      surroundings():move(-3.3, 0, -geometry.LANE_Z) } },
} } }

local walls = {}
for index, height in ipairs(geometry.HEIGHTS) do
  walls[index] = on_wall(wall(height)):node{ name = ("Wall%03d"):format(math.floor(height * 10 + 0.5)), active = index == 1 }
end

venue.add_stadium_root(assets, { sport = "Spocln",
  boss = { position = { 4.2, 0, geometry.LANE_Z - 0.35 }, rotation = { 0, -90, 0 } },
  { name = "Climbing", components = { { type = "SpoclnStadiumRoot", m_StartPosition = "StartPosition",
      m_Wall = { "Walls/Wall025", "Walls/Wall050", "Walls/Wall075", "Walls/Wall100" } } },
    children = {
      { name = "StartPosition", position = { geometry.WALL_X, 0, geometry.LANE_Z } },
      { name = "Walls", children = walls },
    } },
  { name = "SpoclnStart01", position = { geometry.WALL_X - 0.012, START_BLOCK, geometry.LANE_Z }, rotation = { 0, 90, 0 } },
})

return assets
