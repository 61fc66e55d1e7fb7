-- The letter that a challenge-letter match of the hammer throw plays when its letter brings none: three throws, four
-- numbers each (where the hammer landed, in ten-millionths of a unit, and the throw's record).
local infield = require "athletics._infield"
local letters = require "lib.letters"

local THROWS = { { 58.4, 3 }, { nil, -2 }, { 61.7, -4 } }
local values = {}
for _, throw in ipairs(THROWS) do
  local metres, degrees = throw[1], throw[2]
  local units = (metres or 0) / 10 + 0.1
  local x = infield.HAMMER.x + units * math.cos(math.rad(degrees))
  local z = -units * math.sin(math.rad(degrees))
  for _, value in ipairs { math.floor(x * 1e7), 0, math.floor(z * 1e7), metres and math.floor(metres * 1e5) or -1 } do
    values[#values + 1] = value
  end
end

local assets = {}
letters.add_record(assets, "Athdin", 2, values)
return assets
