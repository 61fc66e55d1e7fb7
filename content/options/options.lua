-- The option window, and the settings, licence and profile screens.
local ui = require "lib.ui"

local T = { SETTINGS = 2160, LICENSES = 2490, TERMS = 2990, PRIVACY = 2380, COPYRIGHT = 2680, CREDITS = 6660,
  PROFILE = 2470, TEAM = 2800, NAME = 940010, TITLE = 940011, USER_ID = 940013, NO_ID = 940014 }
local SETTINGS = "Prefabs/UI/Option/GameSettings/"
--- For a template that code puts into a column.
local WIDE = { { type = "LayoutElement", m_FlexibleWidth = 1 } }

local assets = {}

for _, name in ipairs { "OptionGameSettings", "OptionLicense", "OptionUserInfo" } do
  assets["Prefabs/Sequence/" .. name] = { type = "Template", root = { name = name, components = { { type = name } } } }
end

local function add(folder, roots)
  for address, asset in pairs(ui.templates(folder, roots)) do assets[address] = asset end
end

add("Prefabs/UI/Option", {
  ui.element { "UIOptionButton", size = { 244, 134 }, controller = {}, view = { m_Text = "Text", m_Icon = "Picture", m_Button = "Tile" },
    ui.tile { fill = true, onClick = "OnClickButton",
      ui.icon { "Picture", sprite = "options", size = 66, anchor = "top", at = { 0, -12 } },
      ui.label { "Text", style = "strong", font_size = 26, fill = { 12, 14, 12, 78 } },
    },
  },
  ui.window { "UIWindowOption", title = true, height = 800,
    controller = { m_CloseButton = "Close", m_RectTransformWindow = "Window" },
    view = { m_UICommonScrollView = "List", m_TextTitle = "Title", m_Version = "Version", m_FriendCode = "FriendCode" },
    ui.node { "Buttons", grow = 1,
      ui.image { sprite = "Cast/glimbo/figure", size = { 112, 150 }, anchor = "bottom_right", at = { -70, -6 } },
      ui.list { fill = { 8, 0, -14, 0 }, item = ui.element { "Row", class = "UIOptionButtonRow", height = 146,
        controller = { m_ButtonTemplate = "Prefabs/UI/Option/UIOptionButton", m_Margin = 14 } } },
    },
    ui.row { height = 30,
      ui.label { "FriendCode", text = "", style = "caption", color = "slate", align = "left" },
      ui.label { "Version", text = "", style = "caption", color = "slate", align = "right", width = "fit" },
    },
    ui.nested { "Close", template = "UICommonCloseButton", anchor = "top_right", at = { 12, 16 } },
  },
})
assets["Prefabs/UI/Common/UIWindowOption"] = { type = "Alias", target = "Prefabs/UI/Option/UIWindowOption" }

add("Prefabs/UI/Option/GameSettings", {
  ui.element { "UIGameSettingsItemButton", size = { 168, 80 }, controller = {},
    view = { m_TextButton = "Text", m_Selected = "Selected", m_Button = "Tile" },
    ui.tile { fill = true, onClick = "OnClickButton",
      ui.card { "Selected", layout = "free", color = "saffron", fill = true, active = false },
      ui.label { "Text", style = "button", font_size = 26, fill = { 12, 12, 12, 4 } },
    },
  },
  ui.element { "UIGameSettingsItemSlider", size = { 356, 80 }, controller = {}, view = { m_Slider = "Slider" },
    ui.slider { fill = true, onChange = "OnValueChanged" },
  },
  ui.element { "UIGameSettingsItemSoundButton", size = 80, controller = {},
    ui.round_button { "Sample", icon = "sound", style = "accent", size = 68, onClick = "OnClickButton" },
  },
  ui.column { "UIGameSettingsColumn", components = WIDE, gap = 4, controller = { m_Content = "Items", m_Margin = 8 }, view = { m_TextTitle = "Name" },
    ui.label { "Name", style = "caption", color = "slate", align = "left", height = 28 },
    ui.node { "Items", height = 80 },
  },
  ui.panel { "UIGameSettingsTable", components = WIDE, gap = 4, padding = { 24, 28, 24, 16 }, controller = { m_Content = "Columns" },
    view = { m_TextTitle = "Heading", m_TextButtonReset = "Reset/Label" },
    ui.row { height = 72,
      ui.label { "Heading", style = "heading", align = "left" },
      ui.button { "Reset", text = "", style = "quiet", size = { 220, 64 }, onClick = "OnClickButtonReset" },
    },
    ui.column { "Columns", gap = 10 },
  },
  ui.screen { "UIGameSettings", title = T.SETTINGS, back = true, controller = { m_BackButton = "BackButton" },
    view = { m_ScrollView = "Scroll", m_TableTemplate = SETTINGS .. "UIGameSettingsTable",
      m_ColumnTemplate = SETTINGS .. "UIGameSettingsColumn", m_ButtonTemplate = SETTINGS .. "UIGameSettingsItemButton",
      m_SoundButtonTemplate = SETTINGS .. "UIGameSettingsItemSoundButton", m_SliderTemplate = SETTINGS .. "UIGameSettingsItemSlider" },
    ui.scroll { "Scroll", class = "UIGameSettingsScrollView", controller = { m_Content = "Tables" }, grow = 1, bar = false,
      ui.column { "Tables", gap = 16 } },
  },
})

local function document(name, text, icon)
  return ui.tile { name, height = 124, onClick = "OnClickButton" .. name,
    ui.icon { sprite = icon, size = 72, anchor = "left", at = { 26, 4 } },
    ui.label { text = text, style = "heading", font_size = 32, align = "left", fill = { 122, 12, 70, 4 } },
    ui.icon { sprite = "right", size = 40, anchor = "right", at = { -22, 4 } },
  }
end

add("Prefabs/UI/Option/License", {
  ui.screen { "UILicense", title = T.LICENSES, back = true, controller = { m_BackButton = "BackButton" },
    ui.panel { color = "cream", gap = 16,
      document("TermsOfService", T.TERMS, "document"), document("PrivacyPolicy", T.PRIVACY, "shield"),
      document("Copyright", T.COPYRIGHT, "stamp"), document("Credit", T.CREDITS, "star"),
    },
    ui.node { grow = 1, ui.image { sprite = "Cast/harlo/figure", size = { 210, 280 }, anchor = "bottom_right", at = { -20, -90 } } },
  },
})

local function entry(caption, control)
  return ui.column { gap = 4, ui.label { text = caption, style = "caption", color = "slate", align = "left" }, control }
end

local function pencil() return ui.icon { sprite = "edit", size = 40, anchor = "right", at = { -20, 4 } } end

add("Prefabs/UI/Option/UserInfo", {
  ui.screen { "UIUserInfo", title = T.PROFILE, back = true,
    controller = { m_UIIconProfile = "Profile", m_UIIconNationalFlag = "Flag", m_BackButton = "BackButton" },
    view = { m_TextPopularName = "PopularName", m_TextUserId = "UserId", m_TextZorCountryName = "Code", m_InputNameField = "Field",
      m_NodeCopy = "Copy", m_NodeNoId = "NoId" },
    ui.panel { color = "cream", gap = 18, padding = 28,
      ui.node { height = 200,
        ui.touch_area { "Badge", size = 200, onClick = "OnClickIconButton",
          ui.nested { "Profile", template = "UICommonIconProfile", size = 200 },
          ui.image { sprite = "disc_saffron", size = 64, anchor = "bottom_right", ui.icon { sprite = "edit", size = 36 } },
        },
      },
      entry(T.NAME, ui.field { height = 88, onEndEdit = "OnEndNameEdit", pencil() }),
      entry(T.TITLE, ui.tile { "TitleButton", height = 92, onClick = "OnClickPopularNameButton", pencil(),
        ui.label { "PopularName", style = "strong", color = "plum", align = "left", fill = { 24, 12, 70, 4 } } }),
      entry(T.TEAM, ui.tile { "Team", height = 92, onClick = "OnClickButtonNationalFlag", pencil(),
        ui.nested { "Flag", template = "UICommonIconNationalFlag", size = { 74, 56 }, anchor = "left", at = { 24, 4 } },
        ui.label { "Code", style = "heading", align = "left", fill = { 116, 12, 70, 4 } } }),
      entry(T.USER_ID, ui.row {
        ui.label { "UserId", text = "", style = "strong", align = "left", height = 80 },
        ui.label { "NoId", text = T.NO_ID, style = "caption", color = "slate", align = "right", width = "fit", height = 80 },
        ui.round_button { "Copy", icon = "copy", size = 72, onClick = "OnClickCopyButton" },
      }),
    },
    ui.spacer { grow = 1 },
  },
})

return assets
