-- A slot's symbol, and the player who stands on it.
local CARD = require "home_map._card"
local T = require "home_map._texts"
local cast = require "lib.cast"
local svg = require "lib.svg"
local ui = require "lib.ui"

local TABLES = "ScriptableObjects/"
local ATLAS = { atlas = "HomeSymbols" }
local tween = ui.tween

local function home(name) return "Prefabs/UI/Home/" .. name .. "/" .. name end

local function hop(x, y, height, time) return tween.move { from = { x, y }, to = { x, y + height }, time = time, loop = true, yoyo = true } end

local function tinted(name, color_type, props)
  return ui.image(ui.with(props, { name, sprite = "circle",
    components = { { type = "HomeSymbolColorChange", root = "Symbol", colorType = color_type } } }))
end

local function medal(name, sprite) return ui.icon { name, sprite = sprite, size = 64, active = false } end

local function pennant(name, color, icon)
  return ui.image { name, sprite = "rounded", sliced = true, border_scale = 0.2, color = color, fill = 3, active = false,
    icon and ui.icon { sprite = icon, size = 32 } }
end

local function new_mark(name, x, y)
  return ui.chip { name, text = T.NEW, color = "coral", size = { 116, 34 }, font_size = 22, at = { x, y }, rotation = 10 }
end

local function pointer(name, x, y)
  return ui.icon { name, sprite = "hand", size = 72, at = { x, y }, tweens = { hop(x, y, -14, 0.7) } }
end

local body = ui.node { "Body", size = 0,
  ui.image { "Shadow", sprite = "circle", color = "#1B214040", fill = true, size = { 150, 70 }, at = { 6, -42 } },
  ui.node { "Flags", size = { 58, 44 }, at = { -82, 52 },
    ui.image { "Pole", sprite = "Sprites/Home/pole", size = { 16, 112 }, at = { 31, -26 } },
    ui.image { "Edge", sprite = "rounded", sliced = true, border_scale = 0.3, color = "ink" },
    ui.image { "National", fill = 3, active = false },
    pennant("Quest", "cream", "puzzle"), pennant("Daily", "sky", "calendar"), pennant("Question", "paper", "question"),
    pennant("NoRanking", "rose", "versus"),
  },
  ui.image { "Edge", sprite = "Sprites/Home/token", size = { 128, 142 }, at = { 0, -7 } },
  tinted("Side", "Type2", { size = 118, at = { 0, -14 } }),
  ui.image { "Rim", sprite = "circle", color = "ink", size = 126 },
  tinted("Face", "Type1", { size = 117 }),
  ui.node { "Pictogram", size = 98, ui.nested { "Sport", template = "UICommonIconPictgram", size = 98 } },
  ui.node { "Boss", size = 104, ui.nested { "Portrait", template = "UICommonIconChr", size = 104 } },
  ui.node { "Lock", size = 98, ui.image { "Padlock", sprite = "disc_mist", ui.icon { sprite = "lock", size = 68 } } },
  ui.node { "Medals", size = 64, at = { 62, -26 },
    medal("Gold", "medal_gold"), medal("Silver", "medal_silver"), medal("Bronze", "medal_bronze"), medal("Paid", "coin"),
    medal("Solved", "star"),
    ui.node { "Shine", size = 40, at = { 14, 2 }, active = false, components = { tween.group {} },
      ui.icon { sprite = "sparkle", color = "white", size = 44, scale = 0,
        tweens = { tween.scale { from = 0, to = 1, time = 0.7, yoyo = true }, tween.rotate { to = 90, time = 0.7 } } } },
  },
  ui.node { "Kinds", size = 0,
    ui.icon { "DailySelected", sprite = "calendar", size = 52, at = { -62, -28 } },
    ui.icon { "DailyIdle", sprite = "calendar", size = 64, at = { -62, -28 } },
  },
  new_mark("NewSelected", 110, 38), new_mark("NewIdle", 52, 64),
  pointer("PointerIdle", 44, -66),
}

local materials, material_names = {}, {}
for index = 1, 6 do
  material_names[index] = "Material" .. index
  materials[index] = ui.nested { material_names[index], template = "UICommonIconMaterial", size = 48, components = {
    { type = "Image", m_Sprite = ui.sprite "disc_paper" },
    { type = "HorizontalLayout", m_Padding = { 8, 8, 8, 8 }, m_ControlChildWidth = true, m_ControlChildHeight = true,
      m_ExpandChildWidth = true, m_ExpandChildHeight = true } } }
end

local card = ui.node { "SelectWindow", size = { CARD.WIDTH, CARD.HEIGHT }, at = { 0, -CARD.BELOW },
  ui.card { "Card", layout = "free", fill = true, touch = true },
  ui.row { "Rewards", anchor = "bottom_left", at = { 18, -30 }, size = { 298, 48 }, gap = 2, justify = "left", materials },
  ui.image { "Tail", sprite = "Sprites/Home/tail", size = { 40, 24 }, anchor = "top", at = { 0, 18 } },
  ui.node { "Names", fill = { 20, 14, 104, 10 },
    ui.label { "Number", style = "caption", anchor = "top_left", at = { 0, -4 }, width = 62 },
    ui.label { "Event", style = "heading", font_size = 32, align = "left", anchor = "bottom", at = { 0, 4 }, height = 50 },
  },
  ui.node { "Landmark", anchor = "top_left", at = { 82, -14 }, size = { 202, 30 },
    ui.label { style = "caption", color = "slate", align = "left", fill = true } },
  -- The whole card starts the stage as its round button does; only the button lies above it.
  ui.touch_area { "TouchCard", onClick = "OnClickButtonFuncOk" },
  ui.round_button { "Ok", icon = "play", style = "primary", size = 82, anchor = "right", at = { -14, 3 }, onClick = "OnClickButtonFuncOk" },
  pointer("PointerSelected", CARD.WIDTH / 2 - 28, -58),
}

local symbol = ui.element { "Symbol", class = "UIHomeSymbol", size = 0,
  controller = { m_ScaleRoot = "Body", m_PosMarkerRoot = "Body/Shadow", m_MedalRoot = "Medals",
    m_MedalImage = { "Gold", "Silver", "Bronze", "Paid", "Solved" }, m_LockIconRoot = "Lock", m_LockIcon = "Padlock",
    m_IconRoot = "Kinds", m_DailyIconSelect = "DailySelected", m_DailyIconNoSelect = "DailyIdle", m_PictgramRoot = "Pictogram",
    m_Pictgram = "Sport", m_BossIcon = "Boss/Portrait", m_BossSilhouette = "Stranger", m_SportsNameTextWindow = "Names",
    m_SelectWindow = "SelectWindow", m_SelectWindowTail = "Tail", m_NewStageMarkSelect = "NewSelected", m_NewStageMarkNoSelect = "NewIdle",
    m_TouchNaviSelect = "PointerSelected", m_TouchNaviNoSelect = "PointerIdle", m_SportsNameUpperText = "Names/Number",
    m_SportsNameBottomText = "Names/Event", m_LandMarkNameTextWindow = "Landmark", m_LandMarkNameText = "Landmark/Label",
    m_NationalFlag = "National", m_QuestFlag = "Flags/Quest", m_DailyFlag = "Flags/Daily", m_QuestionFlag = "Question",
    m_NoRankingFlag = "NoRanking", m_NationalFlagImage = "National", m_NationalFlagsSetting = TABLES .. "NationalFlags",
    m_SelectCollider = { "TouchSelected", "Touch" }, m_HomeSymbolColorSetting = TABLES .. "HomeSymbolColorSetting",
    m_BossSilhouetteText = "Hint", m_GoldMedalEffect = "Shine", m_GoldMedalEffectTweenGroup = "Shine",
    m_MaterialsRewards = material_names, m_MaterialsWindowRoot = "Rewards" },
  ui.element { "Stranger", class = "UIHomeIconChrSilhouette", size = { 108, 144 }, at = { 0, 44 }, controller = {},
    view = { m_IconImage = "Figure", m_IconSetting = { TABLES .. "IconChrHomeSilhouette" } },
    ui.texture { "Figure", pivot = { 0.5, 0 }, tweens = { tween.sway { from = -3, to = 3, time = 2.6 } } },
    ui.touch_area { "TouchStranger", onClick = "OnClickBossSilhouette" },
  },
  ui.chip { "Hint", text = "", size = { 280, 48 }, font_size = 24, at = { 0, -60 }, active = false },
  body,
  ui.touch_area { "TouchSelected", size = 130, onClick = "OnClickButtonFuncSymbol" },
  ui.touch_area { "Touch", size = 116, onClick = "OnClickButtonFuncSymbol" },
  card,
}

local player = ui.element { "UIHomeIconPlayer", size = 0, controller = { m_IconPlayer = "Figure" },
  ui.node { "Hop", size = 0, tweens = { hop(0, 0, 7, 0.8) },
    ui.nested { "Figure", template = "UICommonIconChr", size = { 120, 160 }, at = { 0, 118 }, controller = {},
      view = { m_Settings = { TABLES .. "IconChrFigure", TABLES .. "IconChrSel", TABLES .. "IconChrSilhouette", TABLES .. "IconChrHome" } } } },
}

local landmark = ui.element { "UIHomeLandMarkNameTextWindow", size = { 300, 44 },
  controller = { m_LandMarkNameTextWindow = "Plate", m_LandMarkNameText = "Plate/Label" },
  ui.chip { "Plate", text = "", fill = true, height = 44 },
}

local shadows = { "Textures/Home/stranger" }
for id, member in ipairs(cast) do shadows[id + 1] = ("Cast/%s/figure_silhouette.png"):format(member.file) end

return {
  [home "UIHomeSymbol"] = ui.template(symbol),
  [home "UIHomeIconPlayer"] = ui.template(player),
  [home "UIHomeIconDummy"] = ui.template(ui.element { "UIHomeIconDummy", size = 0, controller = { m_MoveRoot = "Move" }, ui.node { "Move", size = 0 } }),
  [home "UIHomeLandMarkNameTextWindow"] = ui.template(landmark),
  [TABLES .. "IconChrHomeSilhouette"] = { type = "IconChrSetting", m_Textures = shadows },
  [TABLES .. "HomeSymbolColorSetting"] = { type = "HomeSymbolColorSetting",
    colorNormal = ui.theme.rgb "paper", colorBoss = ui.theme.rgb "coral", colorQuest = ui.theme.rgb "teal",
    colorNormal2 = "#D9C49A", colorBoss2 = "#B93A38", colorQuest2 = "#0C7F78" },
  ["Textures/Home/stranger"] = svg.texture(108, 144, {
    svg.path("M20 138Q22 96 38 84Q22 70 28 46Q36 20 54 16Q74 20 80 46Q86 70 70 84Q86 96 88 138Z", "navy"),
    svg.text(54, 56, 46, "?", "paper"),
  }, 2),
  ["Sprites/Home/token"] = svg.sprite(128, 142, svg.rect(1, 1, 126, 140, 63, "ink", svg.FLAT), ATLAS),
  ["Sprites/Home/pole"] = svg.sprite(16, 112, { svg.line("M8 10V108", "ink", 6), svg.circle(8, 8, 6, "saffron", { width = 3 }) }, ATLAS),
  ["Sprites/Home/tail"] = svg.sprite(40, 24, { svg.path("M0 24L20 3 40 24Z", "paper", svg.FLAT), svg.line("M3 20L20 3 37 20") }, ATLAS),
  ["Sprites/Home/step_main"] = svg.sprite(20, 20, svg.circle(10, 10, 8, "saffron", { width = 3 }), ATLAS),
  ["Sprites/Home/step_side"] = svg.sprite(20, 20, svg.circle(10, 10, 6, "teal", { width = 3 }), ATLAS),
}
