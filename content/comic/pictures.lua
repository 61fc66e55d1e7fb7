-- The comic's cut-outs and backdrops.
local cast = require "lib.cast"
local drawing = require "cast._drawing"
local make_figure = require "cast._figure"
local poses = require "lib.poses"
local svg = require "lib.svg"
local theme = require "lib.theme"

local FLAT, THIN = svg.FLAT, { width = 3 }
local TAVRIN, MORDAX = cast[1], cast[13]
local PROP = { atlas = "Comic" }
local PENCIL = { atlas = "ComicPencil" } -- the frames that wait for their panels, and all that is drawn in them

--- 360 x 480, feet at the bottom.
local function figure(member, expression, pose, skew, prop)
  local made = make_figure(member)
  local painted = drawing.paint(made, { expression = expression, pose = poses.with(poses.stand, pose), skew = skew })
  return svg.sprite(360, 480, svg.group { x = 180, y = 470, scale = math.min(460 / (made.top + 8), 2.7), painted, prop })
end

local function parcel(x, y)
  return svg.group { x = x, y = y, rotate = -8, svg.rect(-20, -15, 40, 30, 3, "#D9A868", { width = 2.3 }),
    svg.line("M0 -15V15M-20 0H20", "coral", 3), svg.path("M0 -15L-9 -23 -9 -14ZM0 -15L9 -23 9 -14Z", "coral", { width = 1.6 }) }
end

local function stride(side)
  local pose = { lift = { 0, 3 }, hips = { 7 }, legR = { -35, 0, 55, 30 }, legL = { 65, 0, 70, 0 } }
  return poses.with(side == 1 and pose or poses.mirror(pose), { arms = { 50, 12, 60 } })
end

local function cog(color)
  local shapes = { svg.cog(128, 128, 124, 102, 12, color), svg.circle(128, 128, 84, "none", THIN), svg.circle(128, 128, 18, "wood") }
  for i = 1, 5 do
    local x, y = svg.polar(128, 128, 52, i * 72)
    shapes[#shapes + 1] = svg.circle(x, y, 19, "navy", THIN)
  end
  return svg.sprite(256, 256, shapes, PROP)
end

local function dial(x, y, radius, fill)
  local shapes = { svg.circle(x, y, radius, "brass"), svg.circle(x, y, radius * 0.86, fill, THIN) }
  for hour = 1, 12 do
    local x1, y1 = svg.polar(x, y, radius * 0.66, hour * 30)
    shapes[#shapes + 1] = svg.line(("M%g %gL%g %g"):format(x1, y1, svg.polar(x, y, radius * 0.76, hour * 30)), "ink", radius / 20)
  end
  return shapes
end

local function tower()
  local shapes = { svg.gradient("sky", { "plum", "#E58BB0", "cream" }), svg.rect(0, 0, 300, 360, 0, "url(#sky)", FLAT),
    svg.ellipse(30, 300, 90, 26, "white", FLAT), svg.ellipse(280, 250, 80, 22, "white", FLAT),
    svg.polygon({ 100, 230, 200, 230, 236, 370, 64, 370 }, "sand"), svg.rect(82, 120, 136, 126, 8, "#2F6B55"),
    svg.polygon({ 72, 122, 150, 62, 228, 122 }, "navy"), dial(150, 183, 54, "cream"), svg.rect(134, 268, 32, 54, 16, "saffron") }
  for i = 0, 4 do shapes[#shapes + 1] = svg.line(("M%d %dh18"):format(i % 2 == 0 and 98 or 184, 282 + i * 16), "wood", 3) end
  return svg.sprite(300, 360, shapes)
end

--- The room behind the great dial.
local function clockroom()
  local shapes = { svg.gradient("gloom", { "ink", "navy", "#4A3A86" }), svg.rect(0, 0, 600, 340, 0, "url(#gloom)", FLAT),
    svg.rays(170, 140, 600, 12, "cream", 0.1), dial(170, 140, 150, "cream"), svg.line("M170 140V50M170 140L226 168", "slate", 9),
    svg.rect(-4, 296, 608, 50, 0, "wood") }
  for x = 20, 600, 70 do shapes[#shapes + 1] = svg.line(("M%d 298l-14 44"):format(x), "ink", 2) end
  return svg.sprite(600, 340, shapes)
end

local function tin_toy(color, trim)
  return svg.sprite(130, 160, {
    svg.line("M65 26V12", "ink", 4), svg.circle(65, 11, 7, trim, THIN), svg.line("M24 104H12", "ink", 5),
    svg.ellipse(10, 94, 7, 10, "brass", THIN), svg.ellipse(10, 114, 7, 10, "brass", THIN),
    svg.rect(32, 132, 28, 24, 8, "navy"), svg.rect(70, 132, 28, 24, 8, "navy"), svg.rect(26, 82, 78, 54, 12, color),
    svg.tube("M100 100L118 82", trim, 8), svg.rect(46, 96, 38, 24, 5, trim, THIN), svg.rect(24, 26, 82, 60, 16, "mist"),
    svg.circle(50, 54, 8, "coral", THIN), svg.circle(84, 54, 8, "coral", THIN), svg.line("M38 38L60 47M96 38L74 47", "ink", 5),
    svg.line("M48 74l6 -5 6 5 6 -5 6 5 6 -5 6 5", "ink", 3),
  }, PROP)
end

local function halftone()
  local shapes = { svg.rect(0, 0, 640, 1136, 0, "cream", FLAT) }
  for row = 0, 47 do
    shapes[row + 2] = svg.line(("M%d %dH660"):format(row % 2 * 14, row * 24), "saffron", 7, { dash = "0.01 28", opacity = 0.3 })
  end
  return svg.sprite(640, 1136, shapes, { density = 1 })
end

--- A panel's frame ruled in pencil on clean board, waiting to be drawn: 8 units of the rules run past each corner.
local function ruled_frame()
  local rules = svg.line("M1 9.5H63M1 54.5H63M9.5 1V63M54.5 1V63", "sky", 3)
  return svg.sprite(64, 64, { svg.rect(8, 8, 48, 48, 0, "paper", FLAT), rules }, { border = 16, atlas = PENCIL.atlas })
end

local pictures = {
  paper = halftone(), tower = tower(), clockroom = clockroom(),
  border = svg.sprite(48, 48, svg.rect(3.5, 3.5, 41, 41, 3, "none", { width = 7 }), { border = 12, atlas = "Comic" }),
  pencil_frame = ruled_frame(),
  pencil_balloon = svg.sprite(48, 48, svg.rect(4, 4, 40, 40, 12, "paper", { stroke = "sky", width = 3 }),
    { border = 16, atlas = PENCIL.atlas }),
  tavrin_run1 = figure(TAVRIN, "Laugh", stride(1), 0.8, parcel(30, -56)),
  tavrin_run2 = figure(TAVRIN, "Laugh", stride(2), 0.8, parcel(30, -56)),
  tavrin_look = figure(TAVRIN, "Normal", { head = { 0, 0, 8 }, armL = { 0, 120, 20 }, armR = { 30, 20, 70 } }, nil, parcel(-24, -50)),
  tavrin_startled = figure(TAVRIN, "Surprise", { arms = { 0, 70, 60, -90 } }, nil, parcel(46, -14)),
  tavrin_ready = figure(TAVRIN, "Fight", { armL = { 0, 88, 62, -90 }, armR = { 30, 20, 70 } }, nil, parcel(-24, -50)),
  mordax_glum = figure(MORDAX, "Sad", { head = { 0, 0, 7 }, arms = { 0, 5, 5 } }),
  mordax_point = figure(MORDAX, "Anger", { armL = { 0, 100, 30, -90 }, armR = { -10, 42, 80, 80 } }),
  cog_brass = cog "brass", cog_bronze = cog "bronze",
  spanner = svg.sprite(90, 240, { svg.rect(32, 60, 26, 174, 13, "mist"), svg.rect(32, 160, 26, 74, 13, "coral"),
    svg.path("M30 6V40H60V6A40 40 0 1 1 30 6Z", "mist") }, PROP),
  spark = svg.sprite(200, 200, { svg.star(100, 100, 96, 40, 9, "saffron"), svg.star(100, 100, 56, 24, 9, "white", FLAT) }, PROP),
  clock = svg.sprite(100, 124, { svg.polygon({ 8, 40, 50, 4, 92, 40 }, "coral"), svg.rect(8, 36, 84, 84, 10, "paper"),
    dial(50, 78, 36, "white") }, PROP),
  hand = svg.sprite(64, 64, { svg.line("M32 32V7", "ink", 6), svg.circle(32, 32, 5, "coral", { width = 2 }) }, PROP),
  toy1 = tin_toy("coral", "saffron"), toy2 = tin_toy("teal", "paper"), toy3 = tin_toy("plum", "brass"),
}

--- The picture as the penciller left it before the inks: blue lines on clean board, the ink's dark spots filled blue.
--- Faint pencil needs fewer pixels than the inked picture, and so costs less to load.
local function rough(picture)
  local ink, pencil, board = theme.rgb "ink", theme.rgb "sky", theme.rgb "paper"
  local drawn = picture.svg:gsub('stroke="[^"]*"', ('stroke="%s"'):format(pencil)):gsub('fill="([^"]*)"', function(fill)
    if fill == "none" then return nil end
    return ('fill="%s"'):format(fill:upper() == ink and pencil or board)
  end)
  return { type = picture.type, svg = drawn, border = picture.border, atlas = picture.atlas and PENCIL.atlas, density = 1 }
end

local SHEETS = { paper = true, border = true, pencil_frame = true, pencil_balloon = true }
local assets = {}
for name, picture in pairs(pictures) do
  assets["Sprites/Comic/" .. name] = picture
  if not SHEETS[name] then assets["Sprites/Comic/" .. name .. "_rough"] = rough(picture) end
end
return assets
