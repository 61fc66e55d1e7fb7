-- The collection hub: a wide special-action card over six tiles, each leading to its collection.
local ui = require "lib.ui"

local T = { SP_ACTION = 4220, BADGE = 2420, TITLE = 2820, MARK = 2710, STORY = 4210, BGM = 1270, ITEM = 1940 }
-- By entry, in the order of the code's `CollectionButtonType`.
local ENTRIES = {
  { "SpAction", T.SP_ACTION, "top", "saffron" },
  { "ProfileIcon", T.BADGE, "badge", "teal" },
  { "PopularName", T.TITLE, "ribbon", "mist" },
  { "InteractionMark", T.MARK, "flag", "coral" },
  { "Story", T.STORY, "book", "sky" },
  { "BGM", T.BGM, "note", "turf" },
  { "Item", T.ITEM, "chest", "cream" },
}
local HAS_PROGRESS = { SpAction = true, ProfileIcon = true, PopularName = true, InteractionMark = true }

local function progress(name, width)
  if not HAS_PROGRESS[name] then return nil end
  return ui.row { "Progress", gap = 10, height = 36, anchor = "bottom", at = { 0, 18 }, width = width,
    ui.gauge { "Gauge", color = "saffron", height = 24, grow = 1 },
    ui.label { "Count", text = "", style = "number", font_size = 24, width = 104, align = "right" },
  }
end

local function tile(entry)
  local name, _, icon, color = table.unpack(entry)
  local has_progress = HAS_PROGRESS[name]
  return ui.tile { name, style = color, size = { 284, 176 }, onClick = "OnClickButton" .. name,
    ui.image { sprite = "disc_paper", size = 80, anchor = "top", at = { 0, has_progress and -10 or -22 },
      ui.icon { sprite = icon, size = 56 } },
    ui.label { "Label", text = "", style = "strong", font_size = 26, anchor = "top", at = { 0, has_progress and -92 or -108 },
      size = { 256, 36 } },
    progress(name, 252),
    HAS_PROGRESS[name] and ui.mark {} or nil,
  }
end

local function special_actions()
  return ui.tile { "SpAction", style = "saffron", height = 230, onClick = "OnClickButtonSpAction",
    ui.node { "Light", fill = { 6, 12, 6, 6 }, clip = true,
      ui.image { sprite = "Sprites/Background/sunburst", color = "paper", size = 300, alpha = 0.35, anchor = "left", at = { 0, 0 },
        tweens = { ui.tween.spin { time = 14 } } } },
    ui.node { "Picture1", alpha = 1, size = { 170, 220 }, anchor = "left", at = { 60, 8 },
      ui.image { sprite = "Cast/tavrin/figure", size = { 156, 208 } } },
    ui.node { "Picture2", alpha = 0, size = { 170, 220 }, anchor = "left", at = { 60, 8 },
      ui.icon { sprite = "top", size = 150 } },
    ui.label { "Label", text = "", style = "heading", anchor = "top_right", at = { -24, -36 }, size = { 330, 56 } },
    ui.icon { sprite = "top", size = 60, anchor = "right", at = { -160, 6 }, tweens = { ui.tween.sway { from = -10, to = 10, time = 0.9 } } },
    ui.row { "Progress", gap = 10, height = 44, anchor = "bottom_right", at = { -24, 30 }, width = 330,
      ui.gauge { "Gauge", color = "teal", height = 28, grow = 1 },
      ui.label { "Count", text = "", style = "number", font_size = 26, width = 110, align = "right" },
    },
    ui.mark {},
  }
end

local function each(suffix, only)
  local paths = {}
  for i, entry in ipairs(ENTRIES) do
    local name = entry[1]
    paths[i] = (not only or HAS_PROGRESS[name]) and ("Body/%s%s"):format(i == 1 and "" or "Grid/", name .. suffix) or false
  end
  return paths
end

local screen = ui.screen { "UICollection", back = true, padding = { 24, 24, 24, 156 },
  controller = { m_BackButton = "BackButton", m_IsNew = each("/New", true) },
  view = { m_TextButton = each "/Label", m_TextProgress = each("/Progress/Count", true),
    m_ImageProgress = each("/Progress/Gauge/Fill", true), m_ImageSp = { "Body/SpAction/Picture1", "Body/SpAction/Picture2" } },
  special_actions(),
  ui.grid { columns = 2, cell = { 284, 176 }, gap = { 24, 16 },
    tile(ENTRIES[2]), tile(ENTRIES[3]), tile(ENTRIES[4]), tile(ENTRIES[5]), tile(ENTRIES[6]), tile(ENTRIES[7]) },
  ui.spacer { grow = 1 },
}

local assets = ui.templates("Prefabs/UI/Collection", { screen })
assets["Prefabs/Sequence/Collection"] = { type = "Template", root = { name = "Collection", components = { { type = "Collection" } } } }
return assets
