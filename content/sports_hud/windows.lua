local COMMON = require "common_ui._texts"
local T = require "sports_hud._texts"
local ui = require "lib.ui"

local function record(name, icon, caption)
  return ui.row { name, height = 48,
    ui.icon { sprite = icon, size = 44 },
    ui.label { "Caption", text = caption, style = "caption", align = "left", grow = 1 },
    ui.label { "Value", text = "", style = "heading", align = "right", width = 200 } }
end

local pause_window = ui.window { "UISportsWindowPause", title = T.PAUSED, gap = 16,
  controller = { m_IconPictgram = "Pictogram", m_IconRank = "Medal", m_ButtonBeginning = "Restart", m_ButtonRetire = "Retire" },
  view = { m_Text = { "Title", "Stage", "Sport", "WorldRecord/Value", "PersonalBest/Value", "HowToPlay/Label", "Restart/Label",
    "Retire/Label", "Resume/Label" } },
  ui.row { height = 100,
    ui.nested { "Pictogram", template = "UICommonIconPictgram", size = 96 },
    ui.column { gap = 0, grow = 1,
      ui.label { "Stage", text = "", style = "caption", align = "left" }, ui.label { "Sport", text = "", style = "heading", align = "left" } },
    ui.nested { "Medal", template = "UICommonIconRank", size = 72 } },
  ui.well { gap = 6, record("WorldRecord", "globe", T.WORLD_RECORD), record("PersonalBest", "stopwatch", T.PERSONAL_BEST) },
  ui.button { "HowToPlay", text = COMMON.HOW_TO_PLAY, icon = "help", onClick = "OnClickButtonHowToPlay" },
  ui.button { "Restart", text = T.RESTART, icon = "retry", onClick = "OnClickButtonBeginning" },
  ui.button { "Retire", text = T.GIVE_UP, icon = "exit", onClick = "OnClickButtonRetire" },
  ui.button { "Resume", text = T.RESUME, icon = "play", style = "primary", height = 100, onClick = "OnClickButtonClose", back = true },
}

local function tp_window(name, title)
  local function amount(id) return ui.chip { id, icon = "coin", text = "", size = { 190, 52 } } end
  local function cancel(text, props) return ui.button(ui.with({ "Cancel", text = text, onClick = "OnClickCancel", back = true }, props)) end
  return ui.window { name, title = title,
    controller = {
      m_ConfirmSetting = { m_Root = "Confirm", m_TextConfirm = "Question", m_TextCurrentTp = "Current/Label", m_TextEstimateTp = "Left/Label" },
      m_WarningSetting = { m_Root = "Warning", m_TextConfirm = "Reason" } },
    ui.column { "Confirm",
      ui.label { "Question", text = "" },
      ui.well { layout = "row", padding = 16, amount "Current", ui.icon { sprite = "arrow_right", size = 44 }, amount "Left" },
      ui.row { gap = 16, cancel(COMMON.CANCEL), ui.button { "Yes", text = COMMON.YES, style = "primary", onClick = "OnClickYes" } } },
    ui.column { "Warning", active = false,
      ui.label { "Reason", text = "" },
      ui.chip { text = T.TOO_FEW_TP, color = "coral", height = 52, font_size = 26 },
      cancel(COMMON.CLOSE, { width = 320 }) },
  }
end

return ui.templates("Prefabs/UI/Sports/Parts", {
  ui.element { "UISportsButtonPause", controller = {},
    ui.round_button { "Pause", icon = "pause", size = 80, anchor = "top_right", at = { -20, -28 }, onClick = "OnClickButtonPause", back = true } },
  pause_window,
  tp_window("UISportsWindowRelief", T.RELIEF_TITLE),
  tp_window("UISportsWindowCheckTP", T.RETRY_TITLE),
})
