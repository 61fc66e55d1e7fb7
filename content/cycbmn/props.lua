-- The bicycle in three items: the frame with its wheels, crank and bars on the hips' "RotCenter", and a pedal under
-- each foot. The frame is placed for the riding pose, in which the rider stands on the pedals; the code spins the
-- wheels and the crank and turns the bars.
local C = require("lib.theme").color
local controllers = require "lib.controllers"
local shapes = require "lib.shapes"

local U = 0.001
local WHEEL, BASE = 14 * U, 30 * U
--- Where the ground and the crank lie below "RotCenter" in the riding pose.
local GROUND, CRANK = -60 * U, -38 * U
local BAR = { 0, 10 * U, 26 * U }

local function tube(from, to, radius, color)
  return shapes.cylinder{ from = from, to = to, radius = radius or 1.3 * U, segments = 4 }:color(color or C.coral)
end

local function wheel(detail)
  local parts = { shapes.torus{ radius = WHEEL - 1.6 * U, tube = 1.6 * U, segments = detail and 14 or 10, sides = 4 }:rotate(0, 0, 90):color(C.ink),
    shapes.cylinder{ radius = 2 * U, height = 3 * U, segments = 5 }:rotate(0, 0, 90):color(C.brass) }
  for k = 0, detail and 2 or 1 do
    local a = k / (detail and 3 or 2) * math.pi
    parts[#parts + 1] = tube({ 0, math.cos(a) * (WHEEL - 3.4 * U), math.sin(a) * (WHEEL - 3.4 * U) },
      { 0, -math.cos(a) * (WHEEL - 3.4 * U), -math.sin(a) * (WHEEL - 3.4 * U) }, 0.35 * U, C.paper)
  end
  return shapes.merge(parts)
end

local function crank_shape()
  return shapes.merge{ shapes.disc{ radius = 5 * U, segments = 10 }:rotate(0, 90, 0):move(1.8 * U, 0, 0):color(C.brass),
    tube({ 2.5 * U, 0, 0 }, { 2.5 * U, -7 * U, 0 }, 0.8 * U, C.ink), tube({ -2.5 * U, 0, 0 }, { -2.5 * U, 7 * U, 0 }, 0.8 * U, C.ink),
    shapes.box{ size = { 5 * U, 1.5 * U, 5 * U } }:move(6 * U, -7 * U, 0):color(C.ink),
    shapes.box{ size = { 5 * U, 1.5 * U, 5 * U } }:move(-6 * U, 7 * U, 0):color(C.ink) }
end

local function bars_shape()
  return shapes.merge{ tube({ -13 * U, 0, 0 }, { 13 * U, 0, 0 }, 1.1 * U, C.ink), tube({ 0, -8 * U, 0 }, { 0, 0, 0 }, 1.1 * U, C.saffron),
    shapes.box{ size = { 4 * U, 3 * U, 3 * U } }:move(-13 * U, 0, 0):color(C.coral),
    shapes.box{ size = { 4 * U, 3 * U, 3 * U } }:move(13 * U, 0, 0):color(C.coral) }
end

local function frame(detail)
  local hub = GROUND + WHEEL
  local back, front = { 0, hub, -BASE }, { 0, hub, BASE }
  local crank = { 0, CRANK, 0 }
  local head = { 0, BAR[2] - 8 * U, BASE * 0.72 }
  local seat = { 0, CRANK + 18 * U, -8 * U }
  local body = shapes.merge{ tube(back, crank), tube(crank, head), tube(seat, head), tube(seat, crank), tube(back, seat),
    tube(head, front, 1.1 * U, C.saffron),
    shapes.box{ size = { 4 * U, 2 * U, 12 * U }, round = 1 * U }:move(0, seat[2] + 1.5 * U, seat[3] - 2 * U):color(C.ink),
    crank_shape():move(crank[1], crank[2], crank[3]), bars_shape():move(BAR[1], BAR[2], BAR[3]),
  }
  -- One mesh bent by three bones, so that the bike is a draw, its outline and its shadow: the wheels turn with their
  -- nodes. The frame carries the crank's and the bars' shapes too; the code turns the two empty nodes of those names.
  local bike = shapes.merge{ body:bone("Frame"), wheel(detail):move(back[1], back[2], back[3]):bone("wheel_b_bmx"),
    wheel(detail):move(front[1], front[2], front[3]):bone("wheel_f_bmx") }
  local mesh = bike:mesh{ bones = { { name = "Frame" }, { name = "wheel_b_bmx", position = back },
    { name = "wheel_f_bmx", position = front } } }
  return {
    name = "itm_cycbmn_bmx_body",
    children = {
      { name = "Frame", components = { { type = "SkinnedMeshRenderer", m_Mesh = mesh, m_Material = "Materials/Toon" } } },
      { name = "wheel_b_bmx", position = back },
      { name = "wheel_f_bmx", position = front },
      { name = "crank_bmx", position = crank },
      { name = "handle_bmx", position = BAR },
    },
  }
end

--- The pedals are drawn on the crank's arms, under the feet in the riding pose; these items only mark the feet.
local function pedal()
  return { name = "itm_cycbmn_pedal" }
end

local assets = {}
controllers.for_cast("Prefabs/Items/itm_{file}_bmx_body", { type = "Template", root = frame(true) }, assets)
controllers.for_cast("Prefabs/Items/itm_{file}_bmx_body_m", { type = "Template", root = frame(false) }, assets)
controllers.for_cast("Prefabs/Items/itm_{file}_bmx_pedal_r", { type = "Template", root = pedal() }, assets)
controllers.for_cast("Prefabs/Items/itm_{file}_bmx_pedal_l", { type = "Template", root = pedal() }, assets)
return assets
