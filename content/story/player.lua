-- The story player's UI and tuning.
local art = require "story._art"
local ui = require "lib.ui"
local tween = ui.tween

local TEXT = { auto = 916000, stop = 916001, skip = 916002, done = 916003, skip_title = 916004, skip_question = 916005,
  yes = 901000, no = 901001 }
local FACE, BAR = 164, 132

local SETTING = { type = "TalkEventSetting", m_BeginMarginTime = 0.1, m_EndMarginTime = 0.1, m_ScrollAnimationTime = 0.25,
  m_DeactiveDialogColor = { 0.88, 0.87, 0.91, 1 },
  m_AutoSetting = { m_ScrollAnimationTime = 0.4, m_FinishReadingTime = 3.2 },
  m_TextDialogSetting = { m_MinWidth = 60, m_MaxWidth = 390, m_MinHeight = 60, m_MarginHeight = 108 } }

--- One entry of the log; `dialog` is its component.
local function entry(name, height, dialog, tweens, children)
  dialog.m_GraphicsGroup, dialog.m_ShowTween = ".", tweens and "."
  return ui.node { name, anchor = "top", height = height, children, tweens = tweens,
    components = { dialog, { type = "GraphicsGroup", m_IsAutoCorrectGraphics = true }, tweens and tween.group() } }
end

local function line(name, side)
  local corner, inward = "top_" .. side, side == "left" and 1 or -1
  return entry(name, 168, { type = "TextDialog", m_RectTransformTextBg = "Bubble", m_TextName = "Name", m_TextLine = "Line",
    m_ImageIcon = "Face", m_NodeWait = "Wait", m_TalkEventIconSetting = "ScriptableObjects/TalkEventIcons" },
  { tween.fade { time = 0.12 }, tween.pop { target = "Bubble", from = 0.5, time = 0.26 },
    tween.move { target = "Face", from = { -40 * inward, 0 }, to = { 0, 0 }, time = 0.22 } },
  {
    ui.node { "Speaker", anchor = corner, at = { 8 * inward, 6 }, size = FACE,
      ui.image { "Face", sprite = "Cast/tavrin/portrait_default", size = FACE, scale = { inward, 1, 1 },
        ui.image { "Shelf", sprite = "Sprites/Story/shelf", anchor = "bottom", at = { 0, -8 }, size = { 148, 18 } } } },
    ui.label { "Name", style = "hud", font_size = 26, color = side == "left" and "paper" or "saffron", anchor = corner,
      at = { 188 * inward, -4 }, width = 400 },
    ui.node { "Bubble", anchor = corner, at = { 206 * inward, -64 }, size = { 300, 60 },
      ui.image { "Skin", sprite = side == "left" and "card_paper" or "card_cream", sliced = true, fill = { -22, -22, -22, -16 } },
      ui.image { "Tail", sprite = "Sprites/Story/tail_" .. side, anchor = corner, at = { -44 * inward, -12 }, size = { 30, 36 } },
      ui.label { "Line", font_size = 27, align = "left", size = { 300, 60 } },
      ui.icon { "Wait", sprite = "down", size = 24, anchor = "bottom_right", at = { 14, -14 } } },
  })
end

local function stamp(name, side)
  local inward, marks, settings = side == "left" and 1 or -1, {}, {}
  for id in ipairs(art.marks) do
    marks[id] = ui.image { "Mark" .. id, sprite = "Sprites/Story/mark" .. id, fill = true, tweens = { tween.sway { time = 0.9 } } }
    settings[id] = { m_Id = id, m_Node = "Mark" .. id }
  end
  return entry(name, 272, { type = "StampDialog", m_RawImageIcon = "Picture", m_StampEmotionSetting = "Marks" },
    { tween.pop { target = "Sticker", from = 0.1, time = 0.34 },
      tween.rotate { target = "Sticker", from = -40 * inward, to = 4 * inward, time = 0.3 } },
    ui.node { "Sticker", anchor = side, pivot = { 0.5, 0.5 }, at = { 170 * inward, 0 }, size = 256,
      ui.texture { "Picture" },
      ui.node { "Marks", size = 104, at = { 124 * inward, 72 }, marks,
        components = { { type = "StampEmotionSetting", m_Settings = settings } } } })
end

local function caption(name)
  local frames, settings = {}, {}
  for id in ipairs(art.frames) do
    frames[id] = ui.image { "Frame" .. id, sprite = "Sprites/Story/frame" .. id, fill = true }
    settings[id] = { id = id, frame = "Frame" .. id }
  end
  return entry(name, 196, { type = "EffectDialog", m_Frame = "Frames", m_TextLine = "Line" }, nil,
    ui.node { "Caption", size = { 560, 180 }, tweens = { tween.sway { from = -2.5, to = 0.5, time = 2.4 } },
      ui.node { "Frames", frames, components = { { type = "FrameController", m_Settings = settings } } },
      ui.label { "Line", style = "title", font_size = 48, color = "paper", size = { 400, 76 } } })
end

local function auto_face(name, icon, text)
  return ui.node { name, fill = { 0, ui.theme.drop, 0, 0 },
    ui.icon { sprite = icon, size = 44, anchor = "left", at = { 24, 0 } },
    ui.label { text = text, style = "button", fill = { 72, 4, 22, 4 } } }
end

local player = ui.node { "UITalkEvent", alpha = 1, class = "TalkEvent", controller = {},
  view = {
    m_TopCanvasGroup = ".", m_ScrollCanvasGroup = "Log", m_ButtonAuto = "Auto", m_ButtonSkip = "Skip", m_ButtonEnd = "End",
    m_NodeStack = "Stack", m_NodeTemplates = "Templates", m_NodeBackground = "Backdrop", m_ScrollRect = "Scroll",
    m_WrapContent = "Entries", m_ScreenTouchReceiver = "Touch", m_WarningSkipWindow = "SkipWindow",
    m_AutoSetting = { m_NodeBeginAuto = "BeginAuto", m_NodeStopAuto = "StopAuto" },
    m_DialogTemplateSetting = { m_TemplateTextLDialog = "TextL", m_TemplateTextRDialog = "TextR", m_TemplateEffectDialog = "Effect",
      m_TemplateStampLDialog = "StampL", m_TemplateStampRDialog = "StampR" },
  },
  ui.node { "Shield", touch = true },
  ui.image { "Backdrop", sprite = "Sprites/Story/backdrop", fill = true, components = { { type = "UIIgnorePanelSetting" } } },
  ui.node { "Log", alpha = 1,
    ui.node { "Scroll", fill = { 0, BAR + 8, 0, 56 },
      components = { { type = "ScrollView", m_Content = "Entries", m_Viewport = "Viewport" } },
      ui.node { "Viewport", pivot = { 0, 1 }, clip = true,
        ui.node { "Entries", anchor = "top", height = 0,
          components = { { type = "ExtendableWrapContent", m_Viewport = "Viewport", m_Direction = "Vertical" } } } } },
    ui.node { "Touch", touch = true, components = { { type = "TouchReceiver", m_LongTapDuration = 3600 } } } },
  ui.image { "Bunting", sprite = "Sprites/Story/bunting", anchor = "top", size = { 640, 72 } },
  ui.button { "Auto", anchor = "bottom_left", at = { 24, 28 }, width = 220, onClick = "OnClickAuto",
    auto_face("BeginAuto", "play", TEXT.auto), auto_face("StopAuto", "pause", TEXT.stop) },
  ui.button { "Skip", text = TEXT.skip, icon = "skip", anchor = "bottom_right", at = { -24, 28 }, width = 220,
    onClick = "ShowWarningSkipWindow" },
  ui.button { "End", text = TEXT.done, style = "primary", anchor = "bottom", at = { 0, 28 }, width = 360, onClick = "OnClickEnd" },
  ui.node { "Stack" },
  ui.node { "Templates", line("TextL", "left"), line("TextR", "right"), caption "Effect", stamp("StampL", "left"),
    stamp("StampR", "right") },
  ui.window { "SkipWindow", title = TEXT.skip_title, controller = { type = "TemplateWindowUI" },
    ui.label { text = TEXT.skip_question },
    buttons = { ui.button { "No", text = TEXT.no, onClick = "OnClickWarningSkipWindowNo", back = true },
      ui.button { "Yes", text = TEXT.yes, style = "primary", onClick = "OnClickWarningSkipWindowYes" } } },
}

return { ["Prefabs/UI/TalkEvent/UITalkEvent"] = ui.template(player), ["Story/TalkEventSetting"] = SETTING }
