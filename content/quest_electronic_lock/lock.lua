-- The electronic-lock quest: its screen, its layout, its level data and its pictures.
local C = require "quest_common._texts"
local host_figure = require "lib.host"
local icons = require "lib.icons"
local svg = require "lib.svg"
local ui = require "lib.ui"

local tween = ui.tween
local T = { TITLE = 920005 }
--- Four kinds of line, three each, for Tavrin from 936310 and for Corvy from 936330.
local function lines(first)
  local function three(at) return { at, at + 1, at + 2 } end
  return { m_QuestionLineTextIds = three(first), m_AnswerLineTextIds = three(first + 3), m_CorrectLineTextIds = three(first + 6),
    m_MissLineTextIds = three(first + 9) }
end

local PANEL, GAP = 112, 14
local KEYPAD = 3 * PANEL + 2 * GAP
-- The lock's case from its top: the lock marks, the display, then the keypad on its foot.
local MARK, LOCKS_AT, SCREEN_H, SCREEN_AT = 100, 20, 80, 132
local DEVICE_W, DEVICE_H = 500, SCREEN_AT + SCREEN_H + 16 + KEYPAD + 24 + 20
local DEVICE_TOP = 118 -- the case's top, in rows from the screen's top, just under the HUD
-- The host's figure, standing on the screen's foot, and how high she springs when glad; her head at the top of the leap
-- stays under the case.
local HOST_FIGURE, HOST_LEAP = { 266, 354 }, 14
local HORIZON = DEVICE_TOP + DEVICE_H + 16 -- the background's row where the sky over the town begins, under the case
local COVER_LAYER_FULL, COVER_LAYER_MAIN = 4, 5

local assets = {}

-- Pictures -------------------------------------------------------------------------------------------------------------

local SPRITES = "Sprites/QuestElectronicLock/"
local ATLAS = { atlas = "QuestElectronicLock" }
assets[SPRITES .. "panel"] = svg.sprite(PANEL, PANEL, {
  svg.rect(4, 4, PANEL - 8, PANEL - 8, 20, "mist"), svg.rect(14, 12, PANEL - 28, PANEL - 34, 14, "paper", svg.FLAT),
}, ATLAS)
local function glow(color)
  return svg.sprite(PANEL, PANEL, { svg.rect(4, 4, PANEL - 8, PANEL - 8, 20, color, { stroke = "ink", width = 5 }),
    svg.rect(16, 14, PANEL - 32, 20, 10, "#FFFFFF80", svg.FLAT) }, ATLAS)
end
assets[SPRITES .. "example"] = glow("saffron")
-- The player's own touch lights pale, right or wrong; after a miss the panel that was due lights green.
assets[SPRITES .. "touched"] = glow("sky")
assets[SPRITES .. "correct"] = glow("turf")
assets[SPRITES .. "shutter"] = svg.sprite(200, 200, {
  svg.rect(2, 2, 196, 196, 18, "slate"),
  svg.tube("M20 40H180M20 80H180M20 120H180M20 160H180", "navy", 6),
  svg.circle(100, 100, 26, "brass"), svg.group { x = 76, y = 76, scale = 0.75, icons.pictures.lock },
}, { atlas = "QuestElectronicLock", border = 30 })

--- The guild's vault on the quay: a wall with brass pipes, and below the lock the town across the water and the pier on
--- which the host stands.
local function vault(wall, sky, sea)
  local town, pier = HORIZON + 110, HORIZON + 190
  local shapes = {
    svg.rect(0, 0, 640, 1136, 0, wall, svg.FLAT),
    svg.tube(("M22 0V%dM618 0V%d"):format(HORIZON, HORIZON), "brass", 14), svg.tube("M22 300H80M618 520H560", "brass", 14),
    svg.circle(80, 300, 18, "brass"), svg.circle(560, 520, 18, "brass"),
    svg.rect(0, HORIZON, 640, 1136 - HORIZON, 0, sky, svg.FLAT),
  }
  local colors = { "cream", "rose", "saffron", "mint", "paper", "sky" }
  for i = 0, 11 do
    local x, h = i * 56 - 10, 50 + (i * 29) % 46
    shapes[#shapes + 1] = svg.rect(x, town - h, 52, h, 3, colors[i % #colors + 1])
    shapes[#shapes + 1] = svg.polygon({ x - 3, town - h, x + 26, town - 24 - h, x + 55, town - h }, "coral")
    shapes[#shapes + 1] = svg.rect(x + 18, town - h + 14, 14, 16, 2, "sky")
  end
  shapes[#shapes + 1] = svg.rect(0, town, 640, pier - town, 0, sea, svg.FLAT)
  shapes[#shapes + 1] = svg.tube(("M40 %dh40M200 %dh60M420 %dh50"):format(town + 30, town + 46, town + 24), "#FFFFFF88", 4)
  shapes[#shapes + 1] = svg.rect(0, pier, 640, 1136 - pier, 0, "wood", svg.FLAT)
  shapes[#shapes + 1] = svg.tube(("M0 %dH640"):format(pier), "ink", 4)
  for i = 0, 9 do
    shapes[#shapes + 1] = svg.tube(("M%d %dL%d 1136"):format(i * 72, pier, i * 80 - 40), "#00000033", 3)
  end
  shapes[#shapes + 1] = svg.bunting(640, 30, 24, 10)
  return svg.texture(640, 1136, shapes)
end
assets["Textures/QuestElectronicLock/bg_vault"] = vault("teal", "sky", "sea")
assets["Textures/QuestElectronicLock/bg_clockroom"] = vault("slate", "#FFC2B8", "#43B5DD")
assets["Textures/QuestElectronicLock/bg_tower"] = vault("plum", "#39406B", "navy")

-- The layout -----------------------------------------------------------------------------------------------------------

local function panel(k)
  local x = ((k % 3) - 1) * (PANEL + GAP)
  local y = (1 - (k // 3)) * (PANEL + GAP)
  return ui.node { "Panel" .. k, class = "UIPanel", size = PANEL, anchor = "center", at = { x, y },
    controller = { m_TweenPanelTime = 0.1, m_FlashDuration = 0.2, m_Touchable = ".", m_TextNumber = "Number",
      m_CanvasGroupPanel = "Light", m_NodeExamplePanel = "Light/Example", m_NodeTouchedPanel = "Light/Touched",
      m_NodeCorrectPanel = "Light/Correct" },
    components = { { type = "Touchable" }, { type = "GraphicCast" } },
    ui.image { "Face", sprite = SPRITES .. "panel", fill = true },
    ui.node { "Light", fill = true, alpha = 0,
      ui.image { "Example", sprite = SPRITES .. "example", fill = true, active = false },
      ui.image { "Touched", sprite = SPRITES .. "touched", fill = true, active = false },
      ui.image { "Correct", sprite = SPRITES .. "correct", fill = true, active = false } },
    ui.label { "Number", text = "", style = "number", font_size = 50, fill = true },
  }
end

local panels, panel_refs = {}, {}
for k = 0, 8 do
  panels[#panels + 1] = panel(k)
  panel_refs[#panel_refs + 1] = "Device/Keypad/Panels/Panel" .. k
end

local function lock_mark(i)
  return ui.node { "Lock" .. i, class = "UILockMark", size = MARK, anchor = "center", at = { (i - 2) * (MARK + 28), 0 },
    controller = { m_NodeLocked = "Locked", m_NodeUnlocked = "Unlocked" },
    ui.image { "Socket", sprite = "disc_plum", fill = true },
    ui.image { "Locked", sprite = "Sprites/UI/lock", size = 0.7 * MARK, anchor = "center" },
    ui.image { "Unlocked", sprite = "Sprites/UI/unlock", size = 0.7 * MARK, anchor = "center", active = false,
      tweens = { tween.pop { from = 0.3, time = 0.3, auto = true } } } }
end

--- A turn's tick or cross, in the lock's display, which says nothing while the panels are keyed: there it reads as the
--- lock's answer and covers no panel. Its rays spin inside the display's glass.
local function verdict(name, sprite)
  return ui.element { name, controller = { type = "TemplateWindowUI" }, size = 76, anchor = "center", motion = "pop", active = false,
    ui.image { sprite = "Sprites/Background/sunburst", color = name == "Correct" and "#FFB020A0" or "#FF5A4E60", size = 240, anchor = "center",
      tweens = { tween.spin { time = 5 } } },
    ui.image { sprite = sprite, size = 72, anchor = "center" } }
end

local function cover(name, size, layer, to, closed_at_start)
  local move = tween.move { from = { 0, 0 }, to = to, time = 0.3, ease = "smooth", layer = layer }
  return ui.node { name, size = size, anchor = "center", at = closed_at_start and { 0, 0 } or to,
    components = { { type = "TweenGroup", m_Group = 1 << layer, m_IsAutoPlay = false } },
    tweens = { move },
    ui.image { "Shutter", sprite = SPRITES .. "shutter", sliced = true, fill = true } }
end

--- The host stands large on the pier at the bottom left, under the lock's case, her line in the bubble at her right by
--- her face. She waves while the code shows and is keyed, leaps while an opened lock's tick shows and slumps while a
--- miss's cross shows; her leap stays under the case.
local host = function(name, member)
  return ui.node { name, anchor = "bottom_left", size = { HOST_FIGURE[1], HOST_FIGURE[2] + HOST_LEAP }, at = { 2, 0 }, active = false,
    ui.image { "Shadow", sprite = "glow", color = "#1B214040", size = { 240, 48 }, anchor = "bottom", at = { 0, 0 } },
    host_figure.figure(member, HOST_FIGURE, HOST_LEAP) }
end

local layout = ui.element { "UIQuestElectronicLockLayout",
  controller = { m_TextRemainingLives = "Hud/Lives/Count", m_CanvasGroupControllArea = "Device/Keypad/Panels",
    m_UIQuestHeartIcon = "Hud/Lives",
    m_LockSetting = { m_LockMarks = { "Device/Locks/Lock1", "Device/Locks/Lock2", "Device/Locks/Lock3" } },
    m_PanelSetting = { m_RootNode = "Device/Keypad", m_Panels = panel_refs },
    m_LockResultSetting = { m_Node = "Device/Result", m_Correct = "Device/Result/Correct", m_Incorrect = "Device/Result/Incorrect" },
    m_InfoMessageSetting = { m_Node = "Device/Screen/Message", m_Text = "Device/Screen/Message/Text" },
    m_CharacterSetting = { m_NodeTavrin = "Host/Tavrin", m_NodeCorvy = "Host/Corvy", m_TextLine = "Host/Bubble/Line",
      m_PosesTavrin = host_figure.poses "Host/Tavrin", m_PosesCorvy = host_figure.poses "Host/Corvy" },
    m_CoverSetting = { m_TweenFull = "Device/CoverClip/CoverFull", m_TweenMainPanel = "Device/Keypad/Clip/CoverMain" } },
  view = { m_ImageBg = "Bg/Image", m_NodeBg = "Bg" },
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
  ui.node { "Device", anchor = "top", size = { DEVICE_W, DEVICE_H }, at = { 0, -DEVICE_TOP },
    ui.panel { "Case", color = "navy", fill = true },
    ui.node { "Locks", anchor = "top", size = { DEVICE_W, MARK }, at = { 0, -LOCKS_AT }, lock_mark(1), lock_mark(2), lock_mark(3) },
    ui.node { "Screen", anchor = "top", size = { DEVICE_W - 60, SCREEN_H }, at = { 0, -SCREEN_AT },
      ui.well { "Glass", fill = true, color = "ink" },
      ui.node { "Message", fill = true, active = false,
        ui.label { "Text", text = "", style = "hud", color = "saffron", font_size = 34, fill = { 16, 6, 16, 6 } } } },
    ui.node { "Keypad", anchor = "bottom", size = KEYPAD + 24, at = { 0, 20 },
      ui.node { "Panels", fill = true, components = { { type = "CanvasGroup" } }, panels },
      ui.node { "Clip", fill = true, clip = true, cover("CoverMain", KEYPAD + 24, COVER_LAYER_MAIN, { 0, KEYPAD + 40 }, false) } },
    ui.node { "Result", anchor = "top", size = { DEVICE_W - 60, SCREEN_H }, at = { 0, -SCREEN_AT }, clip = true, active = false,
      verdict("Correct", "Sprites/UI/success"), verdict("Incorrect", "Sprites/UI/failure") },
    ui.node { "CoverClip", fill = true, clip = true, cover("CoverFull", { DEVICE_W, DEVICE_H }, COVER_LAYER_FULL, { 0, DEVICE_H + 20 }, true) },
  },
  ui.node { "Host", anchor = "bottom", size = { 640, HOST_FIGURE[2] + HOST_LEAP }, at = { 0, 0 },
    host("Tavrin", "tavrin"), host("Corvy", "corvy"),
    host_figure.bubble { anchor = "bottom_left", size = { 340, 160 }, at = { HOST_FIGURE[1] + 12, 170 }, padding = 16,
      inset = { 18, 12, 18, 12 } } },
}

assets["Prefabs/UI/QuestElectronicLock/UIQuestElectronicLockLayout"] = ui.template(layout)
assets["Prefabs/Sequence/QuestElectronicLock"] = { type = "Template",
  root = { name = "QuestElectronicLock", components = { { type = "QuestElectronicLock" } } } }

-- Level data -----------------------------------------------------------------------------------------------------------

local DATA = "ScriptableObjects/Sequence/QuestElectronicLock/"
assets[DATA .. "CharacterData/Tavrin"] = { type = "ElectronicLockCharacterData", m_CharacterId = "Tavrin", m_LineSetting = lines(936310) }
assets[DATA .. "CharacterData/Corvy"] = { type = "ElectronicLockCharacterData", m_CharacterId = "Corvy", m_LineSetting = lines(936330) }
for _, stage in ipairs { "vault", "clockroom", "tower" } do
  assets[DATA .. "StageData/" .. stage] = { type = "ElectronicLockStageData",
    m_BGSetting = { m_Scale = 1, m_Position = { 0, 0 }, m_ResourceName = "Textures/QuestElectronicLock/bg_" .. stage } }
end

--- Levels 0 to 2, each { locks, lives, panel counts by locks open }, shown at one speed: { lit, dark } seconds.
local function variation(host, stage, speed, levels)
  local settings = {}
  for i, level in ipairs(levels) do
    settings[i] = { m_CountToClear = level[1], m_CountToFaild = level[2], m_PanelCountsByTurn = level[3],
      m_ExpamplePanelDuration = speed[1], m_ExpamplePanelInterval = speed[2] }
  end
  -- Each message before the show stays long enough to be read and no longer, so that a new player still has the
  -- keypad in view when its first panel lights, under four seconds after the lesson closes.
  return { type = "ElectronicLockVariationData", m_InfoMessageTime = 0.7, m_CharacterData = DATA .. "CharacterData/" .. host,
    m_StageData = DATA .. "StageData/" .. stage, m_LevelSettings = settings }
end
local VARIATIONS = DATA .. "VariationData/VariationData_"
-- Set by the bot: an average player recalls four or five panels nearly always and eight or nine seldom, so it opens the
-- first rows at level 0, and the last only at its easier levels.
assets[VARIATIONS .. "00"] = variation("Tavrin", "vault", { 0.7, 0.35 }, { { 3, 3, { 3, 4, 5 } }, { 2, 4, { 3, 4 } }, { 1, -1, { 3 } } })
assets[VARIATIONS .. "01"] = variation("Tavrin", "vault", { 0.7, 0.35 }, { { 3, 3, { 4, 5, 6 } }, { 3, 4, { 3, 4, 5 } }, { 3, 5, { 3, 3, 4 } } })
assets[VARIATIONS .. "02"] = variation("Corvy", "clockroom", { 0.55, 0.3 }, { { 3, 3, { 5, 6, 7 } }, { 3, 3, { 4, 5, 6 } }, { 3, 4, { 3, 4, 5 } } })
assets[VARIATIONS .. "03"] = variation("Corvy", "tower", { 0.45, 0.25 }, { { 3, 2, { 9, 9, 9 } }, { 3, 3, { 5, 6, 7 } }, { 3, 4, { 4, 5, 6 } } })

return assets
