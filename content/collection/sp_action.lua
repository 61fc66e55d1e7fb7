-- The special-action collection: the characters, one character's actions, the price of mastering one, and how
-- Tavrin's are got.
local ui = require "lib.ui"

local T = { SP_ACTIONS = 4220, TITLE = 941210, MASTER = 941211, MASTERED = 941212, HOW = 941213, PRICE = 941214,
  YES = 941215, NO = 901001, OK = 1060, LOCKED = 941216 }
local FOLDER = "Prefabs/UI/Collection/SpAction"
-- An action asks for at most three materials (check_content holds it), so the slots stand far enough apart that what
-- is held fits on one line.
local MATERIAL_SLOTS, SLOT_GAP = 6, 170

local row = ui.element { "Row", class = "UICollectionSpActionRow", height = 124,
  controller = { m_IconChr = "Button/Face" },
  view = { m_TextCharacterName = "Button/Name", m_TextSpActionCount = "Button/Count", m_Image = "Button/Gauge/Fill",
    m_NodeButton = "Button", m_NodeDummy = "Dummy", m_NodeNewMark = "Button/New" },
  ui.tile { "Button", style = "paper", fill = { 0, 10, 0, 0 }, onClick = "OnClickButton",
    ui.nested { "Face", template = "UICommonIconChr", size = 88, anchor = "left", at = { 14, 4 } },
    ui.label { "Name", text = "", style = "strong", font_size = 28, align = "left", anchor = "top_left", at = { 118, -16 }, size = { 300, 40 } },
    ui.gauge { "Gauge", color = "teal", size = { 300, 22 }, anchor = "bottom_left", at = { 118, 24 } },
    ui.label { "Count", text = "", style = "number", font_size = 28, anchor = "right", at = { -24, 4 }, size = { 120, 44 }, align = "right" },
    ui.mark {},
  },
  ui.card { "Dummy", color = "mist", layout = "free", fill = { 0, 10, 0, 0 }, active = false,
    ui.image { sprite = "disc_paper", size = 88, anchor = "left", at = { 14, 4 }, ui.icon { sprite = "lock", size = 52 } },
    ui.label { text = T.LOCKED, style = "strong", color = "slate", align = "left", fill = { 118, 8, 20, 4 } },
  },
}

local list = ui.screen { "UICollectionSpAction", title = T.SP_ACTIONS, back = true, padding = { 24, 24, 24, 156 },
  controller = { m_BackButton = "BackButton" }, view = { m_ScrollView = "Panel/List" },
  ui.panel { "Panel", grow = 1, color = "cream", padding = { 14, ui.theme.arrow_room, 14, ui.theme.arrow_room },
    ui.list { item = row, arrows = "outside" } },
}

local detail_row = ui.element { "Row", class = "UISpActionDetailRow", height = 214,
  controller = { m_ButtonMasterSpAction = "Card/Master", m_IconPictgram = "Card/Sport" },
  view = { m_TextSportName = "Card/SportName", m_TextSpActionName = "Card/Name", m_TextSpActionDetail = "Card/Detail",
    m_NewMark = "Card/New", m_ImageBackground = "Card/Band" },
  ui.card { "Card", layout = "free", color = "paper", fill = { 0, 10, 0, 0 },
    ui.image { "Band", sprite = "rounded", sliced = true, anchor = "top", at = { 0, -8 }, size = { 500, 50 } },
    ui.nested { "Sport", template = "UICommonIconPictgram", size = 44, anchor = "top_left", at = { 22, -11 } },
    ui.label { "SportName", text = "", style = "strong", color = "paper", align = "left", anchor = "top_left", at = { 76, -13 }, size = { 420, 40 } },
    ui.label { "Name", text = "", style = "heading", color = "plum", align = "left", anchor = "top_left", at = { 20, -64 }, size = { 300, 44 } },
    ui.label { "Detail", text = "", style = "small", align = "left", anchor = "top_left", at = { 20, -110 }, size = { 320, 84 } },
    ui.element { "Master", class = "UIButtonMasterSpAction", size = { 160, 96 }, anchor = "bottom_right", at = { -14, 16 },
      controller = {}, view = { m_NodeButtonMaster = "Master", m_NodeButtonQuestion = "Question" },
      ui.button { "Master", text = T.MASTER, style = "primary", fill = true, onClick = "OnClickButton", active = false },
      ui.button { "Question", text = T.HOW, style = "accent", icon = "help", fill = true, onClick = "OnClickButton", active = false },
    },
    ui.mark {},
  },
}

local detail = ui.window { "UIWindowSpActionDetail", title = true, color = "plum", height = 760, width = 600,
  controller = { m_IconChr = "Face", m_CloseButton = "Close" },
  view = { m_TextTitle = "Title", m_TextCount = "Count/Label", m_ScrollView = "List" },
  ui.row { height = 100, gap = 16,
    ui.nested { "Face", template = "UICommonIconChr", size = 96 },
    ui.chip { "Count", text = "", icon = "top", color = "saffron", size = { 180, 56 } },
  },
  ui.node { "Rows", grow = 1, ui.list { fill = { 0, ui.theme.arrow_room - 16, 0, ui.theme.arrow_room - 16 }, item = detail_row, arrows = "outside" } },
  ui.nested { "Close", template = "UICommonCloseButton", anchor = "top_right", at = { 12, 16 } },
}

local function text_paths(names)
  local paths = {}
  for i, name in ipairs(names) do paths[i] = name end
  return paths
end

local slots, slot_paths, slot_controllers = {}, {}, {}
for i = 1, MATERIAL_SLOTS do
  local name = "Material" .. i
  slots[i] = ui.element { name, class = "UISpActionConsumeMaterial", size = { 166, 150 }, anchor = "center",
    at = { (i - (MATERIAL_SLOTS + 1) / 2) * SLOT_GAP, 0 },
    controller = { m_IconMaterial = "Icon" }, view = { m_TextConsumeCount = "Need", m_TextPossessCount = "Held" },
    ui.nested { "Icon", template = "UICommonIconMaterial", size = 64, anchor = "top" },
    ui.label { "Need", text = "", style = "strong", anchor = "top", at = { 0, -66 }, size = { 166, 34 } },
    ui.label { "Held", text = "", style = "small", font_size = 20, anchor = "top", at = { 0, -104 }, size = { 166, 30 } },
  }
  slot_paths[i] = "Materials/" .. name
  slot_controllers[i] = "Materials/" .. name
end

local function heading()
  return ui.row { height = 100, gap = 14,
    ui.nested { "Face", template = "UICommonIconChr", size = 92 },
    ui.column { grow = 1, gap = 2,
      ui.row { height = 40, gap = 8, ui.nested { "Sport", template = "UICommonIconPictgram", size = 36 },
        ui.label { "SportName", text = "", style = "caption", color = "slate", align = "left", grow = 1 } },
      ui.label { "ActionName", text = "", style = "heading", color = "plum", align = "left" },
    },
  }
end

local confirmation = ui.window { "UIWindowMasterSpActionConfirmation", title = true, color = "saffron", width = 600,
  controller = { m_IconChr = "Face", m_IconPictgram = "Sport", m_Material = slot_controllers },
  view = { m_Text = text_paths { "Title", "SportName", "ActionName", "Detail", "Price/Need", "Price/Held/Count" },
    m_Material = slot_paths, m_YesButton = "Buttons/Pay/Yes", m_NodeEnableMasterButtons = "Buttons/Pay", m_NodeNoItemButtons = "Buttons/Short" },
  heading(),
  ui.label { "Detail", text = "", style = "small" },
  ui.node { "Materials", height = 156 , table.unpack(slots) },
  ui.card { "Price", color = "cream", height = 72, gap = 10,
    ui.label { text = T.PRICE, style = "caption", color = "slate", width = "fit" },
    ui.icon { sprite = "coin", size = 40 },
    ui.label { "Need", text = "", style = "number", width = "fit" },
    -- The held TP closes its own bracket, so the opening one stands against it.
    ui.row { "Held", width = "fit", height = 40, gap = 0,
      ui.label { text = "(", style = "strong", color = "slate", width = "fit" },
      ui.label { "Count", text = "", style = "strong", color = "slate", width = "fit" },
    },
  },
  ui.node { "Buttons", height = 110,
    ui.row { "Pay", fill = true, gap = 20, active = false,
      ui.button { "No", text = T.NO, onClick = "OnClickButtonNo", back = true },
      ui.button { "Yes", text = T.YES, style = "primary", onClick = "OnClickButtonYes" },
    },
    ui.row { "Short", fill = true, active = false,
      ui.button { "Ok", text = T.OK, style = "primary", width = 300, onClick = "OnClickButtonOK", back = true } },
  },
}

local notice = ui.window { "UIWindowMasterSpActionNotice", title = true, color = "coral", width = 600,
  controller = { m_IconChr = "Face", m_IconPictgram = "Sport", m_CloseButton = "Close" },
  view = { m_Text = text_paths { "Title", "SportName", "ActionName", "Detail", "How/Label" } },
  heading(),
  ui.label { "Detail", text = "", style = "small" },
  ui.card { "How", color = "cream", height = 110, ui.icon { sprite = "flag", size = 48 },
    ui.label { "Label", text = "", style = "small", align = "left", grow = 1 } },
  ui.nested { "Close", template = "UICommonCloseButton", anchor = "top_right", at = { 12, 16 } },
}

local assets = ui.templates(FOLDER, { list, detail, confirmation, notice })
assets["Prefabs/Sequence/CollectionSpAction"] = { type = "Template", root = { name = "CollectionSpAction",
  components = { { type = "CollectionSpAction" } } } }
return assets
