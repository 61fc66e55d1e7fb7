-- The javelin's tuning. A world unit is ten metres; lengths and speeds marked in tenths are tenths of a unit (one
-- metre), and gravity is in units a second squared. The grades set the run-up's speed, and the throw leaves at that
-- speed times the grade's share: at 35 degrees a Perfect start (0.7 units a second, times 4.2) flies about 83 m, a
-- Great one about 62 m, a Good one 44 m and a missed start 29 m, before rings, wind and steering.
local infield = require "athletics._infield"

--- A shot round its target: `back` behind it and `height` up, looking `ahead` in front at the height `aim`; `angle`
--- turns it round the target and `pitch` tilts it.
local function shot(o)
  return { FrontDistance = o.ahead or 1, BackDistance = o.back, AtOffset = { o.side or 0, o.aim or 0.1, 0 },
    PositionOffset = { -(o.side or 0), o.height, 0 }, PositionAngle = { o.pitch or 0, o.angle or 0, 0 },
    Fovy = o.fov or 55, NearClip = 0.02, FarClip = 1000, InterpolateTime = o.blend or 0 }
end

local function with(base, over)
  for key, value in pairs(over) do base[key] = value end
  return base
end

--- The adjustments of one character; what is not named keeps the common value.
local function unique(o)
  return with({ FootRadius = 0.4, ReduceSpeedScaleOnAim = 1, ResistBlurRangeScaleOnAim = 1, JavelinControlForceScale = 1,
    ThrowSpeedScale = 1 }, o or {})
end

local motions = {
  ToWaitLoopBlendTime = 0.25, ToTakeWaitLoopBlendTime = 0.25, ToStartBlendTime = 0.15, ToRunLoopBlendTime = 0.2,
  ToStepLoopBlendTime = 0.15, ToThrowBlendTime = 0.1, ToThrowEndBlendTime = 0.1, ToLineOverBlendTime = 0.1,
  ToFunbariLoopBlendTime = 0.15, ToFunbariSafeBlendTime = 0.2, ToFunbariOutBlendTime = 0.2,
  RunStartAssumedSpeed = 6, RunLoopAssumedSpeed = 6, StepLoopAssumedSpeed = 4, ThrowAssumedSpeed = 4,
  ThrowEndAssumedSpeed = 5.75, LineOverAssumedSpeed = 4,
  -- The marks of the clips in `athjan/motions.lua`, in frames at 60 a second.
  StartMoveFrame = 18, ThrowLeftStartFrame = 2, ThrowLeftEndFrame = 15, ThrowReleaseFrame = 20,
  ThrowEndMoveStartFrame = 6, ThrowEndMoveEndFrame = 26,
}

local parameter = {
  sequence = {
    -- The fade between ends outlasts two ticks, so that the end is reset within it.
    CrossFadeTime = 0.8, EndShowTime = 1.2,
    -- The signal comes 1.2 to 2.6 seconds after the hold, so that it cannot be counted on.
    StartTimeMin = 1.2, StartTimeMax = 2.6, AutoStartTime = 2.5, WaitTimeAtReady = 0.4,
    WaitTimeAtThrowEnd = 1.6, WaitTimeAtThrowFailed = 1.4, WaitTimeAtFunbari = 1.2, EndLineCloseIntervalOnSuccess = 0.25,
    -- The aim's lesson opens in the tick the aim switch shows.
    WaitTimeAtFinish = 2, TutorialRunUpTime = 0,
  },
  input = { SwipeTurnMarginDistance = 12, HandlingMinDistance = 6, HandlingMaxDistance = 140 },
  player = {
    -- A release within 0.24 s of the signal is Perfect, within 0.36 s Great.
    PerfectRunUpTime = 0.24, GreatRunUpTime = 0.36,
    SpSpeed = 8, PerfectSpeed = 7, GreatSpeed = 6, GoodSpeed = 5, DefaultSpeed = 4,
    ThrowStrokeSpeedScale = 0.5, ThrowEndStrokeSpeedScale = 0.4, LineOverSpeedScale = 0.6, FunbariEnableDistance = 0.6,
    -- A second of aiming costs 0.04 units a second, down to 0.3.
    ReduceSpeedOnAim = 0.4, MinSpeed = 3,
    AimDefaultAngularOffsetX = 35, AimHorizontalAngularSpeed = 0.12, AimVerticalAngularSpeed = 0.12,
    AimVerticalAngleMax = 15, AimVerticalAngleMin = -15, AimHorizontalAngleLimit = 12,
    BlurSpeedRateMin = 1.5, BlurSpeedRateMax = 3, BlurRotationRangeMin = 0.6, BlurRotationRangeMax = 1.2,
    Gravity = 0.981,
    -- Past 70 m the pull grows by 0.15 units a second squared each second.
    AddGravity = 1.5, AddGravityTriggerDistance = 70,
    -- The aim switch shows 45 % of the way down the run-up, which leaves a new player some 1.7 s at a Perfect start's
    -- speed, and 1.4 s at a special dash's, to see it, press it, drag and let go with room for the stroke.
    FirstDistanceRate = 0.45,
    SpThrowSpeedScale = 4.0, PerfectThrowSpeedScale = 4.2, GreatThrowSpeedScale = 4.2, GoodThrowSpeedScale = 4.2,
    DefaultThrowSpeedScale = 4.2,
    MinJavelinSpeed = 5,
    EnableSwipeLevel = false, ThresholdSwipeRateLv1 = 0.4, ThresholdSwipeRateLv2 = 0.7,
    SwipeVelocityLv1 = 1, SwipeVelocityLv2 = 5, SwipeVelocityLv3 = 10,
    CaveInLength = 0.2,
    -- A full swipe bends the path 60 degrees a second up or down and turns it 40 degrees a second.
    VerticalForce = 60, HorizontalForce = 40, TakeOverLastInputVelocityOnFlight = true,
    VerticalAccumulateSubAmount = 25, VerticalAccumulateMin = -12, VerticalAccumulateMax = 30,
    JavelinHolizontalAngleLimit = 40, JavelinWindPowerScale = 1, BonusDistancePerRing = 1,
    RingDashVelocity = 0.6, RedRingDashVelocity = 1.2, MiniAirDashVelocity = 2, AirDashVelocity = 4,
    FlitvaneSubVelocity = 4,
  },
  tavrinUnique = unique(),
  lisseUnique = unique { ReduceSpeedScaleOnAim = 0.8, ResistBlurRangeScaleOnAim = 0.9, ThrowSpeedScale = 0.98 },
  gravonUnique = unique { ThrowSpeedScale = 1.05, JavelinControlForceScale = 0.9, ResistBlurRangeScaleOnAim = 1.15 },
  dastroUnique = unique { JavelinControlForceScale = 1.15, ThrowSpeedScale = 0.97 },
  morUnique = unique { ThrowSpeedScale = 1.02, ResistBlurRangeScaleOnAim = 0.85 },
  anime = motions,
  morAnime = motions,
  effect = {
    WindScaleBase = 1, WindPowerThresholdS = 3, WindPowerThresholdM = 6, WindOffsetX = 1.5, WindOffsetY = 0.6,
    -- A perfect start's aura, speed lines and blur stay round the thrower's feet and sides, so that the run-up and
    -- the aim behind them can still be seen.
    AuraScaleBase = 0.8, FocusingLineScaleBase = 0.65,
    SpDashBlurEffectRate = 0.45, DirectionGuideForwardOffset = 0.4, DirectionGuideLength = 1.2,
    DirectionGuideDirectionScale = 0.02, DirectionGuideCurveVariable = 10, SweatTime = 1.2, JavelinTrailTime = 0.5,
    JavelinTailEffectTime = 1, JavelinTailHighThresholdSpeed = 2.9, JavelinTailMiddleThresholdSpeed = 2.4,
    -- The predicted line warms from saffron to coral while it meets a course object.
    SimulationLineColorOnHit = { { 0, "#FFB020" }, { 1, "#FF5A4E" } },
  },
  ui = {
    -- The room to the line turns yellow within 8 m and red within 3 m.
    LineEndDistanceLv2 = 8, LineEndDistanceLv3 = 3,
    SightNearDistance = 0.5, SightFarDistance = 90, SightNearScale = 1.4, SightFarScale = 0.6,
    -- The hold and let-go guides stand on the runway to the thrower's left, from the guide's place at the bottom.
    LongTouchNaviPosition = { -180, 40 }, ReleaseNaviPosition = { -180, 40 },
    GhostIconScale = 1.2, GhostIconPosition = { 0, 0.06, 0 },
  },
  sound = {
    IntroCheerAisacValueStart = 0.1, IntroCheerAisacValueEnd = 0.3, IntroCheerAisacTransitionTime = 2,
    GoCheerAisacValueStart = 0.3, GoCheerAisacValueEnd = 0.55, GoCheerAisacTransitionTime = 3,
    FlyCheerAisacValueStart = 0.55, FlyCheerAisacValueEnd = 0.9,
  },
  -- The sector drawn on the infield.
  stage = { SideLineOffsetAngle = infield.JAVELIN.half_angle },
  -- The opening looks at the thrower from the front and swings behind; the run-up and the aim follow over the
  -- shoulder, looking down the course.
  cameraIntro = shot { back = 0.8, height = 0.22, aim = 0.1, ahead = 0.1, angle = 125, fov = 40, blend = 2.5 },
  cameraIntro2 = shot { back = 0.5, height = 0.14, aim = 0.1, ahead = 0.1, angle = 210, fov = 38, blend = 2 },
  cameraReady = shot { back = 0.45, height = 0.22, aim = 0.12, ahead = 2, fov = 55 },
  cameraRunUp = shot { back = 0.5, height = 0.2, aim = 0.1, ahead = 3, fov = 60, blend = 0.5 },
  cameraAim = with(shot { back = 0.28, height = 0.16, aim = 0.14, ahead = 4, side = 0.05, fov = 58, blend = 0.35 },
    { InitialPitch = 0 }),
  cameraJavelin = with(shot { back = 0.34, height = 0.1, aim = 0, ahead = 1, pitch = 6, fov = 55 },
    { isFixedRotationY = false, fixedAngleY = -180, isFixedRotationZ = true, fixedAngleZ = 0, targetLerpRatio = 0.25 }),
  cameraJavelinLanded = shot { back = 0.7, height = 0.3, aim = 0.03, ahead = 0.1, angle = 210, fov = 46, blend = 0.8 },
  stageObject = { ringRotationSpeed = 20, flitvaneCenter = { 0, 0, 0 }, flitvaneRadius = 0.7, flitvaneHeight = 0.9 },
}

return { ["Parameter/Athjan/AthjanParameter"] = { type = "Json", value = parameter } }
