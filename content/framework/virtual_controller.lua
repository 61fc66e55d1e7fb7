local ui = require "lib.ui"

local REACH = 60 -- a stick travels one unit of its parent, which is scaled by this

local function stick(name, anchor, x)
  return ui.image { name, sprite = "circle", color = ui.theme.rgb("ink", 0.4), size = 180, anchor = anchor, at = { x, 40 },
    ui.node { "Reach", size = 0, scale = REACH,
      ui.image { "Knob", sprite = "disc_paper", size = 88, scale = 1 / REACH, touch = true,
        components = { { type = "ScreenStick", m_StickImage = ".", m_HighLightColor = ui.theme.color.saffron } } } } }
end

local function button(name, anchor, x)
  return ui.image { name, sprite = "disc_sky", size = 84, anchor = anchor, at = { x, 240 }, touch = true,
    components = { { type = "EventTrigger" } }, ui.label { text = name, style = "heading", fill = true } }
end

local function bound(name, anchor) return ui.label { name, style = "hud", font_size = 22, width = 90, anchor = anchor, at = { 0, -26 } } end

local scaler = ui.slider { "Scaler", width = 280, anchor = "bottom", at = { 0, 250 } }
table.insert(scaler.children, bound("Min", "bottom_left"))
table.insert(scaler.children, bound("Max", "bottom_right"))

return ui.templates("Prefabs/Fwk", {
  ui.node { "VirtualController",
    components = { { type = "VirtualController", m_LeftStickGo = "Left", m_RightStickGo = "Right",
      m_LeftStick = "Left/Reach/Knob", m_RightStick = "Right/Reach/Knob", m_ContollScaler = "Scaler",
      m_MinScaleText = "Min", m_MaxScaleText = "Max", m_Buttons = { { m_EventTrigger = "A" }, { m_EventTrigger = "B" } } } },
    stick("Left", "bottom_left", 24), stick("Right", "bottom_right", -24),
    button("A", "bottom_left", 72), button("B", "bottom_right", -72),
    scaler,
  },
})
