-- Full-screen pictures, "Sprites/Background/<name>", and the decorations that go on them.
local icons = require "lib.icons"
local svg = require "lib.svg"
local theme = require "lib.theme"

local W, H = table.unpack(theme.screen)
local FLAT = svg.FLAT

local function fill(paint) return svg.rect(0, 0, W, H, 0, paint, FLAT) end

local function cloud(x, y, scale)
  return svg.group { x = x, y = y, scale = scale, opacity = 0.85, svg.rect(-70, 0, 140, 36, 18, "white", FLAT),
    svg.circle(-20, 2, 28, "white", FLAT), svg.circle(20, 6, 22, "white", FLAT) }
end

local function sky()
  return { svg.gradient("sky", { "#52BDF0", "#A9E2FA", "#E3F6FD" }), fill("url(#sky)"), cloud(110, 290, 1), cloud(540, 200, 0.7),
    cloud(470, 520, 0.9) }
end

local function house(x, ground, width, height, color)
  local top = ground - height
  local shapes = { svg.rect(x, top, width, height, 0, color, { width = 3 }),
    svg.polygon({ x - 6, top, x + width / 2, top - 32, x + width + 6, top }, "track", { width = 3 }) }
  for y = top + 18, ground - 40, 46 do
    for _, share in ipairs { 0.3, 0.7 } do
      shapes[#shapes + 1] = svg.rect(x + width * share - 7, y, 14, 22, 4, "slate", FLAT)
    end
  end
  return shapes
end

--- Mirenza's waterfront above a running track.
local function town()
  local ground, colors = 900, { "paper", "cream", "rose", "mint", "cream", "paper", "rose", "mint" }
  local shapes = { sky(), svg.circle(520, 660, 76, "paper", FLAT) }
  for i, height in ipairs { 120, 190, 160, 110, 200, 140, 115, 180 } do
    shapes[#shapes + 1] = house(i * 82 - 88, ground, 76, height, colors[i])
  end
  shapes[#shapes + 1] = { svg.rect(-4, ground, W + 8, 40, 0, "turf"), svg.rect(-4, ground + 36, W + 8, H, 0, "track") }
  for lane = 1, 3 do
    shapes[#shapes + 1] = svg.line(("M0 %dH%d"):format(ground + 36 + lane * (40 + lane * 6), W), "paper", 4, { opacity = 0.8 })
  end
  return { shapes, svg.bunting(W, 40, 44, 12) }
end

--- Wallpaper of faint pictograms, quiet enough to lie behind lists.
local function wallpaper(color, opacity)
  local names = {}
  for name in pairs(icons.sports) do
    if not name:match("^Ath%d0n") then names[#names + 1] = name end
  end
  table.sort(names)
  local figures = { opacity = opacity }
  for row = 0, 8 do
    for column = 0, 4 do
      figures[#figures + 1] = svg.group { x = column * 160 - (row % 2) * 80 + 40, y = row * 132 + 10, scale = 1.25, rotate = -8,
        icons.sports[names[(row * 5 + column) % #names + 1]] }
    end
  end
  return { fill(color), svg.group(figures) }
end

local function rays(color) return { fill(color), svg.rays(W / 2, H * 0.34, 1400, 12, "white", 0.09) } end

local assets = {
  ["Sprites/Background/bunting"] = svg.sprite(W, 96, svg.bunting(W, 6, 44, 12)),
  ["Sprites/Background/sunburst"] = svg.sprite(512, 512,
    { svg.element("radialGradient", { id = "g" }, '<stop offset="0.3" stop-color="#FFF"/><stop offset="1" stop-color="#FFF" stop-opacity="0"/>'),
      svg.rays(256, 256, 256, 12, "url(#g)") }, { density = 1 }),
}
for name, shapes in pairs {
  sky = { sky(), svg.bunting(W, 40, 44, 12) }, town = town(),
  teal = wallpaper("teal", 0.16), sea = wallpaper("sea", 0.18), sand = wallpaper("cream", 0.45), night = wallpaper("navy", 0.07),
  plum = rays("plum"), coral = rays("coral"), saffron = rays("saffron"),
} do
  assets["Sprites/Background/" .. name] = svg.sprite(W, H, shapes, { density = 1.25 })
end
return assets
