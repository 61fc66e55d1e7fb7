-- The long jump's HUD: the field's records at the top, the clapping target in the middle during the warm-up, the
-- grade and the combo of each timing, and the distance when the attempt is decided. Nothing of it takes touches,
-- so a tap anywhere counts.
local T = require "sports_hud._texts"
local hud = require "lib.hud"
local ui = require "lib.ui"

local tween = ui.tween

local REPLAY, NICE_JUMP = 957000, 957001
--- The target's size, and how far right of the middle it stands: clear of the records down the left edge.
local GAUGE, GAUGE_RIGHT = 300, 85

--- The warm-up's target: the Good, Great and Perfect bands from the outside in, a hole in the middle, and the ring
--- that shrinks through them. Code scales each to its radius.
local function timing_gauge()
  return ui.element { "TimingGauge", class = "UISportsAthljnTimingGauge", size = GAUGE, at = { GAUGE_RIGHT, 330 }, controller = {
      m_Good = "Bands/Good", m_Great = "Bands/Great", m_Perfect = "Bands/Perfect", m_Hole = "Bands/Hole", m_Timing = "Timing" },
    open = { tween.pop { from = 0.5, time = 0.25 } },
    ui.image { "Backdrop", sprite = "circle", color = "ink", size = GAUGE + 16, alpha = 0.35 },
    ui.node { "Bands", size = GAUGE,
      ui.image { "Good", sprite = "circle", color = "teal", size = GAUGE },
      ui.image { "Great", sprite = "circle", color = "saffron", size = GAUGE },
      ui.image { "Perfect", sprite = "circle", color = "coral", size = GAUGE },
      ui.image { "Hole", sprite = "circle", color = "paper", size = GAUGE } },
    ui.image { "Timing", sprite = "ring", color = "ink", size = GAUGE },
    ui.icon { "Hand", sprite = "hand", size = 84, at = { 0, -8 }, color = "ink",
      tweens = { tween.scale { from = 1, to = 0.85, time = 0.35, loop = true, pauses = true } } } }
end

local function player_result()
  return ui.element { "PlayerResult", class = "UISportsAthljnPlayerResult", size = { 560, 170 }, at = { 0, -390 },
    controller = { m_Success = "Valid", m_Foul = "Fouled", m_SuccessText = "Valid/Distance", m_FoulText = "Fouled/Distance" },
    open = { tween.pop { from = 0.4, time = 0.3 } },
    ui.node { "Valid", size = { 560, 170 },
      ui.image { "Plate", sprite = "card_paper", sliced = true, size = { 520, 150 } },
      ui.label { "Title", text = NICE_JUMP, style = "strong", font_size = 30, color = "plum", anchor = "top", at = { 0, -22 }, width = 480 },
      ui.label { "Distance", text = "", style = "title", font_size = 64, color = "teal", at = { 0, -18 }, width = 480 } },
    ui.node { "Fouled", size = { 560, 170 }, active = false,
      ui.image { "Plate", sprite = "card_paper", sliced = true, color = "coral", size = { 520, 150 } },
      ui.label { "Title", text = T.FOUL, style = "strong", font_size = 34, color = "paper", anchor = "top", at = { 0, -20 }, width = 480 },
      ui.label { "Distance", text = "", style = "title", font_size = 56, color = "paper", at = { 0, -18 }, width = 480 } } }
end

local assets = ui.templates("Prefabs/UI/Sports/Layout", {
  hud.layout({ "UILayoutAthljn", items = { "Start", "Foul" },
    controller = { m_RecordPointList = "Top/Records", m_Evaluation = "Evaluation", m_RunUpEvaluation = "RunUp/Evaluation",
      m_Combo = "Combo", m_PlayerResult = "PlayerResult", m_TimingGauge = "TimingGauge", m_Replay = "Replay" },
    -- A clap's grade under the target; a mark's high on the right, over the runway ahead of the jumper's cap.
    ui.nested { "Evaluation", template = "UICommonEvaluation", at = { 0, 130 }, active = false },
    ui.node { "RunUp", at = { 130, 375 }, scale = 0.8,
      ui.nested { "Evaluation", template = "UICommonEvaluation", active = false } },
    hud.combo { "Combo", anchor = "right", at = { -16, 10 }, active = false },
    timing_gauge(), player_result(),
    -- On the grass below the replay's close shots, clear of the jumper's cap.
    ui.chip { "Replay", text = REPLAY, color = "coral", size = { 220, 60 }, anchor = "bottom_left", at = { 24, 150 }, active = false },
  }, {
    hud.point_list { "Records", anchor = "top_left", at = { 16, -14 } },
  }),
})
return assets
