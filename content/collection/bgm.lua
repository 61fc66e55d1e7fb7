-- The music player: a carousel of albums, one per category, over the category's tunes, and in selection mode the
-- buttons that return to the match's own tune and that keep the choice.
local icons = require "lib.icons"
local svg = require "lib.svg"
local ui = require "lib.ui"

local T = { MUSIC = 1270, RESET = 941220, DECIDE = 941221 }
local FOLDER = "Prefabs/UI/CollectionBGM"
local ALBUMS = "ScriptableObjects/CollectionBGMAlbums"
local PAGE, ALBUM, ROW = 236, 196, 132
-- The list leaves the panel's arrow room above and below it, where its arrows stand.
local LIST_TOP, LIST_TALL, LIST_SHORT = -ui.theme.arrow_room, 344, 328

-- By category: the sleeve's colour, its stripe and the picture on it.
local SLEEVES = {
  { "teal", "saffron", icons.pictures.house },
  { "coral", "paper", icons.pictures.flag },
  { "plum", "saffron", icons.pictures.versus },
  { "saffron", "coral", icons.pictures.star },
}

local function sleeve(color, stripe, picture)
  return {
    svg.circle(178, 128, 88, "navy"), svg.circle(178, 128, 58, "none", { stroke = "#3A4470", width = 3 }),
    svg.circle(178, 128, 26, stripe), svg.circle(178, 128, 5, "paper", svg.FLAT),
    svg.rect(8, 14, 176, 228, 18, color),
    svg.rect(8, 190, 176, 22, 0, stripe, svg.FLAT), svg.line("M8 190H184M8 212H184", "ink", 4),
    svg.group { x = 32, y = 34, scale = 2, picture },
  }
end

local albums, album_sprites = {}, {}
for id, look in ipairs(SLEEVES) do
  local address = ("Sprites/CollectionBGM/album_%d"):format(id)
  albums[address] = svg.sprite(272, 256, sleeve(table.unpack(look)))
  album_sprites[id] = address
end

local page = ui.element { "Page", width = PAGE, components = { { type = "CategoryViewItem", m_ImageAlbum = "Album",
    m_SpriteSetting = ALBUMS, m_Tweener = "Album" } },
  ui.image { "Album", sprite = album_sprites[1], size = { ALBUM * 272 / 256, ALBUM },
    tweens = { ui.tween.scale { from = 0.72, to = 1, time = 0.2, layer = 4 } } },
}

local function background(name, color, active)
  return ui.image { name, sprite = "card_" .. color, sliced = true, fill = { 0, 10, 0, 0 }, active = active }
end

local row = ui.element { "Row", height = ROW, touch = true,
  components = { { type = "CollectionBGM::ListViewItem", m_NodeIsNew = "Disc/New", m_NodeSelected = "Selected", m_NodeSelectable = "Selectable",
    m_PlayButton = "Play", m_StopButton = "Stop", m_Button = ".", m_ImageBackgroundCurrent = "Current",
    m_ImageBackgroundPlaying = "Playing", m_ImageBackgroundSelectable = "Listed", m_ImageBackgroundUnknown = "Unknown",
    m_TextMusicName = "Title", m_TextGameName = "Source" },
    { type = "Button", m_OnClick = "OnClick" } },
  background("Listed", "paper", true), background("Current", "cream", false), background("Playing", "sky", false),
  background("Unknown", "mist", false),
  -- A new tune's mark stands on its disc, beside its title and clear of the play button.
  ui.image { "Disc", sprite = "disc_paper", size = 84, anchor = "left", at = { 14, 5 }, ui.icon { sprite = "note", size = 48 },
    ui.mark { active = false } },
  ui.image { "Selected", sprite = "disc_teal", size = 40, anchor = "left", at = { 70, -26 }, active = false,
    ui.icon { sprite = "check", size = 26 } },
  ui.image { "Selectable", sprite = "ring", color = "teal", size = 30, anchor = "left", at = { 76, -26 }, active = false },
  ui.label { "Title", text = "", style = "strong", font_size = 26, align = "left", anchor = "top_left", at = { 114, -18 },
    size = { 330, 40 } },
  ui.label { "Source", text = "", style = "small", color = "slate", align = "left", anchor = "top_left", at = { 114, -62 },
    size = { 330, 34 } },
  ui.round_button { "Play", icon = "play", style = "accent", size = 80, anchor = "right", at = { -18, 5 }, onClick = "OnClickPlay" },
  ui.round_button { "Stop", icon = "stop", style = "danger", size = 80, anchor = "right", at = { -18, 5 }, onClick = "OnClickStop",
    active = false },
}

local carousel = ui.list { "Albums", horizontal = true, bar = false, item = page, fill = { 96, 0, 96, 0 } }
for _, component in ipairs(carousel.components) do
  if component.type == "ScrollView" then component.m_Movement, component.m_Inertia = "Unrestricted", false end
end
carousel.components[#carousel.components + 1] = { type = "UIDragPageScrollRect", m_ScrollRect = ".", m_PageLength = PAGE,
  m_Infinity = true, m_OnPageChanged = { ui.call "OnPageChanged" } }

local screen = ui.screen { "UICollectionBGM", title = T.MUSIC, back = "OnClickBack", padding = { 24, 24, 24, 156 }, gap = 14,
  controller = {},
  view = { m_NodeResetButton = "Buttons/Reset", m_NodeSubmitButton = "Buttons/Decide", m_ButtonReset = "Buttons/Reset",
    m_ImageButtonBackground = "Bar", m_TextName = "Category/Label", m_BackButton = "BackButton",
    m_HorizontalScrollView = "Carousel/Albums", m_VerticalScrollView = "Tracks/List", m_DragPageScrollRect = "Carousel/Albums",
    m_RectTransformVerticalScrollMax = "Tracks/Tall", m_RectTransformVerticalScrollMin = "Tracks/Short",
    m_RectTransformVerticalScrolls = { "Tracks/List" } },
  ui.panel { "Carousel", height = 262, color = "sky", padding = { 0, 0, 0, 0 },
    carousel,
    ui.round_button { "Left", icon = "left", size = 80, anchor = "left", at = { 8, 0 }, onClick = "OnClickArrowLeft" },
    ui.round_button { "Right", icon = "right", size = 80, anchor = "right", at = { -8, 0 }, onClick = "OnClickArrowRight" },
  },
  ui.chip { "Category", text = "", color = "plum", height = 56, width = 360 },
  ui.panel { "Tracks", grow = 1, color = "cream", padding = { 14, 14, 14, 14 }, layout = "free",
    ui.node { "Tall", anchor = "top", at = { 0, LIST_TOP }, height = LIST_TALL, width = "fill", inset = { 14, 0, 14, 0 } },
    ui.node { "Short", anchor = "top", at = { 0, LIST_TOP }, height = LIST_SHORT, width = "fill", inset = { 14, 0, 14, 0 } },
    ui.list { item = row, arrows = "outside", anchor = "top", at = { 0, LIST_TOP }, height = LIST_TALL, width = "fill", inset = { 14, 0, 14, 0 } },
  },
  buttons = {
    ui.button { "Reset", text = T.RESET, style = "accent", width = 250, onClick = "OnClickReset", active = false },
    ui.button { "Decide", text = T.DECIDE, style = "primary", width = 240, onClick = "OnClickSubmit", active = false },
  },
}

local assets = ui.templates(FOLDER, { screen })
local root = assets[FOLDER .. "/UICollectionBGM"].root
-- Behind the buttons of the selection mode, over the background.
table.insert(root.children, 2, ui.image { "Bar", sprite = "white", sliced = true, color = ui.theme.rgb("ink", 0.3),
  anchor = "bottom", at = { 0, 0 }, size = { 0, 124 }, width = "fill" })
for address, sprite in pairs(albums) do assets[address] = sprite end
assets[ALBUMS] = { type = "CollectionBGMAlbumSetting", m_Sprites = album_sprites }
assets["Prefabs/Sequence/CollectionBGM"] = { type = "Template", root = { name = "CollectionBGM",
  components = { { type = "CollectionBGM" } } } }
return assets
