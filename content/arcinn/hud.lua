-- The archery HUD: standings on the left, the wind, the score of the last arrow, the place to hold while drawing, the
-- aim circle and the special button.
local T = require "arcinn._texts"
local hud = require "lib.hud"
local ui = require "lib.ui"

local tween = ui.tween
local ROWS = 4
local OPENING_SECONDS = 2

local function rows()
  local nodes, names, faces, points = {}, {}, {}, {}
  for index = 1, ROWS do
    local name = "Row" .. index
    names[index], faces[index], points[index] = name, name .. "/Face", name .. "/Point"
    nodes[index] = ui.node { name, anchor = "top_left", at = { 18, -24 - 62 * (index - 1) }, size = { 250, 58 },
      ui.image { "Plate", sprite = "rounded", sliced = true, color = index == 1 and "saffron" or "ink", alpha = index == 1 and 1 or 0.85 },
      ui.nested { "Face", template = "UICommonIconChr", size = 52, anchor = "left", at = { 4, 0 } },
      hud.point { "Point", anchor = "right", at = { -6, 0 }, width = 180 } }
  end
  return nodes, names, faces, points
end

local function score_line(name, caption, y, big)
  return ui.node { name, at = { 0, y }, size = { 360, big and 70 or 52 },
    ui.label { "Caption", text = caption, style = "hud", font_size = big and 34 or 28, anchor = "left", at = { 22, 0 }, width = 160, align = "left" },
    ui.label { name .. "Value", text = "", style = "number", font_size = big and 56 or 40, color = big and "saffron" or "paper",
      anchor = "right", at = { -22, 0 }, width = 180, align = "right" } }
end

--- The score of the last arrow, below the middle of the screen, where the view of the strike holds the arrow.
local function score_panel()
  return ui.element { "Score", class = "UISportsArcinnScore", anchor = "bottom", at = { 0, 270 }, size = { 380, 230 }, motion = "pop", active = false,
    pauses = true, controller = { m_TextBaseScore = "BaseValue", m_TextCenterScore = "CentreValue", m_TextTotalScore = "TotalValue" },
    ui.image { "Panel", sprite = "panel_navy", sliced = true },
    ui.label { "Title", text = T.SCORE, style = "banner", font_size = 40, anchor = "top", at = { 0, 34 }, width = 340 },
    score_line("Base", T.RING, 50, false), score_line("Centre", T.CENTRE, 2, false), score_line("Total", T.TOTAL, -60, true) }
end

local row_nodes, row_names, row_faces, row_points = rows()
local ITEMS = { "Start", "Foul", "TimeUp", "Finish", "EndNum" }
--- The number of the end, under the word by which its lessons count the arrows.
local END_NUMBER = "UISportsAnnounceEndNumArcinn"
local announces = {}
for index, kind in ipairs(ITEMS) do announces[index] = hud.announce(kind, nil, kind == "EndNum" and END_NUMBER or nil) end

local layout = ui.element { "UILayoutArcinn", pauses = true,
  controller = { m_NodeAnnounces = "Announces", m_Announces = ITEMS, m_OpeningInfoNode = "OpeningInfo", m_NodePoints = row_names,
    m_Icon = row_faces, m_RecordPoint = row_points, m_WindInfo = "Wind", m_NodeSpShot = "SpShotNode", m_NodeInputNavi = "InputNavi",
    m_Score = "Score" },
  view = { m_WindInfoObject = "Wind", m_NodeWindInfo = { "WindPlace0", "WindPlace1" } },
  open = { tween.move { target = "Top", from = { 0, 180 }, delay = OPENING_SECONDS, time = 0.3, ease = "snap" } },
  close = { tween.move { target = "Top", to = { 0, 180 }, ease = "in" } },
  ui.node { "Top", row_nodes,
    ui.node { "WindPlace0", anchor = "top_right", at = { -20, -150 }, size = { 200, 72 },
      hud.wind { "Wind", at = { 0, 0 } } },
    ui.node { "WindPlace1", anchor = "right", at = { -20, 260 }, size = { 200, 72 } } },
  score_panel(),
  ui.nested { "InputNavi", template = "Prefabs/UI/Sports/Parts/UISportsInput" },
  ui.node { "SpShotNode", anchor = "bottom_right", at = { -112, 650 }, size = { 180, 180 } },
  ui.node { "OpeningInfo" }, ui.node { "Announces", announces },
}

--- The circle where the flight meets the target; its ring is as wide as the sway, its dot stays.
local aim = ui.element { "UISportsArcheryAim", size = { 60, 60 }, controller = { m_InnerMove = "Dot" },
  ui.image { "Ring", sprite = "ring", color = "saffron", fill = true },
  ui.image { "Inner", sprite = "ring_thin", color = "paper", fill = true, alpha = 0.8 },
  ui.node { "Dot", size = { 18, 18 }, ui.image { "Spot", sprite = "circle", color = "coral", size = 14 },
    ui.image { "Edge", sprite = "ring_thin", color = "ink", size = 18 } } }

--- The hold: the whole lower screen takes the finger, and the guide shows where.
local function hold_look(name, color, active)
  return ui.node { name, active = active, at = { 0, 40 },
    ui.image { "Glow", sprite = "circle", color = color, size = 210, alpha = 0.35 },
    ui.image { "Ring", sprite = "ring", color = color, size = 200 },
    ui.icon { "Hand", sprite = "hand", size = 110, pivot = { 0.44, 0.92 }, at = { 10, -6 }, rotation = 14 } }
end

local long_touch = ui.element { "UISportsArcheryInputNaviLongTouch", anchor = "bottom", size = { 750, 520 }, pivot = { 0.5, 0 },
  motion = "fade", controller = { m_TweenContoller = "Press", m_TouchArea = "Hold" },
  view = { m_NodeNormal = "Press/Normal", m_NodeSpecial = "Press/Special" },
  ui.node { "Hold", fill = true, components = { { type = "GraphicCast" }, { type = "TouchStateNotifier" }, { type = "IgnorePointerOverUI" } } },
  ui.node { "Press", at = { 0, 20 }, size = { 230, 230 }, tweens = { tween.scale { to = 0.86, time = 0.5, ease = "out", pauses = true },
      tween.group {} },
    hold_look("Normal", "saffron", true), hold_look("Special", "coral", false) },
  ui.label { "Caption", text = T.HOLD_TO_DRAW, style = "hud", font_size = 40, outline = 6, anchor = "bottom", at = { 0, 70 }, width = 680 } }

local special = ui.element { "UISportsArcherySpecial", size = { 180, 180 }, motion = "pop", controller = {},
  view = { m_Button = "Button", m_ButtonOn = "Button/On", m_ButtonOff = "Button/Off" },
  ui.round_button { "Button", icon = "top", style = "primary", size = 150, onClick = "OnClickButtonFunc",
    ui.image { "On", sprite = "Sprites/Background/sunburst", color = "coral", size = 200, active = false,
      tweens = { tween.spin { time = 4, pauses = true } } },
    ui.node { "Off" } },
  ui.label { "Caption", text = T.SPECIAL, style = "hud", font_size = 26, outline = 5, anchor = "bottom", at = { 0, -8 }, width = 220 } }

local assets = ui.templates("Prefabs/UI/Sports/Layout", { layout })
for address, asset in pairs(ui.templates("Prefabs/UI/Sports/Parts", { aim, long_touch, special, hud.end_number(T.END, END_NUMBER) })) do
  assets[address] = asset
end
return assets
