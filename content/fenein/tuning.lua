-- The fencing tuning. The piste runs along x from -0.7 to 0.7 (one unit is ten metres); times are seconds, and a
-- frame is a sixtieth of an attack clip. The gauge runs to 100: a lunge costs 40 and it refills 25 a second, so a
-- fencer who attacks without pause runs dry, and a parried one loses half of what it has.
local sight = require "fenein._sight"
local assets = {}

--- A quick rise to the end at a third of the way, then held: a lunge, a knock-back, a blur's zoom.
local EASE = { { time = 0, value = 0, inTangent = 2, outTangent = 2, inWeight = 0.3, outWeight = 0.3 },
  { time = 0.36116293, value = 1, inTangent = 0, outTangent = 0, inWeight = 0.3, outWeight = 0.3 },
  { time = 1, value = 1, inTangent = 0, outTangent = 0, inWeight = 0.3, outWeight = 0.3 } }

local function capsule(center, radius, height, direction)
  return { center = center, radius = radius, height = height, direction = direction or 1 }
end

--- Each fencer's body: its power in a clash, its steps and lunges, the reach of its lunge (a little inside the
--- farthest distance from which it touches a fencer standing still, which a long arm lengthens) and its charge.
local FENCERS = {
  { name = "tavrin", power = 10, step = 0.05, lunge = 0.12, reach = 0.29, charge = 0.25 },
  { name = "brugo", power = 12, step = 0.048, lunge = 0.12, reach = 0.285, charge = 0.26 },
  { name = "gravon", power = 15, step = 0.044, lunge = 0.12, reach = 0.305, charge = 0.25 },
  { name = "jexon", power = 9, step = 0.055, lunge = 0.13, reach = 0.3, charge = 0.24 },
  { name = "tazzle", power = 10, step = 0.052, lunge = 0.12, reach = 0.285, charge = 0.24 },
  { name = "ostrel", power = 11, step = 0.05, lunge = 0.12, reach = 0.285, charge = 0.25 },
}

local characters, ais, gauges, animations = {}, {}, {}, {}
for _, f in ipairs(FENCERS) do
  characters[#characters + 1] = {
    name = f.name, basePowerParameter = f.power, powerHitBackDistance = 0.06, movementAmount = 0.1,
    stepMovementAmount = f.step, attackHighChargeDuration = f.charge, attackHighStunDuration = 0.25,
    attackHighHitMinFrame = 18, attackHighHitMaxFrame = 31, attackHighClashMinFrame = 20, attackHighClashMaxFrame = 30,
    attackHighDokiDOkiMinFrame = 20, attackHighDokiDokiMaxFrame = 30, attackHighStepDistance = f.lunge,
    attackLowStunDuration = 0.25, attackLowHitMinFrame = 20, attackLowHitMaxFrame = 40, attackLowClashMinFrame = 20,
    attackLowClashMaxFrame = 25, attackLowDokiDokiMinFrame = 20, attackLowDokiDokiMaxFrame = 25,
    attackJumpChargeDuration = f.charge + 0.25, attackJumpStunDuration = 0.25, attackJumpHitMinFrame = 20,
    attackJumpHitMaxFrame = 40, attackJumpClashMinFrame = 20, attackJumpClashMaxFrame = 25,
    attackJumpDokiDokiMinFrame = 20, attackJumpDokiDokiMaxFrame = 25,
    attackStepChargeDuration = 0.5, attackStepTrailTime = 0.4, attackStepStunDuration = 0.25,
    attackStepHitMinFrame = 16, attackStepHitMaxFrame = 40, attackStepClashMinFrame = 20, attackStepClashMaxFrame = 25,
    attackStepDokiDokiMinFrame = 20, attackStepDokiDokiMaxFrame = 25, attackStepStepDistance = f.lunge * 1.8,
    attackStepTransitionAttackMotionNormalizedTime = 0.4, attackStepAttackMotionStartNormalizedTime = 0.3,
    attackStepMotionStepSpeed = 1.5, attackStepMotionAttackSpeed = 1.3, stepAttackAnimationCurve = EASE,
    beParadeStunDurtion = 0.8, clashStunDurtion = 0.25, hitBackAnimationCurve = EASE, pushOutBackDuration = 0.25,
    damageHitBackDistance = 0.04,
    hitBoxColliderParameter = capsule({ 0, 0.08, 0 }, 0.025, 0.15),
    -- The foil hangs from the grip along the hand's -y; its striking part is the last third of the blade.
    saberColliderParameter = capsule({ 0, -0.075, 0 }, 0.007, 0.05),
    spaceBoxColliderParameter = capsule({ 0, 0.08, 0 }, 0.04, 0.15),
    guardBoxColliderParameter = capsule({ 0, 0.1, 0.05 }, 0.045, 0.14),
  }
  ais[#ais + 1] = {
    name = f.name, attackHighStartDurationMin = 0, attackHighStartDurationMax = 1.4,
    attackLowStartDurationMin = 0.05, attackLowStartDurationMax = 1.4, attackJumpStartDurationMin = 0.1,
    attackJumpStartDurationMax = 1.6, attackStepStartDurationMin = 0.1, attackStepStartDurationMax = 1.6,
    guardStartDurationMin = 0, guardStartDurationMax = 0.9, afterMoveDurationMin = 0.02, afterMoveDurationMax = 0.8,
    attackRange = f.reach, attackRangeErrorMin = 0, attackRangeErrorMax = 0.12, idleTimeDurationMin = 0.02,
    idleTimeDurationMax = 1.2, decrementATBRateMin = 80, decrementATBRateMax = 450, censorUpdateSpan = 0.2,
    actionInterval = 1,
  }
  gauges[#gauges + 1] = { name = f.name, RecoveryATBAmount = 25, AttackHighOneShotCost = 40, AttackLowOneShotCost = 40,
    AttackJumpOneShotCost = 60, AttackStepOneShotCost = 80, GuardOneShotCost = 15, GuardTimeCost = 10 }
  animations[#animations + 1] = { name = f.name, waitLoopCrossFadeDuration = 0.15, readySetCrossFadeDuration = 0.2,
    forwardStepCrossFadeDuration = 0.05, backStepCrossFadeDuration = 0.05, attackHighCrossFadeDuration = 0.08,
    chargeCrossFadeDuration = 0.08, chargeLoopCrossFadeDuration = 0.1, pradCrossFadeDuration = 0.05,
    guardCrossFadeDuration = 0.06, balanceBreakCrossFadeDuration = 0.06, damageHighCrossFadeDuration = 0.05,
    failedGuardCrossFadeDuration = 0.05, downCrossFadeDuration = 0.08, happyCrossFadeDuration = 0.2,
    sadCrossFadeDuration = 0.2, attackJumpCrossFadeDuration = 0.08 }
end

local function blur(zoom, rate) return { zoomDistance = zoom, blurRate = rate, curve = EASE } end

--- A fixed shot about its target: `angle` turns it round the target, `back` is its distance, `offset` its lift.
local function shot(o)
  return { targetRotation = o.rotation or { 0, 0, 0 }, frontDistance = o.front or 0, backDistance = o.back or 0.5,
    zoomDistance = 0, atOffset = o.at or { 0, 0.09, 0 }, positionOffset = o.offset or { 0, 0.1, 0 },
    positionAngle = o.angle or { 0, 0, 0 }, fovy = o.fovy or 40, nearClip = 0.02, farClip = 1000 }
end

local function play(o)
  return { targetPositionInterpolationDelay = 0.1, targetNearRotation = o.near, targetFarRotation = o.far,
    targetCloseTurnAngle = o.turn or 0, delayTargetRotation = 0.08, frontDistance = 0, nearBackDistance = o.near_back,
    farBackDistance = o.far_back, delayBackDistance = 0.08, minBetweenDistance = o.closest or 0.15,
    maxBetweenDistance = 0.7, zoomDistance = 0, additionalZoomDistance = o.zoom or 0, atOffset = o.at or { 0, 0.05, 0 }, positionOffset = o.offset, positionAngle = { 0, 0, 0 },
    fovy = o.fovy or 42, nearClip = 0.02, farClip = 1000 }
end

assets["Parameter/Fenein/FeneinParameter"] = { type = "Json", value = {
  aisacParameter = { preStart1 = { volume = 0.3, duration = 2 }, gameStart = { volume = 0.5, duration = 1 },
    gameStartAfter = { volume = 0.15, duration = 3 }, addPoint = { volume = 1, duration = 1.5 } },
  inputParameter = { flickDistance = 40, flickTime = 0.25, slideDistance = 40, guardInputDelay = 0.06,
    attackHighInputDurationThresould = 0.3, attackHighInputDistanceThresould = 25, attackJumpAngleMin = 30,
    attackJumpAngleMax = 150 },
  rankScoreParameter = { repost = 200, attack = 100, attackMiss = -5, lineOut = -50 },
  sequenceParameter = { durationBeforeAllez = 0.9, durationAfterAddPoint = 0.8 },
  characterGeneralParameter = { atbDecrementRateWhenBeParade = 0.5, atbIncrementWhenParade = 0.3, jumpEffectEndTime = 0.5,
    justGuardTime = 0.35, failedGuardHitBackDistance = 0.05, disapearGuardTimeOnFailed = 0.1 },
  characterParameterArray = characters,
  characterAIParameterArray = ais,
  characterATBParameterArray = gauges,
  animationParameterArray = animations,
  dokidokiHit1BlurParameter = blur(-0.1, 0.5), dokidokiHit2BlurParameter = blur(-0.1, 0.5),
  dokidokiHit3BlurParameter = blur(-0.15, 0.7), hitBlurParameter = blur(-0.12, 0.6),
  specialCutInBlurParameter = blur(-0.1, 0.6),
  cameraOtherParameter = { crossFadeChangeDuration = 0.3, introPeformDuration = 1.2, playNear2playFarInterpolate = 0.8,
    playNear2playFarDistanceThresould = 0.12, preStart12PreStart2Interpolate = 2.5, comIntro2PlayCrossFadeDuration = 1,
    hitStopDuration = 0.6, specialCutInPeformDuration = 1.0, slowMotionDurationOnSuccessGuard = 1.0,
    slowMotionTimeScaleOnSuccessGuard = 0.35, slowMotionDurationOnGameEnd = 1.5, slowMotionTimeScaleOnGameEnd = 0.3,
    slowMotionDurationOnGuardBreak = 1.2, slowMotionTimeScaleOnGuardBreak = 0.35,
    shakeMagnitudeOnHit = { 0.004, 0.002, 0 }, shakeTotalTimeOnHit = 0.4, shakeOneTimeOnHit = 0.08,
    shakeMagnitudeOnGuardBreak = { 0.006, 0.003, 0 }, shakeTotalTimeOnGuardBreak = 0.5, shakeOneTimeOnGuardBreak = 0.08,
    shakeMagnitudeOnGameSet = { 0.008, 0.004, 0 }, shakeTotalTimeOnGameSet = 0.6, shakeOneTimeOnGameSet = 0.08 },
  dokidokiHitParameter = { camera1PeformDuration = 0.6, camera2PeformDuration = 0.6, camera3PeformDuration = 0.7 },
  cameraPreStart1Parameter = shot { rotation = { 0, 180, 0 }, back = 1.6, offset = { 0, 0.5, 0 }, angle = { 0, 50, 0 }, fovy = 45 },
  -- The opening view of both fencers on their en-garde lines, from the play shot's side: far enough back that neither
  -- is cut by the frame.
  cameraPreStart2Parameter = shot { rotation = { 0, 180, 0 }, back = 1.3, offset = { 0, 0.26, 0 }, angle = { 0, sight.SLANT, 0 }, fovy = 42 },
  cameraUserIntroParameter1 = shot { rotation = { 0, 180, 0 }, back = 0.32, offset = { 0, 0.1, 0 }, angle = { 0, -60, 0 }, fovy = 38 },
  cameraUserIntroParameter2 = shot { rotation = { 0, 180, 0 }, back = 0.26, offset = { 0, 0.12, 0 }, angle = { 0, -30, 0 }, fovy = 36 },
  cameraComIntroParameter1 = shot { rotation = { 0, 180, 0 }, back = 0.32, offset = { 0, 0.1, 0 }, angle = { 0, 60, 0 }, fovy = 38 },
  cameraComIntroParameter2 = shot { rotation = { 0, 180, 0 }, back = 0.26, offset = { 0, 0.12, 0 }, angle = { 0, 30, 0 }, fovy = 36 },
  -- The play shot looks along the piste at the slant, so that from the en-garde lines each fencer stands over a fifth
  -- of the picture's height, the user nearer, and it backs off as they part so that neither is cut up to 0.7 apart.
  -- Closer than 0.25 apart it stands no nearer, so that a fencer reeling from a parry, and the riposte's lunge, stay
  -- inside the picture through the parry's zoom. As they close in from there it turns towards a side view, so that
  -- the user's back does not hide the opponent's blade and the touch.
  cameraPlayNearParameter = play { near = { 0, 180 + sight.SLANT, 0 }, far = { 0, 180 + sight.SLANT, 0 },
    turn = sight.CLOSE_TURN, near_back = 1.5, far_back = 2.45, closest = 0.25, offset = { -0.0125, 0.35, 0 },
    at = { -0.0125, 0.125, 0 }, zoom = -0.05, fovy = 18 },
  -- The same slant a little farther back, for a user near its end line, so that the line shows behind it.
  cameraPlayFarParameter = play { near = { 0, 180 + sight.SLANT, 0 }, far = { 0, 180 + sight.SLANT, 0 },
    turn = sight.CLOSE_TURN, near_back = 1.6, far_back = 2.45, closest = 0.25, offset = { -0.0125, 0.35, 0 },
    at = { -0.0125, 0.125, 0 }, fovy = 18 },
  -- The close cuts of a near thing look over each fencer's shoulder at the other, from far enough off that the nearer
  -- one, a broad fencer too, is a shoulder in the frame and not a wall across it; the last one closes on the touch.
  cameraDokiDokiCut1Parameter = shot { rotation = { 0, 180, 0 }, back = 0.8, offset = { 0, 0.16, 0 }, angle = { 0, -35, 0 } },
  cameraDokiDokiCut2Parameter = shot { rotation = { 0, 180, 0 }, back = 0.8, offset = { 0, 0.16, 0 }, angle = { 0, 35, 0 } },
  cameraDokiDokiCut3Parameter = shot { rotation = { 0, 180, 0 }, back = 0.6, offset = { 0, 0.13, 0 }, at = { 0, 0.1, 0 }, angle = { 0, 8, 0 } },
  cameraUserSpecialCutInParameter = shot { rotation = { 0, 180, 0 }, back = 0.22, offset = { 0, 0.1, 0 }, angle = { 0, -40, 0 }, fovy = 36 },
  cameraComSpecialCutInParameter = shot { rotation = { 0, 180, 0 }, back = 0.22, offset = { 0, 0.1, 0 }, angle = { 0, 40, 0 }, fovy = 36 },
  cameraResultParameter1 = shot { rotation = { 0, 180, 0 }, back = 0.3, offset = { 0, 0.1, 0 }, angle = { 0, -20, 0 }, fovy = 38 },
  cameraResultParameter2 = shot { rotation = { 0, 180, 0 }, back = 0.45, offset = { 0, 0.14, 0 }, angle = { 0, -5, 0 }, fovy = 38 },
} }

return assets
