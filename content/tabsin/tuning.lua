-- The table-tennis tuning. One unit is ten metres: the table is 0.274 long and its top 0.076 up, the players are
-- about 0.15 tall. Times are seconds. A flight's "gravity" sets its pace: an arc keeps its shape and is flown in a
-- time that shrinks with its square root, so a return of 1.0 crosses the table in about 0.45 s.
local assets = {}

local function linear(a, b) return { { 0, a }, { 1, b } } end
--- 0 at both ends and `peak` in the middle: an arc that bends and still meets its ends.
local function bow() return { { 0, 0, 4, 4 }, { 0.5, 1, 0, 0 }, { 1, 0, -4, -4 } } end

local function trail(o)
  o = o or {}
  return { enableShake = o.shake or false, fadeOutDuration = o.time or 0.22, vertexDistance = 0.0008,
    shakeWidth = o.width or 0.004, shakeAngularSpeed = 40, shakeRandomRadius = 3, shakeRandomNumberScale = 0.02,
    widthCurve = linear(o.wide or 0.006, 0) }
end

--- A kind of return: its pace at power 0 and 1 (and in special mode), its two launch angles, and where it lands.
local function receive(o)
  return {
    dropPoint1MinRate = o.across[1], dropPoint1MaxRate = o.across[2], dropPointFluctuationRate = o.spread or 0.05,
    dropPoint2Rate = o.depth, distanceOnLanding = o.beyond or 0.22,
    enableCurve = o.curve ~= nil, curveAmounts = o.curve or { 0, 0 }, curveAnimationCruves = { bow(), linear(0, 1) },
    minGravity = o.pace[1], maxGravity = o.pace[2], minGravityOnSP = o.sp[1], maxGravityOnSP = o.sp[2],
    orbit1Parameter = { VerticalAngle = o.angles[1] }, orbit2Parameter = { VerticalAngle = o.angles[2] },
    trailParameter = trail(o.trail), trailParameterOnSP = trail(o.sp_trail or { time = 0.4, wide = 0.012, shake = true }),
  }
end

--- A follow shot about the user: `angle` turns it round, `back` is its distance, `lift` its height and `side` how far
--- the eye stands to one side while it still looks at the same point.
local function shot(o)
  return { targetRotation = o.rotation or { 0, 180, 0 }, frontDistance = o.front or 0, backDistance = o.back,
    zoomDistance = 0, atOffset = o.at or { 0, 0.08, 0 }, positionOffset = { o.side or 0, o.lift, 0 },
    positionAngle = o.angle or { 0, 0, 0 }, fovy = o.fovy or 40, nearClip = 0.02, farClip = 1000 }
end

local function method(o)
  return { enableHitBack = o.hitback ~= nil, hitBackDistanceMin = o.hitback and o.hitback[1] or 0,
    hitBackDistanceMax = o.hitback and o.hitback[2] or 0, hitBackDurationMin = 0.3, hitBackDurationMax = 0.45,
    hitBackDistanceOnSPMin = o.hitback and o.hitback[2] or 0, hitBackDistanceOnSPMax = o.hitback and o.hitback[2] * 1.5 or 0,
    hitBackDurationOnSpMin = 0.35, hitBackDurationOnSpMax = 0.5,
    minIncrementSpecialAmount = o.sp[1], maxIncrementSpecialAmount = o.sp[2], stunDuration = o.stun }
end

--- A timing area: deep along the table, where the ball comes from, and narrower across it.
local function area(across, along) return { scaleX = across, scaleZ = along, offsetZ = 0.1 } end

--- Each player's body: its running pace, its reach for the timing areas, its stamina.
local PLAYERS = {
  { name = "tavrin", pace = { 0.11, 0.4 }, reach = 1, drain = 12 },
  { name = "corvy", pace = { 0.12, 0.42 }, reach = 0.95, drain = 13 },
  { name = "lisse", pace = { 0.11, 0.39 }, reach = 1, drain = 11 },
  { name = "korrin", pace = { 0.1, 0.38 }, reach = 1.05, drain = 11 },
  { name = "pimbo", pace = { 0.1, 0.37 }, reach = 1.1, drain = 14 },
  { name = "ostrel", pace = { 0.1, 0.38 }, reach = 1.05, drain = 10 },
}

local characters, ais = {}, {}
for _, p in ipairs(PLAYERS) do
  local r = p.reach
  characters[#characters + 1] = {
    name = p.name, stunDurationOnReverseSide = 0.25, specialGaugeDecrementAmount = 14, moveScale = 1.4,
    specialCoolDuration = 5, specialAmountMulitiWhenSuccessSPShot = 1.5,
    serveSetting = method { sp = { 3, 6 }, stun = 0.15 },
    forPowerShotSetting = method { sp = { 6, 12 }, stun = 0.2 }, backPowerShotSetting = method { sp = { 6, 12 }, stun = 0.22 },
    forSpinShotSetting = method { sp = { 7, 13 }, stun = 0.25 }, backSpinShotSetting = method { sp = { 7, 13 }, stun = 0.27 },
    forCutShotSetting = method { sp = { 6, 10 }, stun = 0.25 }, backCutShotSetting = method { sp = { 6, 10 }, stun = 0.25 },
    forSmashSetting = method { sp = { 10, 16 }, stun = 0.35, hitback = { 0.03, 0.06 } },
    backSmashSetting = method { sp = { 10, 16 }, stun = 0.35, hitback = { 0.03, 0.06 } },
    forMissShotSetting = method { sp = { 2, 4 }, stun = 0.2 }, backMissShotSetting = method { sp = { 2, 4 }, stun = 0.2 },
    staminaMinMoveSpeed = p.pace[1], staminaMaxMoveSpeed = p.pace[2], staminaDecrementSpeed = p.drain,
    staminaIncrementSpeed = 9, incrementStaminaAfterAddPoint = 25,
    missColliderSetting = area(0.2 * r, 0.32 * r), goodColliderSetting = area(0.16 * r, 0.22 * r),
    greatColliderSetting = area(0.14 * r, 0.14 * r), perfectColliderSetting = area(0.12 * r, 0.08 * r),
    smashColliderSetting = area(0.16 * r, 0.2 * r),
    hitColliderOffset = { 0, 0.075, 0 }, hitColliderRadius = 0.012, hitColliderHeight = 0.15, staminaUIOffsetY = 0.02,
  }
  ais[#ais + 1] = {
    name = p.name,
    speedMultiMinMaxValue = { min = 0.8, max = 1.4 }, speedMultiMinMaxValueOnSP = { min = 1.1, max = 1.6 },
    staminaMultiMinMaxValue = { min = 1.2, max = 0.7 }, spIncrementMultiMinMaxValue = { min = 0.8, max = 1.3 },
    swingProbabilityOnReverseSide = 15, serveTossStartDelay = { min = 1.2, max = 0.8 },
    serveProbabilitySetting = { perfectProbabilityMin = 5, perfectProbabilityMax = 40, greatProbabilityMin = 25,
      greatProbabilityMax = 40, goodProbabilityMin = 50, goodProbabilityMax = 20, missProbabilityMin = 20, missProbabilityMax = 0 },
    shotStunDuration = { min = 0.35, max = 0.15 },
    recieveProbabilitySetting = { perfectProbabilityMin = 0, perfectProbabilityMax = 65, greatProbabilityMin = 15,
      greatProbabilityMax = 30, goodProbabilityMin = 45, goodProbabilityMax = 5, missProbabilityMin = 40, missProbabilityMax = 0 },
    perfectPowerMinMaxValue = { min = 80, max = 100 }, greatPowerMinMaxValue = { min = 60, max = 80 },
    goodPowerMinMaxValue = { min = 40, max = 60 }, missPowerMinMaxValue = { min = 0, max = 40 },
    threshouldOnMyStamina = 30, threshouldOnOpponentStamina = 30, threshouldOnDiffPoint = 1, threshouldOnTime = 5,
    probabilityOnMyStaminaCondition = 20, probabilityOnOpponentStaminaCondition = 30, probabilityOnPointDiffCondition = 60,
    probabilityOnTimeCondition = 100,
    swingProbabilityMin = { min = 55, max = 0 }, swingProbabilityMax = { min = 95, max = 10 }, swingRallyThresholdCount = 4,
    swingProbabilitiyOnEnemySmash = { min = 85, max = 15 }, staminaThreshouldOnChoiceShotType = 40,
    -- Against a tired opponent the computer spins it about; against a fresh one at the side it cuts short.
    selectConditionOnSideAndStaminaHigh = { powerProbabillity = { min = 40, max = 20 }, spinProbabillity = { min = 40, max = 50 }, cutProbabillity = { min = 20, max = 30 } },
    selectConditionOnSideAndStaminaLow = { powerProbabillity = { min = 60, max = 40 }, spinProbabillity = { min = 20, max = 25 }, cutProbabillity = { min = 20, max = 35 } },
    selectConditionOnCenterAndStaminaHigh = { powerProbabillity = { min = 50, max = 30 }, spinProbabillity = { min = 30, max = 45 }, cutProbabillity = { min = 20, max = 25 } },
    selectConditionOnCenterAndStaminaLow = { powerProbabillity = { min = 60, max = 45 }, spinProbabillity = { min = 25, max = 35 }, cutProbabillity = { min = 15, max = 20 } },
    selectConditionOnBackAndStaminaHigh = { powerProbabillity = { min = 40, max = 20 }, spinProbabillity = { min = 30, max = 20 }, cutProbabillity = { min = 30, max = 60 } },
    selectConditionOnBackAndStaminaLow = { powerProbabillity = { min = 50, max = 30 }, spinProbabillity = { min = 20, max = 20 }, cutProbabillity = { min = 30, max = 50 } },
    selectConditionByMissShot = { powerProbabillity = { min = 70, max = 80 }, spinProbabillity = { min = 20, max = 15 }, cutProbabillity = { min = 10, max = 5 } },
  }
end

assets["Parameter/Tabsin/TabsinParameter"] = { type = "Json", value = {
  cameraPreparation1Parameter = ((function()
    local s = shot { back = 0.85, lift = 0.3, angle = { 0, 55, 0 }, at = { 0, 0.05, 0 }, fovy = 44 }
    s.preparationPeformTime = 2.6
    return s
  end)()),
  cameraPreparation2Parameter = shot { back = 0.5, lift = 0.26, angle = { 0, 25, 0 }, front = 0.2, fovy = 42 },
  -- The serve's view stands the user between the pad's buttons, whole and clear of both, with the table beyond.
  cameraServeParameter = shot { back = 0.34, lift = 0.44, side = 0.1, front = 0.2, at = { -0.03, 0.03, 0 }, fovy = 54 },
  -- The view of play is a little wide and aimed low, so that the user stands whole above the star gauge and the SP
  -- button, while the rival at the far end stays below the score.
  cameraPlayParameter = ((function()
    local s = shot { back = 0.43, lift = 0.49, front = 0.3, at = { 0, 0, 0 }, fovy = 52 }
    s.eulerAtLeft = { 0, -12, 0 } ; s.eulerAtRight = { 0, 12, 0 }
    s.offsetPosAtLeft = { 0.02, 0, 0 } ; s.offsetPosAtRight = { -0.02, 0, 0 } ; s.rotateSpeed = 3
    return s
  end)()),
  cameraSpecialProductionParameter = ((function()
    local s = shot { back = 0.4, lift = 0.12, angle = { 0, -35, 0 }, at = { 0, 0.09, 0 }, fovy = 34 }
    s.coolDuration = 0.4 ; s.duration = 1.6 ; s.maxZoomDistance = -0.08 ; s.blurRate = 0.6
    return s
  end)()),
  -- The point's view looks a little high and wide, so that the user stands whole between the big scoreboard above
  -- and the pad's buttons, the SP button and its gauge below, his feet and his head as he leaps included, wherever he
  -- walks to his place for the serve.
  cameraAddPointParameter = ((function()
    local s = shot { back = 0.55, lift = 0.17, angle = { 0, 125, 0 }, at = { 0, 0.11, 0 }, fovy = 54 }
    s.waitDurationAfterScoreBoardAnnounce = 0.2 ; s.waitDurationAfterGameEndAnnounce = 0.4
    s.waitDurationAfterServiceOverAnnounce = 0.1 ; s.waitDurationAfterServeAndScoreBoardAnnounce = 0.1
    s.cameraCrossfadeDuration = 0.4
    return s
  end)()),
  cameraResultParameter = ((function()
    local s = shot { back = 0.42, lift = 0.14, angle = { 0, 150, 0 }, at = { 0, 0.08, 0 }, fovy = 34 }
    s.waitDurationAfterAnnounce = 1.6
    return s
  end)()),
  stageParameter = { ballScale = 1.6, ballColliderRadius = 0.004, sceneGravity = -0.98, sceneBounceThreshold = 0.02,
    receiveSignScaleOnSmash = 0.45, receiveSignSmashColor = { 1, 0.35, 0.3, 1 }, receiveSignMinScale = 0.12,
    receiveSignMaxScale = 0.6, receiveSignPerfectColor = { 1, 0.69, 0.13, 1 }, receiveSignGreatColor = { 0.08, 0.72, 0.65, 1 },
    receiveSignGoodColor = { 0.49, 0.83, 0.97, 1 }, receiveSignMissColor = { 0.8, 0.84, 0.9, 1 }, baseFinalBonusTime = 1500 },
  orbitParameter = {
    -- The toss rises well over the server's head and is in the air a second: its ring shows 0.3 s after the ball
    -- leaves the hand and is gold from 0.54 s to 0.7 s, so a player who presses as he sees it meets the gold.
    serveTossOrbitParameter = { height = 0.08, gravity = 0.64, minGoodThreshouldTimeRatio = 0.3,
      maxGoodThreshouldTimeRatio = 0.42, minGreatThreshouldTimeRatio = 0.42, maxGreatThreshouldTimeRatio = 0.54,
      minPerfectThreshouldTimeRatio = 0.54, maxPerfectThreshouldTimeRatio = 0.7 },
    serveOrbitParameter = { gravity = 0.9, dropPoint1MinRate = 0.5, dropPoint1MaxRate = 0.85, dropPoint2Rate = 0.35,
      dropPointFluctuationRate = 0.05, distanceOnLanding = 0.22,
      orbit1Parameter = { VerticalAngle = 10 }, orbit2Parameter = { VerticalAngle = 28 }, orbit3Parameter = { VerticalAngle = 34 } },
    -- Drives and spins kick up steeply from their bounce, so that the bat meets them late enough for a player who
    -- presses as he sees the bounce, up to half a second after it.
    powerShotOrbitParameter = receive { across = { 0.5, 0.9 }, depth = 0.3, pace = { 0.75, 1.35 }, sp = { 1.1, 1.7 },
      angles = { 14, 40 } },
    spinShotOrbitParameter = ((function()
      local s = receive { across = { 0.55, 0.95 }, depth = 0.35, pace = { 0.8, 1.4 }, sp = { 1.15, 1.75 }, angles = { 16, 42 },
        curve = { 0.015, 0.03 }, trail = { time = 0.26 } }
      s.curve = 10
      return s
    end)()),
    cutShotOrbitParameter = receive { across = { 0.65, 0.3 }, depth = 0.5, spread = 0.15, pace = { 0.6, 0.95 }, sp = { 0.9, 1.3 },
      angles = { 22, 40 }, trail = { time = 0.3 } },
    smashShotOrbitParameter = receive { across = { 0.6, 1 }, depth = 0.25, pace = { 1.6, 2.0 }, sp = { 1.9, 2.4 },
      angles = { 6, 20 }, trail = { time = 0.3, wide = 0.009 } },
    missShotOrbitParameter = receive { across = { 0.4, 0.6 }, depth = 0.6, pace = { 0.45, 0.6 }, sp = { 0.5, 0.7 },
      angles = { 40, 50 }, beyond = 0.12 },
  },
  characterGeneralParameter = { staminaThreshouldOnSad = 30, staminaThreshouldOnTired = 12, baseRallySpeed = 0,
    rallySpeedMax = 1.0, fireRallyBonusNumber = 2, rallySpeedBonus = 0.12, xDistance = 0.12, zDistance = 0.22,
    zOffsetDistance = 0.03, warpDistanceThreshould = 0.1, LRAreaScaleXRate = 0.3, backAreaScaleZRate = 0.45 },
  characterParameters = characters,
  aiParameters = ais,
} }

return assets
