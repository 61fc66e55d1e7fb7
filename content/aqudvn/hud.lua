-- The high dive's HUD: the ranking at the top left, the end count and the announcements, the entry's grade, the
-- score panel of each dive, the counters of rings, spins and the plunge's angle, the marker on the board, and the
-- stick under the finger while the diver is drawn back. Nothing of it takes touches, so a drag over it still aims.
local T = require "sports_hud._texts"
local hud = require "lib.hud"
local ui = require "lib.ui"

local tween = ui.tween

local TEXT = { TOTAL = 928001, RINGS = 928002, ROLLS = 928003, ENTRY = 928004, DEGREES = 928005 }

local function row(name, text, y)
  return ui.node { name, size = { 380, 52 }, at = { 0, y },
    ui.label { "Name", text = text, style = "strong", font_size = 28, color = "ink", anchor = "left", at = { 24, 0 }, width = 190 },
    ui.label { "Value", text = "0.00", style = "number", font_size = 34, color = "ink", anchor = "right", at = { -24, 0 }, width = 160 } }
end

local function score_panel()
  return ui.element { "Score", class = "UISportsAqudvnScore", size = { 420, 330 }, at = { 0, 120 }, motion = "pop", active = false,
    controller = { m_TotalScoreAnimation = "Content/Total" }, model = {},
    view = { m_TextTotalScore = "Content/Total/Value", m_TextPerformanceScore = "Content/Rings/Value",
      m_TextRollingScore = "Content/Rolls/Value", m_TextLandingScore = "Content/Entry/Value" },
    ui.image { "Card", sprite = "card_paper", sliced = true, size = { 420, 330 } },
    row("Rings", TEXT.RINGS, 104), row("Rolls", TEXT.ROLLS, 52), row("Entry", TEXT.ENTRY, 0),
    ui.node { "Total", size = { 380, 110 }, at = { 0, -92 },
      tweens = { tween.pop { from = 0, time = 0.35, delay = 0.35, pauses = true }, tween.group {} },
      ui.image { "Plate", sprite = "rounded", sliced = true, color = "navy", size = { 380, 104 } },
      ui.label { "Name", text = TEXT.TOTAL, style = "strong", font_size = 28, color = "paper", anchor = "left", at = { 24, 0 }, width = 150 },
      ui.label { "Value", text = "0.00", style = "title", font_size = 60, anchor = "right", at = { -22, 0 }, width = 210 } } }
end

--- The stick: a ring where the finger went down and a knob under it.
local function stick()
  return {
    ui.image { "StickBase", sprite = "ring", color = "paper", size = 150, alpha = 0.8 },
    ui.image { "Stick", sprite = "circle", color = "saffron", size = 76, alpha = 0.9 },
  }
end

return ui.templates("Prefabs/UI/Sports/Layout", {
  hud.layout({ "UILayoutAqudvn", items = { "Start", "Foul", "Finish", "EndNum" },
    controller = { m_Evaluation = "Evaluation", m_Score = "Score", m_RotationCombo = "RotationCombo", m_SpCombo = "SpCombo",
      m_InputCombo = "InputCombo", m_InputNaviTarget = "InputNaviTarget", m_NodeRootPoints = "Top/Records",
      m_RecordPointList = "Top/Records", m_StickBase = "Stick/StickBase", m_Stick = "Stick/Stick" },
    ui.node { "Stick", fill = true, stick() },
    score_panel(),
    hud.combo { "RotationCombo", anchor = "right", at = { -16, 120 }, active = false },
    -- Up under the pause and the ranking, clear of the diver, who flies above the middle of the picture as he falls.
    hud.combo { "SpCombo", anchor = "top_right", at = { -16, -118 }, active = false },
    hud.combo { "InputCombo", anchor = "top_left", at = { 16, -262 }, active = false },
    -- Above the middle of the picture, below the ranking and the combo cards.
    ui.nested { "Evaluation", template = "UICommonEvaluation", at = { 0, 240 }, active = false },
    -- Left of the diver, over the path the dive takes: it shows the drag down and to the left that aims.
    hud.input_navi_target { "InputNaviTarget", anchor = "bottom", at = { -110, 470 }, pull = { -50, -120 } },
  }, {
    hud.point_list { "Records", anchor = "top_left", at = { 16, -14 } },
  }),
})
