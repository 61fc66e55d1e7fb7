-- The pictures of the fencing lessons: the lead en garde on the piste against a rival, seen from the side.
local cast = require "lib.cast"
local drawing = require "cast._drawing"
local icons = require "lib.icons"
local make_figure = require "cast._figure"
local poses = require "lib.poses"
local svg = require "lib.svg"

local WIDTH, HEIGHT = 496, 280
local lead, rival = make_figure(cast[1]), make_figure(cast[3])

local EN_GARDE = { spine = { 4 }, head = { -8 }, armR = { 70, 20, 40, 0 }, armL = { 40, -60, 90, -30 }, legs = { 14, 10, 24, 8 } }
local LUNGE = { spine = { 18 }, head = { -14 }, armR = { 95, 10, 0, 0 }, armL = { -20, -50, 10, 0 }, legR = { 60, 8, 30, 0 },
  legL = { -30, 8, 10, 0 } }
local GUARD = { spine = { -4 }, head = { -6 }, armR = { 80, 40, 90, -30 }, armL = { 40, -60, 90, -30 }, legs = { 14, 10, 24, 8 } }
local LEAP = { spine = { -10 }, head = { -20 }, armR = { 150, 20, 30, 0 }, armL = { 100, -30, 20, 0 }, legs = { 30, 6, 70, 30 } }

--- A fencer with its feet at (x, y); `flip` faces it left. The foil runs from the right hand at `angle` degrees.
local function fencer(figure, x, y, pose, o)
  o = o or {}
  local strokes, _, _, locate = drawing.paint(figure, { pose = poses.with(poses.stand, pose), expression = o.expression or "Fight" })
  local hx, hy = locate "RightHand"
  local a = math.rad(o.angle or 0)
  local d = ("M%g %gL%g %g"):format(hx, hy, hx + math.cos(a) * 90, hy - math.sin(a) * 90)
  return svg.group { x = x, y = y, scale = 1.05, flip = o.flip, strokes, svg.line(d, "ink", 7), svg.line(d, "mist", 3) }
end

local finger = icons.finger
--- A swipe from (x, y) along (dx, dy) that stays down: an arrow and the hand at its end.
local function swipe(x, y, dx, dy)
  return { svg.line(("M%g %gL%g %g"):format(x, y, x + dx, y + dy), "saffron", 8), svg.circle(x + dx, y + dy, 14, "saffron"),
    finger(x + dx, y + dy) }
end
local function button(x, y, picture)
  return { svg.circle(x, y, 34, "saffron"), svg.group { x = x - 24, y = y - 24, scale = 1.5, picture } }
end
local function burst(x, y) return svg.star(x, y, 30, 14, 8, "saffron", { stroke = "ink" }) end

local function piste(shapes)
  return svg.texture(WIDTH, HEIGHT, { svg.clip("frame", svg.rect(2, 2, WIDTH - 4, HEIGHT - 4, 18, "white")),
    svg.group { clip = "frame", svg.rect(0, 0, WIDTH, HEIGHT, 0, "sky", svg.FLAT), svg.bunting(WIDTH, 4, 10, 12),
      svg.rect(0, 150, WIDTH, 130, 0, "#E2B270", svg.FLAT), svg.rect(20, 196, WIDTH - 40, 22, 4, "mist", svg.FLAT),
      svg.line("M248 196L248 218M120 196L120 218M376 196L376 218", "paper", 4), svg.line("M30 196L30 218", "coral", 5),
      shapes },
    svg.rect(2, 2, WIDTH - 4, HEIGHT - 4, 18, "none") }, 1.5)
end

local PICTURES = {
  fenein_lunge = { fencer(lead, 150, 225, LUNGE, { angle = 0 }), fencer(rival, 320, 225, EN_GARDE, { flip = true, angle = 10 }),
    burst(290, 120), finger(440, 110, 2) },
  fenein_step = { fencer(lead, 110, 225, EN_GARDE, { angle = 10 }), fencer(rival, 300, 225, EN_GARDE, { flip = true, angle = 10 }),
    swipe(390, 50, 70, 0), swipe(390, 130, -70, 0) },
  fenein_guard = { fencer(lead, 150, 225, GUARD, { angle = 60 }), fencer(rival, 300, 225, LUNGE, { flip = true, angle = 0 }),
    svg.circle(190, 110, 46, "none", { stroke = "teal", width = 7 }), swipe(430, 40, 0, 80) },
  fenein_special = { svg.star(220, 130, 120, 76, 12, "cream", { stroke = false, opacity = 0.8 }),
    fencer(lead, 200, 225, LUNGE, { angle = 0, expression = "Laugh" }), button(420, 200, icons.pictures.star), finger(420, 212) },
  fenein_gauge = { fencer(lead, 140, 225, EN_GARDE, { angle = 10 }),
    svg.rect(250, 60, 200, 34, 17, "paper", { stroke = "ink" }), svg.rect(256, 66, 90, 22, 11, "saffron", svg.FLAT),
    svg.line("M300 66V88M350 66V88M400 66V88", "ink", 3), svg.text(350, 140, 40, "!", "coral") },
  fenein_jump = { fencer(lead, 170, 185, LEAP, { angle = -30 }), fencer(rival, 320, 225, GUARD, { flip = true, angle = 60 }),
    burst(300, 110), swipe(440, 140, 0, -90) },
}

local assets = {}
for name, shapes in pairs(PICTURES) do assets["Textures/TutorialImages/" .. name] = piste(shapes) end
return assets
