-- The solids that the cast is made of, in centimetres. _model.lua turns them into a mesh and _drawing.lua into SVG,
-- where they are painted in list order. Every piece takes these options:
--
--   roll     degrees about z          back     painted behind the rest of its bone, and the head
--   plain    no outline               hidden   not in the pictures (it is on the far side)
--   glows    unshaded in a model      fine     a head: smoother, and shaded by hand
--   joined   tubes that give one name share an outline in the pictures
--   skew     how far depth shifts it sideways in the pictures
--   kept     in the smallest model too, however thin
local pieces = {
  INK = "#1B2140", PAPER = "#FFF8EC", SAFFRON = "#FFB020", CORAL = "#FF5A4E", TEAL = "#14B8A6", SKY = "#7CD4F7",
  BRASS = "#D8B35A", TIN = "#C9D3E0", LAMP = "#FFE98A", WOOD = "#E8B985",
}

local function piece(kind, color, fields, options)
  fields.kind, fields.color, fields.at = kind, color, fields.at or { 0, 0, 0 }
  for name, value in pairs(options or {}) do fields[name] = value end
  return fields
end

--- `radii` is one number or three.
function pieces.ball(at, radii, color, options)
  return piece("ball", color, { at = at, radii = type(radii) == "number" and { radii, radii, radii } or radii },
    options)
end

--- Option `round` is the corner radius.
function pieces.box(at, size, color, options)
  return piece("box", color, { at = at, size = size, round = 2 }, options)
end

--- { { radius, y }, ... } from the bottom up. Options: `at`, `depth` (a factor on z), `smooth`.
function pieces.lathe(profile, color, options)
  return piece("lathe", color, { profile = profile, depth = 1 }, options)
end

--- A rounded line through points; `radius` is a number or { first, last }. Options: `smooth`, and `front`, how
--- many of the points the pictures show.
function pieces.tube(points, radius, color, options)
  return piece("tube", color, { points = points, radius = type(radius) == "number" and { radius, radius } or radius },
    options)
end

--- A coin facing forward.
function pieces.disc(at, radius, thickness, color, options)
  return piece("disc", color, { at = at, radius = radius, thickness = thickness }, options)
end

--- An outline { { x, y }, ... } facing forward.
function pieces.plate(at, outline, thickness, color, options)
  return piece("plate", color, { at = at, outline = outline, thickness = thickness }, options)
end

--- A short cylinder with soft rims, from `y` up.
function pieces.band(y, radius, height, color, options)
  local soft = math.min(height * 0.3, 2)
  return pieces.lathe({ { radius - soft, y }, { radius, y + soft }, { radius, y + height - soft },
    { radius - soft, y + height } },
    color, options)
end

function pieces.dome(y, radius, height, color, options)
  local profile = {}
  for step = 0, 6 do
    local angle = math.rad(step * 15)
    profile[step + 1] = { radius * math.cos(angle), y + height * math.sin(angle) }
  end
  local dome = pieces.lathe(profile, color, options)
  dome.curved = true
  return dome
end

--- Points on a circle that faces forward, from one angle to another (degrees anticlockwise from +x).
function pieces.arc(at, radius, from, to, steps)
  local points = {}
  steps = steps or 6
  for step = 0, steps do
    local angle = math.rad(from + (to - from) * step / steps)
    points[step + 1] = { at[1] + radius * math.cos(angle), at[2] + radius * math.sin(angle), at[3] or 0 }
  end
  return points
end

--- What `make(sign)` returns for the left side and for the right.
function pieces.pair(make) return { make(-1), make(1) } end

--- One flat list from nested lists; `false` entries are skipped.
function pieces.flatten(list, into)
  into = into or {}
  for _, item in ipairs(list) do
    if item and item.kind then into[#into + 1] = item elseif item then pieces.flatten(item, into) end
  end
  return into
end

return pieces
