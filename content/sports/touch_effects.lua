-- The touch effects. Their camera sees ten units from the bottom of the screen to the top.
local effects = require "lib.effects"
local C = require("lib.theme").color

local function on_screen(emitters)
  local effect = effects.template(emitters)
  for _, emitter in ipairs(effect.root.children[1].children) do emitter.components[1].m_UnscaledTime = true end
  return effect
end

return {
  ["Prefabs/Effects/ef_touch_effect"] = on_screen{
    { "ring", count = 1, life = 0.3, size = 0.95, color = C.paper, sizes = effects.GROW, colors = effects.FADE },
    { "star", count = 5, life = { 0.25, 0.38 }, size = { 0.13, 0.2 }, speed = { 2, 2.8 }, color = effects.FESTIVE,
      from = "Circle", radius = 0.1, rotation = { 90, 0, 0 }, drag = 5, spin = { -300, 300 }, sizes = effects.POP },
  },
  ["Prefabs/Effects/ef_ui_screen_drag00"] = on_screen{
    { "dot", rate = 120, life = 0.16, size = 0.3, color = C.paper .. "AA", sizes = { { 0, 1 }, { 1, 0 } }, world = true },
    { "twinkle", rate = 40, life = 0.2, size = { 0.2, 0.32 }, radius = 0.16, color = C.saffron, sizes = effects.POP, world = true },
  },
}
