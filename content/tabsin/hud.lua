-- The table-tennis HUD: the scoreboard with both faces and the server's lamp at the top, the rank scores under it,
-- the combo of returns, a stamina gauge over each player, the pad's two big buttons in the bottom corners (press to
-- strike, release for a drive, flick sideways for spin, up for a cut) with the timing grade between them, over the
-- user's legs and clear of both heads, and under them the SP button with its gauge. The point's big scoreboard plays
-- among the announcements.
local hud = require "lib.hud"
local ui = require "lib.ui"

--- One of the pad's buttons: a saffron disc with its arrow, read while the finger is on it.
local function pad_button(name, anchor, at, icon)
  return ui.round_button { name, icon = icon, style = "primary", size = 170, anchor = anchor, at = at,
    components = { { type = "TouchStateNotifier" }, { type = "IgnorePointerOverUI" } } }
end

local pad = ui.element { "Direction", class = "UISportsTabsinDirection", pauses = true, anchor = "bottom", at = { 0, 130 },
  size = { 620, 200 },
  controller = { m_ButtonLeft = { m_Button = "Left", m_TouchStateNotifier = "Left" },
    m_ButtonRight = { m_Button = "Right", m_TouchStateNotifier = "Right" } },
  pad_button("Left", "left", { 15, 0 }, "arrow_left"),
  pad_button("Right", "right", { -15, 0 }, "arrow_right") }

local layout = hud.layout({ "UILayoutTabsin", items = { "Score", "Win", "Lose", "Start", "Finish", "ServiceOver" },
    controller = {
      m_Announces = { "Announces/Score", "Announces/Win", "Announces/Lose", "Announces/Start", "Announces/Finish",
        "Announces/ServiceOver" },
      m_CanvasGroup = ".", m_Scoreboard = "Top/Scoreboard", m_RankScore = { "Top/RankScore", "Top/RivalRankScore" },
      m_Combo = "Combo", m_Evaluation = "Evaluation", m_DirectionController = "Direction",
      m_StaminaGaugeControllers = { "StaminaUser", "StaminaRival" }, m_SPGaugeController = "SpGauge",
      m_CharacterController = "Sp", m_AnnounceScoreboard = "Announces/PointBoard",
    },
    components = { { type = "CanvasGroup" } },
    hud.stamina_gauge { "StaminaUser", active = false },
    hud.stamina_gauge { "StaminaRival", active = false },
    hud.combo { "Combo", anchor = "top_right", at = { -20, -240 }, active = false },
    ui.nested { "Evaluation", template = "UICommonEvaluation", at = { 0, -296 }, scale = 0.6, active = false },
    pad,
    hud.gauge { "SpGauge", color = "saffron", mark = "star", anchor = "bottom", at = { 0, 200 }, size = { 150, 24 },
      active = false },
    hud.special_button { "Sp", icon = "star", anchor = "bottom", at = { 0, 40 }, active = false },
  }, {
    hud.scoreboard { "Scoreboard", anchor = "top", at = { 0, -70 } },
    hud.rank_score { "RankScore", anchor = "top_left", at = { 20, -150 } },
    hud.rank_score { "RivalRankScore", anchor = "top_left", at = { 20, -206 }, active = false },
  })

-- The point's big scoreboard plays among the announcements, its plate a little lower than the other announcements:
-- clear of the rank scores' rows, the letter's second row included, which the point has just changed.
for _, child in ipairs(layout.children) do
  if child.name == "Announces" then
    table.insert(child.children, ui.nested { "PointBoard", template = "Prefabs/UI/Sports/Parts/UISportsAnnounceScoreboard",
      at = { 0, 220 }, active = false })
  end
end

return ui.templates("Prefabs/UI/Sports/Layout", { layout })
