-- The pictures of the trampoline's lessons: the lead on the bed, with the gestures drawn round it.
local cast = require "lib.cast"
local drawing = require "cast._drawing"
local icons = require "lib.icons"
local make_figure = require "cast._figure"
local svg = require "lib.svg"

local WIDTH, HEIGHT, BED = 496, 280, 226
local lead = make_figure(cast[1])

local LAYOUT = { arms = { 12, 150, 8, -40 }, legs = { 0, 3, 0, 40 } }
local PIKE = { spine = { 35 }, head = { 15 }, arms = { 95, 12, 10 }, legs = { 100, 4, 0, 45 } }
local LANDED = { arms = { 10, 140, 6, -50 } }

local function figure(x, height, pose, expression)
  return svg.group { x = x, y = BED - height, scale = 0.85, (drawing.paint(lead, { pose = pose, expression = expression or "Fight", skew = 0.8 })) }
end

local function trampoline(x)
  return { svg.rect(x - 120, BED, 240, 10, 4, "ink"), svg.rect(x - 132, BED - 4, 264, 12, 6, "coral"),
    svg.tube(("M%d %dv40M%d %dv40"):format(x - 110, BED + 8, x + 110, BED + 8), "slate", 6) }
end

local finger = icons.finger

--- A round gesture icon: an arrow turned by `degrees` (0 up), or a dot for a tap.
local function chip(x, y, degrees, color)
  local arrow = degrees and svg.group { x = x, y = y, rotate = degrees,
    svg.polygon({ 0, -20, 16, 2, 6, 2, 6, 20, -6, 20, -6, 2, -16, 2 }, "ink", svg.FLAT) } or svg.circle(x, y, 9, "ink", svg.FLAT)
  return { svg.circle(x, y, 28, color or "paper", { width = 5 }), arrow }
end

--- The dot of a long tap, in the plum ring that the game draws round it.
local function ringed(x, y) return { chip(x, y), svg.circle(x, y, 19, "none", { stroke = "plum", width = 6 }) } end

local function fall(d) return svg.line(d, "ink", 4, { dash = "2 12" }) end

local function picture(shapes)
  return svg.texture(WIDTH, HEIGHT, { svg.clip("frame", svg.rect(2, 2, WIDTH - 4, HEIGHT - 4, 18, "white")),
    svg.group { clip = "frame",
      svg.rect(0, 0, WIDTH, HEIGHT, 0, "sky", svg.FLAT), svg.bunting(WIDTH, 4, 10, 12),
      svg.rect(0, 236, WIDTH, 50, 0, "#E8B979", svg.FLAT), shapes },
    svg.rect(2, 2, WIDTH - 4, HEIGHT - 4, 18, "none") }, 1.5)
end

local PICTURES = {
  gymtrn_gestures = { trampoline(130), fall "M130 40V150", figure(130, 90, LAYOUT), chip(268, 70, 0, "saffron"), chip(330, 70, 90),
    chip(392, 70), ringed(454, 70), finger(360, 180, 0) },
  gymtrn_landing = { trampoline(200), figure(200, 0, LANDED, "Laugh"), svg.star(390, 90, 60, 38, 10, "cream", { stroke = false }),
    svg.text(390, 96, 34, "★", "saffron") },
  gymtrn_long_tap = { trampoline(130), figure(130, 80, PIKE), chip(310, 70, 45), chip(390, 70, nil, "plum"), finger(380, 180, 2) },
  gymtrn_level_up = { trampoline(150), figure(150, 100, LAYOUT, "Laugh"), svg.circle(320, 80, 14, "saffron"),
    svg.circle(354, 80, 14, "saffron"), svg.circle(388, 80, 14, "saffron"), svg.tube("M340 170l30 -40l30 40", "teal", 10) },
  gymtrn_bonus = { trampoline(140), figure(140, 110, LAYOUT), chip(340, 90, 180, "mint"), svg.tube("M300 170h80", "coral", 8),
    finger(350, 200, 1) },
}

local assets = {}
for name, shapes in pairs(PICTURES) do assets["Textures/TutorialImages/" .. name] = picture(shapes) end
return assets
