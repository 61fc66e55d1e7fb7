-- Plane geometry on points { x, y }.
local svg = require "lib.svg"

local geometry = {}

function geometry.distance(a, b) return math.sqrt((a[1] - b[1]) ^ 2 + (a[2] - b[2]) ^ 2) end

function geometry.lerp(a, b, t) return { a[1] + (b[1] - a[1]) * t, a[2] + (b[2] - a[2]) * t } end

function geometry.distance_to_segment(p, a, b)
  local dx, dy, px, py = b[1] - a[1], b[2] - a[2], p[1] - a[1], p[2] - a[2]
  local t = math.max(0, math.min(1, (px * dx + py * dy) / math.max(dx * dx + dy * dy, 1e-6)))
  return math.sqrt((px - dx * t) ^ 2 + (py - dy * t) ^ 2)
end

--- Points from { x1, y1, x2, y2, ... }.
function geometry.points(numbers)
  local points = {}
  for i = 1, #numbers, 2 do points[#points + 1] = { numbers[i], numbers[i + 1] } end
  return points
end

--- `count` points at equal steps from one end of a line to the other.
function geometry.spread(line, count)
  local reach = { 0 }
  for i = 2, #line do reach[i] = reach[i - 1] + geometry.distance(line[i - 1], line[i]) end
  local points, leg = {}, 2
  for i = 1, count do
    local along = reach[#line] * (i - 1) / math.max(count - 1, 1)
    while leg < #line and reach[leg] < along do leg = leg + 1 end
    points[i] = geometry.lerp(line[leg - 1], line[leg], (along - reach[leg - 1]) / (reach[leg] - reach[leg - 1]))
  end
  return points
end

--- A closed outline with its corners rounded over at most `radius`.
function geometry.rounded(corners, radius)
  local points = {}
  for i, corner in ipairs(corners) do
    local function towards(other) return geometry.lerp(corner, other, math.min(0.5, radius / geometry.distance(corner, other))) end
    local from, to = towards(corners[(i - 2) % #corners + 1]), towards(corners[i % #corners + 1])
    for step = 0, 6 do
      points[#points + 1] = geometry.lerp(geometry.lerp(from, corner, step / 6), geometry.lerp(corner, to, step / 6), step / 6)
    end
  end
  return points
end

function geometry.contains(outline, x, y)
  local inside, previous = false, outline[#outline]
  for _, point in ipairs(outline) do
    if (point[2] > y) ~= (previous[2] > y)
      and x < point[1] + (previous[1] - point[1]) * (y - point[2]) / (previous[2] - point[2]) then
      inside = not inside
    end
    previous = point
  end
  return inside
end

--- Path data through the points; closed unless `open`.
function geometry.path(points, open)
  local numbers = {}
  for _, point in ipairs(points) do table.move(point, 1, 2, #numbers + 1, numbers) end
  return svg.outline(numbers):sub(1, open and -2 or -1)
end

return geometry
