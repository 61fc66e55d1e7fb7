-- The window in which the player compares a sport's athletes and picks one.
local cast = require "lib.cast"
local ui = require "lib.ui"

local T = { TITLE = 917007, SPECIALS = 917008, CHOOSE = 917009 }
local SLOT_PITCH = 110
local BAR_COLORS = { "coral", "saffron", "turf", "sea", "plum" }

local function numbered(count, make)
  local nodes, names = {}, {}
  for i = 1, count do
    nodes[i] = make(i)
    names[i] = nodes[i].name
  end
  return nodes, names
end

local slots, slot_names = numbered(5, function(i)
  return ui.element { "Slot" .. i, class = "UICharaSelectIconButton", size = { 102, 128 }, at = { (i - 3) * SLOT_PITCH, 0 },
    controller = { m_IconChr = "Face" }, view = { m_Text = "Name", m_SelectedFrame = "Frame", m_Button = "Button", m_Silhouette = "Locked" },
    ui.image { "Frame", sprite = "rounded", sliced = true, border_scale = 1.4, color = "saffron", fill = -7, tweens = { ui.tween.blink { to = 0.6 } } },
    ui.tile { "Button", style = "cream", fill = true, onClick = "OnClickButton",
      ui.element { "Face", class = "UICharaSelectButtonIconChr", size = 84, anchor = "top", at = { 0, -7 }, controller = {},
        view = { m_Image = "Image", m_Setting = "ScriptableObjects/IconChrNormal" }, ui.image {} },
      ui.label { "Name", style = "strong", font_size = 22, anchor = "bottom", at = { 0, 10 }, inset = 6 } },
    ui.card { "Locked", color = "mist", layout = "free", fill = true, ui.icon { sprite = "lock", size = 56, at = { 0, 3 } } },
  }
end)

-- By character id, from 0.
local figures, figure_names = numbered(#cast + 1, function(i)
  local member = cast[i - 1]
  return ui.image { member and member.name or "Nobody", active = false, size = { 216, 288 }, anchor = "bottom", at = { 0, 16 },
    sprite = member and ("Cast/%s/figure"):format(member.file) or "question" }
end)

local bars, bar_names = numbered(5, function(i)
  local node = require "lib.ui.node"
  return ui.element { "Ability" .. i, class = "UICharaSelectParameter", height = 52, controller = {},
    view = { m_TextTitle = "Title", m_Slider = "Bar", m_ValueChangeSpeed = 5 },
    ui.label { "Title", style = "strong", font_size = 22, align = "left", anchor = "top" },
    ui.node { "Bar", anchor = "bottom", height = 22,
      components = { { type = "Slider", m_FillRect = "Fill", m_Interactable = false } },
      ui.node { "Rim", components = { node.chip("ink", 22) } },
      ui.node { "Track", fill = 3, components = { node.chip("sand", 16) }, ui.node { "Fill", components = { node.chip(BAR_COLORS[i], 16) } } } },
  }
end)

local specials, special_names = numbered(2, function(i)
  return ui.well { "Special" .. i, class = "UICharaSelectSpAction", layout = "free", height = 104, controller = {},
    view = { m_TextTitle = "Title", m_TextDescription = "Description" },
    ui.icon { sprite = "top", size = 64, anchor = "left", at = { 12, 0 } },
    ui.label { "Title", style = "strong", font_size = 24, color = "plum", align = "left", anchor = "top", at = { 0, -6 }, inset = { 88, 0, 12, 0 } },
    ui.label { "Description", style = "small", lines = 2, align = "top_left", anchor = "bottom", at = { 0, 6 }, inset = { 88, 0, 12, 0 } },
  }
end)

return ui.templates("Prefabs/UI/SportsBefore", {
  ui.window { "UIWindowCharaSelect", title = T.TITLE, width = 604, gap = 12,
    controller = { m_IconPictgram = "Pictgram", m_IconButtons = slot_names, m_Parameters = bar_names, m_SpActions = special_names,
      m_SelectVoice = "Cast/Voices/Select", m_DecideVoice = "Cast/Voices/Decide", m_CloseButton = "Close" },
    view = { m_ImageCharacter = figure_names, m_IconCharacter = slot_names, m_TextSportsName = "SportsName", m_TextCharacterName = "Athlete/Name" },
    ui.row { "Sport", justify = "left", ui.nested { "Pictgram", template = "UICommonIconPictgram", size = 48 },
      ui.label { "SportsName", style = "strong", align = "left" } },
    ui.node { "Slots", height = 142, slots },
    ui.row { "Athlete", gap = 20,
      ui.well { "Stage", layout = "free", color = "sky", size = { 240, 340 }, clip = true,
        ui.image { "Rays", sprite = "Sprites/Background/sunburst", size = 420, tweens = { ui.tween.spin { time = 30 } } },
        ui.image { "Shadow", sprite = "circle", color = ui.theme.rgb("ink", 0.2), fill = { 50, 8, 50, 304 } }, figures },
      ui.label { "Name", style = "heading", align = "left", anchor = "top", inset = { 260, 0, 0, 0 } },
      ui.column { "Abilities", gap = 6, height = 340, justify = "bottom", bars } },
    ui.label { text = T.SPECIALS, style = "caption", align = "left" },
    ui.column { "Specials", gap = 8, height = 216, justify = "top", specials },
    ui.nested { "Close", template = "UICommonCloseButton", anchor = "top_right", at = { 12, 16 } },
    buttons = { ui.button { "Decide", text = T.CHOOSE, style = "primary", onClick = "OnClickButtonDecide" } },
  },
})
