-- The pictures of the track lessons.
local cast = require "lib.cast"
local drawing = require "cast._drawing"
local icons = require "lib.icons"
local make_figure = require "cast._figure"
local poses = require "lib.poses"
local runner = require "track._poses"
local svg = require "lib.svg"

local WIDTH, HEIGHT, GROUND = 496, 280, 246
local lead = make_figure(cast[1])

local CROUCH = poses.with(poses.crouch, { footR = { 0, 0, -22, 50 }, armR = { -50, 25, 60 }, armL = { 50, 25, 70 } })
local DASH = { lift = { 0, 3 }, hips = { 7 }, spine = { 5 }, head = { -6 }, legR = { -35, 0, 55, 30 }, legL = { 65, 0, 70, 0 },
  armR = { -65, 25, 70 }, armL = { 45, 25, 75 } }
local LEAP = poses.with(DASH, { legL = runner.hurdling.legL, legR = { -50, 10, 80, 40 } })

local function figure(x, height, pose, expression)
  return svg.group{ x = x, y = GROUND - height, scale = 0.95,
    (drawing.paint(lead, { pose = pose, expression = expression or "Fight", skew = 0.8 })) }
end

local function hurdle(x, height, color)
  return { svg.tube(("M%d %dV%dM%d %dV%d"):format(x - 16, GROUND + 4, GROUND - height, x + 16, GROUND - 6, GROUND - height), "paper", 3),
    svg.rect(x - 26, GROUND - height - 8, 52, 16, 4, color) }
end

--- A finger with `rings` round its tip, or with an arrow when it lets go.
local function finger(x, y, rings)
  local parts = { rings == 0 and svg.tube(("M%d %dv-30m-12 12l12 -12l12 12"):format(x, y - 16), "saffron", 6) or "" }
  for i = rings, 1, -1 do parts[#parts + 1] = svg.circle(x, y, 8 + 11 * i, "none", { stroke = "saffron", width = 6 }) end
  return { parts, svg.group{ x = x - 34, y = y - 10, scale = 1.2, icons.pictures.hand } }
end

local function streaks(x, y, color)
  return svg.line(("M%d %dh-60m44 26h-70m78 26h-52"):format(x, y), color or "paper", 7)
end

local function flight(d) return svg.line(d, "ink", 4, { dash = "2 12" }) end

local function picture(shapes)
  return svg.texture(WIDTH, HEIGHT, { svg.clip("frame", svg.rect(2, 2, WIDTH - 4, HEIGHT - 4, 18, "white")),
    svg.group{ clip = "frame",
      svg.rect(0, 0, WIDTH, HEIGHT, 0, "sky", svg.FLAT), svg.bunting(WIDTH, 4, 10, 12),
      svg.rect(0, 196, WIDTH, 20, 0, "turf", svg.FLAT), svg.rect(0, 214, WIDTH, 70, 0, "track", svg.FLAT),
      svg.line("M0 222H496M0 266H496", "paper", 4), shapes },
    svg.rect(2, 2, WIDTH - 4, HEIGHT - 4, 18, "none") }, 1.5)
end

local function glow(x, y) return svg.star(x, y, 92, 62, 12, "cream", { stroke = false, opacity = 0.85 }) end

local SPRINGS = {
  svg.tube("M52 246l16 -5l-16 -6l16 -6", "brass", 3), svg.polygon({ 14, 248, 84, 220, 87, 229, 17, 254 }, "teal"),
  flight "M70 212Q150 20 300 226", hurdle(186, 30, "teal"),
  svg.tube("M424 248l24 -5l-24 -6l24 -6", "brass", 3), svg.rect(404, 218, 64, 14, 6, "plum"),
  svg.tube("M422 170l28 28m0 -28l-28 28", "coral", 7), hurdle(346, 92, "plum"),
}

local PICTURES = {
  track_start = { figure(78, 0, CROUCH), finger(178, 130, 2), streaks(290, 150), figure(330, 0, DASH), finger(432, 130, 0) },
  track_special_start = { glow(200, 170), streaks(130, 150, "saffron"), figure(200, 0, DASH, "Laugh"), finger(390, 130, 0) },
  track_jump = { flight "M90 240Q235 60 380 240", svg.polygon({ 62, 258, 74, 230, 124, 230, 112, 258 }, "saffron", svg.FLAT),
    hurdle(236, 44, "teal"), figure(232, 58, LEAP), finger(80, 116, 1) },
  track_special_dash = { hurdle(70, 44, "teal"), glow(250, 160), streaks(180, 140, "saffron"), figure(250, 18, DASH, "Laugh"),
    finger(410, 126, 2) },
  track_springs = { SPRINGS, figure(176, 78, LEAP, "Laugh") },
  track_spurt = { svg.line("M462 222L478 266", "paper", 14, { dash = "1 18" }), streaks(110, 140), figure(160, 0, DASH),
    finger(340, 120, 3) },
}

local assets = {}
for name, shapes in pairs(PICTURES) do assets["Textures/TutorialImages/" .. name] = picture(shapes) end
return assets
