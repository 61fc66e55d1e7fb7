-- The BMX HUD: the place at the top left and the clock at the top, the start lamps under them, the start's grade,
-- the jump combo on the right, and the ring gauge with the ring-dash button in the bottom right corner, below the
-- rider whom the chase camera holds above them. The button is no UI for the race's touch reading, so that a swipe that
-- starts on it still steers.
local hud = require "lib.hud"
local ui = require "lib.ui"

local LAMPS = 4

local function start_signal()
  local lamps, settings = {}, {}
  for index = 1, LAMPS do
    local name = "Lamp" .. index
    settings[index] = { m_NodeEnable = name .. "/On", m_NodeDisable = name .. "/Off" }
    lamps[index] = ui.node { name, size = 64, at = { (index - 2.5) * 78, 0 },
      ui.icon { "Off", sprite = "circle", size = 56, color = "ink", alpha = 0.55 },
      ui.icon { "On", sprite = "circle", size = 60, color = index == LAMPS and "turf" or "coral", active = false } }
  end
  return ui.element { "StartSignal", class = "UISportsCycbmnStartSignal", pauses = true, size = { 340, 84 },
    anchor = "top", at = { 0, -170 }, controller = {}, view = { m_SignalSettings = settings },
    ui.image { "Plate", sprite = "rounded", sliced = true, color = "navy", size = { 340, 84 } }, lamps }
end

return ui.templates("Prefabs/UI/Sports/Layout", {
  hud.layout({ "UILayoutCycbmn", items = { "Ready", "Go", "Goal", "Finish", "Win" },
    controller = { m_Timer = "Top/Timer", m_Rank = "Top/Rank", m_Evaluation = "Evaluation", m_Combo = "Combo",
      m_StartSignal = "StartSignal", m_RingDashGauge = "RingGauge", m_RingDashButton = "RingDash" },
    start_signal(),
    ui.nested { "Evaluation", template = "UICommonEvaluation", at = { 0, 300 }, active = false },
    hud.combo { "Combo", anchor = "right", at = { -16, 180 }, active = false },
    hud.gauge { "RingGauge", color = "saffron", mark = "ring", anchor = "bottom_left", at = { 100, 110 }, size = { 260, 30 } },
    hud.special_button { "RingDash", class = "UISportsCycbmnRingDashButton", anchor = "bottom_right", at = { -36, 48 } },
  }, {
    hud.rank { "Rank", anchor = "top_left", at = { 20, -18 } },
    hud.timer { "Timer", anchor = "top", at = { 0, -28 } },
  }),
})
