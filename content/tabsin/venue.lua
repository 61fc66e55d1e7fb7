-- The table-tennis hall: a teal table 2.74 m long and 1.525 m wide (one unit is ten metres), its top 76 cm up, along
-- z with the user's end at +z, a net across its middle, barriers round the playing space, an umpire's chair, a
-- court-side score board with four flip digits, and stands on three sides, open to the south on the harbour town.
local shapes = require "lib.shapes"
local venue = require "lib.venue"
local C = require("lib.theme").color

local NO_SHADOW = { shadow = false }
local HALF_LENGTH, HALF_WIDTH, TOP = 0.137, 0.07625, 0.076
local NET_HEIGHT = 0.01525

--- The hall's floor: a red sports floor inside a band of boards.
local function floor()
  local boards = {}
  for i = -6, 6 do
    boards[#boards + 1] = shapes.quad { size = { 0.2, 2.4 } }:flat():move(i * 0.2, 0.0002, 0)
        :color(i % 2 == 0 and "#E8B979" or "#DDAA6B")
  end
  return shapes.merge {
    shapes.merge(boards),
    venue.patch { size = { 0.7, 1.1 }, color = "#C2503A" }:move(0, 0.0006, 0),
    venue.line { { -0.35, -0.55 }, { 0.35, -0.55 }, { 0.35, 0.55 }, { -0.35, 0.55 }, { -0.35, -0.55 }, width = 0.004,
      color = C.paper }:move(0, 0.0008, 0),
  }:look(NO_SHADOW)
end

--- Low blue barriers with the town's name, round the playing space but for the camera's end.
local function barriers()
  local parts = {}
  local function panel(x, z, yaw, length)
    parts[#parts + 1] = shapes.box { size = { length, 0.03, 0.004 }, round = 0.001 }:move(0, 0.015, 0):color(C.navy)
        :rotate(0, yaw, 0):move(x, 0, z)
    parts[#parts + 1] = shapes.box { size = { length * 0.8, 0.012, 0.005 } }:move(0, 0.017, 0):color(C.saffron)
        :rotate(0, yaw, 0):move(x, 0, z)
  end
  for k = -3, 3 do panel(k * 0.1, -0.52, 0, 0.095) end
  for _, side in ipairs { -1, 1 } do
    for k = -5, 4 do panel(side * 0.34, k * 0.1 + 0.05, 90, 0.095) end
  end
  return shapes.merge(parts)
end

--- The table: a teal top with white edges and centre line, a dark apron, and folding legs.
local function table_model()
  local lines = {}
  local function line(points) points.width = 0.002 ; points.color = C.paper ; lines[#lines + 1] = venue.line(points) end
  line { { -HALF_WIDTH, -HALF_LENGTH }, { HALF_WIDTH, -HALF_LENGTH }, { HALF_WIDTH, HALF_LENGTH }, { -HALF_WIDTH, HALF_LENGTH },
    { -HALF_WIDTH, -HALF_LENGTH } }
  line { { 0, -HALF_LENGTH }, { 0, HALF_LENGTH } }
  local parts = {
    shapes.box { size = { 2 * HALF_WIDTH, 0.003, 2 * HALF_LENGTH } }:move(0, TOP - 0.0015, 0):color("#127A8C"),
    shapes.box { size = { 2 * HALF_WIDTH - 0.004, 0.006, 2 * HALF_LENGTH - 0.004 } }:move(0, TOP - 0.006, 0):color(C.ink),
    shapes.merge(lines):move(0, TOP + 0.0002, 0),
  }
  for _, x in ipairs { -1, 1 } do
    for _, z in ipairs { -1, 1 } do
      parts[#parts + 1] = shapes.box { size = { 0.004, TOP - 0.006, 0.004 } }:move(x * (HALF_WIDTH - 0.01), (TOP - 0.006) / 2, z * (HALF_LENGTH - 0.03))
          :color(C.slate)
    end
    parts[#parts + 1] = shapes.box { size = { 0.003, 0.003, 2 * HALF_LENGTH - 0.06 } }:move(x * (HALF_WIDTH - 0.01), 0.02, 0):color(C.slate)
  end
  -- The net: a dark mesh band with a paper tape, on two clamp posts that stand out past the sides.
  local post = 0.0915
  parts[#parts + 1] = shapes.box { size = { 2 * post, NET_HEIGHT - 0.002, 0.0008 } }:move(0, TOP + (NET_HEIGHT - 0.002) / 2, 0):color("#2C3357")
  parts[#parts + 1] = shapes.box { size = { 2 * post, 0.0022, 0.0014 } }:move(0, TOP + NET_HEIGHT - 0.0011, 0):color(C.paper)
  for i = -8, 8 do
    parts[#parts + 1] = shapes.box { size = { 0.0006, NET_HEIGHT - 0.002, 0.001 } }:move(i * post / 9, TOP + (NET_HEIGHT - 0.002) / 2, 0):color(C.ink)
  end
  for _, x in ipairs { -post, post } do
    parts[#parts + 1] = shapes.box { size = { 0.003, NET_HEIGHT + 0.004, 0.004 } }:move(x, TOP + NET_HEIGHT / 2 - 0.002, 0):color(C.coral)
  end
  return shapes.merge(parts)
end

--- The umpire's chair and little table beside the net.
local function umpire()
  return shapes.merge {
    shapes.box { size = { 0.05, 0.004, 0.05 }, round = 0.002 }:move(0, 0.06, 0):color(C.saffron),
    shapes.box { size = { 0.05, 0.04, 0.004 }, round = 0.002 }:move(0, 0.082, 0.024):color(C.saffron),
    shapes.cylinder { radius = 0.003, height = 0.06, segments = 6 }:move(0, 0.03, 0):color(C.plum),
    shapes.box { size = { 0.08, 0.05, 0.04 }, round = 0.003 }:move(0, 0.025, -0.06):color(C.paper),
    shapes.box { size = { 0.082, 0.006, 0.042 } }:move(0, 0.05, -0.06):color(C.coral),
  }
end

--- The court-side score board: a plum frame on two feet, with a slot for each digit.
local function board()
  local parts = {
    shapes.box { size = { 0.16, 0.07, 0.012 }, round = 0.004 }:move(0, 0.085, 0):color(C.plum),
    shapes.box { size = { 0.004, 0.05, 0.004 } }:move(-0.06, 0.025, 0):color(C.ink),
    shapes.box { size = { 0.004, 0.05, 0.004 } }:move(0.06, 0.025, 0):color(C.ink),
    shapes.box { size = { 0.004, 0.05, 0.002 } }:move(0, 0.085, 0.0065):color(C.brass),
  }
  for _, x in ipairs { -0.057, -0.025, 0.025, 0.057 } do
    parts[#parts + 1] = shapes.box { size = { 0.028, 0.046, 0.002 }, round = 0.002 }:move(x, 0.085, 0.0065):color(C.ink)
  end
  return shapes.merge(parts)
end

local function digit(name, x)
  return { name = name, position = { x, 0.071, 0.0085 },
    components = { { type = "TextMesh", m_Text = "0", m_Font = "Fonts/Display", m_FontSize = 0.04, m_Color = C.paper,
      m_OutlineWidth = 0.08, m_OutlineColor = C.ink } } }
end

local function surroundings()
  local parts = {}
  for _, side in ipairs { -1, 1 } do
    parts[#parts + 1] = venue.flag { height = 0.42, color = side > 0 and C.teal or C.coral }:move(side * 0.42, 0, -0.5)
    parts[#parts + 1] = venue.flag { height = 0.42, color = side > 0 and C.saffron or C.plum }:move(side * 0.42, 0, -0.2)
  end
  return shapes.merge(parts)
end

local assets = {}
local hall = venue.arena { name = "TableTennisHall", size = { 1.2, 1.6 }, turf = false, open = { south = true }, rows = 6,
  seed = 31, field = floor() + barriers() + umpire():rotate(0, 90, 0):move(-0.19, 0, -0.09) + surroundings() }
assets["Scenes/StadiumQZJ_tabsin01"] = { type = "Template", root = hall }

--- The anchors on the table's top, the user's end (+z) first; the even ones on the -x side.
local function anchor(name, x, z) return { name = name, position = { x, TOP, z } } end

venue.add_stadium_root(assets, { sport = "Tabsin",
  boss = { position = { -0.22, 0, 0.22 }, rotation = { 0, 150, 0 } },
  { name = "Table", components = { { type = "TabsinStadiumRoot",
      tablePoints = { "Anchors/Table0", "Anchors/Table1", "Anchors/Table2", "Anchors/Table3", "Anchors/Table4", "Anchors/Table5" },
      netPoints = { "Anchors/NetFoot", "Anchors/NetTop" }, endPoint = "Anchors/EndPoint", tables = { "Model" },
      scoreBoards = { "Board/UserUnits", "Board/UserTens", "Board/ComTens", "Board/ComUnits" } } },
    children = {
      table_model():node { name = "Model" },
      { name = "Anchors", children = {
        anchor("Table0", -HALF_WIDTH, HALF_LENGTH), anchor("Table1", HALF_WIDTH, HALF_LENGTH),
        anchor("Table2", -HALF_WIDTH, 0), anchor("Table3", HALF_WIDTH, 0),
        anchor("Table4", -HALF_WIDTH, -HALF_LENGTH), anchor("Table5", HALF_WIDTH, -HALF_LENGTH),
        { name = "NetFoot", position = { 0, TOP, 0 } }, { name = "NetTop", position = { 0, TOP + NET_HEIGHT, 0 } },
        { name = "EndPoint", position = { 0, 0, 0.33 }, rotation = { 0, 180, 0 } } } },
      { name = "Board", position = { -0.27, 0, 0.05 }, rotation = { 0, 90, 0 }, children = {
        board():node { name = "Frame" },
        digit("UserTens", -0.057), digit("UserUnits", -0.025), digit("ComTens", 0.025), digit("ComUnits", 0.057) } },
    } },
  { name = "TabsinStart01", position = { 0, 0, 0.24 }, rotation = { 0, 180, 0 } },
  { name = "TabsinStart02", position = { 0, 0, -0.24 }, rotation = { 0, 0, 0 } },
})

return assets
