-- The walls of the climbing stages, one layout for each variation, and the check that every climber can climb each:
-- every next hold of a wall's route lies within the shortest reach and the narrowest aiming cone of the six.
--
-- A layout record puts an object at (height, across); across is measured from the middle of the lane, +z to the
-- screen's left. The route is the line of holds from the start to the goal; what lies off it is there to tempt or
-- to hinder.
local abilities = require "spocln._abilities"
local geometry = require "spocln._geometry"

local KIND = { big = 0, small = 1, recovery = 2, goal = 3, circle_r = 4, circle_l = 5, flitvane = 6, big_y = 7, small_y = 8,
  big_b = 9, small_b = 10 }
local MOVE = { none = 0, line = 1, circle = 2 }
local START_HEIGHT = 0.42
local GOAL_HEIGHTS = { 2.534353, 5.034353, 7.534353, 10.034353 }

local function record(kind, height, across, o)
  o = o or {}
  local turn = kind == "goal" and 0 or kind == "flitvane" and 90 or -90
  return {
    position = { x = height, y = geometry.LANE_Z + across }, rotation = { x = turn, y = 0 }, objectType = KIND[kind],
    moveType = MOVE[o.move or "none"], endPosition = { x = o.to and o.to[1] or 0, y = o.to and o.to[2] or 0 },
    moveSpeed = o.speed or 0, defaultMoveRatio = o.phase or 0, isStart = o.start or false,
    opacityParameter = { isShowStart = o.fade and o.fade.shown or false, inOutAnimationTime = o.fade and o.fade[1] or 0,
      showTimer = o.fade and o.fade[2] or 0, hideTimer = o.fade and o.fade[3] or 0 },
  }
end

--- The last hold of a route stands this far below the goal.
local LAST_BELOW_GOAL = 0.3

--- A wall: `steps` climb from the start, each { kind, rise, across, ... } placing the next hold of the route at that
--- rise above the last and at that across from the lane's middle. The rises are stretched alike so that the route
--- ends below the goal. `extras` are placed as they stand.
local function wall(o)
  local records = { record("big", START_HEIGHT, 0, { start = true }) }
  local route = { { height = START_HEIGHT, across = 0, kind = "big" } }
  local goal = GOAL_HEIGHTS[o.wall + 1]
  local total = 0
  for _, step in ipairs(o.steps) do total = total + step[2] end
  local stretch = (goal - LAST_BELOW_GOAL - START_HEIGHT) / total
  local height = START_HEIGHT
  for _, step in ipairs(o.steps) do
    height = height + step[2] * stretch
    records[#records + 1] = record(step[1], height, step[3], step)
    route[#route + 1] = { height = height, across = step[3], kind = step[1], to = step.to, move = step.move }
  end
  records[#records + 1] = record("goal", goal, 0)
  route[#route + 1] = { height = goal, across = 0, kind = "goal" }
  for _, extra in ipairs(o.extras or {}) do records[#records + 1] = record(extra[1], extra[2], extra[3], extra) end
  return { wallType = o.wall, m_OutputList = records }, route
end

--- Where a hold of the route can be: its resting point, and for a straight rail its far end too.
local function places(hold)
  local list = { { hold.height, hold.across } }
  if hold.move == "line" then list[2] = { hold.height + hold.to[1], hold.across + hold.to[2] } end
  return list
end

local function check(name, route)
  for _, c in ipairs(abilities.slots()) do
    local reach, cone = abilities.reach(c) * 0.92, c.AbilityRotationAngle - 3
    for i = 2, #route do
      local from, to = route[i - 1], route[i]
      for _, a in ipairs(places(from)) do
        for _, b in ipairs(places(to)) do
          local rise, across = b[1] - a[1], b[2] - a[2]
          -- The goal's box reaches 0.25 to either side and 0.05 below its middle.
          if to.kind == "goal" then across, rise = math.max(0, math.abs(across) - 0.2), rise - 0.05 end
          local distance = math.sqrt(rise * rise + across * across)
          assert(distance <= reach, ("%s: hold %d is %.2f away, beyond a reach of %.2f"):format(name, i, distance, reach))
          local circle = from.kind == "circle_r" or from.kind == "circle_l"
          local angle = math.deg(math.atan(math.abs(across), rise))
          assert(circle or (rise > 0 and angle <= cone),
            ("%s: hold %d is %.0f degrees off straight up, beyond a cone of %.0f"):format(name, i, angle, cone))
        end
      end
    end
  end
end

local LAYOUTS = {
  -- 0: a short wall of jugs, side to side.
  { wall = 0, steps = {
    { "big", 0.3, 0.12 }, { "big", 0.3, -0.1 }, { "big", 0.32, 0.1 }, { "big", 0.3, -0.08 }, { "big", 0.32, 0.12 },
    { "big", 0.3, -0.06 }, { "big", 0.28, 0.04 },
  }, extras = { { "small", 1.2, -0.22 }, { "small", 1.9, 0.26 } } },
  -- 1: crimps among the jugs, and a recovery hold.
  { wall = 0, steps = {
    { "small", 0.32, -0.12 }, { "big", 0.3, 0.14 }, { "small", 0.32, -0.04 }, { "recovery", 0.3, 0.16 }, { "small", 0.32, -0.1 },
    { "big_y", 0.32, 0.1 }, { "small_y", 0.26, -0.02 },
  }, extras = { { "big", 1.4, -0.25 }, { "small", 2.1, 0.25 } } },
  -- 2: twice as high, with a circle hold and a hold that slides.
  { wall = 1, steps = {
    { "big", 0.3, 0.1 }, { "small", 0.32, -0.1 }, { "big", 0.3, 0.12 }, { "circle_r", 0.32, 0 }, { "big_y", 0.34, 0.1 },
    { "small", 0.3, -0.12 }, { "recovery", 0.32, 0.06 },
    { "big", 0.3, -0.08, move = "line", to = { 0, 0.16 }, speed = 0.12 }, { "small_y", 0.32, 0.14 }, { "big", 0.3, -0.06 },
    { "circle_l", 0.32, 0.08 }, { "big", 0.34, -0.06 }, { "small", 0.3, 0.1 }, { "big", 0.28, -0.04 },
  }, extras = { { "small", 1.6, -0.26 }, { "big_y", 3.3, 0.28 } } },
  -- 3: holds that fade, circle holds both ways and a robot on patrol.
  { wall = 1, steps = {
    { "big", 0.3, -0.1 }, { "big_b", 0.32, 0.1, fade = { 0.4, 1.6, 0.8, shown = true } }, { "small", 0.3, -0.06 },
    { "circle_l", 0.32, 0.1 }, { "big", 0.34, -0.1 }, { "small_b", 0.3, 0.06, fade = { 0.3, 1.4, 0.9 } }, { "recovery", 0.32, -0.12 },
    { "circle_r", 0.3, 0.04 }, { "big_y", 0.34, 0.14 }, { "small", 0.3, -0.08 },
    { "big_b", 0.32, 0.1, fade = { 0.4, 1.8, 0.7, shown = true } }, { "small_y", 0.3, -0.1 }, { "big", 0.3, 0.08 }, { "big", 0.28, -0.04 },
  }, extras = { { "flitvane", 2.14, 0.3, move = "line", to = { 0, -0.6 }, speed = 0.25 }, { "small", 3.6, 0.28 } } },
  -- 4: a high wall with holds on rails, robots, and recovery holds to last the way.
  { wall = 2, steps = {
    { "big", 0.3, 0.1 }, { "small", 0.32, -0.1 }, { "big_y", 0.3, 0.12 }, { "small", 0.32, -0.08, move = "line", to = { 0, 0.14 }, speed = 0.16 },
    { "big", 0.32, 0.14 }, { "recovery", 0.3, -0.04 }, { "circle_r", 0.32, 0.1 }, { "small_b", 0.34, -0.08, fade = { 0.3, 1.5, 0.7 } },
    { "big", 0.3, 0.1 }, { "small_y", 0.32, -0.1 }, { "big", 0.3, 0.08, move = "line", to = { 0.1, -0.12 }, speed = 0.14 },
    { "circle_l", 0.3, -0.04 }, { "big_y", 0.34, 0.1 }, { "recovery", 0.3, -0.1 }, { "small", 0.32, 0.08 },
    { "big_b", 0.3, -0.1, fade = { 0.4, 1.6, 0.6, shown = true } }, { "big", 0.32, 0.1 }, { "small", 0.3, -0.06 }, { "circle_r", 0.32, 0.06 },
    { "big", 0.34, -0.08 }, { "small_y", 0.3, 0.1 }, { "big", 0.26, -0.02 },
  }, extras = {
    { "flitvane", 2.43, -0.3, move = "line", to = { 0, 0.6 }, speed = 0.3 },
    { "flitvane", 5.2, 0, move = "circle", to = { 0.2, 0.28 }, speed = 0.5 },
    { "small", 4.0, 0.28 },
  } },
  -- 5: the tallest wall: every kind of hold, rails both straight and round, and three robots.
  { wall = 3, steps = {
    { "big", 0.3, -0.1 }, { "small", 0.32, 0.1 }, { "big_y", 0.3, -0.12 }, { "circle_l", 0.32, 0.02 }, { "small", 0.34, 0.12 },
    { "big", 0.3, -0.06, move = "line", to = { 0, -0.14 }, speed = 0.18 }, { "recovery", 0.32, 0.08 },
    { "small_b", 0.3, -0.08, fade = { 0.3, 1.3, 0.8 } }, { "big", 0.32, 0.12 }, { "circle_r", 0.3, -0.02 }, { "small_y", 0.34, 0.12 },
    { "big", 0.3, -0.08, move = "circle", to = { 0.05, 0.05 }, speed = 0.2 }, { "small", 0.32, 0.1 }, { "recovery", 0.3, -0.12 },
    { "big_b", 0.32, 0.06, fade = { 0.4, 1.5, 0.6, shown = true } }, { "small", 0.3, -0.1 }, { "circle_l", 0.32, 0.08 },
    { "big_y", 0.34, -0.1 }, { "small", 0.3, 0.12, move = "line", to = { 0.08, -0.1 }, speed = 0.15 }, { "big", 0.32, -0.04 },
    { "recovery", 0.3, 0.12 }, { "small_y", 0.32, -0.1 }, { "circle_r", 0.3, 0.04 }, { "big", 0.34, -0.12 },
    { "small_b", 0.3, 0.08, fade = { 0.3, 1.4, 0.7 } }, { "big", 0.32, -0.06 }, { "small", 0.3, 0.1 }, { "big", 0.28, -0.02 },
  }, extras = {
    { "flitvane", 2.26, 0.3, move = "line", to = { 0, -0.6 }, speed = 0.28 },
    { "flitvane", 5.4, 0, move = "circle", to = { 0.22, 0.3 }, speed = 0.55 },
    { "flitvane", 8.2, -0.3, move = "line", to = { 0.3, 0.6 }, speed = 0.35 },
    { "small", 3.1, -0.27 }, { "big_y", 6.6, 0.27 },
  } },
}

local assets = {}
for index, o in ipairs(LAYOUTS) do
  local name = "SpoclnPosition" .. (index - 1)
  local layout, route = wall(o)
  check(name, route)
  assets["Parameter/Spocln/Position/" .. name] = { type = "Json", value = layout }
end
return assets
