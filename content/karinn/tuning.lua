-- The karate tuning. Times are seconds, distances world units (ten metres), angles degrees; a pair is { min, max }: for the
-- computer its values at AI levels 0 and 99, otherwise the two ends of a blend.
local assets = {}

local function pair(min, max) return { min = min, max = max or min } end

--- A fixed view of the opening, the close-ups and the result.
local function follow(o)
  return {
    name = o.name, targetRotation = { 0, o.turn or 0, 0 }, frontDistance = o.front or 0, backDistance = o.back,
    zoomDistance = o.zoom or 0, atOffset = o.at or { 0, 0.11, 0 }, positionOffset = o.offset or { 0, 0, 0 },
    positionAngle = o.angle, fovy = o.fovy or 40, nearClip = 0.05, farClip = 100,
  }
end

local function shake(name, amplitude, total)
  return { name = name, magnitude = { amplitude, amplitude, 0 }, onceTime = 0.04, totalTime = total }
end

--- The roster, each with its body: scale, reach of its body sphere, head, and what its computer favours.
local roster = {
  { name = "tavrin", scale = 1.0, radius = 0.046, kick = { 30, 30 }, punch = { 30, 30 }, grab = { 5, 14 } },
  { name = "brugo", scale = 1.1, radius = 0.052, kick = { 20, 22 }, punch = { 40, 40 }, grab = { 6, 18 } },
  { name = "gravon", scale = 1.05, radius = 0.05, kick = { 25, 25 }, punch = { 35, 35 }, grab = { 8, 20 } },
  { name = "dastro", scale = 0.95, radius = 0.044, kick = { 40, 40 }, punch = { 20, 22 }, grab = { 4, 12 } },
  { name = "mordax", scale = 1.1, radius = 0.052, kick = { 30, 32 }, punch = { 30, 32 }, grab = { 8, 18 } },
  { name = "ostrel", scale = 1.0, radius = 0.046, kick = { 35, 35 }, punch = { 25, 25 }, grab = { 5, 14 } },
}

local speeds, characters = {}, {}
for _, who in ipairs(roster) do
  speeds[#speeds + 1] = { name = who.name }
  characters[#characters + 1] = {
    name = who.name, scale = who.scale, spaceRadius = who.radius, headSize = 0.045,
    chargingAttackTime = 0.8, chargingMotionTime = 0.25, comboConnectTime = 0.9,
    perfectBlockingInputTime = 0.2, perfectBlockingSpecialAttackInputTime = 0.3, perfectBlockingStunTime = 0.6,
    stunTime = 0.5,
    specialAttackGaugeTime = pair(0, 90),
    specialAttackGaugeSetting = {
      attackKick0 = pair(5, 7), attackKick1 = pair(5, 7), attackKick2 = pair(6, 9), attackKickKiwami = pair(12, 16),
      attackPunch0 = pair(4, 6), attackPunch1 = pair(4, 6), attackPunch2 = pair(5, 8),
      attackPunchKiwami = pair(10, 14), breakAttack = pair(14, 18), block = pair(4, 5), valuePerSecond = pair(1.5, 3),
    },
    comAICommandWeightSetting = {
      attackKick = pair(who.kick[1], who.kick[2]), attackPunch = pair(who.punch[1], who.punch[2]),
      breakGrab = pair(who.grab[1], who.grab[2]), charging = pair(3, 10), specialAttack = pair(20, 60),
      stepBack = pair(6, 10), stepForward = pair(14, 12), walkBack = pair(10, 6), walkForward = pair(30, 20),
    },
    damageShakeSetting = { durationTime = 0.2, intervalTime = 0.04, magnitude = 0.003 },
  }
end

assets["Parameter/Karinn/KarinnParameter"] = { type = "Json", value = {
  -- The fighters face each other along x, and the cameras stand on the open south side (-z): a yaw of 0 looks north
  -- from there, -60 from the front of player 0 (at -x), 60 from the front of player 1; a negative pitch looks down.
  cameraStart1Parameter = follow { name = "Start1", back = 1.5, angle = { -22, -30, 0 }, at = { 0, 0.06, 0 } },
  cameraStart2Parameter = follow { name = "Start2", back = 0.95, angle = { -12, 18, 0 }, at = { 0, 0.08, 0 } },
  cameraPlayer1Focus1Parameter = follow { name = "Player1Focus1", back = 0.34, angle = { -8, -62, 0 }, at = { 0, 0.08, 0 } },
  -- The bows' nearer close-ups stand back enough, and a little ahead of the fighter, that his hat stays whole as he
  -- bends towards his rival.
  cameraPlayer1Focus2Parameter = follow { name = "Player1Focus2", back = 0.37, angle = { -4, -48, 0 }, at = { 0.025, 0.1, 0 } },
  cameraPlayer2Focus1Parameter = follow { name = "Player2Focus1", back = 0.34, angle = { -8, 62, 0 }, at = { 0, 0.08, 0 } },
  cameraPlayer2Focus2Parameter = follow { name = "Player2Focus2", back = 0.37, angle = { -4, 48, 0 }, at = { -0.025, 0.1, 0 } },
  -- The bout's view looks nearly square across the mat, a little from the user's side, low and with a long lens, so
  -- that both faces read, the user's turned a touch towards the view, the fighters stand large near the foot of the
  -- screen, the referee on his bridge and the stands and the town rise behind them, and a narrow band of bare mat lies
  -- under their feet, above the gauges: within reach the lead stands some 25% of the screen high, on their marks some
  -- 21%, as near as the portrait screen's width lets both stay whole, and the referee stays under the score plates. As
  -- they part it stands back and turns a little towards the user's front, which foreshortens their spacing, out to the
  -- mat's width apart, so that both stay whole between the score plates and the buttons. A fighter more than a
  -- quarter taller than the lead, the great clock's keeper, would lean out of it and hide the referee: for him it
  -- looks higher and wider.
  cameraPlayParameter = {
    name = "Play", targetPositionInterpolationDeray = 0.2, targetNearRotation = { 0, 10, 0 },
    targetFarRotation = { 0, -10, 0 }, derayTargetRotation = 0.12, frontDistance = 0, nearBackDistance = 1.0,
    farBackDistance = 3.0, derayBackDistance = 0.12, minBetweenDistance = 0.2, maxBetweenDistance = 0.8,
    zoomDistance = 0, atOffset = { 0, 0.14, 0 }, positionOffset = { 0, 0, 0 }, positionAngle = { -8, 0, 0 },
    fovy = 32, nearClip = 0.05, farClip = 100, heldHeightRatio = 1.25,
  },
  -- The last blow, seen from the same side as the bout, looking a little higher so that less bare floor lies under
  -- the fighters, standing back far enough that the one knocked down stays whole as he falls back, and further as he
  -- flies off, quickly, so that both stay whole through the fall.
  cameraFinishParameter = {
    name = "Finish", targetPositionPlayerRatio = 0.5, targetPositionInterpolationDeray = 0.2,
    targetRotation = { 0, 0, 0 }, frontDistance = 0, nearBackDistance = 1.2, farBackDistance = 4.8,
    derayBackDistance = 0.2, minBetweenDistance = 0.1, maxBetweenDistance = 1.0, zoomDistance = 0,
    atOffset = { 0, 0.14, 0 }, positionOffset = { 0, 0, 0 }, positionAngle = { -8, 10, 0 }, fovy = 32,
    nearClip = 0.05, farClip = 100,
  },
  -- The result looks at the user from in front of him, so that his face shows as he cheers or hangs his head.
  cameraResult1Parameter = follow { name = "Result1", back = 0.4, angle = { -10, -50, 0 }, at = { 0, 0.07, 0 } },
  cameraResult2Parameter = follow { name = "Result2", back = 0.3, angle = { -6, -38, 0 }, at = { 0, 0.08, 0 } },
  -- One for each kind of shake, in the order kick, kick kiwami, punch, punch kiwami, throw, special, finish.
  cameraShakeParameters = {
    shake("AttackKick", 0.003, 0.15), shake("AttackKickKiwami", 0.007, 0.3), shake("AttackPunch", 0.0025, 0.12),
    shake("AttackPunchKiwami", 0.006, 0.28), shake("BreakAttack", 0.008, 0.35), shake("SpecialAttack", 0.012, 0.5),
    shake("Finish", 0.01, 0.45),
  },
  animationSpeedParameters = speeds,
  characterParameters = characters,
  -- The computer's strength by level lies in how often it moves of its own accord, how often it answers a blow and
  -- how soon it may answer again. Whenever it answers, it answers in time, at every level: a late guard is only a
  -- blow taken standing still, and made the levels' strength jump about rather than rise.
  comAIParameter = {
    actionIntervalTime = pair(3.0, 0.45), reactionInputDelayTime = pair(0.05, 0.04),
    reactionIntervalTime = pair(0.6, 0.1), reactionSuccessRate = pair(0, 90),
  },
  inputParameter = { flickDistance = 40, flickTime = 0.25, swipeDistance = 30 },
  playPhaseParameter = {
    gameRefocusCameraCrossFadeTime = 0.5, stateChangeCameraCrossFadeTime = 0.6, fixedPointCameraSwitchTime = 2.5,
    breakFinishWinWaitTime = 3.0, breakFinishLoseWaitTime = 2.5, smashFinishWinWaitTime = 3.0,
    smashFinishLoseWaitTime = 2.5, specialFinishWinWaitTime = 3.5, specialFinishLoseWaitTime = 3.0,
    resultWaitTime = 3.5,
  },
  -- A bout takes a score of clean blows: a chain's last blow, the charged ones and the throw weigh more.
  pointParameter = {
    maxValue = 100, attackKick0Value = 5, attackKick1Value = 6, attackKick2Value = 8,
    attackKickKiwamiValue = 12, attackPunch0Value = 4, attackPunch1Value = 5, attackPunch2Value = 7,
    attackPunchKiwamiValue = 11, attackSpecialValue = 25, breakAttackValue = 14,
  },
  scoreParameter = {
    attackKick0Value = 80, attackKick1Value = 90, attackKick2Value = 120, attackKickKiwamiValue = 200,
    attackPunch0Value = 60, attackPunch1Value = 70, attackPunch2Value = 100, attackPunchKiwamiValue = 180,
    attackSpecialValue = 400, breakAttackValue = 250, firstAttackValue = 100, perfectBlockingValue = 150,
    perfectBlockingLimitCount = 5, criticalAttackValue = 300, counterBreakValue = 200, perfectWinValue = 1000,
    timeBonusMagnification = pair(1.5, 1.0), timeBonusTime = pair(30, 120),
    pointBonusMagnification = pair(1.0, 1.5),
  },
  soundParameter = {
    crowdInitValue = 0.1, crowdMaxValue = 0.7,
    crowdPlayersStance = { time = 1.5, value = 0.2 }, crowdGamePlayable = { time = 1.0, value = 0.35 },
    crowdGameRefocus = { time = 2.0, value = 0.3 }, crowdDamageNormal = { time = 0.3, value = 0.05 },
    crowdDamageSmash = { time = 0.4, value = 0.9 },
  },
  stunParameter = {
    maxValue = 100, tiredValue = 60, attackKick0Value = 8, attackKick1Value = 9, attackKick2Value = 12,
    attackKickKiwamiValue = 25, attackPunch0Value = 7, attackPunch1Value = 8, attackPunch2Value = 11,
    attackPunchKiwamiValue = 22, attackSpecialValue = 0, breakAttackValue = 15, perfectBlockingValue = 30,
  },
} }

return assets
