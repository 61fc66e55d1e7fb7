-- The pictures of the clay-shooting lessons: the range from behind the shooter, clays in the sky.
local cast = require "lib.cast"
local drawing = require "cast._drawing"
local icons = require "lib.icons"
local make_figure = require "cast._figure"
local poses = require "lib.poses"
local svg = require "lib.svg"

local WIDTH, HEIGHT, GROUND = 496, 280, 246
local lead = make_figure(cast[1])
local AIM = poses.with(poses.stand, { armR = { 80, -6, 90 }, armL = { 88, 4, 20 }, head = { -8 } })

--- The rifle held at the shoulder: along the line from the right hand through the left and on, a walnut stock behind
--- the right hand, the brass action and the tin barrel.
local function rifle(locate)
  local rx, ry = locate "RightHand"
  local lx, ly = locate "LeftHand"
  local a = math.abs(lx - rx) + math.abs(ly - ry) > 6 and math.atan(ry - ly, lx - rx) or math.rad(14)
  local dx, dy = math.cos(a), -math.sin(a)
  local function along(from, to) return ("M%g %gL%g %g"):format(rx + dx * from, ry + dy * from, rx + dx * to, ry + dy * to) end
  return { svg.tube(along(-30, 4), "#8C4A2F", 13), svg.line(along(0, 84), "ink", 9), svg.line(along(0, 82), "#9AA6C0", 4),
    svg.tube(along(-2, 12), "brass", 9) }
end

local function shooter(x, pose)
  local strokes, _, _, locate = drawing.paint(lead, { pose = pose or AIM, expression = "Fight", skew = 0.8 })
  return svg.group{ x = x, y = GROUND, scale = 0.95, strokes, rifle(locate) }
end

local function clay(x, y, color, broken)
  if broken then
    return { svg.star(x, y, 30, 12, 7, "cream", { stroke = false, opacity = 0.9 }),
      svg.polygon({ x - 20, y - 4, x - 8, y - 10, x - 10, y + 2 }, color), svg.polygon({ x + 8, y + 6, x + 22, y + 2, x + 14, y + 12 }, color) }
  end
  return { svg.ellipse(x, y + 3, 22, 8, "ink"), svg.ellipse(x, y, 20, 7, color) }
end

local function sight(x, y, r, color)
  color = color or "saffron"
  return { svg.circle(x, y, r, "none", { stroke = color, width = 6 }), svg.line(("M%d %dh%d M%d %dh%d M%d %dv%d M%d %dv%d"):format(
    x - r - 10, y, 16, x + r - 6, y, 16, x, y - r - 10, 16, x, y + r - 6, 16), color, 5), svg.circle(x, y, 4, "coral") }
end

local function finger(x, y, rings)
  local parts = {}
  for i = rings, 1, -1 do parts[#parts + 1] = svg.circle(x, y, 8 + 11 * i, "none", { stroke = "saffron", width = 6 }) end
  return { parts, svg.group{ x = x - 34, y = y - 10, scale = 1.2, icons.pictures.hand } }
end

local function drag(d) return svg.line(d, "paper", 5, { dash = "4 12" }) end
local function flight(d, color) return svg.line(d, color or "ink", 4, { dash = "2 12" }) end
local function trap() return svg.rect(200, 222, 96, 26, 6, "coral") end
--- The launch arrow as play draws it: a dotted tail from the trap, and the head the way the clay will fly.
local function arrow(x, y, degrees)
  local dots = {}
  for i = 1, 3 do dots[i] = svg.circle(x, y - 6 - 17 * (i - 1), 7, "saffron") end
  return svg.group{ rotate = degrees, about = { x, y }, dots, svg.polygon({ x - 16, y - 46, x + 16, y - 46, x, y - 70 }, "saffron") }
end

local function picture(shapes)
  return svg.texture(WIDTH, HEIGHT, { svg.clip("frame", svg.rect(2, 2, WIDTH - 4, HEIGHT - 4, 18, "white")),
    svg.group{ clip = "frame",
      svg.rect(0, 0, WIDTH, HEIGHT, 0, "sky", svg.FLAT), svg.bunting(WIDTH, 4, 10, 12),
      svg.rect(0, 200, WIDTH, 84, 0, "turf", svg.FLAT), trap(), shapes },
    svg.rect(2, 2, WIDTH - 4, HEIGHT - 4, 18, "none") }, 1.5)
end

local function reload_button(x, y)
  return { svg.circle(x, y, 34, "paper", { stroke = "ink", width = 5 }), svg.group{ x = x - 22, y = y - 22, scale = 0.7, icons.glyphs.retry } }
end

--- A life as the HUD shows it: a pink clay on an ink rim, or the faded rim crossed out once it is lost.
local function life(x, y, whole)
  if not whole then
    return { svg.circle(x, y, 18, "ink", { stroke = false, opacity = 0.35 }),
      svg.line(("M%d %dL%d %dM%d %dL%d %d"):format(x - 9, y - 9, x + 9, y + 9, x + 9, y - 9, x - 9, y + 9), "coral", 6) }
  end
  return { svg.circle(x, y, 18, "ink", svg.FLAT), svg.circle(x, y, 14, "#FF7AA8", svg.FLAT),
    svg.circle(x, y, 7, "none", { stroke = "paper", width = 3 }) }
end

local function lives(x, y, left)
  local parts = { svg.rect(x, y, 138, 52, 14, "ink", { stroke = false, opacity = 0.85 }) }
  for i = 1, 3 do parts[#parts + 1] = life(x + 26 + 43 * (i - 1), y + 26, i <= left) end
  return parts
end

local PICTURES = {
  shotrn_aim = { shooter(30), flight("M250 220Q300 80 400 120"), clay(330, 104, "coral"), sight(330, 104, 34),
    finger(420, 210, 2), drag "M420 210L380 200" },
  shotrn_reload = { shooter(30), reload_button(330, 200), finger(330, 200, 1), clay(380, 80, "coral"),
    svg.group{ x = 170, y = 40, scale = 1, icons.pictures.cog } },
  shotrn_special = { svg.star(90, 130, 92, 62, 12, "cream", { stroke = false, opacity = 0.85 }), shooter(20),
    drag "M210 70Q320 40 440 90", clay(230, 70, "coral"), sight(230, 70, 26, "coral"), clay(310, 52, "coral"),
    sight(310, 52, 26, "coral"), clay(400, 76, "coral"), finger(400, 150, 2) },
  shotrn_early = { shooter(30), arrow(248, 222, 25), clay(300, 150, "coral", true),
    svg.text(360, 120, 40, "+", "saffron", { stroke = "ink", width = 6 }) },
  shotrn_lives = { shooter(30), clay(330, 236, "coral"), lives(340, 28, 2),
    svg.text(280, 120, 44, "!", "coral", { stroke = "ink", width = 6 }) },
}

local assets = {}
for name, shapes in pairs(PICTURES) do assets["Textures/TutorialImages/" .. name] = picture(shapes) end
return assets
