-- Bunzel, the rolling robot: a stray tin toy on two big wheels, a drum of a body with a siren lamp and a brass key.
-- The line-defence waves send it down the lanes faster than Trundlor. Its origin is on the ground between its
-- wheels, it faces +z and stands 0.12 tall. One skinned draw and a round shadow.
local clips = require "lib.clips"
local controllers = require "lib.controllers"
local shapes = require "lib.shapes"
local materials = require "lib.materials"
local tin = require "robots._tin"

local SCALE = 0.001 -- world units to the centimetre
local BODY, BODY_DARK, STRIPE = "#3FA9C9", "#2B7D99", "#FFB020"

local BONES = {
  { name = "Body", at = { 0, 40, 0 } },
  { name = "Head", parent = "Body", at = { 0, 34, 0 } },
  { name = "Lamp", parent = "Head", at = { 0, 30, 0 } },
  { name = "WheelL", parent = "Body", at = { 36, -14, 0 } },
  { name = "WheelR", parent = "Body", at = { -36, -14, 0 } },
  { name = "Key", parent = "Body", at = { 0, 4, -30 } },
}
local PARENT = { Body = 1, Head = 2 }

local function segments(detail, base) return base + detail * base // 2 end

local function drum(detail)
  local round = segments(detail, 12)
  return shapes.merge{
    shapes.lathe{ segments = round, { 0, -26 }, { 24, -26 }, { 30, -18 }, { 31, 12 }, { 27, 30 }, { 0, 32 } }:color(BODY),
    shapes.cylinder{ radius = 31.5, height = 6, round = 2, segments = round }:move(0, 0, 0):color(STRIPE),
    detail > 0 and tin.rivets(-18, 30.5, 10, BODY_DARK, 1.3) or false,
    shapes.box{ size = { 26, 16, 4 }, round = 2 }:move(0, 12, 28.5):color(tin.PANEL),
    shapes.cylinder{ radius = 8, height = 8, segments = 10 }:rotate(0, 0, 90):move(0, -12, 0):color(BODY_DARK),
  }
end

local function head(detail)
  local round = segments(detail, 12)
  return shapes.merge{
    shapes.cylinder{ radius = 6, height = 8, segments = 8 }:move(0, -2, 0):color(BODY_DARK),
    shapes.sphere{ radius = 22, segments = round }:scale(1, 0.75, 0.9):move(0, 10, 0):color(tin.STEEL),
    tin.eye({ -8, 13, 18 }, 6.5, 10 + 2 * detail), tin.eye({ 8, 13, 18 }, 6.5, 10 + 2 * detail),
    shapes.box{ size = { 18, 2.6, 2.4 }, round = 1 }:rotate(0, 0, -8):move(0, 22, 17):color(tin.INK),
  }
end

local function lamp(detail)
  return shapes.merge{
    shapes.cylinder{ radius = 4, height = 4, segments = 8 }:move(0, -4, 0):color(tin.TRIM),
    shapes.sphere{ radius = 6.5, segments = segments(detail, 8) }:color(tin.PANEL):unshaded(),
  }
end

local function wheel(detail, side)
  local round = segments(detail, 14)
  local spokes = {}
  for i = 0, 3 do spokes[#spokes + 1] = shapes.box{ size = { 2.4, 32, 2 } }:rotate(0, 0, i * 45):move(side * 4.5, 0, 0) end
  return shapes.merge{
    shapes.cylinder{ radius = 24, height = 8, round = 3, segments = round }:rotate(0, 0, 90):color(tin.INK),
    shapes.cylinder{ radius = 17, height = 9, segments = round }:rotate(0, 0, 90):color(tin.PAPER),
    shapes.merge(spokes):rotate(0, 90, 0):color(STRIPE),
    shapes.cylinder{ radius = 5, height = 10, segments = 8 }:rotate(0, 0, 90):color(tin.TRIM),
  }
end

local function key() return tin.key(10, 6):move(0, 0, -2) end

local function world_at(bone)
  local position, walk = { 0, 0, 0 }, bone
  while walk do
    for k = 1, 3 do position[k] = position[k] + walk.at[k] end
    walk = walk.parent and BONES[PARENT[walk.parent]]
  end
  return position
end

local function mesh(detail)
  local bones, parts = {}, {}
  local builders = {
    Body = function() return drum(detail) end, Head = function() return head(detail) end,
    Lamp = function() return lamp(detail) end, WheelL = function() return wheel(detail, 1) end,
    WheelR = function() return wheel(detail, -1) end, Key = key,
  }
  for i, bone in ipairs(BONES) do
    local p = world_at(bone)
    bones[i] = { name = bone.name, position = { p[1] * SCALE, p[2] * SCALE, p[3] * SCALE } }
    parts[i] = builders[bone.name]():move(p[1], p[2], p[3]):bone(bone.name)
  end
  return shapes.merge(parts):scale(SCALE):mesh{ bones = bones }
end

local function skeleton() return tin.skeleton(BONES, SCALE, "Body") end

-- Rolling: the wheels turn, the drum rocks on them and the lamp blinks round; the hurried roll leans into it. The
-- wheels' 0.024 radius turns once in 0.15 units, so at "Speed" 1 they keep pace with 0.3 and 0.5 units a second.
local function roll(seconds, turns, lean, bob)
  local function wave(time, cycles, lag) return math.sin(2 * math.pi * (time / seconds * cycles - (lag or 0))) end
  return clips.tracks{ seconds = seconds, loop = true, nodes = {
    ["Model/Body"] = {
      position = function(time) return { 0, 0.04 + bob * math.abs(wave(time, 2)), 0 } end,
      rotation = function(time) return { lean + 3 * wave(time, 2), 0, 4 * wave(time, 1) } end,
    },
    ["Model/Body/Head"] = { rotation = function(time) return { -lean, 10 * wave(time, 1, 0.3), 0 } end },
    ["Model/Body/Head/Lamp"] = { rotation = function(time) return { 0, 360 * time / seconds, 0 } end },
    ["Model/Body/WheelL"] = { rotation = function(time) return { 360 * turns * time / seconds, 0, 0 } end },
    ["Model/Body/WheelR"] = { rotation = function(time) return { 360 * turns * time / seconds, 0, 0 } end },
    ["Model/Body/Key"] = { rotation = function(time) return { 0, 0, 360 * time / seconds } end },
  } }
end

local assets = {
  -- The line defence's tin: its renderers get "_Color" 0.7 grey when unhurt and redder when hit, so the vertex
  -- colours are brightened to make the unhurt toy look as it is painted.
  ["Materials/TinLineDefense"] = materials.toon{ gloss = 0.5, color = "#B3B3B3", vertex = "color.rgb *= 1.0 / 0.7;" },
  ["Motions/Bunzel/Roll"] = roll(1.0, 2, 6, 0.003),
  ["Motions/Bunzel/Hurry"] = roll(0.6, 2, 14, 0.005),
}

assets["Prefabs/Characters/Animators/QuestLineDefense/Enemies/bunzel_animation"] = controllers.new{
  default = "Roll",
  states = { Roll = { blend = "MovingSpeedRatio", { 0, "Motions/Bunzel/Roll" }, { 1, "Motions/Bunzel/Hurry" } } },
}

assets["Meshes/Robots/Bunzel"] = mesh(0)
assets["Prefabs/Characters/chr_bunzel_m"] = { type = "Template", root = {
  name = "chr_bunzel_m",
  components = {
    { type = "Animator", m_Controller = "Prefabs/Characters/Animators/QuestLineDefense/Enemies/bunzel_animation" },
  },
  children = {
    { name = "Model", children = { skeleton() } },
    { name = "mesh", components = { { type = "SkinnedMeshRenderer", m_Mesh = "Meshes/Robots/Bunzel",
      m_Material = "Materials/TinLineDefense", m_CastShadows = false } } },
    { name = "chr_circleshadow", template = "Prefabs/Characters/chr_circleshadow", position = { 0, 0.002, 0 },
      scale = { 1.3, 1.3, 1.3 } },
  },
} }

return assets
