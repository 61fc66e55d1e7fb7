-- Starting blocks, hurdles, springs and the take-off mark. Runners come from -z.
local clips = require "lib.clips"
local shapes = require "lib.shapes"
local track = require "athletics._track_geometry"
local C = require("lib.theme").color

local WIDTH = track.LANE * 0.78

local function template(root) return { type = "Template", root = root } end

--- An obstacle: a trigger of `size` on the ground, and the clip that plays when a runner touches it.
local function obstacle(name, size, clip, children)
  return template{ name = name, children = children, components = {
    { type = "BoxCollider", m_IsTrigger = true, m_Size = size, m_Center = { 0, size[2] / 2, 0 } },
    { type = "ClipPlayer", m_Clip = clip, m_PlayOnEnable = false },
  } }
end

-- Hurdles ----------------------------------------------------------------------------------------------------------

local TOPPLE = clips.tracks{ seconds = 0.6, nodes = { Frame = {
  rotation = { { 0, { 0, 0, 0 } }, { 0.2, { 88, 0, 0 }, "linear" }, { 0.32, { 68, 5, 0 }, "out" }, { 0.45, { 87, 8, 0 }, "in" },
    { 0.52, { 82, 9, 0 } }, { 0.6, { 86, 9, 0 } } },
  position = { { 0, { 0, 0, 0 } }, { 0.12, { 0, 0.025, 0 }, "out" }, { 0.26, { 0, 0.004, 0 }, "in" } },
} } }

--- Dozens of hurdles are in view at once, so their ink edge is painted on and they cast no shadow: one draw each.
local function board(y, color)
  local STRIPES, FACE = 5, WIDTH - 0.006
  local parts = { shapes.box{ size = { WIDTH, 0.026, 0.006 } }:color(C.ink) }
  for i = 1, STRIPES do
    local stripe = shapes.quad{ size = { FACE / STRIPES, 0.02 } }:move((i - 0.5) * FACE / STRIPES - FACE / 2, 0, -0.0036)
    parts[i + 1] = (stripe + stripe:scale(1, 1, -1)):color(i % 2 == 1 and color or C.paper):unshaded()
  end
  return shapes.merge(parts):move(0, y, 0)
end

--- Its trigger is a little lower than it looks, so that a graze is forgiven.
local function hurdle(centimetres, color, boards)
  local height, side = centimetres / 1000, WIDTH / 2 - 0.008
  local post = shapes.box{ size = { 0.007, height - 0.004, 0.005 } }:move(side, height / 2 - 0.002, 0.005)
  local foot = shapes.box{ size = { 0.01, 0.007, 0.05 } }:move(side, 0.0035, -0.015)
  local frame = (post:color(C.navy) + foot:color(C.ink)):mirrored()
  for i = 1, boards do frame = frame + board(height - 0.01 - (i - 1) * 0.045, color) end
  return obstacle("Hurdle", { WIDTH, height - 0.022, 0.004 }, TOPPLE, { frame:outline(0):node{ name = "Frame", shadow = false } })
end

-- Springs ----------------------------------------------------------------------------------------------------------

local function coil(radius, height, turns)
  local points = { radius = 0.003, sides = 3 }
  for i = 0, turns * 6 do
    local angle = i * math.pi / 3
    points[i + 1] = { radius * math.cos(angle), height * i / (turns * 6), radius * math.sin(angle) }
  end
  return shapes.sweep(points):color(C.brass):outline(0)
end

local function chevron(z)
  return shapes.polygon{ { -0.045, -0.02 }, { 0, 0.002 }, { 0.045, -0.02 }, { 0.045, -0.002 }, { 0, 0.02 }, { -0.045, -0.002 } }
      :flat():move(0, 0, z)
end

local function bounce(node, property, rest, far, near)
  return clips.tracks{ seconds = 0.6, nodes = { [node] = { [property] = {
    { 0, rest }, { 0.08, far, "snap" }, { 0.24, near }, { 0.36, far }, { 0.6, rest } } } } }
end

--- A teal springboard with arrows, which throws a runner ahead.
local function springboard()
  local deck = shapes.box{ size = { WIDTH, 0.008, 0.13 } }:color(C.teal)
      + (chevron(-0.032) + chevron(0.002) + chevron(0.036)):move(0, 0.0046, 0):color(C.paper)
  local board = deck:move(0, 0.004, 0.065):rotate(-17, 0, 0) + coil(0.017, 0.032, 3):move(0.04, 0, 0.105):mirrored()
  return obstacle("Spring", { WIDTH, 0.04, 0.07 }, bounce("Board", "scale", { 1, 1, 1 }, { 1, 2.4, 1 }, { 1, 0.7, 1 }),
    { board:node{ name = "Board", shadow = false, position = { 0, 0, -0.075 } } })
end

--- A plum jack-in-the-box lid with a cross, which throws a runner straight up.
local function trap()
  local bar = shapes.quad{ size = { 0.08, 0.016 } }:flat()
  local lid = shapes.cylinder{ radius = 0.054, height = 0.012, segments = 14 }:color(C.plum)
      + (bar:rotate(0, 45, 0) + bar:rotate(0, -45, 0)):move(0, 0.0068, 0):color(C.saffron)
  return obstacle("Trap", { WIDTH, 0.028, 0.03 }, bounce("Lid", "scale", { 1, 1, 1 }, { 0.9, 3, 0.9 }, { 1.1, 0.7, 1.1 }),
    { (lid:move(0, 0.034, 0) + coil(0.032, 0.028, 2):move(0, 0.002, 0)):node{ name = "Lid", shadow = false } })
end

-- Marks and blocks ---------------------------------------------------------------------------------------------------

local function take_off_mark()
  local plate = shapes.quad{ size = { track.LANE - 0.012, 0.13 } }:flat():move(0, 0.0016, 0):color(C.saffron)
  local arrows = (chevron(-0.022) + chevron(0.022)):move(0, 0.0024, 0):color(C.paper)
  return template((plate + arrows):node{ name = "HurdleMark", material = "Materials/Unlit", shadow = false })
end

--- The game sets each part about 0.09 behind the line; the shapes come forward from there to a toy's short legs.
local function start_block()
  local function pedal(x)
    return shapes.box{ size = { 0.016, 0.02, 0.007 }, round = 0.002 }:rotate(-35, 0, 0):move(x, 0.009, 0.034):color(C.teal)
  end
  return template{ name = "StartBlock",
    components = { { type = "StartBlock", m_ObjectLeft = "Left", m_ObjectRight = "Right", m_ObjectBase = "Base" } },
    children = {
      pedal(-0.011):node{ name = "Left", shadow = false }, pedal(0.011):node{ name = "Right", shadow = false },
      shapes.box{ size = { 0.007, 0.005, 0.065 } }:move(0, 0.0025, 0.018):color(C.brass):node{ name = "Base", shadow = false },
    } }
end

return {
  ["Prefabs/Objects/o_athcmn_startblock"] = start_block(),
  ["Prefabs/Objects/o_athhun_hurdle050a"] = hurdle(50, C.turf, 1),
  ["Prefabs/Objects/o_athhun_hurdle100a"] = hurdle(100, C.teal, 1),
  ["Prefabs/Objects/o_athhun_hurdle150a"] = hurdle(150, C.saffron, 2),
  ["Prefabs/Objects/o_athhun_hurdle180a"] = hurdle(180, C.sea, 3),
  ["Prefabs/Objects/o_athhun_hurdle200a"] = hurdle(200, C.plum, 4),
  ["Prefabs/Objects/o_athhun_spring"] = springboard(),
  ["Prefabs/Objects/o_athhun_spring2"] = trap(),
  ["Prefabs/Objects/o_athhun_tutorialbar"] = take_off_mark(),
}
