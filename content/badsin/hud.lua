-- The badminton HUD: the scoreboard with both faces and the server's arrow at the top, the ranking scores under it,
-- the big scoreboard of each point, the SP button in the bottom left corner with its gauge along the foot of the
-- screen beside it, below the player's feet, the boost-dash button in the bottom right corner with the gauge that
-- follows the player, and the cool frame of a boost dash. The scoreboard and the boost
-- gauge sit in groups that fade while the shuttle flies behind them.
local hud = require "lib.hud"
local ui = require "lib.ui"

local tween = ui.tween

--- The boost-dash button, with the rings that beat round it while a dash is prompted. It is read while the finger is
--- on it, so it is no part of the UI for the pointer-over-UI test.
local function boost_button()
  local rings, names = {}, {}
  for index = 1, 2 do
    names[index] = "Rings/Ring" .. index
    rings[index] = ui.image { "Ring" .. index, sprite = "ring", color = "paper", size = 170, alpha = 0.6 }
  end
  return ui.element { "BoostDash", class = "UISportsBadsinBoostDashButton", pauses = true, size = { 180, 180 },
    anchor = "bottom_right", at = { -6, 14 }, active = false,
    controller = { m_ButtonSp = { m_Button = "Sp", m_TouchStateNotifier = "Sp" }, m_NodeEnableClick = "Usable",
      m_NodeGaugeMax = "Full", m_ButtonEffects = names },
    ui.node { "Rings", size = 180, rings },
    ui.image { "Usable", sprite = "Sprites/Background/sunburst", color = "sky", size = 230, active = false,
      tweens = { tween.spin { time = 5, pauses = true } } },
    ui.image { "Full", sprite = "ring", color = "saffron", size = 176, active = false,
      tweens = { tween.pulse { to = 1.12, time = 0.5, pauses = true } } },
    ui.round_button { "Sp", icon = "bolt", style = "accent", size = 140, enabled = false,
      components = { { type = "TouchStateNotifier" }, { type = "IgnorePointerOverUI" } } } }
end

--- Edges of a dash's slowed world: a sky-blue frame, pulsing.
local function slow_frame()
  local function edge(anchor, size) return ui.image { "Edge", color = "sky", anchor = anchor, size = size, alpha = 0.35 } end
  return ui.node { "SlowEffect", fill = true, active = false, alpha = 1,
    tweens = { tween.fade { from = 0.6, to = 1, time = 0.4, loop = true, yoyo = true, pauses = true } },
    edge("top", { 760, 36 }), edge("bottom", { 760, 36 }), edge("left", { 36, 1400 }), edge("right", { 36, 1400 }) }
end

-- The rival's entrance fills the screen with the rival, a tall one's crown near its top: the chain's panel stands
-- under the rival's feet instead.
local layout = hud.layout({ "UILayoutBadsin", items = { "Start", "Finish", "ServiceOver", "Win", "Lose" },
    opening = { anchor = "bottom", height = 308 },
    controller = {
      m_CanvasGroupScoreboard = "Top/ScoreboardGroup", m_CanvasGroupBoostDashGauge = "BoostGaugeGroup",
      m_Scoreboard = "Top/ScoreboardGroup/Scoreboard", m_RankScore = { "Top/RankScore", "Top/RivalRankScore" },
      m_SpGauge = "SpGauge", m_SpButton = "Sp", m_AnnounceScore = "Announces/PointBoard", m_Evaluation = "GradeGroup/Evaluation",
      m_BoostDashButton = "BoostDash", m_BoostDashGauge = "BoostGaugeGroup/BoostGauge", m_SlowEffect = "SlowEffect",
    },
    slow_frame(),
    hud.gauge { "SpGauge", color = "saffron", mark = "star", anchor = "bottom_left", at = { 200, 34 }, size = { 190, 28 },
      active = false },
    hud.special_button { "Sp", class = "UISportsBadsinSpButton", icon = "star", anchor = "bottom_left", at = { 6, 14 },
      active = false },
    boost_button(),
    -- It rides just over the player's head, where a tap to serve or return often lands: it must not take the touch.
    ui.node { "BoostGaugeGroup", size = { 0, 0 },
      components = { { type = "CanvasGroup", m_Alpha = 1, m_BlocksRaycasts = false } },
      hud.gauge { "BoostGauge", color = "sky", size = { 120, 20 }, active = false } },
    -- A shot's grade pops under the user's feet, where the play puts it: over the buttons when the user stands deep,
    -- and so it takes no touch.
    ui.node { "GradeGroup", size = { 0, 0 },
      components = { { type = "CanvasGroup", m_Alpha = 1, m_BlocksRaycasts = false } },
      ui.nested { "Evaluation", template = "UICommonEvaluation", scale = 0.6, active = false } },
  }, {
    ui.node { "ScoreboardGroup", anchor = "top", at = { 0, -70 }, size = { 340, 84 }, alpha = 1,
      hud.scoreboard { "Scoreboard" } },
    hud.rank_score { "RankScore", anchor = "top_left", at = { 20, -150 } },
    hud.rank_score { "RivalRankScore", anchor = "top_right", at = { -20, -150 }, active = false },
  })

-- The point's big scoreboard plays among the announcements.
for _, child in ipairs(layout.children) do
  if child.name == "Announces" then
    table.insert(child.children, ui.nested { "PointBoard", template = "Prefabs/UI/Sports/Parts/UISportsAnnounceScoreboard",
      active = false })
  end
end

return ui.templates("Prefabs/UI/Sports/Layout", { layout })
