-- The title collection: the titles by group, the current one, how the chosen one is earned, and three windows.
local ui = require "lib.ui"

local T = { TITLES = 2820, DETAILS = 941201, EQUIPPED = 941203, OWNED = 941205, CURRENT = 941206, USE = 941207,
  NONE = 941208 }
local MOST_STARS = 5

local function stars(name, size, place)
  local marks = {}
  for i = 1, MOST_STARS do marks[i] = ui.icon { "Star" .. i, sprite = "star", size = size } end
  local paths = {}
  for i = 1, MOST_STARS do paths[i] = "Star" .. i end
  return ui.row { name, gap = 2, width = MOST_STARS * (size + 2), height = size, justify = name == "Rarity" and not place and "center" or "left",
    anchor = place and "left" or nil, at = place,
    components = { { type = "UICollectionTitleRarityIcon", m_RarityObjects = paths } }, table.unpack(marks) }
end

local row = ui.element { "Row", height = 68, touch = true,
  components = { { type = "TouchReceiver" }, { type = "UICollectionTitleIcon", m_TextTitle = "Name", m_RarityIcon = "Rarity",
    m_NodeEquipped = "Equipped", m_NodeNew = "New", m_BGSelected = "Selected", m_BGAcquired = "Owned", m_BGNonAcquired = "Locked" } },
  ui.card { "Owned", layout = "free", color = "paper", fill = { 0, 8, 0, 0 } },
  ui.card { "Locked", layout = "free", color = "mist", fill = { 0, 8, 0, 0 }, active = false },
  ui.card { "Selected", layout = "free", color = "saffron", fill = { 0, 8, 0, 0 }, active = false },
  stars("Rarity", 24, { 18, 4 }),
  ui.label { "Name", text = "", style = "strong", font_size = 28, align = "left", fill = { 170, 8, 84, 2 } },
  ui.image { "Equipped", sprite = "disc_teal", size = 50, anchor = "right", at = { -20, 4 }, active = false,
    ui.icon { sprite = "check", size = 34 } },
  ui.mark { active = false },
}


--- `kind` is "Confirm" (not owned), "Current" (equipped) or "Change" (may be chosen).
local function detail(kind)
  return ui.window { "UICollectionTitle" .. kind .. "Window", class = "UICollectionTitleDetail", title = T.TITLES,
    color = kind == "Confirm" and "mist" or "plum", onClose = "OnClickClose", width = 560,
    controller = { m_TextTitle = "Name", m_TextDescription = "Description", m_RarityIcon = "Rarity" },
    ui.image { sprite = "ribbon", size = 120 },
    stars("Rarity", 40),
    ui.label { "Name", text = "", style = "heading", color = "plum" },
    kind == "Current" and ui.chip { "Equipped", text = T.EQUIPPED, icon = "check", color = "teal", size = { 220, 48 } } or nil,
    ui.label { "Description", text = "", width = 480 },
    buttons = kind == "Change" and { ui.button { "Use", text = T.USE, style = "primary", width = 320, onClick = "OnClickChanged" } } or nil,
  }
end

local screen = ui.screen { "UICollectionTitle", title = T.TITLES, back = true, padding = { 24, 24, 24, 156 }, gap = 12,
  controller = { m_ScrollView = "Titles/List", m_TextCurrentItems = "Owned/Current", m_TextMaxItems = "Owned/Max",
    m_TextGroupName = "Tabs/Group", m_TextInfo = "Info/Label", m_NodeNoTitles = "Titles/None", m_TextCurrentTitle = "Now/Name",
    m_CurrentRarity = "NowRarity", m_Back = "BackButton", m_ConfirmWindow = "UICollectionTitleConfirmWindow",
    m_ChangeWindow = "UICollectionTitleChangeWindow", m_CurrentWindow = "UICollectionTitleCurrentWindow" },
  ui.card { "Now", color = "plum", height = 84,
    ui.column { width = 170, gap = 4, ui.label { text = T.CURRENT, style = "caption", color = "paper" }, stars("NowRarity", 26) },
    ui.label { "Name", text = "", style = "strong", color = "paper", align = "left", grow = 1 },
  },
  ui.row { "Tabs", height = 68, gap = 12,
    ui.round_button { "Prev", icon = "left", size = 68, onClick = "OnClickPrevGroup" },
    ui.label { "Group", text = "", style = "heading", color = "paper", grow = 1 },
    ui.round_button { "Next", icon = "right", size = 68, onClick = "OnClickNextGroup" },
  },
  ui.panel { "Titles", grow = 1, color = "cream", padding = { 12, ui.theme.arrow_room, 12, ui.theme.arrow_room },
    ui.list { item = row, arrows = "outside" },
    ui.label { "None", text = T.NONE, style = "strong", color = "slate", active = false, fill = true },
  },
  ui.row { "Owned", height = 36, gap = 8, justify = "right",
    ui.label { text = T.OWNED, style = "caption", color = "paper", width = "fit" },
    ui.label { "Current", text = "", style = "strong", color = "paper", width = "fit" },
    ui.label { text = "/", style = "strong", color = "paper", width = "fit" },
    ui.label { "Max", text = "", style = "strong", color = "paper", width = "fit" },
  },
  ui.card { "Info", color = "paper", height = 92, ui.icon { sprite = "info", size = 44 },
    ui.label { "Label", text = "", style = "small", align = "left", grow = 1 } },
  buttons = { ui.button { "Details", text = T.DETAILS, style = "primary", width = 300, onClick = "OnClickOpenDetail" } },
}

local new_row = ui.element { "Row", height = 84, components = { { type = "UICollectionTitleWindowNewItem", m_TextTitle = "Card/Title" } },
  ui.card { "Card", fill = { 0, 8, 0, 0 }, ui.icon { sprite = "ribbon", size = 44 },
    ui.label { "Title", text = "", style = "strong", align = "left", grow = 1 } },
}

local window_new = ui.window { "UICollectionTitleWindowNew", title = T.TITLES, color = "plum", width = 560, height = 640,
  controller = { type = "UICollectionTitleWindowNew", m_TextMessage = "Message", m_ScrollView = "Rows/List" },
  ui.label { "Message", text = "", width = 480 },
  ui.node { "Rows", grow = 1, ui.list { fill = { 0, ui.theme.arrow_room - 16, 0, ui.theme.arrow_room - 16 }, item = new_row, arrows = "outside" } },
  buttons = { ui.button { "Ok", text = 1060, style = "primary", width = 300, onClick = "OnClick" } },
}

local assets = ui.templates("Prefabs/UI/CollectionTitle", { screen, window_new })
local root = assets["Prefabs/UI/CollectionTitle/UICollectionTitle"].root
for _, kind in ipairs { "Confirm", "Change", "Current" } do root.children[#root.children + 1] = detail(kind) end
assets["Prefabs/Sequence/CollectionTitle"] = { type = "Template", root = { name = "CollectionTitle", components = { { type = "CollectionTitle" } } } }
return assets
