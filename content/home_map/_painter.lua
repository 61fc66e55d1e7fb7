-- Paints a district: free in the sun, or held by the guild in a dusk that never ends.
local geometry = require "home_map._geometry"
local props = require "home_map._props"
local svg = require "lib.svg"
local theme = require "lib.theme"

--- All of a map that can be scrolled into view.
local painter = { WIDTH = 2176, HEIGHT = 2560 }

local FLAT = svg.FLAT
local LAMPLIGHT, GUILD, HAZE = "#FFE066", "#1F8A62", "#6B5BD0"
local FREE_HOUR = 10.15

local function everywhere(fill, opacity)
  return svg.rect(-painter.WIDTH / 2, -painter.HEIGHT / 2, painter.WIDTH, painter.HEIGHT, 0, fill, { stroke = false, opacity = opacity })
end

local function pattern(id, w, h, shapes, turn)
  return svg.element("pattern", { id = id, width = w, height = h, patternUnits = "userSpaceOnUse", patternTransform = turn and ("rotate(%d)"):format(turn) }, shapes)
end

function painter.wave(x, y) return svg.line(("M%d %dq9 -9 18 0t18 0t18 0"):format(x, y), "white", 3.5, { opacity = 0.45 }) end

local function patterns()
  local function stone(x, y) return svg.rect(x, y, 20, 11, 5, "ink", { stroke = false, opacity = 0.07 }) end
  local function tuft(x, y) return svg.line(("M%d %dl-4 -8M%d %dl4 -9"):format(x, y, x + 4, y), "ink", 2.5, { opacity = 0.13 }) end
  return svg.element("defs", {}, {
    pattern("cobbles", 120, 96, { stone(6, 8), stone(30, 8), stone(18, 23), stone(72, 54), stone(96, 54), stone(84, 69), stone(20, 74), stone(84, 14) }),
    pattern("grass", 190, 170, { tuft(20, 30), tuft(110, 60), tuft(60, 120), tuft(160, 150), svg.ellipse(140, 22, 26, 9, "white", { stroke = false, opacity = 0.12 }) }),
    pattern("field", 40, 26, svg.rect(0, 0, 40, 9, 0, "ink", { stroke = false, opacity = 0.13 }), -9),
    pattern("pond", 256, 200, { painter.wave(30, 40), painter.wave(160, 110), painter.wave(60, 170) }),
  })
end

local function textured(d, color, texture, style) return { svg.path(d, color, style or FLAT), svg.path(d, "url(#" .. texture .. ")", FLAT) } end

local function outline_of(patch, radius) return geometry.path(geometry.rounded(geometry.points(patch), radius)) end

local PATCHES = {
  grass = function(patch) return textured(outline_of(patch, 200), patch.color, "grass") end,
  cobbles = function(patch) return textured(outline_of(patch, 160), patch.color, "cobbles", { stroke = theme.mix(patch.color, "ink", 0.14), width = 5 }) end,
  field = function(patch) return textured(outline_of(patch, 26), patch.color, "field", { stroke = "#3E9E63", width = 10 }) end,
  pond = function(patch) return { svg.line(outline_of(patch, 200), "sand", 22), textured(outline_of(patch, 200), "sea", "pond", { width = 3 }) } end,
  terrace = function(patch, district)
    local d = outline_of(patch, 140)
    return { svg.group { y = 30, textured(d, district.bank, "cobbles", { width = 3 }) }, textured(d, patch.color, "grass", { width = 3 }) }
  end,
  dial = function(patch)
    local x, y, radius = table.unpack(patch)
    local edge = { stroke = theme.mix(patch.color, "ink", 0.35), width = 4 }
    return { svg.cog(x, y, radius, radius - 30, radius // 14, patch.color, edge), svg.circle(x, y, radius * 0.72, theme.mix(patch.color, "white", 0.25), edge),
      svg.rays(x, y, radius * 0.7, 12, patch.color) }
  end,
}

--- The streets and the ways between slots, each as { path data, width }.
local function roads_of(district)
  local roads = {}
  for _, street in ipairs(district.streets) do roads[#roads + 1] = { geometry.path(geometry.points(street), true), 28 } end
  for _, slot in ipairs(district.slots) do
    if slot.from then roads[#roads + 1] = { geometry.path({ slot.from.at, slot.at }, true), slot.main and 46 or 32 } end
    roads[#roads + 1] = { ("M%.1f %.1fh0.1"):format(slot.at[1], slot.at[2] + 6), 112, square = true }
  end
  return roads
end

local function paved(roads, edge, color)
  local edges, tops = {}, {}
  for i, road in ipairs(roads) do edges[i], tops[i] = svg.line(road[1], edge, road[2] + 8), svg.line(road[1], color, road[2]) end
  return { edges, tops }
end

--- Every road is first laid as a boardwalk, which the land then covers: what is left are the bridges.
local function boardwalks(roads)
  local planks = {}
  for i, road in ipairs(roads) do
    planks[i] = road.square and "" or svg.element("path", { d = road[1], fill = "none", stroke = theme.color.wood, stroke_width = road[2],
      stroke_dasharray = "2 11", stroke_linecap = "butt" })
  end
  return { paved(roads, "ink", "#E0AC6E"), planks }
end

local function terrain(district)
  local shallows, banks, tops, patches, roads = {}, {}, {}, {}, roads_of(district)
  for i, shore in ipairs(district.shores) do
    local d = geometry.path(shore)
    shallows[i] = svg.group { y = district.drop, svg.line(d, "white", 96, { opacity = 0.16 }), svg.line(d, "white", 30, { opacity = 0.5 }) }
    banks[i] = { svg.group { y = district.drop, svg.path(d, district.bank) } }
    for y = district.drop - 4, 0, -4 do
      table.insert(banks[i], svg.group { y = y, svg.path(d, theme.mix(district.bank, "ink", y % 32 < 8 and 0.16 or 0.02), FLAT) })
    end
    tops[i] = d
  end
  for i, patch in ipairs(district.patches) do patches[i] = PATCHES[patch.kind](patch, district) end
  local land = table.concat(tops)
  return { patterns(), district.sea and { everywhere(district.sea), everywhere("url(#pond)") } or "", shallows, banks, boardwalks(roads),
    svg.clip("land", svg.path(land, "white", FLAT)), svg.line(land, "ink", 8), textured(land, district.ground, "grass"),
    svg.group { clip = "land", patches, svg.line(land, "paper", 20, { opacity = 0.55 }), paved(roads, theme.mix(district.road, "ink", 0.4), district.road) } }
end

--- The shapes with every colour but the ink's seen in the district's evening light, and the windows lit.
local function at_dusk(shapes, district)
  local graded = { [props.GLASS] = LAMPLIGHT, ["#FFE27A"] = LAMPLIGHT, [theme.color.ink] = theme.color.ink,
    [district.road] = theme.mix(district.road, district.dusk, 0.6) }
  return (svg.element("g", {}, shapes):gsub('"(#%x%x%x%x%x%x)"', function(color)
    if not graded[color] then
      local function channel(at) return tonumber(color:sub(at, at + 1), 16) * tonumber(district.dusk:sub(at, at + 1), 16) // 255 end
      graded[color] = theme.mix(("#%02X%02X%02X"):format(channel(2), channel(4), channel(6)), HAZE, 0.04)
    end
    return '"' .. graded[color] .. '"'
  end))
end

local function guild_banner()
  return { svg.line("M0 0V-104M-20 -94H20", "ink", 5), svg.path("M-18 -94H18V-36L0 -48 -18 -36Z", GUILD, { width = 3 }),
    svg.cog(0, -72, 12, 9, 8, "brass", FLAT), svg.circle(0, -72, 4, GUILD, FLAT), svg.circle(0, -107, 5, "brass", { width = 2 }) }
end

--- Drawn large and shrunk, for a finer outline.
local function bunting(width, count) return svg.group { scale = 0.6, svg.bunting(width / 0.6, 0, 14, count) } end

local function pennants()
  return { svg.line("M-44 0V-74M44 0V-74", "ink", 4), svg.group { x = -44, y = -72, bunting(88, 4) } }
end

local function chains()
  local d = "M-62 -176L62 -132M62 -176L-62 -132"
  return { svg.line(d, "ink", 13), svg.line(d, "mist", 7, { dash = "8 11" }), svg.tube("M-12 -150v-10a12 12 0 0 1 24 0v10", "mist", 4),
    svg.rect(-23, -152, 46, 38, 7, "brass"), svg.circle(0, -137, 5, "ink", FLAT), svg.line("M0 -137v12"),
    svg.group { x = -112, guild_banner() }, svg.group { x = 112, guild_banner() } }
end

local function festoons()
  return { svg.group { x = -172, y = -70, rotate = -42, bunting(150, 5) }, svg.group { x = 62, y = -170, rotate = 42, bunting(150, 5) },
    svg.line("M-172 0V-72M173 0V-72", "ink", 4) }
end

--- `scenery` is what `_scenery.arrange` gave. Where the district has a water layer, the sea is left clear.
function painter.paint(district, scenery, held)
  local function look(shapes) return held and at_dusk(shapes, district) or shapes end
  local shadows, standing = {}, {}
  for i, item in ipairs(scenery) do
    local shapes
    if item.name == "clock" then
      shapes = svg.group { scale = district.clock.scale, look(props.clock(district.clock, held and district.clock.hour or FREE_HOUR)), held and chains() or festoons() }
    elseif not item.landmark and item.width >= 60 and item.width <= 110 and i % 7 == 0 then
      shapes = held and guild_banner() or pennants()
    else
      shapes = look(item.shapes)
    end
    if held and item.name == "lamp" then shapes = { svg.circle(0, -59, 30, LAMPLIGHT, { stroke = false, opacity = 0.3 }), shapes } end
    standing[i] = svg.group { x = item.x, y = item.y, shapes }
    shadows[i] = item.height > 30 and svg.ellipse(item.x + (item.afloat and 0 or 8), item.y, item.width * 0.56, 6 + item.width * 0.06,
      item.afloat and "white" or "ink", { stroke = false, opacity = item.afloat and 0.4 or 0.15 }) or ""
  end
  return svg.group { x = painter.WIDTH / 2, y = painter.HEIGHT / 2,
    held and district.water_layer and everywhere("#3A3FA8", 0.42) or "", look(terrain(district)), shadows, standing }
end

--- A small view of the district's skyline.
function painter.postcard(district, w, h)
  math.randomseed(district.area)
  local skyline, x, ground = {}, 14, h - 18
  for _, name in ipairs(district.landmarks) do
    local prop = props[name]
    local scale = prop and math.min(0.56, 74 / prop.height)
    if prop and x + prop.width * scale < w - 90 then
      skyline[#skyline + 1] = svg.group { x = x + prop.width * scale / 2, y = ground, scale = scale, prop.draw() }
      x = x + prop.width * scale + 4
    end
  end
  local id = "card" .. district.area
  return { svg.gradient(id .. "sky", { "#58BFF0", "#CDEFFF" }), svg.clip(id, svg.rect(2, 2, w - 4, h - 4, 20, "white", FLAT)),
    svg.group { clip = id, svg.rect(0, 0, w, h, 0, "url(#" .. id .. "sky)", FLAT), svg.rect(0, ground - 14, w, 40, 0, district.ground, FLAT), skyline,
      svg.group { x = w - 52, y = ground + 4, scale = 0.31, props.clock(district.clock, district.clock.hour) } },
    svg.rect(2, 2, w - 4, h - 4, 20, "none") }
end

return painter
