local ui = require "lib.ui"

local OK, YES, NO = 1060, 901000, 901001

local function ok_button(props)
  return ui.button(ui.with({ "Ok", text = OK, style = "primary", onClick = "OnClickButtonOk", back = true }, props))
end

-- What each explanation shows, by its number from 0: the button to look for, and what lies behind it.
local PICTURES = {
  { "chest", "badge", "ribbon" }, -- badges and titles
  { "swap", "player", "friends" }, -- choosing an athlete
  { "top", "cog", "coin" }, -- special actions
  { "help", "bulb", "medal_gold" }, -- help after a defeat
  { "note", "record", "bell" }, -- choosing the music
}

local pictures, picture_names = {}, {}
for number, icons in ipairs(PICTURES) do
  picture_names[number] = "Picture" .. number - 1
  pictures[number] = ui.node { picture_names[number], fill = true, active = number == 1,
    ui.image { "Rays", sprite = "burst", color = "cream", size = 190, at = { -130, 0 }, tweens = { ui.tween.spin { time = 12 } } },
    ui.image { "Disc", sprite = "round_saffron", size = { 116, 124 }, at = { -130, 0 }, ui.icon { sprite = icons[1], size = 72, at = { 0, 4 } } },
    ui.icon { "Hand", sprite = "hand", size = 76, at = { -78, -50 }, tweens = { ui.tween.pulse {} } },
    ui.icon { "Arrow", sprite = "arrow_right", size = 48, at = { -6, 0 } },
    ui.icon { "First", sprite = icons[2], size = 104, at = { 84, 8 }, rotation = 8 },
    ui.icon { "Second", sprite = icons[3], size = 88, at = { 178, -10 }, rotation = -8 },
  }
end

return ui.templates("Prefabs/UI/Home/Window", {
  ui.window { "UIWindowHomeYesNoPopup", title = true, controller = {},
    view = { m_MainText = "Message", m_TitleText = "Title", m_YesText = "Yes/Label", m_NoText = "No/Label", m_OkText = "Ok/Label",
      m_YesButton = "Yes", m_NoButton = "No", m_OkButton = "Ok" },
    ui.label { "Message" },
    buttons = {
      ui.button { "No", text = NO, onClick = "OnClickButtonNo", back = true },
      ui.button { "Yes", text = YES, style = "primary", onClick = "OnClickButtonYes" },
      ok_button { width = 320, active = false },
    },
  },
  ui.window { "UIWindowHomeButtonExplainPopup", title = true, controller = {},
    view = { m_MainText = "Message", m_TitleText = "Title", m_Image = picture_names },
    ui.well { "Pictures", layout = "free", height = 210, pictures },
    ui.label { "Message" },
    buttons = { ok_button() },
  },
})
