-- The ribbons behind athletes, balls and javelins, by the names that TrailComponent::Play takes. Each streak is
-- hidden until it is played.
local C = require("lib.theme").color
local E = require "effects._families"

local NAMES = { "BLUE", "YELLOW", "RED", "PURPLE", "BLACK", "GRAY", "GREEN", "PINK", "ITEMWHITE" }

--- The streak of every sport's athletes: two coloured lines, each with a white core, along the edges of a ribbon
--- twice as wide as the athlete's body, with its middle clear. It begins half a metre behind his waist and grows in
--- over the next 0.7 m, so that seen from behind it passes beside his arms and legs and leaves his back to be seen,
--- and seen from the side it runs back from behind his shoulders and his legs. It keeps its strength to halfway and
--- fades and narrows to its tail.
local STREAK = { band = "Materials/Streak", core = "Materials/StreakCore", core_width = 1, taper = 0.4, clear = 0.05,
  fade_in = 0.07, alphas = { { 0, 1 }, { 0.55, 1 }, { 1, 0 } } }
--- A band with a white core along its middle, for a view from the side alone.
local BAND = { core_width = 0.3 }

local function ribbon(name, width, look)
  local function part(color, material, share)
    return E.trail { color = color, width = width * share, taper = look.taper, time = 0.3, material = material,
      alphas = look.alphas, clear = look.clear, fade_in = look.fade_in }
  end
  return { name = name, active = false, components = { { type = "TrailEffect", m_trails = { "Band", "Core" } } }, children = {
    { name = "Band", components = { part(E.TINT[name:lower()] or C.paper, look.band, 1) } },
    { name = "Core", components = { part(C.white, look.core, look.core_width) } },
  } }
end

local function trails(width, look)
  local infos, children = {}, {}
  for index, name in ipairs(NAMES) do
    infos[index], children[index] = { m_EffectType = name, m_TrailEffect = name }, ribbon(name, width, look)
  end
  return { type = "Template", root = { components = { { type = "TrailComponent", m_infos = infos, m_DisappearTime = 0.4 } },
    children = children } }
end

return E.catalog { Trails = trails(0.12, STREAK), TrailsSideView = trails(0.06, BAND) }
