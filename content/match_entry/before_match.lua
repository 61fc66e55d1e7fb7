-- The before-match screen: its panel over the sport's picture, and its two small windows.
local ui = require "lib.ui"
local COMMON = require "common_ui._texts"

local T = { START = 917000, RULES = 917001, BEST = 917002, WORLD = 917003, ATHLETE = 917004, MUSIC = 917006, FEE = 917010,
  PASS = 917011, DIFFICULTY = 917012, CHAIN = 917013 }
local PICTURE_HEIGHT = 560

local function medal(name, sprite) return ui.image { name, sprite = sprite, active = false } end

local heading = ui.card { "Heading", anchor = "top", at = { 0, -18 }, inset = 20, height = 128, layout = "free",
  ui.nested { "Pictgram", template = "UICommonIconPictgram", size = 88, anchor = "left", at = { 16, 3 } },
  ui.label { "Area", style = "caption", align = "left", anchor = "top", at = { 0, -10 }, inset = { 118, 0, 100, 0 } },
  ui.label { "SportsName", style = "heading", font_size = 38, align = "left", at = { 0, 5 }, inset = { 118, 0, 100, 0 } },
  ui.label { "Stage", style = "strong", font_size = 22, color = "slate", align = "left", anchor = "bottom", at = { 0, 15 },
    inset = { 118, 0, 100, 0 } },
  ui.element { "Rank", class = "UICommonIconRank", size = 80, anchor = "right", at = { -16, 3 }, controller = {},
    view = { m_Images = { "Gold", "Silver", "Bronze", "None", "Paid" }, m_ImagePvpSecond = "None", m_IsOtherDisp = true },
    medal("Gold", "medal_gold"), medal("Silver", "medal_silver"), medal("Bronze", "medal_bronze"), medal("None", "medal_none"),
    medal("Paid", "ticket") },
}

local function record(name, caption, icon, color)
  return ui.card { name, color = color, layout = "free", height = 176,
    ui.icon { sprite = icon, size = 40, anchor = "top_left", at = { 14, -12 } },
    ui.label { "Type", text = caption, style = "caption", align = "left", anchor = "top", at = { 0, -17 }, inset = { 60, 0, 12, 0 } },
    ui.label { "Record", style = "number", font_size = 44, at = { 0, 8 }, inset = 14 },
    ui.nested { "Character", template = "UICommonIconChr", size = 52, anchor = "bottom_left", at = { 12, 14 } },
    ui.label { "Title", style = "caption", align = "left", anchor = "bottom", at = { 0, 38 }, inset = { 70, 0, 12, 0 } },
    ui.label { "Name", style = "strong", font_size = 22, align = "left", anchor = "bottom", at = { 0, 13 }, inset = { 70, 0, 58, 0 } },
    ui.nested { "Flag", template = "UICommonIconNationalFlag", size = { 36, 27 }, anchor = "bottom_right", at = { -16, 16 } },
  }
end

local choices = ui.row { "Choices", gap = 16,
  ui.tile { "Athlete", style = "teal", height = 128, onClick = "OnClickButtonFuncCharaSelect",
    ui.nested { "Silhouette", template = "UICommonIconChrSilhouette", size = 112, anchor = "left", at = { 8, 3 } },
    ui.nested { "Face", template = "UICommonIconChr", size = 100, anchor = "left", at = { 14, 3 } },
    ui.label { text = T.ATHLETE, style = "strong", at = { 0, 26 }, inset = { 122, 0, 12, 0 } },
    ui.icon { sprite = "swap", size = 44, at = { 55, -20 } },
  },
  ui.tile { "Music", style = "sky", height = 128, onClick = "OnClickButtonFuncBGM",
    ui.icon { sprite = "record", size = 72, anchor = "left", pivot = { 0.5, 0.5 }, at = { 50, 3 },
      tweens = { ui.tween.spin { time = 5 } } },
    ui.label { text = T.MUSIC, style = "strong", at = { 0, 30 }, inset = { 92, 0, 12, 0 } },
    ui.label { "Name", style = "small", lines = 2, at = { 0, -16 }, inset = { 92, 0, 12, 0 } },
  },
}

local panel = ui.element { "UISportsBefore", motion = "fade",
  open = { ui.tween.move { target = "Body", from = { 0, -120 }, time = 0.3, ease = "snap" } },
  controller = { m_IconPictgram = "Pictgram", m_IconRank = "Rank", m_IconSilhouette = "Athlete/Silhouette", m_IconCharacter = "Athlete/Face",
    m_WRCharacter = "World/Character", m_WRFlag = "World/Flag", m_PBCharacter = "Best/Character", m_PBFlag = "Best/Flag",
    m_BackButton = "BackButton" },
  view = {
    m_Text = { "Area", "Stage", "SportsName", "Music/Name", "World/Title", "World/Name", "World/Type", "World/Record", "Best/Title",
      "Best/Name", "Best/Type", "Best/Record", "Start/Label", "Rules/Label", "TP/Label", "Grade", "Fee/Label", "Challenge/Label" },
    m_ButtonBGM = "Music", m_ButtonRanking = "Ranking", m_ButtonCharacterSelect = "Athlete", m_WRRoot = "World", m_PBRoot = "Best",
    m_UseTPRoot = "Fee", m_ChallengeRoot = "Challenge", m_ChainRoot = "Chain" },
  heading,
  ui.chip { "TP", icon = "coin", text = "", size = { 170, 44 }, anchor = "top_right", at = { -20, -156 } },
  ui.chip { "Challenge", text = "", color = "coral", size = { 280, 44 }, anchor = "top_left", at = { 20, -156 }, active = false },
  ui.column { "Body", anchor = "bottom", height = 1136 - PICTURE_HEIGHT + 22, padding = { 20, 24, 20, 62 }, gap = 14, justify = "bottom",
    ui.row { "Difficulty", anchor = "top", size = { 380, 52 }, padding = { 22, 0 }, components = { require("lib.ui.node").chip("ink", 52) },
      ui.label { text = T.DIFFICULTY, style = "strong", font_size = 24, color = "paper", align = "left" },
      ui.label { "Grade", style = "strong", font_size = 32, color = "saffron", width = 176 } },
    ui.row { "Records", gap = 16, grow = 1, record("Best", T.BEST, "stopwatch", "cream"), record("World", T.WORLD, "globe", "paper"),
      ui.card { "Chain", color = "cream", height = 176, padding = { 28, 10 }, gap = 24, active = false,
        ui.icon { sprite = "trophy", size = 104 }, ui.label { text = T.CHAIN, align = "left", lines = 4 } } },
    choices,
    ui.row { "Help", gap = 16,
      ui.button { "Rules", text = T.RULES, icon = "book", height = 72, onClick = "OnClickButtonFuncPlayHelp" },
      ui.button { "Ranking", text = COMMON.RANKING, icon = "podium", height = 72, onClick = "OnClickButtonFuncRanking" } },
    ui.row { "Buttons", gap = 18,
      ui.nested { "BackButton", template = "UICommonBackButton" },
      ui.button { "Start", text = T.START, style = "primary", height = 100, font_size = 42, onClick = "OnClickButtonFuncStart",
        ui.chip { "Fee", icon = "coin", text = "", size = { 130, 44 }, anchor = "right", at = { -24, 3 }, active = false } } },
  },
}

local function balance(name) return ui.chip { name, icon = "coin", text = "", width = 180 } end

local assets = ui.templates("Prefabs/UI/SportsBefore", {
  panel,
  ui.element { "UISportsBeforeBackGround", controller = {}, view = { m_ImageSports = "Picture" },
    ui.background { style = "night" },
    ui.texture { "Picture", anchor = "top", height = PICTURE_HEIGHT },
    ui.image { "Edge", color = "ink", anchor = "top", at = { 0, -PICTURE_HEIGHT }, height = 6, sliced = true },
  },
  ui.window { "UIWindowCheckTP", title = T.FEE,
    controller = {
      m_ConfirmSetting = { m_Root = "Confirm", m_TextConfirm = "Confirm/Message", m_TextCurrentTp = "Now/Label", m_TextEstimateTp = "After/Label" },
      m_WarningSetting = { m_Root = "Warning", m_TextConfirm = "Warning/Message" } },
    ui.column { "Confirm", ui.label { "Message" },
      ui.row { balance "Now", ui.icon { sprite = "arrow_right", size = 40 }, balance "After" },
      ui.row { ui.button { "Cancel", text = COMMON.CANCEL, onClick = "OnClickCancel", back = true },
        ui.button { "Yes", text = COMMON.YES, style = "primary", onClick = "OnClickYes" } } },
    ui.column { "Warning", active = false, ui.label { "Message" },
      ui.button { "Close", text = COMMON.CLOSE, width = 320, onClick = "OnClickCancel", back = true } },
  },
})

assets["Prefabs/UI/Common/UIWindowCheckAccountGrade"] = ui.template(ui.window { "UIWindowCheckAccountGrade", title = T.PASS,
  controller = { type = "UIWindowCheckAccountGradeController", m_TextMain = "Message" },
  ui.icon { sprite = "ticket", size = 96 }, ui.label { "Message" },
  buttons = { ui.button { "Yes", text = COMMON.OK, style = "primary", onClick = "OnClickButtonYes", back = true } },
})
return assets
