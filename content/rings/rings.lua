-- The hoops to fly through: paper-streamer rings for the long jump, the javelin and BMX. A ring is one draw; its hole
-- faces +z, which is also the way an air-dash ring sends what passes it, shown by the paper arrow on its top. A ring
-- that floats (long jump, javelin) has its origin at its middle; a BMX ring stands on the course, its origin below it.
local C = require("lib.theme").color
local materials = require "lib.materials"
local hoops = require "lib.hoops"
local shapes = require "lib.shapes"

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
  if o.standing and o.shadow ~= false then
    node = { name = "Ring", children = { node,
      { name = "Shadow", components = { { type = "BlobShadow", m_Radius = o.radius * 0.8, m_Strength = 0.5 } } } } }
  end
  return { type = "Template", root = { name = name, components = components[1] and components, children = { node } } }
end

local WAVE = { size = 0.005, speed = 1.6 }

local assets = {
  ["Materials/Hoop"] = materials.toon{ wave = WAVE },
  --- "_AlphaLevel" 0 is a fresh ring; towards 1 it pales to a ghost of itself, once it has been flown through.
  --- A BMX ring fades by "_Opacity" when it stands between the camera and the rider.
  ["Materials/HoopSeeThrough"] = materials.toon{ wave = WAVE, blend = "Alpha", _Opacity = 1 },
  ["Materials/HoopFading"] = materials.toon{ wave = WAVE, blend = "Alpha", _AlphaLevel = 0, fragment = [[
    color.rgb = mix(color.rgb, vec3(1.0, 0.97, 0.88), 0.55 * _AlphaLevel);
    color.a *= 1.0 - 0.8 * _AlphaLevel;]] },
}

local PLAIN = { C.teal, C.paper, C.saffron }
local DASH = { C.coral, C.saffron, C.paper, C.teal }
local RED = { C.saffron, C.paper, C.coral }

-- Long jump: an air-dash ring that the jumper's hit area finds by the sphere the event gives it.
assets["Prefabs/Objects/o_athljn_ring"] = template("o_athljn_ring",
  hoops.hoop{ radius = 0.11, color = C.sky, band = C.paper, streamers = DASH, arrow = C.saffron },
  { material = "Materials/HoopFading" })

-- Javelin: rings with a trigger across the hole and a slow twirl about their axis.
local JAVELIN = {
  o_athjan_ring = { radius = 0.1, color = C.saffron, band = C.paper, streamers = PLAIN },
  o_athjan_ring_s = { radius = 0.075, color = C.teal, band = C.paper, streamers = { C.sky, C.paper }, arrow = C.paper },
  o_athjan_ring_m = { radius = 0.13, color = C.sky, band = C.plum, streamers = DASH, arrow = C.saffron },
  o_athjan_special_ring = { radius = 0.1, color = C.coral, band = C.saffron, streamers = RED, star = C.paper },
}
for name, look in pairs(JAVELIN) do
  assets["Prefabs/Objects/" .. name] = template(name, hoops.hoop(look), { radius = look.radius, trigger = true, spin = 40 })
end

-- BMX: standing rings, which all turn together with the course's ring rotation. "_m" is the plainer one for the
-- lowest quality.
-- A course holds a few dozen of them in view at once, so even the full one is the plainer hoop.
local BMX = { radius = 0.1, color = C.saffron, band = C.paper, streamers = PLAIN, reach = 0.4, detail = 0 }
local BMX_RED = { radius = 0.1, color = C.coral, band = C.saffron, streamers = RED, star = C.paper, reach = 0.4, detail = 0 }
-- Many stand in view down a straight: they cast no blob, and from afar only their hoop is drawn.
local STANDING = { radius = 0.1, trigger = true, standing = true, shadow = false, material = "Materials/HoopSeeThrough" }
local function bmx_hoop(look)
  return hoops.hoop(look):detail(shapes.torus{ radius = look.radius, tube = look.radius * 0.1, segments = 16, sides = 4 }
    :rotate(90, 0, 0):color(look.color))
end
assets["Prefabs/Objects/o_ring"] = template("o_ring", bmx_hoop(BMX), STANDING)
assets["Prefabs/Objects/o_ring_m"] = template("o_ring_m", bmx_hoop(BMX), STANDING)
assets["Prefabs/Objects/o_cycbmn_special_ring"] = template("o_cycbmn_special_ring", bmx_hoop(BMX_RED), STANDING)

return assets
