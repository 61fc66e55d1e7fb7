-- The long jump's tuning; app/sports/athljn/athljn_parameter.h explains the fields. One unit is ten metres.
--
-- The jump is made of its timings. The run-up power starts at 10 of 100, and each clap and mark adds 3 to 8 by how
-- near its middle the tap came. At take-off an unbroken run of Perfect grades over every timing multiplies it by
-- 1.15. The power sets the flight from 6 m to 9.5 m, and the final run's speed. So a variation with more timings
-- lets a good jumper fly further: the easy stages stop near 7.5 m, the last ones near 9 m. A tap that is early at
-- the board loses the distance still to run; one at or past its far edge is a foul.

--- A shot round the jumper, who faces +x: `back` away from it, turned round it by `angle` (0 behind, 180 in front),
--- `height` up, looking `front` ahead of it and `aim` above its feet.
local function shot(o)
  local record = { FrontDistance = o.front or 0, BackDistance = o.back, AtOffset = { 0, o.aim or 0.05, 0 },
    PositionOffset = { 0, o.height or 0.05, 0 }, PositionAngle = { o.pitch or 0, o.angle or 180, 0 },
    Fovy = o.fov or 45, NearClip = 0.05, FarClip = 1000, InterpolateTime = o.blend or 0.6 }
  for key, value in pairs(o.more or {}) do record[key] = value end
  return record
end

--- A jumper's row: the five long jumpers share the physics and differ a little in stride and spring.
--- The dent of a landing is `deformMarkSize` of the pit's length across: some 1.25 m.
local function jumper(name, o)
  o = o or {}
  return { name = name, timingLinePosOffset = 0.03, timingLineScale = 1, jumpOriginOffset = 0.01,
    m_WarmUpMotionSpeed = 1.4, baseRunUpPower = 10, maxRunUpPower = 100,
    baseRunUpVelociy = o.run or 0.6, maxRunUpVelocity = o.top or 0.75, accelOnRunUp = 0.8, runSECoolTime = 0.16,
    deformScale = 0.9, deformDuration = 0.3, deformTiling = 0.4, deformMarkSize = 0.066,
    gradeMinMulti = 3, gradeMaxMulti = 8, gradeMaxDistanceThresouldOnRunUp = 0.006,
    minComboBonusMulti = 1, maxComboBonusMulti = 1.15, gravityRatio = 0.55, velocityYAfterSPJump = 0.3,
    minJumpSpeed = 0.62, maxJumpSpeed = 0.8, minFlyDistance = 0.6, maxFlyDistance = o.reach or 0.95,
    airDushRingMotionSpeed = 1.6, barrierEffectScale = 1 }
end

local tuning = {
  -- The preparation: the jumper at his mark from behind, the runway and the pit ahead, then a swing round to his
  -- front. Both shots aim at him and stand well to one side of him, so that the swing between them, a straight line,
  -- keeps him whole in the picture.
  cameraPreparationParameter1 = shot { back = 0.65, angle = -12, height = 0.19, front = 0, aim = 0.1, fov = 48, blend = 0,
    more = { preparation2WarmUpTime = 1.6 } },
  cameraPreparationParameter2 = shot { back = 0.5, angle = 222, height = 0.05, aim = 0.08, fov = 42,
    more = { waitDuration = 0.6 } },
  -- The warm-up's cycle: an orbit from the jumper's front, a slow dolly onto it from the infield's side, and a
  -- drift back down the runway that turns behind it. A travelling shot aims at a point on the jumper's line that
  -- stops a unit short of its end; both start that point within half a metre of the jumper, so that the jumper
  -- stands whole in the picture while the claps are asked for.
  cameraWarmUpParameter = shot { back = 0.5, angle = 160, height = 0.07, aim = 0.13, fov = 42, blend = 0, more = {
    parameter1 = shot { back = 0.5, angle = 150, height = 0.07, aim = 0.17, fov = 42,
      more = { clockWise = false, angularVelocity = 18, angularEnd = 54 } },
    parameter2 = shot { back = 0.52, angle = 115, height = 0.06, aim = 0.15, fov = 40,
      more = { velocity = 0.0125, startPosition = { -2.65, 0, -2.72 }, endPosition = { -1.6, 0, -2.72 } } },
    parameter3 = shot { back = 0.55, angle = 200, height = 0.09, aim = 0.14, fov = 44,
      more = { clockWise = true, angularVelocity = 12, angularEnd = 40, velocity = 0.015,
        startPosition = { -2.55, 0, -2.72 }, endPosition = { -3.65, 0, -2.72 } } },
  } },
  cameraRunUpParameter = shot { back = 0.42, angle = -28, height = 0.14, front = 0.3, aim = 0, fov = 46, blend = 1 },
  cameraNearJumpParameter = shot { back = 0.5, angle = -70, height = 0.1, front = 0.25, aim = 0.02, fov = 46, blend = 0.5 },
  cameraJumpParameter = shot { back = 0.62, angle = -88, height = 0.1, front = 0.25, aim = 0.03, fov = 46, blend = 0.5,
    more = { changeDuration = 0.8 } },
  cameraLandingParameter = shot { back = 0.5, angle = -125, height = 0.16, aim = 0.03, fov = 44, blend = 0.8 },
  cameraReplayParameter1 = shot { back = 0.45, angle = -80, height = 0.04, aim = 0.05, fov = 40, blend = 0 },
  -- The take-off of the replay, zoomed in by a sixth over the hit stop and aimed high enough to keep the jumper's cap
  -- in the picture; once the jumper has left, it pulls back and follows the jump into the sand, or after a foul turns
  -- to the judge beside the board, whose red flag gives the verdict.
  cameraReplayParameter2 = shot { back = 0.42, angle = -70, height = 0.05, aim = 0.075, fov = 36, blend = 0,
    more = { additionalZoomDistance = -0.07, judgeShare = 0.85, judgeZoomDistance = 0.08, judgeTurnDuration = 0.7,
      zoomCurve = { { 0, 0, 2, 2 }, { 0.36116293, 1, 0, 0 }, { 1, 1, 0, 0 } } } },
  cameraSetResultParameter = shot { back = 0.4, angle = 180, height = 0.05, aim = 0.075, fov = 40, blend = 0 },
  sequenceParameter = { waitDuration = 1.2 },
  stageParameter = { startInputJumpNormalizedPos = 0.925, finalRunUpNormalizedPos = 0.9,
    runUpTimingObjectDeployNormalizedPos = 0.12, barrierArrowPos = { 0, 0, 0 }, barrierArrowEuler = { 0, 0, 0 },
    barrierArrowScale = { 1, 1, 1 }, reffreePos = { 1.5, 0, -2.52 }, threshouldPowerByBGM = 0.5 },
  ghostParamter = { barScaleOnCrossingOver = { 0.3, 1, 1 }, barLoaclPositionOnCrossingOver = { 0, 0, 0 },
    iconScaleOnCrossingOver = 0.6, iconLocalPositionOnCrossingOver = { 0, 0.09, 0 },
    barScaleOnLanding = { 0.3, 1, 1 }, barLocalPositionOnLanding = { 0, 0, 0 }, iconScaleOnLanding = 0.6,
    iconLocalPositionOnLanding = { 0, 0.09, 0 } },
  warmUpParameter = { waitDuration = 0.45 },
  replayParameter = { timeScale = 0.25, hitStopDuration = 2.2, judgeMoveDuration = 2.2, velocityX = 0.35,
    distance = 0.12 },
  characterGeneralParameter = { minRunUpAnimationSpeed = 0.9, maxRunUpAnimationSpeed = 1.6,
    -- Up to 62 cm at the top of the arc, and at the end down until the hips meet the sand.
    jumpYCurve = { { 0, 0, 2.2, 2.2 }, { 0.45, 0.62, 0, 0 }, { 1, 0, -2.6, -2.6 }, { 1.12, -0.75 } },
    -- The clock slows a little over the top, so the jumper seems to hang.
    accelXCurve = { { 0, 1.15 }, { 0.5, 0.85 }, { 1, 1.15 } },
    -- A ring's push swells and fades over its time.
    airDushAccelCurve = { { 0, 0 }, { 0.3, 1 }, { 1, 0 } },
    -- A robot throws the jumper back and down into the sand.
    downVelocityX = -0.05, downVelocityY = 0.35, downAccelX = -0.05, downAccelY = -1.6,
    gravity = 9.8, height = 0.1, playerRunUpColliderOffsetYPos = 0.002, playerRunUpColliderScaleY = 1,
    playerRunUpColliderScaleZ = 1 },
  characterParameters = {
    jumper("tavrin"), jumper("corvy", { run = 0.62 }), jumper("lisse", { top = 0.74 }), jumper("jexon", { reach = 0.96 }),
    jumper("mordax", { run = 0.58, top = 0.77 }),
  },
}

--- Claps from the slowest ring to the quickest, and marks from 0 (the first, near the start) to 1 (the final run).
--- The last mark lies far enough before the final run that a late tap on it is over before the board's window opens. Harder variations have more of both, quicker rings and narrower Perfect bands.
local VARIATIONS = {
  [0] = { claps = { 0.5, 0.55, 0.6 }, marks = { 0.1, 0.37, 0.63, 0.9 } },
  [1] = { claps = { 0.45, 0.5, 0.55 }, marks = { 0.1, 0.37, 0.63, 0.9 } },
  [2] = { claps = { 0.55, 0.6, 0.7, 0.75 }, marks = { 0, 0.18, 0.36, 0.54, 0.72, 0.9 }, perfect = 0.9 },
  [3] = { claps = { 0.6, 0.7, 0.8, 0.9, 1 }, marks = { 0, 0.13, 0.26, 0.39, 0.51, 0.64, 0.77, 0.9 }, perfect = 0.8,
    rings = { 0.84, 0.66, 0.53, 0.44 }, barriers = { [5] = true } },
}

--- What flies over the pit, by variation. The runway's line is z = -2.72 and the board's far edge x = 1.41; a jump's
--- hips top out 0.1 above the sand, and the easy and the good jump part only in how far they reach.
local LINE_Z = -2.72
--- A ring late in the arc, which only a long jump still reaches, facing down the runway and tipped a little up; `push` is the speed it sends the jumper on at.
local function ring(x, y, push)
  return { objectType = "AirDashRing", position = { x, y, LINE_Z }, rotation = { -6, 90, 0 }, colliderRadius = 0.06,
    airDashParameter = { v0 = push, time = 0.15, accelMax = push * 0.5, direction = { 1, 0, 0 } } }
end
--- A robot bobbing over the pit, in the way of every jump that brings no barrier.
local function robot(x, y, move)
  return { objectType = "Flitvane", position = { x, y, LINE_Z }, rotation = { 0, -90, 0 }, scale = { 1.3, 1.3, 1.3 },
    colliderRadius = 0.045, enemyParameter = move }
end
local AIR = {
  [2] = { ring(2.08, 0.08, 0.9) },
  [3] = { robot(1.82, 0.11, { moveType = "PingPong", speed = 200, direction = { 0, 1, 0 }, distance = 0.025 }) },
}

--- A mark that gives the barrier, the one way past a robot, is drawn longer in its Good and Great bands than the
--- others, so that a player who sees the purple arrow and aims for it takes the barrier about two times in three.
local BARRIER_MARK = { good = 2, great = 1.8 }

local assets = { ["Parameter/Athljn/AthljnParameter"] = { type = "Json", value = tuning } }
for variation, o in pairs(VARIATIONS) do
  local claps, marks = {}, {}
  for i, speed in ipairs(o.claps) do claps[i] = { id = i, speed = speed } end
  for i, at in ipairs(o.marks) do
    local barrier = o.barriers and o.barriers[i] or false
    local wide = barrier and BARRIER_MARK or {}
    marks[i] = { id = i, normalizedPosition = at, goodScale = wide.good or 1, greatScale = wide.great or 1,
      perfectScale = o.perfect or 1, hasBarrier = barrier }
  end
  local r = o.rings or { 0.85, 0.65, 0.5, 0.4 }
  assets["Parameter/Athljn/WarmUpDataModel/DataModel_" .. variation] = { type = "AthljnWarmUpSettingDataModel",
    timingObjectDatas = claps, r1 = r[1], r2 = r[2], r3 = r[3], r4 = r[4] }
  assets["Parameter/Athljn/RunUpDataModel/DataModel_" .. variation] = { type = "AthljnRunUpSettingDataModel",
    timingObjectDatas = marks }
  local air = {}
  for i, object in ipairs(AIR[variation] or {}) do
    object.id = i
    air[i] = object
  end
  assets["Parameter/Athljn/StageDataModel/DataModel_" .. variation] = { type = "AthljnStageSettingDataModel",
    objectDatas = air }
end
return assets
