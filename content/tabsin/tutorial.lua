-- The pictures of the table-tennis lessons: the lead at the near end of a teal table, seen from behind, with the
-- pad's buttons at the bottom and the ball's path drawn dashed.
local cast = require "lib.cast"
local drawing = require "cast._drawing"
local icons = require "lib.icons"
local make_figure = require "cast._figure"
local poses = require "lib.poses"
local svg = require "lib.svg"

local WIDTH, HEIGHT = 496, 280
local lead = make_figure(cast[1])

local READY = { spine = { 12 }, head = { -14 }, armR = { 50, 20, 80, 10 }, armL = { 40, -25, 60, -10 }, legs = { 10, 8, 20, 10 } }
local DRIVE = { spine = { 10, -20 }, head = { -14 }, armR = { 90, 10, 30, 0 }, armL = { 30, -30, 40, 0 }, legs = { 10, 8, 20, 10 } }
local TOSS = { spine = { 4 }, head = { -26 }, armL = { 150, -10, 10, 0 }, armR = { 10, 30, 60, 0 } }
local SMASH = { spine = { -10, 20 }, head = { -20 }, armR = { 165, 20, 20, 0 }, armL = { 40, -40, 30, 0 } }
local RAISED = { spine = { -4, 10 }, head = { -6 }, armR = { 150, 20, 40, 0 }, armL = { 10, -30, 90, 0 } }
local TIRED = { spine = { 28 }, head = { 12 }, armR = { 30, 20, 20, 0 }, armL = { 30, -20, 20, 0 }, legs = { 20, 8, 30, 10 } }

local function figure(x, y, pose, expression, scale)
  return svg.group { x = x, y = y, scale = scale or 0.7,
    (drawing.paint(lead, { pose = poses.with(poses.stand, pose), expression = expression or "Fight" })) }
end

local function ball(x, y, size) return svg.circle(x, y, 7 * (size or 1), "paper", { stroke = "ink" }) end
local function ring(x, y, r, color) return svg.circle(x, y, r, "none", { stroke = color }) end
local function finger(x, y) return svg.group { x = x - 34, y = y - 10, scale = 1.2, icons.pictures.hand } end
local function pad(x, y, picture)
  return { svg.circle(x, y, 30, "saffron", { stroke = "ink" }), svg.group { x = x - 20, y = y - 20, scale = 1.25, picture } }
end
local function flight(d) return svg.line(d, "ink", 4, { dash = "2 12" }) end
local LEFT, RIGHT = icons.glyphs.back, icons.glyphs.forward

local function table_scene(shapes)
  return svg.texture(WIDTH, HEIGHT, { svg.clip("frame", svg.rect(2, 2, WIDTH - 4, HEIGHT - 4, 18, "white")),
    svg.group { clip = "frame", svg.rect(0, 0, WIDTH, HEIGHT, 0, "sky", svg.FLAT), svg.bunting(WIDTH, 4, 10, 12),
      svg.rect(0, 110, WIDTH, 170, 0, "#C2503A", svg.FLAT),
      svg.path("M150 70L346 70L404 180L92 180Z", "#127A8C", svg.FLAT),
      svg.line("M150 70L346 70L404 180L92 180Z M248 70L248 180", "paper", 3),
      svg.rect(120, 112, 256, 14, 2, "navy", svg.FLAT), svg.line("M120 112L376 112", "paper", 4), shapes },
    svg.rect(2, 2, WIDTH - 4, HEIGHT - 4, 18, "none") }, 1.5)
end

local PICTURES = {
  tabsin_serve = { ball(196, 150), ring(196, 150, 24, "saffron"), flight "M196 190L196 150", figure(230, 200, TOSS),
    pad(66, 226, LEFT), pad(430, 226, RIGHT), finger(430, 226) },
  -- The ball bounces on the near half and is struck as it rises in front of the player.
  tabsin_return = { flight "M290 58Q318 112 340 166", svg.line("M316 176L328 168M364 176L352 168M340 156L340 144", "saffron", 5),
    flight "M340 166Q346 130 340 118", figure(250, 205, DRIVE), ball(336, 118), pad(66, 226, LEFT), pad(430, 226, RIGHT),
    finger(430, 226) },
  tabsin_spin = { flight "M250 180Q200 120 300 70", ball(300, 70), figure(230, 205, DRIVE), pad(66, 226, LEFT),
    svg.line("M66 226L136 226", "saffron", 10), finger(136, 226) },
  tabsin_smash = { ring(260, 100, 32, "coral"), ball(260, 100, 1.2), flight "M250 60Q250 40 260 100",
    figure(230, 205, SMASH, "Laugh"), pad(430, 226, RIGHT), finger(430, 226) },
  tabsin_turns = { svg.rect(178, 10, 140, 46, 10, "ink"), svg.text(248, 44, 30, "6 - 6", "paper"),
    figure(150, 205, READY), figure(350, 205, READY, "Laugh"), svg.line("M200 150L300 150", "saffron", 6) },
  tabsin_cut = { flight "M250 180Q250 110 240 90", ball(240, 90), figure(230, 205, DRIVE),
    svg.line("M436 240L436 170", "saffron", 10), pad(430, 226, RIGHT), finger(436, 170) },
  tabsin_special = { svg.star(250, 120, 110, 70, 12, "cream", { stroke = false, opacity = 0.8 }),
    figure(230, 205, RAISED, "Laugh"), svg.group { x = 220, y = 226, scale = 1, icons.pictures.star }, finger(270, 250) },
  tabsin_stamina = { figure(170, 205, TIRED, "Tired"), svg.rect(120, 230, 110, 16, 6, "ink"), svg.rect(124, 234, 30, 8, 3, "coral"),
    flight "M300 190L420 190", figure(380, 205, READY) },
}

local assets = {}
for name, shapes in pairs(PICTURES) do assets["Textures/TutorialImages/" .. name] = table_scene(shapes) end
return assets
