-- The team marks: flags three to a row by region behind a page of all of them, the chosen one's country, the count
-- held, the panel of the gift for collecting them, its window, and the window of marks that arrived.
local ui = require "lib.ui"

local T = { MARKS = 2710, OWNED = 941205, COMPLETE = 941230, OK = 1060 }
local FOLDER = "Prefabs/UI/CollectionInterchangeMark"
local CELL, ROW_HEIGHT = 176, 150
local BADGE_SLOTS = 3

local function cell(index)
  return ui.node { "Mark" .. index, size = { CELL, ROW_HEIGHT - 10 }, touch = true,
    components = { { type = "TouchReceiver" }, { type = "UICollectionInterchangeMarkIcon", m_NodeActive = "Held",
      m_NodeDeactive = "Missing", m_NodeSelected = "Selected", m_NodeNew = "New", m_TextZor = "Code",
      m_FlagIcon = "Held/Flag", m_BGSetting = { m_ImageBg = "Tile", m_ColorDeactive = ui.theme.rgb("mist"),
        m_ColorActive = ui.theme.rgb("paper"), m_ColorSelected = ui.theme.rgb("saffron") } } },
    ui.image { "Tile", sprite = "card_paper", sliced = true, fill = true },
    ui.node { "Held", anchor = "top", at = { 0, -16 }, size = { 104, 80 },
      ui.nested { "Flag", template = "UICommonIconNationalFlag", size = { 104, 80 } } },
    ui.image { "Missing", sprite = "disc_mist", size = 80, anchor = "top", at = { 0, -16 }, active = false,
      ui.icon { sprite = "question", size = 48 } },
    ui.label { "Code", text = "", style = "strong", font_size = 26, anchor = "bottom", at = { 0, 14 }, size = { CELL - 20, 34 } },
    ui.image { "Selected", sprite = "frame", sliced = true, color = "coral", fill = -4, active = false },
    ui.mark { active = false },
  }
end

local row = ui.element { "Row", height = ROW_HEIGHT,
  components = { { type = "UICollectionInterchangeMarkListRow", m_Items = { "Cells/Mark1", "Cells/Mark2", "Cells/Mark3" } } },
  ui.row { "Cells", fill = true, justify = "center", gap = 12, cell(1), cell(2), cell(3) },
}

local gift = ui.window { "UICollectionInterchangeMarkReceiveInfo",
  title = T.MARKS, color = "saffron", onClose = "OnClickClose", width = 560,
  controller = { type = "UICollectionInterchangeMarkReceiveInfo", m_TextDescription = "Description", m_Badges = (function()
    local slots = {}
    for i = 1, BADGE_SLOTS do slots[i] = "Badges/Badge" .. i end
    return slots
  end)() },
  ui.row { "Badges", height = 160, gap = 20, (function()
    local slots = {}
    for i = 1, BADGE_SLOTS do slots[i] = ui.nested { "Badge" .. i, template = "UICommonIconProfile", size = 140 } end
    return slots
  end)() },
  ui.label { "Description", text = "", width = 480 },
}

local screen = ui.screen { "UICollectionInterchangeMark", title = T.MARKS, back = "OnClickBack", padding = { 24, 24, 24, 156 },
  gap = 12,
  controller = { m_ScrollView = "Marks/List", m_TextCurrentItems = "Owned/Current", m_TextMaxItems = "Owned/Max",
    m_TextRegionName = "Regions/Name", m_TextCountryName = "Country/Label", m_ReceiveInfo = "UICollectionInterchangeMarkReceiveInfo",
    m_ReceiveSetting = { m_TextButton = "Gift/Receive/Label", m_Button = "Gift/Receive", m_NodeReceiveButton = "Gift/Receive",
      m_NodeReceiveComplete = "Gift/Complete" } },
  ui.row { "Regions", height = 86, gap = 12,
    ui.round_button { "Prev", icon = "left", size = 80, onClick = "OnClickPrevRegion" },
    ui.label { "Name", text = "", style = "heading", color = "paper", grow = 1 },
    ui.round_button { "Next", icon = "right", size = 80, onClick = "OnClickNextRegion" },
  },
  ui.card { "Country", color = "plum", height = 72, ui.icon { sprite = "globe", size = 44 },
    ui.label { "Label", text = "", style = "strong", color = "paper", align = "left", grow = 1 } },
  ui.panel { "Marks", grow = 1, color = "cream", padding = { 10, ui.theme.arrow_room, 10, ui.theme.arrow_room },
    ui.list { item = row, arrows = "outside" } },
  ui.row { "Owned", height = 40, gap = 8, justify = "right",
    ui.label { text = T.OWNED, style = "caption", color = "paper", width = "fit" },
    ui.label { "Current", text = "", style = "strong", color = "paper", width = "fit" },
    ui.label { text = "/", style = "strong", color = "paper", width = "fit" },
    ui.label { "Max", text = "", style = "strong", color = "paper", width = "fit" },
  },
  ui.node { "Gift", height = 88,
    ui.button { "Receive", text = "", style = "primary", width = 460, onClick = "OnClickReceive", active = false },
    ui.card { "Complete", color = "paper", width = 460, height = 80, ui.icon { sprite = "gift", size = 48 },
      ui.label { text = T.COMPLETE, style = "strong", align = "left", grow = 1 } },
  },
}

local new_row = ui.element { "Row", height = 116, components = { { type = "UICollectionInterchangeMarkWindowNewItem",
    m_TextDescription = "Card/Description", m_TextCountry = "Card/Country", m_Icon = "Card/Flag" } },
  ui.card { "Card", layout = "free", fill = { 0, 8, 0, 0 },
    ui.nested { "Flag", template = "UICommonIconNationalFlag", size = { 78, 60 }, anchor = "left", at = { 16, 4 } },
    ui.label { "Country", text = "", style = "strong", align = "left", anchor = "top_left", at = { 110, -12 }, size = { 330, 38 } },
    ui.label { "Description", text = "", style = "small", color = "slate", align = "left", anchor = "top_left", at = { 110, -52 },
      size = { 330, 40 } },
  },
}

local new_marks = ui.window { "UICollectionInterchangeMarkWindowNewScroll", title = T.MARKS, color = "teal", width = 560,
  height = 700, controller = { type = "UICollectionInterchangeMarkWindowNewScroll", m_TextMessage = "Message",
    m_ScrollView = "Rows/List" },
  ui.label { "Message", text = "", width = 480 },
  ui.node { "Rows", grow = 1, ui.list { fill = { 0, ui.theme.arrow_room - 16, 0, ui.theme.arrow_room - 16 }, item = new_row, arrows = "outside" } },
  buttons = { ui.button { "Ok", text = T.OK, style = "primary", width = 300, onClick = "OnClick" } },
}

local assets = ui.templates(FOLDER, { screen, new_marks })
local root = assets[FOLDER .. "/UICollectionInterchangeMark"].root
root.children[#root.children + 1] = gift
assets["Prefabs/Sequence/CollectionInterchangeMark"] = { type = "Template", root = { name = "CollectionInterchangeMark",
  components = { { type = "CollectionInterchangeMark" } } } }
return assets
