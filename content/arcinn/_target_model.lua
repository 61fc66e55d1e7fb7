-- The target's looks: a straw boss on an easel, its painted face, and the balloon board.
local shapes = require "lib.shapes"
local C = require("lib.theme").color
local range = require "arcinn._range"

local model = {}

local FACE = { "#FFD23F", "#FFD23F", C.coral, C.coral, "#3FA9F5", "#3FA9F5", C.ink, C.ink, C.paper, C.paper }
local STRAW = "#E9C46A"

--- The painted rings, facing -z, in front of the boss.
function model.face(z)
  local parts = {}
  for ring = range.RINGS, 1, -1 do
    local outer = range.RING * ring
    parts[#parts + 1] = shapes.disc{ radius = outer, inner = outer - range.RING, segments = 40 }:color(FACE[ring])
    -- A thin ink line on the edge of each colour, as a printed face has.
    if ring % 2 == 0 or ring == 1 then
      parts[#parts + 1] = shapes.disc{ radius = outer, inner = outer - 0.0006, segments = 40 }:color(ring > 8 and C.ink or C.paper)
          :move(0, 0, -0.0001)
    end
  end
  parts[#parts + 1] = shapes.disc{ radius = 0.0012, segments = 8 }:color(C.ink):move(0, 0, -0.0002)
  return shapes.merge(parts):unshaded():move(0, range.CENTRE, z)
end

--- The boss with its face, on three legs.
function model.easel()
  local size, depth = range.BOSS.size, range.BOSS.depth
  local boss = shapes.box{ size = { size, size, depth }, round = 0.004 }:move(0, range.CENTRE, 0):color(STRAW)
  local band = shapes.box{ size = { size + 0.002, 0.01, depth + 0.002 } }:color("#C9963E")
  local legs = {
    shapes.cylinder{ from = { -0.06, 0, -0.02 }, to = { -0.05, range.CENTRE + 0.06, 0.004 }, radius = 0.0035 }:color(C.brass),
    shapes.cylinder{ from = { 0.06, 0, -0.02 }, to = { 0.05, range.CENTRE + 0.06, 0.004 }, radius = 0.0035 }:color(C.brass),
    shapes.cylinder{ from = { 0, 0, 0.07 }, to = { 0, range.CENTRE + 0.05, 0.01 }, radius = 0.0035 }:color(C.brass),
  }
  return shapes.merge{ boss, band:move(0, range.CENTRE + size * 0.3, 0), band:move(0, range.CENTRE - size * 0.3, 0),
    shapes.merge(legs), model.face(-depth / 2 - 0.0004) }
end

--- The board that a balloon carries: the boss alone, with a ring to tie the string to.
function model.board()
  local size, depth = range.BOSS.size, range.BOSS.depth
  return shapes.merge{
    shapes.box{ size = { size, size, depth }, round = 0.004 }:move(0, range.CENTRE, 0):color(STRAW),
    shapes.torus{ radius = 0.008, tube = 0.002 }:rotate(90, 0, 0):move(0, range.CENTRE + size / 2 + 0.008, 0):color(C.brass),
    model.face(-depth / 2 - 0.0004),
  }
end

function model.balloon(radius, color)
  return shapes.merge{
    shapes.sphere{ radius = radius, segments = 14, rings = 10 }:scale(1, 1.15, 1):color(color),
    shapes.cone{ radius = radius * 0.16, height = radius * 0.22 }:rotate(180, 0, 0):move(0, -radius * 1.2, 0):color(color),
    shapes.sphere{ radius = radius * 0.2, segments = 6, rings = 4 }:move(-radius * 0.4, radius * 0.5, -radius * 0.7)
        :color(C.paper):unshaded():detail(),
  }
end

return model
