-- The flyer's bot, for the climbs that Korrin flies. It holds one finger where Korrin should go, choosing an x from
-- what lies ahead: storm clouds, beams, turrets and tin fliers to keep clear of, rings and dash rings to take.
-- "idle" never touches, so Korrin flies straight up through whatever is there; "average" looks again only now and
-- then, not far ahead, and aims loosely; "expert" looks every tick and further ahead.
local SKILLS = {
  average = { look = { 0.3, 0.6 }, ahead = 3.5, wobble = 0.8, greed = 0.6 },
  expert = { look = { 0, 0 }, ahead = 4.5, wobble = 0, greed = 1 },
}
--- How wide each thing is, half either side, and what it is worth: below zero to keep clear of.
local KINDS = {
  Obstacle = { half = 1.35, worth = -3 }, FlyingEnemy = { half = 0.9, worth = -5 }, Ring = { half = 0.4, worth = 1 },
  AirDashRing = { half = 0.6, worth = 3 }, ObstacleBumper = { half = 0.9, worth = -1 },
}
local HALF_COLUMN, STEP, PIXELS_PER_UNIT = 4.6, 0.25, 750 / 10.4

local function xy(at) return at.position.x or at.position[1], at.position.y or at.position[2] end

--- What lies ahead of `y`: the things by kind, the beams as spans of x, with their heights.
local function ahead(y, reach, s)
  local things = {}
  for kind, info in pairs(KINDS) do
    for _, each in ipairs(inspect_all(kind)) do
      local model = node(each.path .. "/StructureModel") or node(each.path)
      local at = kind == "FlyingEnemy" and (node(each.path .. "/flier") or model) or each
      local x, ty = xy(at)
      if ty > y - 0.2 and ty < y + reach and (at.active ~= false) then
        things[#things + 1] = { x = x, y = ty, half = info.half, worth = info.worth * (info.worth > 0 and s.greed or 1) }
      end
    end
  end
  for _, laser in ipairs(inspect_all("Laser")) do
    local beam = node(laser.path .. "/StructureModel/dracin_laserturret/eff_muzzle/laser_effect")
    local x1, ly = xy(laser)
    if ly > y - 0.2 and ly < y + reach then
      -- The beam's box is 0.14 long before the laser stretches it.
      local far = beam and beam.scale and (beam.scale.z or beam.scale[3]) * 0.14 or 0
      local x2 = x1 + (x1 < 0 and far or -far)
      local lo, hi = math.min(x1, x2), math.max(x1, x2)
      things[#things + 1] = { x = (lo + hi) / 2, y = ly, half = (hi - lo) / 2 + 0.6, worth = -4 }
    end
  end
  return things
end

--- The x to head for: the best of a row of lanes, each scored by what it meets ahead, nearer things counting more,
--- and by how far it is to steer.
local function choose(things, x, y, s)
  local best, best_x = -math.huge, x
  for lane = -HALF_COLUMN, HALF_COLUMN + 1e-6, STEP do
    local score = -math.abs(lane - x) * 0.15
    for _, thing in ipairs(things) do
      if math.abs(lane - thing.x) <= thing.half + 0.7 then
        -- Korrin's body reaches 1.35 above his feet.
        local near = 1 / (1 + math.max(0, thing.y - y - 1.35) * 0.4)
        score = score + thing.worth * near
      end
    end
    if score > best then best, best_x = score, lane end
  end
  return best_x
end

return function(skill)
  if skill == "idle" then
    while quest() and not quest().result do step() end
    return
  end
  local s = assert(SKILLS[skill], skill)
  while quest() and not quest().result and quest().state ~= "Play" do step() end
  local look, aim = 0, 0
  while quest() and not quest().result do
    local flyer = inspect("VerticalScrollingCharacterController")
    local at = flyer and node(flyer.path)
    if at then
      local x, y = xy(at)
      look = look - 1 / 60
      if look <= 0 then
        local things = ahead(y, s.ahead, s)
        aim = choose(things, x, y, s) + (math.random() * 2 - 1) * s.wobble
        look = s.look[1] + math.random() * (s.look[2] - s.look[1])
      end
      -- The finger goes where the aim is on the screen: the play camera looks along -z at a column about 10.4 wide,
      -- so world +x runs to the screen's left.
      if at.x then touch(0, at.x - (aim - x) * PIXELS_PER_UNIT, 700) end
    end
    step()
  end
  release(0)
end
