-- The jump-hopper climb: its screen, its HUD, the jumper's motions, the clouds, springs and tin toys of its stages,
-- the stage scene over the rooftops, and the level data of the campaign's rows, each stage generated and proved
-- climbable by `_stages`.
local C = require "quest_common._texts"
local clips = require "lib.clips"
local controllers = require "lib.controllers"
local hoops = require "lib.hoops"
local icons = require "lib.icons"
local shapes = require "lib.shapes"
local stages = require "quest_jump_hopper._stages"
local svg = require "lib.svg"
local town = require "lib.town"
local ui = require "lib.ui"
local venue = require "lib.venue"
local theme = require "lib.theme"
local COLOR = theme.color

local T = { REMAINING = 5550, TITLE = 936401, BODY = 936402, FLY_TITLE = 936403, FLY_BODY = 936404, LITTLE = 936405,
  EXPLAIN = 936406, GOAL = 936407 }
local tween = ui.tween
local assets = {}

-- The screen and its HUD -----------------------------------------------------------------------------------------------

assets["Prefabs/Sequence/QuestJumpHopper"] = { type = "Template",
  root = { name = "QuestJumpHopper", components = { { type = "QuestJumpHopper" } } } }

--- A marker on the race bar: a round face of `size` that slides along the track, `y` above its middle.
local function racer(name, figure, color, size, y)
  return ui.node { name, anchor = "left", size = { 520, size }, at = { 60, y },
    components = { { type = "Slider", m_HandleRect = "Area/Handle", m_MinValue = 0, m_MaxValue = 1, m_Value = 0,
      m_Interactable = false } },
    ui.node { "Area", fill = { 0, 0 },
      ui.node { "Handle", size = { size, size },
        ui.image { sprite = "Sprites/UI/chip", sliced = true, color = color, size = { size - 4, size - 4 }, anchor = "center" },
        ui.image { sprite = figure, size = { size * 0.75, size - 4 }, anchor = "center", at = { 0, size / 16 } } } } }
end

local race = ui.node { "Race", anchor = "top", size = { 620, 96 }, at = { 0, -150 },
  components = { { type = "UIQuestJumpHopperProgressBar", m_SliderPlayer = "Player", m_SliderOpponent = "Rival",
    m_RivalData = "ScriptableObjects/Sequence/QuestJumpHopper/RivalData/Dastro" } },
  -- Two lanes to the flag, Dastro's over the player's, so that the two stand apart also where they are level, as at
  -- the start.
  ui.card { "Track", color = "paper", layout = "free", anchor = "center", size = { 620, 94 }, at = { 0, 21 },
    ui.image { "RivalLane", sprite = "Sprites/UI/chip", sliced = true, color = "sand", anchor = "center", size = { 520, 12 },
      at = { 0, 27 } },
    ui.image { "PlayerLane", sprite = "Sprites/UI/chip", sliced = true, color = "sand", anchor = "center", size = { 520, 16 },
      at = { 0, -21 } },
    ui.icon { "Goal", sprite = "flag", size = 48, anchor = "right", at = { -8, 0 } } },
  racer("Rival", "Cast/dastro/figure", "coral", 48, 48),
  racer("Player", "Cast/tavrin/figure", "saffron", 64, 0),
}

local layout = ui.element { "UIQuestJumpHopperLayout", controller = {},
  view = { m_TextHeight = "Height/Value", m_NodeHeight = "Height", m_NodeTimer = "Timer", m_Timer = "Timer",
    m_ProgressBar = "Race", m_NodeAnnounces = "Announces",
    m_Announces = { "Announces/Start", "Announces/Remaining", "Announces/Little" },
    m_ExplainSetting = { m_Node = "Explain", m_TweenGroup = "Explain" } },
  ui.card { "Height", color = "paper", layout = "free", anchor = "top_left", size = { 250, 104 }, at = { 20, -20 },
    ui.label { "Value", text = "0", style = "number", font_size = 60, anchor = "left", size = { 170, 84 }, at = { 14, 0 },
      align = "right" },
    ui.label { "Unit", text = "m", style = "heading", font_size = 40, anchor = "right", size = { 56, 60 }, at = { -10, -6 } } },
  ui.card { "Timer", color = "paper", layout = "free", anchor = "top", size = { 200, 104 }, at = { 82, -20 },
    components = { { type = "UIQuestTimer", m_TextTimer = "Seconds", m_ImageTimer = "Clock/Ring" } },
    ui.node { "Clock", size = 76, anchor = "left", at = { 14, 0 },
      ui.image { sprite = "Sprites/UI/chip", sliced = true, color = "ink", fill = true },
      ui.image { "Ring", sprite = "Sprites/UI/chip", color = "teal", fill = 6, radial = true, value = 1 },
      ui.icon { sprite = "stopwatch", size = 44, anchor = "center", color = "paper" } },
    ui.label { "Seconds", text = "", style = "number", font_size = 54, anchor = "right", size = { 96, 84 }, at = { -10, 0 } } },
  race,
  ui.card { "Explain", color = "paper", layout = "free", anchor = "bottom", size = { 520, 120 }, at = { 0, 170 },
    active = false, components = { tween.group { hides = true } },
    tweens = { tween.pop { from = 0.6, time = 0.3 }, tween.fade { from = 1, to = 0, delay = 3.2, time = 0.4 } },
    ui.icon { "Hand", sprite = "hand", size = 72, anchor = "left", at = { 24, 0 },
      tweens = { tween.move { from = { 24, 0 }, to = { 64, 0 }, time = 0.6, loop = true, yoyo = true } } },
    ui.label { text = T.EXPLAIN, style = "heading", anchor = "right", size = { 360, 80 }, at = { -30, 0 } } },
  ui.node { "Announces", fill = true,
    ui.banner { "Start", class = "UIQuestAnnounce", text = C.START, hold = 0.7, burst = "saffron",
      controller = { m_Texts = { "Content/Label" }, m_SoundType = "Start" } },
    ui.banner { "Remaining", class = "UIQuestAnnounce", text = "", hold = 0.6, at = { 0, 260 }, font_size = 64,
      controller = { m_Texts = { "Content/Label" }, m_SoundType = "None" } },
    ui.banner { "Little", class = "UIQuestAnnounce", text = T.LITTLE, hold = 0.8, burst = "teal", at = { 0, 260 },
      controller = { m_Texts = { "Content/Label" }, m_SoundType = "None" } } },
}
assets["Prefabs/UI/QuestJumpHopper/UIQuestJumpHopperLayout"] = ui.template(layout)

-- The rival climbs slowly at first and hurries near the end.
assets["ScriptableObjects/Sequence/QuestJumpHopper/RivalData/Dastro"] = { type = "QuestJumpHopper::DataModels::RivalData",
  m_Movement = { { 0, 0, 0, 0.6 }, { 0.6, 0.45, 0.9, 0.9 }, { 1, 1, 1.6, 0 } } }

-- The lessons ----------------------------------------------------------------------------------------------------------

local function lesson(figure)
  local parts = { svg.rect(2, 2, 492, 276, 18, "sky") }
  for i, cloud in ipairs { { 90, 220 }, { 300, 160 }, { 150, 90 }, { 380, 50 } } do
    parts[#parts + 1] = svg.ellipse(cloud[1], cloud[2], 62, 18, "paper")
    parts[#parts + 1] = svg.circle(cloud[1] - 20, cloud[2] - 10, 18, "paper", svg.FLAT)
    parts[#parts + 1] = svg.circle(cloud[1] + 16, cloud[2] - 14, 22, "paper", svg.FLAT)
  end
  parts[#parts + 1] = svg.tube("M100 196Q190 60 290 138", "coral", 6)
  parts[#parts + 1] = svg.polygon({ 282, 122, 300, 142, 276, 148 }, "coral")
  parts[#parts + 1] = svg.group { x = 60, y = 150, scale = 1.1, figure }
  parts[#parts + 1] = svg.tube("M330 240H450", "ink", 6)
  parts[#parts + 1] = svg.polygon({ 450, 228, 470, 240, 450, 252 }, "ink")
  parts[#parts + 1] = svg.polygon({ 330, 228, 310, 240, 330, 252 }, "ink")
  parts[#parts + 1] = svg.group { x = 360, y = 180, scale = 1.2, icons.pictures.hand }
  return svg.texture(496, 280, parts)
end
assets["Textures/TutorialImages/quest_jump_hopper"] = lesson(icons.pictures.spring or icons.pictures.cog)
assets["Textures/TutorialImages/quest_jump_hopper_fly"] = lesson(icons.pictures.cog)

--- A cloud of the lessons' pictures, its top at `y`.
local function lesson_cloud(x, y, w)
  return { svg.ellipse(x, y + 12, w, 16, "paper"), svg.circle(x - w / 3, y + 2, w / 3.4, "paper", svg.FLAT),
    svg.circle(x + w / 4, y - 2, w / 2.9, "paper", svg.FLAT) }
end

--- The spring among the clouds: a brass coil between two coral plates, its foot at (`x`, `y`).
local function lesson_spring(x, y)
  return svg.group { x = x, y = y, {
    svg.tube("M-22 -10H22L-22 -22 22 -34 -22 -46 22 -58H-22", "brass", 7),
    svg.rect(-30, -10, 60, 10, 4, "coral"), svg.rect(-28, -68, 56, 10, 4, "coral"),
  } }
end

--- The spring's lesson: a bounce off a cloud rises a little, a spring beside it throws the climber far higher.
local function spring_lesson()
  local parts = { svg.rect(2, 2, 492, 276, 18, "sky"), lesson_cloud(150, 230, 80), lesson_cloud(400, 150, 50) }
  parts[#parts + 1] = svg.tube("M120 214Q120 150 150 150Q180 150 180 200", "coral", 5)
  parts[#parts + 1] = svg.polygon({ 170, 196, 180, 216, 190, 196 }, "coral")
  parts[#parts + 1] = lesson_spring(300, 250)
  parts[#parts + 1] = svg.tube("M300 172V50", "coral", 8)
  parts[#parts + 1] = svg.polygon({ 282, 54, 300, 22, 318, 54 }, "coral")
  return svg.texture(496, 280, parts)
end
assets["Textures/TutorialImages/quest_jump_hopper_spring"] = spring_lesson()

-- The jumper's motions -------------------------------------------------------------------------------------------------

local JUMPER = controllers.character {
  default = "Falling",
  states = { Falling = "Motions/Fall", Rising = "Motions/Jump", Jump = "Motions/Jump", RisingMultipleJump = "Motions/Jump",
    Damage = "Motions/Stumble" },
}
assets["Prefabs/Characters/Animators/QuestJumpHopper/Players/tavrin_animation"] = JUMPER
assets["Prefabs/Characters/Animators/QuestJumpHopper/Players/korrin_animation"] = JUMPER

-- The structures -------------------------------------------------------------------------------------------------------

local MODELS = "Prefabs/QuestJumpHopper/Structures/"
local TEMPLATES = "ScriptableObjects/Sequence/QuestJumpHopper/Templates/"

--- A cloud `width` wide: white puffs on a pale blue bottom, or blue-grey and speckled when it breaks.
local function cloud_mesh(width, breaks)
  local parts, count = {}, math.max(3, math.floor(width / 0.8 + 0.5))
  for i = 0, count - 1 do
    local x = -width / 2 + (i + 0.5) * width / count
    local radius = 0.42 + 0.14 * ((i * 7) % 3) / 2
    parts[#parts + 1] = shapes.sphere { radius = radius, segments = 10, rings = 6 }:scale(1.15, 0.86, 0.8):move(x, 0.08, 0)
  end
  local top = shapes.merge(parts):color(breaks and "#C9D6EA" or COLOR.paper)
  -- A cooler underside, so that the lit top reads as the place to land.
  local under = shapes.box { size = { width, 0.34, 0.84 }, round = 0.16 }:move(0, -0.14, 0)
      :color(breaks and "#A9B8D4" or "#CFE2F6")
  local cloud = top + under
  if breaks then
    local cracks = {}
    for i = 1, 3 do
      cracks[#cracks + 1] = shapes.box { size = { 0.05, 0.3, 0.05 } }:rotate(0, 0, 25 * (i % 2 == 0 and 1 or -1))
          :move(-width / 3 + (i - 1) * width / 3, 0.05, -0.42):color(COLOR.ink)
    end
    cloud = cloud + shapes.merge(cracks)
  end
  return cloud
end

--- It squashes under a landing and springs back.
local SHAKE = clips.tracks { seconds = 0.36, nodes = { Mesh = { scale = {
  { 0, { 1, 1, 1 } }, { 0.07, { 1.06, 0.78, 1.04 }, "out" }, { 0.2, { 0.98, 1.08, 1 } }, { 0.36, { 1, 1, 1 } } } } } }
local DRIFT = clips.tracks { seconds = 3, loop = true, nodes = { Mesh = { position = {
  { 0, { 0, 0, 0 } }, { 1.5, { 0, 0.05, 0 } }, { 3, { 0, 0, 0 } } } } } }
assets["Prefabs/QuestJumpHopper/Animators/cloud_animation"] = controllers.new {
  default = "Idle", states = { Idle = DRIFT, Shake = { clip = SHAKE, next = "Idle", fade = 0.05 } } }

-- A cloud is drawn a little behind the column, so that the climber, drawn larger than his boxes, passes in front of
-- the clouds above him rather than through them.
for name, kind in pairs(stages.CLOUDS) do
  assets[MODELS .. "cloud_" .. name] = { type = "Template", root = { name = "cloud_" .. name,
    components = { { type = "BoxCollider", m_Size = { kind.width, stages.CLOUD_HEIGHT, 1 }, m_IsTrigger = true } },
    children = {
      { name = "Animated", position = { 0, 0, -0.9 }, components = { { type = "Animator", m_Controller = "Prefabs/QuestJumpHopper/Animators/cloud_animation" } },
        children = { cloud_mesh(kind.width, kind.breaks):node { name = "Mesh" },
          { name = "root", position = { 0, stages.CLOUD_HEIGHT / 2, 0 } } } },
    } } }
  assets[TEMPLATES .. "Foothold_" .. name] = { type = "QuestJumpHopper::DataModels::TemplateFootholdData", m_TemplateName = name,
    m_FilePath = MODELS .. "cloud_" .. name, m_Power = kind.power, m_Rect = { 0, stages.CLOUD_HEIGHT / 2, kind.width - 0.8, 0 },
    m_BreakSetting = { m_Enable = kind.breaks or false, m_RespawnTime = 3, m_Durability = 2 } }
end

--- A brass coil on a plate, which springs up when touched.
local function spring_mesh(size)
  local coil = {}
  for i = 0, 4 do
    coil[#coil + 1] = shapes.torus { radius = 0.28, tube = 0.06, segments = 14, sides = 6 }:move(0, 0.12 + i * 0.11, 0)
  end
  return shapes.merge {
    shapes.cylinder { radius = 0.4, height = 0.1, segments = 16 }:move(0, 0.05, 0):color(COLOR.coral),
    shapes.merge(coil):color(COLOR.brass),
    shapes.cylinder { radius = 0.36, height = 0.08, segments = 16 }:move(0, 0.7, 0):color(COLOR.coral),
  }:scale(size or 1)
end
local BOING = clips.tracks { seconds = 0.4, nodes = { Mesh = { scale = {
  { 0, { 1, 1, 1 } }, { 0.08, { 1.1, 0.6, 1.1 }, "out" }, { 0.2, { 0.9, 1.35, 0.9 } }, { 0.4, { 1, 1, 1 } } } } } }
assets[MODELS .. "spring"] = { type = "Template", root = { name = "spring",
  components = { { type = "BoxCollider", m_Center = { 0, 0.4, 0 }, m_Size = { 0.9, 0.8, 1 }, m_IsTrigger = true },
    { type = "ClipPlayer", m_Clip = BOING, m_PlayOnEnable = false } },
  children = { spring_mesh(1.3):node { name = "Mesh" } } } }
assets[TEMPLATES .. "Bumper_spring"] = { type = "QuestJumpHopper::DataModels::TemplateBumperData", m_TemplateName = "spring", m_FilePath = MODELS .. "spring",
  m_Power = stages.SPRING_POWER, m_OffsetJumpPoint = 0.8 }

-- The walking tin toy: the stray robot, with a box to meet. It is drawn larger than its box, as the climber is, so
-- that it stands some half his height.
assets[MODELS .. "walker"] = { type = "Template", root = { name = "walker", scale = { 6, 6, 6 },
  components = { { type = "BoxCollider", m_Center = { 0, 0.09, 0 }, m_Size = { 0.14, 0.17, 0.14 }, m_IsTrigger = true } },
  children = { { name = "Model", template = "Prefabs/Characters/chr_trundlor_l", scale = { 1.7, 1.7, 1.7 } } } } }
assets[TEMPLATES .. "Enemy_walker"] = { type = "QuestJumpHopper::DataModels::TemplateEnemyData", m_TemplateName = "walker", m_FilePath = MODELS .. "walker",
  m_Speed = 1.2 }

-- The goal: a striped ribbon across the column with a brass cog on it.
assets[MODELS .. "goal"] = { type = "Template", root = { name = "goal", children = {
  shapes.merge {
    shapes.box { size = { 10.4, 0.25, 0.1 } }:color(COLOR.coral),
    shapes.box { size = { 10.4, 0.08, 0.12 } }:move(0, 0.2, 0):color(COLOR.saffron),
    shapes.cylinder { radius = 0.55, height = 0.12, segments = 18 }:rotate(90, 0, 0):move(0, 0.9, 0):color(COLOR.brass),
    shapes.cylinder { radius = 0.22, height = 0.14, segments = 12 }:rotate(90, 0, 0):move(0, 0.9, -0.01):color(COLOR.ink),
  }:node { name = "Ribbon", shadow = false } } } }
assets[TEMPLATES .. "Ornament_goal"] = { type = "QuestJumpHopper::DataModels::TemplateOrnamentData", m_TemplateName = "goal", m_FilePath = MODELS .. "goal" }

assets["ScriptableObjects/Sequence/QuestJumpHopper/TemplateList/Jumper"] = { type = "QuestJumpHopper::DataModels::TemplateList",
  m_TemplateGroupSettings = {
    { m_GroupName = "Clouds", m_Templates = { TEMPLATES .. "Foothold_wide", TEMPLATES .. "Foothold_large",
      TEMPLATES .. "Foothold_medium", TEMPLATES .. "Foothold_small", TEMPLATES .. "Foothold_thin" } },
    { m_GroupName = "Springs", m_Templates = { TEMPLATES .. "Bumper_spring" } },
    { m_GroupName = "Ornaments", m_Templates = { TEMPLATES .. "Ornament_goal" } },
    { m_GroupName = "Riders", m_Locatable = false, m_Templates = { TEMPLATES .. "Enemy_walker" } },
  } }


-- The flyer's things: grey storm clouds that slow, rings that speed up, dash rings that fling, tin fliers that knock
-- dizzy, laser turrets whose beam slows, and fake springs that push aside.
assets[MODELS .. "storm"] = { type = "Template", root = { name = "storm",
  components = { { type = "BoxCollider", m_Size = { 2, 0.8, 1 }, m_IsTrigger = true } },
  children = { { name = "Animated", components = { { type = "Animator", m_Controller = "Prefabs/QuestJumpHopper/Animators/cloud_animation" } },
    children = { cloud_mesh(2.2, false):scale(1, 1.4, 1):color("#9AA3BD"):node { name = "Mesh" } } } } } }
assets[TEMPLATES .. "Obstacle_storm"] = { type = "QuestJumpHopper::DataModels::TemplateObstacleData", m_TemplateName = "storm",
  m_FilePath = MODELS .. "storm", m_DecreaseSpeed = stages.FLYER.cloud }

--- A hoop drawn larger than its sphere, as Korrin is drawn larger than his boxes, so that he fits through it.
local function hoop_model(name, radius, color, arrow)
  return { type = "Template", root = { name = name,
    components = { { type = "SphereCollider", m_Radius = radius * 0.8, m_IsTrigger = true } },
    children = { hoops.hoop { radius = radius * 1.4, color = color, band = COLOR.paper, streamers = { COLOR.coral, COLOR.teal,
      COLOR.saffron }, arrow = arrow, detail = 0 }:node { name = "Hoop", material = "Materials/Hoop", shadow = false } } } }
end
assets[MODELS .. "ring"] = hoop_model("ring", 0.45, COLOR.brass)
assets[TEMPLATES .. "Ring_ring"] = { type = "QuestJumpHopper::DataModels::TemplateRingData", m_TemplateName = "ring",
  m_FilePath = MODELS .. "ring", m_IncreasingSpeed = stages.FLYER.ring }
assets[MODELS .. "dash"] = hoop_model("dash", 0.8, COLOR.saffron, COLOR.coral)
assets[TEMPLATES .. "AirDashRing_dash"] = { type = "QuestJumpHopper::DataModels::TemplateAirDashRingData",
  m_TemplateName = "dash", m_FilePath = MODELS .. "dash", m_Power = 7, m_OffsetJumpPoint = 0.9, m_RigidTime = 0.7 }

assets[MODELS .. "flier"] = { type = "Template", root = { name = "flier", scale = { 9, 9, 9 },
  components = { { type = "SphereCollider", m_Radius = 0.06, m_IsTrigger = true } },
  children = { { name = "Model", template = "Prefabs/Objects/o_flitvane" } } } }
assets[TEMPLATES .. "FlyingEnemy_flier"] = { type = "QuestJumpHopper::DataModels::TemplateFlyingEnemyData",
  m_TemplateName = "flier", m_FilePath = MODELS .. "flier", m_Speed = 1.6 }

-- The turret: a brass ball on a plate; its muzzle holds the beam, a box 0.14 long that the laser stretches.
assets[MODELS .. "turret"] = { type = "Template", root = { name = "dracin_laserturret",
  components = { { type = "SphereCollider", m_Radius = 0.45, m_IsTrigger = true } },
  children = {
    shapes.merge {
      shapes.sphere { radius = 0.42, segments = 14, rings = 8 }:color(COLOR.brass),
      shapes.cylinder { radius = 0.12, height = 0.4, segments = 10 }:rotate(90, 0, 0):move(0, 0, 0.4):color(COLOR.ink),
      shapes.disc { radius = 0.14, segments = 10 }:move(0, 0, 0.61):color(COLOR.coral):unshaded(),
    }:node { name = "Body" },
    { name = "eff_muzzle", active = false, position = { 0, 0, 0.6 }, children = {
      { name = "laser_effect", active = false,
        components = { { type = "BoxCollider", m_Center = { 0, 0, 0.07 }, m_Size = { 0.18, 0.18, 0.14 }, m_IsTrigger = true } },
        children = { shapes.box { size = { 0.12, 0.12, 0.14 } }:move(0, 0, 0.07):color(COLOR.coral):unshaded()
          :node { name = "Beam", shadow = false } } } } },
  } } }
assets[TEMPLATES .. "Laser_turret"] = { type = "QuestJumpHopper::DataModels::TemplateLaserData", m_TemplateName = "turret",
  m_FilePath = MODELS .. "turret", m_DecreaseSpeed = stages.FLYER.beam }

-- The fake spring: a tin bumper that pushes the flyer aside.
assets[MODELS .. "bumper"] = { type = "Template", root = { name = "bumper",
  components = { { type = "BoxCollider", m_Center = { 0, 0.3, 0 }, m_Size = { 1.1, 0.6, 1 }, m_IsTrigger = true },
    { type = "ClipPlayer", m_Clip = BOING, m_PlayOnEnable = false } },
  children = { shapes.merge { spring_mesh(), shapes.cylinder { radius = 0.5, height = 0.1, segments = 16 }:move(0, 0.75, 0)
    :color(COLOR.teal) }:node { name = "Mesh" } } } }
assets[TEMPLATES .. "ObstacleBumper_bumper"] = { type = "QuestJumpHopper::DataModels::TemplateObstacleBumperData",
  m_TemplateName = "bumper", m_FilePath = MODELS .. "bumper", m_Power = 6, m_OffsetJumpPoint = 0.6 }

assets["ScriptableObjects/Sequence/QuestJumpHopper/TemplateList/Flyer"] = { type = "QuestJumpHopper::DataModels::TemplateList",
  m_TemplateGroupSettings = {
    { m_GroupName = "Hindrances", m_Templates = { TEMPLATES .. "Obstacle_storm", TEMPLATES .. "ObstacleBumper_bumper",
      TEMPLATES .. "Laser_turret", TEMPLATES .. "FlyingEnemy_flier" } },
    { m_GroupName = "Rings", m_Templates = { TEMPLATES .. "Ring_ring", TEMPLATES .. "AirDashRing_dash" } },
    { m_GroupName = "Ornaments", m_Templates = { TEMPLATES .. "Ornament_goal" } },
  } }

-- The stage scene ------------------------------------------------------------------------------------------------------

local STAGE_TOP = 130

--- Rooftops along the bottom, a clock tower and a taller street behind the column, the harbour and its hills beyond,
--- kites and clouds all the way up, and bunting poles at the column's sides.
local function skyline(seed)
  local roll = town.dice(seed)
  local near, far, sky = {}, {}, {}
  near[#near + 1] = town.street { length = 60, height = 4.2, seed = seed }:move(0, -3, -6)
  near[#near + 1] = town.street { length = 80, height = 6, seed = seed + 1 }:move(0, -3, -14)
  far[#far + 1] = town.clock_tower { height = 28 }:move(0, -3, -22)
  far[#far + 1] = town.lighthouse { height = 20 }:move(-20, -3, -30)
  far[#far + 1] = town.street { length = 56, height = 11, seed = seed + 2 }:move(0, -3, -40)
  -- The harbour beyond the town, with sails on it, and the hills round it, far enough back that the climber rises past
  -- their tops only slowly: they keep the lower part of the picture green and blue through most of a climb.
  local hills = { shapes.quad { size = { 420, 170 } }:flat():move(0, -3.5, -125):color("#3AAFD0") }
  for i = 1, 6 do
    local sail = shapes.polygon { { 0, 0 }, { 2.2, 0 }, { 0, 4.2 } }:color(COLOR.paper)
        + shapes.box { size = { 3.4, 0.8, 1.2 } }:move(0.9, -0.4, 0):color(i % 2 == 0 and COLOR.coral or COLOR.saffron)
    hills[#hills + 1] = sail:scale(2):move(roll(-70, 70), -2.5, -60 - roll(0, 90))
  end
  for i = -3, 3 do
    local width, height = roll(34, 48), roll(36, 64)
    hills[#hills + 1] = shapes.sphere { radius = 1, bottom = 0, segments = 14, rings = 5 }:scale(width, height, 12)
        :move(i * 30 + roll(-6, 6), -4, -170 - roll(0, 30)):color(shapes.mix("#8CCB7A", COLOR.turf, roll()))
    if i % 2 ~= 0 then
      hills[#hills + 1] = town.street { length = width * 0.5, height = 5, seed = seed + 10 + i }
          :move(i * 30, height * 0.55 - 4, -150 - roll(0, 10))
    end
  end
  for i = 1, 26 do
    local y = i * STAGE_TOP / 26
    sky[#sky + 1] = town.cloud(roll(6, 12), roll):move(roll(-24, 24), y, -40 - roll(0, 20))
  end
  -- Balloons and kites from the festival drift beside the column all the way up.
  local festival = {}
  local BALLOONS = { COLOR.coral, COLOR.saffron, COLOR.teal, COLOR.plum, COLOR.sky }
  for i = 1, 22 do
    local y, side = 6 + i * (STAGE_TOP - 6) / 22, i % 2 == 0 and 1 or -1
    local x, z = side * roll(3, 7), -roll(9, 16)
    if i % 3 == 0 then
      local kite = shapes.polygon { { 0, 0.9 }, { 0.6, 0 }, { 0, -1.1 }, { -0.6, 0 } }:color(BALLOONS[1 + i % #BALLOONS])
      local tail = {}
      for k = 1, 4 do tail[#tail + 1] = shapes.box { size = { 0.22, 0.12, 0.02 } }:rotate(0, 0, 35 * (k % 2 == 0 and 1 or -1))
          :move(0.1 * (k % 2), -1.1 - k * 0.35, 0):color(COLOR.paper) end
      festival[#festival + 1] = (kite + shapes.merge(tail)):rotate(0, 0, side * 15):move(x, y, z)
    else
      local color = BALLOONS[1 + i % #BALLOONS]
      festival[#festival + 1] = shapes.merge {
        shapes.sphere { radius = 1.1, segments = 12, rings = 8 }:scale(1, 1.15, 1):color(color),
        shapes.box { size = { 0.18, 1.3, 0.18 } }:move(0, 1.15, 0):color(COLOR.paper),
        shapes.cylinder { radius = 0.05, height = 0.9, segments = 4 }:move(0, -1.6, 0):color(COLOR.ink),
        shapes.box { size = { 0.5, 0.4, 0.5 }, round = 0.06 }:move(0, -2.2, 0):color(COLOR.brass),
      }:move(x, y, z)
    end
  end
  local poles = {}
  for _, x in ipairs { -5.2, 5.2 } do
    poles[#poles + 1] = shapes.cylinder { radius = 0.12, height = STAGE_TOP, segments = 8 }:move(x, STAGE_TOP / 2 - 3, -1.5)
        :color(COLOR.brass)
  end
  local bunting = {}
  for y = 8, STAGE_TOP, 12 do
    bunting[#bunting + 1] = venue.bunting { from = { -5.2, y, -1.5 }, to = { 5.2, y, -1.5 }, size = 0.9 }
  end
  return {
    shapes.merge(near):look { shadow = false }:scenery { name = "Rooftops", cell = 20 },
    shapes.merge(far):look { material = "Materials/Town", shadow = false }:scenery { name = "Tower", cell = 60 },
    shapes.merge(hills):look { shadow = false }:scenery { name = "Hills", cell = false },
    shapes.merge(sky):look { material = "Materials/Cloud", shadow = false }:scenery { name = "SkyClouds", cell = 200 },
    shapes.merge(festival):look { shadow = false }:scenery { name = "Festival", cell = 40 },
    shapes.merge(poles):look { shadow = false }:scenery { name = "Poles", cell = 200 },
    shapes.merge(bunting):look { shadow = false }:scenery { name = "Bunting", cell = 200 },
  }
end

local CAMERA = "ScriptableObjects/Sequence/QuestJumpHopper/CameraData/Climb"
local FOLLOW = { m_FrontDistance = 1, m_ZoomDistance = 0, m_AtOffset = { 0, 2.4, 0 }, m_PositionOffset = { 0, 2.4, 0 },
  m_PositionAngle = { 0, 180, 0 }, m_Fovy = 60, m_NearClip = 0.5, m_FarClip = 400 }
local function follow(back, extra)
  local record = { m_BackDistance = back }
  for key, value in pairs(FOLLOW) do record[key] = value end
  for key, value in pairs(extra or {}) do record[key] = value end
  return record
end
assets[CAMERA] = { type = "QuestJumpHopper::DataModels::CameraData",
  m_StartCameraData2 = { m_Position = { -5, 0.8, 9 }, m_At = { 0, 3.5, 0 }, m_Fov = 55, m_NearClip = 0.5, m_FarClip = 400,
    m_Duration = 0.6, m_InterpolateTime = 0.7 },
  m_StartCameraData3 = follow(11, { m_AtOffset = { 0, 1.6, 0 }, m_PositionOffset = { 0, 1.2, 0 }, m_Duration = 0.4,
    m_InterpolateTime = 0.8 }),
  m_PlayCameraData = follow(17.5, { m_FollowAboveDistance = 1.5, m_FollowBelowDistance = 3.5 }),
}

--- The column stands some ten times an arena's size, so its haze begins and ends farther off than an arena's, and
--- the hills keep their colours.
local HAZE = { fogStart = 60, fogEnd = 520 }

local function stage_scene(name, seed, sky)
  sky = sky or {}
  sky.atmosphere = HAZE
  return { type = "Template", root = { name = name,
    components = { { type = "QuestJumpHopper::Stage::StageRoot", m_CameraData = CAMERA } },
    children = {
      { name = "Scenery", children = skyline(seed) },
      venue.sky(sky),
    } } }
end

-- Level data -----------------------------------------------------------------------------------------------------------

local DATA = "ScriptableObjects/Sequence/QuestJumpHopper/"
local M = stages.JUMPER
assets[DATA .. "PlayerData/Tavrin"] = { type = "JumpHopperPlayerData", m_Id = "Tavrin",
  m_StatusSetting = { m_DamageTime = 1.2, m_InvincibleTime = 2.5 },
  m_MovementSetting = { m_JumpPower = M.jump_power, m_DownSpeed = M.down_speed, m_HorizontalSpeed = M.horizontal_speed,
    m_UpResistance = M.up_resistance, m_HorizontalResistance = M.horizontal_resistance },
  m_CollisionSetting = { m_FootCollision = { 0, 0.08, 0.6, 0.16 }, m_BodyCollision = { 0, 0.75, 0.8, 1.1 } },
  m_ViewSetting = { m_TrailTime = 0.5, m_TrailHeight = 0.08, m_MultiJumpEffectHeight = 0.1, m_ModelScale = 2 },
  -- Full steering at a slide of about a fifth of the screen's width: a thumb's easy reach on a phone, and a calm
  -- stroke of the mouse rather than a twitch.
  m_InputSetting = { m_DeadZone = 10, m_MinSlideDistance = 10, m_MaxSlideDistance = 140 },
  m_SoundSetting = { m_VoiceOnCloudRate = 0.25 } }
assets[DATA .. "ProductionData/Climb"] = { type = "QuestJumpHopper::DataModels::ProductionData", m_TimeToStart = 0.8 }
assets[DATA .. "ExplainData/Climb"] = { type = "QuestJumpHopper::DataModels::ExplainData", m_TimeToShowFromStart = 2.5 }

--- One stage of a row's level: its clouds, riders and springs from the generator.
local function stage_data(o)
  local clouds, springs = stages.generate(o)
  local footholds, bumpers = {}, {}
  for _, cloud in ipairs(clouds) do
    local record = { m_Template = TEMPLATES .. "Foothold_" .. cloud.kind, m_Position = { cloud.x, cloud.y, 0 } }
    if cloud.enemy then
      record.m_EnableEnemy = true
      record.m_EnemyData = { m_Template = TEMPLATES .. "Enemy_walker", m_StartDirection = cloud.enemy,
        m_SpeedFactor = o.enemy_speed or 1 }
    end
    footholds[#footholds + 1] = record
  end
  for _, spring in ipairs(springs) do
    bumpers[#bumpers + 1] = { m_Template = TEMPLATES .. "Bumper_spring", m_Position = { spring.x, spring.y, 0 } }
  end
  -- The clouds lie within the generator's wall; the climber stops 0.4 short of it on each side, so that he stays
  -- wholly in the portrait frame when he is steered against the edge.
  return { type = "QuestJumpHopper::DataModels::StageData",
    m_StageSetting = { m_LaunchPower = 15, m_StartPosition = { 0, 1.6 }, m_GoalHeight = o.goal, m_StageWidthOffset = 3.5,
      m_StageWallWidth = o.wall - 0.8, m_StageWallPower = 0 },
    m_ViewSetting = { m_HeightScale = 10 },
    m_FootholdData = footholds, m_BumperData = bumpers,
    m_OrnamentData = { { m_Template = TEMPLATES .. "Ornament_goal", m_Position = { 0, o.goal + 0.2, -0.6 } } } }
end

local F = stages.FLYER
assets[DATA .. "PlayerData/Korrin"] = { type = "VerticalScrollingPlayerData", m_Id = "Korrin",
  m_RisingRotation = { -12, 180, 0 },
  m_StatusSetting = { m_DamageTime = 1.0, m_InvincibleTime = 2.0 },
  m_MovementSetting = { m_HorizontalSpeed = F.horizontal_speed, m_BaseSpeedMax = F.base_max, m_BaseSpeedMin = F.base_min,
    m_BumperSpeedResistance = 0.03 },
  m_CollisionSetting = { m_BodyCollision = { 0, 0.75, 0.8, 1.2 } },
  m_ViewSetting = { m_TrailTime = 0.6, m_TrailHeight = 0.08, m_MultiJumpEffectHeight = 0.7, m_ModelScale = 1.8,
    m_NeckSetting = { m_RotationX = -20 }, m_RotateSetting = { m_MaxRotation = { 0, 0, 14 } },
    m_ShakeSetting = { m_DurationTime = 0.5, m_IntervalTime = 0.05, m_Magnitude = 0.03, m_HitStop = 0.25 } },
  m_InputSetting = { m_DeadZone = 0.15, m_BreakZone = 0.8 } }

--- A flight of a row's level, from the planner.
local function flight_data(o)
  local records = { m_ObstacleData = {}, m_RingData = {}, m_FlyingEnemyData = {}, m_AirDashRingData = {}, m_LaserData = {},
    m_ObstacleBumperData = {} }
  for _, item in ipairs(stages.flight_plan(o)) do
    local at = { item.x, item.y, 0 }
    if item.kind == "obstacle" then
      table.insert(records.m_ObstacleData, { m_Template = TEMPLATES .. "Obstacle_storm", m_Position = at })
    elseif item.kind == "ring" then
      table.insert(records.m_RingData, { m_Template = TEMPLATES .. "Ring_ring", m_Position = at })
    elseif item.kind == "enemy" then
      table.insert(records.m_FlyingEnemyData, { m_Template = TEMPLATES .. "FlyingEnemy_flier", m_Position = at,
        m_TargetPosition = item.target, m_SpeedFactor = o.enemy_speed or 1 })
    elseif item.kind == "dash" then
      table.insert(records.m_AirDashRingData, { m_Template = TEMPLATES .. "AirDashRing_dash", m_Position = at,
        m_AdditionalSpeed = 0.3 })
    elseif item.kind == "laser" then
      table.insert(records.m_LaserData, { m_Template = TEMPLATES .. "Laser_turret", m_Position = at, m_TargetPosition = item.target })
    elseif item.kind == "bumper" then
      table.insert(records.m_ObstacleBumperData, { m_Template = TEMPLATES .. "ObstacleBumper_bumper", m_Position = at,
        m_Rotation = item.rotation, m_DecreaseSpeed = 0.4 })
    end
  end
  local stage = { type = "QuestJumpHopper::DataModels::StageData",
    m_StageSetting = { m_LaunchPower = 15, m_StartPosition = { 0, 1.6 }, m_GoalHeight = o.goal, m_StageWidthOffset = 3.5,
      m_StageWallWidth = o.wall, m_StageWallPower = 2.5 },
    m_ViewSetting = { m_HeightScale = 10 },
    m_OrnamentData = { { m_Template = TEMPLATES .. "Ornament_goal", m_Position = { 0, o.goal + 0.2, -0.6 } } } }
  for key, list in pairs(records) do stage[key] = list end
  return stage
end

--- A row: { goal, { level 0, 1, 2 } with limit and the generator's options }. Level 1 and 2 are easier.
local function variation(number, row)
  local settings = {}
  for level, options in ipairs(row.levels) do
    local address = ("%sStageData/Row%02d_%d"):format(DATA, number, level - 1)
    local generate = { seed = number * 10 + level, goal = row.goal, wall = 10 }
    for key, value in pairs(options) do generate[key] = value end
    assets[address] = row.flight and flight_data(generate) or stage_data(generate)
    settings[level] = { m_LimitTime = options.limit, m_StageData = address, m_ProductionData = DATA .. "ProductionData/Climb",
      m_PlayerData = DATA .. (row.flight and "PlayerData/Korrin" or "PlayerData/Tavrin") }
  end
  assets[("%sVariationData/VariationData_%02d"):format(DATA, number)] = { type = "QuestJumpHopper::DataModels::VariationData",
    m_StageId = row.flight and "QuestJumpHopper02" or "QuestJumpHopper01", m_ExplainData = DATA .. "ExplainData/Climb",
    m_TemplateList = DATA .. (row.flight and "TemplateList/Flyer" or "TemplateList/Jumper"), m_LevelSettings = settings }
end

local ALL = { "large", "medium", "small" }
local ROWS = {
  [0] = { goal = 30, levels = { { limit = 60, gap = { 2.0, 2.6 }, kinds = { "large" } },
    { limit = 90, gap = { 2.0, 2.4 }, kinds = { "large" } }, { limit = -1, gap = { 1.8, 2.2 }, kinds = { "large" } } } },
  [1] = { goal = 50, levels = {
    { limit = 40, gap = { 2.2, 3.0 }, kinds = { "large", "medium" }, enemies = 0.1, springs = 9 },
    { limit = 50, gap = { 2.0, 2.8 }, kinds = { "large", "medium" }, enemies = 0.05, springs = 7 },
    { limit = 65, gap = { 2.0, 2.6 }, kinds = { "large" }, springs = 6 } } },
  [2] = { goal = 80, flight = true, levels = {
    { limit = 40, band = 3.2, way = 3.0, mix = { clouds = 4, rings = 3, enemy = 2, dash = 1, laser = 2, bumper = 1 } },
    { limit = 50, band = 3.8, way = 3.2, mix = { clouds = 3, rings = 3, enemy = 1, dash = 1, laser = 1, bumper = 1 } },
    { limit = 62, band = 4.5, way = 3.8, mix = { clouds = 3, rings = 3, enemy = 1, dash = 1, laser = 1 } } } },
  [3] = { goal = 90, levels = {
    { limit = 31, gap = { 3.6, 4.3 }, kinds = ALL, thin = 0.2, enemies = 0.25, enemy_speed = 1.3, springs = 8, steps = 1 },
    { limit = 66, gap = { 2.8, 3.5 }, kinds = ALL, thin = 0.15, enemies = 0.15, springs = 7, steps = 0.5 },
    { limit = 85, gap = { 2.2, 2.9 }, kinds = { "large", "medium" }, thin = 0.1, enemies = 0.1, springs = 6 } } },
}
for number = 0, 3 do variation(number, ROWS[number]) end

assets["Scenes/QuestJumpHopper01"] = stage_scene("QuestJumpHopper01", 11, nil)
assets["Scenes/QuestJumpHopper02"] = stage_scene("QuestJumpHopper02", 23,
  { sun = { 30, 60, 0 }, light = "#FFD9B0", shade = "#6B5A8A" })

return assets
