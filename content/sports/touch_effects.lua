-- The touch effects. Their camera sees ten units from the bottom of the screen to the top.
local effects = require "lib.effects"
local C = require("lib.theme").color

local function on_screen(emitters)
  local effect = effects.template(emitters)
  for _, emitter in ipairs(effect.root.children[1].children) do emitter.components[1].m_UnscaledTime = true end
  return effect
end

--- A touch's ring fades from half opaque, so that what was tapped shows through it.
local FAINT = { { 0, "#FFFFFFA0" }, { 1, "#FFFFFF00" } }

return {
  -- A thin ring round the fingertip, and a few small stars that leave from its edge: quick taps, as in a race's last
  -- spurt, stay light over the figure under the finger.
  ["Prefabs/Effects/ef_touch_effect"] = on_screen{
    { "ring", count = 1, life = 0.25, size = 0.55, color = C.paper, sizes = effects.GROW, colors = FAINT },
    { "star", count = 4, life = { 0.2, 0.3 }, size = { 0.07, 0.1 }, speed = { 1.4, 2 }, color = effects.FESTIVE,
      from = "Circle", radius = 0.28, rotation = { 90, 0, 0 }, drag = 5, spin = { -300, 300 }, sizes = effects.POP },
  },
  ["Prefabs/Effects/ef_ui_screen_drag00"] = on_screen{
    { "dot", rate = 120, life = 0.16, size = 0.3, color = C.paper .. "AA", sizes = { { 0, 1 }, { 1, 0 } }, world = true },
    { "twinkle", rate = 40, life = 0.2, size = { 0.2, 0.32 }, radius = 0.16, color = C.saffron, sizes = effects.POP, world = true },
  },
}
