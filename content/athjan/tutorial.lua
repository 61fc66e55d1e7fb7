-- The pictures of the javelin's lessons: the hold and the signal, the aim switch and its short drag, the swipe that
-- steers, the mark and the sector, the special start, the rings, the Extra stage's sum, the wind and the next end.
local cast = require "lib.cast"
local drawing = require "cast._drawing"
local icons = require "lib.icons"
local lesson_words = require "lib.lesson_words"
local make_figure = require "cast._figure"
local poses = require "lib.poses"
local svg = require "lib.svg"

local WIDTH, HEIGHT, GROUND = 496, 280, 246
local lead = make_figure(cast[1])

local READY = poses.with(poses.stand, { armR = { 30, 100, 110, -10 }, armL = { 35, 12, 40 } })
local DRAWN = poses.with(poses.stand, { spine = { -6, -20 }, head = { -4, 16 }, armR = { -55, 60, 8 },
  armL = { 70, -10, 20 } })
local LOOSED = poses.with(poses.stand, { spine = { 16, 20 }, head = { -12 }, armR = { 160, 30, 10 },
  armL = { -30, 30, 40 } })

local function figure(x, pose, expression)
  return svg.group { x = x, y = GROUND, scale = 0.8,
    (drawing.paint(lead, { pose = pose, expression = expression or "Fight", skew = 0.8 })) }
end

local finger = icons.finger

--- A javelin from (x1, y1), its tail, to (x2, y2), its head.
local function javelin(x1, y1, x2, y2)
  local angle = math.deg(math.atan(y2 - y1, x2 - x1))
  local hx, hy = svg.polar(x2, y2, 16, angle + 90 + 160)
  local kx, ky = svg.polar(x2, y2, 16, angle + 90 - 160)
  return { svg.line(("M%d %dL%d %d"):format(x1, y1, x2, y2), "paper", 7),
    svg.line(("M%d %dL%d %d"):format(x1, y1, x2, y2), "ink", 2),
    svg.polygon({ x2 + (x2 - x1) * 0.08, y2 + (y2 - y1) * 0.08, hx, hy, kx, ky }, "brass") }
end

local function ring(x, y, color, arrow)
  local parts = { svg.circle(x, y, 34, "none", { stroke = color, width = 12 }), svg.circle(x, y, 34, "none",
    { stroke = "paper", width = 3 }) }
  if arrow then parts[#parts + 1] = svg.tube(("M%d %dl30 -10"):format(x - 10, y - 46), "saffron", 7) end
  return parts
end

local function arrow(x, y, text)
  return { svg.rect(x - 52, y - 30, 104, 60, 14, "ink", svg.FLAT), svg.tube(("M%d %dl26 0"):format(x - 34, y), "saffron", 8),
    svg.text(x + 20, y + 10, 26, text, "paper") }
end

local function sector()
  return { svg.polygon({ 60, 250, 480, 190, 480, 280, 60, 280 }, "#5FC27B", svg.FLAT),
    svg.line("M60 250L480 190M60 250L480 286", "paper", 5) }
end

local function picture(shapes)
  return svg.texture(WIDTH, HEIGHT, { svg.clip("frame", svg.rect(2, 2, WIDTH - 4, HEIGHT - 4, 18, "white")),
    svg.group { clip = "frame",
      svg.rect(0, 0, WIDTH, HEIGHT, 0, "sky", svg.FLAT), svg.bunting(WIDTH, 4, 10, 12),
      svg.rect(0, 200, WIDTH, 80, 0, "turf", svg.FLAT), svg.rect(0, 226, 260, 54, 0, "track", svg.FLAT), shapes },
    svg.rect(2, 2, WIDTH - 4, HEIGHT - 4, 18, "none") }, 1.5)
end

local function flight(d) return svg.line(d, "ink", 4, { dash = "2 12" }) end

local PICTURES = {
  athjan_start = { figure(110, READY), javelin(66, 184, 176, 170), lesson_words.banner "athjan_start",
    finger(330, 200, 2) },
  athjan_aim = { figure(110, DRAWN), javelin(40, 196, 150, 180), svg.tube("M330 210l0 -34", "saffron", 9),
    finger(330, 220, 1), svg.line("M250 226L250 280", "paper", 6) },
  athjan_steer = { ring(182, 92, "saffron"), flight "M40 200Q180 40 330 90", javelin(300, 96, 370, 82),
    svg.tube("M420 130l0 70", "saffron", 9), finger(420, 220, 2) },
  athjan_mark = { sector(), figure(70, LOOSED), flight "M110 120Q300 -10 430 200", javelin(405, 170, 440, 215) },
  athjan_special = { svg.star(160, 190, 110, 56, 12, "cream"), figure(160, READY, "Laugh"), javelin(116, 184, 226, 170),
    svg.text(350, 90, 40, "SP!", "plum"), finger(350, 200, 3) },
  athjan_rings = { flight "M40 210Q200 40 470 80", ring(180, 120, "saffron"), ring(330, 86, "teal", true),
    javelin(400, 80, 460, 76) },
  athjan_extra = { javelin(40, 150, 130, 130), javelin(160, 150, 250, 130), javelin(280, 150, 370, 130),
    svg.text(430, 150, 56, "+", "ink"), svg.text(250, 230, 36, "1 + 2 + 3 + 4", "paper") },
  athjan_wind = { figure(90, READY), javelin(46, 184, 156, 170), arrow(330, 90, "3"), flight "M170 168Q320 40 460 110" },
  athjan_next = { ring(150, 110, "saffron"), ring(260, 90, "coral"), ring(380, 120, "teal", true),
    svg.text(250, 240, 40, "2 / 3", "paper") },
}

local assets = {}
for name, shapes in pairs(PICTURES) do assets["Textures/TutorialImages/" .. name] = picture(shapes) end
return assets
