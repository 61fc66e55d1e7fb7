-- The field events inside the lap: the long-jump runway and pit beside the back straight, the javelin runway in the
-- east bend throwing west, and the hammer circle in its cage in the west bend throwing east. The stadium draws the
-- runways for every athletics event. The javelin's sector stands only in the javelin's own stadium, and the hammer's
-- circle, sector and cage only in the hammer's, since the two sectors cross each other. One unit is ten metres, and the
-- measures are the real sport's.
local C = require("lib.theme").color
local shapes = require "lib.shapes"
local track = require "athletics._track_geometry"
local venue = require "lib.venue"

local infield = {}

--- The long jump runs towards +x along z = `z`: the runway's start, the board's near and far edges, the sand. The
--- sand runs from 2 m to 21 m past the board: a plain jump lands by 10.5 m, but a walk on air started late in the
--- arc, after a ring's push, comes down near 19 m.
infield.LONG_JUMP = { z = -2.72, start = -2.6, board = 1.4, board_end = 1.42, sand = 1.62, sand_end = 3.52, width = 0.122,
  pit_width = 0.28 }
--- The javelin runs towards -x: its run-up starts at `start` and ends at the throwing arc, whose middle is at `line`.
--- The sector opens 28.96 degrees from the arc's centre. Its arcs run out to 120 m, past which few throws land; the
--- farthest a throw can reach is about 126 m, and the bend's grass goes on to some 133 m along the sector's middle.
infield.JAVELIN = { start = 7.9, line = 5.2, arc = 0.8, width = 0.4, half_angle = 14.48,
  distances = { 60, 70, 80, 90, 100, 110, 120 } }
--- The hammer is thrown from the circle at `x` towards +x, into a sector of 34.92 degrees.
--- Its arcs, every ten metres from 30 m to 90 m, are painted broad and numbered large at its edges and in its middle,
--- with a fine one halfway between each, so that they read from the view over a landing.
infield.HAMMER = { x = -6.2, radius = 0.1068, half_angle = 17.46, cage = 0.34, cage_height = 0.46, opening = 32,
  posts = 9, distances = { 30, 40, 50, 60, 70, 80, 90 }, line = 0.014, number = 0.34, middle = true, halves = true }

local NO_SHADOW = { shadow = false }
local LINE = 0.005

--- How far the painted lines keep from the lap's inner edge.
local KERB = 0.08

--- Whether (x, z) lies on the grass inside the lap, `margin` or more from its inner edge.
function infield.inside(x, z, margin)
  local bend = math.max(0, math.abs(x) - track.STRAIGHT / 2)
  return math.sqrt(bend * bend + z * z) <= track.INNER - (margin or 0)
end

-- A throw of 130 m down the sector's middle, a few metres past the longest that a player can make, lands on grass
-- two metres or more short of the track.
assert(infield.inside(infield.JAVELIN.line - 13, 0, 0.2), "the javelin's longest throws land off the grass")

--- A painted arc round (x, z) of `radius`, from one angle to another (degrees, 0 along +x, towards +z).
local function arc(x, z, radius, from, to, width)
  local points, steps = { width = width or LINE }, math.max(4, math.floor(math.abs(to - from) / 3))
  for i = 0, steps do
    local angle = math.rad(from + (to - from) * i / steps)
    points[i + 1] = { x + radius * math.cos(angle), z + radius * math.sin(angle) }
  end
  return venue.line(points)
end

local function ray(x, z, angle, from, to, width)
  local c, s = math.cos(math.rad(angle)), math.sin(math.rad(angle))
  return venue.line{ { x + from * c, z + from * s }, { x + to * c, z + to * s }, width = width or LINE }
end

--- The farthest from (x, z) along `angle` that stays `margin` inside the lap, up to `reach`.
local function reach_inside(x, z, angle, reach, margin)
  local c, s = math.cos(math.rad(angle)), math.sin(math.rad(angle))
  local low, high = 0, reach
  if infield.inside(x + reach * c, z + reach * s, margin) then return reach end
  for _ = 1, 30 do
    local middle = (low + high) / 2
    if infield.inside(x + middle * c, z + middle * s, margin) then low = middle else high = middle end
  end
  return low
end

--- How far either side of `axis` an arc of `radius` round (x, z) stays `margin` inside the lap, up to `half` degrees.
local function spread_inside(x, z, axis, half, radius, margin)
  local function fits(angle)
    for _, side in ipairs{ -1, 1 } do
      local a = math.rad(axis + side * angle)
      if not infield.inside(x + radius * math.cos(a), z + radius * math.sin(a), margin) then return false end
    end
    return true
  end
  local low, high = 0, half
  if fits(half) then return half end
  for _ = 1, 30 do
    local middle = (low + high) / 2
    if fits(middle) then low = middle else high = middle end
  end
  return low
end

--- A distance painted on the grass, its top away from the thrower who looks along `facing` (degrees of yaw).
local function number(text, x, z, facing, height)
  return venue.marking{ text, height = height or 0.16, coarse = true }:rotate(0, facing, 0):move(x, 0, z)
end

--- A sector's edges and its distance arcs from (x, z), opening about `axis` (0 is +x), painted `o.line` wide with
--- numbers `o.number` high (all of `o` optional).
--- Its edges end a little past the farthest arc, and the distances stand just inside them; where the lap comes
--- nearer, the edges and the arcs stop short of it and the distances move in towards the middle.
local function sector(x, z, axis, half, near, distances, o)
  o = o or {}
  local reach = near + distances[#distances] / 10 + 0.3
  local parts = {}
  for _, side in ipairs{ -1, 1 } do
    local angle = axis + side * half
    parts[#parts + 1] = ray(x, z, angle, near, reach_inside(x, z, angle, reach, KERB), o.line)
  end
  local facing = axis == 0 and 90 or -90
  for _, metres in ipairs(distances) do
    local radius = near + metres / 10
    local spread = spread_inside(x, z, axis, half, radius, KERB)
    if spread > 4 then
      parts[#parts + 1] = arc(x, z, radius, axis - spread, axis + spread, o.line)
      -- With `o.halves`, a fine arc halfway to the next distance.
      local half_radius = radius + 0.5
      local half_spread = o.halves and metres < distances[#distances] and spread_inside(x, z, axis, half, half_radius, KERB)
      if half_spread and half_spread > 4 then
        parts[#parts + 1] = arc(x, z, half_radius, axis - half_spread, axis + half_spread, LINE)
      end
      -- Large numbers stand clear of the edge and just beyond their arc, which would cross them; with `o.middle` the
      -- distance stands in the middle of the sector as well, where most throws come down.
      local at = o.number and radius + o.number * 0.6 or radius
      local room = spread_inside(x, z, axis, half, at + (o.number or 0) / 2, KERB + 0.14)
      local inset = o.number and math.deg(o.number * 1.2 / at) or 3
      for _, side in ipairs(o.middle and { -1, 0, 1 } or { -1, 1 }) do
        local angle = math.rad(axis + side * (room - inset))
        parts[#parts + 1] = number(tostring(metres), x + at * math.cos(angle), z + at * math.sin(angle), facing,
          o.number)
      end
    end
  end
  return shapes.merge(parts)
end

local function runway(from, to, z, width)
  local middle, length = (from + to) / 2, math.abs(to - from)
  return shapes.merge{
    venue.patch{ size = { length, width }, color = C.track }:move(middle, 0, z),
    venue.line{ { from, z - width / 2 }, { to, z - width / 2 }, width = LINE },
    venue.line{ { from, z + width / 2 }, { to, z + width / 2 }, width = LINE },
  }:move(0, venue.LIFT, 0)
end

local function long_jump_ground()
  local J = infield.LONG_JUMP
  local kerb = {}
  local length, width = J.sand_end - J.sand, J.pit_width
  for _, side in ipairs{ -1, 1 } do
    kerb[#kerb + 1] = shapes.box{ size = { length + 0.02, 0.007, 0.01 } }:move((J.sand + J.sand_end) / 2, 0.0035, J.z + side * (width / 2 + 0.005))
    kerb[#kerb + 1] = shapes.box{ size = { 0.01, 0.007, width } }:move(side == -1 and J.sand - 0.005 or J.sand_end + 0.005, 0.0035, J.z)
  end
  return shapes.merge{
    runway(J.start, J.sand, J.z, J.width),
    -- The board is plum in a white frame, so that it stands out from the track, its white lines and the run's dust and
    -- streaks, white, sky blue, orange or coral, as the jumper nears it.
    venue.patch{ size = { J.board_end - J.board + 0.008, J.width - 0.006 }, layer = 3, color = C.paper }
        :move((J.board + J.board_end) / 2, 0, J.z),
    venue.patch{ size = { J.board_end - J.board, J.width - 0.014 }, layer = 4, color = C.plum }
        :move((J.board + J.board_end) / 2, 0, J.z),
    venue.patch{ size = { 0.006, J.width - 0.01 }, layer = 4, color = C.turf }:move(J.board_end + 0.003, 0, J.z),
    venue.patch{ size = { length, width }, layer = 1, color = "#E3CFA6" }:move((J.sand + J.sand_end) / 2, 0, J.z),
    shapes.merge(kerb):color(C.paper):look(NO_SHADOW),
  }
end

--- How many degrees either side of the javelin's sector middle an arc of `radius` round the sector's centre keeps
--- to the grass.
function infield.javelin_spread(radius)
  local J = infield.JAVELIN
  return spread_inside(J.line + J.arc, 0, 180, J.half_angle, radius, KERB)
end

local function javelin_ground()
  local J = infield.JAVELIN
  local centre = J.line + J.arc
  local edge = math.deg(math.asin(J.width / 2 / J.arc))
  return shapes.merge{
    runway(J.line, J.start, 0, J.width),
    arc(centre, 0, J.arc, 180 - edge, 180 + edge, 0.012):move(0, venue.LIFT * 2, 0),
  }
end

--- The javelin's sector: its edges, arcs and distances, for the javelin's stadium root alone, since from the hammer's
--- side they would cross the hammer's own sector upside down.
function infield.javelin_sector()
  local J = infield.JAVELIN
  return sector(J.line + J.arc, 0, 180, J.half_angle, J.arc + 0.02, J.distances)
end

local function hammer_ground()
  local H = infield.HAMMER
  return shapes.merge{
    shapes.disc{ radius = H.radius, segments = 28 }:flat():move(H.x, venue.LIFT * 2, 0):color(C.mist):look(NO_SHADOW),
    shapes.disc{ radius = H.cage + 0.03, segments = 36 }:flat():move(H.x, venue.LIFT, 0):color("#D9C9A3"):look(NO_SHADOW),
    arc(H.x, 0, H.radius, 0, 360, 0.004):move(0, venue.LIFT * 2, 0),
    venue.line{ { H.x, H.radius }, { H.x, H.radius + 0.075 }, width = LINE }:move(0, venue.LIFT * 2, 0),
    venue.line{ { H.x, -H.radius }, { H.x, -H.radius - 0.075 }, width = LINE }:move(0, venue.LIFT * 2, 0),
    sector(H.x, 0, 0, H.half_angle, H.radius + 0.02, H.distances, H):move(0, venue.LIFT, 0),
  }
end

--- The painted and flat parts of the long jump and the javelin's runway, to merge into the stadium's ground.
function infield.ground() return shapes.merge{ long_jump_ground(), javelin_ground() } end

--- Where the cage's posts stand: angles (degrees, 0 along +x) round the circle, leaving the mouth open.
function infield.cage_posts()
  local H, angles = infield.HAMMER, {}
  for i = 0, H.posts - 1 do angles[i + 1] = H.opening + (360 - 2 * H.opening) * i / (H.posts - 1) end
  return angles
end

local function at_angle(angle, radius)
  local H = infield.HAMMER
  return H.x + radius * math.cos(math.rad(angle)), radius * math.sin(math.rad(angle))
end

--- The hammer cage: navy posts with a rail, and netting that the "Materials/Netting" material draws.
local function cage()
  local H, posts, net = infield.HAMMER, {}, {}
  local angles = infield.cage_posts()
  for i, angle in ipairs(angles) do
    local x, z = at_angle(angle, H.cage)
    posts[#posts + 1] = shapes.cylinder{ radius = 0.006, height = H.cage_height, segments = 8 }:move(x, H.cage_height / 2, z)
    posts[#posts + 1] = shapes.sphere{ radius = 0.009, segments = 8 }:move(x, H.cage_height, z):color(C.saffron)
    if angles[i + 1] then
      local x2, z2 = at_angle(angles[i + 1], H.cage)
      posts[#posts + 1] = shapes.cylinder{ radius = 0.003, from = { x, H.cage_height - 0.004, z }, to = { x2, H.cage_height - 0.004, z2 },
        segments = 6 }
      local chord = math.sqrt((x2 - x) ^ 2 + (z2 - z) ^ 2)
      local yaw = math.deg(math.atan(x2 - x, z2 - z)) - 90
      net[#net + 1] = shapes.quad{ size = { chord, H.cage_height - 0.01 } }:two_sided()
          :rotate(0, yaw, 0):move((x + x2) / 2, (H.cage_height - 0.01) / 2, (z + z2) / 2)
    end
  end
  return shapes.merge{
    shapes.merge(posts):color(C.navy):look(NO_SHADOW),
    shapes.merge(net):color(C.ink):look{ material = "Materials/Netting", shadow = false },
  }
end

--- The hammer's circle, its sector and its cage, for the hammer's stadium root.
function infield.hammer_gear() return shapes.merge{ hammer_ground(), cage() } end

--- The cage's panels as colliders on "Default", which a hammer in flight hits; nothing else in the ground collides.
function infield.cage_colliders()
  local H, nodes, angles = infield.HAMMER, {}, infield.cage_posts()
  for i = 1, #angles - 1 do
    local x, z = at_angle(angles[i], H.cage)
    local x2, z2 = at_angle(angles[i + 1], H.cage)
    nodes[i] = { name = "CagePanel" .. i, layer = "Default", position = { (x + x2) / 2, 0, (z + z2) / 2 },
      rotation = { 0, math.deg(math.atan(x2 - x, z2 - z)) - 90, 0 },
      components = { { type = "BoxCollider", m_Size = { math.sqrt((x2 - x) ^ 2 + (z2 - z) ^ 2), H.cage_height, 0.02 },
        m_Center = { 0, H.cage_height / 2, 0 } } } }
  end
  return { name = "Cage", children = nodes }
end

return infield
