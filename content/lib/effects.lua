-- Particle effects in the toy style: flat cut-outs with ink edges that pop in and shrink away.
--
--   ["Prefabs/Effects/ef_chr_cmn_hit00"] = effects.impact{ color = theme.color.coral, scale = 1.5 }
--
-- A base effect is sized for an athlete 0.15 tall who stands at its origin and faces +z. Each takes `color` (one, or
-- a list to pick from), `scale`, `amount` (times as many particles), `loop`, `position`, `rotation`, `with` (more
-- emitters) and `ui = true` (for a canvas: canvas units, unscaled time). See docs/drawing.md.
local shapes = require "lib.shapes"
local C = require("lib.theme").color

local effects = {}

effects.FESTIVE = { C.coral, C.saffron, C.teal, C.paper, C.sky }

-- Particle shapes, about one unit across, white where the particle's colour shows ---------------------------------

local function radial(count, radius_at)
  local points = {}
  for i = 1, count do
    local angle, radius = 2 * math.pi * i / count, radius_at(i)
    points[i] = { radius * math.sin(angle), radius * math.cos(angle) }
  end
  return shapes.polygon(points)
end

local function inked(shape, x, y) return shape:color(C.ink) + shape:scale(x, y or x, 1) end
local function circle(radius) return radial(14, function() return radius end) end
local function spiked(points, inner) return radial(points * 2, function(i) return i % 2 == 0 and 0.5 or inner end) end

local function fading(shape, alpha_at) return shape:color(function(x, y) return { 1, 1, 1, alpha_at(x, y) } end) end

local SHAPES = {
  dot = circle(0.5),
  ball = inked(circle(0.5), 0.8),
  puff = circle(0.5):color "#D5D2E4" + circle(0.43):move(-0.035, 0.055, 0),
  star = inked(spiked(5, 0.26), 0.74),
  twinkle = spiked(4, 0.13),
  burst = inked(spiked(9, 0.3), 0.88) + spiked(9, 0.3):scale(0.5):color "#FFFFFF",
  ring = shapes.disc{ radius = 0.5, inner = 0.44, segments = 28 },
  glow = fading(shapes.disc{ radius = 0.5 }, function(x, y) return x * x + y * y < 0.01 and 0.8 or 0 end),
  streak = shapes.polygon{ { -0.5, 0 }, { 0.3, -0.045 }, { 0.5, 0 }, { 0.3, 0.045 } },
  drop = inked(shapes.polygon{ { -0.6, 0 }, { 0.05, -0.3 }, { 0.27, -0.26 }, { 0.4, -0.1 }, { 0.4, 0.1 }, { 0.27, 0.26 }, { 0.05, 0.3 } }, 0.78),
  flame = fading(shapes.polygon{ { 0.04, 0.9 }, { -0.1, 0.3 }, { -0.22, 0.5 }, { -0.25, -0.1 }, { 0, -0.6 }, { 0.25, -0.1 },
    { 0.25, 0.32 }, { 0.14, 0.17 } }, function(_, y) return y + 0.7 end),
  paper = shapes.quad{ size = { 0.62, 1 } },
  chip = inked(shapes.polygon{ { -0.5, -0.3 }, { 0.45, -0.4 }, { 0.3, 0.35 }, { -0.15, 0.5 } }, 0.72),
  cog = inked(radial(24, function(i) return i % 4 < 2 and 0.5 or 0.37 end), 0.82) + circle(0.13):color(C.ink),
  swoosh = shapes.disc{ radius = 0.5, inner = 0.43, from = 0, to = 150, segments = 12 }
      :color(function(x) return { 1, 1, 1, 0.5 - x } end),
}

--- The meshes of the particle shapes, by address.
function effects.meshes()
  local assets = {}
  for name, shape in pairs(SHAPES) do assets["Meshes/Particles/" .. name] = shape:mesh() end
  return assets
end

-- Emitters ---------------------------------------------------------------------------------------------------------

--- Sizes over a particle's life.
effects.POP = { { 0, 0.3 }, { 0.15, 1 }, { 0.6, 0.85 }, { 1, 0 } }
effects.SHRINK = { { 0, 1 }, { 0.65, 0.9 }, { 1, 0 } }
effects.GROW = { { 0, 0.15, 0, 2.4 }, { 1, 1, 0, 0 } }
--- Colours over a particle's life.
effects.FADE = { { 0.45, "#FFFFFF" }, { 1, "#FFFFFF00" } }
effects.FLASH = { { 0, "#FFFFFF00" }, { 0.2, "#FFFFFF" }, { 0.6, "#FFFFFF" }, { 1, "#FFFFFF00" } }

local function range(value) return type(value) == "number" and { value, value } or value end
local function palette(color) return type(color) == "string" and { color } or color end

local UI_SCALE = 1500

local function emitter_node(e, o, index)
  local amount, shape = o.amount or 1, e[1]
  local loop = e.rate ~= nil and not e.once and o.loop ~= false or o.loop == true
  return {
    name = e.name or (type(shape) == "string" and shape or "mesh") .. index,
    position = e.position, rotation = e.rotation, layer = o.ui and "UI" or nil,
    components = { {
      type = "ParticleSystem",
      m_Mesh = type(shape) == "string" and "Meshes/Particles/" .. shape or shape:mesh(),
      m_Material = e.material or "Materials/Particle", m_SortingOrder = index,
      m_Loop = loop, m_Duration = e.duration or o.duration or (loop and 0.6 or e.rate and 0.4 or 0.1), m_StartDelay = e.delay,
      m_Rate = e.rate and e.rate * amount,
      m_Bursts = e.count and { { time = 0, count = e.count == 1 and 1 or math.ceil(e.count * amount) } },
      m_Shape = e.from, m_Radius = e.radius, m_ConeAngle = e.angle, m_BoxSize = e.box,
      m_Lifetime = range(e.life), m_Speed = range(e.speed), m_Size = range(e.size),
      m_Rotation = range(e.turn), m_Spin = range(e.spin), m_Palette = palette(e.color),
      m_Gravity = e.gravity and { 0, -e.gravity, 0 }, m_Drag = e.drag, m_Orbit = e.orbit,
      m_SizeOverLifetime = e.sizes, m_ColorOverLifetime = e.colors,
      m_WorldSpace = e.world and not o.ui, m_Facing = e.facing, m_UnscaledTime = o.ui,
    } },
  }
end

--- A template from a list of emitters, drawn in that order, and the options of a base effect. An emitter is
--- { shape name or shape, count or rate, life, size, speed, color, from, radius, angle, box, gravity, drag, orbit,
--- turn, spin, sizes, colors, facing, world, delay, duration, once, position, rotation, material }; pairs are ranges.
--- One with a `rate` loops, unless it is `once`.
function effects.template(emitters, o)
  o = o or {}
  local nodes, scale = {}, (o.scale or 1) * (o.ui and UI_SCALE or 1)
  for _, list in ipairs{ emitters, o.with or {} } do
    for _, e in ipairs(list) do nodes[#nodes + 1] = emitter_node(e, o, #nodes + 1) end
  end
  local layer = o.ui and "UI" or nil
  return { type = "Template", root = { name = o.name or "Effect", layer = layer, children = {
    { name = "Emitters", layer = layer, position = o.position, rotation = o.rotation, scale = { scale, scale, scale }, children = nodes },
  } } }
end

local POP, SHRINK, GROW, FADE, FLASH = effects.POP, effects.SHRINK, effects.GROW, effects.FADE, effects.FLASH
local ANY_TURN, JUST_ABOVE, WAIST = { 0, 360 }, { 0, 0.003, 0 }, { 0, 0.07, 0 }

--- The emitters of each base effect, given its colour, for use in `with` and `effects.template`.
effects.emitters = {}

local function base(name, default_color, emitters)
  effects.emitters[name] = function(color) return emitters(color or default_color) end
  effects[name] = function(o) return effects.template(effects.emitters[name](o and o.color), o) end
end

-- Loops ------------------------------------------------------------------------------------------------------------

-- Puffs left behind running feet.
base("dust", C.paper, function(color) return {
  { "puff", rate = 22, life = { 0.3, 0.5 }, size = { 0.018, 0.034 }, speed = { 0.04, 0.11 }, color = color, from = "Cone",
    radius = 0.012, angle = 55, drag = 2, sizes = POP, world = true, position = { 0, 0.01, -0.015 } },
} end)

--- Colours over a particle's life that never show it wholly opaque: what it plays round still shows through.
local SHEER = { { 0, "#FFFFFF00" }, { 0.2, "#FFFFFFB0" }, { 0.6, "#FFFFFFB0" }, { 1, "#FFFFFF00" } }

-- Flames that lick up round a figure. They rise from the figure's own plane across its shoulders, where its body hides
-- those behind it, so that they show round its sides rather than over its legs and body, seen from before or behind.
base("aura", C.sky, function(color) return {
  { "flame", rate = 30, life = { 0.35, 0.55 }, size = { 0.035, 0.055 }, color = color, from = "Box", box = { 0.15, 0, 0 },
    gravity = -1, sizes = POP, colors = SHEER, position = { 0, 0.015, 0 } },
  { "ring", rate = 2.5, life = 0.6, size = 0.2, color = color, facing = "Ground", sizes = GROW, colors = FADE, position = JUST_ABOVE },
  { "twinkle", rate = 9, life = 0.5, size = { 0.012, 0.022 }, from = "Box", box = { 0.17, 0.09, 0 }, gravity = -0.4,
    sizes = POP, position = WAIST },
} end)

-- Power drawn in to a point.
base("charge", C.saffron, function(color) return {
  { "ring", rate = 3.5, life = 0.45, size = 0.22, color = color, sizes = { { 0, 1 }, { 1, 0.1 } }, colors = FLASH, position = WAIST },
  { "streak", rate = 42, life = 0.28, size = { 0.035, 0.06 }, speed = -0.36, radius = 0.13, color = color, facing = "Velocity",
    colors = FLASH, position = WAIST },
} end)

-- Speed lines that stream backward.
base("wind", C.paper, function(color) return {
  { "streak", rate = 34, life = { 0.2, 0.3 }, size = { 0.06, 0.12 }, speed = { -1, -0.7 }, color = color, from = "Box",
    box = { 0.13, 0.14, 0.06 }, facing = "Velocity", colors = FLASH, position = { 0, 0.08, 0.04 } },
} end)

-- A whirlwind that widens as it rises.
base("whirl", C.paper, function(color) return {
  { "swoosh", rate = 26, life = 0.6, size = { 0.17, 0.22 }, speed = 0.32, color = color, from = "Cone", angle = 0, turn = ANY_TURN,
    spin = 900, facing = "Ground", sizes = { { 0, 0.35 }, { 1, 1 } }, colors = FLASH },
  { "paper", rate = 12, life = 0.7, size = 0.012, speed = 0.04, color = effects.FESTIVE, from = "Circle", radius = 0.055,
    gravity = -0.7, orbit = 600, spin = 500, facing = "Tumble", sizes = SHRINK },
} end)

-- Stars circling a dazed head; place it there.
base("dizzy", C.saffron, function(color) return {
  { "star", rate = 5, life = 1, size = 0.026, color = color, from = "Circle", radius = 0.048, orbit = 320, spin = 160, sizes = POP },
} end)

-- Drops flung off a head; place it there.
base("sweat", C.sky, function(color) return {
  { "drop", rate = 8, life = 0.42, size = { 0.014, 0.02 }, speed = { 0.2, 0.28 }, color = color, from = "Circle", radius = 0.03,
    angle = 65, gravity = 0.7, facing = "Velocity", sizes = POP },
} end)

-- One-shots --------------------------------------------------------------------------------------------------------

-- A ring of dust from a landing. The puffs start round the feet rather than at them and keep low, so that they leave
-- the one who landed to be seen.
base("landing", C.paper, function(color) return {
  { "ring", count = 1, life = 0.35, size = 0.22, color = color, facing = "Ground", sizes = GROW, colors = FADE, position = JUST_ABOVE },
  { "puff", count = 12, life = { 0.3, 0.45 }, size = { 0.014, 0.026 }, speed = { 0.3, 0.45 }, color = color, from = "Circle",
    radius = 0.06, angle = 16, drag = 6, sizes = POP, position = { 0, 0.008, 0 } },
} end)

-- A comic-strip hit, round its origin.
base("impact", C.saffron, function(color) return {
  { "ring", count = 1, life = 0.3, size = 0.2, color = C.paper, sizes = GROW, colors = FADE },
  { "streak", count = 10, life = { 0.2, 0.3 }, size = { 0.045, 0.07 }, speed = { 0.6, 0.9 }, radius = 0.03, color = C.paper,
    drag = 7, facing = "Velocity", sizes = SHRINK },
  { "burst", count = 1, life = 0.26, size = 0.11, color = color, turn = ANY_TURN, sizes = POP },
  { "star", count = 5, life = { 0.35, 0.5 }, size = { 0.02, 0.032 }, speed = { 0.45, 0.65 }, color = color, drag = 5,
    gravity = 0.3, spin = { -400, 400 }, sizes = POP },
} end)

-- Twinkles for something well done, round its origin.
base("sparkle", { C.saffron, C.paper }, function(color) return {
  { "glow", count = 1, life = 0.4, size = 0.2, color = C.cream, sizes = GROW, colors = FADE },
  { "twinkle", count = 12, life = { 0.4, 0.7 }, size = { 0.022, 0.048 }, speed = { 0.15, 0.4 }, radius = 0.02, color = color,
    drag = 4, spin = { -90, 90 }, sizes = POP },
} end)

-- Sparks off struck tin.
base("sparks", { C.saffron, C.cream }, function(color) return {
  { "streak", count = 16, life = { 0.2, 0.4 }, size = { 0.025, 0.05 }, speed = { 0.35, 0.75 }, color = color, from = "Cone",
    angle = 75, gravity = 1.8, facing = "Velocity", sizes = SHRINK },
} end)

-- Water thrown up, and the ripples after it.
base("splash", { C.sky, C.paper }, function(color) return {
  { "ring", rate = 4, duration = 0.55, count = 1, once = true, life = 0.7, size = 0.26, color = C.paper, facing = "Ground",
    sizes = GROW, colors = FADE, position = JUST_ABOVE },
  { "puff", count = 10, life = { 0.35, 0.5 }, size = { 0.028, 0.045 }, speed = { 0.2, 0.55 }, from = "Cone", radius = 0.02,
    angle = 18, gravity = 1.7, sizes = POP },
  { "drop", count = 18, life = { 0.45, 0.62 }, size = { 0.014, 0.026 }, speed = { 0.45, 0.72 }, color = color, from = "Cone",
    radius = 0.02, angle = 32, gravity = 2.2, facing = "Velocity", sizes = SHRINK },
} end)

-- Bits of sand, turf, mud or clay.
base("debris", { C.sand, C.bronze }, function(color) return {
  { "puff", count = 7, life = { 0.3, 0.5 }, size = { 0.025, 0.045 }, speed = { 0.1, 0.25 }, color = color, from = "Cone",
    radius = 0.02, angle = 75, drag = 4, sizes = POP, position = { 0, 0.012, 0 } },
  { "chip", count = 14, life = { 0.4, 0.6 }, size = { 0.009, 0.018 }, speed = { 0.35, 0.6 }, color = color, from = "Cone",
    angle = 42, gravity = 2, spin = { -600, 600 }, sizes = SHRINK },
} end)

-- A tin toy bursting into smoke and cogs, round its origin.
base("explosion", C.coral, function(color) return {
  { "puff", count = 12, life = { 0.45, 0.7 }, size = { 0.05, 0.085 }, speed = { 0.2, 0.4 }, color = { C.paper, C.mist }, drag = 5,
    gravity = -0.25, sizes = POP },
  { "burst", count = 1, life = 0.3, size = 0.17, color = color, turn = ANY_TURN, sizes = POP },
  { "cog", count = 6, life = { 0.55, 0.75 }, size = { 0.02, 0.034 }, speed = { 0.5, 0.75 }, color = C.brass, from = "Cone",
    angle = 60, gravity = 2, spin = { -500, 500 }, sizes = SHRINK },
} end)

-- A party popper.
base("confetti", effects.FESTIVE, function(color) return {
  { "paper", count = 70, life = { 1.3, 2 }, size = { 0.01, 0.015 }, speed = { 0.4, 1.3 }, color = color, from = "Cone", angle = 32,
    gravity = 0.42, drag = 4, turn = ANY_TURN, spin = { 300, 700 }, facing = "Tumble", sizes = SHRINK },
} end)

-- Ribbons ----------------------------------------------------------------------------------------------------------

--- A TrailRenderer component that tapers and fades: { color, width, taper, time, material, alphas, clear, fade_in }.
--- It narrows to `taper` (a tenth by default) of its width at the tail. `alphas`, keys of { share of the length, alpha }, shape its fade from the head (0) to the tail (1) in place of a
--- plain fade; `clear` is the length behind the head, in units, that it leaves clear, and `fade_in` the length after
--- that over which it grows out of nothing.
function effects.trail(o)
  local color = shapes.rgba(o.color or C.paper)
  local gradient
  if o.alphas then
    gradient = {}
    for index, key in ipairs(o.alphas) do gradient[index] = { key[1], { color[1], color[2], color[3], key[2] } } end
  end
  return { type = "TrailRenderer", m_Material = o.material or "Materials/Particle", m_Time = o.time,
    m_StartWidth = o.width or 0.02, m_EndWidth = (o.width or 0.02) * (o.taper or 0.1), m_StartColor = color,
    m_EndColor = { color[1], color[2], color[3], 0 }, m_ColorGradient = gradient, m_ClearLength = o.clear,
    m_FadeInLength = o.fade_in }
end

--- A LineRenderer component for aiming guides: { color, width, dash (the length of a dash and its gap), points }.
function effects.line(o)
  return { type = "LineRenderer", m_Material = o.dash and "Materials/Dashes" or "Materials/Particle", m_TileLength = o.dash,
    m_StartWidth = o.width or 0.008, m_EndWidth = o.width or 0.008, m_StartColor = o.color, m_EndColor = o.color,
    m_Positions = o.points }
end

return effects
