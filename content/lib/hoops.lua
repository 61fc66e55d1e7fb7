-- Paper-streamer hoops, the things to fly through: `hoops.hoop{ radius, color, band, streamers = { colours } }` is a
-- shape whose hole faces +z, centred on the origin, for `Materials/Hoop` (whose wave swings the streamers) or
-- `Materials/HoopFading`. `content/rings` makes the events' rings of it; see docs/drawing.md.
local C = require("lib.theme").color
local shapes = require "lib.shapes"

local hoops = {}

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

--- Paper strips hanging from the lower half of the hoop, cut into a swallowtail. They ripple as they hang, and swing
--- under the ring's material, more towards their ends.
local function streamers(radius, colors, count, detail, reach)
  local list = {}
  for i = 1, count do
    local around = math.rad(200 + 140 * (i - 1) / (count - 1))
    local x, y = radius * math.cos(around), radius * math.sin(around)
    local length, width = radius * (0.6 + 0.35 * ((i * 7) % 5) / 4) * reach, radius * 0.2
    local rows = 3 + 2 * detail
    local strip = shapes.quad{ size = { width, length }, rows = rows }:move(0, -length / 2, 0)
        :deform(function(px, py, pz)
          local t = -py / length
          local notch = t > 0.97 and math.abs(px) < width * 0.2 and -length * 0.07 or 0
          return px * (1 - 0.15 * t), py - notch, pz + radius * 0.07 * math.sin(t * 2.2 * PI + i) * t
        end)
    local phase = i / count
    list[i] = (strip + strip:scale(1, 1, -1):move(0, 0, 0.0004)):two_sided():move(x, y, radius * 0.02)
        :color(colors[(i - 1) % #colors + 1])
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

--- { radius, tube, color, band, streamers = { colours }, reach (of the streamers, a share of their usual length),
--- arrow = colour (an air-dash ring's), star = colour (the rosette's), detail = 0 or 1 }.
function hoops.hoop(o)
  local detail, r, tube = o.detail or 1, o.radius, o.tube or o.radius * 0.1
  local ring = shapes.torus{ radius = r, tube = tube, segments = 20 + 12 * detail, sides = 5 + detail }
      :rotate(90, 0, 0):color(o.color)
  local parts = {
    ring, binding(r, tube, 8 + 2 * detail, o.band, detail), streamers(r, o.streamers, 5 + detail, detail, o.reach or 1),
    rosette(r * 0.26, o.star or o.band, o.color):move(0, r + tube * 0.6, 0),
  }
  if o.arrow then parts[#parts + 1] = arrow(r * 0.42, o.arrow):move(0, r + tube + r * 0.28, 0) end
  return shapes.merge(parts)
end

return hoops
