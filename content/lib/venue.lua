-- The parts of a sports ground. Each is a shape that runs along x, stands on y = 0 and faces -z; place them, merge
-- them and finish with `:scenery{}`. `venue.arena` is a whole ground round an empty field. See docs/drawing.md.
local shapes = require "lib.shapes"
local lettering = require "lib.lettering"
local town = require "lib.town"
local C = require("lib.theme").color

local venue = {}

--- The width of a running lane, and the step between flat layers that keeps them from flickering.
venue.LANE, venue.LIFT = 0.122, 0.0006

local NO_SHADOW = { shadow = false }
local CLOTH = { material = "Materials/Cloth", shadow = false }
local FESTIVE = { C.coral, C.saffron, C.teal, C.paper }
local SHIRTS = { C.coral, C.saffron, C.teal, C.paper, C.sky, "#8A5CC4" }
local SKINS = { "#F8D5AC", "#F8D5AC", "#EDBC8C", "#C98F5F" }
local TERRACE, TERRACE_STEP = "#343B6B", "#454D85"

-- Ground -----------------------------------------------------------------------------------------------------------

--- A level rectangle: { size = { x, z }, color, layer }. Layer 0 is at y = 0; what lies under it goes below.
function venue.patch(o)
  return shapes.quad{ size = o.size }:flat():move(0, (o.layer or 0) * venue.LIFT, 0):color(o.color):look(NO_SHADOW)
end

--- Mown grass just under y = 0: { size = { x, z }, stripe (width), color }.
function venue.turf(o)
  local stripes, color = {}, o.color or C.turf
  local count = math.ceil(o.size[1] / (o.stripe or 0.5))
  local width = o.size[1] / count
  for i = 1, count do
    stripes[i] = venue.patch{ size = { width, o.size[2] }, layer = -1, color = shapes.mix(color, "#C8F08A", i % 2 * 0.13) }
        :move((i - 0.5) * width - o.size[1] / 2, 0, 0)
  end
  return shapes.merge(stripes)
end

--- A painted line through { x, z } points: { ..., width, color }.
function venue.line(o)
  return lettering.stroke(o, o.width or 0.007):flat():move(0, venue.LIFT, 0):color(o.color or C.paper):look(NO_SHADOW)
end

--- Painted text, its top toward +z: { text, height, color }.
function venue.marking(o)
  return lettering.text(o):flat():move(0, venue.LIFT, 0):color(o.color or C.paper):look(NO_SHADOW)
end

--- A straight from x = 0 to `length`, centred on z = 0, with its start, finish and lane numbers.
--- { length, lanes, lane (width), run_off (beyond each end) }
function venue.track(o)
  local lanes, lane, run_off = o.lanes or 8, o.lane or venue.LANE, o.run_off or 1
  local half = lanes * lane / 2
  local parts = {
    venue.patch{ size = { o.length + 2 * run_off, 2 * half + 0.08 }, color = C.track }:move(o.length / 2, 0, 0),
    venue.line{ { 0, -half }, { 0, half }, width = 0.012 },
  }
  for i = 0, lanes do
    parts[#parts + 1] = venue.line{ { -run_off, i * lane - half }, { o.length + run_off, i * lane - half } }
  end
  for i = 1, lanes do
    local number = venue.marking{ tostring(i), height = lane * 0.7 }:rotate(0, 90, 0):move(0, 0, (i - 0.5) * lane - half)
    parts[#parts + 1] = { number:move(0.12, 0, 0), number:move(o.length - 0.12, 0, 0) }
  end
  local check = lane / 4
  for i = 0, lanes * 8 - 1 do
    local row, column = i // 2, i % 2
    parts[#parts + 1] = venue.patch{ size = { check, check }, layer = 2, color = (row + column) % 2 == 0 and C.paper or C.ink }
        :move(o.length + (column + 0.5) * check, 0, (row + 0.5) * check - half)
  end
  return shapes.merge(parts)
end

local LIGHT_LANE = "#E16646"

--- A running oval round the origin, its straights along x: { straight, radius (of the inner edge), lanes, lane }.
function venue.oval(o)
  local lanes, lane = o.lanes or 8, o.lane or venue.LANE
  local function band(inner, outer, layer, color)
    local bend = shapes.disc{ inner = inner, radius = outer, from = -90, to = 90, segments = 48 }:move(o.straight / 2, 0, 0)
    local straight = shapes.quad{ size = { o.straight, outer - inner } }:move(0, (inner + outer) / 2, 0)
    return (bend + straight):flat():around(2):move(0, layer * venue.LIFT, 0):color(color)
  end
  local parts = { band(o.radius - 0.04, o.radius, 0, C.track) }
  for i = 0, lanes do
    local inner = o.radius + i * lane
    parts[#parts + 1] = band(inner, inner + (i < lanes and lane or 0.04), 0, i % 2 == 0 and LIGHT_LANE or C.track)
  end
  for i = 0, lanes do parts[#parts + 1] = band(o.radius + i * lane - 0.0035, o.radius + i * lane + 0.0035, 1, C.paper) end
  return shapes.merge(parts):look(NO_SHADOW)
end

-- Round the field ----------------------------------------------------------------------------------------------------

local BOARD_STYLES = {
  { C.teal, C.ink }, { C.paper, C.ink }, { C.saffron, C.ink }, { C.plum, C.paper }, { C.coral, C.ink }, { C.paper, C.ink },
}

--- A row of lettered boards: { length, height, words }.
function venue.boards(o)
  local words, height = o.words or { "MIRENZA", "KELVARO" }, o.height or 0.085
  local count = math.max(1, math.floor(o.length / (height * 3.8)))
  local width, texts = o.length / count, {}
  for i, word in ipairs(words) do
    local function text(coarse) return lettering.text{ word, height = height * 0.46, width = width * 0.84, coarse = coarse } end
    texts[i] = text(false):detail(text(true)):move(0, height / 2, -0.009)
  end
  local parts = { shapes.box{ size = { o.length, height, 0.012 } }:move(0, height / 2, 0):color(C.ink):outline(0) }
  for i = 0, count - 1 do
    local style = BOARD_STYLES[i % #BOARD_STYLES + 1]
    local face = shapes.quad{ size = { width - 0.005, height - 0.009 } }:move(0, height / 2, -0.0075):color(style[1])
    parts[#parts + 1] = (face + texts[i % #texts + 1]:color(style[2])):unshaded():move((i + 0.5) * width - o.length / 2, 0, 0)
  end
  return shapes.merge(parts):look(NO_SHADOW)
end

--- A cut-out that the crowd material turns to the camera: x goes into u, and v lifts a layer toward the viewer.
--- A sliver of its width stays, or the triangles would be dropped as empty.
local function cut_out(shape, layer)
  return shape:each(function(v) v[7], v[8], v[1] = v[1], layer * 0.0012, v[1] * 0.01 end)
end

local function circle(radius, y, sides)
  local points = {}
  for i = 1, sides do points[i] = { radius * math.sin(2 * math.pi * i / sides), y + radius * math.cos(2 * math.pi * i / sides) } end
  return shapes.polygon(points)
end

local FAN = {
  body = cut_out(shapes.polygon{ { -0.02, -0.012 }, { 0.02, -0.012 }, { 0.02, 0.024 }, { 0.01, 0.037 }, { -0.01, 0.037 }, { -0.02, 0.024 } }
    :detail(shapes.polygon{ { -0.023, -0.012 }, { 0.023, -0.012 }, { 0.016, 0.036 }, { -0.016, 0.036 } }), 0),
  head = cut_out(circle(0.0165, 0.05, 10):detail(circle(0.0175, 0.05, 6)), 1),
  eyes = cut_out(shapes.quad{ size = { 0.0032, 0.005 } }:move(0.006, 0.05, 0):mirrored(), 2):color(C.ink):detail(),
  hats = {
    cut_out(shapes.polygon{ { -0.017, 0.058 }, { 0.017, 0.058 }, { 0, 0.08 } }, 2),
    cut_out(shapes.polygon{ { -0.018, 0.057 }, { 0.018, 0.057 }, { 0.01, 0.07 }, { -0.01, 0.07 } }, 2),
  },
}

--- A row of spectators, each bobbing in a time of their own: { length, seed }.
function venue.crowd(o)
  local roll, fans = town.dice(o.seed), {}
  local count = math.max(1, math.floor(o.length / 0.062))
  for i = 1, count do
    fans[i] = roll() < 0.93 and shapes.merge{
      FAN.body:color(roll(SHIRTS)), FAN.head:color(roll(SKINS)), FAN.eyes, roll() < 0.3 and roll(FAN.hats):color(roll(SHIRTS)):detail(),
    }:move((i - roll(0.35, 0.65)) * o.length / count - o.length / 2, 0, 0):sway{ 0, roll{ 0.2, 0.35, 0.5, 1 }, 0, roll() }
  end
  return shapes.merge(fans):look{ material = "Materials/Crowd", shadow = false }
end

--- Pennants on a string that sags between two points: { from, to, sag, size }.
function venue.bunting(o)
  local from, to, size = o.from, o.to, o.size or 0.06
  local dx, dy, dz = to[1] - from[1], to[2] - from[2], to[3] - from[3]
  local length = math.sqrt(dx * dx + dz * dz)
  local count, sag = math.max(2, math.floor(length / (size * 1.35))), o.sag or length * 0.07
  local function height(x) return x / length * (dy - 4 * sag * (1 - x / length)) end
  local function pennant(inset, z)
    local half = size / 2 - inset * 1.6
    return shapes.polygon{ { -half, -inset }, { half, -inset }, { 0, -size * 1.05 + inset * 2.3 } }:move(0, 0, z)
  end
  local parts, cord = {}, {}
  for i = 1, count do
    local x = (i - 0.5) * length / count
    local face = pennant(size * 0.055, -0.001):color(FESTIVE[i % #FESTIVE + 1])
    parts[i] = shapes.merge{ pennant(0, 0):color(C.ink):two_sided():detail(), face, face:scale(1, 1, -1) }:unshaded()
        :sway(function(_, y) return { y / size * 0.3, 0, y / size, i * 0.17 } end)
        :rotate(0, 0, math.deg(math.atan(height(x + 0.01) - height(x), 0.01))):move(x, height(x), 0)
  end
  for i = 0, 8 do cord[i + 1] = { length * i / 8, height(length * i / 8), 0 } end
  cord.radius, cord.sides = size * 0.04, 3
  parts[#parts + 1] = shapes.sweep(cord):color(C.ink):outline(0)
  return shapes.merge(parts):rotate(0, math.deg(math.atan(-dz, dx)), 0):move(from):look(CLOTH)
end

--- The cloth of a flag, its hoist at the origin and with texture coordinates: { width, phase }.
function venue.flag_cloth(o)
  local width = o.width or 0.18
  return shapes.quad{ size = { width, width * 2 / 3 }, columns = 5 }:move(width / 2, -width / 3, 0)
      :sway(function(x) return { 0, x / width * 0.35, x / width, (o.phase or 0) - x / width * 0.8 } end):two_sided()
end

--- A pole with a brass ball; with `color` it flies a striped flag. { height, color, width, phase }
function venue.flag(o)
  local height, width = o.height or 0.5, o.width or 0.18
  local parts = {
    shapes.cylinder{ radius = 0.006, height = height, segments = 5 }:move(0, height / 2, 0):color(C.paper):outline(0.6),
    shapes.sphere{ radius = 0.013, segments = 6, rings = 4 }:move(0, height, 0):color(C.brass):outline(0.6):detail(),
  }
  for i, color in ipairs(o.color and { o.color, C.paper, o.color } or {}) do
    parts[#parts + 1] = venue.flag_cloth(o):scale(1, 1 / 3, 1):move(0.006, height - 0.02 - (i - 1) * width * 2 / 9, 0)
        :color(color):unshaded():look(CLOTH)
  end
  return shapes.merge(parts):look(NO_SHADOW)
end

--- A prop of `shape`, which it takes over, as a node of its own that fades as the camera comes near it, so that a shot
--- that swings past it never fills its picture with it: { name, position, faded_at, whole_from } (world units from the
--- eye to its bounds). The node is tagged "FadingProp".
function venue.fading_prop(shape, o)
  local FADING = { ["Materials/Cloth"] = "Materials/ClothFading" }
  for _, part in ipairs(shape) do
    local look = part.look or {}
    part.look = { material = FADING[look.material] or "Materials/SceneryFading", shadow = false }
  end
  local prop = shape:scenery{ name = o.name, cell = false }
  prop.position, prop.tag = o.position, "FadingProp"
  prop.components = { { type = "NearCameraFade", m_FadedAt = o.faded_at, m_WholeFrom = o.whole_from } }
  return prop
end

local RISE, TREAD, PARAPET, AISLE = 0.07, 0.1, 0.085, 0.09

local function terraces(length, rows)
  local top, back = PARAPET + rows * RISE + 0.04, rows * TREAD
  local parts = { shapes.box{ size = { length, top, 0.03 } }:move(0, top / 2, back + 0.015):color(TERRACE) }
  for row = 0, rows - 1 do
    local y = PARAPET + row * RISE
    parts[#parts + 1] = shapes.box{ size = { length, y, TREAD } }:move(0, y / 2, (row + 0.5) * TREAD):outline(0):color(TERRACE)
    parts[#parts + 1] = shapes.quad{ size = { length, TREAD } }:flat():move(0, y + 0.001, (row + 0.5) * TREAD):color(TERRACE_STEP)
    parts[#parts + 1] = shapes.quad{ size = { length, 0.009 } }:move(0, y - 0.0045, row * TREAD - 0.001):color(TERRACE_STEP):unshaded()
  end
  parts[#parts + 1] = shapes.box{ size = { length, 0.016, 0.045 } }:move(0, top, back + 0.015):color(C.saffron)
  return shapes.merge(parts), top, back
end

--- A grandstand with its front at z = 0: terraces, crowd, aisles, and flags and bunting along the top.
--- { length, rows, seed, joined (another stand follows, and brings the last flag) }
function venue.stand(o)
  local rows, seed = o.rows or 6, o.seed or 1
  local bays = math.max(1, math.floor(o.length / 1.3 + 0.5))
  local width, parts = o.length / bays, {}
  local structure, top, back = terraces(o.length, rows)
  for bay = 0, bays do
    local left = bay * width - o.length / 2
    if bay == bays and o.joined then break end
    parts[#parts + 1] = venue.flag{ height = 0.36, color = SHIRTS[bay % 3 + 1], phase = bay * 0.3 }:move(left, top, back)
    if bay == bays then break end
    parts[#parts + 1] = venue.bunting{ from = { left, top + 0.19, back }, to = { left + width, top + 0.19, back } }
    for row = 0, rows - 1 do
      local y, z = PARAPET + row * RISE, row * TREAD
      parts[#parts + 1] = venue.crowd{ length = width - AISLE, seed = seed * 1000 + bay * 20 + row }
          :move(left + width / 2, y + 0.004, z + TREAD * 0.45)
      parts[#parts + 1] = bay > 0 and shapes.box{ size = { AISLE * 0.8, RISE / 2, TREAD / 2 } }
          :move(left, y + RISE / 4, z + TREAD * 0.75):color "#6A73B0":outline(0):detail()
    end
  end
  return (structure + shapes.merge(parts)):look(NO_SHADOW)
end

--- The big screen on its legs, showing what the performance preset feeds it: { width, height (of its lower edge) }.
function venue.big_screen(o)
  local width, above = o.width or 1, o.height or 0.8
  local middle = above + width * 0.375
  local frame = shapes.box{ size = { width * 1.08, width * 0.83, 0.06 }, round = 0.03 }:move(0, middle, 0.031):color(C.saffron)
  local legs = shapes.box{ size = { 0.05, above, 0.05 } }:move(width * 0.35, above / 2, 0.04):mirrored():color(TERRACE)
  local picture = shapes.quad{ size = { width, width * 0.75 } }:move(0, middle, -0.002)
  return (frame + legs):look(NO_SHADOW) + picture:look{ material = "Materials/BigScreen", shadow = false }
end

-- Whole places -----------------------------------------------------------------------------------------------------

--- The node with the sun and the sky. { sun = Euler degrees, light, shade, atmosphere = { zenith, horizon, ... } }
function venue.sky(o)
  o = o or {}
  return { name = "Sky", rotation = o.sun or { 64, 35, 0 }, components = {
    { type = "Light", m_Color = o.light, m_ShadeColor = o.shade },
    { type = "Sky", atmosphere = o.atmosphere },
  } }
end

--- Everything round a field of `size = { x, z }` centred on the origin, as a template node: boards, stands, the town,
--- hills, harbour and sky. `field` is the shape that lies in it, on the turf.
--- Options: `position`, `rows`, `seed`, `words`, `sky`, `turf = false`, `cell` (the size of its pieces of ground, 2.5 by
--- default; a large field takes larger ones), `open = { east = true }` to leave out the stand of a side (north is +z,
--- east +x), and `unboarded = { south = true }` to leave out its boards too, where a camera stands beyond them.
function venue.arena(o)
  local x, z, seed = o.size[1], o.size[2], o.seed or 1
  local near = { o.turf ~= false and venue.turf{ size = { x + 0.2, z + 0.2 } }, o.field or false }
  local far = {}
  for i, side in ipairs{ "north", "east", "south", "west" } do
    local length, away = i % 2 == 1 and x or z, (i % 2 == 1 and z or x) / 2
    local function place(shape, distance, along) return shape:move(along or 0, 0, away + distance):rotate(0, (i - 1) * 90, 0) end
    near[#near + 1] = {
      not (o.unboarded and o.unboarded[side]) and place(venue.boards{ length = length, words = o.words }, 0),
      not (o.open and o.open[side]) and place(venue.stand{ length = length, rows = o.rows, seed = seed + i }, 0.06),
      place(town.tree{ height = 0.75 }, 0.3, length / 2 + 0.35):look(NO_SHADOW),
      place(venue.patch{ size = { length + 12, 6 }, layer = -4 - i, color = "#F3DFB2" }, 3.05),
    }
    far[#far + 1] = {
      place(town.street{ length = length + 5, seed = seed + i }, 3.2),
      place((i % 2 == 1 and town.clock_tower or town.lighthouse){ height = 3.1 }, 5, length * 0.12),
    }
  end
  local radius = math.max(x, z) / 2 + 30
  local sea = shapes.disc{ radius = 900, inner = math.max(x, z) / 2 + 9, segments = 24 }:flat():move(0, -0.12, 0)
  local shore = shapes.disc{ radius = math.max(x, z) * 0.71 + 10, inner = math.min(x, z) / 2, segments = 32 }
      :flat():move(0, -0.05, 0):color "#8CCB7A"
  return { name = o.name or "Arena", position = o.position, children = {
    shapes.merge(near):scenery{ name = "Ground", cell = o.cell or 2.5 },
    shapes.merge(far):look{ material = "Materials/Town", shadow = false }:scenery{ name = "Town", cell = 6 },
    shapes.merge{ town.horizon{ radius = radius, seed = seed, sea = { 75, 135 } }, shore:look(NO_SHADOW),
      sea:look{ material = "Materials/Sea", shadow = false } }:scenery{ name = "Horizon", cell = false },
    venue.sky(o.sky),
  } }
end

--- Adds to `assets` what a sport puts into its stadium: the nodes of `o`, and these. { sport ("Ath10n"),
--- boss = { position, rotation }, and lists of nodes: objects, guide_marks, flags }
function venue.add_stadium_root(assets, o)
  local name = "StadiumRoot_" .. o.sport:lower() .. "01"
  assets["Prefabs/Stadium/" .. name] = { type = "Template", root = { name = name,
    components = { { type = "StadiumRoot", m_ObjectRoot = "Objects", m_ArInfoRoot = "GuideMarks", m_PosBossEvent = "BossSpot", m_FlagRoot = "Flags" } },
    children = {
      { name = "Objects", children = o.objects }, { name = "GuideMarks", children = o.guide_marks },
      { name = "BossSpot", position = o.boss.position, rotation = o.boss.rotation }, { name = "Flags", children = o.flags },
      table.unpack(o),
    } } }
end

return venue
