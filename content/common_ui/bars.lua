-- The header and the footer.
local T = require "common_ui._texts"
local ui = require "lib.ui"

local GREYED = "#FFFFFF55"

local header = ui.element { "UICommonHeader", anchor = "top", height = 140, motion = "from_top",
  controller = { m_IconProfile = "Profile", m_IconNationalFlag = "Flag" },
  view = { m_NameText = "TitleName", m_PlayerNameText = "PlayerName", m_CoinText = "TP/Label", m_PercentText = "Percent/Label",
    m_AreaNameText = "AreaName/Label", m_NationalText = "Team/Code", m_UpToRewardText = "UpToReward", m_NodeTP = "TP",
    m_NodePercent = "Percent", m_NodeAreaName = "AreaName", m_NodeNationalFlag = "Team" },
  ui.panel { "Bar", layout = "free", fill = { 12, 0, 12, 12 }, touch = true,
    ui.nested { "Profile", template = "UICommonIconProfile", size = 96, anchor = "left", at = { 14, 3 } },
    ui.label { "TitleName", style = "caption", anchor = "top_left", at = { 122, -10 }, width = 280 },
    ui.label { "PlayerName", style = "heading", font_size = 32, anchor = "top_left", at = { 122, -37 }, width = 280 },
    ui.node { "Team", anchor = "top_left", at = { 122, -81 }, size = { 140, 30 },
      ui.nested { "Flag", template = "UICommonIconNationalFlag", size = { 36, 28 }, anchor = "left" },
      ui.label { "Code", style = "caption", color = "slate", anchor = "left", at = { 44, 0 }, width = 90 },
    },
    ui.chip { "TP", icon = "coin", anchor = "top_right", at = { -16, -16 }, size = { 190, 46 },
      ui.label { style = "strong", font_size = 26, color = "paper", align = "right", fill = { 48, 0, 50, 0 } },
      ui.label { "Unit", text = T.TP, style = "caption", color = "saffron", anchor = "right", at = { -12, -1 }, width = 36 },
    },
    ui.row { "Percent", anchor = "top_right", at = { -22, -68 }, size = { 180, 42 }, justify = "right", gap = 4,
      ui.icon { sprite = "medal_gold", size = 38 }, ui.label { style = "strong", font_size = 24, width = "fit" },
    },
    ui.label { "UpToReward", style = "small", active = false },
  },
  ui.chip { "AreaName", text = "", anchor = "bottom", at = { 0, -52 }, size = { 360, 44 } },
}

local function dimming(graphic)
  for _, component in ipairs(graphic.components) do
    if component.type == "ButtonTransition" then return graphic end -- a pill's own text and icon fade already
  end
  table.insert(graphic.components, { type = "ButtonTransition", m_DisabledColor = GREYED, m_PressedColor = "#FFFFFF" })
  return graphic
end

--- A button whose icon and label fade as the tabs' do while it cannot be pressed (Areas, with one district open).
local function greyed_while_disabled(button)
  for _, component in ipairs(button.components) do
    if component.type == "Button" then component.type = "MultiImageButton" end
  end
  for _, child in ipairs(button.children) do
    if child.name ~= "Attention" and child.name ~= "Reach" then dimming(child) end
  end
  return button
end

local TABS = { "StageList", "Collection", "Ranking", "FriendList", "ChallengeLetter" }
local marks, greyed = {}, {}
for index, name in ipairs(TABS) do marks[index], greyed[index] = name .. "/New", name .. "/Greyed" end

local function tab(name, icon, text, handler)
  local type = 0
  for index, each in ipairs(TABS) do type = each == name and index - 1 or type end
  return ui.node { name, touch = true,
    components = { { type = "MultiImageButton", m_OnClick = handler, m_PressedScale = { 0.94, 0.88 } } },
    dimming(ui.icon { sprite = icon, size = 60, anchor = "top", at = { 0, -10 } }),
    dimming(ui.label { text = text, style = "strong", font_size = 22, anchor = "bottom", at = { 0, 6 }, inset = 2 }),
    ui.mark { active = false, at = { -16, -2 } },
    ui.touch_area { "Greyed", active = false, onClick = ui.call("OnClickButtonFuncGreyed", type) },
  }
end

local CORNER = { anchor = "top_left", at = { 12, 92 }, size = { 196, 80 }, font_size = 26 }

local footer = ui.element { "UICommonFooter", anchor = "bottom", height = 134, motion = "from_bottom", controller = {},
  view = { m_HomeRoot = "Home", m_AreaMoveRoot = "AreaMove", m_AreaProgressAttention = "AreaMove/Attention", m_ButtonRoots = TABS,
    m_IsNewRoots = marks, m_GreyedRoots = greyed },
  ui.panel { "Bar", layout = "row", fill = { 12, 12, 12, 0 }, padding = { 6, 2 }, gap = 0, touch = true,
    tab("StageList", "stages", T.STAGES, "OnClickButtonFuncStageList"),
    tab("Collection", "chest", T.COLLECTION, "OnClickButtonFuncCollection"),
    tab("Ranking", "podium", T.RANKING, "OnClickButtonFuncRanking"),
    tab("FriendList", "friends", T.FRIENDS, "OnClickButtonFuncFriendList"),
    tab("ChallengeLetter", "letter", T.LETTERS, "OnClickButtonFuncChallenge"),
  },
  ui.button(ui.with(CORNER, { "Home", icon = "house", text = T.HOME })),
  greyed_while_disabled(ui.button(ui.with(CORNER, { "AreaMove", icon = "map", text = T.AREAS,
    onClick = "OnClickButtonFuncAreaProgress", back = true, active = false,
    ui.mark { "Attention", active = false, tweens = { ui.tween.pulse {} } } }))),
}

return ui.templates("Prefabs/UI/Common", { header, footer })
