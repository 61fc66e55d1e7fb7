-- The screens on which the player chooses a language, a region, a name and a team.
local C = require "common_ui._texts"
local node = require "lib.ui.node"
local T = require "startup._texts"
local ui = require "lib.ui"

local ROW_GAP = 8

--- A row of a list, with a second face ("Selected") for while it is the chosen one. `options` name its classes.
local function choice(options)
  return ui.element { "Row", class = options.class, height = 92, touch = true, components = { { type = "TouchReceiver" } },
    controller = {}, view = options.view,
    ui.card { "Plain", layout = "free", fill = { 0, ROW_GAP, 0, 0 } },
    ui.card { "Selected", layout = "free", color = "saffron", fill = { 0, ROW_GAP, 0, 0 }, active = false,
      ui.icon { sprite = "check", size = 44, anchor = "right", at = { -20, 3 } } },
    ui.node { "Face", fill = { 26, ROW_GAP + 8, 72, 2 }, table.unpack(options) },
  }
end

local function list_panel(question, row, header)
  return ui.panel { grow = 1, color = "cream", gap = 16, padding = { 20, 22, 14, 20 },
    ui.label { "Question", text = question, style = "strong" }, header,
    -- The list's arrows stand in the room above and below it, clear of what stands over it and of the panel's edge.
    ui.node { "Rows", grow = 1,
      ui.list { item = row, arrows = "outside", fill = { 0, ui.theme.arrow_room - 12, 0, ui.theme.arrow_room - 12 } } } }
end

--- Its face is that of the language that it names, not the player's.
local function language_name()
  local label = ui.label { "Name", style = "strong", font_size = 30, align = "left", fill = { 0, 0, 170, 0 } }
  node.find(label, "TextSetting").m_LocalizeFont = false
  return label
end

local function decide(onClick) return { ui.button { "Decide", text = C.OK, style = "primary", onClick = onClick } } end

local function country_screen(name, title, question, row)
  return ui.template(ui.screen { name, title = title, back = true, controller = { m_BackButton = "BackButton" },
    view = { m_ButtonDecide = "Decide", m_TextCurrentRegion = "Continent/Label", m_UICommonScrollView = "List" },
    list_panel(question, row, ui.row { padding = { 0, 0, 6, 0 },
      ui.round_button { "Previous", icon = "left", style = "accent", onClick = "OnClickPrevContinent" },
      ui.chip { "Continent", text = "", color = "navy", height = 64, font_size = 32 },
      ui.round_button { "Next", icon = "right", style = "accent", onClick = "OnClickNextContinent" },
    }),
    buttons = decide "OnClickDecide",
  })
end

return {
  ["Prefabs/UI/Option/Language/UILanguage"] = ui.template(ui.screen { "UILanguage", title = T.LANGUAGE_TITLE, back = true,
    controller = { m_BackButton = "BackButton" },
    view = { m_UICommonScrollView = "List", m_TextTitle = "Title", m_TextDescription = "Question" },
    list_panel(T.LANGUAGE_QUESTION, choice { class = "UILanguageButton",
      view = { m_Text = "Name", m_CurrentMark = "Current", m_Selected = "Selected" },
      language_name(),
      ui.chip { "Current", text = T.LANGUAGE_IN_USE, color = "plum", size = { 160, 40 }, anchor = "right", active = false },
    }),
    buttons = decide "OnClickButtonDecide",
  }),

  ["Prefabs/UI/CountrySelect/UICountrySelectLayout/UICountrySelectLayout"] = country_screen("UICountrySelectLayout", T.REGION_TITLE,
    T.REGION_QUESTION, choice { class = "UICountrySelectIconCountry", view = { m_NodeSelected = "Selected", m_TextCountry = "Name" },
      ui.label { "Name", style = "strong", align = "left", fill = true },
    }),

  ["Prefabs/UI/ZorCountrySelect/UIZorCountrySelectLayout/UIZorCountrySelectLayout"] = country_screen("UIZorCountrySelectLayout",
    T.TEAM_TITLE, T.TEAM_QUESTION, choice { class = "UIZorCountrySelectIconFlag",
      view = { m_NodeSelected = "Selected", m_NationalFlagIcon = "Flag", m_TextFlag = "Code", m_TextName = "Name" },
      ui.nested { "Flag", template = "UICommonIconNationalFlag", size = { 74, 56 }, anchor = "left", at = { 4, 0 } },
      ui.label { "Code", style = "heading", align = "left", width = 96, anchor = "left", at = { 96, 0 } },
      ui.label { "Name", style = "body", color = "slate", align = "left", fill = { 196, 0, 0, 0 } },
    }),

  ["Prefabs/UI/UserNameInput/UIUserNameInput"] = ui.template(ui.element { "UIUserNameInput", controller = {},
    view = { m_TextInformation = "Question", m_TextNote = "Note", m_InputNameField = "Field" },
    ui.image { "Herald", sprite = "Cast/yselle/figure", size = { 255, 340 }, anchor = "bottom", at = { -150, 60 } },
    ui.image { "Courier", sprite = "Cast/tavrin/figure_cheer", size = { 240, 320 }, anchor = "bottom", at = { 150, 60 } },
    ui.label { "Title", text = T.NAME_TITLE, style = "title", at = { 0, 380 }, inset = 24 },
    ui.panel { width = 576, at = { 0, 320 }, pivot = { 0.5, 1 }, padding = 30,
      ui.label { "Question", text = T.NAME_QUESTION, style = "strong" },
      ui.field { placeholder = T.NAME_EMPTY, align = "center", height = 92, onEndEdit = "OnEndNameEdit" },
      ui.label { "Note", text = T.NAME_NOTE, style = "small", color = "slate" },
      ui.row { gap = 16, ui.button { "Random", text = T.NAME_RANDOM, icon = "shuffle", font_size = 24, grow = 1.4, onClick = "OnClickRandom" },
        decide "OnClickDecide" },
    },
  }),
}
