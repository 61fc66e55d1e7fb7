-- The item collection: a list of what the player holds, and a detail window for materials and one for passes.
local ui = require "lib.ui"

local T = { ITEMS = 1940, SEND = 903322, HELD = 903323, WHERE = 903324 }
local SPRITES = "ScriptableObjects/CollectionItemSprites"
local ROW_GAP = 10

-- By `itemList` id: the six materials, then the friend pass.
local pictures = { ui.sprite "question" }
for id, name in ipairs { "cog", "spring", "plate", "marble", "bow", "gem", "ticket" } do pictures[id + 1] = ui.sprite(name) end

local row = ui.element { "Row", class = "UICollectionItemIcon", height = 122, touch = true,
  components = { { type = "TouchReceiver" } }, controller = {},
  view = { m_TextItemName = "Card/Name", m_TextCount = "Card/Count/Label", m_ImageIcon = "Card/Disc/Icon", m_SpriteSetting = SPRITES },
  ui.card { "Card", layout = "free", fill = { 0, ROW_GAP, 0, 0 },
    ui.image { "Disc", sprite = "disc_paper", size = 88, anchor = "left", at = { 14, 2 }, ui.icon { "Icon", sprite = "question", size = 64 } },
    ui.label { "Name", text = "", style = "strong", font_size = 28, align = "left", fill = { 120, 8, 170, 4 } },
    ui.chip { "Count", text = "", color = "saffron", size = { 130, 52 }, anchor = "right", at = { -20, 2 } },
  },
}

local function detail(name, pass)
  return ui.window { name, class = "UICollectionItemDetail", title = true, color = pass and "plum" or "teal", onClose = "OnClickClose",
    controller = { m_TextName = "Title", m_TextDescription = "Description", m_TextCount = "Count/Label",
      m_TextAvailableStage = "Where/Label", m_ImageIcon = "Picture/Icon", m_ButtonSend = pass and "Buttons/Send" or nil,
      m_SpriteSetting = SPRITES },
    ui.row { gap = 24, height = 180,
      ui.image { "Picture", sprite = "disc_paper", size = 160, ui.icon { "Icon", sprite = "question", size = 120 } },
      ui.column { gap = 12, grow = 1,
        ui.label { text = T.HELD, style = "caption", color = "slate", align = "left" },
        ui.chip { "Count", text = "", color = "saffron", size = { 160, 56 } },
      },
    },
    ui.label { "Description", text = "", width = 500 },
    ui.card { "Where", color = "cream", height = 96,
      ui.icon { sprite = "map", size = 44 },
      ui.label { "Label", text = "", style = "small", align = "left", grow = 1, lines = 2 },
    },
    buttons = pass and { ui.button { "Send", text = T.SEND, style = "primary", icon = "friends", width = 420, onClick = "OnSendToFriend" } } or nil,
  }
end

local screen = ui.screen { "UICollectionItem", title = T.ITEMS, back = "OnClickBack", padding = { 24, 24, 24, 156 },
  controller = { m_ScrollView = "Body/Panel/List", m_ItemWindow = "UICollectionItemWindow", m_PPWindow = "UICollectionItemPassWindow" },
  ui.panel { "Panel", grow = 1, color = "cream", padding = { 18, ui.theme.arrow_room, 18, ui.theme.arrow_room },
    ui.list { item = row, arrows = "outside" } },
}

local assets = ui.templates("Prefabs/UI/CollectionItem", { screen })
local root = assets["Prefabs/UI/CollectionItem/UICollectionItem"].root
root.children[#root.children + 1] = detail("UICollectionItemWindow", false)
root.children[#root.children + 1] = detail("UICollectionItemPassWindow", true)
assets[SPRITES] = { type = "CollectionItemSpriteSetting", m_Sprites = pictures }
assets["Prefabs/Sequence/CollectionItem"] = { type = "Template", root = { name = "CollectionItem", components = { { type = "CollectionItem" } } } }
return assets
