-- The trampoline's HUD: the routine's time, the level pips, the ranking, and the gestures to enter in two rows of
-- round icons with the time beside them. No part of it takes touches, so that a gesture over it still counts.
local T = require "sports_hud._texts"
local hud = require "lib.hud"
local ui = require "lib.ui"

local tween = ui.tween

local LEVEL_UP = 918000

local ICON, GAP, PER_ROW = 104, 14, 5
--- Each gesture's symbol: an arrow turned to its direction, or a finger for the taps.
local GESTURES = {
  { "FlickR", "arrow_up", -90 }, { "FlickL", "arrow_up", 90 }, { "FlickU", "arrow_up", 0 }, { "FlickD", "arrow_up", 180 },
  { "Tap", "circle" }, { "LongTap", "circle", 0, true }, { "FlickUR", "arrow_up", -45 }, { "FlickUL", "arrow_up", 45 },
  { "FlickDR", "arrow_up", -135 }, { "FlickDL", "arrow_up", 135 },
}
local STATES = { Valid = { "paper", 0.86 }, Accepting = { "saffron", 1.08 }, BonusValid = { "mint", 0.86 },
  BonusAccepting = { "coral", 1.08 } }

local function state_node(name, gesture)
  local color, scale = table.unpack(STATES[name])
  local size = math.floor(ICON * scale)
  local _, sprite, turn, hold = table.unpack(gesture)
  return ui.node { name, size = size, active = false,
    ui.image { "Disc", sprite = "circle", color = "ink", size = size },
    ui.image { "Face", sprite = "circle", color = color, size = size - 10 },
    ui.icon { "Symbol", sprite = sprite, size = math.floor(size * (sprite == "circle" and 0.34 or 0.58)), rotation = turn or 0,
      color = "ink" },
    hold and ui.image { "Ring", sprite = "ring", color = "plum", size = size - 18 } or nil,
    name:find("Accepting") and ui.node { "Success", size = size, active = false,
      tweens = { tween.pop { from = 1.6, time = 0.25, pauses = true }, tween.group {} },
      ui.image { "Flash", sprite = "ring", color = "paper", size = size } } or nil }
end

local function setting(gesture)
  local name = gesture[1]
  local nodes = {}
  for state in pairs(STATES) do nodes[#nodes + 1] = state_node(state, gesture) end
  table.sort(nodes, function(a, b) return a.name < b.name end)
  return ui.node { name, size = ICON, active = false,
    components = { { type = "UISportsGymtrnInputIconSetting", m_Node = ".", m_Valid = "Valid", m_Accepting = "Accepting",
      m_AcceptingSuccessTween = "Accepting/Success", m_Invalid = "Valid", m_BonusValid = "BonusValid",
      m_BonusAccepting = "BonusAccepting", m_BonusAcceptingSuccessTween = "BonusAccepting/Success" } },
    nodes }
end

local function icon(name, x)
  local settings, paths = {}, {}
  for i, gesture in ipairs(GESTURES) do
    settings[i] = setting(gesture)
    paths[i] = "Body/" .. gesture[1]
  end
  return ui.element { name, class = "UISportsGymtrnInputIcon", size = ICON, at = { x, 0 }, controller = {},
    view = { m_TweenInputEnd = "Body", m_InputIconSettings = paths },
    ui.node { "Body", size = ICON, tweens = { tween.pop { from = 1.3, time = 0.18, pauses = true }, tween.group {} }, settings } }
end

local function row(name, count, y)
  local icons, paths = {}, {}
  for i = 1, count do
    icons[i] = icon("Icon" .. i, (i - (count + 1) / 2) * (ICON + GAP))
    paths[i] = name .. "/Icon" .. i
  end
  return ui.node { name, size = { count * (ICON + GAP), ICON }, at = { 0, y }, icons }, { m_Node = name, m_Icons = paths }
end

local function pip(name, x, color)
  return ui.element { name, class = "UISportsGymtrnExpIcon", size = 34, at = { x, 0 }, controller = {},
    view = { m_NodeValid = "Lit", m_TweenValid = "Lit", m_NodeInvalid = "Dark" },
    ui.image { "Dark", sprite = "circle", color = "ink", size = 30 },
    ui.node { "Lit", size = 34, active = false, tweens = { tween.pop { from = 1.8, time = 0.3, pauses = true }, tween.group {} },
      ui.image { "Edge", sprite = "circle", color = "ink", size = 34 }, ui.image { "Core", sprite = "circle", color = color, size = 26 } } }
end

local function pips(prefix, count, color, spacing)
  local nodes, paths = {}, {}
  for i = 1, count do
    nodes[i] = pip("Pip" .. i, (i - (count + 1) / 2) * spacing, color)
    paths[i] = prefix .. "Pip" .. i
  end
  return nodes, paths
end

local function input_list()
  local first, first_setting = row("Row0", PER_ROW, 58)
  local second, second_setting = row("Row1", PER_ROW, -64)
  local difficulty, difficulty_paths = pips("Difficulty/", 3, "coral", 40)
  return ui.element { "Input", class = "UISportsGymtrnInput", size = { 700, 310 }, anchor = "bottom", at = { 0, 90 },
    controller = {}, model = {},
    view = { m_InputSetting0 = first_setting, m_InputSetting1 = second_setting,
      m_ExpSetting = { m_RootNode = "Difficulty", m_ExpIcons = difficulty_paths }, m_SpSetting = { m_RootNode = "Special" },
      m_BGNormal = { "Plate" }, m_BGSpecial = { "PlateSp" } },
    ui.image { "Plate", sprite = "card_paper", sliced = true, size = { 700, 310 } },
    ui.image { "PlateSp", sprite = "card_paper", sliced = true, color = "saffron", size = { 700, 310 } },
    ui.node { "Difficulty", size = { 140, 40 }, anchor = "top_left", at = { 16, -4 }, difficulty },
    ui.chip { "Special", text = T.SPECIAL, color = "plum", size = { 200, 48 }, anchor = "top_left", at = { 12, 30 } },
    first, second }
end

--- Offered while the performer rises, when the cameras may show it anywhere across the middle: so it keeps to the
--- right edge, below the band of the announcements, where the list's combo card stands while a list is entered.
local function bonus_list()
  local first, setting = row("Row", 1, -22)
  return ui.element { "InputBonus", class = "UISportsGymtrnInputBonus", size = { 124, 164 }, anchor = "right",
    at = { -14, 14 }, controller = {},
    model = {}, view = { m_InputSetting = setting, m_BonusSetting = { m_RootNode = "Heading" } },
    ui.chip { "Heading", text = T.BONUS, color = "coral", size = { 112, 44 }, at = { 0, 58 } }, first }
end

local function guide()
  local infos = {
    -- The hand's stroke stays below the bonus gesture, which stands just above the guide.
    ui.node { "Flick", ui.icon { "Hand", sprite = "hand", size = 80, rotation = 18, at = { 0, -26 },
      tweens = { tween.move { from = { 0, -26 }, to = { 0, 16 }, time = 0.5, loop = true, ease = "snap", pauses = true } } } },
    ui.node { "LongTap", ui.image { "Ring", sprite = "ring", color = "plum", size = 90,
      tweens = { tween.scale { from = 1.3, to = 0.6, time = 0.5, loop = true, pauses = true } } }, ui.icon { "Hand", sprite = "hand", size = 80 } },
    ui.node { "Touch", ui.image { "Ripple", sprite = "ring", color = "teal", size = 90,
      tweens = { tween.scale { from = 0.3, to = 1.1, time = 0.6, loop = true, pauses = true } } }, ui.icon { "Hand", sprite = "hand", size = 80 } },
  }
  -- Below the bonus gesture, which it guides while the performer rises, and above the right of the list's card.
  return ui.element { "InputInfo", class = "UISportsGymtrnInputInfo", size = 100, anchor = "bottom_right", at = { -20, 402 },
    controller = { m_Infos = { "Flick", "LongTap", "Touch" } }, infos }
end

--- In the top of the list's card, right of its difficulty: the performer falls through the space above the card while
--- a list is open, so the time stays below him there.
local function input_timer()
  return ui.element { "InputTimer", class = "UISportsGymtrnInputTimer", size = { 420, 34 }, anchor = "bottom", at = { 90, 359 },
    controller = {}, view = { m_ImageTimeGauge = "Gauge/Fill", m_TextTime = "Time",
      m_TimeGaugeGradient = { { 0, "#FF5A4E" }, { 0.4, "#FFB020" }, { 1, "#14B8A6" } } },
    ui.gauge { "Gauge", size = { 290, 30 }, anchor = "left", at = { 0, 0 }, value = 1 },
    ui.label { "Time", text = "00.000", style = "number", font_size = 30, color = "ink", anchor = "right", at = { 0, 0 },
      width = 116 } }
end

local function timer()
  return ui.element { "Timer", class = "UISportsGymtrnTimer", size = { 264, 84 }, anchor = "top", at = { 54, -28 }, controller = {},
    view = { m_TextTime = "Plate/Time", m_TextBonusTime = "Bonus/Text", m_TweenBonusTime = "Bonus" },
    ui.image { "Plate", sprite = "rounded", sliced = true, color = "ink", size = { 264, 84 },
      ui.label { "Time", text = "00.000", style = "number", color = "paper", font_size = 52, fill = { 12, 0 } } },
    ui.node { "Bonus", size = { 200, 50 }, at = { 0, -70 }, alpha = 0,
      tweens = { tween.fade { from = 1, to = 0, time = 1.4, ease = "in", pauses = true }, tween.group {} },
      ui.label { "Text", text = "", style = "title", color = "teal", font_size = 40, fill = true } } }
end

local function exp()
  local nodes, paths = pips("Pips/", 8, "saffron", 30)
  return ui.element { "Exp", class = "UISportsGymtrnExp", size = { 330, 70 }, anchor = "top_left", at = { 16, -252 }, controller = {},
    view = { m_TextLv = "Level", m_ExpList = paths },
    ui.image { "Card", sprite = "card_paper", sliced = true, size = { 330, 70 } },
    ui.label { "Level", text = "", style = "strong", font_size = 26, anchor = "left", at = { 12, 0 }, width = 84 },
    ui.node { "Pips", size = { 240, 40 }, at = { 40, 0 }, nodes } }
end

local assets = ui.templates("Prefabs/UI/Sports/Layout", {
  -- The announcements and the landing's grade share one band across the screen, between the level card above and
  -- the list's combo card below, so that no card is covered while they show.
  hud.layout({ "UILayoutGymtrn", items = { "Start", "LevelUp", "TimeUp", "Score" }, announce_at = { 0, -91 },
    controller = { m_Combo = "Combo", m_ComboPerfect = "ComboPerfect", m_RecordPointList = "Top/Records", m_Exp = "Top/Exp",
      m_Timer = "Top/Timer", m_Input = "Input", m_InputBonus = "InputBonus", m_LevelUpAnnounce = "Announces/LevelUp",
      m_InputInfo = "InputInfo", m_InputTimer = "InputTimer", m_Evaluation = "Evaluation" },
    ui.nested { "Evaluation", template = "UICommonEvaluation", at = { 172, 216 }, scale = 0.65, active = false },
    hud.combo { "Combo", anchor = "right", at = { -16, 20 }, active = false },
    hud.combo { "ComboPerfect", anchor = "top_right", at = { -16, -171 }, active = false },
    input_list(), bonus_list(), guide(), input_timer(),
  }, {
    timer(), exp(),
    hud.point_list { "Records", anchor = "top_left", at = { 16, -14 } },
  }),
})

-- The choice of difficulty that a routine could offer; nothing shows it yet.
local function difficulty_choice()
  local one, one_paths = pips("Choices/Difficulty1/Pips/", 3, "coral", 36)
  local two, two_paths = pips("Choices/Difficulty2/Pips/", 3, "coral", 36)
  return ui.element { "UISportsGymtrnSelectionDifficulty", size = { 620, 150 }, active = false, controller = {}, model = {},
    view = { m_ToggleGroup = "Choices", m_Toggles = { "Choices/Difficulty1", "Choices/Difficulty2", "Choices/Sp" },
      m_ToggleSp = "Choices/Sp", m_ToggleDefficulty1 = "Choices/Difficulty1", m_ToggleDefficulty2 = "Choices/Difficulty2",
      m_DefficultySetting1 = { m_ExpIcons = one_paths }, m_DefficultySetting2 = { m_ExpIcons = two_paths } },
    ui.tabs { "Choices", size = { 600, 110 }, items = {
      { "Difficulty1", onChange = "OnChangedDifficulty1", ui.node { "Pips", size = { 120, 40 }, one } },
      { "Difficulty2", onChange = "OnChangedDifficulty2", ui.node { "Pips", size = { 120, 40 }, two } },
      { "Sp", text = T.SPECIAL, onChange = "OnChangedSP" },
    } } }
end
assets["Prefabs/UI/Sports/Parts/UISportsGymtrnSelectionDifficulty"] = ui.template(difficulty_choice())

-- The level-up banner, with the time that it adds, which the routine's clock then leaves to it. Lettering and time
-- keep within the band of the other announcements (265 less the layout's 91).
local level_up = ui.banner { "UISportsAnnounceLevelUp", at = { 0, 265 }, size = { 600, 112 }, font_size = 88, hold = 0.7,
  text = LEVEL_UP, class = "UISportsGymtrnAnnounceLevelUp",
  controller = { m_TextBonusTime = "Content/Bonus/Text", m_TweenBonusTime = "Content/Bonus" },
  ui.node { "Bonus", size = { 260, 52 }, at = { 0, -72 }, tweens = { tween.pop { from = 1.5, time = 0.3, pauses = true }, tween.group {} },
    ui.label { "Text", text = "", style = "title", color = "teal", font_size = 44, fill = true } } }
assets["Prefabs/UI/Sports/Parts/UISportsAnnounceLevelUp"] = ui.template(level_up)
return assets
