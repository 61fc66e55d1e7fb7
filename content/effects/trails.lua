-- The ribbons behind athletes, balls and javelins, by the names that TrailComponent::Play takes. Each streak is
-- hidden until it is played.
local C = require("lib.theme").color
local E = require "effects._families"

local NAMES = { "BLUE", "YELLOW", "RED", "PURPLE", "BLACK", "GRAY", "GREEN", "PINK", "ITEMWHITE" }

local function ribbon(name, width)
  return { name = name, active = false, components = { { type = "TrailEffect", m_trails = { "Band", "Core" } } }, children = {
    { name = "Band", components = { E.trail { color = E.TINT[name:lower()] or C.paper, width = width, time = 0.3 } } },
    { name = "Core", components = { E.trail { color = C.white, width = width * 0.3, time = 0.3 } } },
  } }
end

local function trails(width)
  local infos, children = {}, {}
  for index, name in ipairs(NAMES) do
    infos[index], children[index] = { m_EffectType = name, m_TrailEffect = name }, ribbon(name, width)
  end
  return { type = "Template", root = { components = { { type = "TrailComponent", m_infos = infos, m_DisappearTime = 0.4 } },
    children = children } }
end

return E.catalog { Trails = trails(0.04), TrailsSideView = trails(0.06) }
