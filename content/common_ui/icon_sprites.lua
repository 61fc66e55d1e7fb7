-- Pictures that only the common icons use: placings and the rarity frames of badges.
local svg = require "lib.svg"

local assets = {}
local function add(name, shapes) assets["Sprites/Common/" .. name] = svg.sprite(96, 96, shapes, { atlas = "common" }) end

for place, color in ipairs { "gold", "silver", "bronze", "paper" } do
  add("rank_" .. place, { svg.circle(48, 48, 44, color, { width = 6 }), svg.line(svg.arc(48, 48, 34, 295, 335), "white", 5, { opacity = 0.7 }),
    svg.text(48, 48, 56, tostring(place), "ink") })
end
add("rank_runner_up", { svg.circle(48, 48, 44, "paper", { width = 6 }), svg.text(48, 48, 56, "2", "slate") })

for rarity, color in ipairs { "paper", "bronze", "silver", "gold", "plum" } do
  local studs = {}
  for stud = 1, rarity - 1 do
    local x, y = svg.polar(48, 48, 39, 180 + (stud - rarity / 2) * 26)
    studs[stud] = svg.star(x, y, 8, 4, 5, "cream", { width = 2 })
  end
  add("frame_" .. rarity, { svg.circle(48, 48, 42, "none", { width = 11 }), svg.circle(48, 48, 42, "none", { stroke = color, width = 4.5 }), studs })
end

return assets
