-- The jump-hopper bot. It keeps one finger on the screen and slides it sideways from where it went down, steering the
-- jumper onto a cloud it picks above: "idle" never touches, so the jumper bounces where it lands until the time is
-- up; "average" looks again only now and then, picks the nearest cloud above, aims roughly and lands on tin toys it
-- did not watch; "expert" looks every tick, picks the highest cloud a bounce reaches, keeps off tin toys and takes
-- the springs.
local driving = require "driving"

local SKILLS = {
  average = { look = { 0.35, 0.7 }, aim = 0.9, gain = 0.9, highest = false, avoid = false, springs = false },
  expert = { look = { 0, 0 }, aim = 0, gain = 1.4, highest = true, avoid = true, springs = true },
}

--- The widths of the clouds' tops, by template name, and how high a bounce rises.
local WIDTH = { wide = 12, large = 4.2, medium = 3.2, small = 2.4, thin = 3.2 }
local APEX, SPRING_APEX, HALF_HEIGHT = 4.9, 12, 0.25
--- The finger's slide, in the HUD's units (the dead zone and full steering of Tavrin's data), and the HUD's units per
--- logical pixel.
local DEAD, MAX, HUD_PER_PIXEL = 10, 140, 640 / 750
local CENTER = { 375, 880 }

--- The world x and y of a node or a component.
local function xy(at) return at.position.x or at.position[1], at.position.y or at.position[2] end

local function player()
  local controller = inspect("JumpHopperCharacterController")
  return controller and node(controller.path)
end

--- The clouds and springs of the stage, with the riders that still stand.
local function stage()
  local clouds, springs = {}, {}
  for _, foothold in ipairs(inspect_all("Foothold")) do
    local kind = foothold.path:match("Foothold%.(%a+)$")
    if kind then
      local x, y = xy(foothold)
      clouds[#clouds + 1] = { x = x, top = y + HALF_HEIGHT, half = WIDTH[kind] / 2 }
    end
  end
  -- A rider stands on its cloud's top; a fallen one lies upside down and hurts no more.
  for _, enemy in ipairs(inspect_all("Enemy")) do
    local model = node(enemy.path .. "/walker")
    local x, y = xy(model or enemy)
    local fallen = model and math.abs(math.abs(model.rotation.z or model.rotation[3] or 0) - 180) < 5
    for _, cloud in ipairs(clouds) do
      if not fallen and math.abs(y - cloud.top) < 0.6 and math.abs(x - cloud.x) <= cloud.half + 0.2 then cloud.walker = x end
    end
  end
  for _, bumper in ipairs(inspect_all("Bumper")) do
    local x, y = xy(bumper)
    springs[#springs + 1] = { x = x, top = y + 0.4, half = 0.45, spring = true }
  end
  return clouds, springs
end

--- Where to land next, seen from a bounce off `floor`, and where on it: away from its walker when the skill minds
--- walkers. A cloud out of reach is the last resort, to stand under.
local function pick(s, clouds, springs, floor, x)
  local best
  local reach = floor + APEX - 0.5
  local function consider(target, aim, score)
    if not best or score > best.score then best = { target = target, aim = aim, score = score } end
  end
  for _, cloud in ipairs(clouds) do
    local up = cloud.top - floor
    if up > 0.4 then
      local aim = cloud.x
      local score = s.highest and up or -up - math.abs(cloud.x - x) * 0.05
      if cloud.top >= reach then score = score - 100 - up end
      if s.avoid and cloud.walker then
        aim = cloud.walker > cloud.x and cloud.x - cloud.half + 0.5 or cloud.x + cloud.half - 0.5
        score = score - 2
      end
      consider(cloud, aim, score)
    end
  end
  if s.springs then
    for _, spring in ipairs(springs) do
      local up = spring.top - floor
      if up > -0.2 and spring.top < reach then consider(spring, spring.x, up + SPRING_APEX) end
    end
  end
  return best
end

local function slide(offset)
  touch(0, CENTER[1] + offset / HUD_PER_PIXEL, CENTER[2])
end

return function(skill)
  -- Korrin's climbs are flown.
  wait_for(function() return inspect("JumpHopperCharacterController") or inspect("VerticalScrollingCharacterController") end,
    30, "the climber")
  if inspect("VerticalScrollingCharacterController") then return require("bots.jump_hopper_flyer")(skill) end
  if skill == "idle" then
    while quest() and not quest().result do step() end
    return
  end
  local s = assert(SKILLS[skill], skill)
  -- Steering counts from the launch's end; the finger goes down once the climb is on.
  while quest() and not quest().result and quest().state ~= "Play" do step() end
  touch(0, CENTER[1], CENTER[2])
  step()
  local clouds, springs = stage()
  local last, floor, target, aim, look = nil, 0, nil, 0, 0
  local mistake, rising, lessons = 0, false, driving.lessons_closed
  while quest() and not quest().result do
    -- A lesson that opened in the climb took the screen from under the finger: down again at the middle.
    if driving.lessons_closed ~= lessons then
      lessons = driving.lessons_closed
      release(0)
      step()
      touch(0, CENTER[1], CENTER[2])
      step()
    end
    local at = player()
    if at then
      local x, y = xy(at)
      local vx, vy = 0, 0
      if last then vx, vy = (x - last[1]) * 60, (y - last[2]) * 60 end
      last = { x, y }
      -- A bounce starts where the fall ended, and is the time to choose where to land.
      if vy > 5 and not rising then floor, target = y, nil end
      rising = vy > 0.5
      look = look - 1 / 60
      if look <= 0 or not target then
        clouds, springs = stage()
        local chosen = pick(s, clouds, springs, floor, x)
        target, aim = chosen and chosen.target, chosen and chosen.aim or x
        mistake = (math.random() * 2 - 1) * s.aim
        look = s.look[1] + math.random() * (s.look[2] - s.look[1])
      end
      local goal = aim + (target and mistake * target.half or 0)
      -- A slide towards the HUD's left steers towards world +x.
      local error = goal - x
      local steer = math.max(-1, math.min(1, error * s.gain - vx * 0.12))
      if math.abs(error) < 0.15 and math.abs(vx) < 0.5 then steer = 0 end
      local offset = 0
      if steer ~= 0 then offset = -(DEAD + 1 + math.abs(steer) * (MAX - DEAD - 2)) * (steer > 0 and 1 or -1) end
      slide(offset)
      if target and vy < 0 and y < target.top - 0.2 then target = nil end
    end
    step()
  end
  release(0)
end
