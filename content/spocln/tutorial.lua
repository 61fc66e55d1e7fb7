-- The pictures of the climbing lessons: a climber on a blue wall of holds.
local abilities = require "spocln._abilities"
local cast = require "lib.cast"
local drawing = require "cast._drawing"
local icons = require "lib.icons"
local lesson_words = require "lib.lesson_words"
local make_figure = require "cast._figure"
local poses = require "lib.poses"
local svg = require "lib.svg"

local WIDTH, HEIGHT = 496, 280
local lead = make_figure(cast[1])

local HANG = { spine = { -4 }, head = { -22 }, arms = { 5, 150, 10, -60 }, legs = { 8, 6, 24, 30 } }
local LEAP = { spine = { -10 }, head = { -30 }, arms = { 15, 160, 6, -60 }, legs = { -14, 4, 12, 50 } }

local function figure(x, y, pose, expression, scale)
  return svg.group{ x = x, y = y, scale = scale or 0.8, (drawing.paint(lead, { pose = poses.with(poses.stand, pose), expression = expression or "Fight" })) }
end

local function hold(x, y, color, size)
  size = size or 16
  return { svg.ellipse(x, y, size * 1.3, size, color), svg.circle(x, y + 2, size * 0.25, "slate", svg.FLAT) }
end

local function finger(x, y, arrow)
  return { arrow and svg.tube(arrow, "saffron", 7) or "", svg.group{ x = x - 34, y = y - 10, scale = 1.2, icons.pictures.hand } }
end

--- The HUD's card of hearts, its lower right corner at (right, bottom): as many hearts in a row as the HUD shows for
--- the lead, whom the pictures show, at the start.
local function heart_card(right, bottom)
  local count, pitch, pad, scale = abilities.hearts(abilities.slots()[1]), 36, 10, 34 / 64
  local w, h = count * pitch + 2 * pad, pitch + 2 * pad - 6
  local x, y = right - w, bottom - h
  local shapes = { svg.rect(x, y + 5, w, h, 12, "ink", svg.FLAT), svg.rect(x, y, w, h, 12, "paper") }
  for index = 1, count do
    local cx, cy = x + pad + (index - 0.5) * pitch, y + h / 2
    shapes[#shapes + 1] = svg.group{ x = cx - 32 * scale, y = cy - 32.5 * scale, scale = scale, icons.pictures.heart }
  end
  return shapes
end

local function flight(d) return svg.line(d, "ink", 4, { dash = "2 12" }) end

local function wall(shapes)
  local panels = {}
  for row = 0, 5 do
    for column = 0, 8 do
      panels[#panels + 1] = svg.rect(column * 56, row * 48, 54, 46, 4, (row + column) % 2 == 0 and "#2E9BC9" or "#3AA9D6", svg.FLAT)
    end
  end
  return svg.texture(WIDTH, HEIGHT, { svg.clip("frame", svg.rect(2, 2, WIDTH - 4, HEIGHT - 4, 18, "white")),
    svg.group{ clip = "frame", svg.rect(0, 0, WIDTH, HEIGHT, 0, "navy", svg.FLAT), panels, svg.bunting(WIDTH, 4, 10, 12),
      svg.rect(0, 254, WIDTH, 30, 0, "coral", svg.FLAT), shapes },
    svg.rect(2, 2, WIDTH - 4, HEIGHT - 4, 18, "none") }, 1.5)
end

local PICTURES = {
  climb_pull = { hold(150, 90, "saffron"), hold(290, 60, "saffron"), flight "M150 100Q220 40 290 70",
    svg.line("M170 90L270 60", "saffron", 8), figure(120, 120, HANG), finger(390, 200, "M360 170l40 40") },
  climb_start = { svg.rect(140, 206, 110, 48, 8, "saffron"), svg.text(195, 230, 22, "START", "ink"),
    figure(150, 150, HANG, "Normal"), hold(182, 60, "saffron", 13), lesson_words.banner "climb_start", heart_card(482, 240) },
  climb_stamina = { hold(160, 96, "mint", 20), svg.path("M160 90l-9 -8a5 5 0 0 1 9 -5a5 5 0 0 1 9 5z", "coral"),
    figure(130, 124, HANG, "Tired"), svg.group{ x = 290, y = 60, scale = 2.5, icons.pictures.heart },
    svg.group{ x = 350, y = 60, scale = 2.5, icons.pictures.heart } },
  climb_special = { svg.star(250, 140, 120, 80, 12, "cream", { stroke = false, opacity = 0.8 }), hold(120, 220, "saffron"),
    hold(380, 40, "saffron"), flight "M130 210L370 50", figure(210, 100, LEAP, "Laugh") },
  climb_circle = { svg.circle(200, 110, 46, "paper"), svg.line(svg.arc(200, 110, 62, 200, 330), "ink", 5), hold(200, 110, "teal", 14),
    figure(170, 140, HANG), finger(390, 190) },
  climb_goal = { svg.rect(24, 0, 18, 254, 0, "saffron", svg.FLAT), svg.rect(46, 0, 8, 254, 0, "coral", svg.FLAT),
    svg.rect(454, 0, 18, 254, 0, "saffron", svg.FLAT), svg.rect(442, 0, 8, 254, 0, "coral", svg.FLAT), svg.rect(180, 30, 140, 60, 12, "coral"), svg.circle(250, 60, 18, "paper"), hold(250, 170, "saffron"),
    figure(220, 160, LEAP, "Laugh") },
}

local assets = {}
for name, shapes in pairs(PICTURES) do assets["Textures/TutorialImages/" .. name] = wall(shapes) end
return assets
