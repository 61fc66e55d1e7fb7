-- The climbing race's tuning. Lengths marked "tenths" in the code's notes are in tenths of a unit here too.
local abilities = require "spocln._abilities"
local geometry = require "spocln._geometry"

--- The race views stand off to the left of the lane and look across the wall at a slant, so that the climber and the
--- holds keep their size while past the wall's seaward edge the sea and the sky show (degrees round the climber). A
--- wider slant shows more sea: the stadium's `FAR_TURN` keeps the lesser stacks and the boats in that strip.
local SLANT = 55
local ACROSS = 0
local function race_camera(back, fov, blend)
  return { FrontDistance = 0.05, BackDistance = back, AtOffset = { x = ACROSS, y = 0.225, z = 0 }, PositionOffset = { x = ACROSS, y = 0.05, z = 0 },
    PositionAngle = { x = 0, y = SLANT, z = 0 }, ZoomDistance = 0.1, SpeedUpZoomTimer = 0.5, SpeedDownZoomTimer = 2, Fovy = fov,
    NearClip = 0.09, FarClip = 1000, InterpolateTime = blend }
end

-- The debug title's computer climbers, by variation: those of the stages that climb each wall, and for the walls
-- that no stage climbs yet, times between.
local STAGE_TIMES = {
  [0] = { 12000, 11000, 10000 }, [1] = { 14000, 12500, 11000 }, [2] = { 19000, 16000, 14000 }, [3] = { 22500, 17000, 14500 },
  [4] = { 29000, 26000, 24000 }, [5] = { 46000, 40000, 33500 },
}
local COM_SCORE = {}
for variation = 0, 19 do
  local times = STAGE_TIMES[variation] or STAGE_TIMES[5]
  COM_SCORE[variation + 1] = { value0 = times[1], value1 = times[2], value2 = times[3] }
end

return {
  ["Parameter/Spocln/SpoclnParameter"] = { type = "Json", value = {
    comScore = COM_SCORE,
    sequence = {
      WarmupTimer = 2, PreStartTimer = 1.2, GoalTimer = 3, FoulTimer = 1.2, FoulAfterTimer = 0.4, RetireTimer = 2.5, TimeScale = 1,
      TouchNaviRace0 = { x = 0, y = 120, z = 0 }, TouchNaviRace1 = { x = 0, y = 120, z = 0 }, TouchNaviRace2 = { x = 0, y = 120, z = 0 },
      TouchNaviSp = { x = 0, y = 120, z = 0 }, StartTargetNaviTimer = 0.8,
    },
    player = {
      PositionX = 0.012, PosCenterOffset = 0, HoldCircleRotationSpeedRate = 1, StaminaDecrease = 16,
      FallCameraChaseY = 4, RetireOffsetY = 3, CameraYMin = 3.2, FoulSideDistance = geometry.HALF_LANE * 10, GoalDistance = 25,
      PlayerScale = 1, HoldResponseTime = 0.22, NoJumpTimer = 0.12, ColliderRadius = 0.3, ColliderHeight = 0.6,
      StaminaLowSeRate = 25, TrailTime = 1.2, ArrowPositionX = geometry.WALL_X, ArrowWidth = 0.12, ArrowWidthSpAction = 0.2,
      HoldAnimationInterpolateRate = 0.1, FlickDistance = 50, FlickTime = 0.2, PullInputDistance = 36,
      JumpStartInterpolateTime = 0.06, BlendJumpLoopAdjustRate = 1.5, GhostIconScale = 0.12,
      GhostIconPosition = { x = 0, y = 0.2, z = 0 }, character = abilities.slots(),
    },
    hold = {
      HoldScaleBig = 1.4, HoldScaleSmall = 1.5, HoldScaleCircle = 1.4, HoldScaleRecovery = 1.3,
      ColliderRadiusBig = 0.25, ColliderHeightBig = 0.65, ColliderRadiusSmall = 0.19, ColliderHeightSmall = 0.38,
      ColliderRadiusCircle = 0.21, ColliderHeightCircle = 0.43, ColliderRadiusRecovery = 0.27, ColliderHeightRecovery = 0.54,
      SpActionGaugeRateBig = 90, SpActionGaugeRateSmall = 130, SpActionGaugeRateCircle = 150, SpActionGaugeRateRecovery = 60,
      StaminaRecovery = 160, ColliderSizeGoal = { x = 0.08, y = 0.1, z = 0.5 }, SpActionGaugeDecrease = 180,
    },
    enemy = { FlitvaneScale = 0.7, ColliderRadiusFlitvane = 0.4, ColliderHeightFlitvane = 0.8, FlitvaneX = geometry.WALL_X - 0.06,
      SpHitEffectScale = 1.5 },
    crowd = { TargetRaceMin = 0.1, TargetRaceMax = 0.9 },
    cameraAll = {
      RaceCameraStopDistance025 = 22, RaceCameraStopDistance050 = 47, RaceCameraStopDistance075 = 72,
      RaceCameraStopDistance100 = 97,
      warmup = { FrontDistance = 0.05, BackDistance = 1.0, AtOffset = { x = 0.04, y = 0.12, z = 0 }, PositionOffset = { x = 0, y = 0.04, z = 0 },
        PositionAngle = { x = 0, y = 58, z = 0 }, Fovy = 48, NearClip = 0.09, FarClip = 1000 },
      race0 = race_camera(0.95, 50, 0.8),
      race1 = race_camera(1.0, 50, 0.6),
      race2 = race_camera(1.05, 52, 0.6),
      raceSp = race_camera(1.2, 56, 0.4),
      goal = { FrontDistance = 0.05, BackDistance = 1.1, AtOffset = { x = 0, y = 0.17, z = 0 }, PositionOffset = { x = 0, y = 0, z = 0 },
        PositionAngle = { x = 8, y = 24, z = 0 }, Fovy = 46, NearClip = 0.09, FarClip = 1000, InterpolateTime = 0.9 },
    },
  } },
}
