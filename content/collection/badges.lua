-- The badge collection: the badges four to a row, how the chosen one is earned, and its three detail windows.
local ui = require "lib.ui"

local T = { BADGES = 2420, DETAILS = 941201, EQUIP = 941202, EQUIPPED = 941203, NOT_EARNED = 941204, OWNED = 941205 }
local CELL, ROW_HEIGHT = 134, 150

local function cell(index)
  return ui.node { "Cell" .. index, size = { CELL, ROW_HEIGHT }, components = { { type = "UICollectionBadgeListItem",
      m_ActiveObject = "Badge", m_DeactiveObject = "Filler" } },
    ui.node { "Badge", size = { CELL, CELL }, anchor = "top", touch = true,
      components = { { type = "TouchReceiver" }, { type = "UICollectionBadgeIcon", m_NodeActive = "Active", m_NodeDeactive = "Locked",
        m_NodeEquiped = "Equipped", m_NodeSelected = "Selected", m_NodeIsNew = "New", m_BadgeIcon = "Active/Profile" } },
      ui.image { "Selected", sprite = "ring", color = "saffron", size = CELL - 4, active = false },
      ui.node { "Active", fill = 10, ui.nested { "Profile", template = "UICommonIconProfile", size = CELL - 20 } },
      ui.image { "Locked", sprite = "disc_mist", size = CELL - 20, active = false, ui.icon { sprite = "lock", size = 56 } },
      ui.image { "Equipped", sprite = "disc_teal", size = 44, anchor = "bottom_right", at = { -4, 4 }, active = false,
        ui.icon { sprite = "check", size = 30 } },
      ui.mark { active = false },
    },
    ui.node { "Filler", size = { CELL, CELL }, anchor = "top", active = false },
  }
end

local row = ui.element { "Row", height = ROW_HEIGHT, components = { { type = "UICollectionBadgeListRow",
    m_Items = { "Cell1", "Cell2", "Cell3", "Cell4" } } },
  ui.row { fill = true, justify = "center", gap = 0, cell(1), cell(2), cell(3), cell(4) },
}

--- `kind` is "Confirm" (not owned), "Current" (equipped) or "Change" (may be equipped).
local function detail(kind)
  return ui.window { "UICollectionBadge" .. kind .. "Window", class = "UICollectionBadgeDetail", title = T.BADGES,
    color = kind == "Confirm" and "mist" or "teal", onClose = "OnClickClose", width = 560,
    controller = { m_TextDescription = "Description", m_BadgeIcon = "Icon/Profile", m_NodeIcon = "Icon",
      m_NodeDeactive = "Locked", m_NodeEquipped = "Equipped" },
    ui.node { height = 220,
      ui.node { "Icon", size = 200, ui.nested { "Profile", template = "UICommonIconProfile", size = 200 } },
      ui.image { "Locked", sprite = "disc_mist", size = 200, ui.icon { sprite = "lock", size = 90 } },
      ui.chip { "Equipped", text = T.EQUIPPED, icon = "check", color = "teal", size = { 220, 48 }, anchor = "bottom", at = { 0, -6 } },
    },
    ui.label { "Description", text = "", width = 480 },
    buttons = kind == "Change" and { ui.button { "Equip", text = T.EQUIP, style = "primary", width = 300, onClick = "OnClickChanged" } } or nil,
  }
end

local screen = ui.screen { "UICollectionBadge", title = T.BADGES, back = true, padding = { 24, 24, 24, 156 },
  controller = { m_TextCurrentItems = "Owned/Current", m_TextMaxItems = "Owned/Max", m_ScrollView = "Grid/List",
    m_Back = "BackButton", m_ConfirmWindow = "UICollectionBadgeConfirmWindow", m_ChangeWindow = "UICollectionBadgeChangeWindow",
    m_CurrentWindow = "UICollectionBadgeCurrentWindow", m_TextInfo = "Info/Label" },
  ui.row { "Owned", height = 44, gap = 8, justify = "right",
    ui.label { text = T.OWNED, style = "caption", color = "paper", width = "fit" },
    ui.label { "Current", text = "", style = "number", color = "paper", width = "fit" },
    ui.label { text = "/", style = "number", color = "paper", width = "fit" },
    ui.label { "Max", text = "", style = "number", color = "paper", width = "fit" },
  },
  ui.panel { "Grid", grow = 1, color = "cream", padding = { 10, ui.theme.arrow_room, 10, ui.theme.arrow_room },
    ui.list { item = row, arrows = "outside" } },
  ui.card { "Info", color = "paper", height = 96, ui.icon { sprite = "info", size = 44 },
    ui.label { "Label", text = "", style = "small", align = "left", grow = 1 } },
  buttons = { ui.button { "Details", text = T.DETAILS, style = "primary", width = 300, onClick = "OnClickOpen" } },
}

local function new_badge(name)
  return ui.node { name, size = { 120, 120 }, components = { { type = "UICollectionBadgeWindowNewItem", m_Icon = "Profile" } },
    ui.nested { "Profile", template = "UICommonIconProfile", size = 110 } }
end

local new_slots, new_slot_paths = {}, {}
for i = 1, 4 do
  new_slots[i], new_slot_paths[i] = new_badge("Badge" .. i), "Badges/Badge" .. i
end

local window_new = ui.window { "UICollectionBadgeWindowNew", title = T.BADGES, color = "teal", width = 560,
  controller = { type = "UICollectionBadgeWindowNew", m_TextMessage = "Message", m_NewItems = new_slot_paths },
  ui.label { "Message", text = "", width = 480 },
  ui.row { "Badges", height = 130, gap = 6, new_slots },
  buttons = { ui.button { "Ok", text = 1060, style = "primary", width = 300, onClick = "OnClick" } },
}

local new_row = ui.element { "Row", height = 130, components = { { type = "UICollectionBadgeWindowNewItemRow",
    m_Items = { "Cells/Badge1", "Cells/Badge2", "Cells/Badge3", "Cells/Badge4" } } },
  ui.row { "Cells", fill = true, gap = 6, new_badge "Badge1", new_badge "Badge2", new_badge "Badge3", new_badge "Badge4" },
}

local window_new_scroll = ui.window { "UICollectionBadgeWindowNewScroll", title = T.BADGES, color = "teal", width = 560,
  height = 700, controller = { type = "UICollectionBadgeWindowNewScroll", m_TextMessage = "Message", m_ScrollView = "Rows/List" },
  ui.label { "Message", text = "", width = 480 },
  ui.node { "Rows", grow = 1, ui.list { fill = { 0, ui.theme.arrow_room - 16, 0, ui.theme.arrow_room - 16 }, item = new_row, arrows = "outside" } },
  buttons = { ui.button { "Ok", text = 1060, style = "primary", width = 300, onClick = "OnClick" } },
}

local assets = ui.templates("Prefabs/UI/CollectionBadge", { screen, window_new, window_new_scroll })
local root = assets["Prefabs/UI/CollectionBadge/UICollectionBadge"].root
for _, kind in ipairs { "Confirm", "Change", "Current" } do root.children[#root.children + 1] = detail(kind) end
assets["Prefabs/Sequence/CollectionBadge"] = { type = "Template", root = { name = "CollectionBadge", components = { { type = "CollectionBadge" } } } }
return assets
