-- The numbered emotion marks (96 x 96) and caption frames (560 x 180) that the table storyScript chooses from.
local svg = require "lib.svg"

local LETTER = { width = 9 }

local function sparkle(x, y, size) return svg.star(x, y, size, size * 0.36, 4, "saffron", { width = 3 }) end

local function vein(turn)
  return svg.group { rotate = turn, about = { 48, 48 }, svg.tube("M38 14Q38 38 14 38", "coral", 8) }
end

--- A ring of `count` tips about the middle of a frame.
local function burst(count, scale, depth, fill, style)
  local points = {}
  for i = 0, 2 * count - 1 do
    local reach = scale * (i % 2 == 0 and 1 - 0.07 * (i // 2 % 3) or depth)
    local x, y = svg.polar(0, 0, reach, i * 180 / count)
    table.move({ 280 + 274 * x, 90 + 86 * y }, 1, 2, #points + 1, points)
  end
  return svg.polygon(points, fill, style)
end

local function cloud(fill)
  local ink, body = {}, { svg.ellipse(280, 90, 220, 52, fill, svg.FLAT) }
  for i = 1, 20 do
    local x, y = svg.polar(0, 0, 1, i * 18)
    local radius = 34 + i % 3 * 4
    ink[i] = svg.circle(280 + 222 * x, 90 + 42 * y, radius, "ink", { width = 8 })
    body[i + 1] = svg.circle(280 + 222 * x, 90 + 42 * y, radius, fill, svg.FLAT)
  end
  return { ink, body }
end

local function plate()
  return { svg.cog(62, 62, 54, 42, 9, "brass"), svg.circle(62, 62, 14, "wood"), svg.cog(498, 118, 54, 42, 9, "brass"),
    svg.circle(498, 118, 14, "wood"), svg.rect(66, 44, 428, 100, 22, "ink"), svg.rect(66, 38, 428, 100, 22, "teal") }
end

return {
  marks = {
    svg.text(48, 46, 92, "!", "coral", LETTER),
    svg.text(48, 46, 92, "?", "sky", LETTER),
    { sparkle(38, 54, 34), sparkle(74, 22, 18), sparkle(78, 74, 13) },
    { vein(0), vein(90), vein(180), vein(270) },
    { svg.path("M48 8Q74 46 74 62A26 26 0 0 1 22 62Q22 46 48 8Z", "sky"), svg.line("M35 60Q35 72 45 75", "white", 5) },
    svg.path("M48 86Q8 60 8 34Q8 14 28 14Q42 14 48 28Q54 14 68 14Q88 14 88 34Q88 60 48 86Z", "coral"),
  },
  frames = {
    { burst(18, 1, 0.74, "coral"), burst(18, 0.86, 0.74, "saffron", svg.FLAT) },
    cloud "sky",
    plate(),
  },
}
