-- The BMX race's tuning. The course is about 390 m of dirt; a rider settles at 1.25 units (12.5 m) a second, so a
-- race lasts about half a minute. Gravity, drag and the jumps are set together: a body slows by its drag in the air
-- too, so the world's pull is strong and the jumps short and quick, as a toy's are. Lengths the code calls tenths are
-- tenths of a unit here too.
local C = require "cycbmn._course"

-- The character screen's five bars for BMX (speed, acceleration, handling, jump, tricks), by slot.
local BARS = {
  { 70, 70, 70, 70, 70 }, { 50, 45, 65, 100, 70 }, { 90, 85, 55, 75, 45 },
  { 90, 85, 65, 60, 70 }, { 100, 100, 50, 80, 55 }, { 80, 90, 85, 95, 90 },
}
local characters = {}
for slot, bar in ipairs(BARS) do
  characters[slot] = { AbilitySpeed = bar[1], AbilityDash = bar[2], AbilityTechnique = bar[3], AbilityJump = bar[4],
    AbilitySp = bar[5], AbilityPower = bar[2] }
end
local anime = {}
for slot = 1, 6 do anime[slot] = { StartSpeedRate = 1, StartLoopSpeedRate = 0.6, StartDashSpeedRate = 1.2, RunSpeedRate = 1.3, BoostSpeedRate = 1.5 } end

local function jump(angle, force) return { JumpElevationAngleGreat = angle, JumpForceGreat = force, AntiGravity = 0 } end
local function spot(angle, force)
  return { Red = jump(angle, force), Blue = jump(angle + 4, force * 0.85), None = jump(0, 0) }
end
local function v3(x, y, z) return { x = x, y = y, z = z } end
local function follow(front, back, up, fovy, blend, angle, yaw)
  return { FrontDistance = front, BackDistance = back, AtOffset = v3(0, 0.05, 0), PositionOffset = v3(0, up, 0),
    PositionAngle = v3(angle or 0, yaw or 0, 0), Fovy = fovy, NearClip = 0.02, FarClip = 1000, InterpolateTime = blend }
end
--- A shot from `yaw` degrees round the rider (0 behind), swung `pitch` degrees down round him (so a larger pitch looks
--- up at him from lower), aimed `look` above his hips.
local function around(back, up, yaw, fovy, blend, pitch, look)
  return { FrontDistance = 0.02, BackDistance = back, AtOffset = v3(0, look or 0.07, 0), PositionOffset = v3(0, up, 0),
    PositionAngle = v3(pitch or 12, yaw, 0), Fovy = fovy, NearClip = 0.02, FarClip = 1000, InterpolateTime = blend }
end

local play = follow(0.9, 0.55, 0.3, 54, 0.5)
play.InterpolateTimeFromJump, play.InterpolateTimeFromTrick, play.InterpolateTimeFromLandingDash = 0.35, 0.3, 0.3

return {
  ["Parameter/Cycbmn/CycbmnParameter"] = { type = "Json", value = {
    input = { SwipeTurnMarginDistance = 0, TapLimitTimeFromTouchDown = 0.25, HandlingMinDistance = 8, HandlingMaxDistance = 160 },
    course = { Gravity = -4, GravityOffset = 0.0004, UpperVelocityOnBank = 0, LoadWidth = C.WIDTH * 10, PushOutVelocity = 2.2,
      PushOutResistVelocity = 1.4, PushOutEffectlyLimitAngleMin = 60, PushOutEffectlyLimitAngleMax = 120 },
    ring = { Scale = 1, RotateSpeed = 120, RedCount = 5 },
    mud = { ResistVelocity = 3, Scale = 1, Scale2 = 1.4 },
    flitvane = { Center = v3(0, 0, 0), Radius = 0.35, Height = 0.7, Scale = 1, baseEndPosition = v3(0.6, 0, 0), baseMoveSpeed = 0.35,
      baseDefaultMoveRatio = 0, SubtractRingCount = 5, SlowDownVelocity = 0.9, ExplodeEffectScale = 1 },
    trundlor = { Center = v3(0, 0.0838098, 0), Radius = 0.35, Height = 1.2, Scale = 1, baseEndPosition = v3(0.6, 0, 0),
      baseMoveSpeed = 0.2, baseDefaultMoveRatio = 0, BaseAnimationSpeed = 3, BaseTurnTime = 0.5, RotationTimeRateAtReturn = 0.3,
      SubtractRingCount = 5, SlowDownVelocity = 0.9, ExplodeEffectScale = 1 },
    jumpRamp = jump(62, 1.15), jumpRamp2 = jump(60, 1.1), jumpRamp3 = jump(70, 0.9), jumpRamp4 = jump(72, 0.8),
    jumpRamp5 = jump(55, 0.9), jumpRamp6 = jump(75, 0.7),
    jumpSpot001 = spot(72, 0.9), jumpSpot002 = spot(72, 0.95), jumpSpot003 = spot(72, 0.95), jumpSpot004 = spot(74, 0.85),
    jumpSpot005 = spot(72, 0.9), jumpSpot006 = spot(72, 0.9), jumpSpot007 = spot(70, 0.95), jumpSpot008 = spot(72, 0.9),
    jumpSpot009 = spot(70, 1.0), jumpSpot010 = spot(70, 1.0), jumpSpotArch = spot(68, 1.05), jumpSpotAfterBank01 = spot(74, 0.8),
    sequence = { TimeScale = 1, StartTimeMin = 2, StartTimeMax = 3.5, LeftStartTimeOnMiss = 0.5, AutoStartTime = 3, BoardPlaySpeed = 0.1,
      IntroToStartFadeTime = 0.5, AfterGoalMoveMaxSpeed = 7, AfterGoalMoveDistance = 5, AfterGoalPlayerGapDistance = 3,
      GoalCameraTime = 1.6 },
    player = {
      MinAngularVelocity = 25, MaxAngularVelocity = 80, MaxAngularVelocityOffset = 0.15,
      MinAngularVelocityOnBank = 40, MaxAngularVelocityOnBank = 110, MaxAngularVelocityOnBankOffset = 0.2,
      InnerAngularVelocityForOverMax = 40, AngularVelocityScaleOnAir = 0.6,
      HandlingLimitationAngle = 28, HandlingLimitationAngleOffset = 0.05, HandlingLimitationAngleOnBank = 38,
      HandlingLimitationAngleOnBankOffset = 0.05,
      Drag = 2, MinSpeed = 0.4, MaxSpeed = 2.3, MaxSpeedOffset = 0.003, Velocity = 1.3, ResistVelocityOnHandling = 0.25,
      SlowDownVelocityAtCrashOnWall = 0.9, SlowDownReduceVelocityAtCrashOnWallOffset = 0.002, ReflectionVelocityAtCrashOnWall = 0.25,
      CorrectAngularVelocityAtCrashOnWall = 180, CorrectAngularTimeAtCrashOnWall = 0.35, CorrectAngularInnerOffset = 12,
      CorrectAngluarInnerOffsetOnBank = 25,
      LandingDashDragInterpolateTime = 0.3, LandingDashEntryTime = 0, LandingDashVelocityGreat = 0.3, LandingDashVelocityOffset = 0.0015,
      RingDashVelocityOffset = 0.004, GroundCastLength = 0.08, FixedJumpDuration = 0.12, TrickCommandInputTime = 0.45,
      TrickAfterLandedVelocityGreat = 0.25, TrickAfterLandedVelocityOffset = 0.0015,
      StartEvaluationGreatTime = 0.3, StartEvaluationPerfectTime = 0.12, StartDashTime = 1.6,
      StartDashVelocityOnDefault = 0.4, StartDashVelocityOnGood = 0.8, StartDashVelocityOnGreat = 1.1, StartDashVelocityOnPerfect = 1.4,
      StartDashVelocityScaleOnDefault = 1, StartDashVelocityScaleOnGood = 1.3, StartDashVelocityScaleOnGreat = 1.6,
      StartDashVelocityScaleOnPerfect = 2,
      SlowDownVelocityAtCrashOnRamp = 0.6, SlowDownReduceVelocityAtCrashOnRampOffset = 0.002, ReflectionVelocityAtCrashOnRamp = 0.2,
      SlowDownVelocityAtCrashOnPlayer = 0.25, SlowDownReduceVelocityAtCrashOnPlayerOffset = 0.001,
      CrashSideReflectionVelocity = 0.22, CrashSideReflectionVelocityOffset = 0.0005, CrashFrontReflectionVelocity = 0.12,
      CrashFrontReflectionVelocityOffset = 0.0005, CrashFrontAngle = 30, CrashIgnoreBackAngle = 30,
      JumpRampEdgeValidateAngle = 40, JumpRampGetOverHeight = 0.3, NoGoalTimerRate = 0.8,
      CanRingDashMinCount = 10, RingDashGaugeCapacity = 20, RingDashVelocityMin = 1.2, RingDashVelocityMax = 2.6, RingDashTime = 1.4,
      GhostIconScale = 0.12, GhostIconPosition = v3(0, 0.22, 0), GhostCircleScale = 0.6, GhostCirclePosition = v3(0, 0.002, 0),
    },
    npc = {
      StartDashChargeDelayMinTime = 0, StartDashChargeDelayMaxTimeLv0 = 0.8, StartDashChargeDelayMaxTimeLv99 = 0.2,
      StartDashReleaseDelayMinTime = 0.05, StartDashReleaseDelayMaxTimeLv0 = 0.6, StartDashReleaseDelayMaxTimeLv99 = 0.2,
      MaxSpeedOffsetLv0 = -0.70, MaxSpeedOffsetLv99 = -0.32, EndMaxSpeedOffsetCourseProgress = 0.5,
      BankOffsetFromPathLv0 = 3, BankOffsetFromPathLv99 = -3, TrickIntervalLv0 = 12, TrickIntervalLv99 = 0,
      BankOffsetFromPath01 = -1.5, BankOffsetFromPath02 = 0.5, BankOffsetFromPath03 = 2.5,
      Bank01EnterCourseRate = C.BANKS[1][1], Bank01ExitCourseRate = C.BANKS[1][2],
      Bank02EnterCourseRate = C.BANKS[2][1], Bank02ExitCourseRate = C.BANKS[2][2],
      Bank03EnterCourseRate = C.BANKS[3][1], Bank03ExitCourseRate = C.BANKS[3][2],
      SearchAngleLv0 = 8, SearchAngleLv99 = 25, SearchDistanceLv0 = 10, SearchDistanceLv99 = 18, ReleasePointDistance = 1.5,
      ThroughJumpRampIntervalLv0 = 6, ThroughJumpRampIntervalLv99 = 0, ThroughMudIntervalLv0 = 6, ThroughMudIntervalLv99 = 0,
      RingDashGaugeRateLv0 = 1, RingDashGaugeRateLv99 = 0.6, RingDashTriggerRateLv0 = 10, RingDashTriggerRateLv99 = 60,
      RingDashIntervalLv0 = 4, RingDashIntervalLv99 = 2,
    },
    anime = { HeightAtPlayOnLanding = 0.6, StartMissPlayTime = 0.6, InterpolateRotationRateOnGround = 0.3,
      StartDashToRunTime = 0.3, StartMissToRunTime = 0.3, RunToBoostTime = 0.15, BoostLoopTime = 0.6, BoostToRunTime = 0.25,
      WheelRotationSpeed = 2300, CrankRotationSpeed = 900, HandlingRollSpeed = 60, HandlingRollLimit = 12,
      TrickRotationCountGreat = 1, TrickRotationTimeGreat = 0.4, WinToRunTime = 0.4, DamageFacialTime = 1,
      NeckEnableDistance = 4, NeckSpeed = 3, NeckReturnSpeed = 2, NeckTime = 1.5, NeckIgnoreTime = 3, NeckIgnoreTimeOnLandingDash = 0.5 },
    charaAnimes = anime,
    effect = { ChargeScaleBase = 0.7, ShineScaleBase = 0.8, SuperShineScaleBase = 1, DashScaleBase = 0.8, Dash2ScaleBase = 1,
      FocusingLineScaleBase = 1, StartDashScaleBase = 0.8, RunningDustScaleBase = 0.8, RunningVapourScaleBase = 0.6,
      ClashScaleBase = 0.8, SplashMudScaleBase = 1, TrickScaleBase = 0.9, LandingImpactScaleBase = 0.8, LostRingScaleBase = 0.8,
      JumpSuccessScaleBase = 0.8, DustSBorderSpeed = 0.25, DustMBorderSpeed = 0.9, VapourBorderSpeed = 0.3, DirtDuration = 2,
      DryDuration = 3 },
    -- The input guide stands on the bottom edge; these lift the gestures' guides clear of the ring gauge and keep
    -- them left of the ring-dash button, over the track beside the rider.
    ui = { StartSignalTime = 0.75, SpeedMeterMax = 15, LongTouchNaviPosition = { x = -110, y = 120 }, ReleaseNaviPosition = { x = -110, y = 120 },
      TouchNaviPosition = { x = -110, y = 120 }, RepeatedTapNaviPosition = { x = -110, y = 120 }, FlickNaviPosition = { x = -110, y = 120 } },
    sound = { GameInTime = 1, GameInValue = 0.15, StartTime = 2, StartValue = 0.3, TrickTime = 0.6, TrickValue = 1, PostTrickTime = 2,
      GoalTime = 1, GoalValue = 0.9, EndValueMin = 0.55, EndInterval = 2, EndAddValue = -0.05, BottomValueMax = 0.55,
      BottomInterval = 8, BottomAddValue = 0.08, RunSpeedMax = 1.4, RunSpeedMin = 0.05, EndRunBeginAisac = 0.4, EndRunEndAisac = 0.1 },
    tutorial = { DelayTimeFromStart = 1, DelayTimeFromBeforeTutorial = 2.5 },
    -- The user at the gate from the front, high enough to see him and his bike over it, with his lane and the stands;
    -- then his face over the gate; then, at the lamps, the user from behind his left shoulder, so that his arms reach for
    -- the bars below the banner, and high enough that the rider in the next lane passes under the camera as they go.
    -- Shots that look down the course from the hill would draw the whole town and break the drawing budget.
    cameraIntro = around(0.7, 0.25, 150, 46, 0.9, 0, 0.2),
    cameraIntro2 = around(0.5, 0.26, 205, 50, 1.4, 4, 0.1),
    cameraStart = follow(0.45, 0.45, 0.28, 50, 0.6, 2, -35),
    cameraPlay = play,
    cameraPlayBank = follow(0.8, 0.6, 0.4, 60, 0.6), cameraPlayBank2 = follow(0.8, 0.6, 0.4, 60, 0.6),
    cameraPlayBank3 = follow(0.8, 0.6, 0.4, 60, 0.6),
    cameraJumpGreat = follow(1.0, 0.6, 0.26, 60, 0.25), cameraJumpBlue = follow(1.0, 0.58, 0.28, 58, 0.3),
    cameraTrick = follow(0.9, 0.5, 0.22, 60, 0.2),
    cameraLandingDash = { FrontDistance = 1.3, Fovy = 66, InterpolateTime = 0.25, ExitInterpolateTime = 0.8 },
    -- The winner past the line from ahead of him and to one side, low and aimed above his hips, so that his face, his
    -- bike, the stand with its crowd and the town fill the frame; the second swings round to his side as he slows. The
    -- code puts them on his side away from the stand beside the run-out, and swings them to his front only as far as
    -- the wall on that side asks: a shot straight back up the course draws all of it.
    cameraGoal = around(0.55, 0.22, -130, 48, 0, 0, 0.16), cameraGoal2 = around(0.52, 0.2, -115, 46, 0, 0, 0.16),
    characters = characters,
  } },
}
