-- Round, bold capitals and digits as flat shapes, for boards, lanes and signs. They stay sharp at any distance.
local shapes = require "lib.shapes"

local lettering = {}

-- A glyph is its width and its strokes, on a grid six high. A stroke lists x, y pairs and arcs.
local function arc(x, y, rx, ry, from, to) return { x, y, rx, ry, from, to } end

local GLYPHS = {
  A = { 4.4, { 0, 0, 2.2, 6 }, { 2.2, 6, 4.4, 0 }, { 0.8, 1.6, 3.6, 1.6 } },
  B = { 3.8, { 0, 0, 0, 6 }, { 0, 6, arc(2, 4.6, 1.5, 1.4, 90, -90), 0, 3.2 }, { arc(2.1, 1.6, 1.7, 1.6, 90, -90), 0, 0 } },
  C = { 4.2, { arc(2.6, 3, 2.6, 3, 52, 308) } },
  D = { 4.2, { 0, 0, 0, 6 }, { 0, 6, arc(1.4, 3, 2.8, 3, 90, -90), 0, 0 } },
  E = { 3.3, { 0, 0, 0, 6 }, { 0, 6, 3.3, 6 }, { 0, 3.1, 2.9, 3.1 }, { 0, 0, 3.3, 0 } },
  F = { 3.3, { 0, 0, 0, 6 }, { 0, 6, 3.3, 6 }, { 0, 3, 2.9, 3 } },
  G = { 4.5, { arc(2.6, 3, 2.6, 3, 52, 315) }, { 4.45, 0.9, 4.45, 2.8 }, { 4.45, 2.8, 2.8, 2.8 } },
  H = { 4, { 0, 0, 0, 6 }, { 4, 0, 4, 6 }, { 0, 3.1, 4, 3.1 } },
  I = { 0, { 0, 0, 0, 6 } },
  J = { 3, { 3, 6, arc(1.5, 1.6, 1.5, 1.6, 0, -160) } },
  K = { 3.8, { 0, 0, 0, 6 }, { 3.6, 6, 0.6, 3.1 }, { 0.6, 3.1, 3.8, 0 } },
  L = { 3.1, { 0, 0, 0, 6 }, { 0, 0, 3.1, 0 } },
  M = { 5.2, { 0, 0, 0, 6 }, { 0, 6, 2.6, 1.8 }, { 2.6, 1.8, 5.2, 6 }, { 5.2, 6, 5.2, 0 } },
  N = { 4, { 0, 0, 0, 6 }, { 0, 6, 4, 0 }, { 4, 0, 4, 6 } },
  O = { 4.8, { arc(2.4, 3, 2.4, 3, 0, 360) } },
  P = { 3.7, { 0, 0, 0, 6 }, { 0, 6, arc(1.9, 4.25, 1.8, 1.75, 90, -90), 0, 2.5 } },
  Q = { 4.8, { arc(2.4, 3, 2.4, 3, 0, 360) }, { 3, 1.6, 4.8, -0.2 } },
  R = { 3.8, { 0, 0, 0, 6 }, { 0, 6, arc(1.9, 4.35, 1.7, 1.65, 90, -90), 0, 2.7 }, { 2, 2.7, 3.8, 0 } },
  S = { 3.7, { arc(1.9, 4.5, 1.8, 1.5, 35, 250), arc(1.85, 1.55, 1.85, 1.55, 70, -150) } },
  T = { 4.2, { 0, 6, 4.2, 6 }, { 2.1, 6, 2.1, 0 } },
  U = { 4, { 0, 6, arc(2, 2, 2, 2, 180, 360), 4, 6 } },
  V = { 4.4, { 0, 6, 2.2, 0 }, { 2.2, 0, 4.4, 6 } },
  W = { 6.4, { 0, 6, 1.5, 0 }, { 1.5, 0, 3.2, 5.4 }, { 3.2, 5.4, 4.9, 0 }, { 4.9, 0, 6.4, 6 } },
  X = { 4, { 0, 0, 4, 6 }, { 0, 6, 4, 0 } },
  Y = { 4.2, { 0, 6, 2.1, 2.7 }, { 4.2, 6, 2.1, 2.7 }, { 2.1, 2.7, 2.1, 0 } },
  Z = { 3.8, { 0, 6, 3.8, 6 }, { 3.8, 6, 0, 0 }, { 0, 0, 3.8, 0 } },
  ["0"] = { 3.8, { arc(1.9, 3, 1.9, 3, 0, 360) } },
  ["1"] = { 1.7, { 0, 4.8, 1.7, 6 }, { 1.7, 6, 1.7, 0 } },
  ["2"] = { 3.6, { arc(1.8, 4.3, 1.7, 1.7, 150, -40), 0, 0 }, { 0, 0, 3.6, 0 } },
  ["3"] = { 3.6, { arc(1.7, 4.6, 1.7, 1.4, 145, -95) }, { arc(1.7, 1.6, 1.9, 1.6, 95, -145) } },
  ["4"] = { 4.2, { 3.1, 0, 3.1, 6 }, { 3.1, 6, 0, 1.6 }, { 0, 1.6, 4.2, 1.6 } },
  ["5"] = { 3.6, { 3.3, 6, 0.5, 6 }, { 0.5, 6, 0.3, 3.4 }, { arc(1.6, 1.9, 2, 1.9, 128, -138) } },
  ["6"] = { 3.8, { arc(1.9, 1.9, 1.9, 1.9, 0, 360) }, { arc(2.9, 2.2, 2.9, 3.8, 88, 180) } },
  ["7"] = { 3.7, { 0, 6, 3.7, 6 }, { 3.7, 6, 1.2, 0 } },
  ["8"] = { 3.8, { arc(1.9, 4.6, 1.65, 1.4, 0, 360) }, { arc(1.9, 1.6, 1.9, 1.6, 0, 360) } },
  ["9"] = { 3.8, { arc(1.9, 4.1, 1.9, 1.9, 0, 360) }, { arc(0.9, 3.8, 2.9, 3.8, 0, -92) } },
  ["."] = { 0, { 0, 0, 0, 0.1 } },
  ["!"] = { 0, { 0, 0, 0, 0.1 }, { 0, 2.3, 0, 6 } },
  ["-"] = { 2.4, { 0, 2.8, 2.4, 2.8 } },
  ["+"] = { 3.6, { 0, 3, 3.6, 3 }, { 1.8, 1.2, 1.8, 4.8 } },
  [" "] = { 1 },
}

local WEIGHT, GAP = 1.45, 0.7

local function points_of(stroke, arc_step)
  local points, i = {}, 1
  while stroke[i] do
    if type(stroke[i]) == "table" then
      local x, y, rx, ry, from, to = table.unpack(stroke[i])
      local steps = math.ceil(math.abs(to - from) / arc_step)
      for step = 0, steps do
        local angle = math.rad(from + (to - from) * step / steps)
        points[#points + 1] = { x + rx * math.cos(angle), y + ry * math.sin(angle) }
      end
      i = i + 1
    else
      points[#points + 1] = { stroke[i], stroke[i + 1] }
      i = i + 2
    end
  end
  return points
end

--- A flat band of `width` along 2D points, with blunt round ends, or `square` ones.
function lettering.stroke(points, width, square)
  local vertices, triangles, reach = {}, {}, square and 0.7 or 0.3
  local function rung(p, dx, dy, ahead, across)
    local x, y = p[1] + dx * ahead * width / 2, p[2] + dy * ahead * width / 2
    for side = -1, 1, 2 do
      vertices[#vertices + 1] = { x - dy * side * across * width / 2, y + dx * side * across * width / 2, 0, 0, 0, -1 }
    end
    local n = #vertices
    if n > 2 then table.move({ n - 3, n - 2, n, n, n - 1, n - 3 }, 1, 6, #triangles + 1, triangles) end
  end
  local function heading(a, b)
    local length = math.sqrt((b[1] - a[1]) ^ 2 + (b[2] - a[2]) ^ 2)
    return (b[1] - a[1]) / length, (b[2] - a[2]) / length
  end
  for i, p in ipairs(points) do
    local ax, ay = heading(points[math.max(i - 1, 1)], points[math.max(i, 2)])
    local bx, by = heading(points[math.min(i, #points - 1)], points[math.min(i + 1, #points)])
    local dx, dy = heading({ 0, 0 }, { ax + bx, ay + by })
    if i == 1 and not square then rung(p, dx, dy, -0.92, 0.5) end
    rung(p, dx, dy, i == 1 and -reach or i == #points and reach or 0, 1 / math.max(dx * ax + dy * ay, 0.5))
    if i == #points and not square then rung(p, dx, dy, 0.92, 0.5) end
  end
  return shapes.raw(vertices, triangles):outline(0)
end

--- How wide `lettering.text` draws the same options.
function lettering.width(o)
  local x = 0
  for character in o[1]:upper():gmatch "." do x = x + assert(GLYPHS[character], "no glyph for " .. character)[1] + WEIGHT + GAP end
  return (x - GAP) * math.min(o.height / (6 + WEIGHT), (o.width or math.huge) / (x - GAP))
end

--- Text centred on the origin, facing -z: `lettering.text{ "MIRENZA", height = 0.04, width = 0.3 }`.
--- `width` is the most it may take; longer text is drawn smaller. `coarse` saves triangles on text seen from afar.
function lettering.text(o)
  local strokes, x = {}, 0
  for character in o[1]:upper():gmatch "." do
    local glyph = assert(GLYPHS[character], "no glyph for " .. character)
    for i = 2, #glyph do
      strokes[#strokes + 1] = lettering.stroke(points_of(glyph[i], o.coarse and 60 or 24), WEIGHT, o.coarse):move(x, 0, 0)
    end
    x = x + glyph[1] + WEIGHT + GAP
  end
  local scale = math.min(o.height / (6 + WEIGHT), (o.width or math.huge) / (x - GAP))
  return shapes.merge(strokes):move((WEIGHT + GAP - x) / 2, -3, 0):scale(scale)
end

return lettering
