-- The layouts of the sprints and the hurdles, and their speed dial.
local hud = require "lib.hud"
local svg = require "lib.svg"
local ui = require "lib.ui"

local DIAL = "Sprites/SpeedDial/"
local SIZE, MIDDLE = 256, 128
--- Degrees clockwise from the top at which the dial's three quarters of a turn begin.
local ZERO = 225
local GEARS = { "sky", "teal", "turf", "saffron", "coral" }

local function dial_sprite(shapes) return svg.sprite(SIZE, SIZE, shapes, { atlas = "SpeedDial" }) end

local function face()
  local ticks = {}
  for step = 0, 9 do
    local x1, y1 = svg.polar(MIDDLE, MIDDLE, 66, ZERO + step * 30)
    local x2, y2 = svg.polar(MIDDLE, MIDDLE, 73, ZERO + step * 30)
    ticks[#ticks + 1] = svg.line(("M%.1f %.1fL%.1f %.1f"):format(x1, y1, x2, y2), "slate", 4)
  end
  return dial_sprite { svg.circle(MIDDLE, MIDDLE, 121, "paper", { width = 8 }),
    svg.line(svg.arc(MIDDLE, MIDDLE, 96, ZERO, ZERO + 270), "sand", 26), ticks }
end

local function gear(index, color)
  local bar = ui.image { "Bar", sprite = DIAL .. "bar", color = color, size = SIZE, radial = true, value = 0 }
  bar.components[2].m_FillStartAngle = ZERO
  local name = "Gear" .. index
  return ui.node { name, active = index == 1, bar,
    ui.image { "Counter", sprite = DIAL .. "gear" .. index, size = 72, at = { 0, -76 } } },
    { m_NodeRoot = name, m_NodeSpeedCounter = name .. "/Counter", m_ImageBar = name .. "/Bar" }
end

local function speed_meter(name)
  local gears, settings = {}, {}
  for index, color in ipairs(GEARS) do gears[index], settings[index] = gear(index, color) end
  return { name = name,
    components = {
      { type = "UISportsSpeedMeterController", m_Camera = "DialCamera", m_RawImage = "Picture" },
      { type = "UISportsSpeedMeterModel" },
      { type = "UISportsSpeedMeterView", m_ImageCanvas = "Hud", m_ThresholdSpeedCounter = { 0.2, 0.4, 0.6, 0.8 }, m_Needle = "Needle",
        m_SpeedMeter = settings },
    },
    children = {
      { name = "DialCamera", components = { { type = "Camera", m_Depth = 9, m_Orthographic = true, m_CullingMask = { "SpeedDial" },
        m_ClearMode = "Color", m_BackgroundColor = ui.theme.rgb("ink", 0) } } },
      ui.node { "Dial", components = { { type = "Canvas", m_Camera = "DialCamera", m_ReferenceResolution = { SIZE, SIZE }, m_MatchWidthOrHeight = 1 } },
        ui.image { "Face", sprite = DIAL .. "face", size = SIZE }, gears,
        ui.node { "Pivot", size = SIZE, rotation = 180 - ZERO, ui.image { "Needle", sprite = DIAL .. "needle", size = SIZE, rotation = 180 } } },
      ui.node { "Hud", components = { { type = "Canvas", m_SortingOrder = 201 } },
        ui.texture { "Picture", size = 184, anchor = "bottom_right", at = { -14, 22 } } },
    } }
end

local function layout(name, fields, children)
  return hud.layout({ name, items = { "Ready", "Go", "Finish" },
    controller = ui.with({ m_Timer = "Timer", m_Rank = "Rank", m_Icon = "Runner", m_Evaluation = "Evaluation", m_StartDelayTimer = "StartDelay" }, fields),
    ui.nested { "Runner", template = "UICommonIconChr", size = 88, anchor = "bottom_left", at = { 20, 28 }, active = false },
    ui.nested { "Evaluation", template = "UICommonEvaluation", at = { 0, 110 }, active = false },
    hud.start_delay { "StartDelay", anchor = "top", at = { 0, -122 } },
    children,
  }, {
    hud.rank { "Rank", anchor = "top_left", at = { 20, -18 } },
    hud.timer { "Timer", anchor = "top", at = { 0, -28 } },
  })
end

local assets = ui.templates("Prefabs/UI/Sports/Layout", {
  layout "UILayoutAth10n",
  layout("UILayoutAthhun", { m_Combo0 = "Combo0", m_Combo1 = "Combo1", m_JumpGauge = "JumpGauge" }, {
    -- On the right, since the way ahead bends to the left.
    hud.combo { "Combo0", anchor = "top_right", at = { -16, -172 }, active = false },
    hud.combo { "Combo1", anchor = "top_right", at = { -16, -290 }, active = false },
    hud.jump_gauge { "JumpGauge", anchor = "bottom_left", at = { 36, 84 } },
  }),
})

for _, module in ipairs { "Ath10n", "Athhun" } do
  local name = "UISports" .. module .. "SpeedMeter"
  assets["Prefabs/UI/Sports/Parts/" .. name] = ui.template(speed_meter(name))
end

assets[DIAL .. "face"] = face()
assets[DIAL .. "bar"] = dial_sprite { svg.circle(MIDDLE, MIDDLE, 96, "none", { stroke = "white", width = 26 }) }
assets[DIAL .. "needle"] = dial_sprite { svg.polygon({ 122, 128, 128, 30, 134, 128 }, "ink", { width = 6 }), svg.circle(MIDDLE, MIDDLE, 14, "brass", { width = 6 }) }
for index, color in ipairs(GEARS) do
  assets[DIAL .. "gear" .. index] = svg.sprite(72, 72, { svg.circle(36, 36, 30, color, { width = 5 }), svg.text(36, 36, 42, tostring(index), "ink") },
    { atlas = "SpeedDial" })
end

return assets
