-- The pictures of the high dive's lessons: the lead on the springboard over the harbour pool, with the pull, the
-- rings, the plunge and the score drawn round it.
local cast = require "lib.cast"
local drawing = require "cast._drawing"
local icons = require "lib.icons"
local make_figure = require "cast._figure"
local svg = require "lib.svg"

local WIDTH, HEIGHT, WATER = 496, 280, 232
local lead = make_figure(cast[1])

local READY = { arms = { 0, 165, 4, -20 } }
local TUCK = { spine = { 34 }, head = { 22 }, arms = { 78, 18, 100 }, legs = { 118, 8, 140, 40 } }
local DIVE = { arms = { 0, 176, 0, -10 }, legs = { 0, 1, 0, 45 } }

local function figure(x, y, pose, o)
  o = o or {}
  return svg.group { x = x, y = y, scale = o.scale or 0.6, rotate = o.rotate,
    (drawing.paint(lead, { pose = pose, expression = o.expression or "Fight", skew = 0.8 })) }
end

local function board()
  return { svg.rect(360, 150, 136, 130, 0, "teal", svg.FLAT), svg.rect(250, 146, 160, 10, 4, "paper"),
    svg.rect(380, 156, 14, 20, 0, "ink", svg.FLAT) }
end

local function ring(x, y, color)
  return { svg.circle(x, y, 22, "none", { stroke = "ink", width = 10 }), svg.circle(x, y, 22, "none", { stroke = color or "saffron", width = 6 }) }
end

local finger = icons.finger
local function path(d, color) return svg.line(d, color or "paper", 5, { dash = "4 12" }) end

local function picture(shapes)
  return svg.texture(WIDTH, HEIGHT, { svg.clip("frame", svg.rect(2, 2, WIDTH - 4, HEIGHT - 4, 18, "white")),
    svg.group { clip = "frame",
      svg.rect(0, 0, WIDTH, HEIGHT, 0, "sky", svg.FLAT), svg.bunting(WIDTH, 4, 10, 12),
      svg.rect(0, WATER, WIDTH, 60, 0, "sea", svg.FLAT), shapes },
    svg.rect(2, 2, WIDTH - 4, HEIGHT - 4, 18, "none") }, 1.5)
end

local PICTURES = {
  -- The finger goes down anywhere and pulls down and to the left; the dive flies up and out the other way.
  aqudvn_pull = { board(), figure(262, 146, READY), path "M262 110Q200 20 120 120",
    svg.circle(190, 130, 14, "none", { stroke = "paper", width = 5 }), svg.tube("M190 130l-36 78", "coral", 8),
    finger(164, 208) },
  aqudvn_rings = { board(), path "M262 110Q190 10 110 220", ring(220, 58), ring(170, 62), ring(136, 110, "coral"),
    figure(190, 80, TUCK, { rotate = 40 }) },
  aqudvn_score = { svg.rect(120, 40, 256, 150, 14, "paper"), svg.text(248, 96, 34, "12.34", "ink"),
    svg.star(248, 150, 40, 24, 10, "saffron", { stroke = false }) },
  aqudvn_plunge = { board(), figure(160, 200, DIVE, { rotate = 180 }), svg.tube("M300 80v90", "saffron", 10),
    svg.tube("M282 150l18 24l18 -24", "saffron", 10), finger(316, 190) },
  aqudvn_extra_jump = { board(), path "M262 110Q200 40 170 120", figure(170, 110, TUCK), ring(140, 40),
    svg.circle(330, 80, 30, "none", { stroke = "saffron", width = 6 }), finger(340, 110) },
}

local assets = {}
for name, shapes in pairs(PICTURES) do assets["Textures/TutorialImages/" .. name] = picture(shapes) end
return assets
