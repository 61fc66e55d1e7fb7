-- The skin and the icons, all in one atlas: "Sprites/UI/<name>".
local icons = require "lib.icons"
local svg = require "lib.svg"
local theme = require "lib.theme"

local FLAT, LINE, DROP = svg.FLAT, theme.outline, theme.drop
local ICON_DENSITY = 1.875
local assets = {}

local function add(name, w, h, shapes, border, density)
  assets["Sprites/UI/" .. name] = svg.sprite(w, h, shapes, { atlas = "ui", border = border, density = density })
end

local function outlined(w, h, radius, color, y)
  return svg.rect(LINE / 2, LINE / 2 + (y or 0), w - LINE, h - LINE, radius, color)
end

--- An outlined shape standing on its hard drop edge.
local function raised(w, h, radius, color)
  return { outlined(w, h - DROP, radius, "ink", DROP), outlined(w, h - DROP, radius, color) }
end

local function add_pill(color, height)
  local radius = (height - DROP) // 2
  local width = 2 * radius + 8
  local gloss = svg.rect(radius * 0.55, LINE + 4, width - radius * 1.1, height * 0.16, height * 0.08, "white",
    { stroke = false, opacity = 0.35 })
  add(("pill_%s_%d"):format(color, height), width, height, { raised(width, height, radius - LINE / 2, color), gloss },
    { radius + 2, radius + DROP - 1, radius + 2, radius - 1 })
end

for color in pairs(theme.text_on) do
  add("panel_" .. color, 64, 70, raised(64, 70, 24, color), { 28, 28 + DROP, 28, 28 })
  add("card_" .. color, 48, 54, raised(48, 54, 16, color), { 20, 20 + DROP, 20, 20 })
  add("round_" .. color, 80, 80 + DROP, raised(80, 80 + DROP, 38, color))
  add("cap_" .. color, 64, 40, svg.path("M2 38V26A24 24 0 0 1 26 2H38A24 24 0 0 1 62 26V38Z", color), { 28, 8, 28, 28 })
  for _, height in ipairs(theme.pill_heights) do add_pill(color, height) end
end

for _, color in ipairs { "paper", "white", "saffron", "gold", "silver", "bronze", "coral", "teal", "sky", "plum", "turf", "mist" } do
  add("disc_" .. color, 64, 64, svg.circle(32, 32, 30, color), nil, 2)
end

-- White shapes, for tinting.
add("chip", 52, 52, svg.rect(0, 0, 52, 52, 24, "white", FLAT), 24, 2)
add("white", 8, 8, svg.rect(0, 0, 8, 8, 0, "white", FLAT), 2)
add("rounded", 40, 40, svg.rect(0, 0, 40, 40, 16, "white", FLAT), 18)
add("frame", 48, 48, svg.rect(3, 3, 42, 42, 17, "none", { stroke = "white", width = 6 }), 22)
add("circle", 128, 128, svg.circle(64, 64, 63, "white", FLAT))
add("ring", 128, 128, svg.circle(64, 64, 56, "none", { stroke = "white", width = 14 }))
add("ring_thin", 128, 128, svg.circle(64, 64, 60, "none", { stroke = "white", width = 6 }))
add("triangle", 48, 48, svg.path("M24 8L43 40H5Z", "white", { stroke = "white", width = 6 }))
add("glow", 96, 96, { svg.gradient("g", { "white", "#FFFFFF70", "clear" }, "radial"), svg.circle(48, 48, 48, "url(#g)", FLAT) }, nil, 1)
add("fade", 8, 64, { svg.gradient("g", { "white", "clear" }), svg.rect(0, 0, 8, 64, 0, "url(#g)", FLAT) })

add("field", 48, 48, outlined(48, 48, 16, "white"), 20)
add("burst", 160, 160, svg.star(80, 80, 77, 58, 14, "white"))
add("bubble_tail", 40, 30, { svg.rect(5, 0, 30, 11, 0, "paper", FLAT), svg.path("M5 8L20 27 35 8", "paper") })

for _, set in ipairs { icons.glyphs, icons.pictures } do
  for name, shapes in pairs(set) do add(name, 64, 64, shapes, nil, ICON_DENSITY) end
end
for name, shapes in pairs(icons.sports) do add("sport_" .. name, 64, 64, shapes, nil, ICON_DENSITY) end

return assets
