-- The result screen and the banner over it. Heights are measured down from the top of the screen.
local effects = require "lib.effects"
local svg = require "lib.svg"
local ui = require "lib.ui"

local tween = ui.tween
local T = { TITLE = 917100, WIN = 917101, LOSE = 917102, AGAIN = 917103, NEXT = 917104, NEXT_MATCH = 917105, HELP = 917106,
  CLEAR = 917107, FAILED = 917108, BEST = 917109, NEW = 917110, BADGE = 917111 }
local MIDDLE = { 0.5, 0.5 }
local PODIUM_TOP, ROWS_TOP, REWARDS_TOP = 486, 572, 890
-- The tweens of the roll have layers of their own, so that no group starts another's.
local APPEAR, POPUP, COUNT = 3, 4, 5

--- Options that centre a widget `y` below the top of its parent.
local function below_top(y, props) return ui.with({ anchor = "top", pivot = MIDDLE, at = { 0, -y } }, props) end

--- The tweens that bring a hidden node in, and their group.
local function appearing(from)
  return { tween.fade { layer = APPEAR, time = 0.12 }, tween.pop { layer = APPEAR, from = from or 0.4, time = 0.26 }, tween.group { layer = APPEAR } }
end

-- The athlete on the podium ------------------------------------------------------------------------------------------

local confetti = effects.template({
  { "paper", rate = 26, life = { 2.6, 3.4 }, size = { 0.011, 0.016 }, color = effects.FESTIVE, from = "Box", box = { 0.44, 0.01, 0 },
    gravity = 0.26, drag = 2, turn = { 0, 360 }, spin = { 120, 420 }, facing = "Tumble", sizes = effects.SHRINK },
}, { ui = true, name = "Confetti", position = { 0, 10, 0 } }).root

local function figure(motion)
  return ui.image { "Figure", size = { 246, 328 }, anchor = "top", pivot = { 0.5, 0 }, at = { 0, -PODIUM_TOP - 14 }, tweens = motion }
end

local function podium(name, color, text)
  return ui.card(below_top(PODIUM_TOP + 36, { name, color = color, layout = "free", size = { 270, 72 }, active = false,
    ui.label { text = text, style = "heading", font_size = 32, fill = { 14, 10, 14, 6 } } }))
end

local stage = ui.node { "Podium",
  podium("Win", "saffron", T.WIN), podium("Lose", "mist", T.LOSE),
  ui.node { "Cheering", active = false,
    figure { tween.move { from = { 0, -PODIUM_TOP - 20 }, to = { 0, -PODIUM_TOP + 2 }, time = 0.62, loop = true, yoyo = true, ease = "out" } },
    ui.node { "Sky", anchor = "top", size = 0, confetti } },
  ui.node { "Downcast", active = false, figure { tween.sway { from = -2, to = 2, time = 2.6 } } },
}

-- The table -----------------------------------------------------------------------------------------------------------

local function row(name, top, height)
  local face = height - 14
  local left = 78 + face + 10
  local function record_block(block, record_y, extra)
    return ui.node { block, fill = { left, 6, 20, 0 },
      ui.label { "Name", style = "strong", font_size = 30, align = "left", inset = { 0, 0, 190, 0 } },
      ui.label { "Record", style = "heading", anchor = "right", width = 186, at = { 0, record_y } }, extra }
  end
  return ui.element { name, class = "UISportsResultPlayer", anchor = "top", size = { 592, height }, at = { 0, -top },
    controller = { m_IconRank = "Rank", m_IconController = "Face", m_NationalFlag = "Flag" },
    view = { m_PlayerBG = "Own", m_OtherBG = "Other", m_NodeNewRecord = "New", m_TextNumber = "Number",
      m_SimpleRecordSetting = { m_Node = "Simple", m_TextPlayerName = "Simple/Name", m_TextRecord = "Simple/Record" },
      m_RecordWithRankingSetting = { m_Node = "Ranked", m_TextPlayerName = "Ranked/Name", m_TextRecord = "Ranked/Record",
        m_TextRankingRecord = "Ranked/Score/Points" } },
    ui.card { "Other", layout = "free", fill = true },
    ui.card { "Own", layout = "free", color = "cream", fill = true, active = false },
    ui.label { "Number", style = "strong", anchor = "left", align = "center", width = 50, at = { 18, 3 } },
    ui.nested { "Rank", template = "UICommonIconRank", size = 52, anchor = "left", pivot = MIDDLE, at = { 43, 3 }, view = { m_IsOtherDisp = true },
      controller = {} },
    ui.nested { "Flag", template = "UICommonIconNationalFlag", anchor = "left", at = { 15, 3 }, active = false },
    ui.nested { "Face", template = "UICommonIconChr", size = face, anchor = "left", at = { 78, 3 } },
    record_block("Simple", 0),
    -- The ranking's score under the match's record wears the trophy that the score wears in play, so that two figures
    -- in points (a bout's 100 and a ranking's 3993) do not read as one thing twice.
    record_block("Ranked", 13, ui.row { "Score", anchor = "right", size = { 186, 30 }, at = { 0, -20 }, justify = "right", gap = 6,
      ui.icon { "Trophy", sprite = "trophy", size = 26 },
      ui.label { "Points", style = "caption", width = "fit" } }),
    ui.chip { "New", text = T.NEW, color = "coral", size = { 116, 32 }, font_size = 22, anchor = "top_right", pivot = MIDDLE, at = { -204, -6 },
      rotation = 8, tweens = { tween.pulse {} } },
  }
end

local opening = { tween.pop { target = "Podium", from = 0.85, time = 0.35 },
  tween.move { target = "Heading", from = { 0, 100 }, to = { 0, -14 }, time = 0.3, ease = "snap" } }

--- Rows that slide in from the last place to the first.
local function rows(name, count, height, pitch, top)
  local nodes, names = {}, {}
  for place = 1, count do
    local y = top + (place - 1) * pitch
    names[place] = name .. place
    nodes[place] = row(names[place], y, height)
    table.insert(opening, tween.move { target = names[place], from = { 660, -y }, to = { 0, -y }, time = 0.3, ease = "snap",
      delay = 0.2 + (count - place) * 0.11 })
  end
  return ui.node { name .. "s", active = false, nodes }, names
end

local four, four_names = rows("Runner", 4, 72, 78, ROWS_TOP)
local two, two_names = rows("Rival", 2, 116, 134, ROWS_TOP + 24)

-- The rewards ---------------------------------------------------------------------------------------------------------

local function counting(props, layer, time)
  return ui.label(ui.with({ style = "hud", tweens = { tween.number { layer = layer, time = time } } }, props))
end

local material_nodes, material_settings = {}, {}
for slot, sprite in ipairs { "cog", "spring", "plate", "marble", "bow", "gem" } do
  local name = "Material" .. slot
  material_nodes[slot] = ui.chip { name, color = "paper", size = { 100, 46 }, alpha = 0, active = false, tweens = appearing(),
    ui.icon { sprite = sprite, size = 36, anchor = "left", at = { 8, 0 } },
    counting({ "Count", style = "strong", font_size = 26, fill = { 44, 0, 8, 0 } }, COUNT, 0.4) }
  material_settings[slot] = { m_Node = name, m_AppearanceTweenGroup = name, m_TweenCount = name .. "/Count" }
end

local function boost(name) return ui.chip { name, text = "", color = "teal", size = { 196, 58 }, font_size = 22, active = false } end

local rewards = ui.node { "Rewards", anchor = "top", at = { 0, -REWARDS_TOP }, height = 120,
  ui.row { "Tp", anchor = "top", height = 60, gap = 18, alpha = 0, tweens = appearing(0.7),
    counting({ "Gain", font_size = 44, color = "saffron", outline = 6, size = { 170, 60 }, align = "right" }, COUNT, 0.5),
    ui.chip { "Balance", icon = "coin", size = { 210, 54 },
      counting({ "Count", style = "strong", font_size = 32, color = "paper", align = "right", fill = { 56, 0, 20, 0 } }, COUNT, 0.7),
      ui.node { "Popup", size = { 160, 44 }, alpha = 0,
        tweens = { tween.move { layer = POPUP, from = { 30, 10 }, to = { 30, 56 }, time = 0.8 },
          tween.fade { layer = POPUP, from = 1, to = 0, delay = 0.5, time = 0.3 }, tween.group { layer = POPUP } },
        counting({ "Count", color = "saffron", fill = true }, POPUP, 0.4) } } },
  ui.row { "Materials", anchor = "bottom", at = { 0, 6 }, height = 48, gap = 6, material_nodes },
}

local function burst(color, size)
  return ui.image { "Rays", sprite = "Sprites/Background/sunburst", color = color, size = size, tweens = { tween.spin { time = 24 } } }
end

local extras = {
  ui.column { "Boosts", anchor = "top_right", at = { -14, -206 }, width = 196, gap = 6, alpha = 0, tweens = appearing(0.8),
    boost "TpBoost", boost "MaterialBoost" },
  ui.node(below_top(380, { "Badge", at = { 222, -390 }, size = 170, alpha = 0, active = false, tweens = appearing(),
    burst("cream", 230), ui.nested { "Icon", template = "UICommonIconProfile", size = 110 },
    ui.label { text = T.BADGE, style = "hud", font_size = 24, anchor = "bottom", at = { 0, -8 } } })),
  ui.node(below_top(380, { "PersonalBest", at = { -212, -372 }, size = 196, rotation = 10, alpha = 0,
    tweens = { tween.fade { layer = APPEAR, time = 0.1 }, tween.scale { layer = APPEAR, from = 2.6, to = 0.92, time = 0.2, ease = "in" },
      tween.scale { layer = APPEAR, from = 0.92, delay = 0.2, time = 0.55, ease = "snap" }, tween.group { layer = APPEAR } },
    ui.image { "Rosette", sprite = "Sprites/Result/rosette", tweens = { tween.spin { time = 14 } } },
    ui.icon { sprite = "crown", size = 56, at = { 0, 42 } },
    ui.label { text = T.BEST, style = "hud", font_size = 28, outline = 4, size = { 140, 76 }, at = { 0, -20 } },
    effects.template({ { "twinkle", rate = 9, life = 0.7, size = { 0.016, 0.03 }, radius = 0.07, sizes = effects.POP } }, { ui = true }).root })),
}

-- The buttons ---------------------------------------------------------------------------------------------------------

local function glow()
  return ui.image { "Glow", sprite = "chip", sliced = true, border_scale = 104 / 48, color = "cream", fill = -8,
    tweens = { tween.blink { from = 0.85, to = 0.1 } } }
end

local function face(name, text) return ui.label { name, text = text, style = "button", font_size = 34, fill = { 22, 10, 22, 4 } } end

-- They wait below the screen, where the touch that skips the roll cannot press one.
local buttons = ui.row { "Buttons", anchor = "bottom", at = { 0, -120 }, height = 88, padding = { 24, 0 }, gap = 18,
  tweens = { tween.move { layer = APPEAR, from = { 0, -120 }, to = { 0, 26 }, time = 0.25, ease = "snap" }, tween.group { layer = APPEAR } },
  ui.node { "AgainSlot", glow(), ui.button { "Again", text = T.AGAIN, font_size = 34, height = 88, onClick = "OnClickButtonFuncAgain" } },
  ui.node { "HelpSlot", ui.button { "Help", text = T.HELP, font_size = 34, style = "accent", height = 88, onClick = "OnClickButtonRelief" } },
  ui.node { "NextSlot", glow(), ui.button { "Next", text = "", style = "primary", height = 88, onClick = "OnClickButtonFuncNext", back = true,
    face("Home", T.NEXT), face("Battle", T.NEXT_MATCH) } },
}

local function pose(name, pictures) return { m_Node = name, m_Image = name .. "/Figure", m_Pictures = "ScriptableObjects/" .. pictures } end

local screen = ui.element { "UISportsResult", motion = "fade", open = opening,
  controller = { m_IconPictgram = "Pictgram", m_NormalPlayers = four_names, m_BossPlayers = two_names },
  view = {
    m_TypeRoot = { "Runners", "Rivals" }, m_ResultRoot = { "Win", "Lose" }, m_TitleText = "Heading/Title", m_StageText = "Heading/Stage",
    m_SportsNameText = "Heading/Sport", m_ButtonAgainText = "Again/Label", m_ButtonNextText = "Next/Home", m_WinText = "Win/Label",
    m_LoseText = "Lose/Label", m_ButtonAgainRoot = "AgainSlot", m_TweenGroupButtons = "Buttons",
    m_Poses = { pose("Cheering", "IconChrCheer"), pose("Downcast", "IconChrSad") },
    m_ButtonSetting = { m_NodeAgainButton = "AgainSlot", m_NodeReliefButton = "HelpSlot", m_NextButtonContentHome = "Next/Home",
      m_NextButtonContentNext = "Next/Battle", m_NodeNextEffect = "NextSlot/Glow", m_NodeAgainEffect = "AgainSlot/Glow" },
    m_BestRecordSetting = { m_TweenGroupMain = "PersonalBest", m_NodePersonalBestRecord = "PersonalBest" },
    m_RewardSetting = {
      m_AnimationSetting = { m_TimeFromAppearToCountUp = 0.5, m_TimeFromCountUpToProfileIcon = 0.7 },
      m_ProfileIconSetting = { m_TweenGroup = "Badge", m_NodeProfileIcon = "Badge", m_Icon = "Badge/Icon" },
      m_TpSetting = { m_AppearanceTweenGroup = "Tp", m_TweenCount = "Balance/Count", m_TweenCountUpBoost1 = "Popup/Count",
        m_TweenCountUpBoost2 = "Gain", m_AcquisitionTpTweenGroup = "Popup", m_TextAcquisitionTp = "Popup/Count", m_TextAcquisitionTp2 = "Gain" },
      m_BoostSetting = { m_AppearanceTweenGroup = "Boosts", m_NodeBoostTp = "TpBoost", m_NodeBoostSpirit = "MaterialBoost",
        m_TextBoostTp = "TpBoost/Label", m_TextBoostSpirit = "MaterialBoost/Label" },
      m_MaterialSettings = material_settings },
  },
  ui.image { "Veil", sprite = "Sprites/Result/veil", fill = true, components = { { type = "UIIgnorePanelSetting" } } },
  ui.node(below_top(350, { "Halo", size = 10, burst("#FFF8EC70", 900) })),
  stage,
  ui.chip { "Heading", size = { 592, 68 }, anchor = "top", at = { 0, -14 },
    ui.nested { "Pictgram", template = "UICommonIconPictgram", size = 58, anchor = "left", at = { 6, 0 } },
    ui.label { "Sport", style = "strong", color = "paper", align = "left", at = { 0, 13 }, inset = { 76, 0, 160, 0 } },
    ui.label { "Stage", style = "caption", color = "sky", align = "left", at = { 0, -16 }, inset = { 76, 0, 160, 0 } },
    ui.label { "Title", text = T.TITLE, style = "strong", color = "saffron", anchor = "right", width = 130, at = { -26, 0 } } },
  four, two, rewards, extras, buttons,
}

local banner = ui.element { "UISportsResultIsClear", anchor = "top", pivot = MIDDLE, at = { 0, -142 }, size = { 600, 130 },
  open = { tween.fade { time = 0.1 }, tween.scale { target = "Words", from = 2.8, to = 0.9, time = 0.2, ease = "in" },
    tween.scale { target = "Words", from = 0.9, delay = 0.2, time = 0.5, ease = "snap" } },
  controller = {}, view = { m_NodeClear = "Clear", m_NodeFailed = "Failed" },
  ui.node { "Words",
    ui.node { "Clear", ui.label { text = T.CLEAR, style = "banner", font_size = 92, fill = true },
      effects.sparkle { ui = true, scale = 2.2, amount = 2 }.root },
    ui.label { "Failed", text = T.FAILED, style = "banner", font_size = 68, color = "sky", fill = true, rotation = -3 } },
}

local assets = ui.templates("Prefabs/UI/Sports/Result", { screen, banner })

-- The stadium shows through at the top, and gives way to plain plum behind the table.
local function stop(offset, color, opacity)
  return svg.element("stop", { offset = offset, stop_color = ui.theme.rgb(color), stop_opacity = opacity })
end
assets["Sprites/Result/veil"] = svg.sprite(640, 1136, {
  svg.element("linearGradient", { id = "veil", x2 = 0, y2 = 1 }, { stop(0, "plum", 0.8), stop(0.3, "plum", 0.55), stop(0.52, "plum", 0.94),
    stop(1, ui.theme.mix("plum", "ink", 0.35), 1) }),
  svg.rect(0, 0, 640, 1136, 0, "url(#veil)", svg.FLAT), svg.rays(320, 350, 1400, 12, "white", 0.04),
}, { density = 1 })
assets["Sprites/Result/rosette"] = svg.sprite(200, 200, { svg.star(100, 100, 96, 82, 16, "saffron"), svg.circle(100, 100, 74, "coral") })
return assets
