-- Mirenza as seen from a venue: houses, trees, landmarks, hills and clouds. Each is a shape that stands on y = 0
-- and faces -z.
local shapes = require "lib.shapes"
local C = require("lib.theme").color

local town = {}

local WALLS = { "#FFD9A0", "#FFC2B8", C.paper, "#BFEBDC", "#FFE9B0", "#CFE3FF" }
local ROOFS = { C.track, C.track, C.track, "#B8472F", C.teal }
--- The colours of walls and roofs that the town is painted in.
town.WALLS, town.ROOFS = WALLS, ROOFS
local WINDOW, TRUNK = "#4A5078", "#8A5A3B"

--- A repeatable source of numbers: `roll()` in 0..1, `roll(low, high)`, or `roll(list)` for one of its items.
function town.dice(seed)
  local state = (seed or 1) * 0x9E3779B97F4A7C15 + 1
  return function(low, high)
    state = state * 6364136223846793005 + 1442695040888963407
    local unit = (state >> 40) / (1 << 24)
    if type(low) == "table" then return low[1 + math.floor(unit * #low)] end
    return low and low + (high - low) * unit or unit
  end
end

local function block(x, y, z) return shapes.box{ size = { x, y, z } }:move(0, y / 2, 0) end

local function pyramid(width, height)
  local half = width / 2
  local side = shapes.raw({ { -half, 0, -half, 0, half, -height }, { half, 0, -half, 0, half, -height },
    { 0, height, 0, 0, half, -height } }, { 1, 2, 3 }):scale(1)
  return (side:around(4) + shapes.quad{ size = { width, width } }:rotate(-90, 0, 0):outline(1)):weld()
end

local ARCH = shapes.polygon{ { -0.5, 0 }, { 0.5, 0 }, { 0.5, 1.3 }, { 0.25, 1.6 }, { -0.25, 1.6 }, { -0.5, 1.3 } }
local PANE = shapes.quad{ size = { 1, 1.6 } }:move(0, 0.8, 0)

--- { width, height, wall, roof }
function town.house(o)
  local width, height = o.width or 0.6, o.height or 1
  local function windows(pane)
    local list = {}
    for y = height - width * 0.45, width * 0.2, -width * 0.48 do
      list[#list + 1] = pane:scale(width * 0.17):move(width * 0.19, y, -width / 2 - 0.004):mirrored()
    end
    return shapes.merge(list):color(WINDOW)
  end
  return shapes.merge{
    block(width, height, width):color(o.wall or WALLS[1]),
    pyramid(width * 1.2, width * 0.45):move(0, height, 0):color(o.roof or ROOFS[1]),
    windows(ARCH), windows(PANE):rotate(0, 90, 0):mirrored(),
  }
end

--- A house as it shows from far off, in a fifth of the triangles: its walls, its roof and two windows. { width,
--- height, wall, roof }
function town.far_house(o)
  local width, height = o.width or 0.6, o.height or 1
  return shapes.merge{
    block(width, height, width):color(o.wall or WALLS[1]),
    pyramid(width * 1.2, width * 0.45):move(0, height, 0):color(o.roof or ROOFS[1]),
    PANE:scale(width * 0.2):move(width * 0.19, height * 0.55, -width / 2 - 0.004):mirrored():color(WINDOW),
  }
end

--- { height, color, segments (10) }
function town.tree(o)
  local height, segments = o.height or 0.5, o.segments or 10
  return shapes.cylinder{ radius = height * 0.06, height = height * 0.4, segments = 5 }:move(0, height * 0.2, 0):color(TRUNK)
      + shapes.sphere{ radius = height * 0.36, segments = segments, rings = math.max(3, segments * 3 // 5) }
          :move(0, height * 0.64, 0):color(o.color or C.turf)
end

--- A district's clock, stopped at ten to two. { height }
function town.clock_tower(o)
  local function hand(length, angle)
    return shapes.quad{ size = { 0.016, length } }:move(0, length / 2, -0.006):rotate(0, 0, angle):color(C.ink)
  end
  local dial = shapes.merge{
    shapes.disc{ radius = 0.098, segments = 20 }:color(C.ink),
    shapes.disc{ radius = 0.086, segments = 20 }:move(0, 0, -0.003):color(C.paper), hand(0.07, 60), hand(0.048, -55),
  }
  return shapes.merge{
    block(0.2, 0.56, 0.2):color(WALLS[1]),
    block(0.24, 0.24, 0.24):move(0, 0.55, 0):color(C.saffron),
    dial:move(0, 0.67, -0.123):around(4),
    ARCH:scale(0.05):move(0, 0.4, -0.102):around(4):color(WINDOW),
    pyramid(0.3, 0.19):move(0, 0.79, 0):color(C.teal),
    shapes.sphere{ radius = 0.018, segments = 8 }:move(0, 0.985, 0):color(C.brass),
  }:scale(o.height or 3)
end

--- { height }
function town.lighthouse(o)
  local function drum(radius, top, y, height, color)
    return shapes.cylinder{ radius = radius, top = top, height = height, segments = 12 }:move(0, y + height / 2, 0):color(color)
  end
  local parts = { drum(0.11, 0.11, 0.75, 0.025, C.ink), drum(0.06, 0.06, 0.775, 0.11, C.saffron):unshaded(),
    drum(0.095, 0, 0.885, 0.115, C.coral) }
  for i = 0, 4 do
    parts[#parts + 1] = drum(0.13 - i * 0.01, 0.12 - i * 0.01, i * 0.15, 0.15, i % 2 == 0 and C.paper or C.coral)
  end
  return shapes.merge(parts):scale(o.height or 3)
end

--- A street along x, two houses deep. { length, height (of a usual house), seed }
function town.street(o)
  local roll, parts, height = town.dice(o.seed), {}, o.height or 1.3
  for row = 0, 1 do
    local x = -o.length / 2
    while x < o.length / 2 do
      local width = height * roll(0.36, 0.5)
      local item = row == 0 and roll() < 0.2 and town.tree{ height = height * 0.7 }
          or town.house{ width = width, height = height * (roll(0.62, 1) + row * 0.35), wall = roll(WALLS), roof = roll(ROOFS) }
      parts[#parts + 1] = item:move(x + width / 2, 0, row * height * 0.8 + roll(0, 0.15))
      x = x + width * (1.08 + row * roll(0.2, 1.2))
    end
  end
  return shapes.merge(parts)
end

local GULL_WING = shapes.polygon{ { 0, 0 }, { 0.07, 0.03 }, { 0.09, 0.02 }, { 0.06, -0.005 } }:color(C.white)
local GULL_TIP = shapes.polygon{ { 0.064, 0.027 }, { 0.09, 0.02 }, { 0.072, 0.004 } }:move(0, 0, -0.001)

--- A gull with its wings spread, some 0.18 across at `size` 1, facing -z. Under the waving cloth material its wing tips
--- beat on the beat `phase` (0..1). { size, phase, tips (a colour for dark wing tips, or none) }
function town.gull(o)
  local wing = o.tips and GULL_WING + GULL_TIP:color(o.tips) or GULL_WING
  return (wing + wing:scale(-1, 1, 1)):scale(o.size or 1)
      :sway(function(x) return { 0, math.min(math.abs(x) / 0.06, 1.5), 0, o.phase or 0 } end)
end

--- A flat cloud about `size` wide, its puffs round in `segments` (18).
function town.cloud(size, roll, segments)
  local puffs = { shapes.quad{ size = { 0.76, 0.12 } }:move(0, -0.06, 0) }
  for i, radius in ipairs{ 0.12, roll(0.16, 0.23), roll(0.16, 0.23), 0.12 } do
    puffs[#puffs + 1] = shapes.disc{ radius = radius, segments = segments or 18 }
        :move(({ -0.38, -0.14, 0.13, 0.38 })[i], radius - 0.12, 0)
  end
  return shapes.merge(puffs):scale(size):color "#FFFFFF"
end

--- Hills and clouds all round, `radius` away. { radius, seed, sea = { from, to } (yaws left open) }
function town.horizon(o)
  local roll, hills, clouds, radius = town.dice(o.seed), {}, {}, o.radius or 40
  for yaw = 0, 345, 15 do
    local is_sea = o.sea and yaw >= o.sea[1] and yaw <= o.sea[2]
    hills[#hills + 1] = not is_sea and shapes.sphere{ radius = radius, bottom = 0, segments = 12, rings = 4 }
        :scale(roll(0.18, 0.3), roll(0.05, 0.12), 0.15):move(0, 0, radius * roll(0.95, 1.2)):rotate(0, yaw, 0)
        :color(shapes.mix("#8CCB7A", C.turf, roll())):outline(0)
    clouds[#clouds + 1] = town.cloud(radius * roll(0.1, 0.19), roll):move(0, radius * roll(0.2, 0.62), radius * 1.5)
        :rotate(0, yaw + roll(-5, 5), 0)
  end
  return shapes.merge(hills):look{ shadow = false } + shapes.merge(clouds):look{ material = "Materials/Cloud", shadow = false }
end

return town
