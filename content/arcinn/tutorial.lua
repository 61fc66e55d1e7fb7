-- The pictures of the archery lessons.
local cast = require "lib.cast"
local drawing = require "cast._drawing"
local icons = require "lib.icons"
local make_figure = require "cast._figure"
local poses = require "lib.poses"
local svg = require "lib.svg"

local WIDTH, HEIGHT, GROUND = 496, 280, 246
local lead = make_figure(cast[1])
local DRAW = poses.with(poses.stand, { armL = { 90, 4, 0 }, armR = { 88, 26, 150 } })

local function archer(x, pose)
  return svg.group{ x = x, y = GROUND, scale = 0.95, (drawing.paint(lead, { pose = pose or DRAW, expression = "Fight", skew = 0.8 })) }
end

local RINGS = { "paper", "paper", "ink", "ink", "sky", "sky", "coral", "coral", "saffron", "saffron" }

local function target(x, y, size)
  local parts = { svg.tube(("M%d %dL%d %dM%d %dL%d %d"):format(x - 30, GROUND, x - 12, y, x + 30, GROUND, x + 12, y), "brass", 5) }
  for ring = 10, 1, -1 do parts[#parts + 1] = svg.circle(x, y, size * ring / 10, RINGS[11 - ring]) end
  return parts
end

local finger = icons.finger

local function aim(x, y, r) return { svg.circle(x, y, r, "none", { stroke = "saffron", width = 6 }), svg.circle(x, y, 6, "coral") } end

local function picture(shapes)
  return svg.texture(WIDTH, HEIGHT, { svg.clip("frame", svg.rect(2, 2, WIDTH - 4, HEIGHT - 4, 18, "white")),
    svg.group{ clip = "frame",
      svg.rect(0, 0, WIDTH, HEIGHT, 0, "sky", svg.FLAT), svg.bunting(WIDTH, 4, 10, 12),
      svg.rect(0, 200, WIDTH, 84, 0, "turf", svg.FLAT), svg.line("M0 236H496", "paper", 3), shapes },
    svg.rect(2, 2, WIDTH - 4, HEIGHT - 4, 18, "none") }, 1.5)
end

local PICTURES = {
  arcinn_draw = { archer(60), target(400, 150, 46), finger(250, 200, 2) },
  arcinn_score = { target(248, 140, 92), svg.tube("M360 60L262 132", "brass", 6), svg.polygon({ 252, 126, 270, 128, 262, 140 }, "ink") },
  arcinn_sway = { target(250, 140, 80), svg.circle(250, 140, 60, "none", { stroke = "saffron", width = 5, dash = "8 8" }),
    aim(250, 140, 22), svg.tube("M170 60q-40 80 0 160M330 60q40 80 0 160", "paper", 5) },
  arcinn_special = { svg.star(120, 130, 92, 62, 12, "cream", { stroke = false, opacity = 0.85 }), archer(40),
    svg.line("M150 112L392 142", "saffron", 6), target(400, 150, 46) },
}

local assets = {}
for name, shapes in pairs(PICTURES) do assets["Textures/TutorialImages/" .. name] = picture(shapes) end
return assets
