-- The target root with a target of each kind, the windsock, and the archer's arrow, bow and quiver.
local clips = require "lib.clips"
local controllers = require "lib.controllers"
local shapes = require "lib.shapes"
local C = require("lib.theme").color
local model = require "arcinn._target_model"
local range = require "arcinn._range"

local assets = {}

-- Targets ----------------------------------------------------------------------------------------------------------

--- The centre and the ten ring edges, on the front plane of the face's collider. A target's forward, +z, looks
--- back up the range at the archer.
local function markers()
  local front = range.BOSS.depth / 2
  local nodes = { { name = "Center", position = { 0, range.CENTRE, front } } }
  for ring = 1, range.RINGS do
    nodes[#nodes + 1] = { name = "Ring" .. ring, position = { range.RING * ring, range.CENTRE, front } }
  end
  return nodes
end

local RINGS = {}
for ring = 1, range.RINGS do RINGS[ring] = "Ring" .. ring end

--- A face that the arrow strikes: heavy, weightless, moved only by its velocity.
local function face_body(name, class, shape, extra)
  local children = { shape:rotate(0, 180, 0):node{ name = "Model", material = "Materials/Toon" },
    { name = "Shadow", components = { { type = "BlobShadow", m_Radius = 0.09, m_Strength = 0.45 } } } }
  for _, marker in ipairs(markers()) do children[#children + 1] = marker end
  local target = { type = class, m_ShadowObject = "Shadow" }
  for key, value in pairs(extra or {}) do target[key] = value end
  return { name = name, layer = "Object", components = {
    { type = "Rigidbody", m_Mass = 200, m_UseGravity = false, m_AngularDrag = 0 },
    { type = "BoxCollider", m_Center = { 0, range.CENTRE, 0 }, m_Size = { range.BOSS.size, range.BOSS.size, range.BOSS.depth } },
    { type = "ArcinnTargetSetting", m_RangeCenterPosition = "Center", m_RangePositions = RINGS },
    target,
  }, children = children }
end

local STRING_TOP = range.CENTRE + range.BOSS.size / 2 + 0.016
local BALLOON_Y = STRING_TOP + 0.2

local function balloon_target()
  local board = face_body("TargetBalloon", "ArcinnTargetBalloon", model.board(),
    { m_BalloonObject = "BalloonModel", m_BalloonRigidbody = "BalloonBody", m_StringRigidbody = "StringBody" })
  local string_shape = shapes.cylinder{ radius = 0.0012, height = BALLOON_Y - STRING_TOP - 0.06 }:color(C.paper)
  return { name = "BalloonParent", children = {
    board,
    { name = "BalloonBody", position = { 0, BALLOON_Y, 0 }, components = {
      { type = "Rigidbody", m_Mass = 1, m_UseGravity = false, m_AngularDrag = 0 } }, children = {
      model.balloon(0.055, C.coral):node{ name = "BalloonModel", shadow = false },
      { name = "balloon1", components = { { type = "SphereCollider", m_Radius = 0.055, m_IsTrigger = true } } },
    } },
    { name = "StringBody", position = { 0, (STRING_TOP + BALLOON_Y - 0.06) / 2, 0 }, components = {
      { type = "Rigidbody", m_Mass = 1, m_UseGravity = false, m_AngularDrag = 0 } }, children = {
      string_shape:node{ name = "StringModel", shadow = false },
      { name = "balloon", components = { { type = "CapsuleCollider", m_Radius = 0.004, m_Height = BALLOON_Y - STRING_TOP - 0.06,
        m_Direction = "Y", m_IsTrigger = true } } },
    } },
  } }
end

assets["Prefabs/Objects/ArcinnTargetRoot"] = { type = "Template", root = { name = "ArcinnTargetRoot",
  components = { { type = "ArcinnTargetRoot", m_TargetScript = { "TargetNormal", "TargetMove", "TargetBalloon" },
    m_TargetDistance = "Distance", m_TargetDistanceAR = "DistanceLabel" } },
  children = {
    { name = "NormalParent", children = { face_body("TargetNormal", "ArcinnTargetNormal", model.easel()) } },
    { name = "MoveParent", children = { face_body("TargetMove", "ArcinnTargetMove", model.easel()) } },
    balloon_target(),
    { name = "Distance", children = {
      { name = "DistanceLabel", position = { 0, range.CENTRE + 0.14, 0 }, rotation = { 0, 180, 0 }, components = {
        { type = "TextMesh", m_Text = "70m", m_FontSize = 0.05, m_Color = C.paper, m_OutlineWidth = 0.2, m_OutlineColor = C.ink } } },
    } },
  } } }

-- The windsock -----------------------------------------------------------------------------------------------------

local POLE = 0.34
local SOCK = 0.09

assets["Motions/Arcinn/Windsock"] = clips.tracks{ seconds = 1, loop = true, nodes = {
  ["."] = { rotation = function(time) return { 6 * math.sin(2 * math.pi * time), 9 * math.sin(4 * math.pi * time + 0.6), 0 } end },
} }
assets["Controllers/Arcinn/Windsock"] = controllers.new{ states = { Flutter = "Motions/Arcinn/Windsock" } }

local function sock()
  local parts = {}
  for band = 0, 4 do
    local top, bottom = 0.016 - band * 0.0022, 0.016 - (band + 1) * 0.0022
    parts[#parts + 1] = shapes.cylinder{ radius = bottom, top = top, height = SOCK / 5 }
        :move(0, -(band + 0.5) * SOCK / 5, 0):color(band % 2 == 0 and C.coral or C.paper)
  end
  parts[#parts + 1] = shapes.torus{ radius = 0.016, tube = 0.002 }:color(C.brass)
  return shapes.merge(parts)
end

assets["Prefabs/Objects/o_qzb_windsock"] = { type = "Template", root = { name = "o_qzb_windsock",
  components = { { type = "ArcinnWindsock", m_Animator = "Sock", m_RotateRoot = "Swivel" } },
  children = {
    shapes.merge{ shapes.cylinder{ radius = 0.004, height = POLE }:move(0, POLE / 2, 0):color(C.paper),
      shapes.sphere{ radius = 0.007 }:move(0, POLE + 0.006, 0):color(C.brass) }:node{ name = "Pole" },
    { name = "Swivel", position = { 0, POLE - 0.005, 0 }, children = {
      sock():node{ name = "Sock", components = { { type = "Animator", m_Controller = "Controllers/Arcinn/Windsock" } } },
    } },
  } } }

-- What the archer carries ------------------------------------------------------------------------------------------

local ARROW = 0.066

local function arrow_shape()
  local shaft = shapes.cylinder{ from = { 0, 0, 0.002 }, to = { 0, 0, ARROW - 0.006 }, radius = 0.0009, segments = 6 }:color("#B5773E")
  local point = shapes.cone{ radius = 0.0018, height = 0.007 }:rotate(90, 0, 0):move(0, 0, ARROW - 0.0035):color(C.slate or "#8A93B8")
  local vanes = {}
  for index = 0, 2 do
    vanes[#vanes + 1] = shapes.box{ size = { 0.0003, 0.004, 0.012 } }:move(0, 0.0028, 0.009):rotate(0, 0, index * 120)
        :color(index == 0 and C.coral or C.paper)
  end
  return shapes.merge{ shaft, point, shapes.merge(vanes) }
end

local arrow = { type = "Template", root = { name = "itm_archery_arrow", components = {
  { type = "Rigidbody", m_Mass = 0.02, m_UseGravity = false, m_IsKinematic = true, m_IsContinuous = true, m_Drag = 0,
    m_AngularDrag = 0 },
  { type = "CapsuleCollider", m_Center = { 0, 0, ARROW / 2 }, m_Radius = 0.0007, m_Height = ARROW, m_Direction = "Z" },
}, children = {
  arrow_shape():node{ name = "Model", shadow = false },
  { name = "arrow01", position = { 0, 0, ARROW } },
  { name = "arrow02", position = { 0, 0, ARROW - 0.014 } },
} } }

local BOW = 0.085

local function bow_shape()
  local limb = {}
  for step = 0, 8 do
    local t = step / 8
    local y = (t - 0.5) * BOW
    limb[#limb + 1] = { 0, y, 0.012 * math.cos((t - 0.5) * math.pi) - 0.004 }
  end
  limb.radius, limb.sides = 0.0022, 5
  return shapes.merge{ shapes.sweep(limb):color("#8C4A2F"),
    shapes.box{ size = { 0.006, 0.016, 0.007 }, round = 0.002 }:move(0, 0, 0.007):color(C.saffron) }
end

local bow = { type = "Template", root = { name = "itm_archery_bow", children = {
  bow_shape():node{ name = "Bow", shadow = false, children = {
    { name = "bow_Jnt02", position = { 0, 0, -0.004 }, children = {
      shapes.cylinder{ radius = 0.0004, height = BOW * 0.98, segments = 3 }:color(C.paper):node{ name = "String", shadow = false },
    } },
  } },
} } }

local function quiver_shape()
  local parts = { shapes.cylinder{ radius = 0.0055, height = 0.032, round = 0.0015 }:color(C.teal),
    shapes.cylinder{ radius = 0.006, height = 0.004 }:move(0, 0.014, 0):color(C.brass) }
  for index = 0, 3 do
    parts[#parts + 1] = shapes.box{ size = { 0.0003, 0.008, 0.004 } }:move(0.002 * (index - 1.5), 0.02, 0.0015 * (index % 2))
        :color(index % 2 == 0 and C.coral or C.paper)
  end
  return shapes.merge(parts):rotate(0, 0, 18):move(0.014, 0.0, -0.014)
end

local bag = { type = "Template", root = quiver_shape():node{ name = "itm_archery_bag", shadow = false } }

controllers.for_cast("Prefabs/Items/itm_{file}_archery_arrow", arrow, assets)
controllers.for_cast("Prefabs/Items/itm_{file}_archery_bow", bow, assets)
controllers.for_cast("Prefabs/Items/itm_{file}_archery_bag", bag, assets)

return assets
