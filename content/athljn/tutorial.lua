-- The pictures of the long jump's lessons: the lead clapping, running over a mark towards the board, and in a Perfect
-- run.
local cast = require "lib.cast"
local drawing = require "cast._drawing"
local icons = require "lib.icons"
local make_figure = require "cast._figure"
local svg = require "lib.svg"

local WIDTH, HEIGHT, GROUND = 496, 280, 236
local lead = make_figure(cast[1])

local CLAP = { arms = { 16, 172, 22, -40 } }
local RUN = { spine = { 14 }, armR = { 60, 20, 80 }, armL = { -50, 20, 70 }, legR = { 60, 4, 70, 10 }, legL = { -30, 4, 20, 40 } }

local function figure(x, lift, pose, expression)
  return svg.group { x = x, y = GROUND - lift, scale = 0.85,
    (drawing.paint(lead, { pose = pose, expression = expression or "Fight", skew = 0.8 })) }
end

local finger = icons.finger

local function runway() return svg.rect(0, GROUND - 6, WIDTH, 56, 0, "#D9583B", svg.FLAT) end

--- A mark across the runway: Good, Great and Perfect from the outside in.
local function mark(x)
  return { svg.rect(x - 44, GROUND - 6, 88, 22, 0, "teal", svg.FLAT), svg.rect(x - 26, GROUND - 6, 52, 22, 0, "saffron", svg.FLAT),
    svg.rect(x - 12, GROUND - 6, 24, 22, 0, "coral", svg.FLAT) }
end

local function rings(x, y)
  return { svg.circle(x, y, 62, "teal"), svg.circle(x, y, 48, "saffron"), svg.circle(x, y, 37, "coral"),
    svg.circle(x, y, 30, "paper"), svg.circle(x, y, 42, "none", { stroke = "ink", width = 6 }) }
end

local function picture(shapes)
  return svg.texture(WIDTH, HEIGHT, { svg.clip("frame", svg.rect(2, 2, WIDTH - 4, HEIGHT - 4, 18, "white")),
    svg.group { clip = "frame",
      svg.rect(0, 0, WIDTH, HEIGHT, 0, "sky", svg.FLAT), svg.bunting(WIDTH, 4, 10, 12),
      svg.rect(0, GROUND, WIDTH, 50, 0, "#4DB36B", svg.FLAT), shapes },
    svg.rect(2, 2, WIDTH - 4, HEIGHT - 4, 18, "none") }, 1.5)
end

local PICTURES = {
  athljn_claps = { figure(140, 0, CLAP, "Laugh"), rings(340, 110), finger(360, 200, 1) },
  athljn_run_up = { runway(), mark(220), figure(120, 0, RUN), svg.rect(212, GROUND - 10, 6, 30, 2, "ink"),
    svg.rect(326, GROUND - 8, 48, 26, 0, "paper", svg.FLAT), svg.rect(330, GROUND - 6, 40, 22, 0, "plum", svg.FLAT),
    svg.rect(370, GROUND - 6, 4, 22, 0, "turf", svg.FLAT),
    svg.rect(400, GROUND - 6, 96, 40, 0, "#E3CFA6", svg.FLAT), finger(228, 150, 1), finger(352, 150, 1) },
  athljn_combo = { runway(), mark(150), mark(330), figure(240, 0, RUN, "Laugh"),
    svg.star(400, 80, 50, 30, 10, "cream", { stroke = false }), svg.text(400, 90, 30, "×7", "coral") },
}

local assets = {}
for name, shapes in pairs(PICTURES) do assets["Textures/TutorialImages/" .. name] = picture(shapes) end
return assets
