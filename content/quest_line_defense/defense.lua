-- The line-defence quest: its screen, its HUD, its curves, its level data and its lesson pictures.
local C = require "quest_common._texts"
local icons = require "lib.icons"
local svg = require "lib.svg"
local ui = require "lib.ui"

local T = { TITLE = 920003, ENEMIES = 936701, LIVES = 936100 }
local SPRITES = "Sprites/QuestLineDefense/"
local DATA = "ScriptableObjects/Sequence/QuestLineDefense/"
local CURVES = DATA .. "AnimationCurveData/AnimationCurveData_"
local LD = "QuestLineDefense::DataModels::"

local assets = {}

-- Pictures -------------------------------------------------------------------------------------------------------------

--- A stray tin toy, as the counter of what is still to come shows it.
local function robot(x, y, scale)
  return svg.group { x = x, y = y, scale = scale,
    svg.rect(14, 30, 36, 26, 8, "sky"), svg.rect(20, 36, 24, 10, 4, "coral"),
    svg.circle(32, 20, 15, "mist"), svg.circle(32, 20, 8, "paper", svg.FLAT), svg.circle(32, 21, 4, "ink", svg.FLAT),
    svg.tube("M32 5V0", "ink", 3), svg.circle(32, 0, 3, "saffron"),
    svg.rect(10, 54, 16, 8, 3, "slate"), svg.rect(38, 54, 16, 8, 3, "slate") }
end
assets[SPRITES .. "robot"] = svg.sprite(64, 64, { robot(0, 0, 1) }, { atlas = "QuestLineDefense" })

--- The lesson of a defender: three lanes seen from behind the line, a finger on a lane and a robot coming down it;
--- beside it a held finger and the charged attack.
local function lesson(main, attack)
  local shapes = { svg.rect(2, 2, 492, 276, 18, "sand"),
    svg.polygon({ 40, 262, 250, 262, 190, 30, 110, 30 }, "turf"),
    svg.tube("M110 262L140 30M180 262L160 30", "paper", 4), svg.tube("M40 250H250", "coral", 6),
    robot(128, 40, 0.55), robot(170, 110, 0.7),
    svg.circle(145, 232, 22, main), svg.circle(145, 214, 12, "skin"),
    svg.group { x = 200, y = 190, scale = 1.1, icons.pictures.hand },
    svg.tube("M300 140H352", "coral", 8), svg.polygon({ 352, 124, 376, 140, 352, 156 }, "coral"),
    svg.circle(430, 150, 48, attack), svg.star(430, 150, 38, 16, 8, "saffron"),
    svg.group { x = 396, y = 180, scale = 0.9, icons.pictures.hand },
    svg.tube("M400 70H460M400 52H460M400 88H460", "paper", 6) }
  return svg.texture(496, 280, shapes)
end
assets["Textures/TutorialImages/quest_line_defense_brugo"] = lesson("teal", "coral")
assets["Textures/TutorialImages/quest_line_defense_jexon"] = lesson("turf", "saffron")

-- Curves ---------------------------------------------------------------------------------------------------------------

local function curve(keys) return { type = LD .. "AnimationCurveData", m_AnimationCurve = keys } end
-- A hurt robot flushes red at once and fades back to its grey over a third of a second.
assets[CURVES .. "EnemyDamage_ColorRatio"] = curve { { 0, 1 }, { 0.08, 0.9 }, { 0.32, 0 } }
assets[CURVES .. "LifePositionY"] = curve { { 0, 0 }, { 0.12, 20 }, { 0.3, 0 }, { 0.4, 6 }, { 0.5, 0 } }
assets[CURVES .. "LifeScale"] = curve { { 0, 1 }, { 0.12, 1.4 }, { 0.3, 0.9 }, { 0.5, 1 } }

-- The HUD --------------------------------------------------------------------------------------------------------------

local function counter(name, sprite, text, props)
  return ui.card { name, color = "paper", layout = "free", anchor = "top_left", size = { 200, 110 }, at = props.at,
    -- The emblem's pivot is its centre, where the hop that a lost life plays sets its place.
    ui.node { "Emblem", size = 72, anchor = "center", at = { -50, 0 },
      ui.node { "Hop", size = 72, anchor = "center", ui.image { sprite = sprite, fill = true } } },
    ui.label { "Count", text = "0", style = "number", font_size = 52, anchor = "top_right", size = { 104, 62 }, at = { -12, -8 } },
    ui.label { "Caption", text = text, style = "hud", font_size = 22, anchor = "bottom_right", size = { 104, 30 }, at = { -12, 10 } },
  }
end

local layout = ui.element { "UIQuestLineDefenseLayout", controller = {},
  view = { m_NodeAnnounces = "Announces", m_Announces = { "Announces/Start" }, m_NodeInputNaviTouch = "Guide",
    m_InputNaviTouch = "Guide/UISportsInput/UISportsInputNaviTouch",
    m_PlayStats = { m_TextRemainingEnemies = "Hud/Enemies/Count", m_TextRemainingPlayers = "Hud/Lives/Count",
      m_AnimationCurveDataLifePositionY = CURVES .. "LifePositionY", m_AnimationCurveDataLifeScale = CURVES .. "LifeScale",
      m_TransformLife = "Hud/Lives/Emblem/Hop" } },
  ui.node { "Hud", anchor = "top", size = { 640, 120 }, at = { 0, -24 },
    counter("Enemies", SPRITES .. "robot", T.ENEMIES, { at = { 20, 0 } }),
    counter("Lives", "Sprites/UI/heart", T.LIVES, { at = { 236, 0 } }) },
  ui.node { "Guide", anchor = "bottom", size = { 640, 300 }, at = { 0, 160 },
    ui.nested { "UISportsInput", template = "Prefabs/UI/Sports/Parts/UISportsInput", anchor = "bottom", at = { 190, 0 } } },
  ui.node { "Announces", fill = true,
    ui.banner { "Start", class = "UIQuestAnnounce", text = C.START, hold = 0.7, burst = "saffron", at = { 0, 120 },
      controller = { m_Texts = { "Content/Label" }, m_SoundType = "Start" } } },
}

assets["Prefabs/UI/QuestLineDefense/UIQuestLineDefenseLayout"] = ui.template(layout)
assets["Prefabs/Sequence/QuestLineDefense"] = { type = "Template",
  root = { name = "QuestLineDefense", components = { { type = "QuestLineDefense" } } } }

-- Level data -----------------------------------------------------------------------------------------------------------

--- A rectangle on the ground, centred across at `x` and reaching from `z` to `z + depth`.
local function box(width, z, depth, x) return { (x or 0) - width / 2, z, width, depth } end

-- The defence line spans the three lanes (0.24 apart) from either outer lane, so no robot walks past the defender.
local HURT_BOX = box(1.5, -0.06, 0.06)

local DEFENDERS = {
  -- Brugo: a jab that lands in every frame of its window, and a slam that clears all three lanes near the line.
  Brugo = function(o)
    return { type = LD .. "PlayerData", m_Id = "Brugo", m_HurtBox = HURT_BOX, m_SpaceBox = box(0.2, 0, o.reach),
      m_AnimationSetting = { m_AttackSpeed = o.speed, m_ChargeAttackSpeed = 1, m_DamageSpeed = 1.4 },
      m_AttackSetting = { m_HitBoxData = { type = LD .. "HitBoxData", m_Rect = box(0.16, -0.08, o.reach + 0.1) },
        m_AttackPower = 1, m_HitStopTime = 0.25, m_BeginNormalizedTime = 0.36, m_EndNormalizedTime = 0.62 },
      m_ChargeAttackSetting = { m_HitBoxData = { type = LD .. "HitBoxData", m_Rect = box(1.5, 0, o.slam) },
        m_AttackPower = 1, m_HitStopTime = 0.6, m_BeginNormalizedTime = 0.36, m_EndNormalizedTime = 0.5 },
      m_ChargeSetting = { m_AnimationChangingTime = 0.18, m_ChargeFinishTime = o.charge } }
  end,
  -- Jexon: a seed pod down his lane, and a volley that pierces every robot of all three lanes.
  Jexon = function(o)
    return { type = LD .. "PlayerData", m_Id = "Jexon", m_HurtBox = HURT_BOX, m_SpaceBox = box(0.2, 0, o.reach),
      m_AnimationSetting = { m_AttackSpeed = o.speed, m_ChargeAttackSpeed = 1, m_DamageSpeed = 1.4 },
      m_AttackSetting = { m_HitBoxData = { type = LD .. "ProjectileData", m_Rect = box(0.1, -0.05, 0.1),
          m_AttackCount = 1, m_EffectiveRange = o.reach + 0.1, m_MovingSpeed = 2.4 },
        m_AttackPower = 1, m_HitStopTime = 0.3, m_BeginNormalizedTime = 0.5, m_EndNormalizedTime = 0.52 },
      m_ChargeAttackSetting = { m_HitBoxData = { type = LD .. "ProjectileData", m_Rect = box(1.5, -0.1, 0.2),
          m_AttackCount = 0, m_EffectiveRange = 2.3, m_MovingSpeed = 3 },
        m_AttackPower = 1, m_HitStopTime = 0.5, m_BeginNormalizedTime = 0.42, m_EndNormalizedTime = 0.44 },
      m_ChargeSetting = { m_AnimationChangingTime = 0.18, m_ChargeFinishTime = o.charge } }
  end,
}

local SHAKE = { type = LD .. "ShakeData", m_DurationTime = 0.24, m_IntervalTime = 0.04, m_Magnitude = 0.006 }
local function enemy(id, hit_points, speed)
  return { type = LD .. "EnemyData", m_Id = id, m_HitPoint = hit_points, m_MovingSpeed = speed,
    m_HitBox = box(0.08, -0.02, 0.06), m_HurtBox = box(0.12, -0.05, 0.1), m_ShakeData = SHAKE }
end

local LANE = { L = "Left", C = "Center", R = "Right" }
--- A team from a string of lanes with gaps: "L.C..R" puts robots of kind `kind` one body length apart.
local function team(pattern, kind)
  local settings = {}
  for i = 1, #pattern do
    local lane = LANE[pattern:sub(i, i)]
    if lane then settings[#settings + 1] = { m_EnemyCharacterIndex = kind or 0, m_LaneId = lane, m_StartPosition = (i - 1) * 1.5 } end
  end
  return { type = LD .. "TeamData", m_LayoutSettings = settings }
end
--- A squad from units { team, "Time" or "Annihilation", seconds }.
local function squad(units)
  local settings = {}
  for i, unit in ipairs(units) do
    settings[i] = { m_UnitData = unit[1], m_DispatchCondition = unit[2] or "Annihilation", m_StartTime = unit[3] or 0 }
  end
  return { type = LD .. "SquadData", m_LayoutSettings = settings }
end
local function platoon(squads)
  local settings = {}
  for i, each in ipairs(squads) do settings[i] = { m_SquadData = each } end
  return { type = LD .. "PlatoonData", m_LayoutSettings = settings }
end
local function tutorial(id) return { type = LD .. "TutorialData", m_TutorialId = id } end

--- One level: { defeats, lives, player, enemies, platoon }.
local function level(o)
  return { m_RuleData = { type = LD .. "RuleData", m_EnemyDefeatCount = o.defeats, m_PlayerDeadCount = o.lives },
    m_PlayerData = o.player, m_EnemyData = o.enemies, m_PlatoonData = o.platoon }
end

local function variation(stage, levels)
  return { type = LD .. "VariationData", m_StageId = stage, m_LevelSettings = levels }
end

--- The waves of a row: `gap` seconds between the teams of a squad, and the squads' lane patterns.
local function waves(gap, patterns, lesson)
  local squads = {}
  for index, list in ipairs(patterns) do
    local units = {}
    if index == 1 and lesson then units[1] = { tutorial(lesson) } end
    for k, pattern in ipairs(list) do
      local kind = pattern:sub(1, 1) == "b" and 1 or 0
      local lanes = kind == 1 and pattern:sub(2) or pattern
      units[#units + 1] = { team(lanes, kind), k == 1 and "Annihilation" or "Time", (k - 1) * gap }
    end
    squads[index] = squad(units)
  end
  return platoon(squads)
end

-- Set by the bot (tests/play/line_defense_balance.lua): the robots never stop coming, each row a little faster and
-- denser; an idle defender holds only the centre lane and loses, an average one clears the first row at level 0 and
-- the last only at its easier levels.
local PATTERNS = {
  { { "C", "L", "R" }, { "L..R", "bC", "R.L" }, { "C.L", "bR", "L.R", "bC" } },
  { { "LCR", "bR", "bL" }, { "L.R.C", "bCL", "R..L" }, { "bLR", "C.R", "bL.C", "R" } },
}

local function row(stage, who, lesson, tuning)
  local levels = {}
  for index, t in ipairs(tuning) do
    levels[index] = level { defeats = t.defeats, lives = t.lives, player = DEFENDERS[who](t),
      enemies = { enemy("Trundlor", t.hp[1], t.pace[1]), enemy("Bunzel", t.hp[2], t.pace[2]) },
      platoon = waves(t.gap, PATTERNS[t.patterns], lesson) }
  end
  return variation(stage, levels)
end

local VARIATIONS = DATA .. "VariationData/VariationData_"
-- Levels in the stored order: VeryEasy, Easy, Normal (the quest's level 0 plays Normal).
assets[VARIATIONS .. "00"] = row("QuestLineDefense01", "Brugo", nil, {
  { defeats = 4, lives = 9, reach = 0.22, slam = 0.9, speed = 1.2, charge = 0.5, hp = { 6, 4 }, pace = { 0.14, 0.2 }, gap = 3, patterns = 1 },
  { defeats = 6, lives = 6, reach = 0.22, slam = 0.9, speed = 1.2, charge = 0.5, hp = { 6, 4 }, pace = { 0.16, 0.24 }, gap = 2.5, patterns = 1 },
  { defeats = 8, lives = 4, reach = 0.22, slam = 0.9, speed = 1.2, charge = 0.5, hp = { 8, 5 }, pace = { 0.18, 0.26 }, gap = 2.2, patterns = 1 },
})
assets[VARIATIONS .. "01"] = row("QuestLineDefense01", "Brugo", nil, {
  { defeats = 10, lives = 8, reach = 0.22, slam = 0.9, speed = 1.2, charge = 0.5, hp = { 6, 4 }, pace = { 0.14, 0.2 }, gap = 3.2, patterns = 1 },
  { defeats = 12, lives = 6, reach = 0.22, slam = 0.9, speed = 1.2, charge = 0.5, hp = { 7, 5 }, pace = { 0.16, 0.23 }, gap = 2.8, patterns = 1 },
  { defeats = 15, lives = 6, reach = 0.22, slam = 0.9, speed = 1.2, charge = 0.6, hp = { 8, 5 }, pace = { 0.18, 0.26 }, gap = 2.4, patterns = 1 },
})
assets[VARIATIONS .. "02"] = row("QuestLineDefense02", "Jexon", nil, {
  { defeats = 12, lives = 8, reach = 1.4, speed = 1.3, charge = 0.5, hp = { 2, 1 }, pace = { 0.18, 0.26 }, gap = 2.6, patterns = 2 },
  { defeats = 15, lives = 6, reach = 1.4, speed = 1.2, charge = 0.6, hp = { 3, 2 }, pace = { 0.2, 0.3 }, gap = 2.2, patterns = 2 },
  { defeats = 24, lives = 3, reach = 1.2, speed = 1.0, charge = 0.7, hp = { 3, 2 }, pace = { 0.3, 0.42 }, gap = 1.5, patterns = 2 },
})

return assets
