-- The memory-card quest: its screen, its layout, its level data and its pictures.
local T = require "quest_pelmanism._texts"
local C = require "quest_common._texts"
local host_figure = require "lib.host"
local icons = require "lib.icons"
local svg = require "lib.svg"
local ui = require "lib.ui"

local tween = ui.tween
local CARD_W, CARD_H, GAP = 112, 140, 12
local COLUMNS = 4
-- The background's rows (from its top, of 1136) of the shelf's foot and of the floor's back edge.
local SHELF_ROW, FLOOR_ROW = 226, 800
-- The host's figure, standing on the screen's foot, and how high she springs when glad; her head at the top of the leap
-- is the lowest that a card may reach. Each host is a toy and stands in a frame that its close pictures fill, as wide
-- as `TOY_WIDTH` and no higher than the figure's room; the bubble stands just right of the frame.
local HOST_FIGURE, HOST_LEAP, TOY_WIDTH = { 270, 360 }, 14, 350
local BUBBLE = { at = { TOY_WIDTH + 14, 168 }, size = { 640 - TOY_WIDTH - 26, 172 } }
local HOST_ROW = 1136 - HOST_FIGURE[2] - HOST_LEAP - 8
local BOARD_Y = 568 - (SHELF_ROW + HOST_ROW) / 2 -- the board's centre above the screen's, midway between the two
-- The foot of the shelf and the top of the host's head, from the board's centre upwards.
local SHELF, HOST = 568 - BOARD_Y - SHELF_ROW, 568 - BOARD_Y - HOST_ROW
local DECK = { 262, HOST + CARD_H / 2 + 8 } -- where the cards are dealt from: at the right, over her head and bubble
local MAX_CARDS = 16
local ARRANGEMENTS = { 8, 10, 12, 16 } -- one for each deal that a level makes

-- Pictures -------------------------------------------------------------------------------------------------------------

local assets = {}
local SPRITES = "Sprites/QuestPelmanism/"
local ATLAS = { atlas = "QuestPelmanism" }
assets[SPRITES .. "back"] = svg.sprite(CARD_W, CARD_H, {
  svg.rect(3, 3, CARD_W - 6, CARD_H - 6, 14, "navy"),
  svg.rect(13, 13, CARD_W - 26, CARD_H - 26, 9, "plum", { stroke = "brass", width = 3 }),
  svg.group { x = (CARD_W - 64) // 2, y = (CARD_H - 64) // 2, scale = 1.0, icons.pictures.cog },
  svg.circle(24, 26, 4, "brass", svg.FLAT), svg.circle(CARD_W - 24, 26, 4, "brass", svg.FLAT),
  svg.circle(24, CARD_H - 26, 4, "brass", svg.FLAT), svg.circle(CARD_W - 24, CARD_H - 26, 4, "brass", svg.FLAT),
}, ATLAS)
assets[SPRITES .. "front"] = svg.sprite(CARD_W, CARD_H, {
  svg.rect(3, 3, CARD_W - 6, CARD_H - 6, 14, "paper"),
  svg.rect(11, 11, CARD_W - 22, CARD_H - 22, 9, "cream", { stroke = "saffron", width = 3 }),
}, ATLAS)

--- A room behind the board: a wall, a shelf of toys under the bunting, a window on the harbour and a floor on which
--- the host stands.
local function room(wall, floor, sky, lamp)
  local shelf = SHELF_ROW - 16
  local shapes = {
    svg.rect(0, 0, 640, 1136, 0, wall, svg.FLAT),
    svg.rect(420, 112, 196, shelf - 112 + 12, 12, sky),
    svg.rect(420, shelf - 30, 196, 42, 0, "sea", svg.FLAT),
    svg.tube(("M518 114V%dM422 %dH614"):format(shelf + 10, (112 + shelf) // 2), "wood", 8),
    svg.circle(466, 146, 18, lamp and "paper" or "saffron", svg.FLAT),
    svg.rect(14, shelf, 392, 16, 4, "wood"),
    svg.rect(0, FLOOR_ROW, 640, 1136 - FLOOR_ROW, 0, floor, svg.FLAT),
    svg.tube(("M0 %dH640"):format(FLOOR_ROW), "ink", 4),
  }
  for i = 0, 8 do
    shapes[#shapes + 1] = svg.tube(("M%d %dL%d 1136"):format(i * 92, FLOOR_ROW, i * 92 - 90), "ink", 2)
  end
  local toys = { "cog", "spring", "bell", "top", "reel", "marble" }
  for i, toy in ipairs(toys) do
    shapes[#shapes + 1] = svg.group { x = 22 + (i - 1) * 64, y = shelf - 56, scale = 0.9, icons.pictures[toy] or icons.pictures.cog }
  end
  shapes[#shapes + 1] = svg.bunting(640, 36, 26, 11)
  if lamp then
    shapes[#shapes + 1] = svg.circle(320, 480, 300, "#FFE2A340", svg.FLAT)
  end
  return svg.texture(640, 1136, shapes)
end
assets["Textures/QuestPelmanism/bg_toyshop"] = room("sand", "wood", "sky", false)
assets["Textures/QuestPelmanism/bg_lampworks"] = room("navy", "slate", "#39406B", true)

--- The levels of each variation, 0 to 2, each { cards, lives }; a higher level is easier. Set by the bot: an average
--- player keeps about a third of the preview and wins 01 at level 0 nearly always; only an expert's memory copes with
--- the two lives of 02 at level 0, and its easiest level lets an average player through.
local LEVELS = {
  ["00"] = { { 8, 5 }, { 8, 8 }, { 8, -1 } },
  ["01"] = { { 12, 6 }, { 10, 7 }, { 8, 8 } },
  ["02"] = { { 16, 2 }, { 12, 4 }, { 10, 8 } },
}
--- The lives of the first stage's first level (variation 1 in the quest table), as many as the lesson's hearts.
local FIRST_LIVES = LEVELS["01"][1][2]

--- The lesson's picture: a row of cards, two of them a pair turned up, a finger on a third, and a heart for each life
--- that the first stage gives.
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
  for i = 1, FIRST_LIVES do
    shapes[#shapes + 1] = svg.group { x = 20 + i * 40, y = 222, scale = 0.55, icons.pictures.heart or icons.pictures.cog }
  end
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
        ui.image { "Item", sprite = "Sprites/UI/cog", size = 80, anchor = "center" } },
      ui.image { "Back", sprite = SPRITES .. "back", fill = true } },
    ui.touch_area { "Tap", onClick = "OnTap" },
  }
end

--- The places of `count` cards, four to a row. Three rows or fewer stand in the middle of the wall between the shelf
--- of toys and the host's head, leaving the shelf whole; four rows stand just above her leap, so that a card that
--- swells at a pair clears it, and cover the shelf. A short last row is centred under the others.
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

--- A host stands large on the floor at the bottom left, under the board, her line in the bubble at her right by her
--- face. She waves while the player looks for a pair, leaps while a found one goes into the toy box and slumps while a
--- wrong one turns back. Her leap stays under the lowest row of cards, even when a card of the pair swells.
local host = function(name, member)
  local size = host_figure.close_size(member, TOY_WIDTH)
  assert(size[2] <= HOST_FIGURE[2], member .. "'s frame is higher than the figure's room")
  return ui.node { name, anchor = "bottom_left", size = { size[1], 1136 - HOST_ROW }, at = { 2, 0 }, active = false,
    ui.image { "Shadow", sprite = "glow", color = "#1B214040", size = { size[1] * 0.7, 48 }, anchor = "bottom", at = { 0, 0 } },
    host_figure.figure(member, size, HOST_LEAP, true) }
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
      -- The heart's centre is its pivot, where the beat stands at rest and bounces from.
      ui.node { "Heart", size = 56, anchor = "left", pivot = { 0.5, 0.5 }, at = { 44, 0 },
        ui.node { "Beat", size = 56, anchor = "center", ui.image { sprite = "Sprites/UI/heart", fill = true } } },
      ui.label { "Count", text = "", style = "number", font_size = 40, anchor = "right", size = { 80, 60 }, at = { -12, 0 } } } },
  ui.node { "Board", anchor = "center", size = { 600, 700 }, at = { 0, BOARD_Y }, components = { { type = "CanvasGroup" } },
    arrangements },
  ui.node { "Deck", anchor = "center", size = 0, at = { 0, BOARD_Y },
    ui.image { "Pile", sprite = SPRITES .. "back", size = { CARD_W, CARD_H }, anchor = "center", at = { DECK[1] + 6, DECK[2] - 6 }, alpha = 0.0 },
    deck_cards },
  ui.node { "Host", anchor = "bottom", size = { 640, 1136 - HOST_ROW }, at = { 0, 0 },
    host("Oddrin", "oddrin"), host("Wendle", "wendle"),
    host_figure.bubble { anchor = "bottom_left", size = BUBBLE.size, at = BUBBLE.at, padding = 16,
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

local function variation(host, stage, levels)
  local settings = {}
  for i, level in ipairs(levels) do settings[i] = { m_CardCount = level[1], m_MaxLife = level[2] } end
  return { type = "PelmanismVariationData", m_CharacterData = DATA .. "CharacterData/" .. host,
    m_CardData = DATA .. "CardData/Toys", m_StageData = DATA .. "StageData/" .. stage, m_LevelSettings = settings }
end
local VARIATIONS = DATA .. "VariationData/VariationData_"
assets[VARIATIONS .. "00"] = variation("Oddrin", "Toyshop", LEVELS["00"])
assets[VARIATIONS .. "01"] = variation("Oddrin", "Toyshop", LEVELS["01"])
assets[VARIATIONS .. "02"] = variation("Wendle", "Lampworks", LEVELS["02"])

return assets
