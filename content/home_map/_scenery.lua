-- Decides where each prop of a district stands: the clock, the sights, a landmark beside every slot, and then whatever fits.
local geometry = require "home_map._geometry"
local props = require "home_map._props"

local scenery = {}

local ROAD_CLEARANCE, SYMBOL_CLEARANCE = 34, 66

local Site = {}
Site.__index = Site

function Site:near_road(point)
  for _, road in ipairs(self.roads) do
    if geometry.distance_to_segment(point, road[1], road[2]) < ROAD_CLEARANCE then return true end
  end
end

--- Whether a prop would crowd a slot or the player on it, or stand in a street or in another prop.
function Site:is_crowded(prop, x, y)
  local half = prop.width / 2
  for _, other in ipairs(self.items) do
    local behind = y < other.y and other or prop
    if math.abs(x - other.x) < half + other.width / 2 + 2
      and math.abs(y - other.y) < math.max(26, behind.height * (other.landmark and 0.85 or 0.55)) then return true end
  end
  for _, slot in ipairs(self.district.slots) do
    local nearest = { math.max(x - half, math.min(x + half, slot.at[1])), math.max(y - prop.height, math.min(y, slot.at[2])) }
    if geometry.distance(nearest, slot.at) < SYMBOL_CLEARANCE then return true end
    local behind_player = math.abs(nearest[1] - slot.at[1]) < 44 and y < slot.at[2] and y > slot.at[2] - 150
    if behind_player then return true end
  end
  for side = -1, 1 do
    for level = 0, 2 do
      if self:near_road { x + side * (half - 8), y - level * prop.height * 0.38 } then return true end
    end
  end
end

function Site:is_dry(prop, x, y)
  for side = -1, 1 do
    local foot = x + side * (prop.width / 2 + 6)
    if not (self.district.is_land(foot, y + 14) and self.district.is_land(foot, y - 26)) then return false end
    for _, outline in ipairs(self.reserved) do
      if geometry.contains(outline, foot, y + 8) or geometry.contains(outline, foot, y - 30) then return false end
    end
  end
  return true
end

function Site:is_open_water(x, y)
  local lane = self.district.lane and geometry.points(self.district.lane)
  if lane and geometry.distance_to_segment({ x, y - 30 }, lane[1], lane[2]) < 130 then return false end
  for degrees = 0, 315, 45 do
    if self.district.is_land(x + 70 * math.cos(math.rad(degrees)), y - self.district.drop + 90 * math.sin(math.rad(degrees))) then return false end
  end
  return not self.district.is_land(x, y)
end

function Site:put(name, x, y, landmark)
  local prop = assert(props[name], "there is no prop " .. name)
  self.items[#self.items + 1] = { name = name, x = x, y = y, width = prop.width, height = prop.height, shapes = prop.draw(),
    landmark = landmark, afloat = not self.district.is_land(x, y) }
end

function Site:try(name, x, y, landmark)
  if self:is_crowded(props[name], x, y) or not self:is_dry(props[name], x, y) then return false end
  self:put(name, x, y, landmark)
  return true
end

--- As near as it can be, and by choice behind the slot, where the card does not cover it.
function Site:put_beside(name, point)
  for radius = 110, 270, 20 do
    for _, degrees in ipairs { 60, -60, 80, -80, 35, -35, 100, -100, 0, 120, -120, 140, -140 } do
      if self:try(name, point[1] + radius * math.sin(math.rad(degrees)), point[2] - radius * 0.7 * math.cos(math.rad(degrees)), true) then return end
    end
  end
end

function Site:in_town(x, y)
  for _, town in ipairs(self.district.towns) do
    if geometry.distance({ x, y }, town) < town[3] then return true end
  end
end

function Site:fill(width, height)
  local district = self.district
  local function any(names) return names[math.random(#names)] end
  local function anywhere() return math.random(-width // 2, width // 2), math.random(-height // 2, height // 2 + 60) end
  for y = -height // 2 + 40, height // 2, 46 do
    for x = -width // 2, width // 2, 34 do
      if self:in_town(x, y) and math.random(3) == 1 then self:try(any(district.town), x, y + math.random(-6, 6)) end
    end
  end
  for _ = 1, 130 do
    local name, x, y = any(district.country), anywhere()
    for _ = 1, props[name].width < 72 and 4 or 1 do self:try(name, x + math.random(-70, 70), y + math.random(-50, 50)) end
  end
  for _ = 1, 700 do self:try(any(district.small), anywhere()) end
  for _ = 1, #district.afloat * 16 do
    local name, x, y = any(district.afloat), anywhere()
    if self:is_open_water(x, y) and not self:is_crowded(props[name], x, y) then self:put(name, x, y, true) end
  end
end

--- The props of a picture of that size, back to front: { name, x, y, width, height, shapes, afloat }. The clock has no shapes.
function scenery.arrange(district, width, height)
  math.randomseed(district.area)
  local site = setmetatable({ district = district, items = {}, roads = { table.unpack(district.street_legs) }, reserved = {} }, Site)
  for _, slot in ipairs(district.slots) do
    if slot.from then table.insert(site.roads, { slot.from.at, slot.at }) end
  end
  for _, patch in ipairs(district.patches) do
    if patch.kind == "field" or patch.kind == "pond" then table.insert(site.reserved, geometry.points(patch)) end
  end

  local scale = district.clock.scale or 1
  site.items[1] = { name = "clock", x = district.clock_at[1], y = district.clock_at[2], width = 200 * scale, height = 360 * scale, landmark = true }
  for _, slot in ipairs(district.slots) do
    local name = district.landmarks[slot.row.areaNumber]
    if name then site:put_beside(name, slot.at) end
  end
  for _, sight in ipairs(district.sights) do
    if not site:is_crowded(props[sight[1]], sight[2], sight[3]) then site:put(sight[1], sight[2], sight[3], true) end
  end
  site:fill(width, height)

  table.sort(site.items, function(a, b) return a.y < b.y end)
  return site.items
end

return scenery
