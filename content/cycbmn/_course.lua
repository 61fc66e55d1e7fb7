-- The BMX course, from one description: a serpentine of four straights joined by three banked turns, with a start
-- hill and rollers. The start runs along +z and the finish along -z. Everything that the venue, the path, the
-- triggers and the placements need is worked out here, so that they agree.
local course = {}

--- The road's width (the tuning's `LoadWidth` is ten times it), the banks' radii and the course line's length.
course.WIDTH = 1.0
course.WALL = 0.2
--- Where each bank begins and ends, as a share of the course line (the tuning's `Bank0nEnterCourseRate` and so on).
course.BANKS = { { 0.29, 0.35 }, { 0.48, 0.53 }, { 0.65, 0.71 } }
course.RADIUS1 = 0.75
course.LENGTH = math.pi * course.RADIUS1 / (course.BANKS[1][2] - course.BANKS[1][1])
--- The run-out beyond the goal, and the apron behind the start.
course.RUN_OUT, course.APRON = 2.6, 0.6
--- The distance between the points of the path.
course.SPACING = 0.05

local L = course.LENGTH
local function radius_of(bank) return L * (course.BANKS[bank][2] - course.BANKS[bank][1]) / math.pi end

-- The pieces in order: a straight is { length, heading }, a bank { radius, turn }. Headings are yaws in degrees;
-- 0 is +z, 180 is -z; every bank turns right by 180 seen from its way in... and the serpentine steps along +x.
local pieces = {
  { kind = "straight", length = L * course.BANKS[1][1] },
  { kind = "bank", radius = radius_of(1), turn = 1 },
  { kind = "straight", length = L * (course.BANKS[2][1] - course.BANKS[1][2]) },
  { kind = "bank", radius = radius_of(2), turn = -1 },
  { kind = "straight", length = L * (course.BANKS[3][1] - course.BANKS[2][2]) },
  { kind = "bank", radius = radius_of(3), turn = 1 },
  { kind = "straight", length = L * (1 - course.BANKS[3][2]) },
}

--- The place and heading at distance `s` along the course line; beyond its ends the first and last straights go on.
function course.at(s)
  local x, z, yaw = 0, 0, 0
  if s < 0 then return x, z + s, yaw end
  for _, piece in ipairs(pieces) do
    local length = piece.kind == "straight" and piece.length or math.pi * piece.radius
    local d = math.min(s, length)
    local h = math.rad(yaw)
    if piece.kind == "straight" then
      x, z = x + math.sin(h) * d, z + math.cos(h) * d
    else
      -- The centre lies to the side the bank turns to.
      local side = piece.turn
      local cx, cz = x + math.cos(h) * piece.radius * side, z - math.sin(h) * piece.radius * side
      local a = d / piece.radius * side
      local rx, rz = x - cx, z - cz
      x, z = cx + rx * math.cos(a) + rz * math.sin(a), cz - rx * math.sin(a) + rz * math.cos(a)
      yaw = yaw + math.deg(a)
    end
    if s <= length then return x, z, yaw end
    s = s - length
  end
  local h = math.rad(yaw)
  return x + math.sin(h) * s, z + math.cos(h) * s, yaw
end

-- Bumps of the ground along the course line: the start hill, and rollers where the fixed jump spots stand.
course.START_HILL = { top = 0.22, flat = 0.55, down = 1.4 }
--- The fixed jump spots, by their place in the stadium's list: the distance of the roller's crest, and its height.
course.SPOTS = {
  { s = 3.4, h = 0.045 }, { s = 5.6, h = 0.05 }, { s = 7.8, h = 0.05 }, { s = 9.6, h = 0.04 },
  { s = 15.2, h = 0.045 }, { s = 17.4, h = 0.045 }, { s = 21.8, h = 0.05 }, { s = 23.9, h = 0.045 },
  { s = 30.2, h = 0.05 }, { s = 33.4, h = 0.05 }, { s = 36.0, h = 0.06 }, { s = 14.3, h = 0.035 },
}
course.ROLLER = 0.45

--- The ground's height at distance `s` along the course line.
function course.height(s)
  local hill = course.START_HILL
  local y = 0
  if s < hill.flat then
    y = hill.top
  elseif s < hill.flat + hill.down then
    local t = (s - hill.flat) / hill.down
    y = hill.top * (1 + math.cos(math.pi * t)) / 2
  end
  for _, spot in ipairs(course.SPOTS) do
    local d = (s - spot.s) / course.ROLLER
    if math.abs(d) < 1 then y = y + spot.h * (1 + math.cos(math.pi * d)) / 2 end
  end
  return y
end

--- The distance along the course line of progress `t`.
function course.distance(t) return t * L end

--- Samples from distance `from` to `to`, at most `step` apart: { s, x, y, z, yaw }.
function course.samples(from, to, step)
  local count = math.max(1, math.ceil((to - from) / step))
  local list = {}
  for i = 0, count do
    local s = from + (to - from) * i / count
    local x, z, yaw = course.at(s)
    list[#list + 1] = { s = s, x = x, y = course.height(s), z = z, yaw = yaw }
  end
  return list
end

--- The course line's points for the path file: evenly spaced, each turned so that its local -X runs along the way.
function course.path_points()
  local count = math.floor(L / course.SPACING + 0.5)
  local points = {}
  for i = 0, count do
    local s = L * i / count
    local x, z, yaw = course.at(s)
    local half = math.rad(yaw + 90) / 2
    points[#points + 1] = { normalizedTime = i / count, position = { x = x, y = course.height(s), z = z },
      rotation = { x = 0, y = math.sin(half), z = 0, w = math.cos(half) } }
  end
  return points
end

--- A place beside the course line: `across` to the right of the way, `up` above the ground.
function course.beside(s, across, up)
  local x, z, yaw = course.at(s)
  local h = math.rad(yaw)
  return { x + math.cos(h) * across, course.height(s) + (up or 0), z - math.sin(h) * across }, yaw
end

return course
