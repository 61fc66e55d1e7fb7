-- The pictures of the BMX lessons: a rider on the dirt between painted walls, with the finger, the rings and the
-- lamps that each lesson is about.
local cast = require "lib.cast"
local drawing = require "cast._drawing"
local icons = require "lib.icons"
local make_figure = require "cast._figure"
local poses = require "lib.poses"
local rider = require "cycbmn._poses"
local svg = require "lib.svg"

local WIDTH, HEIGHT = 496, 280
local lead = make_figure(cast[1])

local function figure(x, y, pose, expression, scale)
  return svg.group{ x = x, y = y, scale = scale or 0.7,
    (drawing.paint(lead, { pose = poses.with(poses.stand, pose), expression = expression or "Fight" })) }
end

--- A bike seen from the side, its wheels on the line `y`.
local function bike(x, y)
  return { svg.circle(x - 46, y - 26, 26, "none", { stroke = "ink", width = 7 }), svg.circle(x + 46, y - 26, 26, "none", { stroke = "ink", width = 7 }),
    svg.line(("M%d %dL%d %dL%d %dL%d %dZ"):format(x - 46, y - 26, x, y - 30, x + 34, y - 62, x - 10, y - 60), "coral", 7),
    svg.line(("M%d %dL%d %d"):format(x + 46, y - 26, x + 34, y - 70), "saffron", 6) }
end

--- The rider on the bike whose wheels stand on the line `y`: up on the pedals between the wheels, hands at the bars,
--- the frame before the legs.
local function riding(x, y, pose, expression)
  return { figure(x + 20, y, pose, expression, 0.9), bike(x, y) }
end

local function finger(x, y, arrow)
  return { arrow and svg.tube(arrow, "saffron", 7) or "", svg.group{ x = x - 34, y = y - 10, scale = 1.2, icons.pictures.hand } }
end

local function ring(x, y, color) return svg.ellipse(x, y, 22, 34, "none", { stroke = color or "saffron", width = 9 }) end

local function course(shapes)
  return svg.texture(WIDTH, HEIGHT, { svg.clip("frame", svg.rect(2, 2, WIDTH - 4, HEIGHT - 4, 18, "white")),
    svg.group{ clip = "frame", svg.rect(0, 0, WIDTH, HEIGHT, 0, "sky", svg.FLAT), svg.bunting(WIDTH, 6, 10, 12),
      svg.rect(0, 150, WIDTH, 30, 0, "coral", svg.FLAT), svg.rect(0, 180, WIDTH, 100, 0, "#C98A52", svg.FLAT),
      svg.rect(0, 232, WIDTH, 6, 0, "#B87A45", svg.FLAT), shapes },
    svg.rect(2, 2, WIDTH - 4, HEIGHT - 4, 18, "none") }, 1.5)
end

local function lamps(lit)
  local list = { svg.rect(300, 40, 170, 56, 14, "navy") }
  for i = 1, 4 do list[#list + 1] = svg.circle(300 + i * 38 - 10, 68, 14, i <= lit and (i == 4 and "turf" or "coral") or "slate") end
  return list
end

local PICTURES = {
  cycbmn_start = { lamps(3), riding(150, 246, rider.set), finger(390, 210) },
  cycbmn_steer = { riding(200, 246, rider.riding), finger(360, 200, "M300 200h140"),
    svg.line("M300 120q60 -40 130 -10", "ink", 5, { dash = "2 12" }) },
  cycbmn_rings = { ring(300, 180), ring(360, 180), ring(420, 180, "coral"), riding(140, 246, rider.riding, "Laugh"),
    svg.text(420, 120, 36, "x5", "coral") },
  cycbmn_trick = { svg.star(250, 110, 90, 60, 10, "cream", { stroke = false, opacity = 0.8 }), svg.group{ x = 0, y = -70, riding(250, 246, rider.superman, "Laugh") },
    finger(420, 200) },
  cycbmn_jumps = { svg.path("M60 238Q130 170 200 238Z", "#B87A45"), svg.group{ x = 120, y = -62, riding(200, 246, rider.tuck) },
    svg.line("M130 214Q250 84 380 214", "ink", 4, { dash = "2 12" }) },
  cycbmn_ring_dash = { svg.rect(300, 200, 170, 24, 12, "paper"), svg.rect(300, 200, 140, 24, 12, "saffron"),
    svg.circle(400, 120, 44, "sky"), svg.group{ x = 362, y = 82, scale = 1.2, icons.pictures.bolt },
    riding(150, 246, rider.crouched, "Laugh"), finger(430, 160) },
  -- The HUD as it stands: the gauge filling at the bottom left as the rider takes a ring, the bolt at the bottom right.
  cycbmn_ring_gauge = { ring(300, 170), riding(230, 236, rider.riding, "Laugh"), svg.rect(20, 230, 190, 24, 12, "paper"),
    svg.rect(20, 230, 110, 24, 12, "saffron"), svg.circle(232, 242, 13, "none", { stroke = "saffron", width = 6 }),
    svg.circle(420, 170, 44, "sky"), svg.group{ x = 382, y = 132, scale = 1.2, icons.pictures.bolt }, finger(450, 206) },
}

local assets = {}
for name, shapes in pairs(PICTURES) do assets["Textures/TutorialImages/" .. name] = course(shapes) end
return assets
