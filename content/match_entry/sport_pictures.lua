-- The picture of each sport and rule on the before-match screen, 640 x 560. The screen's heading covers the top 150.
local cast = require "lib.cast"
local drawing = require "cast._drawing"
local poses = require "lib.poses"
local svg = require "lib.svg"

local W, H, HORIZON = 640, 560, 390
local FLAT, THIN = svg.FLAT, { width = 3 }
local with, stand = poses.with, poses.stand
local LEAD = require "cast._figure"(cast.tavrin)

-- Backdrops ---------------------------------------------------------------------------------------------------------

local function band(top, color) return svg.rect(-8, top, W + 16, H, 0, color, THIN) end

local function stands()
  local colors, shapes = { "coral", "saffron", "teal", "paper", "sky", "plum", "rose" }, { band(262, "navy") }
  for row = 0, 2 do
    for seat = 0, 24 do
      local x, y = seat * 27 + row % 2 * 13, 280 + row * 30 + (seat * 7 + row) % 3 * 2
      shapes[#shapes + 1] = { svg.rect(x - 9, y + 6, 18, 16, 6, colors[(seat * 3 + row * 5 + seat // 4) % #colors + 1], FLAT),
        svg.circle(x, y, 7.5, "skin", FLAT) }
    end
  end
  for board = 0, 4 do
    shapes[#shapes + 1] = { svg.rect(board * 140 - 30, HORIZON - 32, 140, 32, 0, colors[board % 4 + 1], THIN),
      svg.text(board * 140 + 40, HORIZON - 16, 19, board % 2 == 0 and "MIRENZA" or "KELVARO", "ink") }
  end
  return shapes
end

local function rooftops()
  local colors, shapes = { "paper", "rose", "mint", "cream" }, {}
  for i = 0, 9 do
    local x, top = i * 68 - 14, 214 + i * 5 % 4 * 11
    shapes[i + 1] = { svg.rect(x, top, 62, 70, 0, colors[i % 4 + 1], THIN), svg.polygon({ x - 5, top, x + 31, top - 24, x + 67, top }, "track", THIN),
      svg.rect(x + 13, top + 12, 11, 17, 3, "slate", FLAT), svg.rect(x + 38, top + 12, 11, 17, 3, "slate", FLAT) }
  end
  return shapes
end

--- The Extra rule is played at dusk, among cogs.
local function backdrop(extra)
  return { svg.gradient("sky", extra and { "plum", "coral", "saffron" } or { "#52BDF0", "#A9E2FA", "#E3F6FD" }),
    svg.rect(0, 0, W, 280, 0, "url(#sky)", FLAT), svg.rays(W / 2, 330, 700, 14, "white", 0.16), rooftops(), stands() }
end

local function cogs()
  local shapes = {}
  for i, place in ipairs { { 60, 300, 24 }, { 130, 245, 18 }, { 520, 250, 20 }, { 586, 310, 27 } } do
    shapes[i] = { svg.cog(place[1], place[2], place[3], place[3] * 0.74, 8, "brass", THIN), svg.circle(place[1], place[2], place[3] * 0.26, "ink", FLAT) }
  end
  return shapes
end

local function ruled(color, line)
  return { band(HORIZON, color), svg.line("M0 420H640M0 462H640M0 518H640", line or "paper", 4, { opacity = 0.85 }) }
end

local function mat(color, inner) return { band(HORIZON, color), svg.polygon({ 70, 420, 570, 420, 650, 530, -10, 530 }, inner, THIN) } end

local function shadow(x, y) return svg.ellipse(x, y or 492, 66, 12, "ink", { stroke = false, opacity = 0.22 }) end

local function streaks(x, y) return svg.line(("M%d %dh-90m70 34h-120m110 34h-70"):format(x, y), "paper", 8, { opacity = 0.85 }) end

--- The badminton hall's floor as the match shows it: boards round a blue run-off, and the court's green paint on
--- planks that run towards the far end, with a sheen down the middle and crisp white lines.
local function hall_court()
  local FAR, NEAR = HORIZON + 14, H + 10
  local function across(t, far_left, far_right, near_left, near_right)
    return far_left + (far_right - far_left) * t, near_left + (near_right - near_left) * t
  end
  local run_off = svg.polygon({ 30, HORIZON + 6, 610, HORIZON + 6, 760, NEAR, -120, NEAR }, "#3F5FA8", THIN)
  local shapes = { band(HORIZON, "#E8B979"), run_off }
  local tones, PLANKS = { "#2FA36F", "#2A9A68", "#32A874", "#2C9E6B" }, 12
  for i = 0, PLANKS - 1 do
    local a, b = across(i / PLANKS, 80, 560, -70, 710)
    local c, d = across((i + 1) / PLANKS, 80, 560, -70, 710)
    shapes[#shapes + 1] = svg.polygon({ a, FAR, c, FAR, d, NEAR, b, NEAR }, tones[(i * 3) % #tones + 1], FLAT)
  end
  local sheen = { stroke = false, opacity = 0.7 }
  shapes[#shapes + 1] = svg.polygon({ 296, FAR, 344, FAR, 420, NEAR, 220, NEAR }, "#3AAD78", sheen)
  -- The lines: both side lines of the doubles and the singles court, the centre line, the service lines.
  local lines = {}
  for _, t in ipairs { 0.02, 0.1, 0.9, 0.98 } do
    local a, b = across(t, 80, 560, -70, 710)
    lines[#lines + 1] = ("M%.0f %dL%.0f %d"):format(a, FAR, b, NEAR)
  end
  lines[#lines + 1] = ("M320 %dV%d"):format(FAR + 22, NEAR)
  for _, y in ipairs { FAR + 2, FAR + 22, FAR + 96 } do
    local t = (y - FAR) / (NEAR - FAR)
    local left, right = 81 - 151 * t, 559 + 151 * t
    lines[#lines + 1] = ("M%.0f %dH%.0f"):format(left, y, right)
  end
  shapes[#shapes + 1] = svg.line(table.concat(lines), "paper", 4)
  return shapes
end

--- The hall's net, side on: a dark mesh under a white band, between a coral post with a brass knob and the edge.
local function shuttle_net()
  local mesh = {}
  for x = 525, 640, 23 do mesh[#mesh + 1] = ("M%d 346V428"):format(x) end
  for y = 364, 420, 18 do mesh[#mesh + 1] = ("M500 %dH650"):format(y) end
  return { svg.line(table.concat(mesh), "#2C3357", 3), svg.rect(500, 338, 150, 12, 2, "paper", THIN),
    svg.tube("M500 336V516", "coral", 8), svg.circle(500, 332, 9, "brass", THIN),
    svg.ellipse(500, 518, 16, 6, "ink", FLAT) }
end

-- Figures -----------------------------------------------------------------------------------------------------------

--- { pose, x, y (of the ground under it), scale, rotate, flip, who, item (shapes in centimetres, round the front hand) }
local function athlete(o)
  local figure = o.who and require "cast._figure"(cast[o.who]) or LEAD
  local painted, _, _, locate = drawing.paint(figure, { pose = o[1], expression = o.face or "Fight", skew = 0.8 })
  local x, y = locate "LeftHand"
  return svg.group { x = o.x or 310, y = o.y or 490, scale = o.scale or 1.85, rotate = o.rotate, flip = o.flip,
    o.item and svg.group { x = x, y = y, o.item } or "", painted }
end

local DASH = { lift = { 0, 6 }, hips = { 7 }, spine = { 5 }, head = { -6 }, legR = { -35, 0, 55, 30 }, legL = { 65, 0, 70, 0 },
  armR = { -65, 25, 70 }, armL = { 45, 25, 75 } }
local STRIDE = with(DASH, { legL = { 88, 8, 8, -10 }, legR = { -60, 0, 70, 30 }, armL = { 75, 35, 15 } })
local SOAR = with(DASH, { legs = { 75, 6, 25 }, arms = { 20, 115, 15, -80 } })
local STAR = { arms = { 0, 120, 8, -80 }, legs = { 0, 38, 5, 30 } }
local LUNGE = with(stand, { move = { -6, -7 }, footL = { -17 }, footR = { 15 }, armL = { 10, 82, 6 }, armR = { 0, 70, 95, -90 } })
local SMASH = with(LUNGE, { armL = { 10, 112, 18, -80 }, armR = { 0, 50, 40 } })
local KICK = { lift = { 0, 4 }, spine = { 0, 0, -14 }, legL = { 10, 88, 5 }, legR = { 0, 6, 8 }, arms = { 30, 40, 110 } }
local CLIMB = { armL = { 0, 122, 25, -90 }, armR = { 0, 80, 75, -90 }, legL = { 30, 50, 80 }, legR = { 0, 18, 15 } }

local function stick(d, color, width) return { svg.line(d, "ink", width + 3.5), svg.line(d, color, width) } end
local FINE = { width = 2.2 }

local function sprint(rivals)
  local field = { ruled "track" }
  for i = 1, rivals do
    local x = ({ 110, 540 })[i]
    field[#field + 1] = { shadow(x, 442), athlete { DASH, who = ({ "brugo", "korrin" })[i], x = x, y = 440, scale = 1.3 } }
  end
  return { field, streaks(220, 380), shadow(320), athlete { DASH, x = 330 } }
end

local function distance(metres) return { sprint(2), svg.group { x = 548, y = 486, rotate = -8, svg.text(0, 0, 62, metres, "saffron", { width = 12 }) } } end

local function hurdle(x, y, scale)
  return svg.group { x = x, y = y, scale = scale, svg.tube("M-50 0V-70M50 0V-70", "teal", 7), svg.rect(-62, -88, 124, 26, 6, "paper"),
    svg.rect(-34, -86, 20, 22, 0, "coral", FLAT), svg.rect(14, -86, 20, 22, 0, "coral", FLAT) }
end

local function target(x, y, radius)
  local rings = { svg.tube(("M%d %dl-36 130M%d %dl36 130"):format(x, y, x, y), "wood", 8) }
  for i, color in ipairs { "paper", "sky", "coral", "saffron" } do rings[i + 1] = svg.circle(x, y, radius * (5 - i) / 4, color, THIN) end
  return rings
end

local function wheel(x) return { svg.circle(x, 462, 36, "none", { width = 16 }), svg.circle(x, 462, 30, "mist", THIN), svg.circle(x, 462, 6, "brass", THIN) } end

local function wall()
  local shapes, colors = { svg.rect(140, 120, 360, H, 16, "sand") }, { "coral", "teal", "plum", "saffron" }
  for i = 1, 17 do shapes[i + 1] = svg.star(170 + i * 113 % 300, 150 + i * 23, 17, 12, 3 + i % 3, colors[i % 4 + 1], THIN) end
  return shapes
end

local FOIL = { stick("M0 0L78 -8", "mist", 2), svg.ellipse(9, -1, 4, 9, "brass", FINE) }

local SCENES = {
  ath10n = function() return distance "100" end,
  ath20n = function() return distance "200" end,
  ath40n = function() return distance "400" end,
  athhun = function() return { ruled "track", hurdle(560, 450, 0.75), streaks(190, 330), hurdle(310, 520, 1), athlete { STRIDE, y = 478, scale = 1.75 } } end,
  athljn = function()
    return { ruled "track", svg.polygon({ 330, 430, 660, 430, 660, 530, 290, 530 }, "cream"), svg.polygon({ 130, 430, 160, 430, 130, 530, 96, 530 }, "plum", THIN),
      svg.line("M130 450Q170 350 240 360", "paper", 7, { dash = "4 18" }), shadow(370), athlete { SOAR, x = 350, y = 465, rotate = -6, face = "Laugh" } }
  end,
  athjan = function() return { ruled "turf", shadow(290), athlete { SMASH, x = 280, item = { stick("M-40 16L95 -38", "paper", 3), stick("M84 -33.6L104 -41.6", "coral", 3) } } } end,
  athdin = function()
    return { ruled "turf", svg.ellipse(290, 492, 130, 28, "mist"), svg.line("M90 390C60 470 560 480 566 350", "paper", 7, { dash = "4 18" }),
      athlete { LUNGE, x = 280, rotate = -8, item = { svg.line("M0 0L70 -8", "ink", 2.5), svg.circle(80, -9, 15, "slate", FINE), svg.circle(75, -14, 4, "paper", FLAT) } } }
  end,
  arcinn = function()
    return { ruled "turf", target(530, 340, 74), shadow(220), athlete { LUNGE, x = 210, item = { svg.line("M-14 -44V44", "paper", 1.5),
      stick("M-14 -44Q18 0 -14 44", "wood", 4), stick("M-14 0H44", "paper", 1.5), svg.polygon({ 42, -5, 54, 0, 42, 5 }, "coral", FINE) } } }
  end,
  shotrn = function()
    return { ruled "turf", shadow(230), svg.star(500, 270, 56, 30, 9, "paper"), svg.ellipse(500, 270, 32, 14, "coral"), svg.ellipse(580, 340, 26, 11, "saffron"),
      athlete { LUNGE, x = 220, item = { stick("M-12 4L16 -8", "wood", 8), stick("M16 -8L54 -25", "brass", 5), svg.circle(58, -27, 6, "cream", FINE) } } }
  end,
  aqudvn = function()
    return { band(HORIZON, "sea"), svg.line("M20 440q20 -16 40 0t40 0M470 430q20 -16 40 0t40 0M90 500q20 -16 40 0t40 0M500 500q20 -16 40 0t40 0", "paper", 5),
      svg.rect(20, 250, 44, 170, 4, "mist"), svg.rect(-10, 232, 170, 22, 8, "coral"), svg.ellipse(420, 495, 70, 16, "none", { stroke = "paper", width = 5 }),
      athlete { STAR, x = 215, y = 255, rotate = 118, scale = 1.7, face = "Laugh" } }
  end,
  gymtrn = function()
    return { mat("plum", "navy"), svg.tube("M190 490v36M450 490v36", "mist", 8), svg.ellipse(320, 484, 170, 30, "coral"), svg.ellipse(320, 482, 136, 18, "paper", THIN),
      athlete { STAR, x = 335, y = 446, rotate = -10, scale = 1.65, face = "Laugh" } }
  end,
  cycbmn = function()
    return { band(HORIZON, "turf"), svg.path("M-10 470Q90 400 200 480T420 490T660 420V570H-10Z", "bronze"), streaks(180, 360),
      svg.group { rotate = -12, about = { 320, 460 }, wheel(240), wheel(400), svg.tube("M240 462L296 412H384L318 462ZM400 462L378 372h22", "coral", 7),
        athlete { with(DASH, { legR = { 40, 0, 70 }, arms = { 62, 20, 20 } }), x = 305, y = 462, scale = 1.6 } } }
  end,
  spocln = function() return { band(HORIZON, "teal"), wall(), athlete { CLIMB, x = 320, y = 490 } } end,
  badsin = function()
    return { hall_court(), shadow(240, 500), shuttle_net(),
      svg.group { x = 470, y = 250, rotate = 30, svg.polygon({ 0, -8, -40, -20, -40, 20, 0, 8 }, "paper", THIN), svg.circle(2, 0, 11, "coral", THIN) },
      athlete { SMASH, x = 230, y = 498, item = { stick("M0 0L18 -22", "coral", 3), svg.group { x = 29, y = -36, rotate = 40, svg.ellipse(0, 0, 14, 19, "paper", FINE) } } } }
  end,
  tabsin = function()
    return { mat("plum", "coral"), shadow(200), svg.tube("M400 450v66M620 450v66", "mist", 9), svg.polygon({ 390, 404, 660, 404, 660, 456, 356, 456 }, "sea"),
      svg.polygon({ 540, 376, 540, 404, 524, 456, 524, 424 }, "paper", THIN), svg.circle(450, 320, 12, "paper", THIN),
      athlete { LUNGE, x = 195, item = { stick("M0 0L10 -8", "wood", 4), svg.circle(20, -16, 15, "coral", FINE) } } }
  end,
  fenein = function()
    return { mat("navy", "mist"), shadow(150), shadow(500), athlete { LUNGE, who = "brugo", x = 510, flip = true, scale = 1.7, item = svg.group { rotate = -28, FOIL } },
      athlete { LUNGE, x = 140, scale = 1.7, item = FOIL }, svg.star(345, 330, 26, 9, 4, "saffron", THIN) }
  end,
  karinn = function()
    return { mat("coral", "sea"), shadow(220), shadow(480), athlete { LUNGE, who = "gravon", x = 490, flip = true, scale = 1.55, face = "Surprise" },
      svg.star(345, 405, 44, 22, 8, "saffron"), athlete { KICK, x = 220 } }
  end,
}

local assets = {}
for sport, scene in pairs(SCENES) do
  for rule = 0, 1 do
    local extra = rule == 1
    assets[("Prefabs/UI/SportsBefore/gui_ss_%s0%d"):format(sport, rule)] = svg.texture(W, H, { backdrop(extra), extra and cogs() or "", scene() }, 1.5)
  end
end
return assets
