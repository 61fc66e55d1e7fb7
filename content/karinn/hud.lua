-- The karate HUD: the scoreboard of both faces and the points gauge at the top, the rank scores under them with the
-- acquired points and the combo beside them, each fighter's skill notice and SP gauge on its own side over the
-- buttons, and the four fighting buttons along the bottom: throw, punch and kick, and the SP button at the right.
-- The buttons strike
-- as they are let go; held, the punch and the kick charge. They are no part of the UI for the pointer-over-UI test,
-- so that the bout reads the finger on them.
local hud = require "lib.hud"
local ui = require "lib.ui"

local tween = ui.tween
local ASSETS = {}

local function fight_button(name, icon, x, style, size)
  return ui.round_button { name, icon = icon, style = style or "paper", size = size or 150, anchor = "bottom",
    at = { x, 40 }, components = { { type = "TouchStateNotifier" }, { type = "IgnorePointerOverUI" } } }
end

local function pad()
  return ui.node { "Pad", anchor = "bottom", size = { 640, 220 }, at = { 0, 0 },
    fight_button("Throw", "hand", -238, "sky", 118),
    fight_button("Punch", "fist", -88, nil, 140),
    fight_button("Kick", "shoe", 70, nil, 140),
    ui.node { "SpSlot", anchor = "bottom", at = { 228, 36 }, size = { 150, 150 },
      ui.image { "Usable", sprite = "Sprites/Background/sunburst", color = "saffron", size = 190, active = false,
        tweens = { tween.spin { time = 5, pauses = true } } },
      ui.round_button { "Sp", icon = "star", style = "primary", size = 128, enabled = false,
        components = { { type = "TouchStateNotifier" }, { type = "IgnorePointerOverUI" } } } } }
end

local function sp_gauge(name, anchor, at, color)
  return hud.gauge { name, color = color, mark = "star", anchor = anchor, at = at, size = { 200, 26 }, active = false }
end

-- The referee's calls stand high, over the scoreboard, which the finish hides and which reads nought to nought at the
-- call to begin, so that the referee on his bridge below them shows whole as he calls.
local CALLS = { 0, 475 }
local layout = hud.layout({ "UILayoutKarinn", items = { "KarinnStart", "KarinnFinish", "Win", "Lose" },
    announce_places = { KarinnStart = CALLS, KarinnFinish = CALLS },
    controller = {
      m_Scoreboard = "Top/Scoreboard", m_ScoreGauge = "Top/ScoreGauge", m_RankScore = "Top/RankScore",
      m_RankScoreChallenge = "Top/RivalRankScore", m_Combo = "Combo", m_AcquiredScore = "Acquired",
      m_SpGauge1 = "SpGaugeUser", m_SpGauge2 = "SpGaugeRival", m_PlaySkillNotice1 = "NoticeUser",
      m_PlaySkillNotice2 = "NoticeRival",
      m_CharacterControllerSetting = { m_RootNode = "Pad", m_ButtonSp = "Pad/SpSlot/Sp", m_IconFullSp = "Pad/SpSlot/Usable",
        m_KickNotifier = "Pad/Kick", m_PunchNotifier = "Pad/Punch", m_SpNotifier = "Pad/SpSlot/Sp",
        m_ThrowNotifier = "Pad/Throw" },
    },
    -- The bout's view stands the fighters large and low, the tallest hat reaching nearly to the rank score: the
    -- acquired points and the combo stand beside the rank score, and the skill notices under the fighters' feet.
    hud.combo { "Combo", anchor = "top_right", at = { -10, -160 }, active = false },
    hud.acquired_score { "Acquired", anchor = "top_left", at = { 244, -160 } },
    hud.skill_notice { "NoticeUser", anchor = "bottom_left", at = { 24, 257 } },
    hud.skill_notice { "NoticeRival", anchor = "bottom_right", at = { -24, 257 } },
    sp_gauge("SpGaugeUser", "bottom_left", { 40, 228 }, "saffron"),
    sp_gauge("SpGaugeRival", "bottom_right", { -40, 228 }, "coral"),
    pad(),
  }, {
    -- Close to the top, so that a tall hat in the close shots and in the winner's leap stays under the rank score.
    hud.scoreboard { "Scoreboard", anchor = "top", at = { 0, -56 } },
    hud.score_gauge { "ScoreGauge", anchor = "top", at = { 0, -126 } },
    hud.rank_score { "RankScore", anchor = "top_left", at = { 20, -156 } },
    hud.rank_score { "RivalRankScore", anchor = "top_left", at = { 20, -212 }, active = false },
  })

ASSETS = ui.templates("Prefabs/UI/Sports/Layout", { layout })
return ASSETS
