-- The pictures of the hammer throw's lessons: the charge, the meter, the hammers and the push. The sector's lesson has
-- none: it stands clear of the field's own lines, which it names.
local cast = require "lib.cast"
local drawing = require "cast._drawing"
local icons = require "lib.icons"
local make_figure = require "cast._figure"
local poses = require "lib.poses"
local svg = require "lib.svg"

local WIDTH, HEIGHT, GROUND = 496, 280, 246
local lead = make_figure(cast[1])

local SPIN = poses.with(poses.stand, { move = { 0, -8, -3 }, spine = { -14, -30 }, head = { -6, -20 },
  arms = { 80, 10, 10 } })
local LOOSED = poses.with(poses.stand, { spine = { -20, 10 }, head = { -24 }, armR = { 150, 30, 10 },
  armL = { 148, 20, 10 } })

local function figure(x, pose, expression)
  return svg.group { x = x, y = GROUND, scale = 0.95,
    (drawing.paint(lead, { pose = pose, expression = expression or "Fight", skew = 0.8 })) }
end

local finger = icons.finger

local function hammer(x, y, color)
  return { svg.line(("M%d %dL%d %d"):format(x - 46, y - 30, x, y), "ink", 4), svg.circle(x, y, 18, color or "brass") }
end

--- The throw meter with its three zones and the needle at `needle` degrees clockwise from the top.
local function meter(x, y, needle)
  local function zone(from, to, color, width) return svg.line(svg.arc(x, y, 62, from, to), color, width) end
  local nx, ny = svg.polar(x, y, 58, needle)
  return { svg.circle(x, y, 80, "paper", { width = 6 }), zone(-60, 110, "turf", 18), zone(0, 50, "saffron", 22),
    zone(20, 30, "coral", 26), svg.line(("M%d %dL%.1f %.1f"):format(x, y, nx, ny), "ink", 7),
    svg.circle(x, y, 12, "brass", { width = 4 }) }
end

local function sector(color)
  return { svg.polygon({ 40, 246, 470, 160, 470, 280, 40, 280 }, color or "turf", svg.FLAT),
    svg.line("M40 246L470 160M40 246L470 290", "paper", 5) }
end

local function panels()
  return { svg.polygon({ 260, 214, 330, 210, 340, 232, 266, 238 }, "saffron", svg.FLAT),
    svg.polygon({ 360, 206, 430, 200, 444, 222, 368, 228 }, "coral", svg.FLAT),
    svg.text(300, 226, 22, "20", "ink"), svg.text(402, 216, 22, "50", "paper") }
end

local function picture(shapes)
  return svg.texture(WIDTH, HEIGHT, { svg.clip("frame", svg.rect(2, 2, WIDTH - 4, HEIGHT - 4, 18, "white")),
    svg.group { clip = "frame",
      svg.rect(0, 0, WIDTH, HEIGHT, 0, "sky", svg.FLAT), svg.bunting(WIDTH, 4, 10, 12),
      svg.rect(0, 200, WIDTH, 80, 0, "turf", svg.FLAT), svg.circle(120, 236, 44, "sand", svg.FLAT), shapes },
    svg.rect(2, 2, WIDTH - 4, HEIGHT - 4, 18, "none") }, 1.5)
end

local function flight(d) return svg.line(d, "ink", 4, { dash = "2 12" }) end

local PICTURES = {
  athdin_charge = { figure(120, SPIN), hammer(200, 150), finger(360, 120, 3) },
  -- The last count over the thrower, as the slow turn comes, and the needle in the red zone.
  athdin_release = { figure(100, SPIN), svg.text(112, 64, 64, "1", "saffron", { width = 6 }), meter(300, 130, 90), finger(420, 200, 1) },
  athdin_hammers = { sector("#5FC27B"), panels(), hammer(120, 120, "teal"), hammer(200, 150, "plum"),
    hammer(280, 110, "saffron") },
  athdin_push = { figure(80, LOOSED, "Laugh"), flight "M110 130Q260 0 400 90", svg.star(270, 62, 40, 24, 8, "cream"),
    hammer(270, 64, "brass"), finger(420, 200, 2) },
}

local assets = {}
for name, shapes in pairs(PICTURES) do assets["Textures/TutorialImages/" .. name] = picture(shapes) end
return assets
