-- The hoops to fly through: paper-streamer rings for the long jump, the javelin and BMX. A ring is one draw; its hole
-- faces +z, which is also the way an air-dash ring sends what passes it, shown by the paper arrow on its top. A ring
-- that floats (long jump, javelin) has its origin at its middle; a BMX ring stands on the course, its origin below it.
local C = require("lib.theme").color
local materials = require "lib.materials"
local shapes = require "lib.shapes"

local PI = math.pi

--- The paper band wound round a hoop of `radius`, whose tube is `tube` thick, `turns` times.
local function binding(radius, tube, turns, color, detail)
  local path = { radius = tube * 0.34, flat = 0.32, sides = 4, closed = true }
  local steps = turns * (6 + 2 * detail)
  for i = 0, steps - 1 do
    local around, wound = 2 * PI * i / steps, 2 * PI * turns * i / steps
    local reach = radius + tube * 1.02 * math.cos(wound)
    path[i + 1] = { reach * math.cos(around), reach * math.sin(around), tube * 1.02 * math.sin(wound) }
  end
  return shapes.sweep(path):color(color):outline(0)
end

--- Paper strips hanging from the lower half of the hoop. They swing under the ring's material, more towards their ends.
local function streamers(radius, colors, count, detail)
  local list = {}
  for i = 1, count do
    local around = math.rad(200 + 140 * (i - 1) / (count - 1))
    local x, y = radius * math.cos(around), radius * math.sin(around)
    local length = radius * (0.55 + 0.35 * ((i * 7) % 5) / 4)
    local path = { radius = radius * 0.11, flat = 0.12, sides = 4, up = { 0, 0, 1 } }
    local points = 4 + 2 * detail
    for k = 0, points do
      local t = k / points
      path[k + 1] = { x + radius * 0.05 * math.sin(t * 2 * PI + i) * t, y - length * t, radius * 0.06 * math.sin(t * 1.5 * PI + i) }
    end
    local phase = i / count
    list[i] = shapes.sweep(path):color(colors[(i - 1) % #colors + 1]):outline(0.5)
        :sway(function(_, vy) local w = math.min(1, (y - vy) / length) ^ 1.4 return { w, 0, w * 0.7, phase } end)
  end
  return shapes.merge(list)
end

--- A pleated paper rosette, facing along z.
local function rosette(size, color, trim)
  local pleats = shapes.cylinder{ radius = size, height = size * 0.18, segments = 16 }:rotate(90, 0, 0)
      :color(function(x, y) return (math.floor((math.atan(y, x) / (2 * PI) + 1) * 16 + 0.5) % 2 == 0) and color or trim end)
  return pleats + shapes.sphere{ radius = size * 0.32, segments = 8 }:scale(1, 1, 0.6):color(C.brass)
end

--- A paper arrow standing on the top of the hoop, pointing along +z.
local function arrow(size, color)
  local outline = { { 0, 0.45 }, { 0.55, 0 }, { 0.22, 0 }, { 0.22, -0.45 }, { -0.22, -0.45 }, { -0.22, 0 }, { -0.55, 0 } }
  local points = {}
  for i, p in ipairs(outline) do points[i] = { p[1] * size, p[2] * size } end
  points.depth = size * 0.12
  return shapes.extrude(points):rotate(90, 0, 0):rotate(0, 0, 90):color(color)
end

--- A hoop: { radius, tube, color, band, streamers = { colours }, arrow = colour, star = colour, detail = 0 or 1 }.
local function hoop(o)
  local detail, r, tube = o.detail or 1, o.radius, o.tube or o.radius * 0.1
  local ring = shapes.torus{ radius = r, tube = tube, segments = 20 + 12 * detail, sides = 5 + detail }
      :rotate(90, 0, 0):color(o.color)
  local parts = {
    ring, binding(r, tube, 8 + 2 * detail, o.band, detail), streamers(r, o.streamers, 5 + detail, detail),
    rosette(r * 0.26, o.star or o.band, o.color):move(0, r + tube * 0.6, 0),
  }
  if o.arrow then parts[#parts + 1] = arrow(r * 0.42, o.arrow):move(0, r + tube + r * 0.28, 0) end
  return shapes.merge(parts)
end

local function template(name, shape, o)
  o = o or {}
  local lift = o.standing and o.radius * 1.35 or 0
  local components = {}
  if o.trigger then
    local side = o.radius * 1.5
    components[#components + 1] = { type = "BoxCollider", m_IsTrigger = true, m_Size = { side, side, 0.03 },
      m_Center = { 0, lift, 0 } }
  end
  if o.spin then
    components[#components + 1] = { type = "GameObjectGeometryAddRotation", addZRotationPerSecound = o.spin }
  end
  local node = shape:move(0, lift, 0):node{ name = "Ring", material = o.material or "Materials/Hoop", shadow = false }
  if o.standing then
    node = { name = "Ring", children = { node,
      { name = "Shadow", components = { { type = "BlobShadow", m_Radius = o.radius * 0.8, m_Strength = 0.5 } } } } }
  end
  return { type = "Template", root = { name = name, components = components[1] and components, children = { node } } }
end

local WAVE = { size = 0.005, speed = 1.6 }

local assets = {
  ["Materials/Hoop"] = materials.toon{ wave = WAVE },
  --- "_AlphaLevel" 0 is a fresh ring; towards 1 it pales to a ghost of itself, once it has been flown through.
  ["Materials/HoopFading"] = materials.toon{ wave = WAVE, blend = "Alpha", _AlphaLevel = 0, fragment = [[
    color.rgb = mix(color.rgb, vec3(1.0, 0.97, 0.88), 0.55 * _AlphaLevel);
    color.a *= 1.0 - 0.8 * _AlphaLevel;]] },
}

local PLAIN = { C.teal, C.paper, C.saffron }
local DASH = { C.coral, C.saffron, C.paper, C.teal }
local RED = { C.saffron, C.paper, C.coral }

-- Long jump: an air-dash ring that the jumper's hit area finds by the sphere the event gives it.
assets["Prefabs/Objects/o_athljn_ring"] = template("o_athljn_ring",
  hoop{ radius = 0.11, color = C.sky, band = C.paper, streamers = DASH, arrow = C.saffron },
  { material = "Materials/HoopFading" })

-- Javelin: rings with a trigger across the hole and a slow twirl about their axis.
local JAVELIN = {
  o_athjan_ring = { radius = 0.1, color = C.saffron, band = C.paper, streamers = PLAIN },
  o_athjan_ring_s = { radius = 0.075, color = C.teal, band = C.paper, streamers = { C.sky, C.paper }, arrow = C.paper },
  o_athjan_ring_m = { radius = 0.13, color = C.sky, band = C.plum, streamers = DASH, arrow = C.saffron },
  o_athjan_special_ring = { radius = 0.1, color = C.coral, band = C.saffron, streamers = RED, star = C.paper },
}
for name, look in pairs(JAVELIN) do
  assets["Prefabs/Objects/" .. name] = template(name, hoop(look), { radius = look.radius, trigger = true, spin = 40 })
end

-- BMX: standing rings, which all turn together with the course's ring rotation. "_m" is the plainer one for the
-- lowest quality.
local BMX = { radius = 0.1, color = C.saffron, band = C.paper, streamers = PLAIN }
local BMX_RED = { radius = 0.1, color = C.coral, band = C.saffron, streamers = RED, star = C.paper }
local STANDING = { radius = 0.1, trigger = true, standing = true }
assets["Prefabs/Objects/o_ring"] = template("o_ring", hoop(BMX), STANDING)
BMX.detail = 0
assets["Prefabs/Objects/o_ring_m"] = template("o_ring_m", hoop(BMX), STANDING)
assets["Prefabs/Objects/o_cycbmn_special_ring"] = template("o_cycbmn_special_ring", hoop(BMX_RED), STANDING)

return assets
