-- The things on the high-diving course: paper-streamer rings (the hidden ones a dotted ghost of a ring, faint in
-- flight and plain while the dive is aimed, until a switch shows the real one), red special rings, coiled springs that bounce the diver on, grumpy spring-faced
-- boingors that knock it down, and the round switch panels. Each faces the side of the course that the crowd sees;
-- the course itself lies across x = 0.
local C = require("lib.theme").color
local hoops = require "lib.hoops"
local materials = require "lib.materials"
local shapes = require "lib.shapes"

local RADIUS = 0.1

local assets = {
  --- One material for every hidden ring; the stadium fades "_AlphaMultiplier" on it: 1 between dives, 1.5 in
  --- flight, 2.5 while the dive is aimed.
  ["Materials/AqudvnHiddenRing"] = materials.particle{ color = C.paper, _AlphaMultiplier = 1,
    fragment = [[color.a *= clamp(_AlphaMultiplier * 0.36, 0.0, 0.9);]] },
}

--- A ring whose hole faces along x, so that the side view looks through it.
local function ring(name, look, component, hidden)
  local shape = hoops.hoop(look):rotate(0, 90, 0)
  local children = { shape:node{ name = "Mesh", material = "Materials/Hoop", shadow = false } }
  if hidden then
    local dots = {}
    for i = 0, 15 do
      local a = 2 * math.pi * i / 16
      dots[#dots + 1] = shapes.sphere{ radius = RADIUS * 0.11, segments = 5, rings = 3 }
          :move(0, RADIUS * math.sin(a), RADIUS * math.cos(a))
    end
    children[2] = { name = "Hidden", active = false,
      children = { shapes.merge(dots):color(C.paper):outline(0):node{ name = "Dots", material = "Materials/AqudvnHiddenRing", shadow = false } } }
  end
  return { type = "Template", root = { name = name, components = { { type = component, m_Radius = RADIUS } }, children = children } }
end

assets["Prefabs/Objects/o_aqudvn_ring"] = ring("o_aqudvn_ring",
  { radius = RADIUS, color = C.saffron, band = C.paper, streamers = { C.teal, C.paper, C.saffron }, reach = 0.5, detail = 0 }, "AqudvnRing", true)
assets["Prefabs/Objects/o_aqudvn_special_ring"] = ring("o_aqudvn_special_ring",
  { radius = RADIUS, color = C.coral, band = C.saffron, streamers = { C.saffron, C.paper, C.coral }, star = C.paper, reach = 0.5, detail = 0 },
  "AqudvnSpecialRing", true)

--- A coil on a plate, standing along +y; the stadium turns it to its bounce.
local function spring(name, component, plate, face)
  local coil = {}
  for i = 0, 4 do
    coil[#coil + 1] = shapes.torus{ radius = 0.045, tube = 0.009, segments = 10, sides = 5 }:move(0, 0.015 + i * 0.018, 0)
  end
  local parts = {
    shapes.cylinder{ radius = 0.06, height = 0.012, segments = 12 }:move(0, 0.006, 0):color(C.slate),
    shapes.merge(coil):color(C.mist),
    shapes.cylinder{ radius = 0.06, height = 0.014, segments = 12 }:move(0, 0.1, 0):color(plate),
  }
  if face then
    -- The boingor's scowl on its plate, toward the crowd.
    parts[#parts + 1] = shapes.sphere{ radius = 0.007, segments = 5, rings = 3 }:move(0.04, 0.112, 0.02):color(C.ink)
    parts[#parts + 1] = shapes.sphere{ radius = 0.007, segments = 5, rings = 3 }:move(0.04, 0.112, -0.02):color(C.ink)
    parts[#parts + 1] = shapes.box{ size = { 0.004, 0.006, 0.04 } }:rotate(0, 0, 0):move(0.061, 0.1, 0):color(C.ink)
  end
  return { type = "Template", root = { name = name, components = { { type = component, m_Radius = 0.07 } },
    children = { { name = "Pivot", position = { 0, -0.055, 0 }, children = {
      shapes.merge(parts):node{ name = "Mesh", shadow = false } } } } } }
end

assets["Prefabs/Objects/o_springair"] = spring("o_springair", "AqudvnSpring", C.teal, false)
assets["Prefabs/Objects/o_boingor"] = spring("o_boingor", "AqudvnDummySpring", C.plum, true)

local panel = shapes.merge{
  shapes.cylinder{ radius = 0.05, height = 0.012, segments = 14 }:rotate(0, 0, 90):color(C.ink),
  shapes.cylinder{ radius = 0.042, height = 0.014, segments = 14 }:rotate(0, 0, 90):color(C.saffron),
  shapes.box{ size = { 0.016, 0.05, 0.014 } }:move(0.004, 0, 0):color(C.paper),
  shapes.box{ size = { 0.016, 0.014, 0.05 } }:move(0.004, 0, 0):color(C.paper),
}
assets["Prefabs/Objects/o_aqudvn_switchpanel"] = { type = "Template", root = { name = "o_aqudvn_switchpanel",
  components = { { type = "AqudvnSwitch", m_Radius = 0.05 } }, children = { panel:node{ name = "Mesh", shadow = false } } } }

-- The edges of the course, which the stadium places from the tuning: past the pool's far end (left), its near end
-- (right) and the bunting overhead (up).
for suffix, component in pairs{ l = "AqudvnSafeAreaLeft", r = "AqudvnSafeAreaRight", u = "AqudvnSafeAreaUp" } do
  assets["Prefabs/Objects/o_aqudvn_safe_area_" .. suffix] = { type = "Template",
    root = { name = "o_aqudvn_safe_area_" .. suffix, components = { { type = component } } } }
end

return assets
