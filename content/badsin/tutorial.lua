-- The pictures of the badminton lessons: the lead on the hall's green court and its blue run-off, seen from behind the
-- baseline.
local cast = require "lib.cast"
local drawing = require "cast._drawing"
local icons = require "lib.icons"
local make_figure = require "cast._figure"
local poses = require "lib.poses"
local svg = require "lib.svg"

local WIDTH, HEIGHT = 496, 280
local lead = make_figure(cast[1])

local READY = { spine = { 10 }, head = { -12 }, armR = { 60, 20, 70, 10 }, armL = { 30, -30, 40, -10 }, legs = { 10, 8, 20, 10 } }
local LEAP = { spine = { -16, -20 }, head = { -24 }, armR = { 170, 40, 130, -20 }, armL = { 120, -30, 20, 0 }, legs = { 10, 6, 60, 30 } }

local function figure(x, y, pose, expression, scale)
  return svg.group { x = x, y = y, scale = scale or 0.8,
    (drawing.paint(lead, { pose = poses.with(poses.stand, pose), expression = expression or "Fight" })) }
end

local function shuttle(x, y, size)
  size = size or 1
  return svg.group { x = x, y = y, scale = size, svg.circle(0, 8, 6, "paper"), svg.path("M-9 -12L9 -12L4 6L-4 6Z", "paper") }
end

local finger = icons.finger
local function button(x, y, color, picture)
  return { svg.circle(x, y, 34, color), svg.group { x = x - 24, y = y - 24, scale = 1.5, picture } }
end
local function flight(d) return svg.line(d, "ink", 4, { dash = "2 12" }) end

--- The net as the hall has it: open cords that the far court shows through.
local function net()
  local cords = { "M40 122L456 122" }
  for y = 102, 116, 7 do cords[#cords + 1] = ("M40 %dL456 %d"):format(y, y) end
  for x = 40, 456, 16 do cords[#cords + 1] = ("M%d 96L%d 122"):format(x, x) end
  return svg.line(table.concat(cords), "navy", 2)
end

local function court(shapes)
  return svg.texture(WIDTH, HEIGHT, { svg.clip("frame", svg.rect(2, 2, WIDTH - 4, HEIGHT - 4, 18, "white")),
    svg.group { clip = "frame", svg.rect(0, 0, WIDTH, HEIGHT, 0, "sky", svg.FLAT), svg.bunting(WIDTH, 4, 10, 12),
      svg.path("M40 120L456 120L516 280L-20 280Z", "#3F5FA8", svg.FLAT),
      svg.path("M60 120L436 120L496 280L0 280Z", "#2FA36F", svg.FLAT),
      svg.line("M120 120L70 280M376 120L426 280M248 120L248 280M90 200L406 200", "paper", 4),
      net(), svg.line("M40 96L456 96", "paper", 5), shapes },
    svg.rect(2, 2, WIDTH - 4, HEIGHT - 4, 18, "none") }, 1.5)
end

local PICTURES = {
  badsin_serve = { figure(230, 150, READY), shuttle(206, 100, 0.8), finger(420, 230) },

  badsin_boost = { flight "M150 60Q120 120 110 170", shuttle(110, 170), svg.line("M330 230L170 200", "sky", 10),
    figure(290, 160, READY, "Laugh"), button(420, 220, "saffron", icons.pictures.bolt) },
  badsin_smash = { svg.ellipse(250, 240, 60, 16, "rose"), flight "M200 30Q300 10 260 90", shuttle(260, 90, 1.2),
    figure(200, 130, LEAP, "Laugh"), finger(420, 230) },
  badsin_special = { svg.star(250, 120, 110, 70, 12, "cream", { stroke = false, opacity = 0.8 }), shuttle(300, 80, 1.2),
    figure(200, 140, LEAP, "Laugh"), button(80, 220, "saffron", icons.pictures.star), finger(86, 226) },
}

local assets = {}
for name, shapes in pairs(PICTURES) do assets["Textures/TutorialImages/" .. name] = court(shapes) end
return assets
