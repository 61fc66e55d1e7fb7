-- The ribbons behind athletes, balls and javelins, by the names that TrailComponent::Play takes. Each streak is
-- hidden until it is played.
local C = require("lib.theme").color
local E = require "effects._families"

local NAMES = { "BLUE", "YELLOW", "RED", "PURPLE", "BLACK", "GRAY", "GREEN", "PINK", "ITEMWHITE" }

--- A coloured band with a white core, one of them `side` units to the left and one to the right where `side` is
--- given, so that a view from behind sees the athlete between the two.
local function ribbon(name, width, side)
  local band, core = E.TINT[name:lower()] or C.paper, C.white
  local children, renderers = {}, {}
  for _, x in ipairs(side and { -side, side } or { 0 }) do
    local suffix = x < 0 and "L" or x > 0 and "R" or ""
    for _, part in ipairs { { "Band", band, width }, { "Core", core, width * 0.3 } } do
      local child = part[1] .. suffix
      renderers[#renderers + 1] = child
      children[#children + 1] = { name = child, position = { x, 0, 0 },
        components = { E.trail { color = part[2], width = part[3], time = 0.3 } } }
    end
  end
  return { name = name, active = false, components = { { type = "TrailEffect", m_trails = renderers } },
    children = children }
end

local function trails(width, side)
  local infos, children = {}, {}
  for index, name in ipairs(NAMES) do
    infos[index], children[index] = { m_EffectType = name, m_TrailEffect = name }, ribbon(name, width, side)
  end
  return { type = "Template", root = { components = { { type = "TrailComponent", m_infos = infos, m_DisappearTime = 0.4 } },
    children = children } }
end

-- A runner seen from behind has two narrower streaks that pass his sides, where one at his waist ran down over his
-- back and legs.
return E.catalog { Trails = trails(0.04), TrailsSideView = trails(0.06), TrailsBeside = trails(0.016, 0.065) }
