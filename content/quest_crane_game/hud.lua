-- The crane game's screen and HUD: the plays left and the prizes won, the hosts and their speech bubbles, the two
-- held buttons with their guide arrow, the opening information, the start banner and the production window.
local C = require "quest_common._texts"
local T = require "quest_crane_game._texts"
local host = require "lib.host"
local hud = require "lib.hud"
local svg = require "lib.svg"
local ui = require "lib.ui"

local tween = ui.tween
local assets = {}

-- The hosts stand large on the floor at the bottom left, as the other quests' hosts do, their line in the bubble at
-- their right by their faces, above the two buttons; the prize field and the claw stand above them all.
local HOST, HOST_LEAP = { 270, 360 }, 14
local BUBBLE = { at = { HOST[1] + 14, 200 }, size = { 340, 150 } }
-- Squonk and Glimbo are wide and short: each stands in a frame that its close picture fills, Squonk a step behind
-- and above Glimbo so that both faces show, Glimbo's raised glove well clear of the Forward button; their bubble is
-- narrower, just right of them.
local PAIR = { width = 276, squonk = { 224, at = { 0, 44 } }, glimbo = { 204, at = { 72, 0 } } }
local PAIR_BUBBLE = { at = { PAIR.width + 12, 200 }, size = { 640 - PAIR.width - 26, 150 } }

local function bubble(name, place)
  place = place or BUBBLE
  return host.bubble { name = name, active = false, anchor = "bottom_left", size = place.size, at = place.at, padding = 12,
    inset = { 14, 8, 12, 8 }, font_size = 24 }
end

local function figure(name, member, size, at, close)
  return ui.node { name, anchor = "bottom_left", size = { size[1], size[2] + HOST_LEAP }, at = at,
    ui.image { "Shadow", sprite = "glow", color = "#1B214040", size = { size[1] * 0.8, 44 }, anchor = "bottom", at = { 0, 0 } },
    host.figure(member, size, HOST_LEAP, close) }
end

local SQUONK, GLIMBO = host.close_size("squonk", PAIR.squonk[1]), host.close_size("glimbo", PAIR.glimbo[1])

local function move_button(name, icon, at)
  return ui.node { name, anchor = "bottom_right", size = { 150, 170 }, at = at,
    ui.round_button { "Button", icon = icon, style = "primary", size = 140, anchor = "top", enabled = false,
      components = { { type = "TouchStateNotifier" } } },
    ui.label { "Hold", text = T.HOLD, style = "hud", font_size = 24, anchor = "bottom", size = { 150, 34 } } }
end

-- The prize rises above the hosts' bubble, which says what it is meanwhile, and its name and message cover its foot.
local production = ui.node { "Productions", fill = true, active = false,
  ui.image { "Dim", sprite = "glow", color = "#1B214060", size = { 700, 700 }, anchor = "center", at = { 0, 140 } },
  ui.image { "Burst", sprite = "Sprites/Background/sunburst", color = "#FFB02070", size = 560, anchor = "center", at = { 0, 140 },
    tweens = { tween.spin { time = 8 } } },
  ui.texture { "Picture", anchor = "center", size = { 640, 1136 }, at = { 0, 90 } },
  ui.element { "ProduceCharacter", anchor = "center", size = { 520, 190 }, at = { 0, -100 },
    controller = { type = "UIProduceCharacter", m_RawImage = "Productions/Picture", m_TextName = "Content/Panel/Name", m_TextMessage = "Content/Panel/Message" },
    motion = "pop", close = {},
    ui.panel { "Panel", fill = true, color = "paper", padding = 16,
      ui.label { "Name", text = "", style = "heading", anchor = "top", size = { 480, 52 }, at = { 0, -14 } },
      ui.label { "Message", text = "", style = "body", anchor = "bottom", size = { 480, 100 }, at = { 0, 14 } } } },
}

local layout = ui.element { "UIQuestCraneGameLayout", controller = {},
  view = {
    m_NodeAnnounces = "Announces", m_NodeArrows = "Arrows", m_NodeInformations = "Informations",
    m_NodeProductions = "Productions", m_NodeCharacters = { "Hosts/Lisse", "Hosts/SquonkAndGlimbo" },
    m_NodeSpeechBubbles = { "Hosts/BubbleLisse", "Hosts/BubbleSquonk", "Hosts/BubbleGlimbo" },
    m_ForwardButton = "Buttons/Forward/Button", m_RightButton = "Buttons/Right/Button",
    m_ForwardNotifier = "Buttons/Forward/Button", m_RightNotifier = "Buttons/Right/Button",
    m_Announces = { "Announces/Start" }, m_ProduceCharacter = "Productions/ProduceCharacter",
    m_SimulateLine = "Arrows/UISportsShotrnSimulateLineNode",
    m_Informations = { m_TextMessage = "Informations/Panel/Text" },
    m_SpeechBubbles = { { m_TextMessage = "Hosts/BubbleLisse/Line" }, { m_TextMessage = "Hosts/BubbleSquonk/Line" },
      { m_TextMessage = "Hosts/BubbleGlimbo/Line" } },
    m_PlayStatsSetting = { m_TextPlayableCountLeft = "Top/Plays/Count",
      m_TextSuccessfulCountNumerator = "Top/Prizes/Won", m_TextSuccessfulCountDenominator = "Top/Prizes/Needed" },
  },
  ui.node { "Top", anchor = "top", size = { 640, 110 }, at = { 0, -20 },
    ui.card { "Plays", color = "paper", layout = "free", anchor = "top_left", size = { 230, 96 }, at = { 16, 0 },
      ui.label { "Caption", text = T.PLAYS_LEFT, style = "caption", anchor = "top_left", size = { 130, 76 }, at = { 12, -10 }, align = "left" },
      ui.label { "Count", text = "0", style = "number", anchor = "right", size = { 70, 70 }, at = { -10, 0 } } },
    ui.card { "Prizes", color = "paper", layout = "free", anchor = "top_right", size = { 266, 96 }, at = { -100, 0 },
      ui.image { "Cog", sprite = "Sprites/UI/cog", size = 52, anchor = "left", at = { 12, 0 } },
      ui.label { "Caption", text = T.PRIZES, style = "caption", anchor = "top_left", size = { 100, 30 }, at = { 70, -8 }, align = "left" },
      ui.label { "Won", text = "00", style = "number", font_size = 44, anchor = "bottom_left", size = { 70, 56 }, at = { 70, 6 } },
      ui.label { "Slash", text = "/", style = "number", font_size = 36, anchor = "bottom_left", size = { 30, 56 }, at = { 140, 6 } },
      ui.label { "Needed", text = "00", style = "number", font_size = 44, anchor = "bottom_left", size = { 70, 56 }, at = { 168, 6 } } } },
  ui.node { "Hosts", anchor = "bottom_left", size = { 640, HOST[2] + HOST_LEAP }, at = { 0, 0 },
    figure("Lisse", "lisse", HOST, { 2, 0 }),
    ui.node { "SquonkAndGlimbo", anchor = "bottom_left", at = { 2, 0 },
      size = { PAIR.width, math.max(SQUONK[2] + PAIR.squonk.at[2], GLIMBO[2]) + HOST_LEAP },
      figure("Squonk", "squonk", SQUONK, PAIR.squonk.at, true), figure("Glimbo", "glimbo", GLIMBO, PAIR.glimbo.at, true) },
    bubble "BubbleLisse", bubble("BubbleSquonk", PAIR_BUBBLE), bubble("BubbleGlimbo", PAIR_BUBBLE) },
  ui.node { "Buttons", anchor = "bottom_right", size = { 360, 200 }, at = { 0, 0 },
    move_button("Forward", "arrow_up", { -196, 18 }), move_button("Right", "arrow_right", { -8, 18 }) },
  -- the guide arrow points down between the buttons, under the bubble
  ui.node { "Arrows", anchor = "bottom_right", size = { 76, 200 }, at = { -139, 196 },
    hud.launch_line { "UISportsShotrnSimulateLineNode", anchor = "bottom", at = { 0, 0 }, rotation = { 0, 0, 180 }, scale = 0.6 } },
  ui.node { "Informations", anchor = "center", size = { 560, 330 }, at = { 0, 120 },
    ui.panel { "Panel", fill = true, color = "paper", padding = 20,
      ui.label { "Title", text = T.TITLE, style = "heading", anchor = "top", size = { 500, 50 }, at = { 0, -18 } },
      ui.label { "Text", text = "", style = "body", anchor = "bottom", size = { 500, 230 }, at = { 0, 20 } } } },
  production,
  ui.node { "Announces", fill = true,
    ui.banner { "Start", class = "UIQuestAnnounce", text = C.START, hold = 0.7, burst = "saffron", at = { 0, 120 },
      controller = { m_Texts = { "Content/Label" }, m_SoundType = "Start" } } },
}

assets["Prefabs/UI/QuestCraneGame/UIQuestCraneGameLayout"] = ui.template(layout)
assets["Prefabs/Sequence/QuestCraneGame"] = { type = "Template",
  root = { name = "QuestCraneGame", components = { { type = "QuestCraneGame" } } } }

-- The lessons' pictures: the machine from the front with the hold of Right; the pair of hosts' lesson adds the hold of
-- Forward and a shaking prize among still ones.
local function lesson(shaking)
  local shapes = {
    svg.rect(2, 2, 492, 276, 18, "sand"),
    svg.rect(40, 30, 190, 220, 12, "coral"), svg.rect(52, 44, 166, 150, 8, "sky"),
    svg.rect(52, 170, 166, 24, 0, "navy", svg.FLAT),
    svg.tube("M135 44V92", "ink", 4), svg.tube("M118 110L126 92H144L152 110", "brass", 5),
    svg.circle(90, 160, 14, "mint"), svg.circle(170, 160, 14, shaking and "mint" or "coral"),
    svg.circle(300, 140, 40, "saffron"), svg.tube("M282 140H318M306 126L320 140 306 154", "ink", 6),
  }
  if shaking then
    shapes[#shapes + 1] = svg.circle(410, 140, 40, "saffron")
    shapes[#shapes + 1] = svg.tube("M410 158V122M396 134L410 120 424 134", "ink", 6)
    shapes[#shapes + 1] = svg.tube("M66 150Q60 160 66 170M114 150Q120 160 114 170", "plum", 4)
  end
  return svg.texture(496, 280, shapes)
end
--- The side view's lesson: the machine seen from the side, the claw over a prize at the back, and the hold of Forward.
local function side_lesson()
  return svg.texture(496, 280, {
    svg.rect(2, 2, 492, 276, 18, "sand"),
    svg.rect(40, 30, 250, 220, 12, "coral"), svg.rect(52, 44, 226, 150, 8, "sky"),
    svg.rect(52, 170, 226, 24, 0, "navy", svg.FLAT),
    svg.tube("M70 56H250", "slate", 6), svg.tube("M190 56V112", "ink", 4), svg.tube("M173 130L181 112H199L207 130", "brass", 5),
    svg.circle(110, 158, 14, "coral"), svg.circle(190, 158, 14, "mint"),
    svg.tube("M110 76H170M160 68L172 76 160 84", "plum", 5),
    svg.circle(390, 140, 48, "saffron"), svg.tube("M390 162V118M374 132L390 116 406 132", "ink", 7),
  })
end
assets["Textures/TutorialImages/quest_crane_game_lisse"] = lesson(false)
assets["Textures/TutorialImages/quest_crane_game_side"] = side_lesson()
assets["Textures/TutorialImages/quest_crane_game_pair"] = lesson(true)

return assets
