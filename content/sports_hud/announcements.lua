-- An announcement stays for its `hold` and 0.42 s more, so these set the pace of a match.
local T = require "sports_hud._texts"
local hud = require "lib.hud"
local ui = require "lib.ui"

local HEIGHT = hud.ANNOUNCE_AT
local banner = hud.banner

local function rays(color) return ui.theme.rgb(color, 0.6) end

local function score(side, x)
  return {
    ui.label { "Plain" .. side, text = "0", style = "number", font_size = 88, color = "paper", at = { x, 0 }, width = 150 },
    ui.label { "Lit" .. side, text = "0", style = "banner", font_size = 112, at = { x, 0 }, width = 170,
      tweens = { ui.tween.pulse { time = 0.4, pauses = true } } },
  }
end

local BOARD = { "Success", "Failed", "Ready", "Go", "Finish", "Start", "TimeUp", "CountDown", "LastSpurt", "EndNum", "EndFinal",
  "Foul", "ServiceOver", "Win", "Lose", "SPAction" }
local on_board = {}
for index, kind in ipairs(BOARD) do on_board[index] = hud.announce(kind) end

return ui.templates("Prefabs/UI/Sports/Parts", {
  banner("Ready", { text = T.READY, color = "paper", hold = 0.55 }),
  banner("Go", { text = T.GO, font_size = 136, height = 200, burst = rays "paper", hold = 0.2 }),
  banner("Start", { text = T.START, font_size = 100, height = 160, burst = rays "paper", hold = 0.45 }),
  banner("Finish", { text = T.FINISH, font_size = 100, height = 160, burst = rays "cream", hold = 1 }),
  banner("Goal", { text = T.GOAL, font_size = 100, height = 160, burst = rays "cream", hold = 1 }),
  banner("Success", { text = T.SUCCESS, burst = rays "cream", hold = 0.8 }),
  banner("Win", { text = T.WIN, burst = rays "cream", hold = 1.3 }),
  banner("Lose", { text = T.LOSE, color = "sky", rotation = -4, hold = 1.3 }),
  banner("Foul", { text = T.FOUL, color = "coral", rotation = -5, hold = 0.9 }),
  banner("Failed", { text = T.FAILED, color = "mist", rotation = -5, hold = 0.9 }),
  banner("Retire", { text = T.RETIRE, color = "mist", hold = 1 }),
  banner("TimeUp", { text = T.TIME_UP, color = "coral", hold = 1 }),
  banner("CountDown", { text = T.COUNT_DOWN, color = "paper" }),
  banner("LastSpurt", { text = T.LAST_SPURT, color = "coral", font_size = 72, rotation = 4 }),
  banner("EndFinal", { text = T.FINAL, color = "coral", font_size = 72 }),
  banner("SPAction", { text = T.SPECIAL, burst = rays "cream", rotation = 4, hold = 0.45 }),
  banner("StatusChanged", { text = T.STATUS_CHANGED, color = "mint", font_size = 64 }),
  -- The fencing referee's calls.
  banner("Allez", { text = T.ALLEZ, font_size = 120, height = 180, burst = rays "paper", hold = 0.3 }),
  banner("Halte", { text = T.HALTE, color = "coral", font_size = 100, hold = 0.5 }),
  -- The karate referee's calls.
  banner("KarinnStart", { text = T.KARINN_START, color = "saffron", font_size = 120, height = 180, burst = rays "paper",
    hold = 0.35 }),
  banner("KarinnFinish", { text = T.KARINN_FINISH, color = "coral", font_size = 110, height = 170, burst = rays "cream",
    hold = 1 }),
  banner("Score", { text = "", controller = { m_Text = "Label" }, hold = 0.8 }),
  banner("ServiceOver", { text = T.SERVICE_OVER, color = "paper", font_size = 60, view = { m_TextSetting = "Label" }, hold = 0.5 }),
  hud.end_number(T.ATTEMPT),

  ui.banner { "UISportsAnnounceScoreboard", at = HEIGHT, size = { 400, 150 }, controller = {},
    open = { ui.tween.scale { target = "Plate", time = 0.5 } },
    view = { m_TextScoreA = "PlainA", m_TextScoreB = "PlainB", m_DecorationTextScoreA = "LitA", m_DecorationTextScoreB = "LitB",
      m_NodeOut = "Out", m_NodeMatchPoint = "MatchPoint" },
    ui.image { "Plate", sprite = "panel_navy", sliced = true }, ui.image { "Dash", color = "paper", size = { 28, 10 } },
    score("A", -104), score("B", 104),
    ui.chip { "Out", text = T.OUT, color = "saffron", size = { 200, 52 }, anchor = "top", at = { 0, 42 }, active = false },
    ui.chip { "MatchPoint", text = T.MATCH_POINT, color = "coral", size = { 300, 52 }, anchor = "bottom", at = { 0, -42 }, active = false } },

  ui.element { "UISportsAnnounce", controller = { m_Announces = BOARD }, view = { m_TextTMP = "Caption" }, on_board,
    ui.label { "Caption", text = "", style = "hud", at = { 0, 130 } } },
})
