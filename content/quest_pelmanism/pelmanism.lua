-- The memory-card quest: its screen, its layout, its level data and its pictures.
local T = require "quest_pelmanism._texts"
local C = require "quest_common._texts"
local host_figure = require "lib.host"
local icons = require "lib.icons"
local svg = require "lib.svg"
local ui = require "lib.ui"

local tween = ui.tween
local CARD_W, CARD_H, GAP = 120, 150, 14
local COLUMNS = 4
local BOARD_Y = 40 -- the board's centre above the screen's
-- The foot of the lower shelf and the top of the host's head, from the board's centre upwards.
local SHELF, HOST = 568 - BOARD_Y - 346, 568 - BOARD_Y - 852
local DECK = { 238, -380 } -- where the cards are dealt from
local MAX_CARDS = 16
local ARRANGEMENTS = { 8, 10, 12, 16 } -- one for each deal that a level makes

-- Pictures -------------------------------------------------------------------------------------------------------------

local assets = {}
local SPRITES = "Sprites/QuestPelmanism/"
local ATLAS = { atlas = "QuestPelmanism" }
assets[SPRITES .. "back"] = svg.sprite(CARD_W, CARD_H, {
  svg.rect(3, 3, CARD_W - 6, CARD_H - 6, 14, "navy"),
  svg.rect(13, 13, CARD_W - 26, CARD_H - 26, 9, "plum", { stroke = "brass", width = 3 }),
  svg.group { x = 30, y = 45, scale = 1.0, icons.pictures.cog },
  svg.circle(24, 26, 4, "brass", svg.FLAT), svg.circle(CARD_W - 24, 26, 4, "brass", svg.FLAT),
  svg.circle(24, CARD_H - 26, 4, "brass", svg.FLAT), svg.circle(CARD_W - 24, CARD_H - 26, 4, "brass", svg.FLAT),
}, ATLAS)
assets[SPRITES .. "front"] = svg.sprite(CARD_W, CARD_H, {
  svg.rect(3, 3, CARD_W - 6, CARD_H - 6, 14, "paper"),
  svg.rect(11, 11, CARD_W - 22, CARD_H - 22, 9, "cream", { stroke = "saffron", width = 3 }),
}, ATLAS)

--- A room behind the board: a wall, shelves of toys, a window on the harbour, bunting and a floor.
local function room(wall, floor, sky, lamp)
  local shapes = {
    svg.rect(0, 0, 640, 1136, 0, wall, svg.FLAT),
    svg.rect(380, 120, 220, 180, 12, sky),
    svg.rect(380, 240, 220, 60, 0, "sea", svg.FLAT),
    svg.tube("M490 122V298M382 210H598", "wood", 8),
    svg.circle(440, 170, 22, lamp and "paper" or "saffron", svg.FLAT),
    svg.rect(20, 210, 330, 16, 4, "wood"), svg.rect(20, 330, 330, 16, 4, "wood"),
    svg.rect(0, 900, 640, 236, 0, floor, svg.FLAT),
    svg.tube("M0 900H640", "ink", 4),
  }
  for i = 0, 7 do shapes[#shapes + 1] = svg.tube(("M%d 900L%d 1136"):format(i * 92, i * 92 - 60), "ink", 2) end
  local toys = { "cog", "spring", "bell", "top", "reel", "marble" }
  for i, toy in ipairs(toys) do
    local x, y = 24 + ((i - 1) % 3) * 108, i <= 3 and 132 or 252
    shapes[#shapes + 1] = svg.group { x = x, y = y, scale = 1.2, icons.pictures[toy] or icons.pictures.cog }
  end
  shapes[#shapes + 1] = svg.bunting(640, 36, 26, 11)
  if lamp then
    shapes[#shapes + 1] = svg.circle(320, 480, 300, "#FFE2A340", svg.FLAT)
  end
  return svg.texture(640, 1136, shapes)
end
assets["Textures/QuestPelmanism/bg_toyshop"] = room("sand", "wood", "sky", false)
assets["Textures/QuestPelmanism/bg_lampworks"] = room("navy", "slate", "#39406B", true)

--- The lesson's picture: a row of cards, two of them a pair turned up, and a finger on a third.
local function lesson()
  local shapes = { svg.rect(2, 2, 492, 276, 18, "sand") }
  local faces = { false, "bell", false, "bell", false }
  for i, face in ipairs(faces) do
    local x = 28 + (i - 1) * 90
    if face then
      shapes[#shapes + 1] = svg.rect(x, 70, 76, 100, 10, "paper")
      shapes[#shapes + 1] = svg.group { x = x + 14, y = 96, scale = 1.0, icons.pictures[face] or icons.pictures.cog }
    else
      shapes[#shapes + 1] = svg.rect(x, 70, 76, 100, 10, "navy")
      shapes[#shapes + 1] = svg.circle(x + 38, 120, 16, "brass", { width = 3 })
    end
  end
  shapes[#shapes + 1] = svg.tube("M136 190Q220 236 316 190", "saffron", 6)
  shapes[#shapes + 1] = svg.group { x = 380, y = 150, scale = 1.6, icons.pictures.hand or icons.pictures.cog }
  for i = 1, 5 do shapes[#shapes + 1] = svg.group { x = 20 + i * 40, y = 222, scale = 0.55, icons.pictures.heart or icons.pictures.cog } end
  return svg.texture(496, 280, shapes)
end
assets["Textures/TutorialImages/quest_pelmanism"] = lesson()

-- The layout -----------------------------------------------------------------------------------------------------------

local function card(index)
  return ui.node { "Card" .. index, size = { CARD_W, CARD_H }, anchor = "center", at = DECK, active = false,
    components = { { type = "UICard", m_ImageCharacter = "Turn/Front/Item", m_ImageFrontPattern = "Turn/Front",
      m_ImageBackPattern = "Turn/Back", m_FrontSide = "Turn/Front", m_BackSide = "Turn/Back", m_RectCard = "Turn" } },
    ui.node { "Turn", fill = true,
      ui.image { "Front", sprite = SPRITES .. "front", fill = true,
        ui.image { "Item", sprite = "Sprites/UI/cog", size = 84, anchor = "center" } },
      ui.image { "Back", sprite = SPRITES .. "back", fill = true } },
    ui.touch_area { "Tap", onClick = "OnTap" },
  }
end

--- The places of `count` cards, four to a row. Three rows or fewer stand in the middle of the wall between the lower
--- shelf of toys and the host, leaving the shelves whole; four rows stand just above the host's line, so that a card
--- that swells at a pair clears her leap, and cover the shelves. A
--- short last row is centred under the others.
local function place_nodes(count)
  local rows = math.ceil(count / COLUMNS)
  local height = rows * CARD_H + (rows - 1) * GAP
  local floor = height <= SHELF - HOST and (SHELF + HOST - height) / 2 or HOST + 16
  local nodes, refs = {}, {}
  for i = 0, count - 1 do
    local column, row = i % COLUMNS, i // COLUMNS
    local in_row = math.min(COLUMNS, count - row * COLUMNS)
    local x = (column - (in_row - 1) / 2) * (CARD_W + GAP)
    local y = floor + CARD_H / 2 + (rows - 1 - row) * (CARD_H + GAP)
    nodes[#nodes + 1] = ui.node { "Place" .. i, size = { CARD_W, CARD_H }, anchor = "center", at = { x, y } }
    refs[#refs + 1] = ("Board/Layout%d/Place%d"):format(count, i)
  end
  return nodes, refs
end

local arrangements, card_settings = {}, {}
for _, count in ipairs(ARRANGEMENTS) do
  local nodes, refs = place_nodes(count)
  arrangements[#arrangements + 1] = ui.node { "Layout" .. count, fill = true, active = false, nodes }
  card_settings[#card_settings + 1] = { m_Layer = "Board/Layout" .. count, m_CardNodes = refs }
end

local deck_cards = {}
for i = 1, MAX_CARDS do deck_cards[i] = card(i) end

--- A host stands on the floor at the bottom left, as tall as the space under the board, her line at her right. She
--- waves while the player looks for a pair, leaps while a found one goes into the toy box and slumps while a wrong one
--- turns back. Her leap stays under the lowest row of cards, even when a card of the pair swells.
local HOST_FIGURE, HOST_LEAP = { 200, 266 }, 14
local host = function(name, member)
  return ui.node { name, anchor = "bottom_left", size = { 224, 1136 - (568 - BOARD_Y - HOST) }, at = { 4, 0 }, active = false,
    ui.image { "Shadow", sprite = "glow", color = "#1B214040", size = { 190, 40 }, anchor = "bottom", at = { 0, 0 } },
    host_figure.figure(member, HOST_FIGURE, HOST_LEAP) }
end

local correct_item = ui.element { "CorrectItem", class = "UICorrectItem", size = { 460, 420 }, anchor = "center", at = { 0, BOARD_Y },
  controller = { m_TextItem = "Content/Panel/Name", m_TextAcquisition = "Content/Panel/Line", m_ImageItem = "Content/Panel/Picture" },
  motion = "pop", close = {},
  open = { tween.fade { target = "Content", from = 1, to = 0, delay = 1.2, time = 0.2 } },
  ui.panel { "Panel", fill = true, color = "paper", gap = 8, padding = 24,
    ui.image { "Burst", sprite = "Sprites/Background/sunburst", color = "#FFB02080", size = 380, anchor = "center", at = { 0, 50 },
      tweens = { tween.spin { time = 6 } } },
    ui.image { "Picture", sprite = "Sprites/UI/cog", size = 180, anchor = "top", at = { 0, -30 } },
    ui.label { "Name", text = "", style = "heading", anchor = "bottom", size = { 400, 56 }, at = { 0, 104 } },
    ui.label { "Line", text = "", style = "body", anchor = "bottom", size = { 400, 80 }, at = { 0, 22 } } },
}

local layout = ui.element { "UIPelmanismLayout", controller = {},
  view = { m_TopCanvasGroup = ".", m_CardCanvasGroup = "Board", m_DealSpeed = 0.16, m_ImageBg = "Bg/Image", m_NodeBg = "Bg",
    m_TextRemainingLife = "Hud/Lives/Count", m_Deck = "Deck", m_UICorrectItem = "CorrectItem", m_HeartIcon = "Hud/Lives",
    m_NodeAnnounces = "Announces", m_Announces = { "Announces/Start" },
    m_CharacterSetting = { m_TextLine = "Host/Bubble/Line",
      m_Settings = { { m_CharacterId = "Oddrin", m_Node = "Host/Oddrin", m_Poses = host_figure.poses "Host/Oddrin" },
        { m_CharacterId = "Wendle", m_Node = "Host/Wendle", m_Poses = host_figure.poses "Host/Wendle" } } },
    m_CardSettings = card_settings },
  components = { { type = "CanvasGroup" } },
  ui.node { "Bg", fill = true, ui.texture { "Image", fill = true } },
  ui.node { "Hud", anchor = "top", size = { 640, 120 }, at = { 0, -24 },
    ui.card { "Title", color = "paper", layout = "free", anchor = "top_left", size = { 300, 84 }, at = { 20, 0 },
      ui.label { text = T.TITLE, style = "heading", fill = { 16, 8, 16, 8 }, align = "left" } },
    ui.card { "Lives", color = "paper", layout = "free", anchor = "top_left", size = { 160, 84 }, at = { 334, 0 },
      components = { { type = "UIQuestHeartIcon", m_TransformLife = "Heart/Beat",
        m_AnimationCurveLifePositionY = { { 0, 0 }, { 0.12, 18 }, { 0.3, 0 }, { 0.4, 6 }, { 0.5, 0 } },
        m_AnimationCurveLifeScale = { { 0, 1 }, { 0.12, 1.35 }, { 0.3, 0.9 }, { 0.5, 1 } } } },
      ui.node { "Heart", size = 56, anchor = "left", at = { 16, 0 },
        ui.node { "Beat", size = 56, anchor = "center", ui.image { sprite = "Sprites/UI/heart", fill = true } } },
      ui.label { "Count", text = "", style = "number", font_size = 40, anchor = "right", size = { 80, 60 }, at = { -12, 0 } } } },
  ui.node { "Board", anchor = "center", size = { 600, 700 }, at = { 0, BOARD_Y }, components = { { type = "CanvasGroup" } },
    arrangements },
  ui.node { "Deck", anchor = "center", size = 0, at = { 0, BOARD_Y },
    ui.image { "Pile", sprite = SPRITES .. "back", size = { CARD_W, CARD_H }, anchor = "center", at = { DECK[1] + 6, DECK[2] - 6 }, alpha = 0.0 },
    deck_cards },
  ui.node { "Host", anchor = "bottom", size = { 640, 300 }, at = { 0, 0 },
    host("Oddrin", "oddrin"), host("Wendle", "wendle"),
    host_figure.bubble { anchor = "bottom_left", size = { 396, 150 }, at = { 232, 96 }, padding = 16,
      inset = { 18, 12, 18, 12 } } },
  correct_item,
  ui.node { "Announces", fill = true,
    ui.banner { "Start", class = "UIQuestAnnounce", text = C.START, hold = 0.7, burst = "saffron", at = { 0, BOARD_Y },
      controller = { m_Texts = { "Content/Label" }, m_SoundType = "Start" } } },
}

assets["Prefabs/UI/QuestPelmanism/UIPelmanismLayout/UIPelmanismLayout"] = ui.template(layout)
assets["Prefabs/Sequence/QuestPelmanism"] = { type = "Template",
  root = { name = "QuestPelmanism", components = { { type = "QuestPelmanism" } } } }

-- Level data -----------------------------------------------------------------------------------------------------------

local DATA = "ScriptableObjects/Sequence/QuestPelmanism/"
local function sprite_settings(names)
  local list = {}
  for i, name in ipairs(names) do list[i] = { m_NameId = T.ITEM_NAME[name], m_AcquisitionTextId = 0, m_Sprite = "Sprites/UI/" .. name } end
  return list
end
assets[DATA .. "CardData/Toys"] = { type = "PelmanismCardData",
  m_CardSetting = { m_BackPatternSprite = SPRITES .. "back", m_FrontPatternSprite = SPRITES .. "front" },
  m_AlwaysContainSpriteSettings = sprite_settings { "cog" },
  m_SpriteSettings = sprite_settings { "spring", "key", "bell", "gem", "crown", "trophy", "reel", "top", "ticket", "whistle", "marble" } }
local function host_data(id, lines)
  return { type = "PelmanismCharacterData", m_CharacterId = id,
    m_LineSetting = { m_NormalLineTextIds = lines.normal, m_CorrectLineTextIds = lines.correct, m_MissLineTextIds = lines.miss } }
end
assets[DATA .. "CharacterData/Oddrin"] = host_data("Oddrin", T.ODDRIN)
assets[DATA .. "CharacterData/Wendle"] = host_data("Wendle", T.WENDLE)
assets[DATA .. "StageData/Toyshop"] = { type = "PelmanismStageData",
  m_BGSetting = { m_Scale = 1, m_Position = { 0, 0 }, m_ResourceName = "Textures/QuestPelmanism/bg_toyshop" } }
assets[DATA .. "StageData/Lampworks"] = { type = "PelmanismStageData",
  m_BGSetting = { m_Scale = 1, m_Position = { 0, 0 }, m_ResourceName = "Textures/QuestPelmanism/bg_lampworks" } }

--- Levels 0 to 2, each { cards, lives }; a higher level is easier.
local function variation(host, stage, levels)
  local settings = {}
  for i, level in ipairs(levels) do settings[i] = { m_CardCount = level[1], m_MaxLife = level[2] } end
  return { type = "PelmanismVariationData", m_CharacterData = DATA .. "CharacterData/" .. host,
    m_CardData = DATA .. "CardData/Toys", m_StageData = DATA .. "StageData/" .. stage, m_LevelSettings = settings }
end
local VARIATIONS = DATA .. "VariationData/VariationData_"
assets[VARIATIONS .. "00"] = variation("Oddrin", "Toyshop", { { 8, 5 }, { 8, 8 }, { 8, -1 } })
-- Set by the bot: an average player keeps about a third of the preview and wins the first row at level 0 nearly always;
-- on the second only an expert's memory copes with two lives, and its easiest level lets an average player through.
assets[VARIATIONS .. "01"] = variation("Oddrin", "Toyshop", { { 12, 6 }, { 10, 7 }, { 8, 8 } })
assets[VARIATIONS .. "02"] = variation("Wendle", "Lampworks", { { 16, 2 }, { 12, 4 }, { 10, 8 } })

return assets
