-- The clay-shooting tuning and the files of its stages. Lengths are world units (ten metres), angles degrees, times
-- seconds; gravity is a tenth of the real one in these units. Scores are points: a pink clay is one, and a hit in its
-- first moments is worth up to one more.
local range = require "shotrn._range"

local assets = {}

--- The abilities of those who can shoot clays, from their rows of characterParameter.csv: the shot's motion, the
--- gauge that a hit fills, the special's length, the reload and the sight's size.
local SHOOTERS = {
  { 1, 70, 70, 70, 70, 70 },   -- Tavrin: even
  { 5, 55, 60, 90, 60, 95 },   -- Gravon: a broad sight, slow hands
  { 6, 80, 85, 55, 80, 60 },   -- Jexon: quick and keen
  { 7, 90, 75, 65, 85, 75 },   -- Dastro, the rival
  { 13, 95, 90, 85, 95, 80 },  -- Mordax
  { 24, 60, 95, 100, 55, 100 }, -- Ostrel, the guardian
}
local rows = {}
for index, row in ipairs(SHOOTERS) do
  local id, speed, dash, jump, technique, power = table.unpack(row)
  rows[index] = { charId = id, AbilitySpeed = speed, AbilityDash = dash, AbilityJump = jump, AbilityTechnique = technique,
    AbilityPower = power }
end

local function camera(o)
  return { generalParameter = { FrontDistance = o.front or 0, BackDistance = o.back, AtOffset = o.at or { 0, 0, 0 },
    PositionOffset = o.offset or { 0, 0, 0 }, PositionAngle = o.angle or { 0, 0, 0 }, Fovy = o.fovy or 46, NearClip = 0.02,
    FarClip = 1000, InterpolateTime = 0 }, interpolateTime = o.blend, waitTime = o.wait }
end

--- Even pace over the flight, easing a little at the top of its arc.
local PACE = { { 0, 1 }, { 0.5, 0.8 }, { 1, 1 } }
--- The swerve grows as the clay tires.
local SWERVE = { { 0, 0, 0, 0 }, { 1, 1, 2, 0 } }

assets["Parameter/Shotrn/ShotrnParameter"] = { type = "Json", value = {
  playerParameter = {
    m_CharacterParameterArray = rows,
    m_ShotMotionMinMaxValue = { min = 0.9, max = 1.6 },
    m_SpecialGaugeIncrementBonusMinMaxValue = { min = 0, max = 2 },
    m_SpecialGaugeTimeBonusMinMaxValue = { min = 0, max = 1.5 },
    m_ReloadMotionMinMaxValue = { min = 0.8, max = 1.5 },
    m_HitBoxMinMaxValue = { min = 0, max = 0.35 },
    baseHitBoxScale = 1,
    maxShotGunRange = 5,
    baseSpecialIncrementAmount = 3,
    baseSpecialSpecialTime = 0.6,
    rifleShotShakeMagnitude = 0.004,
    rifleShotShakeTime = 0.1,
    rifleShotShakeMagnitudeAtUI = 2,
    rifleShotShakeMagnitudeOffsetXAtUIMinMaxValue = { min = -0.5, max = 0.5 },
    rifleShotShakeMagnitudeOffsetYAtUIMinMaxValue = { min = 0, max = 1 },
    rifleShotShakeTimeAtUI = 0.1,
  },
  -- A drag moves the sight with the finger: 300 pixels turn it 25 degrees, as far as 40 degrees either side and 30 up,
  -- where the camera, which circles the shooter as the sight rises, is still above the stand's floor.
  playerInputParameter = { inverseInputHorizontal = true, inverseInputVertical = false, rotRateHorizontal = 5, rotRateVertical = 5,
    minXAngle = -40, maxXAngle = 40, minYAngle = -30, maxYAngle = 6 },
  earlyShotBonusParameter = { earlyShotBonusInfos = {
    { targetType = "ClayPink", timeRangeMin = 0.55, timeRangeMax = 1.3, bonusMax = 1 },
    { targetType = "ClayGreen", timeRangeMin = 0.55, timeRangeMax = 1.3, bonusMax = 2 },
    { targetType = "ClayBlue", timeRangeMin = 0.55, timeRangeMax = 1.3, bonusMax = 3 },
    { targetType = "ClayBlack", timeRangeMin = 0, timeRangeMax = 0, bonusMax = 0 },
    { targetType = "Flitvane", timeRangeMin = 0.7, timeRangeMax = 1.5, bonusMax = 1 },
    { targetType = "UFO", timeRangeMin = 0, timeRangeMax = 0.01, bonusMax = 3 },
  } },
  -- The special's five fan out from the middle arm, high and wide.
  clayRandomParameterAtSpecialTime = { accelerationAnimationCurve = PACE, speed = { min = 1.1, max = 1.25 },
    verticalAngle = { min = 50, max = 62 }, horizontalAngle = { min = -34, max = 34 }, distance = { min = 2.8, max = 3.8 },
    curveChangeRateAnimationCurve = SWERVE, curve = { min = -0.2, max = 0.2 } },
  cameraParameter = {
    -- The opening sweeps from the shooter's front round to the range behind it, keeping the shooter in the frame, and
    -- ends near and low behind him and to his right, large, where his right arm and the ready rifle beside his cap show.
    preStartParameter = camera { front = 0.05, back = 0.7, at = { 0, 0.1, 0 }, offset = { 0, 0.12, 0 }, angle = { 4, 110, 0 }, fovy = 40, blend = 2.2 },
    preStartParameter2 = camera { front = 0.2, back = 0.42, at = { 0.06, 0.11, 0 }, offset = { 0, 0.15, 0 }, angle = { 0, -55, 0 }, fovy = 54, wait = 0.4 },
    -- Over the shooter's right shoulder, from behind and above it, so that his head stays low in the lower left corner,
    -- half past the edge, with the rifle and his hand on its grip beside it; the line of sight meets the one of the
    -- view that stood nearer over his head some twenty metres out, so the clays and the raised sight's sky stand where
    -- they stood. The eye stays above the stand's floor at the highest aim.
    playParameter = camera { front = 3, back = 0.4, at = { -0.0138, 0.0567, 0 }, offset = { 0.095, 0.25, 0 }, fovy = 46 },
    spBeginParameter = camera { front = 0.05, back = 0.3, at = { 0, 0.11, 0 }, offset = { 0, 0.11, 0 }, angle = { -6, 160, 0 }, fovy = 38, blend = 0.9 },
    -- The special's second look comes round to his right front, the side his face is turned to along the stock.
    spEndParameter = camera { front = 0.4, back = 0.36, at = { 0, 0.12, 0 }, offset = { 0, 0.08, 0 }, angle = { -12, 150, 0 }, fovy = 44, wait = 0.7 },
  },
  shotrnClayInjectionMachineParameter = { clayInjectionMachineInitialPos = { 0, 0, range.TRAP_Z }, clayBaseHorizontalAngle = 180,
    injectionHorizontalLengthMinMax = { min = -0.22, max = 0.22 }, noticeRenderLength = 0.12 },
  uiParameter = { inputNaviPosition = { 0, 470 }, lerpSpeed = 3, markSpriteScale = 25 },
  -- The shared streak is cut for a runner, its two lines a body's width apart; behind a clay they run a third as far
  -- apart, close beside it, as wide as its one band was.
  trailParameter = { TrailName = "ITEMWHITE", TrailFadeoutTime = 0.35, TrailVertexDistance = 0.004, TrailWidthScale = 1.2 / 3 },
  comboParameter = { m_ComboRewardTable = { 0, 1, 2, 4 }, m_ComboMaxValue = 6 },
} }

--- A stage: its rule, its clays and its pace, from the first clay stage to the last. Every `levels[1]` clays the clays
--- fly `levels[2]` quicker and the wait between volleys shortens by `quicken` seconds.
local function stage(o)
  return { type = "Json", value = {
    clayRandomParameter = { accelerationAnimationCurve = PACE, speed = o.speed, verticalAngle = o.elevation,
      horizontalAngle = o.across, distance = o.distance, curveChangeRateAnimationCurve = SWERVE, curve = o.curve },
    gameLogicParameter = { gameRule = o.rule, forceExtra = o.extra or false, forceSpawnFlitvane = o.robots or false,
      noticeRenderTime = o.notice, claySpeedLevelUpEveryNum = o.levels[1], clayLevelSpeedIncrementAmount = o.levels[2],
      clayShotInterval = o.interval, clayShotIntervalLevelUpEveryNum = o.levels[1],
      clayShotIntervalDecrementAmount = o.quicken or 0.1,
      clayDelayLevelUpEveryNum = o.levels[1], baseShootDelay = o.spacing or 0.3, clayLevelShootDelayDecrementAmount = 0.02,
      gravityScale = 0.98, gameEndTime = o.seconds },
    extraParameter = o.colours or {},
    ufoParameter = o.ufo or {},
  } }
end

local function efficacy(weight, count) return { m_EffectiveCount = count or 0, m_Unchoiceable = false, m_Probabillity = weight } end
local function path(kind, speed)
  return { pathType = kind, speed = speed, backHomeSpeed = 1.2, spawnStartPos = { 0.9, 2.4, 1.2 }, spawnEndPos = { 0.9, 0.75, 1.4 },
    ufoSpawnPeformTime = 2 }
end

local STAGES = {
  -- The first: one clay at a time, slow and low, rising through the sight at rest into the town below the clock tower
  -- and staying in it some 0.6 s, a human's reaction and more, with the arrow shown long and a breath between them, so
  -- that a new hand who only lifts a finger while a clay is in the sight breaks it; every third clay comes a little
  -- quicker.
  [1] = { rule = "Single", seconds = 60, notice = 1.1, interval = 2.4, quicken = 0.1, levels = { 3, 0.03 },
    speed = { min = 0.42, max = 0.46 }, elevation = { min = 12, max = 18 }, across = { min = -6, max = 6 },
    distance = { min = 3.0, max = 3.6 }, curve = { min = -0.04, max = 0.04 } },
  -- Pairs of stray tin toys, flapping across on their rotors.
  [2] = { rule = "Double", robots = true, seconds = 60, notice = 0.9, interval = 1.6, levels = { 6, 0.04 },
    speed = { min = 1.0, max = 1.15 }, elevation = { min = 46, max = 58 }, across = { min = -24, max = 24 },
    distance = { min = 3.2, max = 4.2 }, curve = { min = -0.2, max = 0.2 } },
  -- Three in a row, quick, for the rival.
  [3] = { rule = "Triple", seconds = 75, notice = 0.7, interval = 1.4, spacing = 0.35, levels = { 9, 0.04 },
    speed = { min = 1.15, max = 1.3 }, elevation = { min = 46, max = 58 }, across = { min = -26, max = 26 },
    distance = { min = 3.4, max = 4.4 }, curve = { min = -0.25, max = 0.25 } },
  -- Extra: four colours, black ones to leave alone, and the UFO with its power-ups. The pairs come at the Triple
  -- stage's pace but with less rest between them, and quicken every other pair to the fastest of all, so that a quick
  -- hand breaks many more clays than a slow one. Black clays are common and cost less, so that a careful hand gains
  -- steadily by leaving them, and the score power-up adds a smaller share, so that luck with the UFO decides less.
  [4] = { rule = "Double", extra = true, seconds = 80, notice = 0.8, interval = 1.1, quicken = 0.03, levels = { 4, 0.05 },
    speed = { min = 1.15, max = 1.25 }, elevation = { min = 42, max = 56 }, across = { min = -26, max = 26 },
    distance = { min = 3.4, max = 4.4 }, curve = { min = -0.25, max = 0.25 },
    colours = { clayPinkProbabillityPercent = 35, clayPinkScore = 1, clayGreenProbabillityPercent = 20, clayGreenScore = 2,
      clayBlueProbabillityPercent = 15, clayBlueScore = 3, clayBlackProbabillityPercent = 30, clayBlackScore = -2 },
    ufo = { m_PathInfoArray = { path("Path1", 0.7), path("Path2", 0.6), path("Path3", 0.65) }, baseUfoRePopTime = 10,
      ufoRePopTimeOffsetMinMaxValue = { min = 2, max = 10 },
      -- The immediate power-ups act once: a count above 0 would make them act again at every later hit.
      lifeUpEfficacySetting = { efficacyGeneralSetting = efficacy(30), spawnThresouldLife = 2 },
      addMaxRateScoreEfficacySetting = { efficacyGeneralSetting = efficacy(25), m_AdditionalScoreRate = 10 },
      maxSpecialGaugeEfficacySetting = { efficacyGeneralSetting = efficacy(20), spawnThresouldSpecialGauge = 60, m_AdditionalSpecialGaugeRate = 40 },
      slowNextClaySetEfficacySetting = { efficacyGeneralSetting = efficacy(25, 3), spawnThresouldSpecialGauge = 100, claySpeed = 0.7, additionalScale = 0.4 },
      increaseAimAreaEfficacySetting = { efficacyGeneralSetting = efficacy(25, 6), spawnThresouldSpecialGauge = 100, m_AdditionalScaleRate = 45 } } },
}
STAGES[0] = STAGES[1]
for variation = 0, #STAGES do assets["Parameter/Shotrn/Stage/ShotrnStage" .. variation] = stage(STAGES[variation]) end

return assets
