-- The lanes and tuning of the hurdles.
--
-- A tick's move along a lap is exact only up to 1.27 units a second; faster, it gains about half as much again. Only
-- the spring's flight goes beyond that.
local lanes = require "track._lanes"
local track = require "athletics._track_geometry"
local tuning = require "track._tuning"
local with, shot = tuning.with, tuning.shot

local PACE, CLOCK, TOP = 0.9, 1.12, 1.36

local parameter = {
  sequence = with(tuning.sequence, {
    LastSpurtDistance = 340, TutorialLastSpurtDistance = 339, TimeScale = CLOCK, HitStopTimer = 0.07,
    -- A jump clears its hurdle when it takes off 0.15 to 0.35 s before it, so the jump guide comes about 0.63 s
    -- ahead at every pace, from a plain run to a landing dash: a tap as a player sees it, 0.3 to 0.45 s later, is in
    -- time. On the bends the next lanes' hurdles stand nearer than the user's own; a guide further ahead named the
    -- player's hurdle while another lane's passed by.
    HurdleTouchNaviSpeedNear = 0.95, HurdleTouchNaviDistanceNear = 6,
    HurdleTouchNaviSpeedFar = 1.5, HurdleTouchNaviDistanceFar = 9.5,
    HurdleJumpTutorialDistanceNear = 15, HurdleJumpTutorialDistanceFar = 15,
  }),

  player = with(tuning.player(PACE, TOP), {
    character = tuning.characters(4), NoGoalTimerRate = CLOCK / PACE,
    TargetVelocity_LastSpurtRate = 104, TargetVelocity_LastSpurtMaxRate = TOP * 100, ResistanceLastSpurt = 0.07,
    LastSpurtInputAddVelocityBase = 1.1, LastSpurtInputAddVelocityOffset = 0.1,

    -- A tap clears the two lowest hurdles and lands early; a hold clears any, and loses time in the air.
    JumpHeightMinBase = 1.55, JumpHeightMinOffset = 0.15, JumpHeightMaxBase = 2.85, JumpHeightMaxOffset = 0.2,
    JumpUpVelocityFirst = 1.3, JumpUpVelocityMin = 0.5, JumpUpAcc = 3.2, JumpGravity = 2, JumpSpActionDashGravity = 3,
    JumpGaugeMaxHeight = 3, TargetVelocity_JumpRate = 85,

    TargetVelocity_LandDashRate = 126, LandDashTimer = 1.2,
    TargetVelocity_LandSpActionDashRate = TOP * 100, LandSpActionDashTimer = 1.7, LandSpActionDashInputTimer = 0.2,
    LandSpActionDashHeight = 1, LandSpActionDashEffectScale = 1.3,

    TargetVelocity_HurdleHitRateBase = 38, TargetVelocity_HurdleHitRateOffset = 10, ResistanceHurdleHit = 4,
    TargetVelocity_JumpRateHurdleHitBase = 58, TargetVelocity_JumpRateHurdleHitOffset = 10, ResistanceJumpHurdleHit = 3,

    -- This flight covers about 25 metres.
    TargetVelocity_JumpSpring = 1.5, JumpSpringHeightMax = 4.5, JumpSpringUpVelocityFirst = 1.6,
    JumpSpringUpVelocityMin = 0.5, JumpSpringUpAcc = 2.4, JumpSpringGravity = 1.5, JumpSpringSpActionDashGravity = 1.7,
    JumpSpringRotationXMax = 55, JumpSpringRotationXSpeed = 200, JumpSpringRotationXSpeedReverse = 85,

    TargetVelocity_JumpSpring2 = 0.2, JumpSpring2HeightMax = 3.6, JumpSpring2UpVelocityFirst = 1.6,
    JumpSpring2UpVelocityMin = 0.4, JumpSpring2UpAcc = 3.4, JumpSpring2Gravity = 2,
    JumpSpring2RotationXMax = 25, JumpSpring2RotationXSpeed = 120, JumpSpring2RotationXSpeedReverse = 60,
  }),

  com = with(tuning.com, {
    JumpRandomRate_Level0 = 42, JumpRandomRate_Level99 = 100,
    LandSpActionDashRandomRate_Level0 = 10, LandSpActionDashRandomRate_Level99 = 70,
    JumpVelocityMin = 0.5, JumpDisntaceMin = 3.6, JumpVelocityMax = 1.25, JumpDisntaceMax = 4.8,
    JumpLandSpringVelocityMin = 0.5, JumpLandSpringDisntaceMin = 8.9,
    JumpLandSpringVelocityMax = 1.25, JumpLandSpringDisntaceMax = 10,
  }),

  cameraAll = {
    warmup = shot{ angle = 110, distance = 1.1, height = 0.42, aim = 0.3 },
    warmupBoss = shot{ angle = 168, distance = 0.45, height = 0.12, aim = 0.11 },
    warmup2 = shot{ angle = 150, distance = 0.5, height = 0.14, aim = 0.12, blend = 1.2 },
    warmup2Boss = shot{ angle = 150, distance = 0.5, height = 0.14, aim = 0.11 },
    start = shot{ angle = 100, distance = 0.52, height = 0.17, aim = 0.11, lead = 0.01, blend = 1 },
    race = with(shot{ angle = -4, distance = 0.36, height = 0.26, aim = 0.145, lead = 0.03, fov = 66, blend = 0.7 },
      { ZoomDistance = 0.04, SpeedUpZoomTimer = 0.5, SpeedDownZoomTimer = 1.2, ShakeTimer = 0.18, ShakeMagnitude = 0.004 }),
    jumpSpring = shot{ angle = 30, distance = 0.7, height = 0.2, aim = 0.08, lead = 0.06, fov = 64, blend = 0.4 },
    jumpSpring2 = shot{ angle = 18, distance = 0.7, height = 0.38, aim = 0.12, lead = 0.05, fov = 62, blend = 0.6 },
    goal = shot{ angle = 140, distance = 0.55, height = 0.16, aim = 0.13, blend = 1 },
  },

  hurdleObject = { Crush_VelocityMin = 2, Crush_VelocityMax = 5, Crush_PlayerVelocityMin = 0.5, Crush_PlayerVelocityMax = 1.25,
    CrushTimer = 0.3 },
}

local assets = { ["Parameter/Athhun/AthhunParameter"] = { type = "Json", value = parameter } }
lanes.add_pacemaker(assets, "Athhun", { start = 1 - 40 / track.length(track.SLOT_LANES[1]), finish = 1, seconds = 48,
  clock = CLOCK, last_variation = 7 })
return lanes.add(assets, "Athhun", function(lane) return 0, track.length(lane) end)
