-- The athletics stadium, and what each track event adds to it. The stands and the streets are a few blocks that are
-- used many times over, which keeps the scene small and quick to load.
local C = require("lib.theme").color
local controllers = require "lib.controllers"
local field_roots = require "athletics._field_roots"
local infield = require "athletics._infield"
local materials = require "lib.materials"
local shapes = require "lib.shapes"
local town = require "lib.town"
local track = require "athletics._track_geometry"
local venue = require "lib.venue"

local NO_SHADOW = { shadow = false }
local TOWN = { material = "Materials/Town", shadow = false }
local HALF = track.STRAIGHT / 2
--- How far the boards stand from the middle of the bends.
local RIM = track.OUTER + 0.13
local STRAIGHT_BLOCKS, BEND_BLOCKS = 4, 6
local BLOCK, BEND_DEGREES = track.STRAIGHT / STRAIGHT_BLOCKS, 180 / BEND_BLOCKS
local FLAGPOLE = { x = BLOCK / 4, z = 0.7, height = 1.22 }
local BLOCKS = "Prefabs/Stadium/Athletics/"

local assets = {}

--- Registers a shape as a template, and returns a function that makes a node of it at a place. The meshes get
--- addresses of their own, so that all the copies share them.
local function block(name, shape)
  local root = shape:scenery { name = name, cell = false }
  for _, child in ipairs(root.children) do
    local renderer = child.components[1]
    for field, suffix in pairs { m_Mesh = "", m_FarMesh = "Far" } do
      local address = "Meshes/Athletics/" .. child.name .. suffix
      if renderer[field] then assets[address], renderer[field] = renderer[field], address end
    end
  end
  assets[BLOCKS .. name] = { type = "Template", root = root }
  return function(position, yaw) return { name = name, template = BLOCKS .. name, position = position, rotation = { 0, yaw, 0 } } end
end

-- The ground -------------------------------------------------------------------------------------------------------

--- A flat shape drawn for a runner at the origin who faces +z, moved to a place on the lap.
local function on_lap(shape, lane, distance)
  local x, z, yaw = track.place(lane, distance)
  return shape:rotate(0, yaw, 0):move(x, 0, z)
end

local function lane_marks(lane)
  local function across(length, width, color) return venue.line { { -length / 2, 0 }, { length / 2, 0 }, width = width, color = color } end
  local number = venue.marking { tostring(lane), height = track.LANE * 0.62 }
  local marks = { on_lap(number, lane, -0.14) }
  for distance, color in ipairs { C.paper, C.saffron, false, C.sky } do
    -- The inside lane's 400 m starts on the finish line itself.
    local start = color and not (distance == 4 and lane == 1)
    marks[#marks + 1] = start and on_lap(across(track.LANE * 0.9, 0.012, color) + number:move(0, 0, 0.12), lane, -10 * distance)
  end
  for distance = 1, math.floor(track.length(lane)) - 1 do
    marks[#marks + 1] = on_lap(across(track.LANE * 0.22, 0.008, "#F0A48F"), lane, -distance + 0.5)
  end
  return marks
end

local function finish_line()
  local size, squares = track.LANE / 4, {}
  for index = 0, track.LANES * 4 * 3 - 1 do
    local row, column = index // 3, index % 3
    squares[#squares + 1] = venue.patch { size = { size, size }, layer = 2, color = (row + column) % 2 == 0 and C.paper or C.ink }
        :move(track.FINISH_X - (column + 0.5) * size, 0, track.INNER + (row + 0.5) * size)
  end
  return squares
end

local function ground()
  local marks = {}
  for lane = 1, track.LANES do marks[lane] = lane_marks(lane) end
  return shapes.merge {
    venue.turf { size = { track.STRAIGHT + 2 * RIM + 0.4, 2 * RIM + 0.4 } },
    venue.oval { straight = track.STRAIGHT, radius = track.INNER, lanes = track.LANES, lane = track.LANE },
    marks, finish_line(), infield.ground(),
  }:scenery { name = "Ground", cell = 3 }
end

--- A chequered post under a giant stopwatch, outside the finish line, where it hides nothing.
local function finish_post()
  local parts = {}
  for index = 0, 7 do
    parts[#parts + 1] = shapes.cylinder { radius = 0.012, height = 0.04, segments = 8 }:move(0, 0.02 + index * 0.04, 0)
        :color(index % 2 == 0 and C.coral or C.paper)
  end
  local watch = shapes.merge {
    shapes.cylinder { radius = 0.075, height = 0.03, segments = 20 }:rotate(90, 0, 0):color(C.saffron),
    shapes.cylinder { radius = 0.016, height = 0.03, segments = 8 }:move(0, 0.085, 0):color(C.brass),
    shapes.merge {
      shapes.disc { radius = 0.06, segments = 20 }:color(C.paper),
      shapes.quad { size = { 0.007, 0.05 } }:move(0, 0.021, -0.001):rotate(0, 0, -40):color(C.ink),
      shapes.quad { size = { 0.004, 0.01 } }:move(0, 0.05, -0.001):color(C.ink),
    }:move(0, 0, -0.016):unshaded(),
  }
  return (shapes.merge(parts) + watch:move(0, 0.38, 0)):move(track.FINISH_X, 0, track.OUTER + 0.07)
end

-- The stands -------------------------------------------------------------------------------------------------------

local function grandstand(length, seed, words)
  return venue.boards { length = length, words = words } + venue.stand { length = length, seed = seed, joined = true }:move(0, 0, 0.06)
end

--- One side of the polygon that stands in for a bend: it widens towards its back, so that neighbours meet.
local function wedge(seed, words)
  return grandstand(2 * RIM * math.tan(math.rad(BEND_DEGREES / 4)), seed, words)
      :move(0, 0, RIM):deform(function(x, y, z) return x * z / RIM, y, z end)
end

local straight_stand = block("Stand", grandstand(BLOCK, 3, { "MIRENZA", "KELVARO", "GAMES" })
  + venue.flag { height = FLAGPOLE.height }:move(FLAGPOLE.x, 0, FLAGPOLE.z))
local bend_stand = block("Bend", wedge(5):rotate(0, BEND_DEGREES / 4, 0) + wedge(8, { "KELVARO", "GAMES", "MIRENZA" }):rotate(0, 3 * BEND_DEGREES / 4, 0))

--- Calls `visit` with the place and the yaw of each block of the straights.
local function along_straights(visit)
  local nodes = {}
  for _, side in ipairs { 1, -1 } do
    for index = 1, STRAIGHT_BLOCKS do
      nodes[#nodes + 1] = visit({ (index - 0.5) * BLOCK - HALF, 0, side * RIM }, side == 1 and 0 or 180)
    end
  end
  return nodes
end

local function stands()
  local nodes = along_straights(straight_stand)
  for index = 0, 2 * BEND_BLOCKS - 1 do
    nodes[#nodes + 1] = bend_stand({ index < BEND_BLOCKS and HALF or -HALF, 0, 0 }, index * BEND_DEGREES)
  end
  return { name = "Stands", children = nodes }
end

-- The infield ------------------------------------------------------------------------------------------------------

local function marquee(color)
  local panels = {}
  for index = 0, 7 do
    local gore = shapes.polygon { { -0.083, 0 }, { 0.083, 0 }, { 0, 0.25 } }:rotate(53, 0, 0):move(0, 0.17, -0.2)
    local wall = shapes.quad { size = { 0.15, 0.17 } }:move(0, 0.085, -0.18)
    panels[#panels + 1] = (gore + wall):rotate(0, index * 45, 0):color(index % 2 == 0 and color or C.paper)
  end
  return shapes.merge(panels) + venue.flag { height = 0.14, width = 0.1, color = C.saffron }:move(0, 0.31, 0)
end

local function podium()
  local steps = {}
  for place, step in ipairs { { 0, C.saffron }, { -0.13, C.sky }, { 0.13, C.coral } } do
    local height = 0.11 - place * 0.025
    steps[place] = shapes.box { size = { 0.13, height, 0.13 } }:move(step[1], height / 2, 0):color(step[2])
  end
  return shapes.merge(steps)
end

--- The runners' camp, for while no field event needs the grass. It keeps a unit from the track, where the cameras run.
local function camp()
  local edge, half = track.INNER - 1.1, {}
  for index, color in ipairs { C.coral, C.teal, C.plum } do
    half[index] = marquee(color):scale(1.3):move(HALF - 3.2 * (index - 1), 0, edge)
  end
  half[#half + 1] = marquee(C.sky):scale(1.3):move(HALF + edge * 0.9, 0, -0.6)
  return (shapes.merge(half):around(2) + podium():move(track.FINISH_X + 0.6, 0, edge)):look(NO_SHADOW)
end

local runners_camp = block("Camp", camp())

-- The bystanders ---------------------------------------------------------------------------------------------------

for motion, state in pairs { Cheer = "tav_allcmn_win_00_01_loop", Wave = "tav_allcmn_wav_00_00_loop" } do
  assets[BLOCKS .. motion] = controllers.character { default = state }
end

--- Who stands on the grass outside the lanes, how far past the finish line along it, and doing what.
--- They stand far enough apart that only one is drawn at a time.
local BYSTANDERS = {
  { "glimbo", -0.22, "Wave" }, { "wendle", -6.8, "Cheer" }, { "nibbit", -13.5, "Cheer" }, { "tovvit", -25, "Wave" },
  { "oddrin", -32, "Cheer" },
}
local VERGE, TOY_SIZE = track.LANES + 0.8, 1.4

--- The tag lets the lowest quality leave them out.
local function bystanders()
  local nodes = {}
  for index, bystander in ipairs(BYSTANDERS) do
    local who, distance, motion = table.unpack(bystander)
    local x, z, yaw = track.place(VERGE, distance)
    nodes[index] = { name = who, template = ("Prefabs/Characters/chr_%s_s"):format(who), position = { x, 0, z },
      rotation = { 0, yaw - 100, 0 }, scale = { TOY_SIZE, TOY_SIZE, TOY_SIZE },
      components = { { type = "Animator", m_Controller = BLOCKS .. motion } } }
  end
  return { name = "Bystanders", tag = "Judgement", components = { { type = "Bystanders" } }, children = nodes }
end

-- Beyond them ------------------------------------------------------------------------------------------------------

local TOWN_RIM = RIM + 3.6
local STREETS = {
  block("StreetA", town.street { length = 5, seed = 4, height = 1.15 }:look(TOWN)),
  block("StreetB", town.street { length = 5, seed = 9, height = 1.15 }:look(TOWN)),
}

local function streets()
  local nodes = {}
  local function add(x, yaw)
    local angle = math.rad(yaw)
    nodes[#nodes + 1] = STREETS[#nodes % 2 + 1]({ x + TOWN_RIM * math.sin(angle), 0, TOWN_RIM * math.cos(angle) }, yaw)
  end
  for _, side in ipairs { 1, -1 } do
    local turn = side == 1 and 0 or 180
    add(-side * HALF / 2, turn)
    add(side * HALF / 2, turn)
    for index = 0, 4 do add(side * HALF, turn + 18 + 36 * index) end
  end
  return { name = "Streets", children = nodes }
end

local function landmarks()
  local function at(shape, x, yaw, distance) return shape:move(0, 0, distance):rotate(0, yaw, 0):move(x, 0, 0) end
  local tower, lighthouse = town.clock_tower { height = 3 }, town.lighthouse { height = 3 }
  return shapes.merge {
    finish_post(),
    shapes.merge { at(tower, -HALF, -25, TOWN_RIM + 2.2), at(lighthouse, 0.5, 0, TOWN_RIM + 2.2), at(tower, 0, 180, TOWN_RIM + 2.2),
      at(lighthouse, HALF, 100, TOWN_RIM + 2.2) }:look(TOWN),
  }:scenery { name = "Landmarks", cell = 8 }
end

--- The big screen over the far bend. It is the events' own, not the landmarks': from inside the hammer's cage only a
--- cut-off slice of it would show, so that event leaves it out.
local big_screen = block("BigScreen", venue.big_screen { width = 1.3, height = 0.85 }:move(0, 0, RIM + 0.8))
local BIG_SCREEN_AT, BIG_SCREEN_YAW = { -HALF, 0, 0 }, 285

local function horizon()
  local function land(radius, inner, depth) return shapes.disc { radius = radius, inner = inner, segments = 32 }:flat():move(0, -depth, 0) end
  return shapes.merge {
    town.horizon { radius = 42, seed = 2, sea = { 75, 135 } },
    (land(17, 4, 0.02):color "#F3DFB2" + land(24, 16, 0.06):color "#8CCB7A"):look(NO_SHADOW),
    land(900, 23, 0.12):look { material = "Materials/Sea", shadow = false },
  }:scenery { name = "Horizon", cell = 40 }
end

assets["Scenes/StadiumQZA_athhun01"] = { type = "Template", root = { name = "AthleticsStadium",
  children = { ground(), stands(), bystanders(), streets(), landmarks(), horizon(), venue.sky() } } }

-- What each sport adds ---------------------------------------------------------------------------------------------

assets["Meshes/Athletics/Flag"] = venue.flag_cloth { width = 0.36 }:unshaded():mesh()
assets["Materials/EntrantFlag"] = materials.unlit { two_sided = true, wave = { size = 0.03, speed = 1 }, _WaveCycle = 2 }

local function entrant_flag(position, yaw)
  return { name = "Pole", position = position, rotation = { 0, yaw, 0 }, children = {
    { name = "Flag", position = { FLAGPOLE.x + 0.006, FLAGPOLE.height - 0.02, FLAGPOLE.z }, components = {
      { type = "MeshRenderer", m_Mesh = "Meshes/Athletics/Flag", m_Material = "Materials/EntrantFlag", m_CastShadows = false } } },
  } }
end

for sport, module in pairs { Ath10n = "Ath10n", Ath20n = "Ath10n", Ath40n = "Ath10n", Athhun = "Athhun" } do
  venue.add_stadium_root(assets, { sport = sport, flags = along_straights(entrant_flag),
    boss = { position = { track.FINISH_X + 1.6, 0, track.radius(3) }, rotation = { 0, 180, 0 } },
    runners_camp({ 0, 0, 0 }, 0), big_screen(BIG_SCREEN_AT, BIG_SCREEN_YAW), track.stadium_root(module) })
end

-- The field events ---------------------------------------------------------------------------------------------

assets["Materials/Netting"] = materials.unlit { blend = "Alpha", two_sided = true, fragment = [[
  vec2 mesh = abs(fract(uv * vec2(10.0, 20.0)) - 0.5);
  color.a *= max(mesh.x, mesh.y) > 0.43 ? 0.75 : 0.06;]] }
for _, field in ipairs(field_roots(assets)) do
  field.flags = along_straights(entrant_flag)
  if field.big_screen ~= false then field[#field + 1] = big_screen(BIG_SCREEN_AT, BIG_SCREEN_YAW) end
  venue.add_stadium_root(assets, field)
end

return assets
