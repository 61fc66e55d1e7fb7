-- The high dive's tuning; app/sports/aqudvn/aqudvn_parameter.h explains the fields. The course is three units
-- high: at the full drag straight up a take-off rises about 2.4 units and the flight lasts five seconds, time for the
-- rings, the springs, an extra jump and the plunge. Gravity, speeds and the guide are fitted to that course.
local course = require "aqudvn._course"

--- The six slots of the sport, from the character table: each one's balance on entry, spin and lift.
local function characters()
  local slots = {}
  local row = "\n%d+,12,%d+,%d*,(%d+),(%d+),(%d+),(%d+),(%d+)"
  for power, spin, lift, balance, grace in cook.read("tables/characterParameter.csv"):gmatch(row) do
    power, spin, lift, balance, grace = tonumber(power), tonumber(spin), tonumber(lift), tonumber(balance), tonumber(grace)
    local function scale(value, low, high) return low + (high - low) * (value - 50) / 50 end
    slots[#slots + 1] = {
      NormalJumpVelocityMin = course.VELOCITY[1], NormalJumpVelocityMax = course.VELOCITY[2] * scale(power, 0.985, 1.015),
      FireAngleMin = course.ANGLE[1], FireAngleMax = course.ANGLE[2], GravityRatio = 1,
      NormalJumpRollingSpeedMin = 0.7, NormalJumpRollingSpeedMax = 2.6 * scale(spin, 0.9, 1.1), NormalJumpRollingSpeedMaxCount = 10,
      NormalJumpRollingCountPerSec = 1.6,
      MultiJumpVelocityH = 0.12, MultiJumpVelocityV = 0.85 * scale(lift, 0.95, 1.05), MultiJumpAttenuationForward = 0.7,
      MultiJumpAttenuationUp = 0.75, MultiJumpCoolTime = 1.6, MultiJumpMotionTime = 1.2, MultiJumpRollingSpeedMin = 0.3,
      MultiJumpRollingSpeedMax = 3.5,
      -- A steadier diver forgives a crooked entry a little.
      DiveBalance = scale(balance, 1.04, 0.96),
      PathPointSamplingDuration = 0.12, PathPointCount = 14, CenterOfGravityMovementSpeed = 0.12 * scale(grace, 0.95, 1.05),
      PreSwoopTime = 0.12, SwoopVelocity = 1.4, SwoopRotationSpeed = 9,
    }
  end
  assert(#slots == 6, "the high dive has six character slots")
  return slots
end

--- A side view of the course from +x: `back` away, looking at `at` (y, z offsets from the target).
local function side(o)
  return { FrontDistance = 0, BackDistance = o.back, AtOffset = { o.at_z or 0, o.at_y or 0, 0 },
    PositionOffset = { o.at_z or 0, o.at_y or 0, 0 }, PositionAngle = { o.pitch or 0, -90, 0 }, Fovy = o.fov or 40,
    NearClip = 0.09, FarClip = 1000, InterpolateTime = o.blend or 1 }
end

--- A close shot round the diver, from `angle` about it.
local function close(o)
  return { FrontDistance = o.front or 0.4, BackDistance = o.back, AtOffset = { 0, o.aim or 0.08, 0 },
    PositionOffset = { 0, o.height or 0.08, 0 }, PositionAngle = { 0, o.angle, 0 }, Fovy = o.fov or 45, NearClip = 0.05,
    FarClip = 1000, InterpolateTime = o.blend or 0 }
end

return {
  ["Parameter/Aqudvn/AqudvnParameter"] = { type = "Json", value = {
    sequence = { WarmupDuration = 3.2, WalkingDuration = 2, ShowingCurrenEndResultDuration = 1.6, SkippedScoreDuration = 0.8,
      LookBackDuration = 1.5, CrossFadeSwitchDuration = 0.4, FinishDuration = 2.5 },
    characters = characters(),
    game = {
      RingPoint = 20, SpecialRingPoint = 100, DivePoint = 10, RollingPoint = 10,
      DiveAngleLimitGame = 45, DiveAngleGreat = 16, DiveAnglePerfect = 6, DiveViewAngleMax = 80, DiveGradeScale = 0.75,
      Gravity = course.GRAVITY, WaterHeight = course.WATER,
      SaveAreaPosR = { 0, 0, 3 }, SaveAreaPosL = { 0, 0, 6.385 }, SaveAreaPosLD = { 0, -0.325, 6.3 }, SaveAreaPosU = { 0, course.CEILING, 4.5 },
      HitCeilVelocity = 0.6, HitCeilFreezeTime = 1000, AddWaveDuration = 0.5, ReduceWaveDuration = 2.5,
      LimitCameraHeightMin = 0.15, TrailDuration = 0.75, TrailWidthRatio = 0.3, SplashRatioMin = 0.15, SplashRatioMax = 1,
      MinSwipeDistance = 30, MaxSwipeDistance = 330, CenterOfGravityMovementSwipeDistance = 80,
      WetDuration = 6, DryDuration = 5,
      RingScale = 1.4, SpecialRingScale = 1.4, SpringScale = 1.3, DummySpringScale = 1.3, SwitchScale = 1.6,
      Tutorial1121Delay = 1, JumpingRampArea = { 6.4, 0.34, 6 }, UnderJumpingRampArea = { 6.1, 0.34 },
      GhostIconScale = 0.16, GhostIconPosition = { 0, 0.1, 0 }, FirstEndDisplayTime = 1.25, DefaultEndDisplayTime = 0.6,
      -- The flight's view (see `cameraPlay`): from 0.55 units the diver's tuck is some 270 pixels high; it goes back
      -- as far as it must for the rings he will pass in the coming second, whole from 0.85 s ahead, and for where he
      -- will be in 0.15 s. The diver stays under six tenths of the upper half, clear of the HUD's cards.
      CameraPlayDistanceMin = 0.55, CameraPlayLookAhead = { 1.0, 0.85 }, CameraPlayLeadTime = 0.15,
      CameraPlayBodyReach = 0.1, CameraPlayRingReach = 0.03, CameraPlayFrame = { 0.9, 1.0, 0.95 },
      CameraPlayBodyFrame = { 0.9, 0.6 }, CameraPlayEaseTime = 0.12,
    },
    crowd = { TimerWarmup = 2, TargetWarmup = 0.1, TimerIntroduction = 1, TargetIntroduction = 0.4, TimerSkip = 0.5,
      TargetSkip = 0.4, Timer2End = 4, Target2End = 0.1, TimerReady = 2.5, TargetReady = 0.08, TimerStart = 1,
      TargetStart = 0.2, TimerDive = 1, TargetDive = 0.6, TimerGoal0 = 6, TargetGoal0 = 0.1, TimerGoal1 = 0.75,
      TargetGoal1 = 0.7, TimerGoal2 = 0.5, TargetGoal2 = 0 },
    cameraWarmup = close { back = 0.7, angle = 230, height = 0.1, aim = 0.1, fov = 45 },
    cameraIntroduction = close { back = 0.9, angle = 270, height = 0.12, aim = 0.1, fov = 45, blend = 2.6 },
    -- Ready to aim, the diver stands large at the lower right, a sixth of the picture high, the marker's pull to his
    -- left, seen from below the board so that the first ring stands whole above him; the pull eases the view back so
    -- that the guide through the ring shows whole too, the diver lower on the right.
    cameraStart = side { back = 0.8, at_z = -0.13, at_y = 0.6, pitch = 36, fov = 52, blend = 1.4 },
    cameraStartInput = side { back = 1.2, at_z = -0.15, at_y = 0.4, fov = 50, blend = 0.9 },
    -- In flight, as near as the game's `CameraPlay…` values let it and no further than this, where the tuck is some
    -- 120 pixels high: near, the tuck and spin read at a glance; back, the rings ahead stay in the picture. It looks
    -- up at him from a little below, so that the sky is behind him for most of the dive, and blends from the pull's
    -- view, which follows him too, over the first second of the rise. It holds him no lower than the water, so the
    -- entry is seen from above it.
    cameraPlay = side { back = 1.27, pitch = 14, fov = 52, blend = 1.0 },
    -- The swim out after the last dive: from the open side of the pool, above the water, ahead of the swimmer.
    cameraFinish = close { back = 0.5, angle = 255, height = 0.14, aim = 0.06, fov = 45 },
  } },
}
