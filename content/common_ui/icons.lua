-- The common icons. Each fills whatever size it is given.
local ui = require "lib.ui"

local TABLES = "ScriptableObjects/"

local function rank_image(name, sprite) return ui.image { name, sprite = "Sprites/Common/rank_" .. sprite, active = false } end

local frames = {}
for rarity = 1, 5 do frames[rarity] = "Sprites/Common/frame_" .. rarity end

local materials = {}
for id, name in ipairs { "cog", "spring", "plate", "marble", "bow", "gem" } do materials[id] = ui.sprite(name) end

return ui.templates("Prefabs/UI/Common", {
  ui.node { "UICommonIconProfile", size = 100,
    components = { { type = "UICommonIconProfileController", m_IconCanvasGroup = "Picture", m_FrameCanvasGroup = "Frame",
      m_ImageIcon = "Picture/Icon", m_ImageFrame = "Frame", m_ImageBackground = "Background", m_FrameSprites = frames } },
    ui.image { "Background", sprite = "circle", color = "sky", scale = 0.9 },
    ui.node { "Picture", alpha = 0, scale = 0.9, ui.texture { "Icon" } },
    ui.image { "Frame", sprite = frames[1], alpha = 0 },
  },

  ui.element { "UICommonIconChr", size = 100, controller = {},
    view = { m_Images = { "Normal", "Sel", "Silhouette", "Home" },
      m_Settings = { TABLES .. "IconChrNormal", TABLES .. "IconChrSel", TABLES .. "IconChrSilhouette", TABLES .. "IconChrHome" } },
    ui.image { "Normal", active = false }, ui.image { "Sel", active = false },
    ui.image { "Silhouette", color = "navy", active = false }, ui.image { "Home", active = false },
  },

  ui.element { "UICommonIconChrSilhouette", size = 100, controller = {}, view = { m_Image = "Image", m_Setting = TABLES .. "IconChrColor" },
    ui.image { sprite = "person", color = "slate" },
  },

  ui.element { "UICommonIconMaterial", size = 64, controller = {}, view = { m_Image = "Image", m_Sprites = materials },
    ui.image { sprite = "cog" },
  },

  ui.element { "UICommonIconNationalFlag", size = { 56, 43 }, controller = {},
    view = { m_Image = "Flag", m_Setting = TABLES .. "NationalFlags" },
    ui.image { "Edge", sprite = "rounded", sliced = true, border_scale = 0.25, color = "ink" },
    ui.image { "Flag", fill = 2 },
  },

  ui.element { "UICommonIconPictgram", size = 96, controller = {}, view = { m_Image = "Image", m_Setting = TABLES .. "IconPictgram" },
    ui.image { "Disc", sprite = "disc_plum" },
    ui.image { sprite = "star_shape", color = "paper", scale = 0.68 },
  },

  ui.element { "UICommonIconRank", size = 56, controller = {},
    view = { m_Images = { "First", "Second", "Third", "Other" }, m_ImagePvpSecond = "RunnerUp" },
    rank_image("First", 1), rank_image("Second", 2), rank_image("Third", 3), rank_image("Other", 4), rank_image("RunnerUp", "runner_up"),
  },

  ui.element { "UICommonIconRanking", size = { 560, 108 }, touch = true, controller = {}, components = { { type = "TouchReceiver" } },
    view = { m_TextName = "Name", m_TextTitle = "Title", m_TextScore = "Score", m_IconNationalFlag = "Flag", m_IconProfile = "Profile",
      m_NodeBackgroundUser = "Own", m_NodeBackgroundOther = "Other", m_NodeRanking = "Placing", m_IconRank = "Placing/Rank",
      m_TextRanking = "Placing/Number", m_NodeUserRanking = "OwnPlacing", m_TextUserRanking = "OwnPlacing/Number",
      m_TextUserPercent = "OwnPlacing/Percent" },
    ui.card { "Other", layout = "free", fill = { 0, 8, 0, 0 } },
    ui.card { "Own", layout = "free", color = "cream", fill = { 0, 8, 0, 0 }, active = false },
    ui.node { "Body", fill = { 8, 16, 18, 2 },
      ui.node { "Placing", anchor = "left", width = 88,
        ui.nested { "Rank", template = "UICommonIconRank" }, ui.label { "Number", style = "strong" } },
      ui.node { "OwnPlacing", anchor = "left", width = 88, active = false,
        ui.label { "Number", style = "strong", at = { 0, 14 } }, ui.label { "Percent", style = "small", height = 40, at = { 0, -22 } } },
      ui.nested { "Profile", template = "UICommonIconProfile", size = 72, anchor = "left", at = { 92, 0 } },
      ui.label { "Title", style = "caption", align = "left", inset = { 174, 0, 56, 0 }, at = { 0, 21 } },
      ui.label { "Name", style = "strong", font_size = 26, align = "left", inset = { 174, 0, 136, 0 }, at = { 0, -15 } },
      ui.nested { "Flag", template = "UICommonIconNationalFlag", size = { 40, 31 }, anchor = "right", at = { 0, 21 } },
      ui.label { "Score", style = "strong", anchor = "right", width = 132, at = { 0, -15 } },
    },
  },

  ui.element { "UICommonUserRankingScroll", controller = {}, view = { m_ScrollView = "List" },
    ui.list { item = ui.nested { "Row", template = "UICommonIconRanking", height = 108 }, arrows = "outside", snap = true,
      fill = { 0, ui.theme.arrow_room, 0, ui.theme.arrow_room } },
  },
})
