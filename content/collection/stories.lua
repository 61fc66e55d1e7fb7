-- The story replays: the scenes seen, each with its speaker's portrait, and the comic; and the picture of its area's
-- map that a replay lies over.
local ui = require "lib.ui"

local T = { STORIES = 4210 }
local ROW = 150
local MAP_SIZE = { 1088, 1280 }
local DISTRICTS = { "dunmarrow", "halvessa", "kestwick", "orvalle", "pennrath", "corlinde", "umbrevale" }
-- Where each district's map sits under a replay: the harbour side of the first three, the hills of the rest.
local PLACES = {
  dunmarrow = { { 0, -60 }, 1.2 }, halvessa = { { 40, 0 }, 1.25 }, kestwick = { { -30, -40 }, 1.2 },
  orvalle = { { 0, 40 }, 1.3 }, pennrath = { { 60, -20 }, 1.25 }, corlinde = { { -50, 20 }, 1.2 },
  umbrevale = { { 0, 0 }, 1.35 },
}

local function portrait(name, at)
  return ui.image { name, sprite = "disc_paper", size = 104, anchor = "left", at = at,
    ui.image { "Face", sprite = "question", size = 96 } }
end

local row = ui.element { "Row", height = ROW, touch = true,
  components = { { type = "TouchReceiver" }, { type = "UICollectionStoryIcon",
    m_StoryLayoutSetting = { m_NodeRoot = "Card/Story", m_NodeLine1 = "Card/Story/Line1", m_NodeLine2 = "Card/Story/Line2",
      m_TextTitle1 = "Card/Story/Line1/Title", m_TextTitle2 = "Card/Story/Line2/Title", m_TextStage = "Card/Story/Line2/Stage",
      m_ImageIcon = "Card/Story/Portrait/Face" },
    m_ComicLayoutSetting = { m_NodeRoot = "Card/Comic", m_TextTitle = "Card/Comic/Title",
      m_ImageIcon1 = "Card/Comic/First/Face", m_ImageIcon2 = "Card/Comic/Second/Face" } } },
  ui.card { "Card", layout = "free", fill = { 0, 10, 0, 0 },
    ui.node { "Story", fill = true,
      portrait("Portrait", { 14, 4 }),
      ui.node { "Line1", fill = { 134, 0, 20, 0 },
        ui.label { "Title", text = "", style = "strong", align = "left", fill = true, lines = 2 } },
      ui.node { "Line2", fill = { 134, 0, 20, 0 }, active = false,
        ui.label { "Stage", text = "", style = "caption", color = "plum", align = "left", anchor = "top", at = { 0, -22 },
          height = 34, width = "fill" },
        ui.label { "Title", text = "", style = "strong", align = "left", anchor = "bottom", at = { 0, 26 }, height = 60,
          width = "fill", lines = 2 } },
      ui.icon { sprite = "play", size = 40, color = "teal", anchor = "right", at = { -18, 4 } },
    },
    ui.node { "Comic", fill = true, active = false,
      portrait("First", { 14, 4 }), portrait("Second", { 82, 4 }),
      ui.label { "Title", text = "", style = "strong", color = "plum", align = "left", fill = { 204, 0, 60, 0 }, lines = 2 },
      ui.icon { sprite = "book", size = 44, anchor = "right", at = { -18, 4 } },
    },
  },
}

local screen = ui.screen { "UICollectionStory", title = T.STORIES, back = "OnClickBack", padding = { 24, 24, 24, 156 },
  controller = { m_NodeCollection = "Body", m_ScrollView = "Body/Panel/List",
    m_TalkEventIconSetting = "ScriptableObjects/TalkEventIcons",
    m_BGSetting = { m_NodeRoot = "Backdrop", m_ImageDefault = "Backdrop/Default/Map", m_ImageFullScreen = "Backdrop/FullScreen/Picture",
      m_NodeDefault = "Backdrop/Default", m_NodeFullScreen = "Backdrop/FullScreen" } },
  ui.panel { "Panel", grow = 1, color = "cream", padding = { 14, ui.theme.arrow_room, 14, ui.theme.arrow_room },
    ui.list { item = row, arrows = "outside" } },
}

local assets = ui.templates("Prefabs/UI/CollectionStory", { screen })
local root = assets["Prefabs/UI/CollectionStory/UICollectionStory"].root
root.children[#root.children + 1] = ui.node { "Backdrop", fill = true, active = false,
  ui.node { "Default", fill = true, clip = true, ui.texture { "Map", size = MAP_SIZE } },
  ui.node { "FullScreen", fill = true, active = false, ui.texture { "Picture", fill = true } },
}

local settings = {}
for _, district in ipairs(DISTRICTS) do
  local place = PLACES[district]
  settings[#settings + 1] = { m_FileName = "areamap_" .. district .. "01", m_Position = place[1], m_Scale = place[2] }
end
assets["Prefabs/Sequence/CollectionStory"] = { type = "Template", root = { name = "CollectionStory",
  components = { { type = "CollectionStory", m_BGSettings = settings } } } }
return assets
