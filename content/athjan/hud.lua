-- The javelin's HUD: the record board, the wind, the distances of the flight and to the line, the ring and air-dash
-- counters, the sight that follows the aim and the guide that is held before the start.
local T = require "athjan._texts"
local hud = require "lib.hud"
local ui = require "lib.ui"

local tween = ui.tween
local ROWS = 4

--- One row of the board: the thrower's face and the distance.
local function rows()
  local nodes, names, faces, distances = {}, {}, {}, {}
  for index = 1, ROWS do
    local name = "Row" .. index
    names[index], faces[index], distances[index] = "Top/" .. name, "Top/" .. name .. "/Face", "Top/" .. name .. "/Distance"
    nodes[index] = ui.node { name, anchor = "top_left", at = { 18, -24 - 62 * (index - 1) }, size = { 300, 58 },
      ui.image { "Plate", sprite = "rounded", sliced = true, color = index == 1 and "saffron" or "ink", alpha = index == 1 and 1 or 0.85 },
      ui.nested { "Face", template = "UICommonIconChr", size = 52, anchor = "left", at = { 4, 0 } },
      hud.distance { "Distance", anchor = "right", at = { -6, 0 }, width = 230 } }
  end
  return nodes, names, faces, distances
end

local row_nodes, row_names, row_faces, row_distances = rows()

--- The room left to the line: a caption over the number, which turns yellow and then red as the line nears. It sits
--- below the thrower's feet, clear of the aim switch that shows over the lower screen.
local end_line = ui.element { "EndLineDistance", class = "UISportsAthjanDistanceCount", anchor = "bottom", at = { 0, 96 },
  size = { 300, 100 }, pauses = true, motion = "fade", active = false, controller = {},
  view = { m_TextPrefix = "Prefix", m_TextRecord = "Record" },
  ui.image { "Plate", sprite = "rounded", sliced = true, color = "ink", alpha = 0.8 },
  ui.label { "Prefix", text = T.TO_THE_LINE, style = "caption", color = "paper", anchor = "top", at = { 0, -6 }, width = 320 },
  ui.label { "Record", text = "---", style = "title", font_size = 48, color = "paper", anchor = "bottom", at = { 0, 4 }, width = 320 } }

local ITEMS = { "Ready", "Go", "Foul", "Finish", "EndNum" }
--- The number of the end, as its lessons count the throws.
local END_NUMBER = "UISportsAnnounceEndNumAthjan"

-- The board's four rows and the wind below them drop in from far enough above to stay out of sight in the opening.
-- The announcements stand lower than their templates put them, so that FINISH! leaves the last distance readable.
local layout = hud.layout({ "UILayoutAthjan", items = ITEMS, drop = 300, announce_at = { 0, -200 },
  announce_templates = { EndNum = END_NUMBER },
  controller = { m_Distance = row_distances, m_RecordNodes = row_names, m_Icon = row_faces, m_Evaluation = "Evaluation",
    m_RecordCount = "RecordCount", m_RecordDecided = "RecordDecided", m_EndLineDistance = "EndLineDistance",
    m_WindInfo = "Top/Wind", m_RingCount = "RingCount", m_AirDashCount = "AirDashCount" },
  hud.record_count { "RecordCount", anchor = "top", at = { 0, -300 } },
  -- Below the four rows of records that the end of a throw shows.
  hud.record_decided { "RecordDecided", at = { 0, 200 } },
  ui.nested { "Evaluation", template = "UICommonEvaluation", at = { 0, 60 }, active = false },
  hud.combo { "RingCount", anchor = "right", at = { -16, -40 }, active = false },
  hud.combo { "AirDashCount", anchor = "right", at = { -16, -164 }, active = false },
  end_line,
}, { row_nodes, hud.wind { "Wind", anchor = "top_right", at = { -20, -150 } } })

--- The sight where the predicted flight ends: a frame that the aim's sway shakes, and a mark that scales with distance.
local aim = ui.element { "UISportsAthjanAim", size = { 96, 96 }, controller = { m_InnerMove = "Inner" },
  ui.image { "Ring", sprite = "ring", color = "paper", fill = true },
  ui.image { "Glow", sprite = "ring_thin", color = "saffron", fill = true, alpha = 0.8 },
  ui.node { "Inner", size = { 40, 40 },
    ui.image { "Spot", sprite = "circle", color = "coral", size = 18 },
    ui.image { "Edge", sprite = "ring_thin", color = "ink", size = 40 } } }

--- The hold: the lower screen takes the finger, and the guide shows where; its special look comes with the special start.
local function hold_look(name, color, active)
  return ui.node { name, active = active, at = { 0, 40 },
    ui.image { "Glow", sprite = "circle", color = color, size = 210, alpha = 0.35 },
    ui.image { "Ring", sprite = "ring", color = color, size = 200 },
    ui.icon { "Hand", sprite = "hand", size = 110, pivot = { 0.44, 0.92 }, at = { 10, -6 }, rotation = 14 } }
end

local long_touch = ui.element { "UISportsAthjanInputNaviLongTouch", anchor = "bottom", size = { 750, 520 }, pivot = { 0.5, 0 },
  motion = "fade", controller = { m_TweenContoller = "Press", m_TouchArea = "Hold" },
  view = { m_NodeNormal = "Press/Normal", m_NodeSpecial = "Press/Special" },
  ui.node { "Hold", fill = true, components = { { type = "GraphicCast" }, { type = "TouchStateNotifier" }, { type = "IgnorePointerOverUI" } } },
  ui.node { "Press", at = { -200, 20 }, size = { 230, 230 }, tweens = { tween.scale { to = 0.86, time = 0.5, ease = "out", pauses = true },
      tween.group {} },
    hold_look("Normal", "saffron", true), hold_look("Special", "coral", false) } }

local assets = ui.templates("Prefabs/UI/Sports/Layout", { layout })
for address, asset in pairs(ui.templates("Prefabs/UI/Sports/Parts", { aim, long_touch, hud.end_number(T.END, END_NUMBER) })) do
  assets[address] = asset
end
return assets
