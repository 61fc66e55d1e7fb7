-- The javelin's variations: for each stage a list of ends, each with its wind and the rings and robots over the field.
-- The course runs along -x from the line at x 5.2; a Perfect start's arc at 35 degrees peaks near x 1, 1.6 up, and
-- a Good one near x 3, 0.9 up, so the rings sit along the climb where the throws of each grade pass. A ring's hole
-- faces down the course (a yaw of 270); an air-dash ring tilted up (negative pitch) launches the javelin higher.
-- Lengths and speeds of moving objects are in tenths of a unit.
local assets = {}

local VARIATION = "Parameter/Athjan/VariationData/AthjanVariation"
local END = "Parameter/Athjan/EndData/AthjanEnd"

--- One placed object: x, y, z and options { pitch, scale, move = { x, y, z } and distance, speed, ratio, wait,
--- circle = true, group }.
local function place(x, y, z, o)
  o = o or {}
  local move = o.move or { 0, 0, 1 }
  return { parentName = o.group or "", position = { x, y, z }, rotation = { o.pitch or 0, 270, 0 },
    scale = o.scale or 1, moveMode = o.circle and "Circle" or "PingPong", direction = move,
    distance = o.distance or 0, speed = o.speed or 0, defaultMoveRatio = o.ratio or 0,
    waitTimeOnArrived = o.wait or 0 }
end

local KINDS = { rings = { "Rings", "Ring" }, minis = { "MiniAirDashRings", "MiniAirDashRing" },
  dashes = { "AirDashRings", "AirDashRing" }, robots = { "Enemies", "Enemy" }, reds = { "RedRings", "RedRing" } }
local ORDER = { "rings", "minis", "dashes", "robots", "reds" }

--- An end from { wind = { min, max, direction }, rings = { place, ... }, minis, dashes, robots, reds }.
local function ending(o)
  local wind = o.wind or { 0, 0 }
  local asset = { type = "AthjanEndDataModel",
    Environment = { windPowerMin = wind[1], windPowerMax = wind[2], windDirection = wind[3] or { -1, 0, 0 } } }
  for _, kind in ipairs(ORDER) do
    local field, type = KINDS[kind][1], KINDS[kind][2]
    local list = {}
    for i, record in ipairs(o[kind] or {}) do
      record.objectType = type
      list[i] = record
    end
    asset[field] = list
  end
  return asset
end

local TAIL, HEAD, CROSS_L, CROSS_R = { -1, 0, 0 }, { 1, 0, 0 }, { 0, 0, 1 }, { 0, 0, -1 }

local VARIATIONS = {
  -- 0: the first stage. Three calm ends with large rings on the climb.
  [0] = {
    ending { rings = { place(4.2, 0.75, 0, { scale = 1.3 }), place(3.2, 1.1, 0, { scale = 1.3 }),
      place(2.2, 1.4, 0, { scale = 1.3 }) } },
    ending { wind = { 1, 3, TAIL }, rings = { place(4.0, 0.7, 0.05, { scale = 1.2 }), place(2.9, 1.1, 0, { scale = 1.2 }) },
      minis = { place(1.9, 1.35, 0, { pitch = -12, scale = 1.2 }) } },
    ending { wind = { 0, 2, CROSS_L }, rings = { place(4.1, 0.7, 0, { scale = 1.2 }), place(3.0, 1.05, -0.05, { scale = 1.2 }) },
      reds = { place(2.0, 1.3, 0, { scale = 1.2 }) }, robots = { place(0.4, 1.3, 0.2) } },
  },
  -- 1: the rival's stage. A headwind, rings that sway and a robot in the way.
  [1] = {
    ending { wind = { 1, 4, HEAD }, rings = { place(4.1, 0.7, 0), place(3.0, 1.05, 0, { move = { 0, 0, 1 }, distance = 1.5,
      speed = 1.2, ratio = 0.5 }) }, dashes = { place(1.9, 1.3, 0, { pitch = -18 }) }, robots = { place(0.2, 1.5, 0) } },
    ending { wind = { 2, 5, CROSS_R }, rings = { place(4.0, 0.72, -0.08), place(2.9, 1.1, -0.1) },
      reds = { place(1.9, 1.35, 0, { move = { 0, 1, 0 }, distance = 2, speed = 1.5 }) },
      minis = { place(0.8, 1.45, 0, { pitch = -10 }) } },
    ending { wind = { 0, 3, TAIL }, rings = { place(4.0, 0.7, 0), place(3.0, 1.1, 0.05), place(2.0, 1.35, 0) },
      robots = { place(1.0, 1.5, 0, { move = { 0, 0, 1 }, distance = 2, speed = 1.5, ratio = 0.5 }),
        place(-0.5, 1.2, -0.1) } },
  },
  -- 2: the last stage. Strong headwinds and crosswinds, small moving rings, robots on circles.
  [2] = {
    ending { wind = { 3, 6, HEAD }, rings = { place(3.9, 0.72, 0, { scale = 0.85, move = { 0, 1, 0 }, distance = 1.5,
      speed = 1.5 }) }, minis = { place(2.6, 1.15, 0, { pitch = -10, scale = 0.85 }) },
      robots = { place(1.4, 1.45, 0, { circle = true, move = { 1, 0, 0 }, distance = 1.2, speed = 2 }) } },
    ending { wind = { 3, 7, CROSS_L }, rings = { place(4.0, 0.7, -0.1, { scale = 0.85 }), place(2.8, 1.1, -0.15,
      { scale = 0.85 }) }, dashes = { place(1.6, 1.4, -0.1, { pitch = -15, scale = 0.9, move = { 0, 0, 1 }, distance = 2,
      speed = 2, ratio = 0.5 }) }, robots = { place(0.3, 1.5, 0), place(-1.0, 1.2, 0.15) } },
    ending { wind = { 4, 8, HEAD }, reds = { place(3.7, 0.85, 0, { scale = 0.8, move = { 0, 0, 1 }, distance = 2, speed = 2,
      ratio = 0.5 }) }, minis = { place(2.4, 1.25, 0, { pitch = -12, scale = 0.8 }) },
      robots = { place(1.2, 1.5, 0, { move = { 0, 1, 0 }, distance = 3, speed = 2 }),
        place(-0.2, 1.4, 0, { circle = true, move = { 1, 0, 0 }, distance = 1, speed = 2 }) } },
  },
  -- 3: the Extra stage, four ends whose distances are summed.
  [3] = {
    ending { wind = { 0, 3, TAIL }, rings = { place(4.1, 0.72, 0), place(3.0, 1.1, 0) },
      dashes = { place(1.9, 1.35, 0, { pitch = -20 }) } },
    ending { wind = { 1, 4, HEAD }, rings = { place(4.0, 0.7, 0.05), place(2.9, 1.05, 0) },
      minis = { place(1.9, 1.3, 0, { pitch = -12 }) }, robots = { place(0.6, 1.5, 0) } },
    ending { wind = { 2, 5, CROSS_R }, reds = { place(4.0, 0.72, -0.05), place(2.9, 1.1, -0.1) },
      dashes = { place(1.8, 1.35, -0.1, { pitch = -15 }) } },
    ending { wind = { 2, 6, HEAD }, rings = { place(3.9, 0.75, 0, { move = { 0, 1, 0 }, distance = 1.5, speed = 1.5 }) },
      minis = { place(2.6, 1.15, 0, { pitch = -10 }) },
      robots = { place(1.3, 1.45, 0, { circle = true, move = { 1, 0, 0 }, distance = 1.2, speed = 2 }) } },
  },
}

for variation, ends in pairs(VARIATIONS) do
  local list = {}
  for index, asset in ipairs(ends) do
    local address = ("%s%d_%d"):format(END, variation, index - 1)
    assets[address] = asset
    list[index] = address
  end
  assets[VARIATION .. variation] = { type = "AthjanVariationDataModel", EndList = list }
end

return assets
