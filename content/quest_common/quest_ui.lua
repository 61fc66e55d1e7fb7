-- The pause button, the pause window and the result screen of every quest.
local T = require "quest_common._texts"
local effects = require "lib.effects"
local ui = require "lib.ui"

local tween = ui.tween
-- The opening of each part of the result plays on a layer of its own, a little over a second long.
local OPENING = 3

local confetti = effects.template({
  { "paper", rate = 30, life = { 2.6, 3.4 }, size = { 0.011, 0.016 }, color = effects.FESTIVE, from = "Box", box = { 0.44, 0.01, 0 },
    gravity = 0.26, drag = 2, turn = { 0, 360 }, spin = { 120, 420 }, facing = "Tumble", sizes = effects.SHRINK },
}, { ui = true, name = "Confetti", position = { 0, 10, 0 } }).root

local function opening(target, from, delay, time, size)
  return { tween.fade { target = target, layer = OPENING, delay = delay, time = 0.16 },
    tween.pop { target = target, layer = OPENING, from = from, to = size, delay = delay, time = time or 0.32 } }
end

-- The courier's stage stands a little smaller, so that the figures of the play fit between it and the buttons.
local STAGE_SCALE = 0.66
local FIGURE_ROWS, ROW_HEIGHT, ROW_GAP = 2, 76, 12

--- The figures of the play, a paper row each: what was counted on the left, how many on the right.
local function figures(delay)
  local rows = {}
  for i = 1, FIGURE_ROWS do
    rows[i] = ui.card { "Row" .. i, color = "paper", layout = "free", size = { 520, ROW_HEIGHT }, active = false,
      ui.label { "Label", text = "", style = "strong", align = "left", anchor = "left", size = { 290, ROW_HEIGHT - 8 }, at = { 20, 0 } },
      ui.label { "Value", text = "", style = "heading", align = "right", lines = 1, anchor = "right", size = { 180, ROW_HEIGHT - 8 },
        at = { -20, 0 } } }
  end
  return ui.column { "Figures", anchor = "bottom", size = { 520, FIGURE_ROWS * ROW_HEIGHT + (FIGURE_ROWS - 1) * ROW_GAP },
    at = { 0, 260 }, gap = ROW_GAP, tweens = opening("Figures", 0.6, delay), table.unpack(rows) }
end

local function figure_rows(part)
  local rows = {}
  for i = 1, FIGURE_ROWS do
    local row = ("%s/Figures/Row%d"):format(part, i)
    rows[i] = { m_Node = row, m_TextLabel = row .. "/Label", m_TextValue = row .. "/Value" }
  end
  return rows
end

--- One part of the result: its backdrop, a big title, the courier on a podium and a row of buttons that appears at the
--- end. The podium stands on a lit floor that reaches down to the buttons, so the figure holds the middle of the screen.
--- A won quest adds turning rays and a warm glow behind the figure, so that the reward reads at a glance.
local function part(name, props)
  local lit = ui.theme.rgb(props.light, props.light_alpha)
  return ui.node { name, fill = true, active = false,
    components = { { type = "TweenGroup", m_Group = 1 << OPENING, m_IsAutoPlay = false } },
    ui.background { style = props.backdrop, touch = true },
    ui.node { "Sky", anchor = "top", size = 0, props.confetti },
    ui.label { "Title", text = props.title, style = "banner", font_size = 96, anchor = "top", size = { 600, 150 }, at = { 0, -120 },
      tweens = opening("Title", 2.2, 0, 0.36) },
    ui.label { "Subtitle", text = props.subtitle, style = "hud", font_size = 36, anchor = "top", size = { 560, 60 }, at = { 0, -262 },
      tweens = opening("Subtitle", 0.6, 0.35) },
    ui.node { "Stage", anchor = "center", size = { 600, 620 }, at = { 0, 58 }, scale = STAGE_SCALE,
      tweens = opening("Stage", 0.3 * STAGE_SCALE, 0.55, 0.4, STAGE_SCALE),
      props.rays and ui.image { "Rays", sprite = "Sprites/Background/sunburst", color = ui.theme.rgb(props.rays, 0.34),
        size = 900, anchor = "bottom", pivot = { 0.5, 0.5 }, at = { 0, 380 }, tweens = { tween.spin { time = 30 } } } or nil,
      ui.image { "Halo", sprite = "glow", color = lit, size = 640, anchor = "bottom", pivot = { 0.5, 0.5 }, at = { 0, 400 } },
      props.glow and ui.image { "Glow", sprite = "glow", color = ui.theme.rgb(props.glow, 0.7), size = 440, anchor = "bottom",
        pivot = { 0.5, 0.5 }, at = { 0, 360 }, tweens = { tween.pulse { to = 1.08, time = 1.4 } } } or nil,
      ui.image { "Floor", sprite = "circle", color = lit, size = 600, anchor = "bottom", pivot = { 0.5, 0.5 }, at = { 0, 70 },
        scale = { 1, 0.24, 1 } },
      ui.image { "FloorEdge", sprite = "circle", color = ui.theme.rgb("ink", 0.22), size = 420, anchor = "bottom", pivot = { 0.5, 0.5 },
        at = { 0, 40 }, scale = { 1, 0.16, 1 } },
      ui.card { "Podium", color = props.plinth, layout = "free", size = { 340, 130 }, anchor = "bottom", at = { 0, 40 } },
      ui.card { "PodiumTop", color = props.plinth_top, layout = "free", size = { 340, 38 }, anchor = "bottom", at = { 0, 132 } },
      ui.image { "Shadow", sprite = "circle", color = ui.theme.rgb("ink", 0.28), size = 220, anchor = "bottom", pivot = { 0.5, 0.5 },
        at = { 0, 160 }, scale = { 1, 0.16, 1 } },
      ui.image { "Figure", sprite = props.figure, size = { 330, 440 }, anchor = "bottom", at = { 0, 152 },
        tweens = { props.figure_motion } } },
    figures(0.8),
    ui.row { "Controls", anchor = "bottom", size = { 592, 110 }, at = { 0, 96 }, gap = 20, props.buttons },
  }
end

local popup = ui.window { "UIWindowResultPopup", title = T.TRY_AGAIN_TITLE, active = false, motion = "pop",
  controller = { m_TextMessage = "Message", m_TextYes = "Yes/Label", m_TextNo = "No/Label" },
  ui.label { "Message", text = "", align = "center" },
  buttons = {
    ui.button { "No", text = "", onClick = "OnClickNo" },
    ui.button { "Yes", text = "", style = "primary", onClick = "OnClickYes" },
  },
}

local result = ui.element { "UIResult", controller = { type = "UIResultController", m_TimeToEnableSkip = 1,
    m_SuccessSetting = { m_Node = "Success", m_NodeControll = "Success/Controls", m_TweenGroup = "Success",
      m_Figures = figure_rows "Success" },
    m_FailureSetting = { m_Node = "Failure", m_NodeControll = "Failure/Controls", m_TweenGroup = "Failure",
      m_Figures = figure_rows "Failure",
      m_WindowPopup = "UIWindowResultPopup" } },
  part("Success", { backdrop = "plum", title = T.CLEAR, subtitle = T.QUEST_CLEAR, plinth = "saffron", plinth_top = "cream",
    light = "cream", light_alpha = 0.5, rays = "cream", glow = "saffron", confetti = confetti,
    figure = "Cast/tavrin/figure_cheer",
    figure_motion = tween.move { from = { 0, 152 }, to = { 0, 180 }, time = 0.62, loop = true, yoyo = true, ease = "out" },
    buttons = { ui.button { "Exit", text = T.BACK_TO_MAP, style = "primary", icon = "home", width = 420, onClick = "OnClickSuccessExit" } } }),
  part("Failure", { backdrop = "night", title = T.FAILED, subtitle = T.QUEST_FAILED, plinth = "mist", plinth_top = "paper",
    light = "sky", light_alpha = 0.12,
    figure = "Cast/tavrin/figure_sad", figure_motion = tween.sway { from = -2, to = 2, time = 2.6 },
    buttons = {
      ui.button { "Exit", text = T.GIVE_UP, icon = "exit", onClick = "OnClickFailureExit" },
      ui.button { "Retry", text = T.RETRY, icon = "retry", style = "primary", onClick = "OnClickFailureRetry" },
    } }),
  popup,
}

local pause_window = ui.window { "UIWindowPause", title = T.PAUSED, gap = 18, controller = {},
  ui.label { "Note", text = T.PAUSE_NOTE, align = "center" },
  ui.button { "Retry", text = T.RETRY, icon = "retry", onClick = "OnClickRetry" },
  ui.button { "Retire", text = T.GIVE_UP, icon = "exit", onClick = "OnClickRetire" },
  ui.button { "Resume", text = T.RESUME, icon = "play", style = "primary", height = 100, onClick = "OnClickResume", back = true },
}

return ui.templates("Prefabs/UI/Quest", {
  ui.element { "UIButtonPause", controller = {},
    ui.round_button { "Pause", icon = "pause", size = 84, anchor = "top_right", at = { -20, -28 }, onClick = "OnClick", back = true } },
  pause_window,
  result,
})
