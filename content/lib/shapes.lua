-- Meshes from simple solids. Every call returns a new shape, so shapes can be reused freely:
--
--   local cone = shapes.cone{ radius = 0.02, height = 0.05 }:color "#FF5A4E"
--   local mesh = shapes.merge{ cone, cone:move(0.1, 0, 0) }:mesh()
--
-- Solids are centred on the origin with y as their axis. See docs/drawing.md.
local shapes = {}

local sin, cos, sqrt, abs, pi, rad = math.sin, math.cos, math.sqrt, math.abs, math.pi, math.rad
local WHITE, STILL, ZERO = { 1, 1, 1, 1 }, { 0, 0, 0, 0 }, { 0, 0, 0 }

local function normalize(x, y, z)
  local length = sqrt(x * x + y * y + z * z)
  if length < 1e-20 then return 0, 0, 0 end
  return x / length, y / length, z / length
end

local function cross(ax, ay, az, bx, by, bz)
  return ay * bz - az * by, az * bx - ax * bz, ax * by - ay * bx
end

local function face_normal(a, b, c)
  return cross(b[1] - a[1], b[2] - a[2], b[3] - a[3], c[1] - a[1], c[2] - a[2], c[3] - a[3])
end

--- Three numbers from (x, y, z), from a table of them, or from one number for all.
local function triple(x, y, z)
  if type(x) == "table" then return x[1], x[2], x[3] end
  return x, y or x, z or x
end

--- { r, g, b, a } in 0..1 from "#RRGGBB[AA]" or an array.
function shapes.rgba(color)
  if type(color) == "table" then return { color[1], color[2], color[3], color[4] or 1 } end
  local r, g, b, a = color:match "^#(%x%x)(%x%x)(%x%x)(%x?%x?)$"
  assert(r, "not a colour: " .. color)
  return { tonumber(r, 16) / 255, tonumber(g, 16) / 255, tonumber(b, 16) / 255, (tonumber(a, 16) or 255) / 255 }
end

--- The colour a fraction `t` of the way from `from` to `to`.
function shapes.mix(from, to, t)
  local a, b, mixed = shapes.rgba(from), shapes.rgba(to), {}
  for i = 1, 4 do mixed[i] = a[i] + (b[i] - a[i]) * t end
  return mixed
end

-- A shape is a list of parts. A part has `vertices` ({ x, y, z, nx, ny, nz, u, v } with optional color, ink,
-- weights and sway), `triangles` (vertex numbers) and `steps`, the edits still to be made to each vertex.
local Shape = {}
Shape.__index = Shape

--- A shape from vertices { x, y, z, nx, ny, nz [, u, v] } and a flat list of vertex numbers, in any winding.
function shapes.raw(vertices, triangles)
  return setmetatable({ { vertices = vertices, triangles = triangles } }, Shape)
end

--- One shape from a list of shapes; nested lists are flattened and `false` entries skipped.
function shapes.merge(list)
  local merged = setmetatable({}, Shape)
  for _, item in ipairs(list) do
    if item then
      if getmetatable(item) ~= Shape then item = shapes.merge(item) end
      table.move(item, 1, #item, #merged + 1, merged)
    end
  end
  return merged
end

Shape.__add = function(a, b) return shapes.merge{ a, b } end

local function with_parts(shape, change)
  local copy = setmetatable({}, Shape)
  for i, part in ipairs(shape) do
    copy[i] = { vertices = part.vertices, triangles = part.triangles, steps = part.steps, look = part.look, seen = part.seen }
    change(copy[i])
  end
  return copy
end

--- Runs `edit(vertex)` on a private copy of every vertex when the mesh is built.
function Shape:each(edit)
  return with_parts(self, function(part) part.steps = { edit, part.steps } end)
end

function Shape:move(x, y, z)
  x, y, z = triple(x, y, z)
  return self:each(function(v) v[1], v[2], v[3] = v[1] + x, v[2] + y, v[3] + z end)
end

function Shape:scale(x, y, z)
  x, y, z = triple(x, y, z)
  return self:each(function(v)
    v[1], v[2], v[3] = v[1] * x, v[2] * y, v[3] * z
    v[4], v[5], v[6] = normalize(v[4] / x, v[5] / y, v[6] / z)
  end)
end

--- Euler degrees, applied z, then x, then y, as a node's rotation is.
function Shape:rotate(x, y, z)
  x, y, z = triple(x, y, z)
  local sx, cx, sy, cy, sz, cz = sin(rad(x)), cos(rad(x)), sin(rad(y)), cos(rad(y)), sin(rad(z)), cos(rad(z))
  local function turn(a, b, c)
    a, b = a * cz - b * sz, a * sz + b * cz
    b, c = b * cx - c * sx, b * sx + c * cx
    return a * cy + c * sy, b, c * cy - a * sy
  end
  return self:each(function(v)
    v[1], v[2], v[3] = turn(v[1], v[2], v[3])
    v[4], v[5], v[6] = turn(v[4], v[5], v[6])
    if v.sway then
      local a, b, c = turn(triple(v.sway))
      v.sway = { a, b, c, v.sway[4] }
    end
  end)
end

--- The shape together with its mirror image across x = 0.
function Shape:mirrored() return self + self:scale(-1, 1, 1) end

--- `count` copies turned evenly round the y axis.
function Shape:around(count)
  local copies = {}
  for i = 1, count do copies[i] = self:rotate(0, 360 * (i - 1) / count, 0) end
  return shapes.merge(copies)
end

--- Moves each vertex to `bend(x, y, z)`; normals follow.
function Shape:deform(bend)
  local STEP = 1e-5
  return self:each(function(v)
    local x, y, z, nx, ny, nz = table.unpack(v, 1, 6)
    local ax, ay, az = normalize(cross(nx, ny, nz, 0.31, 0.83, 0.47))
    local bx, by, bz = cross(nx, ny, nz, ax, ay, az)
    v[1], v[2], v[3] = bend(x, y, z)
    local along, across = { bend(x + ax * STEP, y + ay * STEP, z + az * STEP) },
        { bend(x + bx * STEP, y + by * STEP, z + bz * STEP) }
    v[4], v[5], v[6] = normalize(face_normal(v, along, across))
  end)
end

--- Paints with a colour, or with `color(x, y, z)`.
function Shape:color(color)
  if type(color) == "function" then return self:each(function(v) v.color = shapes.rgba(color(v[1], v[2], v[3])) end) end
  color = shapes.rgba(color)
  return self:each(function(v) v.color = color end)
end

--- The outline's width as a share of the material's, 0..1. Solids start at 1 and flat shapes at 0.
function Shape:outline(share) return self:each(function(v) v.ink = share end) end

--- Keeps the painted colour whatever the light does: eyes, lamps, lettering.
function Shape:unshaded() return self:each(function(v) v.unshaded = true end) end

--- Binds to one bone by name, or to the { name = weight } that `bone(x, y, z)` returns (four at most).
function Shape:bone(bone)
  if type(bone) == "function" then return self:each(function(v) v.weights = bone(v[1], v[2], v[3]) end) end
  local weights = { [bone] = 1 }
  return self:each(function(v) v.weights = weights end)
end

--- Under a waving material, swings along { x, y, z, phase } (each -1..1, phase in turns), or `sway(x, y, z)`.
function Shape:sway(sway)
  return self:each(function(v) v.sway = type(sway) == "function" and sway(v[1], v[2], v[3]) or sway end)
end

--- Maps the texture coordinates into the rectangle from (u0, v0) to (u1, v1); v runs up.
function Shape:uv(u0, v0, u1, v1)
  return self:each(function(v) v[7], v[8] = u0 + v[7] * (u1 - u0), v0 + v[8] * (v1 - v0) end)
end

--- The shape with a reversed copy of each face, for cloth seen from both sides.
function Shape:two_sided()
  return self + self:each(function(v) v[4], v[5], v[6] = -v[4], -v[5], -v[6] end)
end

-- Solids ---------------------------------------------------------------------------------------------------------

local function quad(triangles, a, b, c, d)
  table.move({ a, b, c, a, c, d }, 1, 6, #triangles + 1, triangles)
end

--- A sheet from equally long rows of vertices.
local function sheet(rows)
  local vertices, triangles, width = {}, {}, #rows[1]
  for r, row in ipairs(rows) do
    table.move(row, 1, width, #vertices + 1, vertices)
    for c = 1, r > 1 and width - 1 or 0 do
      local at = (r - 1) * width + c
      quad(triangles, at - width, at - width + 1, at + 1, at)
    end
  end
  return shapes.raw(vertices, triangles)
end

--- { x, y, nx, ny } along a 2D line, normals to the right of travel. Corners sharper than `crease` come twice.
local function with_normals(points, closed, crease)
  local result, count, limit = {}, #points, cos(rad(crease or 50))
  local function edge(i)
    if not closed and (i < 1 or i >= count) then return end
    local a, b = points[(i - 1) % count + 1], points[i % count + 1]
    return normalize(b[2] - a[2], a[1] - b[1], 0)
  end
  for i = 1, closed and count + 1 or count do
    local p = points[(i - 1) % count + 1]
    local ax, ay = edge(i - 1)
    local bx, by = edge(i)
    ax, ay, bx, by = ax or bx, ay or by, bx or ax, by or ay
    if p[3] then
      result[#result + 1] = p
    elseif ax * bx + ay * by < limit then
      result[#result + 1] = { p[1], p[2], ax, ay }
      result[#result + 1] = { p[1], p[2], bx, by }
    else
      result[#result + 1] = { p[1], p[2], normalize(ax + bx, ay + by, 0) }
    end
  end
  return result
end

--- Turns a profile { { radius, y }, ... }, listed from the bottom up, round the y axis.
--- Options: `segments`, `crease` (degrees), `from` and `to` (degrees of yaw, 0 is +z).
function shapes.lathe(o)
  local segments, from, to, rows = o.segments or 16, rad(o.from or 0), rad(o.to or 360), {}
  local profile = with_normals(o, false, o.crease)
  for r, p in ipairs(profile) do
    rows[r] = {}
    for i = 0, segments do
      local angle = from + (to - from) * i / segments
      local s, c = sin(angle), cos(angle)
      rows[r][i + 1] = { p[1] * s, p[2], p[1] * c, p[3] * s, p[4], p[3] * c, i / segments, (r - 1) / (#profile - 1) }
    end
  end
  return sheet(rows)
end

local function append_arc(profile, x, y, radius, from, to, steps)
  for i = 0, steps do
    local angle = rad(from + (to - from) * i / steps)
    profile[#profile + 1] = { x + radius * cos(angle), y + radius * sin(angle), cos(angle), sin(angle) }
  end
  return profile
end

--- { radius, segments, rings }; `bottom` and `top` (latitudes, -90..90) cut a dome or a band out of it.
function shapes.sphere(o)
  local segments = o.segments or 16
  return shapes.lathe(append_arc({ segments = segments, from = o.from, to = o.to }, 0, 0, o.radius,
    o.bottom or -90, o.top or 90, o.rings or (segments * 5 + 7) // 8))
end

--- Turns a shape built along y so that it lies centred between two points.
local function between(shape, from, to)
  local x, y, z = to[1] - from[1], to[2] - from[2], to[3] - from[3]
  return shape:rotate(math.deg(math.atan(sqrt(x * x + z * z), y)), math.deg(math.atan(x, z)), 0)
      :move(from[1] + x / 2, from[2] + y / 2, from[3] + z / 2)
end

local function distance(a, b) return sqrt((a[1] - b[1]) ^ 2 + (a[2] - b[2]) ^ 2 + (a[3] - b[3]) ^ 2) end

--- { radius, height (overall) } or { radius, from, to } (the centres of its ends); `top` is the far end's radius.
function shapes.capsule(o)
  local segments = o.segments or 12
  local half = o.from and distance(o.from, o.to) / 2 or o.height / 2 - o.radius
  local steps = o.rings or math.max(2, segments // 4)
  local profile = append_arc({ segments = segments }, 0, -half, o.radius, -90, 0, steps)
  local shape = shapes.lathe(append_arc(profile, 0, half, o.top or o.radius, 0, 90, steps))
  return o.from and between(shape, o.from, o.to) or shape
end

--- { radius, height } or { radius, from, to }; `top` is the upper radius and `round` softens the rims.
function shapes.cylinder(o)
  local half, top, round = (o.height or distance(o.from, o.to)) / 2, o.top or o.radius, o.round
  local profile = { { 0, -half }, segments = o.segments, crease = 20 }
  if round then
    append_arc(profile, o.radius - round, round - half, round, -90, 0, 2)
    append_arc(profile, top - round, half - round, round, 0, 90, 2)
  else
    profile[2], profile[3] = { o.radius, -half }, { top, half }
  end
  if top > 0 then profile[#profile + 1] = { 0, half } end
  return o.from and between(shapes.lathe(profile), o.from, o.to) or shapes.lathe(profile)
end

--- { radius, height, segments }, point up.
function shapes.cone(o)
  return shapes.cylinder{ radius = o.radius, top = 0, height = o.height, from = o.from, to = o.to, segments = o.segments }
end

--- A ring lying flat: { radius, tube, segments, sides, from, to }.
function shapes.torus(o)
  return shapes.lathe(append_arc({ segments = o.segments, from = o.from, to = o.to }, o.radius, 0, o.tube,
    -180, 180, o.sides or 8))
end

--- { size = { x, y, z }, round = corner radius, steps = facets to each half of a corner }
function shapes.box(o)
  local size, faces = { triple(o.size) }, {}
  local round = math.min(o.round or 0, size[1] / 2, size[2] / 2, size[3] / 2)
  local stops = {}
  local steps = round > 0 and (o.steps or 1) or 0
  for i = steps, 0, -1 do stops[#stops + 1] = { side = -1, lean = -math.tan(pi / 4 * i / math.max(steps, 1)) } end
  for i = 0, steps do stops[#stops + 1] = { side = 1, lean = math.tan(pi / 4 * i / math.max(steps, 1)) } end
  for face = 0, 5 do
    local axis, sign, rows = face // 2 + 1, face % 2 * 2 - 1, {}
    local across, along = axis % 3 + 1, (axis + 1) % 3 + 1
    for r, row in ipairs(stops) do
      rows[r] = {}
      for c, column in ipairs(stops) do
        local side = { [axis] = sign, [across] = column.side, [along] = row.side }
        local normal = { normalize(triple{ [axis] = sign, [across] = column.lean, [along] = row.lean }) }
        local v = { 0, 0, 0, normal[1], normal[2], normal[3], (column.side + 1) / 2, (row.side + 1) / 2 }
        for k = 1, 3 do v[k] = side[k] * (size[k] / 2 - round) + normal[k] * round end
        rows[r][c] = v
      end
    end
    faces[#faces + 1] = sheet(rows)
  end
  return shapes.merge(faces):weld()
end

local function turn_of(a, b, c) return (b[1] - a[1]) * (c[2] - a[2]) - (b[2] - a[2]) * (c[1] - a[1]) end

local function anticlockwise(points)
  local area, ordered = 0, {}
  for i, p in ipairs(points) do area = area + turn_of(ZERO, p, points[i % #points + 1]) end
  for i = 1, #points do ordered[i] = points[area >= 0 and i or #points + 1 - i] end
  return ordered
end

--- Ear clipping of an anticlockwise polygon.
local function triangulate(points)
  local left, triangles = {}, {}
  for i = 1, #points do left[i] = i end
  local function is_ear(a, b, c)
    if turn_of(a, b, c) <= 0 then return false end
    for _, i in ipairs(left) do
      local p = points[i]
      if p ~= a and p ~= b and p ~= c and turn_of(a, b, p) >= 0 and turn_of(b, c, p) >= 0 and turn_of(c, a, p) >= 0 then
        return false
      end
    end
    return true
  end
  while #left >= 3 do
    local function corner(i) return left[(i - 2) % #left + 1], left[i], left[i % #left + 1] end
    local ear = 1
    for i = 1, #left do
      local a, b, c = corner(i)
      if is_ear(points[a], points[b], points[c]) then ear = i break end
    end
    table.move({ corner(ear) }, 1, 3, #triangles + 1, triangles)
    table.remove(left, ear)
  end
  return triangles
end

local function cap(points, z, facing)
  local vertices = {}
  for i, p in ipairs(points) do vertices[i] = { p[1], p[2], z, 0, 0, facing } end
  return shapes.raw(vertices, triangulate(points))
end

--- An outline { { x, y }, ... } given `depth` along z.
function shapes.extrude(o)
  local points, half, rows = anticlockwise(o), o.depth / 2, {}
  for r, p in ipairs(with_normals(points, true, o.crease)) do
    rows[r] = { { p[1], p[2], -half, p[3], p[4], 0 }, { p[1], p[2], half, p[3], p[4], 0 } }
  end
  return shapes.merge{ sheet(rows), cap(points, -half, -1), cap(points, half, 1) }:weld()
end

--- A tube along { { x, y, z }, ... } with rounded ends. `radius` is a number or a function of 0..1 along the path.
--- Options: `sides`, `flat` (squashes the section along `up`), `up`, `closed`, and `ends`: 2 rounds an open end, 1 brings
--- it to a blunt point in fewer faces.
function shapes.sweep(o)
  local sides, flat, rows, count = o.sides or 8, o.flat or 1, {}, #o
  local ux, uy, uz = triple(o.up or { 0.013, 1, 0.007 })
  local round = o.ends ~= 1
  for i = 1, o.closed and count + 1 or count do
    local function point(k) return o[o.closed and (k - 1) % count + 1 or math.max(1, math.min(count, k))] end
    local p, before, after = point(i), point(i - 1), point(i + 1)
    local tx, ty, tz = normalize(after[1] - before[1], after[2] - before[2], after[3] - before[3])
    local rx, ry, rz = normalize(cross(ux, uy, uz, tx, ty, tz))
    ux, uy, uz = cross(tx, ty, tz, rx, ry, rz)
    local along = (i - 1) / (count - 1)
    local radius = type(o.radius) == "function" and o.radius(along) or o.radius
    local function ring(latitude)
      local row, out, ahead = {}, cos(rad(latitude)), sin(rad(latitude))
      for k = 0, sides do
        local a, b = cos(2 * pi * k / sides) * out, sin(2 * pi * k / sides) * out
        local function mixed(up) return rx * a + ux * up + tx * ahead, ry * a + uy * up + ty * ahead, rz * a + uz * up + tz * ahead end
        local x, y, z = mixed(b * flat)
        local nx, ny, nz = normalize(mixed(b / flat))
        row[k + 1] = { p[1] + x * radius, p[2] + y * radius, p[3] + z * radius, nx, ny, nz, along, k / sides }
      end
      rows[#rows + 1] = row
    end
    if i == 1 and not o.closed then ring(-90) if round then ring(-45) end end
    ring(0)
    if i == count and not o.closed then if round then ring(45) end ring(90) end
  end
  return sheet(rows)
end

--- A smooth path through 2D or 3D points, `steps` pieces between each two, for `sweep`, `lathe` and `extrude`.
--- Named entries of `points` are kept, so `shapes.sweep(shapes.curve{ a, b, c, radius = r })` works.
function shapes.curve(points)
  local path, steps = {}, points.steps or 4
  for key, value in pairs(points) do
    if type(key) == "string" then path[key] = value end
  end
  for i = 1, #points - 1 do
    local a, b, c, d = points[math.max(i - 1, 1)], points[i], points[i + 1], points[math.min(i + 2, #points)]
    for step = 0, steps - 1 do
      local t, p = step / steps, {}
      for k = 1, #b do
        p[k] = b[k] + 0.5 * t * (c[k] - a[k] + t * (2 * a[k] - 5 * b[k] + 4 * c[k] - d[k] + t * (3 * (b[k] - c[k]) + d[k] - a[k])))
      end
      path[#path + 1] = p
    end
  end
  path[#path + 1] = points[#points]
  return path
end

-- Flat shapes: in the xy plane, facing -z (a camera that looks along +z), without outline ---------------------------

--- { { x, y }, ... }
function shapes.polygon(points) return cap(anticlockwise(points), 0, -1):outline(0) end

--- { size = { width, height }, columns, rows }, with texture coordinates.
function shapes.quad(o)
  local columns, count, rows = o.columns or 1, o.rows or 1, {}
  for r = 0, count do
    rows[r + 1] = {}
    for c = 0, columns do
      local u, v = c / columns, r / count
      rows[r + 1][c + 1] = { (u - 0.5) * o.size[1], (v - 0.5) * o.size[2], 0, 0, 0, -1, u, v }
    end
  end
  return sheet(rows):outline(0)
end

--- { radius, inner, segments, from, to }: a disc, ring or sector; angles are degrees anticlockwise from +x.
function shapes.disc(o)
  local segments, from, to, rows = o.segments or 16, rad(o.from or 0), rad(o.to or 360), {}
  for i = 0, segments do
    local angle, row = from + (to - from) * i / segments, {}
    for k, radius in ipairs{ o.inner or 0, o.radius } do
      local x, y = radius * cos(angle), radius * sin(angle)
      row[k] = { x, y, 0, 0, 0, -1, 0.5 + x / o.radius / 2, 0.5 + y / o.radius / 2 }
    end
    rows[i + 1] = row
  end
  return sheet(rows):outline(0)
end

--- Lays a flat shape on the ground, facing up, with its top toward +z.
function Shape:flat() return self:rotate(90, 0, 0) end

-- Building ---------------------------------------------------------------------------------------------------------

local function run_steps(steps, vertex)
  if not steps then return end
  run_steps(steps[2], vertex)
  steps[1](vertex)
end

local function finished_vertices(part)
  local result = {}
  for i, v in ipairs(part.vertices) do
    result[i] = { v[1], v[2], v[3], v[4], v[5], v[6], v[7] or 0, v[8] or 0,
      color = v.color, ink = v.ink, weights = v.weights, sway = v.sway, unshaded = v.unshaded }
    run_steps(part.steps, result[i])
  end
  return result
end

--- Joins the parts into one surface, so that a single unbroken outline runs round their shared edges.
function Shape:weld()
  local vertices, triangles = {}, {}
  for _, part in ipairs(self) do
    for _, index in ipairs(part.triangles) do triangles[#triangles + 1] = index + #vertices end
    table.move(finished_vertices(part), 1, #part.vertices, #vertices + 1, vertices)
  end
  return shapes.raw(vertices, triangles)
end

--- Gives each vertex `push`, the way its outline grows: the same for all the vertices at one point.
local function add_outline_directions(vertices)
  local corners = {}
  for _, v in ipairs(vertices) do
    if v.ink ~= 0 then
      local key = string.pack("ddd", (v[1] * 1e6 + 0.37) // 1, (v[2] * 1e6 + 0.37) // 1, (v[3] * 1e6 + 0.37) // 1)
      local sum = corners[key] or { 0, 0, 0 }
      corners[key], v.push = sum, sum
      local missing = 1 - (sum[1] * v[4] + sum[2] * v[5] + sum[3] * v[6])
      if missing > 0 then
        for k = 1, 3 do sum[k] = sum[k] + v[3 + k] * missing end
      end
    end
  end
end

local function signed_byte(value) return math.floor(math.max(-1, math.min(1, value)) * 127 + 0.5) end
local function unsigned_byte(value) return math.floor(math.max(0, math.min(1, value)) * 255 + 0.5) end

local NO_SKIN = string.pack("BBBBBBBB", 0, 0, 0, 0, 255, 0, 0, 0)

local function pack_skin(weights, bone_numbers)
  local list, total = {}, 0
  for name, weight in pairs(weights) do
    list[#list + 1] = { assert(bone_numbers[name], "the mesh has no bone named " .. name), weight }
    total = total + weight
  end
  assert(#list <= 4, "a vertex follows four bones at most")
  table.sort(list, function(a, b) return a[2] > b[2] or a[2] == b[2] and a[1] < b[1] end)
  local bones, shares = { 0, 0, 0, 0 }, { 255, 0, 0, 0 }
  for i, entry in ipairs(list) do
    bones[i] = entry[1]
    if i > 1 then
      shares[i] = unsigned_byte(entry[2] / total)
      shares[1] = shares[1] - shares[i]
    end
  end
  return string.char(table.unpack(bones)) .. string.char(table.unpack(shares))
end

--- The layout of Engine::Vertex.
local function pack_vertex(v, bone_numbers)
  local color, push, sway = v.color or WHITE, v.push or ZERO, v.sway or STILL
  local reach = 0.5 / math.max(1, abs(push[1]) / 1.5, abs(push[2]) / 1.5, abs(push[3]) / 1.5)
  return string.pack("<fffff bbbb bbbb BBBB bbbb", v[1], v[2], v[3], v[7], v[8],
    signed_byte(v[4]), signed_byte(v[5]), signed_byte(v[6]), v.unshaded and 127 or 0,
    signed_byte(push[1] * reach), signed_byte(push[2] * reach), signed_byte(push[3] * reach), signed_byte(v.ink or 1),
    unsigned_byte(color[1]), unsigned_byte(color[2]), unsigned_byte(color[3]), unsigned_byte(color[4]),
    signed_byte(sway[1]), signed_byte(sway[2]), signed_byte(sway[3]), signed_byte((sway[4] or 0) % 1))
      .. (v.weights and bone_numbers and pack_skin(v.weights, bone_numbers) or NO_SKIN)
end

--- Winds each triangle to agree with its normals, drops empty ones, and files it as outlined or plain.
local function pack_triangles(part, vertices, base, outlined, plain)
  local list = part.triangles
  for i = 1, #list, 3 do
    local ia, ib, ic = list[i], list[i + 1], list[i + 2]
    local a, b, c = vertices[ia], vertices[ib], vertices[ic]
    local x, y, z = face_normal(a, b, c)
    if x * x + y * y + z * z > 1e-26 then
      if x * (a[4] + b[4] + c[4]) + y * (a[5] + b[5] + c[5]) + z * (a[6] + b[6] + c[6]) < 0 then ib, ic = ic, ib end
      local into = (a.push or b.push or c.push) and outlined or plain
      into[#into + 1] = string.pack("<I4I4I4", base + ia - 1, base + ib - 1, base + ic - 1)
    end
  end
end

--- The Mesh asset. A skinned one takes `bones = { { name, position, rotation }, ... }`: the pose the shape was
--- modelled in, in the mesh's own space (not relative to each bone's parent). `far = true` builds it without its detail.
function Shape:mesh(options)
  local bones, bone_numbers = options and options.bones, nil
  if bones then
    bone_numbers = {}
    for i, bone in ipairs(bones) do bone_numbers[bone.name] = i - 1 end
  end
  local packed, outlined, plain, from = {}, {}, {}, options and options.far and "far" or "near"
  for _, part in ipairs(self) do
    if (part.seen or from) == from then
      local vertices = finished_vertices(part)
      add_outline_directions(vertices)
      pack_triangles(part, vertices, #packed, outlined, plain)
      for _, v in ipairs(vertices) do packed[#packed + 1] = pack_vertex(v, bone_numbers) end
    end
  end
  return {
    type = "Mesh",
    vertices = bytes(table.concat(packed)),
    indices = bytes(table.concat(outlined) .. table.concat(plain)),
    outlinedTriangles = #outlined,
    bones = bones,
  }
end

--- A template node that draws the shape: `shape:node{ name = "Crate", material = ..., position = ... }`.
--- `shadow = false` stops it casting one; `components` and the other node keys are kept.
function Shape:node(o)
  local node = {}
  for key, value in pairs(o) do node[key] = value end
  node.material, node.shadow = nil, nil
  local has_detail = false
  for _, part in ipairs(self) do has_detail = has_detail or part.seen ~= nil end
  node.components = {
    { type = "MeshRenderer", m_Mesh = self:mesh(), m_FarMesh = has_detail and self:mesh{ far = true } or nil,
      m_Material = o.material or "Materials/Toon", m_CastShadows = o.shadow },
    table.unpack(o.components or {}),
  }
  return node
end

--- Says how `scenery` draws these parts: { material = address, shadow = false }. Parts that have a look keep it.
function Shape:look(look)
  return with_parts(self, function(part) part.look = part.look or look end)
end

--- Marks the shape as fine detail: from afar, a node draws `simpler` in its place, or nothing.
function Shape:detail(simpler)
  local function seen(shape, from) return with_parts(shape, function(part) part.seen = from end) end
  return seen(self, "near") + seen(simpler or {}, "far")
end

--- The square of `cell` units that a part is put in: that of its first vertex. A part longer than a square is put
--- apart, by its middle: among the small parts round its end it would stretch their box along its whole length, and
--- they would keep their detail wherever the camera stood near it.
local function square_of(part, cell)
  local vertices = finished_vertices(part)
  local low, high = { math.huge, math.huge }, { -math.huge, -math.huge }
  for _, v in ipairs(vertices) do
    low[1], low[2] = math.min(low[1], v[1]), math.min(low[2], v[3])
    high[1], high[2] = math.max(high[1], v[1]), math.max(high[2], v[3])
  end
  if high[1] - low[1] <= cell and high[2] - low[2] <= cell then
    return ("%.0f %.0f"):format(vertices[1][1] // cell, vertices[1][3] // cell)
  end
  return ("long %.0f %.0f"):format((low[1] + high[1]) / 2 // cell, (low[2] + high[2]) / 2 // cell)
end

--- A template node that draws a large shape in few draws: one mesh for each look in each square of `cell` units,
--- so that what is out of view costs nothing and the detail of what is far is left out. `cell = false` does not cut
--- it. `material` is for the parts without a look.
function Shape:scenery(o)
  local groups, order, cell = {}, {}, o.cell or 4
  for _, part in ipairs(self) do
    local look = part.look or {}
    local material = look.material or o.material or "Materials/Scenery"
    local square = o.cell == false and "" or square_of(part, cell)
    local key = ("%s %s %s"):format(material, look.shadow, square)
    if not groups[key] then
      groups[key] = { shape = shapes.merge{}, material = material, shadow = look.shadow }
      order[#order + 1] = groups[key]
    end
    table.insert(groups[key].shape, part)
  end
  local children = {}
  for i, group in ipairs(order) do
    children[i] = group.shape:node{ name = o.name .. i, material = group.material, shadow = group.shadow, layer = o.layer }
  end
  return { name = o.name, layer = o.layer, tag = o.tag, position = o.position, rotation = o.rotation, children = children }
end

return shapes
