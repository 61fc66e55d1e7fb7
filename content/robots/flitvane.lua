-- Flitvane, the flying robot: a stray tin toy that hovers on a brass rotor. Long jump, javelin, climbing, BMX and
-- clay shooting fly it, and clay's UFO is its body. Its origin is the middle of its body, it faces +z, and it is
-- 0.13 across the wings and 0.1 tall; the rotor's blades reach 0.06 out. It brings no collider: each event adds its
-- own. One skinned draw, and a round shadow on the ground below it in place of the sun's.
local clips = require "lib.clips"
local shapes = require "lib.shapes"
local tin = require "robots._tin"

local SCALE = 0.001 -- world units to the centimetre
local BODY, BODY_DARK, FIN = "#8A5CC2", "#6B3FA0", "#FFB020"

--- The bones, where they are at rest (centimetres from the origin) and what they hang from.
local BONES = {
  { name = "Body", at = { 0, 0, 0 } },
  { name = "Head", parent = "Body", at = { 0, 12, 0 } },
  { name = "Rotor", parent = "Head", at = { 0, 32, 0 } },
  { name = "Legs", parent = "Body", at = { 0, -28, 0 } },
  { name = "Key", parent = "Body", at = { 0, 0, -36 } },
}

local function segments(detail, base) return base + detail * base // 2 end

local function belly(detail)
  local round = segments(detail, 12)
  local wing = shapes.extrude{ depth = 2.4, { 0, 10 }, { 30, 5 }, { 36, -5 }, { 24, -9 }, { 0, -14 } }:rotate(90, 0, 0)
  local stripe = shapes.extrude{ depth = 2.6, { 14, 4.5 }, { 27, 1.8 }, { 29, -2 }, { 14, -4 } }:rotate(90, 0, 0)
  return shapes.merge{
    shapes.lathe{ segments = round, { 0, -32 }, { 14, -30 }, { 28, -20 }, { 36, -7 }, { 37, 0 }, { 0, 0 } }
        :color(BODY),
    shapes.cylinder{ radius = 38.5, height = 7, round = 2, segments = round }:move(0, 0, 0):color(FIN),
    detail > 0 and tin.rivets(0, 38.8, 8, BODY_DARK, 1.3) or false,
    (wing:move(30, -6, -2):color(FIN) + stripe:move(30, -5.9, -2):color(BODY_DARK)):mirrored(),
    shapes.cylinder{ radius = 7, height = 6, round = 2, segments = 10 }:move(0, -31, 0):color(BODY_DARK),
  }
end

local function dome(detail)
  local round = segments(detail, 12)
  local brow = shapes.box{ size = { 20, 3.4, 3 }, round = 1.2 }
  return shapes.merge{
    shapes.lathe{ segments = round, { 0, 3 }, { 35, 3 }, { 33, 12 }, { 26, 22 }, { 14, 29 }, { 0, 31 } }
        :color(tin.STEEL),
    tin.eye({ 0, 15, 31 }, 10.5, 10 + 2 * detail),
    brow:rotate(0, 0, 10):move(0, 27.5, 32.5):color(tin.INK),
    shapes.cylinder{ radius = 3.2, height = 16, segments = 8 }:move(0, 36, 0):color(tin.TRIM),
  }
end

local function rotor(detail)
  local blade = shapes.box{ size = { 27, 1.6, 8 } }
  local tip = shapes.box{ size = { 7, 1.8, 8.4 } }
  local blades = {}
  for i, yaw in ipairs{ 0, 120, 240 } do
    blades[i] = (blade:rotate(10, 0, 0):move(17, 0, 0):color(tin.PAPER) + tip:rotate(10, 0, 0):move(31, 0, 0)
      :color(tin.PANEL)):rotate(0, yaw, 0)
  end
  return shapes.merge{
    shapes.merge(blades), shapes.sphere{ radius = 5, segments = segments(detail, 8) }:color(tin.TRIM),
  }:move(0, 44, 0)
end

local function legs()
  local list = {}
  for _, side in ipairs{ -1, 1 } do
    local coil = { radius = 1.1, sides = 3 }
    for i = 0, 12 do
      local angle = i * math.pi / 3
      coil[i + 1] = { side * 11 + 3 * math.cos(angle * 1.5), -31 - i * 1.25, 3 * math.sin(angle * 1.5) }
    end
    list[#list + 1] = shapes.sweep(coil):color(tin.STEEL):outline(0)
    list[#list + 1] = shapes.sphere{ radius = 4, segments = 6 }:scale(1, 0.8, 1.2):move(side * 11, -49, 1)
        :color(tin.PANEL)
  end
  return shapes.merge(list)
end

local function key() return tin.key(10, 6):move(0, 0, -33) end

local function mesh(detail)
  local bones = {}
  for i, bone in ipairs(BONES) do
    local position = { 0, 0, 0 }
    local walk = bone
    while walk do
      for k = 1, 3 do position[k] = position[k] + walk.at[k] end
      walk = walk.parent and BONES[({ Body = 1, Head = 2 })[walk.parent]]
    end
    bones[i] = { name = bone.name, position = { position[1] * SCALE, position[2] * SCALE, position[3] * SCALE } }
  end
  return shapes.merge{
    belly(detail):bone "Body", dome(detail):bone "Head", rotor(detail):bone "Rotor", legs():bone "Legs",
    key():bone "Key",
  }:scale(SCALE):mesh{ bones = bones }
end

local function skeleton() return tin.skeleton(BONES, SCALE, "Body") end

-- The hover: the body bobs and sways, the legs swing after it, the head looks about and the rotor whirs. It lasts
-- 1.2 s, in which the rotor turns six times and the key once.
local HOVER_SECONDS = 1.2
local function wave(time, cycles, lag) return math.sin(2 * math.pi * (time / HOVER_SECONDS * cycles - (lag or 0))) end

local HOVER = clips.tracks{ seconds = HOVER_SECONDS, loop = true, nodes = {
  Model = {
    position = function(time) return { 0, 0.006 * wave(time, 1), 0 } end,
    rotation = function(time) return { 4 + 3 * wave(time, 1, 0.25), 0, 5 * wave(time, 1, 0.1) } end,
  },
  ["Model/Body/Head"] = { rotation = function(time) return { 0, 14 * wave(time, 1, 0.4), 0 } end },
  ["Model/Body/Head/Rotor"] = { rotation = function(time) return { 0, 6 * 360 * time / HOVER_SECONDS, 0 } end },
  ["Model/Body/Legs"] = { rotation = function(time) return { 14 * wave(time, 1, 0.45), 0, 9 * wave(time, 1, 0.35) } end },
  ["Model/Body/Key"] = { rotation = function(time) return { 0, 0, 360 * time / HOVER_SECONDS } end },
} }

local function template(name, mesh_address)
  return { type = "Template", root = {
    name = name,
    components = { { type = "ClipPlayer", m_Clip = "Motions/Flitvane/Hover" } },
    children = {
      { name = "Model", children = { skeleton() } },
      { name = "mesh", components = { { type = "SkinnedMeshRenderer", m_Mesh = mesh_address, m_Material = "Materials/Tin",
        m_CastShadows = false } } },
      { name = "Shadow", components = { { type = "BlobShadow", m_Radius = 0.045, m_Strength = 0.55 } } },
    },
  } }
end

return {
  ["Motions/Flitvane/Hover"] = HOVER,
  ["Meshes/Robots/Flitvane"] = mesh(1),
  ["Meshes/Robots/FlitvanePlain"] = mesh(0),
  ["Prefabs/Objects/o_flitvane"] = template("o_flitvane", "Meshes/Robots/Flitvane"),
  ["Prefabs/Objects/o_flitvane_m_cycbmn"] = { type = "Alias", target = "Prefabs/Objects/o_flitvane" },
  ["Prefabs/Objects/o_flitvane_s_cycbmn"] = template("o_flitvane_s_cycbmn", "Meshes/Robots/FlitvanePlain"),
}
