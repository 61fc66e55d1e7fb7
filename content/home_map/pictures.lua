-- The two pictures of every district: "00" while the guild holds it, and "01" when it is free.
local districts = require "home_map._plan"
local painter = require "home_map._painter"
local scenery = require "home_map._scenery"
local svg = require "lib.svg"

local assets = {}
for _, district in ipairs(districts) do
  local arranged = scenery.arrange(district, painter.WIDTH, painter.HEIGHT)
  local address = "Prefabs/UI/Home/Map/areamap_" .. district.name:lower()
  assets[address .. "00"] = svg.texture(painter.WIDTH, painter.HEIGHT, painter.paint(district, arranged, true), 1)
  assets[address .. "01"] = svg.texture(painter.WIDTH, painter.HEIGHT, painter.paint(district, arranged, false), 1)
end
return assets
