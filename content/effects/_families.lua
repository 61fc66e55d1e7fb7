-- lib.effects, with the further families and the colours that the effect table is made of.
local C = require("lib.theme").color
local effects = require "lib.effects"

local POP, SHRINK, GROW, FADE, FLASH = effects.POP, effects.SHRINK, effects.GROW, effects.FADE, effects.FLASH
local ANY_TURN = { 0, 360 }

local families = setmetatable({ emitters = setmetatable({}, { __index = effects.emitters }) }, { __index = effects })

families.TINT = { blue = "#4DBBF0", yellow = "#FFD23F", red = C.coral, purple = "#A06CE0", black = C.navy, gray = C.mist,
  green = "#5FD67F", pink = "#FF8FB8" }
families.ORANGE = "#FF8A3D"
families.LEAVES = { C.turf, C.mint }
--- Places that move an effect from an athlete's feet to the waist, and the other way.
families.WAIST, families.UNDER = { 0, 0.07, 0 }, { 0, -0.07, 0 }

local function family(name, default_color, emitters)
  families.emitters[name] = function(color) return emitters(color or default_color) end
  families[name] = function(o) return effects.template(families.emitters[name](o.color), o) end
end

-- A ring and its rays, round the origin.
family("pulse", C.saffron, function(color) return {
  { "ring", count = 1, life = 0.35, size = 0.2, color = color, sizes = GROW, colors = FADE },
  { "streak", count = 9, life = 0.3, size = { 0.03, 0.05 }, speed = { 0.45, 0.6 }, radius = 0.03, color = color, drag = 6,
    facing = "Velocity", sizes = SHRINK },
} end)

-- The streamers and stars of a runner at full tilt. They stream back past the runner's sides, so that a view from
-- behind, which sees what streams back over the runner, still sees the runner.
local function dash_side(sign, color)
  return {
    { "streak", rate = 30, life = { 0.2, 0.32 }, size = { 0.09, 0.17 }, speed = { -1.1, -0.7 }, color = color, from = "Box",
      box = { 0.035, 0.14, 0.05 }, facing = "Velocity", colors = FLASH, position = { sign * 0.075, 0.075, 0 } },
    { "star", rate = 11, life = { 0.3, 0.45 }, size = { 0.016, 0.03 }, speed = { -0.7, -0.4 }, color = color, from = "Box",
      box = { 0.03, 0.12, 0.02 }, spin = { -400, 400 }, sizes = POP, position = { sign * 0.07, 0.07, -0.04 } },
  }
end
family("dash", C.saffron, function(color)
  local left, right = dash_side(-1, color), dash_side(1, color)
  return { left[1], right[1], left[2], right[2] }
end)

-- Twinkles left hanging behind something that flies.
family("stardust", C.saffron, function(color) return {
  { "twinkle", rate = 45, life = { 0.35, 0.6 }, size = { 0.018, 0.04 }, speed = { 0.02, 0.08 }, radius = 0.02, color = color,
    spin = { -120, 120 }, sizes = POP, world = true },
} end)

-- Ripples that mark a spot on the ground.
family("marker", C.saffron, function(color) return {
  { "ring", rate = 3, count = 1, duration = 1, life = 0.9, size = 0.16, color = color, facing = "Ground", sizes = GROW,
    colors = FADE, position = { 0, 0.003, 0 } },
} end)

-- A shimmering shield round the origin.
family("bubble", C.sky, function(color) return {
  { "glow", rate = 4, life = 0.5, size = 0.24, color = color, colors = FLASH },
  { "ring", rate = 6, life = 0.5, size = { 0.21, 0.23 }, color = color, colors = FLASH },
  { "twinkle", rate = 8, life = 0.4, size = { 0.015, 0.03 }, radius = 0.1, sizes = POP },
} end)

-- Something brittle bursting, round the origin.
family("shards", { families.ORANGE, C.cream }, function(color) return {
  { "ring", count = 1, life = 0.25, size = 0.18, color = C.paper, sizes = GROW, colors = FADE },
  { "chip", count = 14, life = { 0.4, 0.65 }, size = { 0.012, 0.026 }, speed = { 0.3, 0.6 }, color = color, drag = 2,
    gravity = 0.9, spin = { -600, 600 }, sizes = SHRINK },
} end)

--- Sizes of a ring that opens from half its size, so that it frames its middle from the start.
families.OPEN = { { 0, 0.5, 0, 1.2 }, { 1, 1, 0, 0 } }
--- Turns an emitter's circle into the plane across the effect's +z, which its event points at the camera.
local ACROSS = { 90, 0, 0 }

-- A strike framed rather than covered: a thin ring opens round the point, and rays and stars leave from outside it,
-- across the line of sight, so that what was struck and where shows from the first moment.
family("strike", C.saffron, function(color) return {
  { "ring", count = 1, life = 0.3, size = 0.16, color = C.paper, sizes = families.OPEN, colors = FADE },
  { "streak", count = 10, life = { 0.16, 0.24 }, size = { 0.035, 0.055 }, speed = { 0.5, 0.7 }, from = "Circle",
    radius = 0.065, rotation = ACROSS, color = C.paper, drag = 7, facing = "Velocity", sizes = SHRINK },
  { "star", count = 5, life = { 0.3, 0.4 }, size = { 0.018, 0.028 }, speed = { 0.4, 0.55 }, from = "Circle", radius = 0.065,
    rotation = ACROSS, color = color, drag = 5, spin = { -400, 400 }, sizes = POP },
} end)

-- Twinkles thrown off round a strike's ring, for one that deserves more.
family("strike_sparkle", { C.saffron, C.paper }, function(color) return {
  { "twinkle", count = 12, life = { 0.35, 0.55 }, size = { 0.022, 0.04 }, speed = { 0.15, 0.3 }, from = "Circle",
    radius = 0.075, rotation = ACROSS, color = color, drag = 4, spin = { -90, 90 }, sizes = POP },
} end)

-- Stars round a figure in the air, which leave a ring wider than the figure, across the line of sight and a little
-- behind it: its event keeps the ring round the figure and turned to the camera, so that what the figure does shows.
family("halo", C.saffron, function(color) return {
  { "twinkle", rate = 45, life = { 0.35, 0.6 }, size = { 0.018, 0.036 }, speed = { 0.015, 0.04 }, from = "Circle",
    radius = 0.095, rotation = ACROSS, position = { 0, 0, -0.03 }, color = color, spin = { -120, 120 }, sizes = POP },
} end)

-- Speed lines of a figure that shoots up, streaming down in two columns at its sides, across the line of sight and a
-- little behind it: its event keeps them round the figure and turned to the camera, so that the figure shows between.
local function rising_side(sign, color)
  return { "streak", rate = 17, life = { 0.2, 0.3 }, size = { 0.06, 0.11 }, speed = { 0.7, 1 }, color = color, from = "Box",
    box = { 0.025, 0.01, 0.16 }, rotation = { 90, 0, 0 }, facing = "Velocity", colors = FLASH,
    position = { sign * 0.1, 0.03, -0.04 } }
end
family("rising", C.paper, function(color) return { rising_side(-1, color), rising_side(1, color) } end)

-- Cogs knocked loose.
family("cogs", C.brass, function(color) return {
  { "cog", count = 8, life = { 0.55, 0.8 }, size = { 0.022, 0.034 }, speed = { 0.45, 0.7 }, color = color, from = "Cone",
    angle = 55, gravity = 1.9, spin = { -500, 500 }, sizes = SHRINK },
} end)

-- The arc of a kick or a blade.
family("slash", C.paper, function(color) return {
  { "swoosh", count = 3, life = 0.22, size = { 0.11, 0.15 }, color = color, turn = { -20, 20 }, spin = -900, colors = FADE },
} end)

-- Glints of sun drifting over a whole screen; for a canvas.
family("breeze", C.paper, function(color) return {
  { "twinkle", rate = 4, life = { 1.2, 2 }, size = { 0.008, 0.016 }, color = color, from = "Box", box = { 0.43, 0.76, 0 },
    gravity = -0.004, sizes = POP },
} end)

--- An aiming line whose points are set by its event; the options are those of `effects.line`.
function families.guide(o) return { type = "Template", root = { components = { effects.line(o) } } } end

--- The assets of a list of templates by file name.
function families.catalog(templates)
  local assets = {}
  for file, template in pairs(templates) do
    template.root.name = file
    assets["Prefabs/Effects/" .. file] = template
  end
  return assets
end

return families
