-- The quiz quest: its screen, its layout, its level data and its pictures. The questions are rows of tables/quiz.csv.
local C = require "quest_common._texts"
local cast = require "lib.cast"
local presenter = require "lib.host"
local svg = require "lib.svg"
local ui = require "lib.ui"

local tween = ui.tween
local T = { TITLE = 920002, TARGET = 5080, QUESTION = 5090 }
local assets = {}

-- Pictures -------------------------------------------------------------------------------------------------------------

--- The harbour's quay at noon: sea, moored boats, the town across the water, bunting over the quizmaster's stall.
local function quay(sky, sea, stall)
  local shapes = {
    svg.rect(0, 0, 640, 1136, 0, sky, svg.FLAT),
    svg.circle(520, 150, 70, "#FFF8EC", svg.FLAT),
    svg.rect(0, 430, 640, 320, 0, sea, svg.FLAT),
  }
  local colors = { "cream", "rose", "saffron", "mint", "paper", "sky" }
  for i = 0, 9 do
    local x, h = i * 66 - 8, 80 + (i * 37) % 60
    shapes[#shapes + 1] = svg.rect(x, 430 - h, 60, h, 4, colors[i % #colors + 1])
    shapes[#shapes + 1] = svg.polygon({ x - 4, 430 - h, x + 30, 400 - h, x + 64, 430 - h }, "coral")
    shapes[#shapes + 1] = svg.rect(x + 20, 430 - h + 22, 18, 22, 3, "sky")
  end
  for i = 0, 3 do
    local x = 40 + i * 160
    shapes[#shapes + 1] = svg.path(("M%d 600h110l-20 34h-70z"):format(x), i % 2 == 0 and "coral" or "teal")
    shapes[#shapes + 1] = svg.tube(("M%d 600V520"):format(x + 55), "wood", 5)
    shapes[#shapes + 1] = svg.polygon({ x + 58, 524, x + 58, 590, x + 100, 590 }, "paper")
  end
  shapes[#shapes + 1] = svg.rect(0, 750, 640, 386, 0, stall, svg.FLAT)
  shapes[#shapes + 1] = svg.tube("M0 750H640", "ink", 4)
  for i = 0, 9 do shapes[#shapes + 1] = svg.tube(("M%d 750V1136"):format(i * 72), "#00000033", 3) end
  shapes[#shapes + 1] = svg.bunting(640, 40, 26, 11)
  return svg.texture(640, 1136, shapes)
end
assets["Textures/QuestQuiz/bg_quay"] = quay("sky", "sea", "wood")
assets["Textures/QuestQuiz/bg_dusk"] = quay("#FFC2B8", "#39406B", "slate")

-- The character pictures of the "who is this?" questions are the cast's standing figures.
for _, member in ipairs(cast) do
  assets["Textures/CharaImages/pic_chr_rend_" .. member.file] = { type = "Alias", target = ("Cast/%s/figure.png"):format(member.file) }
end

--- The lesson's picture: a question card, three answers, the right one ticked, and a timer.
local function lesson()
  local shapes = { svg.rect(2, 2, 492, 276, 18, "sand"), svg.rect(24, 20, 300, 110, 14, "paper"),
    svg.text(174, 75, 54, "?", "plum") }
  for i = 0, 2 do
    shapes[#shapes + 1] = svg.rect(24, 146 + i * 42, 300, 34, 17, i == 1 and "saffron" or "paper")
  end
  shapes[#shapes + 1] = svg.tube("M290 200l10 10l18 -22", "turf", 7)
  shapes[#shapes + 1] = svg.circle(410, 120, 62, "paper")
  shapes[#shapes + 1] = svg.path("M410 120V58A62 62 0 0 1 468 100Z", "coral")
  shapes[#shapes + 1] = svg.text(410, 124, 44, "8", "ink")
  return svg.texture(496, 280, shapes)
end
assets["Textures/TutorialImages/quest_quiz"] = lesson()

-- The layout -----------------------------------------------------------------------------------------------------------

-- The answers share the pier under the question card and fill it whatever their number: four at their least height,
-- three at a little over their full height, two taller still.
local ANSWERS_H, ANSWER_GAP, ANSWER_LEAST, ANSWER_FULL = 390, 18, 84, 116

local function answer(i)
  local button = ui.button { "Choice" .. i, class = "UIQuestQuizChoice", text = "", height = ANSWER_FULL, onClick = "OnTap",
    controller = { m_TextSelect = "Label", m_GraphicsGroup = ".", m_IncorrectColor = "#9AA0B8FF", m_NodeSelect = "Select",
      m_CorrectAnimation = "Label" },
    components = { { type = "GraphicsGroup", m_IsAutoCorrectGraphics = true },
      { type = "LayoutElement", m_MinWidth = 0, m_PreferredWidth = 0, m_FlexibleWidth = 1, m_MinHeight = ANSWER_LEAST,
        m_PreferredHeight = ANSWER_FULL, m_FlexibleHeight = 1 } },
    ui.image { "Select", sprite = "Sprites/UI/crosshair", color = "plum", size = 44, anchor = "right", at = { -18, 4 }, active = false } }
  -- The right answer's text swells when it is revealed.
  for _, child in ipairs(button.children) do
    if child.name == "Label" then
      child.components[#child.components + 1] = tween.pulse { from = 1, to = 1.12, time = 0.45, auto = false }
    end
  end
  return button
end

-- The quizmaster stands tall at the top left behind the question card, which hides her feet, so that she presents it;
-- the lives, her line, the count still needed and the clock stand in a column at her right, each as wide as it. The
-- card and the answers fill the screen below her.
local CARD_TOP, CARD_HEIGHT = 412, 300
local HOST_FIGURE, HOST_LEFT, HOST_SINK = { 270, 360 }, 10, 14
local COLUMN_LEFT, COLUMN_WIDTH = 292, 332
-- The announcements stand in the middle of the question card, which they fill while it waits for its question.
local CARD_MIDDLE = 568 - CARD_TOP - CARD_HEIGHT / 2
local question_window = ui.panel { "QuestionWindow", class = "UIQuestionWindow", color = "paper", anchor = "top",
  size = { 592, CARD_HEIGHT }, at = { 0, -CARD_TOP }, layout = "free", controller = {},
  view = {
    m_LayoutTextOnly = { m_Node = "TextOnly", m_TextQuestion = "TextOnly/Question" },
    m_LayoutFlag = { m_Node = "Flag", m_Image = "Flag/Picture", m_TextQuestion = "Flag/Question",
      m_NationalFlagsSetting = "ScriptableObjects/NationalFlags" },
    m_LayoutCharacter = { m_Node = "Character", m_RawImage = "Character/Picture", m_TextQuestion = "Character/Question",
      m_TweenShow = "Character/Picture", m_TimeToShow = 0.3 } },
  ui.node { "TextOnly", fill = true, active = false,
    ui.image { "Mark", sprite = "Sprites/UI/question", size = 100, anchor = "top", at = { 0, -24 } },
    ui.label { "Question", text = "", style = "heading", anchor = "bottom", size = { 540, 124 }, at = { 0, 20 } } },
  ui.node { "Flag", fill = true, active = false,
    ui.image { "Picture", sprite = "Sprites/UI/flag", size = { 228, 152 }, anchor = "top", at = { 0, -22 } },
    ui.label { "Question", text = "", style = "heading", anchor = "bottom", size = { 540, 112 }, at = { 0, 12 } } },
  ui.node { "Character", fill = true, active = false,
    ui.texture { "Picture", size = { 141, 188 }, anchor = "top", at = { 0, -12 },
      tweens = { tween.pop { from = 0.8, time = 0.4 } } },
    ui.label { "Question", text = "", style = "heading", anchor = "bottom", size = { 540, 88 }, at = { 0, 10 } } },
}

--- The tick or cross stamped on the question card's top right corner, clear of the question, its picture and the
--- answers, so that the player reads which answer was right while it shows.
local function mark(name, sprite)
  return ui.element { name, controller = { type = "TemplateWindowUI" }, size = 170, anchor = "top_right",
    at = { -4, -(CARD_TOP - 20) }, motion = "pop", active = false,
    ui.image { "Burst", sprite = "Sprites/Background/sunburst", color = name == "Correct" and "#FFB020A0" or "#FF5A4E60",
      size = 240, anchor = "center", tweens = { tween.spin { time = 5 } } },
    ui.image { "Sign", sprite = sprite, size = 150, anchor = "center" } }
end

-- The clock stands on a paper card of its own, so that the town behind never runs through its bar and figures.
local timer = ui.card { "Timer", color = "paper", layout = "free", anchor = "top_left", size = { COLUMN_WIDTH, 72 },
  at = { COLUMN_LEFT, -(CARD_TOP - 84) },
  ui.image { "Clock", sprite = "Sprites/UI/stopwatch", size = 52, anchor = "left", at = { 10, 0 } },
  ui.node { "Bar", anchor = "left", size = { COLUMN_WIDTH - 156, 28 }, at = { 70, 0 },
    components = { { type = "Slider", m_FillRect = "Track/Fill", m_MinValue = 0, m_MaxValue = 1, m_Value = 1, m_Interactable = false } },
    ui.node { "Track", fill = true, ui.image { sprite = "Sprites/UI/chip", sliced = true, color = "ink", fill = true },
      ui.node { "Fill", fill = 4, ui.image { sprite = "Sprites/UI/chip", sliced = true, color = "saffron", fill = true } } } },
  ui.label { "Seconds", text = "", style = "number", font_size = 40, anchor = "right", size = { 70, 60 }, at = { -8, 0 } } }

--- The quizmaster: waving while a question stands, leaping at a right answer, slumped at a miss.
local host = ui.node { "Host", anchor = "top_left", size = HOST_FIGURE,
  at = { HOST_LEFT, -(CARD_TOP + HOST_SINK - HOST_FIGURE[2]) },
  ui.image { "Shadow", sprite = "glow", color = "#1B214040", size = { 220, 40 }, anchor = "bottom", at = { 0, 0 } },
  presenter.figure("yselle", HOST_FIGURE) }

-- Her line at the height of her face.
local bubble = presenter.bubble { anchor = "top_left", size = { COLUMN_WIDTH, 100 }, at = { COLUMN_LEFT, -120 },
  padding = 10, inset = { 14, 6, 14, 6 } }

local layout = ui.element { "UIQuestQuizLayout", controller = { m_QuestionWindow = "QuestionWindow" },
  view = { m_ImageBg = "Bg/Image", m_NodeBg = "Bg", m_TextRemainingLives = "Hud/Lives/Count",
    m_TextTargetCorrectCount = "Hud/Target/Label", m_TextCharacterLine = "Bubble/Line", m_TextTime = "Timer/Seconds",
    m_SliderTime = "Timer/Bar", m_CanvasGroup = "Answers", m_NodeTimer = "Timer", m_HeartIcon = "Hud/Lives",
    m_QuizResultSetting = { m_Node = "Result", m_Correct = "Result/Correct", m_Incorrect = "Result/Incorrect" },
    m_Choices = { "Answers/Choice1", "Answers/Choice2", "Answers/Choice3", "Answers/Choice4" },
    m_NodeAnnounces = "Announces", m_Announces = { "Announces/Start", "Announces/QuestionIndex" },
    m_HostSetting = presenter.poses "Host" },
  ui.node { "Bg", fill = true, ui.texture { "Image", fill = true } },
  ui.node { "Hud", anchor = "top", size = { 640, 300 }, at = { 0, -24 },
    ui.card { "Target", color = "paper", layout = "free", anchor = "top_left", size = { COLUMN_WIDTH, 84 },
      at = { COLUMN_LEFT, -208 }, ui.label { text = "", style = "heading", fill = { 16, 8, 16, 8 } } },
    ui.card { "Lives", color = "paper", layout = "free", anchor = "top_left", size = { 160, 84 }, at = { COLUMN_LEFT, 0 },
      components = { { type = "UIQuestHeartIcon", m_TransformLife = "Heart/Beat",
        m_AnimationCurveLifePositionY = { { 0, 0 }, { 0.12, 18 }, { 0.3, 0 }, { 0.4, 6 }, { 0.5, 0 } },
        m_AnimationCurveLifeScale = { { 0, 1 }, { 0.12, 1.35 }, { 0.3, 0.9 }, { 0.5, 1 } } } },
      -- The heart's centre is its pivot, where the beat stands at rest and bounces from.
      ui.node { "Heart", size = 56, anchor = "left", pivot = { 0.5, 0.5 }, at = { 44, 0 },
        ui.node { "Beat", size = 56, anchor = "center", ui.image { sprite = "Sprites/UI/heart", fill = true } } },
      ui.label { "Count", text = "", style = "number", font_size = 40, anchor = "right", size = { 80, 60 }, at = { -12, 0 } } } },
  host,
  bubble,
  timer,
  question_window,
  ui.column { "Answers", anchor = "top", size = { 560, ANSWERS_H }, at = { 0, -(CARD_TOP + CARD_HEIGHT + 18) }, gap = ANSWER_GAP,
    components = { { type = "CanvasGroup" } }, answer(1), answer(2), answer(3), answer(4) },
  ui.node { "Result", fill = true, active = false, mark("Correct", "Sprites/UI/success"), mark("Incorrect", "Sprites/UI/failure") },
  ui.node { "Announces", fill = true,
    ui.banner { "Start", class = "UIQuestAnnounce", text = C.START, hold = 0.7, burst = "saffron", at = { 0, CARD_MIDDLE },
      controller = { m_Texts = { "Content/Label" }, m_SoundType = "Start" } },
    ui.banner { "QuestionIndex", class = "UIQuestAnnounce", text = "", hold = 0.5, at = { 0, CARD_MIDDLE },
      controller = { m_Texts = { "Content/Label" }, m_SoundType = "None" } } },
}

assets["Prefabs/UI/QuestQuiz/UIQuestQuizLayout"] = ui.template(layout)
assets["Prefabs/Sequence/QuestQuiz"] = { type = "Template", root = { name = "QuestQuiz", components = { { type = "QuestQuiz" } } } }

-- Level data -----------------------------------------------------------------------------------------------------------

local DATA = "ScriptableObjects/Sequence/QuestQuiz/"
for _, stage in ipairs { "quay", "dusk" } do
  assets[DATA .. "StageData/" .. stage] = { type = "QuizStageData",
    m_BGSetting = { m_Scale = 1, m_Position = { 0, 0 }, m_ResourceName = "Textures/QuestQuiz/bg_" .. stage } }
end

--- Levels 0 to 2, each { seconds, right answers to win, misses to lose, answers shown, { { group, weight } } }.
--- The groups are the rows' `variation`: 1 the town's people, 2 flags, 3 who is this, among the people whom the story
--- has shown on the way to the second quiz, 4 and 5 the people whom the story has shown on the way to the first and the
--- second quiz, each asked by what the story said of them there.
local function variation(stage, levels)
  local settings = {}
  for i, level in ipairs(levels) do
    local mix = {}
    for j, entry in ipairs(level[5]) do mix[j] = { m_Variation = entry[1], m_Ratio = entry[2] } end
    settings[i] = { m_LimitTimeSec = level[1], m_TargetCorrectCount = level[2], m_TargetIncorrectCount = level[3],
      m_ChoiceCount = level[4], m_QuizVariations = mix }
  end
  return { type = "QuizVariationData", m_StageData = DATA .. "StageData/" .. stage, m_LevelSettings = settings }
end
local VARIATIONS = DATA .. "VariationData/VariationData_"
local ALL = { { 1, 1 }, { 2, 1 }, { 3, 1 } }
-- Set by the bot: an average player knows about seven answers in ten and guesses the rest.
assets[VARIATIONS .. "00"] = variation("quay", { { 10, 3, 3, 4, ALL }, { 10, 5, -1, 4, ALL }, { -1, -1, 3, 4, ALL } })
-- The first quiz, at 2-4, and its easier retries ask only of the people met by then.
local MET = { { 4, 1 }, { 2, 1 } }
assets[VARIATIONS .. "01"] = variation("quay", { { 10, 4, 5, 3, MET }, { 12, 4, 6, 3, MET }, { 15, 3, 6, 2, MET } })
-- The second, at 4-12, asks what the story has told by then, and who is this among the people it has shown.
local MET_BY_DUSK = { { 5, 1 }, { 2, 1 }, { 3, 1 } }
assets[VARIATIONS .. "02"] = variation("dusk",
  { { 8, 10, 1, 4, MET_BY_DUSK }, { 10, 6, 3, 4, MET_BY_DUSK }, { 12, 5, 4, 2, MET_BY_DUSK } })

return assets
