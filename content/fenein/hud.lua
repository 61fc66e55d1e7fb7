-- The fencing HUD: the scoreboard with both faces at the top, the rank scores under it, the combo of touches and a
-- skill notice for each side on the piste below the fencers, the two action gauges in four segments (the user's at
-- the bottom left, the opponent's at the top right), and the SP button in the bottom right corner. The referee's calls play among the announcements.
local hud = require "lib.hud"
local ui = require "lib.ui"

local tween = ui.tween

--- An action gauge: the pending bar under the bar of what can be spent, four notches, and a flash for an action
--- that could not be paid.
local function action_gauge(name, anchor, at, color)
  local notches = {}
  for index = 1, 3 do
    notches[index] = ui.image { "Notch" .. index, color = "ink", size = { 4, 30 }, anchor = "left", at = { index * 60, 0 } }
  end
  return ui.element { name, class = "UISportsFeneinActionGauge", pauses = true, anchor = anchor, at = at, size = { 240, 34 },
    controller = { m_PendingBar = "Pending", m_ActionBar = "Action", m_Failure = "Failure", m_SegmentCount = 4 },
    hud.gauge { "Pending", color = "sand", size = { 240, 34 } },
    hud.gauge { "Action", color = color, size = { 240, 34 } },
    ui.node { "Notches", fill = true, notches },
    ui.image { "Failure", color = "coral", size = { 250, 44 }, alpha = 0, active = false,
      tweens = { tween.fade { from = 0.9, to = 0, time = 0.5, pauses = true } } } }
end

local layout = hud.layout({ "UILayoutFenein", items = { "Allez", "Halte", "Win", "Lose", "StatusChanged" },
    controller = {
      m_Group = ".", m_Scoreboard = "Top/Scoreboard", m_RankScore = { "Top/RankScore", "Top/RivalRankScore" },
      m_Combo = "Combo", m_SkillNotices = { "NoticeUser", "NoticeRival" }, m_CharacterController = "Sp",
      m_OwnActionGuage = "OwnGauge", m_OpponentActionGauge = "RivalGauge", m_AnnounceScore = "Announces/PointBoard",
    },
    components = { { type = "CanvasGroup" } },
    -- The close shots of a touch fill the middle of the screen with both fencers, hats and all: the combo and the
    -- notices stand on the piste below their feet.
    hud.combo { "Combo", anchor = "bottom_right", at = { -20, 238 }, active = false },
    hud.skill_notice { "NoticeUser", anchor = "bottom_left", at = { 30, 354 } },
    hud.skill_notice { "NoticeRival", anchor = "bottom_right", at = { -30, 354 } },
    action_gauge("OwnGauge", "bottom_left", { 30, 70 }, "saffron"),
    action_gauge("RivalGauge", "top_right", { -30, -150 }, "mint"),
    hud.special_button { "Sp", icon = "star", anchor = "bottom_right", at = { -36, 48 } },
  }, {
    hud.scoreboard { "Scoreboard", anchor = "top", at = { 0, -70 } },
    hud.rank_score { "RankScore", anchor = "top_left", at = { 20, -150 } },
    hud.rank_score { "RivalRankScore", anchor = "top_left", at = { 20, -206 }, active = false },
  })

-- The point's big scoreboard plays among the announcements, a little smaller than in the other duels: its plate
-- stands under the opponent's gauge and beside the rank scores, the letter's second row included, which the touch has
-- just changed, and its match-point notice above a tall fencer's hat.
for _, child in ipairs(layout.children) do
  if child.name == "Announces" then
    table.insert(child.children, ui.nested { "PointBoard", template = "Prefabs/UI/Sports/Parts/UISportsAnnounceScoreboard",
      at = { 100, 302 }, scale = 0.8, active = false })
  end
end

return ui.templates("Prefabs/UI/Sports/Layout", { layout })
