-- The paint box and a few solids that the stray tin toys share. Sizes are centimetres of the standard athlete.
local shapes = require "lib.shapes"

local tin = {
  BODY = "#7E8FC0", BODY_DARK = "#5F6785", PANEL = "#FF5A4E", TRIM = "#D8B35A", STEEL = "#CDD5E4", INK = "#1B2140",
  PAPER = "#FFF8EC", LENS = "#FFE98A", PLUM = "#6B3FA0", SAFFRON = "#FFB020",
}

--- The bone nodes of `bones` ({name, at, parent}, parents first), nested under the one called `root`, each placed
--- relative to its parent and scaled by `scale`.
function tin.skeleton(bones, scale, root)
  local nodes = {}
  for _, bone in ipairs(bones) do
    nodes[bone.name] = { name = bone.name, position = { bone.at[1] * scale, bone.at[2] * scale, bone.at[3] * scale } }
    if bone.parent then
      local parent = nodes[bone.parent]
      parent.children = parent.children or {}
      table.insert(parent.children, nodes[bone.name])
    end
  end
  return nodes[root]
end

--- Rivets round a band of `radius` at height `y`, `count` of them.
function tin.rivets(y, radius, count, color, size)
  local list = {}
  for i = 1, count do
    local angle = 2 * math.pi * (i - 0.5) / count
    list[i] = shapes.sphere{ radius = size or 1.1, segments = 5, rings = 3 }
        :move(radius * math.sin(angle), y, radius * math.cos(angle)):color(color or tin.TRIM)
  end
  return shapes.merge(list)
end

--- A round eye looking along +z from `at`: a brass rim, a pale lens and an ink pupil with a glint.
function tin.eye(at, radius, segments)
  segments = segments or 12
  local x, y, z = table.unpack(at)
  return shapes.merge{
    shapes.cylinder{ radius = radius * 1.22, height = radius * 0.5, segments = segments }:rotate(90, 0, 0)
        :move(x, y, z - radius * 0.1):color(tin.TRIM),
    shapes.sphere{ radius = radius, segments = segments, bottom = 0 }:rotate(90, 0, 0):scale(1, 1, 0.45)
        :move(x, y, z + radius * 0.15):color(tin.LENS):unshaded(),
    shapes.disc{ radius = radius * 0.48, segments = 10 }:rotate(0, 180, 0):move(x, y - radius * 0.06, z + radius * 0.62)
        :color(tin.INK),
    shapes.disc{ radius = radius * 0.15, segments = 6 }:rotate(0, 180, 0)
        :move(x + radius * 0.16, y + radius * 0.14, z + radius * 0.64):color(tin.PAPER),
  }
end

--- The brass wind-up key of a toy: a shaft from the origin along -z, and two round bows at its end.
function tin.key(length, size)
  local bow = shapes.torus{ radius = size, tube = size * 0.32, segments = 10, sides = 4 }
  return shapes.merge{
    shapes.cylinder{ radius = size * 0.3, height = length, segments = 6 }:rotate(90, 0, 0):move(0, 0, -length / 2),
    bow:move(size * 1.05, 0, -length), bow:move(-size * 1.05, 0, -length),
  }:color(tin.TRIM)
end

return tin
