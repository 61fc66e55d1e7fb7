-- The clay range QZC: a shooting stand with an awning at the near end, the trap house in front of it, a mown field
-- with a grass bank and a fence where the clays come down, stands with a crowd along both sides, flags and bunting,
-- and the harbour town and sky beyond. What the event looks up is in its stadium root.
local clips = require "lib.clips"
local shapes = require "lib.shapes"
local town = require "lib.town"
local venue = require "lib.venue"
local C = require("lib.theme").color
local range = require "shotrn._range"

local assets = {}
local FIELD_X, FIELD_Z = range.FIELD[1], range.FIELD[2]

--- Mown stripes down the field, and the arcs at twenty and forty metres from the trap.
local function field_marks()
  local parts = {}
  for index = -3, 3 do
    parts[#parts + 1] = venue.patch{ size = { 0.5, FIELD_Z - 1.6 }, layer = 1, color = index % 2 == 0 and "#5CBF78" or C.turf }
        :move(index, 0, -0.6)
  end
  for _, metres in ipairs{ 20, 40 } do
    local radius = metres / 10
    local points = {}
    for step = 0, 16 do
      local angle = math.rad(-40 + 80 * step / 16)
      points[#points + 1] = { radius * math.sin(angle), range.TRAP_Z - radius * math.cos(angle) }
    end
    for index = 2, #points do
      parts[#parts + 1] = venue.line{ points[index - 1], points[index], width = 0.02, color = C.paper }
    end
  end
  return shapes.merge(parts)
end

--- The low bank of grass at the far end, and a picket fence along its top.
local function bank_and_fence()
  local parts = { shapes.box{ size = { FIELD_X - 0.4, 0.12, 0.5 }, round = 0.1 }:move(0, 0.02, range.FENCE_Z + 0.3):color("#3E9A58") }
  for x = -FIELD_X / 2 + 0.3, FIELD_X / 2 - 0.3, 0.12 do
    parts[#parts + 1] = shapes.box{ size = { 0.03, 0.12, 0.012 }, round = 0.004 }:move(x, 0.14, range.FENCE_Z):color(C.paper)
  end
  parts[#parts + 1] = shapes.box{ size = { FIELD_X - 0.6, 0.016, 0.012 } }:move(0, 0.16, range.FENCE_Z - 0.01):color(C.paper)
  parts[#parts + 1] = shapes.box{ size = { FIELD_X - 0.6, 0.016, 0.012 } }:move(0, 0.1, range.FENCE_Z - 0.01):color(C.paper)
  return shapes.merge(parts)
end

--- The stand where the shooter waits and fires: a boarded floor, posts, a striped awning and a bench.
local function shooting_stand()
  local z = range.SHOOTER_Z
  local parts = {
    shapes.box{ size = { 0.7, 0.02, 0.95 }, round = 0.006 }:move(0, 0.01, z + 0.275):color("#C98A55"),
    shapes.box{ size = { 0.74, 0.008, 0.02 } }:move(0, 0.022, z - 0.2):color(C.paper),
  }
  -- The awning stands behind the shooter and the camera, so that a sight raised to a high clay sees the sky.
  for stripe = 0, 6 do
    parts[#parts + 1] = shapes.box{ size = { 0.78 / 7, 0.01, 0.3 } }:move(-0.39 + (stripe + 0.5) * 0.78 / 7, 0.5, z + 0.78)
        :color(stripe % 2 == 0 and C.coral or C.paper)
  end
  for _, x in ipairs{ -0.36, 0.36 } do
    for _, dz in ipairs{ -0.18, 0.66 } do
      parts[#parts + 1] = shapes.cylinder{ radius = 0.008, height = dz < 0 and 0.12 or 0.5, segments = 8 }
          :move(x, dz < 0 and 0.06 or 0.25, z + dz):color(C.paper)
    end
  end
  -- The bench stands at the back, beyond the camera, which a raised sight brings down near the floor behind the shooter.
  parts[#parts + 1] = shapes.box{ size = { 0.5, 0.025, 0.08 }, round = 0.008 }:move(0, 0.055, z + 0.68):color("#A0673A")
  return shapes.merge(parts)
end

--- Scoreboard towers beside the far fence, and pennant poles down both sides.
local function flags()
  local parts = {}
  for index, x in ipairs{ -3.1, -1.6, 1.6, 3.1 } do
    parts[#parts + 1] = venue.flag{ height = 0.5, color = ({ C.coral, C.teal, C.saffron, C.plum })[index], phase = index * 0.5 }
        :move(x, 0, range.FENCE_Z + 0.1)
  end
  for index, z in ipairs{ -3, -0.5, 2 } do
    for _, x in ipairs{ -3.3, 3.3 } do
      parts[#parts + 1] = venue.flag{ height = 0.36, color = ({ C.teal, C.coral, C.saffron })[index], phase = index * 0.3 + x }
          :move(x, 0, z)
    end
  end
  parts[#parts + 1] = venue.bunting{ from = { -3.2, 0.45, range.FENCE_Z + 0.1 }, to = { 3.2, 0.45, range.FENCE_Z + 0.1 } }
  return shapes.merge(parts)
end

local function trees()
  local parts = {}
  for index, x in ipairs{ -2.6, -1.9, 1.9, 2.6 } do
    parts[#parts + 1] = town.tree{ height = 0.6 + (index % 2) * 0.12, color = index % 2 == 0 and C.turf or "#3E9A58" }
        :move(x, 0, range.FENCE_Z - 0.35)
  end
  return shapes.merge(parts)
end

-- Beyond the range ---------------------------------------------------------------------------------------------------
-- The shooter looks up as far as 30 degrees after a high clay, where the frame's lower edge looks some five degrees
-- above the horizon. So the town climbs the hill across the bay in terraces to some twelve degrees, the far hills
-- stand higher still, and the sky holds clouds near and far, gulls and the sun. All of it stands round the shooter's
-- stand, in the arc that the sight can turn to.

--- The arc round the shooter, in degrees either side of straight ahead, that the view can see.
local ARC = 64

--- A shape made facing the shooter `distance` ahead, turned `angle` degrees to his left (+x) round his stand.
local function round_stand(shape, distance, angle)
  return shape:rotate(0, 180, 0):move(0, 0, -distance):rotate(0, -angle, 0):move(0, 0, range.SHOOTER_Z)
end

--- The terraces of the hill town across the bay: each row of houses stands on the wall of its terrace, a step higher
--- and further than the one below, so that its roofs rise above the last row's. The further a row, the more the haze
--- pales it, so that the town by the range stands out in front of it.
local TERRACES = {
  { distance = 24, height = 1.0, house = 1.9, haze = 0.22 },
  { distance = 29, height = 2.2, house = 2.0, haze = 0.32 },
  { distance = 35, height = 3.5, house = 2.1, haze = 0.42 },
}
local CREST = { distance = 40, height = 4.2, haze = 0.5 }
local HAZE = shapes.rgba "#CFE8F4"
local WALL = "#E6CB96"

--- The shape with every colour a share `t` of the way to the haze.
local function hazed(shape, t)
  return shape:each(function(v)
    local c = v.color or { 1, 1, 1, 1 }
    v.color = { c[1] + (HAZE[1] - c[1]) * t, c[2] + (HAZE[2] - c[2]) * t, c[3] + (HAZE[3] - c[3]) * t, c[4] }
  end)
end

local function terrace_walls(terrace, depth, color)
  local parts, step = {}, 5
  for angle = -ARC, ARC - step, step do
    local width = 2 * (terrace.distance + depth) * math.tan(math.rad(step / 2 + 0.3))
    parts[#parts + 1] = round_stand(shapes.box{ size = { width, terrace.height + 0.4, depth } }
        :move(0, (terrace.height - 0.4) / 2, depth / 2):color(color), terrace.distance, angle + step / 2)
  end
  return hazed(shapes.merge(parts), terrace.haze)
end

--- A tree of the hill town, in few triangles.
local function far_tree(height, roll)
  return town.tree{ height = height, color = roll() < 0.5 and C.turf or "#3E9A58", segments = 6 }
end

--- A row of houses and trees along a terrace, as wide as the arc.
local function terrace_row(terrace, roll)
  local row, angle = {}, -ARC + roll(0, 2)
  while angle < ARC do
    local width = terrace.house * roll(0.45, 0.62)
    local item = roll() < 0.16 and far_tree(terrace.house * 0.8, roll)
        or town.far_house{ width = width, height = terrace.house * roll(0.7, 1.05), wall = roll(town.WALLS),
          roof = roll(town.ROOFS) }
    row[#row + 1] = round_stand(item:move(0, terrace.height, width / 2 + 0.15), terrace.distance, angle)
    angle = angle + math.deg(width * roll(1.02, 1.3) / terrace.distance)
  end
  return hazed(shapes.merge(row), terrace.haze)
end

--- The crest above the last terrace: a green brow with trees along it, the lighthouse at the harbour end and a bell
--- tower on the middle terrace.
local function crest(roll)
  local parts = { terrace_walls(CREST, 4, "#7CC46F") }
  for angle = -ARC, ARC, 3.6 do
    parts[#parts + 1] = round_stand(far_tree(roll(1.6, 2.4), roll):move(0, CREST.height, roll(0.2, 1.2)), CREST.distance,
      angle + roll(-1, 1))
  end
  parts[#parts + 1] = round_stand(town.lighthouse{ height = 5 }:move(0, CREST.height, 1), CREST.distance, 50)
  local middle = TERRACES[2]
  return hazed(shapes.merge(parts), CREST.haze)
      + hazed(round_stand(town.clock_tower{ height = 4.6 }:move(0, middle.height, 1.2), middle.distance, -27), middle.haze)
end

local function hill_town()
  local roll, parts = town.dice(23), {}
  for index, terrace in ipairs(TERRACES) do
    parts[#parts + 1] = terrace_walls(terrace, (TERRACES[index + 1] or CREST).distance - terrace.distance + 0.5, WALL)
    parts[#parts + 1] = terrace_row(terrace, roll)
  end
  parts[#parts + 1] = crest(roll)
  return shapes.merge(parts)
end

--- Hills far off behind the town, hazed by the distance, higher than the ring of hills round the venue.
local function far_hills()
  local roll, parts = town.dice(29), {}
  for angle = -ARC - 10, ARC + 10, 11 do
    local distance = roll(75, 95)
    parts[#parts + 1] = round_stand(shapes.sphere{ radius = 1, bottom = 0, segments = 12, rings = 4 }
        :scale(roll(18, 26), roll(14, 22), 8):color(shapes.mix("#A4D4B4", "#BCDCD8", roll())):outline(0), distance, angle)
  end
  return shapes.merge(parts)
end

--- Clouds near and far above the arc: the further ones smaller and lower in the view, the nearer ones large, high and
--- rounder, so that a sight raised to a high clay looks into a sky with depth. A cloud has a pale blue underside.
local function sky_clouds()
  local roll, parts = town.dice(37), {}
  local function cloud(distance, elevation, size, angle, segments)
    local height = distance * math.tan(math.rad(elevation))
    local body = town.cloud(size, roll, segments)
    local underside = body:scale(1.04, 0.8, 1):color("#D6ECFA"):move(size * 0.04, height - size * 0.05, 0.2)
    parts[#parts + 1] = round_stand(body:move(0, height, 0), distance, angle)
    parts[#parts + 1] = round_stand(underside, distance + 0.2, angle)
  end
  for angle = -ARC, ARC, 16 do cloud(roll(60, 80), roll(16, 30), roll(9, 14), angle + roll(-6, 6), 11) end
  for angle = -ARC + 8, ARC, 21 do cloud(roll(30, 40), roll(26, 42), roll(6, 8), angle + roll(-8, 8), 14) end
  for angle = -ARC + 14, ARC, 34 do cloud(roll(14, 18), roll(38, 52), roll(4, 5.5), angle + roll(-10, 10), 20) end
  return shapes.merge(parts)
end

--- The clouds drift a few degrees round the shooter's stand and back over a minute and a half.
local DRIFT = clips.tracks{ seconds = 90, loop = true, nodes = {
  ["."] = { rotation = function(time) return { 0, 3 * math.sin(2 * math.pi * time / 90), 0 } end } } }

--- A flock of gulls wheeling over the bay, dark at their wing tips; the flock turns once in `seconds` round its middle.
local function gulls(name, o)
  local roll, birds = town.dice(o.seed), {}
  for index = 1, o.count do
    local phase, angle, radius = roll(), 360 * index / o.count + roll(-15, 15), o.radius * roll(0.6, 1)
    birds[#birds + 1] = town.gull{ size = o.size * roll(0.8, 1.1), phase = phase, tips = C.slate }
        :rotate(0, 0, roll(-12, 12)):rotate(0, 90, 0):move(radius, roll(-0.6, 0.6), 0):rotate(0, angle, 0)
  end
  local flock = shapes.merge(birds):outline(0):two_sided()
  local turn = clips.tracks{ seconds = o.seconds, loop = true, nodes = {
    ["."] = { rotation = function(time) return { 0, 360 * time / o.seconds, 0 } end } } }
  return { name = name, position = o.position, components = { { type = "ClipPlayer", m_Clip = turn } },
    children = { flock:node{ name = "Birds", material = "Materials/Cloth", shadow = false } } }
end

assets["Scenes/StadiumQZC_shotrn01"] = { type = "Template", root = { name = "ClayRange", children = {
  venue.arena{ name = "Arena", size = range.FIELD, seed = 17, rows = 6, words = { "MIRENZA", "KELVARO", "CLAY" },
    open = { north = true },
    field = shapes.merge{ field_marks(), bank_and_fence(), shooting_stand(), flags(), trees() },
    -- The sun stands ahead and a little to the right, high enough that only a raised sight sees it.
    sky = { atmosphere = { sunDirection = { -0.16, 0.66, -0.75 }, sunSize = 4.2 } } },
  hill_town():look{ material = "Materials/Town", shadow = false }:scenery{ name = "HillTown", cell = 16 },
  far_hills():look{ shadow = false }:scenery{ name = "FarHills", cell = false },
  { name = "Clouds", position = { 0, 0, range.SHOOTER_Z }, components = { { type = "ClipPlayer", m_Clip = DRIFT } },
    children = { sky_clouds():move(0, 0, -range.SHOOTER_Z):look{ material = "Materials/Cloud", shadow = false }
      :scenery{ name = "Sky", cell = false } } },
  gulls("GullsLeft", { seed = 41, count = 7, radius = 1.8, size = 5, seconds = 34, position = { 4, 3.4, -5.5 } }),
  gulls("GullsRight", { seed = 43, count = 5, radius = 1.5, size = 5, seconds = 27, position = { -4.5, 5.2, -8 } }),
} } }

venue.add_stadium_root(assets, { sport = "Shotrn", boss = { position = { 0.45, 0, range.SHOOTER_Z + 0.1 }, rotation = { 0, 200, 0 } },
  { name = "ShotrnStart01", position = { 0, 0.02, range.SHOOTER_Z }, rotation = { 0, 180, 0 } },
})

return assets
