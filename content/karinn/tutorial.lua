-- The pictures of the karate lessons: the lead and the baker on the teal mat, the finger or the button that does it.
local cast = require "lib.cast"
local drawing = require "cast._drawing"
local icons = require "lib.icons"
local make_figure = require "cast._figure"
local poses = require "lib.poses"
local svg = require "lib.svg"

local WIDTH, HEIGHT = 496, 280
local lead, rival = make_figure(cast[1]), make_figure(cast[3])

local GUARD = { spine = { 5 }, armL = { 62, -4, 112, 15 }, armR = { 38, 12, 132, 25 }, legs = { 8, 8, 16, 0 } }
local PUNCH = { spine = { 8 }, armR = { 88, 0, 4, 0 }, armL = { 40, -16, 128, 20 }, legs = { 10, 8, 20, 0 } }
local KICK = { spine = { -12 }, legR = { 88, 0, 6, 30 }, armL = { 50, -20, 110, 20 }, armR = { 20, 30, 120, 20 } }
local BLOCK = { spine = { 10 }, armL = { 70, -6, 140, 40 }, armR = { 70, 6, 140, 40 }, legs = { 10, 8, 24, 0 } }
local HURT = { spine = { -18 }, head = { -22 }, armL = { 20, -30, 60, 0 }, armR = { 10, 30, 60, 0 } }
local GRAB = { spine = { 20 }, arms = { 88, 4, 30, 0 }, legs = { 10, 8, 20, 0 } }
local CHARGE = { spine = { 12 }, armR = { 10, 28, 150, 30 }, armL = { 70, -8, 120, 20 }, legs = { 14, 10, 30, 0 } }
local CHEER = { spine = { -6 }, armR = { 10, 150, 30, -70 }, armL = { 10, 150, 30, -70 } }

--- A figure side-on: the lead faces right, the rival left.
local function figure(member, x, y, pose, expression, facing)
  return svg.group { x = x, y = y, scale = 0.85,
    (drawing.paint(member, { pose = poses.with(poses.stand, pose), expression = expression or "Fight", side = facing })) }
end
local function tavrin(x, pose, expression) return figure(lead, x, 168, pose, expression, "right") end
local function brugo(x, pose, expression) return figure(rival, x, 168, pose, expression, "left") end

local function finger(x, y) return svg.group { x = x - 34, y = y - 10, scale = 1.2, icons.pictures.hand } end
local function button(x, y, color, picture)
  return { svg.circle(x, y, 34, color), svg.group { x = x - 24, y = y - 24, scale = 1.5, picture } }
end
local function arrow(d) return svg.line(d, "saffron", 9) end
local function burst(x, y, color) return svg.star(x, y, 34, 16, 8, color or "cream", { stroke = false }) end

local function mat(shapes)
  return svg.texture(WIDTH, HEIGHT, { svg.clip("frame", svg.rect(2, 2, WIDTH - 4, HEIGHT - 4, 18, "white")),
    svg.group { clip = "frame", svg.rect(0, 0, WIDTH, HEIGHT, 0, "sky", svg.FLAT), svg.bunting(WIDTH, 4, 10, 12),
      svg.rect(0, 60, WIDTH, 60, 0, "plum", svg.FLAT), svg.path("M0 170L496 170L496 280L0 280Z", "teal", svg.FLAT),
      svg.line("M0 172H496", "saffron", 8), shapes },
    svg.rect(2, 2, WIDTH - 4, HEIGHT - 4, 18, "none") }, 1.5)
end

local PICTURES = {
  karinn_walk = { tavrin(170, GUARD), brugo(340, GUARD), arrow "M330 240H440M420 226L442 240 420 254", finger(400, 250) },
  karinn_strike = { tavrin(200, PUNCH), brugo(320, HURT, "Sad"), burst(280, 120), button(420, 220, "paper", icons.pictures.fist) },
  karinn_chain = { tavrin(200, KICK), brugo(320, HURT, "Sad"), burst(290, 150), button(380, 220, "paper", icons.pictures.shoe),
    button(450, 220, "paper", icons.pictures.fist), svg.text(250, 60, 40, "1-2-3", "paper") },
  karinn_charge = { svg.circle(200, 140, 70, "saffron", { stroke = false, opacity = 0.5 }), tavrin(200, CHARGE), brugo(340, GUARD),
    button(420, 220, "paper", icons.pictures.shoe), finger(430, 240) },
  karinn_guard = { tavrin(180, BLOCK), brugo(300, PUNCH), burst(240, 120, "sky"), arrow "M420 180V250M406 232L420 254 434 232",
    finger(420, 250) },
  karinn_parry = { tavrin(180, BLOCK, "Laugh"), brugo(300, HURT, "Sad"), burst(250, 120, "saffron"),
    arrow "M420 250V180M406 198L420 176 434 198" },
  karinn_throw = { tavrin(210, GRAB), brugo(290, BLOCK), button(420, 220, "sky", icons.pictures.hand) },
  karinn_special = { svg.star(250, 120, 110, 70, 12, "cream", { stroke = false, opacity = 0.8 }), tavrin(200, KICK, "Laugh"),
    brugo(330, HURT, "Sad"), button(430, 220, "saffron", icons.pictures.star) },
  karinn_points = { tavrin(180, CHEER, "Laugh"), brugo(330, HURT, "Sad"), svg.text(250, 60, 48, "100", "saffron") },
}

local assets = {}
for name, shapes in pairs(PICTURES) do assets["Textures/TutorialImages/" .. name] = mat(shapes) end
return assets
