-- The four placements of the course, of rising difficulty: rings and ramps first, then mud and robots. A record's
-- position is in the world (the placement root stands at the origin); ramps face the way of their straight.
local course = require "cycbmn._course"

local TYPE = { RAMP = 0, MINI_RED = 1, MINI_BLUE = 2, DOUBLE_RED = 3, DOUBLE_BLUE = 4, HILL_IN = 5, HILL_OUT = 6,
  RING = 7, MUD = 8, MUD2 = 9, FLITVANE = 10, TRUNDLOR = 11, EXTRA_MINI = 12, RED_RING = 13 }
local RED, BLUE, OFF = 1, 2, 0

local function facing(s)
  local _, _, yaw = course.at(s)
  local half = math.rad(yaw) / 2
  return { x = 0, y = math.sin(half), z = 0, w = math.cos(half) }
end

local function put(type, s, across, extra)
  local p = course.beside(s, across or 0, 0)
  local record = { objectType = type, position = { x = p[1], y = p[2], z = p[3] }, rotation = facing(s) }
  for key, value in pairs(extra or {}) do record[key] = value end
  return record
end

--- A line of rings along the course from `s`, `count` of them a step apart, swinging across by `swing`.
local function rings(list, s, across, count, step, swing, red_at)
  for i = 0, count - 1 do
    local a = across + (swing or 0) * math.sin(i / math.max(1, count - 1) * math.pi)
    list[#list + 1] = put(i + 1 == red_at and TYPE.RED_RING or TYPE.RING, s + i * (step or 0.35), a, { parentName = "Rings" })
  end
end

--- A robot that crosses the road at `s`, from one side to the other.
local function robot(list, type, s, speed, ratio)
  local from = course.beside(s, -0.32, type == TYPE.FLITVANE and 0.05 or 0)
  local to = course.beside(s, 0.32, 0)
  list[#list + 1] = { objectType = type, isOverride = true, parentName = "Robots",
    position = { x = from[1], y = from[2], z = from[3] }, rotation = facing(s),
    endPosition = { x = to[1] - from[1], y = 0, z = to[3] - from[3] }, moveSpeed = speed, defaultMoveRatio = ratio or 0 }
end

local function spots(kinds)
  local list = {}
  for i, kind in ipairs(kinds) do list[i] = { jumpType = kind } end
  return list
end

local variations = {}

-- 0: an open course, rollers and four ramps, rings along the straights.
do
  local list = {}
  rings(list, 2.2, 0, 3, 0.3)
  rings(list, 6.3, -0.2, 4, 0.3, 0.25)
  rings(list, 10.2, 0, 3, 0.3, 0, 2)
  rings(list, 19.6, 0, 3, 0.3)
  rings(list, 26.5, 0.1, 4, 0.3, -0.2)
  rings(list, 31.0, 0, 5, 0.3, 0.2, 3)
  rings(list, 37.0, -0.15, 5, 0.3)
  list[#list + 1] = put(TYPE.MINI_RED, 4.5, -0.22)
  list[#list + 1] = put(TYPE.MINI_BLUE, 8.7, 0.22)
  list[#list + 1] = put(TYPE.MINI_RED, 22.9, 0)
  list[#list + 1] = put(TYPE.RAMP, 34.7, 0)
  variations[0] = { list = list, spots = spots{ RED, BLUE, RED, BLUE, RED, BLUE, RED, BLUE, RED, BLUE, RED, OFF } }
end

-- 1: mud in the second straight, a walking robot before the last bank, more ramps.
do
  local list = {}
  rings(list, 2.2, 0, 3, 0.3)
  rings(list, 6.3, 0.2, 4, 0.3, -0.25, 3)
  rings(list, 19.6, 0.15, 3, 0.3)
  rings(list, 31.0, 0, 5, 0.3, -0.2, 2)
  rings(list, 37.0, 0.15, 5, 0.3)
  list[#list + 1] = put(TYPE.MINI_RED, 4.5, 0.2)
  list[#list + 1] = put(TYPE.DOUBLE_BLUE, 8.7, -0.2)
  list[#list + 1] = put(TYPE.MUD, 16.3, -0.2)
  list[#list + 1] = put(TYPE.MINI_RED, 22.9, -0.2)
  list[#list + 1] = put(TYPE.RAMP, 34.7, 0)
  robot(list, TYPE.TRUNDLOR, 25.0, 0.2)
  variations[1] = { list = list, spots = spots{ RED, RED, BLUE, RED, BLUE, RED, RED, BLUE, RED, RED, RED, BLUE } }
end

-- 2: two mud patches, a flying robot over the first straight and a walking one on the last.
do
  local list = {}
  rings(list, 2.2, -0.15, 3, 0.3)
  rings(list, 6.3, 0.15, 4, 0.3, -0.3, 5)
  rings(list, 19.6, -0.2, 3, 0.3, 0.2)
  rings(list, 26.5, 0, 4, 0.3)
  rings(list, 37.0, 0, 5, 0.3, 0.2, 1)
  list[#list + 1] = put(TYPE.DOUBLE_RED, 4.5, 0)
  list[#list + 1] = put(TYPE.MUD2, 8.6, 0.22)
  list[#list + 1] = put(TYPE.MINI_BLUE, 16.3, 0.22)
  list[#list + 1] = put(TYPE.MUD, 22.8, 0.15)
  list[#list + 1] = put(TYPE.HILL_IN, 31.6, 0)
  list[#list + 1] = put(TYPE.HILL_OUT, 32.5, 0)
  list[#list + 1] = put(TYPE.EXTRA_MINI, 37.9, -0.25)
  robot(list, TYPE.FLITVANE, 6.9, 0.35, 0.5)
  robot(list, TYPE.TRUNDLOR, 29.0, 0.22)
  variations[2] = { list = list, spots = spots{ RED, BLUE, RED, RED, RED, BLUE, RED, RED, BLUE, RED, RED, RED } }
end

-- 3: the hardest: mud on every straight, three robots and the big ramps.
do
  local list = {}
  rings(list, 2.2, 0.15, 3, 0.3)
  rings(list, 6.3, -0.15, 4, 0.3, 0.3, 4)
  rings(list, 19.6, 0, 3, 0.3, 0, 2)
  rings(list, 26.5, -0.2, 4, 0.3, 0.25)
  rings(list, 37.0, 0.2, 5, 0.3, -0.3, 5)
  list[#list + 1] = put(TYPE.RAMP, 4.5, 0)
  list[#list + 1] = put(TYPE.MUD, 8.6, -0.2)
  list[#list + 1] = put(TYPE.MUD2, 16.3, 0.15)
  list[#list + 1] = put(TYPE.DOUBLE_RED, 22.9, 0)
  list[#list + 1] = put(TYPE.MUD, 28.6, 0.2)
  list[#list + 1] = put(TYPE.HILL_IN, 31.6, 0)
  list[#list + 1] = put(TYPE.HILL_OUT, 32.5, 0)
  list[#list + 1] = put(TYPE.MINI_RED, 34.7, 0.2)
  robot(list, TYPE.FLITVANE, 17.2, 0.4, 0.3)
  robot(list, TYPE.TRUNDLOR, 25.0, 0.25)
  robot(list, TYPE.FLITVANE, 36.3, 0.45, 1.2)
  variations[3] = { list = list, spots = spots{ RED, RED, RED, BLUE, RED, RED, RED, RED, RED, BLUE, RED, RED } }
end

local assets = {}
for index, variation in pairs(variations) do
  assets["Parameter/Cycbmn/Position/CycbmnPosition" .. index] = { type = "Json", value = {
    m_OutputList = variation.list, AddMaxSpeedByRing = 1, TotalAddMaxSpeedByRing = 10, m_JumpPointList = variation.spots } }
end
return assets
