-- The comic, panel by panel. A panel has a `box` { left, top, width, height } on the page below its title band, plays
-- for `seconds`, and then waits `read` seconds for a tap. Its layers are listed back to front and placed from its
-- middle, y up:
--   a picture  { sprite, size, at, color }
--   a text     { text, kind = "caption" | "speech" | "noise", size, at, tail = x }
-- `position`, `rotation` and `scale` are keys or functions of the panel's own time; `from` and `to` bound when a layer is
-- seen, and `when(t)` says it outright. A text pops in at `from`.
local FULL, HALF = 592, 287
local TOWN, HARBOUR, RAYS = "Sprites/Title/town", "Sprites/Background/harbour", "Sprites/Background/sunburst"
local SE = { exclamation = 12222, steps = 12223, spark = 12224, machine = 12225, toy = 12226, point = 12228, toy1 = 12229,
  toy2 = 12230, toy3 = 12231, quake = 12232 }

local function progress(t, from, to) return math.max(0, math.min(1, (t - from) / (to - from))) end

--- From `x1` to `x2` in `steps` hops.
local function hop(x1, x2, y, from, to, steps, height)
  return function(t)
    local share = progress(t, from, to)
    return { x1 + (x2 - x1) * share, y + height * math.abs(math.sin(math.pi * steps * share)) }
  end
end

local function shake(x, y, from, to, reach)
  return function(t)
    local left = t >= from and reach * (1 - progress(t, from, to)) or 0
    return { x + left * math.sin(t * 70), y + left * math.cos(t * 53) }
  end
end

local function turn(speed, stop) return function(t) return speed * math.min(t, stop or t) end end

local function wash(color, rays)
  return { color = color, size = 700 }, { RAYS, size = 900, color = rays, rotation = turn(12) }
end

local function layers(...)
  local list = {}
  for _, group in ipairs { ... } do table.move(group, 1, #group, #list + 1, list) end
  return list
end

local function running(frame)
  return { "tavrin_run" .. frame, size = { 165, 220 }, position = hop(-380, 150, -56, 0.1, 1.6, 10, 8),
    when = function(t) return math.floor(math.min(t, 1.6) / 0.15) % 2 + 1 == frame end }
end

local function seven_clocks()
  local list = {}
  for i = 1, 7 do
    local x, y, stop = (i - 4) * 80, i % 2 == 0 and 2 or -58, 0.3 + i * 0.16
    local position = shake(x, y, stop, stop + 0.3, 7)
    list[#list + 1] = { "clock", size = { 94, 117 }, position = position }
    list[#list + 1] = { "hand", size = 60, rotation = turn(-500 - 70 * i, stop),
      position = function(t) return { position(t)[1], position(t)[2] - 15 } end }
  end
  return list
end

local function toy(kind, x, y, size, from)
  return { "toy" .. kind, size = { 130 * size, 160 * size }, position = hop(x - 620, x, y, from, from + 1.1, 6, 18) }
end

return {
  { box = { 24, 24, FULL, 340 }, seconds = 1.7, read = 1.6, layers = {
    { "Sprites/Title/sky", size = 640 }, { TOWN, size = { 640, 1136 }, at = { 0, 110 } },
    { "Sprites/Story/bunting", size = { 640, 72 }, at = { 0, 134 } }, running(1), running(2),
    { text = 916200, kind = "caption", size = { 330, 76 }, at = { -120, 122 }, from = 0.3 },
  } },
  { box = { 24, 382, HALF, 360 }, seconds = 0.8, read = 1.2, sounds = { { 0.35, SE.exclamation } }, layers = layers({ wash("sky", "#FFFFFF88") }, {
    { "tavrin_look", size = { 270, 360 }, position = { { 0, { -20, -260 } }, { 0.45, { -6, -84 }, "back" } } },
    { text = 916201, kind = "speech", size = { 240, 88 }, at = { 0, 122 }, tail = 30, from = 0.35 },
  }) },
  { box = { 329, 382, HALF, 360 }, seconds = 1.2, read = 1.1, layers = {
    { "tower", size = { 300, 360 }, scale = { { 0, 1.7 }, { 1.1, 1 } }, position = { { 0, { 0, 120 } }, { 1.1, { 0, 0 } } } },
    { "hand", size = 96, at = { 0, -3 }, rotation = turn(-300), from = 1.1 },
    { text = 916202, kind = "caption", size = { 266, 68 }, at = { 0, 136 }, from = 0.5 },
  } },
  { box = { 24, 760, FULL, 340 }, seconds = 2, read = 2.8, sounds = { { 0.3, SE.steps } }, loop = SE.machine, layers = {
    { "clockroom", size = { 600, 340 } },
    { "cog_bronze", size = 190, at = { 250, -70 }, rotation = turn(70) }, { "cog_brass", size = 130, at = { 110, -116 }, rotation = turn(-102) },
    { "mordax_glum", size = { 240, 320 }, position = hop(-420, -140, 0, 0.2, 1.4, 4, 10) },
    { text = 916203, kind = "speech", size = { 330, 146 }, at = { 116, 82 }, tail = -130, from = 1.4 },
  } },
  { box = { 24, 1118, 250, 320 }, seconds = 0.8, read = 1.1, sounds = { { 0.3, SE.point } }, layers = layers({ wash("plum", "#FF5A4EAA") }, {
    { "mordax_point", size = { 360, 480 }, at = { -14, -10 }, scale = { { 0.2, 0.7 }, { 0.42, 1, "back" } } },
    { text = 916204, kind = "speech", size = { 224, 62 }, at = { 0, -120 }, from = 0.4 },
  }) },
  { box = { 292, 1118, 324, 320 }, seconds = 1.4, read = 0.9, sounds = { { 0.7, SE.spark } }, layers = layers({ wash("navy", "#FFFFFF22") }, {
    { "cog_brass", size = 230, rotation = turn(-140, 0.7), position = shake(-104, -40, 0.7, 1.3, 9) },
    { "cog_bronze", size = 230, rotation = turn(140, 0.7), position = shake(104, -40, 0.7, 1.3, 9) },
    { "spark", size = 210, at = { 0, -10 }, from = 0.7, scale = { { 0.7, 0.2 }, { 0.85, 1, "back" } } },
    { "spanner", size = { 80, 214 }, rotation = { { 0.2, 130 }, { 0.7, 166 } },
      position = { { 0.2, { 110, 250 } }, { 0.5, { 70, 170 }, "out" }, { 0.7, { 20, 66 }, "in" } } },
    { text = 916205, kind = "noise", size = { 300, 76 }, at = { 0, -108 }, from = 0.75 },
  }) },
  { box = { 24, 1456, FULL, 270 }, seconds = 1.9, read = 1.4, sounds = { { 0.3, SE.quake } }, layers = layers(
    { { HARBOUR, size = { 640, 1136 }, color = "#A99BD8", position = shake(0, 60, 0.2, 1.8, 8) } }, seven_clocks(),
    { { text = 916206, kind = "caption", size = { 570, 50 }, at = { 0, 100 }, from = 0.5 } }) },
  { box = { 24, 1744, FULL, 290 }, seconds = 1.9, read = 1.3,
    sounds = { { 0.3, SE.toy }, { 0.7, SE.toy1 }, { 1.1, SE.toy2 }, { 1.5, SE.toy3 } }, layers = {
      { color = "#E58BB0", size = 700 }, { TOWN, size = { 640, 1136 }, at = { 0, 170 }, color = "#D9C2E8" },
      toy(3, 110, -18, 0.8, 0.3), toy(1, -110, -18, 0.8, 0.6), toy(1, 210, -50, 1.1, 0.2), toy(2, 0, -50, 1.1, 0.45),
      toy(3, -210, -50, 1.1, 0.7),
      { text = 916207, kind = "caption", size = { 570, 50 }, at = { 0, 110 }, from = 0.5 },
    } },
  { box = { 24, 2052, FULL, 320 }, seconds = 2, sounds = { { 0.3, SE.exclamation }, { 1.3, SE.point } }, layers = layers({ wash("saffron", "#FFF8EC99") }, {
    { "tavrin_startled", size = { 270, 360 }, position = hop(-160, -160, -6, 0.3, 0.6, 1, 30), to = 1.3 },
    { "Sprites/Story/mark1", size = 96, at = { -20, 90 }, from = 0.3, to = 1.3, scale = { { 0.3, 0.2 }, { 0.45, 1, "back" } } },
    { "tavrin_ready", size = { 300, 400 }, at = { -160, -14 }, from = 1.3, scale = { { 1.3, 0.85 }, { 1.5, 1, "back" } } },
    { text = 916208, kind = "speech", size = { 280, 124 }, at = { 136, 62 }, tail = -100, from = 1.4 },
  }) },
}
