-- What stands on the maps. A prop is { width, height, draw }; `draw()` gives its shapes, standing on (0, 0) with y down,
-- and may pick its colours at random.
local svg = require "lib.svg"
local theme = require "lib.theme"

local props = {}

--- Windows have a colour of their own, so that they can be lit at dusk.
local GLASS = "#46558A"
local LINE, THIN, FLAT = { width = 3 }, { width = 2 }, svg.FLAT
local WALLS = { "paper", "cream", "rose", "mint", "#CFE6FA", "#FFD38A" }
local ROOFS = { "track", "track", "#C2463A", "#4F6FB0", "#E88A4A", "teal" }
local CLOTHS = { "coral", "teal", "saffron", "#9B6BD0", "#4FA8E8" }
local STONE, TIMBER, LEAF = "#C3C7D6", "#C08A58", "#4DB36B"

local function pick(list) return list[math.random(#list)] end
local function darker(color) return theme.mix(color, "ink", 0.2) end
local function lighter(color) return theme.mix(color, "white", 0.3) end
local function box(x, y, w, h, fill, radius) return svg.rect(x, y, w, h, radius or 2, fill, LINE) end
local function shape(d, fill) return svg.path(d, fill, LINE) end
local function patch(d, fill) return svg.path(d, fill, FLAT) end
local function disc(x, y, radius, fill) return svg.circle(x, y, radius, fill, LINE) end
local function line(d, color, width) return svg.line(d, color, width or 3) end
local function beam(d, color, width) return { line(d, "ink", width + 5), line(d, color, width) } end
local function at(x, y, shapes, scale) return svg.group { x = x, y = y, scale = scale, shapes } end

local function each(from, to, draw)
  local shapes = {}
  for i = from, to do shapes[#shapes + 1] = draw(i) end
  return shapes
end

local function arched(x, y, w, h, fill)
  return svg.path(("M%g %gv%ga%g %g 0 0 1 %g 0v%gZ"):format(x - w / 2, y, w / 2 - h, w / 2, w / 2, w, h - w / 2), fill, THIN)
end

local function wall(w, h, color, base)
  local top = (base or 0) - h
  return { box(-w / 2, top, w, h, color), svg.rect(w * 0.3, top + 2, w * 0.2 - 1.5, h - 3.5, 0, darker(color), { stroke = false, opacity = 0.55 }) }
end

local function cone(w, y, h, color)
  return { svg.polygon({ -w / 2, y, 0, y - h, w / 2, y }, color, LINE), svg.polygon({ w * 0.14, y - 1.5, 0, y - h + 5, w / 2 - 4, y - 1.5 }, darker(color), FLAT) }
end

local function hipped(w, y, h, color)
  return { svg.polygon({ -w / 2, y, -w / 2 + 14, y - h, w / 2 - 14, y - h, w / 2, y }, color, LINE),
    line(("M%g %gH%gM%g %gH%g"):format(-w / 2 + 9, y - h / 3, w / 2 - 9, -w / 2 + 14, y - h * 2 / 3, w / 2 - 14), darker(color), 2) }
end

local function windows(columns, rows, pitch, y)
  return each(0, columns * rows - 1, function(i)
    return svg.rect((i % columns - (columns - 1) / 2) * pitch - 5.5, y - 16 - i // columns * 26, 11, 16, 3, GLASS, THIN)
  end)
end

local function pennant(x, y, color) return { line(("M%g %gv-24"):format(x, y)), svg.polygon({ x, y - 24, x + 20, y - 18, x, y - 11 }, color, THIN) } end

--- Cloth of alternating stripes between a top edge and a bottom edge, scalloped below.
local function canopy(top_w, top_y, w, y, count, color)
  return each(0, count - 1, function(i)
    local from, to = i / count - 0.5, (i + 1) / count - 0.5
    return svg.path(("M%g %gL%g %gQ%g %g %g %gL%g %gZ"):format(from * top_w, top_y, from * w, y, (from + to) / 2 * w, y + 14, to * w, y, to * top_w, top_y),
      i % 2 == 0 and color or "paper", { width = 2.5 })
  end)
end

local function cog(x, y, radius, color)
  return { svg.cog(x, y, radius, radius * 0.78, math.max(8, radius // 5), color, LINE), svg.circle(x, y, radius * 0.5, darker(color), THIN),
    svg.circle(x, y, radius * 0.2, "cream", THIN) }
end

local function spokes(x, y, radius, count, color, width)
  return each(1, count, function(i) return line(("M%g %gL%g %g"):format(x, y, svg.polar(x, y, radius, i * 360 / count)), color, width) end)
end

local function add(name, width, height, draw) props[name] = { width = width, height = height, draw = draw } end

-- Houses

local function house(w)
  local floors, roof = math.random(1, 2), pick(ROOFS)
  local h = 40 + floors * 26
  return { box(w * 0.14, -h - 36, 10, 28, "rose"), wall(w, h, pick(WALLS)),
    math.random(2) == 1 and cone(w + 12, -h, 36, roof) or hipped(w + 10, -h, 28, roof),
    windows(2, floors, 24, -38), arched(-10, 0, 16, 27, pick(CLOTHS)), svg.rect(7, -26, 11, 14, 3, GLASS, THIN) }
end

add("house", 76, 125, function() return house(64) end)
add("terrace", 186, 125, function() return each(-1, 1, function(i) return at(i * 58, 0, house(58)) end) end)
add("shop", 100, 125, function()
  return { wall(88, 90, pick(WALLS)), hipped(100, -90, 30, pick(ROOFS)), windows(3, 1, 25, -62), svg.rect(-34, -34, 40, 24, 2, GLASS, THIN),
    arched(24, 0, 18, 32, "wood"), canopy(84, -54, 98, -40, 7, pick(CLOTHS)) }
end)
add("cottage", 108, 92, function()
  return { box(20, -92, 14, 30, STONE), wall(88, 44, "paper"), shape("M-54 -38Q-48 -80 -28 -80H28Q48 -80 54 -38Q0 -30 -54 -38Z", "#E5B65C"),
    line("M-28 -70l-5 22M-8 -68l-2 22M12 -68l2 22M30 -70l5 22", "#BE8C3C", 2), windows(2, 1, 54, -11), arched(0, 0, 18, 28, pick(CLOTHS)) }
end)
add("warehouse", 140, 125, function()
  return { wall(124, 84, pick { "#D9805B", "#C9A27A", "#8FB6C9" }), hipped(138, -84, 38, "slate"), windows(4, 1, 27, -56),
    arched(0, 0, 46, 46, "wood"), line("M0 0V-46M-22 -20H22", "ink", 2), windows(2, 1, 86, -18) }
end)
add("barn", 120, 116, function()
  return { shape("M-52 0V-62L-34 -96 0 -112 34 -96 52 -62V0Z", "#D9503F"), beam("M-56 -58L-36 -97 0 -114 36 -97 56 -58", "paper", 5),
    box(-24, -50, 48, 50, "#B23E34"), line("M-21 -47L21 -3M21 -47L-21 -3", "paper"), disc(0, -78, 9, GLASS) }
end)
add("hut", 84, 100, function()
  local color = pick(CLOTHS)
  return { beam("M-24 0V-20M24 0V-20", TIMBER, 4), wall(64, 48, color, -18), line("M-19 -63v42M19 -63v42", "paper", 6), cone(82, -66, 32, "paper"),
    arched(0, -18, 18, 32, GLASS), box(-40, -21, 80, 7, TIMBER) }
end)
add("chapel", 160, 200, function()
  local roof = pick { "teal", "track", "#4F6FB0" }
  return { at(26, 0, { wall(104, 62, "sand"), hipped(116, -62, 38, roof), each(-1, 1, function(i) return arched(i * 26 + 6, -16, 14, 34, GLASS) end) }),
    at(-48, 0, { wall(54, 134, "paper"), cone(66, -134, 62, roof), arched(0, -92, 26, 34, "navy"), shape("M-9 -97Q-8 -116 0 -116T9 -97Z", "saffron"),
      disc(0, -66, 9, GLASS), arched(0, 0, 24, 38, "wood") }) }
end)
add("turret", 76, 180, function()
  return { wall(56, 108, "sand"), box(-33, -116, 66, 16, STONE), cone(72, -116, 46, pick(ROOFS)), pennant(0, -160, "saffron"), arched(0, -62, 13, 26, GLASS),
    arched(0, 0, 20, 30, "wood"), line("M-22 -44h12M8 -50h12M-20 -88h10", darker("sand"), 2) }
end)
add("works", 156, 180, function()
  return { each(0, 2, function(i) return svg.circle(54 + i * 12, -160 - i * 14, 10 + i * 3, "paper", { stroke = false, opacity = 0.8 }) end),
    box(38, -150, 24, 90, "#B5573F"), box(34, -154, 32, 12, "brass"), shape("M-70 -68V-104L-24 -72V-104L22 -72V-104L70 -68Z", "#3F7F68"),
    wall(140, 72, pick { "#C9785A", "#D9A577" }), each(-1, 1, function(i) return arched(i * 30 - 18, -14, 18, 40, GLASS) end), cog(46, -36, 20, "brass") }
end)
add("windmill", 170, 230, function()
  return { shape("M-40 0L-25 -128H25L40 0Z", "paper"), patch("M24 -2L14 -126H23L38 -2Z", "sand"), shape("M-31 -126Q0 -184 31 -126Z", "track"),
    arched(0, 0, 22, 34, "teal"), windows(1, 1, 0, -56),
    svg.group { y = -138, rotate = math.random(20, 60), each(0, 3, function(i)
      return svg.group { rotate = i * 90, box(0, -90, 24, 68, "cream"), line("M0 -73h24M0 -56h24M0 -39h24", "wood", 2), beam("M0 0V-92", TIMBER, 3) }
    end) }, disc(0, -138, 7, "coral") }
end)
add("mill", 150, 130, function()
  return { at(-24, 0, house(84)), disc(38, -36, 36, TIMBER), disc(38, -36, 25, "sea"), spokes(38, -36, 38, 8, "ink", 3), disc(38, -36, 7, "brass") }
end)
add("arch", 150, 140, function()
  return { shape("M-66 0V-104H66V0H32V-52a32 32 0 0 0 -64 0V0Z", "#E9CF9E"), box(-73, -118, 146, 16, "sand"), box(-72, -14, 44, 14, "sand"), box(28, -14, 44, 14, "sand"),
    disc(0, -102, 14, "teal"), arched(-49, -46, 12, 28, GLASS), arched(49, -46, 12, 28, GLASS), pennant(-58, -118, "coral"), pennant(52, -118, "saffron") }
end)

-- The harbour and the coast

add("crane", 150, 170, function()
  return { beam("M-52 0L-38 -104M-14 0L-28 -104M-48 -28L-22 -56H-44L-26 -84", "saffron", 5), beam("M-56 -104L56 -160M-33 -150L56 -160M-33 -104V-150", "saffron", 5),
    box(-60, -120, 46, 32, "coral", 5), svg.rect(-38, -113, 17, 13, 2, GLASS, THIN), line("M56 -158V-84M56 -84l-16 14M56 -84l16 14", "ink", 2),
    box(37, -70, 38, 32, TIMBER), line("M39 -68L73 -40", "ink", 2), box(-62, -10, 58, 10, "slate") }
end)
add("hull", 160, 95, function()
  return { beam("M-70 -3H70M-40 -3l8 -24M40 -3l-8 -24", "wood", 4), each(0, 4, function(i) return beam(("M%d -40v-%d"):format(i * 15 - 4, 36 + i * 3), "cream", 3) end),
    shape("M-76 -76H-14V-52H72Q62 -18 34 -18H-40Q-68 -28 -76 -76Z", pick { TIMBER, "teal", "coral" }), line("M-68 -56H-18M-58 -36H60", "paper", 2) }
end)
add("beacon", 70, 190, function()
  return { shape("M-30 0L-18 -126H18L30 0Z", "paper"), shape("M-27 -30L-24 -60H24L27 -30ZM-21.5 -88L-19 -114H19L21.5 -88Z", "coral"), box(-15, -158, 30, 30, "#FFE27A"),
    box(-26, -132, 52, 9, "navy"), cone(44, -158, 24, "coral"), arched(0, 0, 15, 22, "navy") }
end)
add("mast", 90, 180, function()
  return { line("M-42 0L0 -170 42 0", "ink", 2), beam("M0 0V-172M-28 -128H28", "paper", 4),
    each(1, 5, function(i) return svg.rect(i * 7 - 2, -168 + i * 26, 18, 14, 1, CLOTHS[i], THIN) end), box(-16, -12, 32, 12, STONE) }
end)
add("anchor", 90, 110, function()
  return { box(-38, -16, 76, 16, STONE), beam("M0 -22V-88M-20 -74H20M-34 -50Q-28 -22 0 -22T34 -50", "slate", 7), svg.circle(0, -98, 9, "none", { width = 5 }) }
end)
add("sailboat", 90, 105, function()
  return { line("M0 -14V-102"), shape("M4 -98Q38 -62 38 -26H4Z", "paper"), shape("M-5 -86L-36 -26H-5Z", pick(CLOTHS)), shape("M-44 -19H44L30 2H-30Z", pick(ROOFS)) }
end)
add("rowboat", 70, 30, function()
  return { shape("M-34 -20Q0 -34 34 -20Q26 2 0 2T-34 -20Z", pick(CLOTHS)), svg.path("M-28 -19Q0 -29 28 -19Q0 -6 -28 -19Z", "cream", THIN), beam("M-4 -18L22 6", TIMBER, 2) }
end)
add("liner", 270, 140, function()
  return { each(0, 1, function(i) return { box(-46 + i * 52, -128, 28, 50, "saffron"), box(-46 + i * 52, -128, 28, 13, "navy") } end),
    box(-72, -92, 128, 26, "paper", 6), box(-98, -68, 182, 28, "paper", 6), windows(5, 1, 22, -71), windows(7, 1, 22, -46),
    shape("M-130 -44H134L104 2H-108Z", "navy"), shape("M-115 -13H114L104 2H-108Z", "coral"), each(-3, 3, function(i) return svg.circle(i * 28, -28, 5, "cream", FLAT) end) }
end)
add("buoy", 36, 48, function() return { shape("M-13 -6L-6 -36H6L13 -6Z", "coral"), patch("M-8 -16L-6 -25H6L8 -16Z", "paper"), box(-17, -8, 34, 9, "paper", 4), disc(0, -40, 5, "saffron") } end)
add("rocks", 80, 48, function()
  return { shape("M-34 0L-26 -32 -4 -46 18 -34 26 0Z", STONE), patch("M2 -2L6 -37 17 -32 23 -2Z", darker(STONE)), shape("M10 2L16 -16 32 -20 40 2Z", lighter(STONE)) }
end)
add("stack", 110, 160, function()
  return { shape("M-50 0L-38 -60 -30 -132 16 -144 32 -76 50 0Z", STONE), patch("M12 -2L8 -138 15 -140 30 -75 47 -2Z", darker(STONE)),
    shape("M-34 -126Q-20 -160 20 -144L22 -126Q0 -116 -34 -126Z", LEAF), line("M-32 -64h26M-20 -32h24M-22 -98h20", darker(STONE), 2) }
end)
add("cave", 140, 95, function()
  return { shape("M-68 0L-54 -56 -20 -90 28 -84 58 -48 68 0Z", STONE), shape("M-46 -62L-20 -92 30 -86 46 -64Q0 -76 -46 -62Z", LEAF), arched(0, 0, 52, 54, "navy"), disc(36, -34, 5, "#FFE27A") }
end)
add("stones", 140, 90, function()
  return { box(-66, -54, 22, 50, STONE, 8), box(46, -48, 20, 46, STONE, 8), box(-30, -64, 20, 64, STONE, 4), box(10, -64, 20, 64, STONE, 4), box(-38, -82, 76, 20, lighter(STONE), 6) }
end)
add("shell", 36, 28, function() return { svg.star(0, -12, 16, 7, 5, pick { "coral", "saffron", "rose" }, THIN) } end)
add("crates", 62, 54, function()
  local function crate(x, y) return { box(x, y, 26, 26, "#E0AC6E"), line(("M%d %dl22 22"):format(x + 2, y + 2), "wood", 2) } end
  return { crate(-28, -26), crate(1, -26), crate(-14, -52) }
end)
add("barrels", 54, 36, function()
  return each(0, 1, function(i) return at(i * 25 - 13, i * 4 - 3, { box(-12, -30, 24, 30, TIMBER, 8), line("M-11 -21h22M-11 -9h22", "ink", 2) }) end)
end)

-- Fields and gardens

local function tree(color, fruit)
  return { box(-5, -30, 10, 30, "wood"), shape("M-20 -24a18 18 0 0 1 -8 -32a24 24 0 0 1 46 -14a24 24 0 0 1 4 46Z", color),
    line("M-18 -58q4 -14 18 -14", lighter(color), 5), fruit and each(1, 4, function(i) return svg.circle(i * 11 - 26, -38 - i % 2 * 14, 4, fruit, FLAT) end) or "" }
end

add("tree", 70, 84, function() return tree(pick { LEAF, "#3E9E63", "#6DC35F" }) end)
add("blossom", 70, 84, function() return tree("#FFA9BE", "paper") end)
add("orchard", 150, 100, function() return { at(0, -16, tree(LEAF, "coral")), at(-44, 0, tree("#6DC35F", "coral")), at(44, 2, tree("#6DC35F", "saffron")) } end)
add("poplar", 40, 105, function() return { box(-4, -16, 8, 16, "wood"), shape("M0 -104Q22 -62 17 -30Q12 -12 0 -12T-17 -30Q-22 -62 0 -104Z", "#379A66"), line("M-5 -72q-5 16 -4 32", "#6DC38A", 4) } end)
add("pine", 64, 105, function() return { box(-5, -16, 10, 16, "wood"), each(0, 2, function(i) return cone(62 - i * 13, -14 - i * 24, 42, "#2F9470") end) } end)
add("bush", 48, 30, function() return { shape("M-20 0a12 12 0 0 1 4 -20a15 15 0 0 1 28 -2a13 13 0 0 1 8 22Z", "#5DBB6A"), svg.circle(-4, -14, 3, "rose", FLAT), svg.circle(9, -9, 3, "paper", FLAT) } end)
add("flowers", 44, 22, function()
  local color = pick { "paper", "coral", "saffron", "rose" }
  return each(-1, 1, function(i) return at(i * 14, i % 2 * 6 - 4, { line("M0 0v-10", "#2F8F55", 2), svg.circle(0, -12, 5.5, color, FLAT), svg.circle(0, -12, 2, "wood", FLAT) }) end)
end)
add("reeds", 34, 28, function() return line("M0 0V-26M-5 0Q-6 -14 -14 -20M5 0Q6 -14 14 -20", "#4C9A5C") end)
add("fence", 76, 28, function() return { beam("M-34 -16H34", "paper", 3), each(-1, 2, function(i) return beam(("M%d 0v-24"):format(i * 19 - 10), "paper", 3) end) } end)
add("sheep", 50, 36, function()
  return { line("M-9 0v-10M8 0v-10", "ink", 4), svg.cog(0, -19, 16, 14, 9, "white", { width = 2.5 }), svg.ellipse(17, -22, 8, 7, "navy", THIN), svg.circle(19, -24, 1.5, "white", FLAT) }
end)
add("haystack", 76, 70, function() return { line("M0 -56v-14"), shape("M-36 0Q-34 -58 0 -60T36 0Z", "#F4CE5E"), line("M-18 -34l-4 16M2 -44v14M16 -26l3 16M-4 -18v12", "#C99A35", 2) } end)
add("cart", 110, 76, function()
  return { beam("M30 -26L56 -8", "wood", 3), shape("M-44 -42Q-40 -76 -6 -74T34 -42Z", "#F4CE5E"), box(-48, -44, 86, 22, "teal"), disc(-6, -17, 17, TIMBER), spokes(-6, -17, 16, 6, "ink", 2) }
end)
add("scarecrow", 70, 100, function()
  return { beam("M0 0V-60M-32 -56H32", TIMBER, 3), shape("M-24 -62H24V-50H13L15 -24H-15L-13 -50H-24Z", "coral"), disc(0, -73, 11, "cream"), shape("M-20 -78L-8 -84 0 -100 8 -84 20 -78Z", "plum") }
end)
add("maze", 150, 100, function()
  return { svg.rect(-68, -88, 136, 82, 6, "sand", FLAT), beam("M-12 -8H-66V-88H66V-8H14M-42 -30V-66H10M42 -66V-30H-16V-46H18", "#379A66", 9) }
end)
add("fountain", 110, 90, function()
  return { svg.ellipse(0, -16, 52, 22, "sand", LINE), svg.ellipse(0, -19, 41, 14, "sky", THIN), box(-6, -54, 12, 36, "sand"), shape("M-24 -58H24Q18 -44 0 -44T-24 -58Z", "sand"),
    line("M0 -60V-86M0 -78Q-26 -96 -34 -36M0 -78Q26 -96 34 -36", "#DDF4FF", 4) }
end)

-- Streets and the fair

local function lamp() return { line("M0 0V-52M-7 0H7", "ink", 5), shape("M-6 -50L-9 -68H9L6 -50Z", "#FFE27A"), cone(24, -68, 10, "navy") } end

add("lamp", 26, 78, lamp)
add("lamps", 150, 135, function() return { at(0, -8, house(70)), at(-58, 0, lamp(), 1.3), at(58, 0, lamp(), 1.3) } end)
add("board", 96, 90, function()
  return { beam("M-32 0V-30M32 0V-30", "wood", 4), box(-42, -74, 84, 50, TIMBER), hipped(98, -74, 14, "track"),
    each(-1, 1, function(i) return svg.rect(i * 25 - 9, -66 + i % 2 * 7, 19, 26, 1, WALLS[i + 2], THIN) end) }
end)
add("stall", 100, 90, function()
  return { beam("M-38 -20V-62M38 -20V-62", TIMBER, 3), each(-2, 2, function(i) return svg.circle(i * 13, -31, 6.5, pick(CLOTHS), THIN) end), box(-43, -28, 86, 28, TIMBER),
    line("M-40 -14H40", "wood", 2), canopy(76, -88, 100, -62, 7, pick(CLOTHS)) }
end)
add("booth", 72, 120, function()
  local color = pick(CLOTHS)
  return { wall(52, 62, color), arched(0, -24, 28, 30, GLASS), box(-21, -26, 42, 6, "paper"), canopy(2, -98, 72, -64, 5, color), pennant(0, -98, "saffron") }
end)

local function tent(w, h, count)
  local color = pick(CLOTHS)
  return { canopy(w * 0.8, -h * 0.48, w * 0.88, -6, count, color), svg.polygon({ -w * 0.13, 1, 0, -h * 0.4, w * 0.13, 1 }, GLASS, THIN),
    canopy(2, -h, w, -h * 0.5, count, color), pennant(0, -h, "saffron") }
end

add("tent", 104, 118, function() return tent(104, 94, 5) end)
add("big_top", 210, 185, function() return tent(210, 160, 9) end)
add("bandstand", 130, 135, function()
  return { beam("M-46 -16V-74M-16 -16V-74M16 -16V-74M46 -16V-74", "paper", 4), box(-56, -20, 112, 20, "rose"), line("M-46 -36H46", "ink", 2),
    shape("M-64 -72Q-22 -86 0 -122Q22 -86 64 -72Z", "teal"), disc(0, -125, 6, "saffron") }
end)
add("carousel", 160, 160, function()
  return { box(-14, -84, 28, 70, "#9B6BD0"), each(0, 3, function(i)
    return at(i * 36 - 54, i % 2 * -10, { beam("M0 -10V-80", "brass", 2), svg.path("M-13 -28V-44H4L8 -55 18 -48 12 -42V-28H7V-34H-8V-28Z", WALLS[i + 1], THIN) })
  end), box(-74, -16, 148, 16, "saffron", 6), canopy(2, -136, 160, -86, 9, "coral"), pennant(0, -136, "teal") }
end)
add("ferris_wheel", 220, 250, function()
  return { spokes(0, -140, 90, 8, "paper", 4), beam(svg.arc(0, -140, 90, 0, 359.5), "coral", 5), beam("M-50 -4L0 -140 50 -4", "paper", 7), disc(0, -140, 13, "saffron"),
    each(1, 8, function(i)
      local x, y = svg.polar(0, -140, 90, i * 45 + 22)
      return at(x, y, { shape("M-14 4Q0 -12 14 4Z", "paper"), shape("M-15 12H15Q14 28 0 28T-15 12Z", CLOTHS[i % 5 + 1]), line("M-11 4v8M11 4v8", "ink", 2) })
    end), box(-66, -12, 132, 12, "teal") }
end)
add("helter_skelter", 100, 215, function()
  return { shape("M-38 0L-20 -150H20L38 0Z", "paper"), beam("M-26 -132Q0 -108 30 -112M-34 -88Q0 -62 37 -68M-41 -42Q0 -10 52 -10", "coral", 10),
    canopy(2, -192, 62, -152, 5, "teal"), pennant(0, -192, "saffron"), arched(-14, 0, 15, 22, GLASS) }
end)
add("striker", 70, 165, function()
  return { box(-11, -138, 22, 128, "paper"), each(1, 5, function(i) return svg.rect(-9, -i * 24 - 14, 18, 12, 0, CLOTHS[i], FLAT) end), disc(0, -148, 15, "saffron"), box(-28, -14, 56, 14, "coral") }
end)
add("balloons", 50, 80, function()
  return each(-1, 1, function(i) return { line(("M0 0L%d -46"):format(i * 14), "ink", 1.5), svg.ellipse(i * 14, -66 + i % 2 * 12, 10, 13, pick(CLOTHS), THIN) } end)
end)
add("bell", 110, 125, function()
  return { beam("M-38 -2V-92M38 -2V-92", "wood", 6), disc(0, -26, 6, "wood"), shape("M-29 -30Q-19 -40 -18 -62Q-16 -84 0 -84T18 -62Q19 -40 29 -30Z", "#E3A94A"),
    line("M-9 -68v20", "cream", 4), hipped(110, -90, 28, "teal") }
end)

-- Clockwork

add("cog", 44, 40, function() return cog(0, -20, 20, pick { "brass", "bronze", STONE }) end)
add("gears", 150, 140, function() return { cog(40, -102, 32, "bronze"), cog(-18, -60, 54, "brass"), cog(50, -34, 24, STONE), shape("M-48 0L-18 -60 12 0Z", "#3F7F68"), disc(-18, -60, 7, "cream") } end)
add("tank", 110, 125, function()
  return { beam("M30 -70H50V0", STONE, 6), wall(80, 84, "bronze"), shape("M-40 -84Q-36 -118 0 -118T40 -84Z", "#5FA184"), line("M-39 -62H39M-39 -20H39", "ink", 2), disc(-8, -42, 13, "paper"), line("M-8 -42l6 -7", "coral") }
end)
add("pendulum", 110, 185, function()
  return { wall(90, 140, "#5FA184"), cone(110, -140, 42, "brass"), arched(0, -8, 60, 120, "navy"), line("M0 -122L12 -42", "brass", 4), disc(12, -38, 15, "saffron") }
end)

--- A district's clock tower; its hands stand at `hour`.
function props.clock(style, hour)
  local function hand(degrees, length, width) return line(("M0 -218L%g %g"):format(svg.polar(0, -218, length, degrees)), "ink", width) end
  return {
    each(0, 1, function(i) return at(i * 124 - 62, 0, { wall(64, 68, style.wall), hipped(76, -68, 28, style.roof), windows(1, 2, 0, -14) }) end),
    wall(88, 166, style.wall), style.stripes and { box(-44, -92, 88, 26, style.roof), box(-44, -146, 88, 26, style.roof) } or "",
    arched(0, 0, 38, 56, "wood"), arched(-16, -96, 14, 34, GLASS), arched(16, -96, 14, 34, GLASS),
    wall(118, 112, style.wall, -162), box(-66, -168, 132, 12, "paper"), cone(138, -276, 74, style.roof), box(-68, -282, 136, 12, "paper"), disc(0, -352, 8, "saffron"),
    disc(0, -218, 49, "brass"), disc(0, -218, 41, "#FFFDF5"),
    each(1, 12, function(i)
      local x, y = svg.polar(0, -218, 34, i * 30)
      return svg.circle(x, y, i % 3 == 0 and 3 or 1.8, "ink", FLAT)
    end),
    hand(hour * 30, 20, 6), hand(hour % 1 * 360, 31, 4), svg.circle(0, -218, 5, "coral", THIN),
  }
end

props.GLASS = GLASS

return props
