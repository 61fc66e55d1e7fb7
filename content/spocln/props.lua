-- The climbing wall's objects: holds of each kind, the goal switch, the rails of moving holds and the computer
-- climbers' icons. A hold's origin is the point a climber hangs from; its face looks along +z, which its layout
-- turns towards the camera, and the painted wall lies 0.02 behind it. Its model is drawn as a camera looking along
-- +z would see it, with the wall at +z, and turned round to face the other way. The goal switch stands unturned and
-- faces -x.
local clips = require "lib.clips"
local geometry = require "spocln._geometry"
local materials = require "lib.materials"
local shapes = require "lib.shapes"
local C = require("lib.theme").color

local BACK = geometry.FACE_X - geometry.WALL_X

local function template(root) return { type = "Template", root = root } end

--- A hold: a trigger capsule that the code sizes, on the layer that the climber's aim looks at, and its model.
local function hold(name, model, o)
  o = o or {}
  return template{ name = name, layer = "Object", components = {
    { type = "CapsuleCollider", m_IsTrigger = true, m_Radius = 0.03, m_Height = 0.06, m_Direction = o.direction or "Y" },
  }, children = model }
end

--- The chalk that hands have left on the wall round a hold `size` across, most of it above the hold where the fingers
--- go: a ragged cloud of dust, palest at its heart and fading into the blue paint at its edge, so that no hard rim
--- shows up close.
local PAINT = "#2E9BC9"
local HEART, HAZE = shapes.mix(C.white, PAINT, 0.5), shapes.mix(C.white, PAINT, 0.76)
local REACH = { 0.95, 1.05, 0.9, 1.02, 0.97, 0.86, 1.07, 0.92, 1, 0.85, 1.02 }
local function chalk(size)
  -- Just before the wall once the hold's scale, up to 1.5, has brought it nearer.
  local z = BACK * 0.62
  local vertices, triangles = { { 0, size * 0.16, z, 0, 0, -1, color = shapes.rgba(HEART) } }, {}
  local count = #REACH
  for i, reach in ipairs(REACH) do
    local angle = (i - 1) / count * 2 * math.pi
    local x, y = math.cos(angle) * size * 0.6 * reach, math.sin(angle) * size * 0.46 * reach + size * 0.1
    vertices[#vertices + 1] = { x * 0.5, y * 0.5 + size * 0.06, z, 0, 0, -1, color = shapes.rgba(HAZE) }
    vertices[#vertices + 1] = { x, y, z, 0, 0, -1, color = shapes.rgba(PAINT) }
  end
  for i = 1, count do
    local inner, outer = 2 * i, 2 * i + 1
    local next_inner, next_outer = 2 * (i % count + 1), 2 * (i % count + 1) + 1
    for _, index in ipairs{ 1, inner, next_inner, inner, outer, next_outer, inner, next_outer, next_inner } do
      triangles[#triangles + 1] = index
    end
  end
  return shapes.raw(vertices, triangles):outline(0)
end

--- A resin hold, bolted on: `size` across, `color`, squashed flat against the wall, with a lip along its top edge in
--- a deeper shade of its colour where the fingers curl over, and its chalk round it. `shape` "edge" is a crimp's flat
--- ledge instead of a rounded lump.
local function lump(size, color, o)
  o = o or {}
  local body
  if o.shape == "edge" then
    body = shapes.box{ size = { size * 1.5, size * 0.62, size * 0.5 }, round = size * 0.2 }
        :move(0, -size * 0.08, BACK * 0.3 - size * 0.05):color(color)
  else
    body = shapes.sphere{ radius = size / 2, segments = 10, rings = 6 }:scale(o.wide or 1.15, o.tall or 0.8, 0.55)
        :move(0, -size * 0.08, BACK * 0.3 - size * 0.1):color(color)
  end
  local lip = shapes.box{ size = { size * (o.wide or 1.15) * 0.55, size * 0.12, size * 0.1 }, round = size * 0.05 }
      :move(0, size * 0.2, BACK * 0.3 - size * 0.33):color(shapes.mix(color, C.ink, 0.28)):outline(0)
  local bolt = shapes.cylinder{ radius = size * 0.09, height = size * 0.05, segments = 6 }:rotate(90, 0, 0)
      :move(0, -size * 0.08, BACK * 0.3 - size * 0.38):color(C.slate):outline(0)
  return body + lip + bolt + chalk(size * (o.wide or 1.15))
end

local function node(shape, name, o)
  o = o or {}
  return shape:node{ name = name or "Model", material = o.material, shadow = false, active = o.active, position = o.position }
end

--- A node of a hold's model, turned to face along +z.
local function face(shape, name, o) return node(shape:rotate(0, 180, 0), name, o) end

local FADING = "Materials/SpoclnFading"

local assets = {
  [FADING] = materials.toon{ blend = "Alpha", _Opacity = 1 },
}

-- Two-hand holds: saffron jugs, and the smaller coral crimps.
assets["Prefabs/Objects/o_spocln_holdbig"] = hold("o_spocln_holdbig", { face(lump(0.05, C.saffron, { wide = 1.5 })) }, { direction = "X" })
assets["Prefabs/Objects/o_spocln_holdsmall"] = hold("o_spocln_holdsmall", { face(lump(0.028, C.coral, { shape = "edge" })) })
-- The same two in a second set, plum and turf, for walls that mix them.
assets["Prefabs/Objects/o_spocln_holdbig_y"] = hold("o_spocln_holdbig_y",
  { face(lump(0.05, C.plum, { wide = 1.5 }) + shapes.quad{ size = { 0.03, 0.006 } }:move(0, 0.002, -0.0145):color(C.saffron):unshaded()) },
  { direction = "X" })
assets["Prefabs/Objects/o_spocln_holdsmall_y"] = hold("o_spocln_holdsmall_y", { face(lump(0.028, C.turf, { shape = "edge" })) })
-- Holds that come and go, whose "_Opacity" the code sets: paper lumps, the brightest thing on the blue wall, in a
-- ring of ink dashes that ticks round them like a clock's hand, so that they read as timed at a glance; as one
-- fades, the wall shows through both.
local RING_SECONDS, DASHES = 2.4, 10
local ticking = clips.tracks{ seconds = RING_SECONDS, loop = true, nodes = {
  Ring = { rotation = function(time) return { 0, 0, -360 * time / RING_SECONDS } end },
} }

local function dashed_ring(radius)
  local dashes = {}
  for i = 0, DASHES - 1 do
    dashes[#dashes + 1] = shapes.quad{ size = { radius * 0.42, 0.0045 } }:rotate(0, 0, 90):move(radius, 0, 0)
        :rotate(0, 0, i * 360 / DASHES)
  end
  -- Halfway to the wall, which the hold's scale brings nearer.
  return shapes.merge(dashes):move(0, 0, BACK * 0.4):color(C.ink):unshaded()
end

local function fading_hold(name, size, radius, o)
  local root = hold(name, {
    face(lump(size, C.paper, o), "Model", { material = FADING }),
    face(dashed_ring(radius), "Ring", { material = FADING, position = { 0, -size * 0.08, 0 } }),
  }, o)
  root.root.components[#root.root.components + 1] = { type = "ClipPlayer", m_Clip = ticking }
  return root
end

assets["Prefabs/Objects/o_spocln_holdbig_b"] = fading_hold("o_spocln_holdbig_b", 0.05, 0.041, { wide = 1.5, direction = "X" })
assets["Prefabs/Objects/o_spocln_holdsmall_b"] = fading_hold("o_spocln_holdsmall_b", 0.028, 0.023)

--- A small hold on a turning disc, with arrows round its rim that show which way the climber swings.
local function circle_hold(name, clockwise)
  local arrow = shapes.polygon{ { -0.0055, 0 }, { 0.0055, 0 }, { 0, 0.011 } }
      + shapes.quad{ size = { 0.0032, 0.012 } }:move(0, -0.006, 0)
  local arrows = {}
  for i = 0, 2 do
    local angle = i * 120
    arrows[#arrows + 1] = arrow:rotate(0, 0, clockwise and 180 or 0):move(0.03, 0, 0):rotate(0, 0, angle)
  end
  local disc = shapes.cylinder{ radius = 0.038, height = 0.006, segments = 16 }:rotate(90, 0, 0):move(0, 0, BACK - 0.004)
      :color(C.paper)
  return hold(name, { face(disc + shapes.merge(arrows):move(0, 0, BACK - 0.008):color(C.ink):unshaded()
    + lump(0.026, C.teal)) })
end

assets["Prefabs/Objects/o_spocln_holdsmall_rot_r"] = circle_hold("o_spocln_holdsmall_rot_r", true)
assets["Prefabs/Objects/o_spocln_holdsmall_rot_l"] = circle_hold("o_spocln_holdsmall_rot_l", false)

-- The recovery hold: a mint jug with a heart, and the same spent.
local function heart(color)
  return shapes.polygon{ { 0, -0.012 }, { 0.011, 0 }, { 0.009, 0.007 }, { 0.004, 0.009 }, { 0, 0.005 }, { -0.004, 0.009 },
    { -0.009, 0.007 }, { -0.011, 0 } }:move(0, 0, -0.012):color(color):unshaded()
end
assets["Prefabs/Objects/o_spocln_holdrecovery"] = hold("o_spocln_holdrecovery", {
  face(lump(0.045, C.mint) + heart(C.coral), "holdrecovery"),
  face(lump(0.045, C.mist) + heart(C.slate), "holdrecovery2", { active = false }),
})

-- The goal: a big red switch plate across the top of the lane, and the time under it, clear of the banner above and
-- of the feet of the climber who hangs from the plate.
assets["Prefabs/Objects/o_spocln_goalswitch"] = template{ name = "o_spocln_goalswitch", layer = "Object", components = {
  { type = "BoxCollider", m_IsTrigger = true, m_Size = { 0.1, 0.12, 0.4 } },
}, children = {
  node(shapes.merge{
    shapes.box{ size = { 0.012, 0.1, 0.16 }, round = 0.01 }:move(BACK - 0.006, 0, 0):color(C.paper),
    shapes.cylinder{ radius = 0.034, height = 0.02, segments = 14 }:rotate(0, 0, 90):move(BACK - 0.02, 0, 0):color(C.coral),
  }, "Plate"),
  { name = "goalswitch_center", position = { 0, -0.01, 0 } },
  { name = "goaltime", position = { -0.01, -0.135, 0 }, components = {
    { type = "TextMesh", m_Text = "00.000", m_Font = "Fonts/Display", m_FontSize = 0.028, m_Color = C.saffron,
      m_OutlineWidth = 0.15, m_OutlineColor = C.ink, m_FaceCamera = true } } },
} }

-- Rails: a straight groove 0.3 long up +y, and a ring of radius 0.15 in its xy plane, set into the wall.
assets["Prefabs/Objects/o_spocln_rail_a"] = template{ name = "o_spocln_rail_a", active = false, children = {
  node(shapes.box{ size = { 0.004, 0.3, 0.014 } }:move(BACK - 0.002, 0.15, 0):color(C.ink):outline(0), "Groove"),
} }
assets["Prefabs/Objects/o_spocln_rail_b"] = template{ name = "o_spocln_rail_b", active = false, children = {
  node(shapes.torus{ radius = 0.15, tube = 0.004, segments = 32, sides = 4 }:rotate(90, 0, 0):move(0, 0, BACK - 0.002)
    :color(C.ink):outline(0), "Ring"),
} }

-- A computer climber: its face in a round badge, rising beside the lane, before the wall's paint and behind the user's
-- climber and the holds, so that it never hides the climber or what he reaches for.
local BADGE = "Materials/SpoclnBadge"
assets[BADGE] = materials.particle{}
assets["Prefabs/Objects/o_spocln_charactericon"] = template{ name = "o_spocln_charactericon", components = {
  { type = "SpoclnCharacterIcon", m_SpriteRenderer = "Icon", m_IconChrSetting = "ScriptableObjects/IconChrHome" },
}, children = {
  { name = "Icon", components = { { type = "SpriteRenderer", m_Sprite = "Cast/tavrin/icon_home", m_Size = { 0.075, 0.075 },
    m_FaceCamera = true, m_Material = BADGE, m_SortingOrder = 100 } } },
} }

return assets
