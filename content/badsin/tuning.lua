-- The badminton tuning. Lengths are tenths of a world unit (metres) unless said otherwise; times are seconds.
-- On a flight's curve the arc's height is -(StartVelocity.y + EndVelocity.y) x distance x u²(1 - u), so that sum
-- stays negative, and StartVelocity.x = -EndVelocity.y keeps the level run steady.
local assets = {}

local function linear(a, b) return { { 0, a }, { 1, b } } end
--- A shuttle flies off fast and drops slowly: the share of its way grows quickly at first and little at the end.
local function drag(finish) return { { 0, 0, 1.8, 1.8 }, { 1, 1, finish or 0.2, finish or 0.2 } } end

--- A shot kind: level speed in metres a second, the arc's height factor, and the SP it earns.
local function orbit(o)
  local lift = o.lift
  return {
    BaseSpeed = o.speed, SpeedCollectionScale = o.power or 0.02, BestSpeedCollectionScale = o.best or 1.9,
    StartVelocity = { lift, -lift * 0.35 }, EndVelocity = { 0, -lift },
    ProgressCurve = o.progress or drag(),
    FrictionForceOnLanded = 20, FrictionOptionalForceOnLanded = { 0, 0, 0 },
    PhysicMaterialFriction = 0.6, PhysicMaterialBounciness = 0.1,
    SpGaugeAddAmountBase = o.sp or 7, SpGaugeAddAmountCollectionScale = 0.04,
  }
end

local function with(base, own)
  for key, value in pairs(own) do base[key] = value end
  return base
end

--- The receive zones of one character: the cylinder of a plain hit, a band low within it for a perfect hit, the low
--- band of a mishit, a band above the reach, and the smash's disc above the jump's racket. The plain hit reaches high,
--- to 4.5 tenths, over the top of a drive, so that a tap a human reaction after the receive sign shows returns: a
--- drive falls from its top to the floor in some 0.3-0.4 s, and a high serve takes up to 0.45 s from its top to there.
local function ranges(reach)
  reach = reach or 1
  return {
    { radius = 2.2 * reach, height = 4.25 * reach, offset = { 0, 0.25, 0 } },
    { radius = 2.0 * reach, height = 0.5 * reach, offset = { 0, 1.0, 0.1 } },
    { radius = 2.4 * reach, height = 0.25, offset = { 0, 0, 0 } },
    { radius = 2.4 * reach, height = 2.0, offset = { 0, 4.5 * reach, 0 } },
    { radius = 9 * reach, height = 2, offset = { 0, 0.6, 0 } },
  }
end

--- Nine aim points, Left, Center, Right across each of Near, Middle, Far, with their scatter.
local function grid(scatter)
  local offsets, radiuses = {}, {}
  for i = 1, 9 do
    offsets[i] = { 0, 0, 0 }
    radiuses[i] = scatter
  end
  return { Offsets = offsets, Radiuses = radiuses }
end

local function camera(o)
  local c = { FrontDistance = o.front or 0, BackDistance = o.back or 0.6, AtOffset = o.at or { 0, 0.08, 0 },
    PositionOffset = o.offset or { 0, 0.12, 0 }, PositionAngle = o.angle or { 0, 0, 0 }, Fovy = o.fovy or 50,
    NearClip = 0.05, FarClip = 1000 }
  for key, value in pairs(o.extra or {}) do c[key] = value end
  return c
end

--- The computer's values by level: a name, its value at level 0 and at the top, and the curve between (straight
--- when none is given).
local function npc(list)
  local section = {}
  for _, row in ipairs(list) do
    local name, min, max = row[1], row[2], row[3]
    section[name .. "Min"] = min
    section[name .. "Max"] = max
    section[name .. "Curve"] = row[4] or linear(0, 1)
  end
  return section
end

--- The roster's abilities from characterParameter.csv: power, speed, technique, reach, stamina.
local ROSTER = {
  { 70, 70, 70, 70, 70 },  -- Tavrin
  { 55, 65, 90, 70, 50 },  -- Lisse
  { 55, 70, 85, 60, 65 },  -- Jexon
  { 60, 85, 65, 90, 55 },  -- Korrin
  { 65, 70, 95, 60, 75 },  -- Vorlune
  { 95, 90, 85, 80, 100 }, -- Ostrel
}
--- How far each of them reaches, by which their receive zones grow; Ostrel uses Tavrin's zones.
local REACH = { 1, 1, 1, 1.1, 1.15, 1 }
--- The height at which the receive sign, shown from the top of the flight, goes out, in tenths: the foot of the plain
--- zone, the lowest at which the shuttle can still be returned cleanly, so that it shows for as long as a tap returns.
local CLOSING_HEIGHT = 0.25
local characters, uniques = {}, {}
for index, row in ipairs(ROSTER) do
  local power, speed, technique, reach, stamina = table.unpack(row)
  characters[index] = { Power = power, Speed = speed, Technique = technique, Jump = reach, Dash = stamina }
  uniques[index] = {
    ForwardAnimationSpeedPerMeter = 2.2, BackAnimationSpeedPerMeter = 2.4, SideAnimationSpeedPerMeter = 2.4,
    FallPointScale = 1, TimingEffectMinHeight = CLOSING_HEIGHT, TimingEffectMinHeightForSmash = 2.8,
    ChargeEffectScale = 0.4, SweatEffectScale = 0.4, SweatEffectOffset = { 0, 0.16, 0 },
    SmashEffectScale = 1, ChargedSpEffectScale = 1,
    BoostDashAppendAddAmount = 0, BoostDashAppendSpendAmount = 0, BoostDashAuraEffectScale = 1,
    BoostDashTrailTime = 0.25, BoostDashTrailStartWidth = 0.04, BoostDashTrailEndWidth = 0,
    FlickReceivePointWideRate = 1, LandingPointZOffset = 0.3,
  }
end

local normal = orbit { speed = 7.5, lift = 3.4 }
-- The shared streak is cut for a runner, its two lines a body's width apart; behind a shuttle they run a third as far
-- apart, close beside it, as wide as its one band was.
local NARROW = 1 / 3
local visual = {
  TrailName = "ITEMWHITE", TrailFadeoutTime = 0.35, TrailVertexDistance = 0.001, TrailWidthScale = 1.2 * NARROW,
  EnableTrailDisappear = false, TrailDisappearStartRate = 0.8, TrailDisappearTime = 0.3,
  TrailShakeWidth = 0, TrailShakeAngularSpeed = 30, TrailShakeRandomRadius = 0, TrailShakeRandomNumberScale = 0,
  TrailAppendEffectScale = 1,
}
local function trail(o) return with(with({}, visual), o) end

assets["Parameter/Badsin/BadsinParameter"] = { type = "Json", value = {
  sequence = { ServeInterval = 0.8, CheerSeVolumeOnPlaying = 0.3, CheerSeVolumeFadingTime = 0.5 },
  -- The computer's strokes are diagonal (a side and a length, 45 degrees off the side line), so the cone of a shot
  -- hit out must be wider than 90 degrees for any to go out. Its side strips reach in to where it meets a shuttle
  -- played down a side, about 0.12 from the centre line: from there its out roll sends the shuttle beyond the lines.
  input = { SwipeMinLength = 30, SwipeMaxLength = 50, FlickMinLength0 = 40, FlickMinLength1 = 160,
    FlickTime0 = 0.25, FlickTime1 = 0.3, DirectionalShotEnableNormalizedThresholdX = 0.3,
    LimitAngleOnOutReceive = 100, LimitFlickAngle = 40, FlickShotLRAdjustRate = 0.3 },
  court = { MissShotAreaRate = 0.4, OutShotAreaRate = 0.72, OutShotLandingXRate = 0.98, SmashAreaRate = 0.35,
    LeftServeReceiveSettings = grid(0.3), CourtReceiveSettings = grid(0.6), MissReceiveSettings = grid(0.4),
    SmashReceiveSettings = grid(0.5) },
  rule = { PointForWin = 11, PointForEnd = 30 },
  score = { PointDelta = 300, Shot = 10, ShotJust = 30, Smash = 50, SmashJust = 100, SpSmash = 800,
    ReceivedSmash = 150, ReceivedSpSmash = 400, Streak = 120, LoveGame = 3000, PlayTimeMax = 3000,
    SubPlayTimePerSecond = 10 },
  player = {
    MoveForwardSpeedBase = 0.42, MoveForwardSpeedCollectionScale = 0.0022,
    MoveBackSpeedBase = 0.4, MoveBackSpeedCollectionScale = 0.002,
    MoveSideSpeedBase = 0.42, MoveSideSpeedCollectionScale = 0.0022,
    MoveFinalScaleCurve = linear(0, 1),
    ShotStunSecondBase = 0.35, ShotStunCollectionScale = 0.002,
    JumpTimeOnMaxHeight = 0.32, JumpTimeOnMaxHeightVor = 0.3,
    ForceJumpTimeOnMaxHeight = 0.3, ForceJumpTimeOnMaxHeightVor = 0.3,
    SmashReceivableInterval = 0.5, SpGaugeMaxAmount = 100, NeckSpeed = 3, MoveAnimationChatteringThreshold = 0.1,
    NearReceiveContinuousPressTime = 0.1, MiddleReceiveContinuousPressTime = 0.4, MoveSpeedScaleOnExhaust = 0.5,
    AddBoostDashGaugeAmount = 0.12, SpendBoostDashGaugeAmount = 0.35, TimeScaleOnBoostDash = 0.2,
    BoostDashBlurRatio = 0.6, BoostDashTargetSaturation = 0.5, BoostDashSaturationTime = 0.4,
    ReceiveRangeSettingsForTav = ranges(REACH[1]), ReceiveRangeSettingsForLisse = ranges(REACH[2]),
    ReceiveRangeSettingsForJex = ranges(REACH[3]), ReceiveRangeSettingsForKrn = ranges(REACH[4]),
    ReceiveRangeSettingsForVor = ranges(REACH[5]),
    ChargeTimerMax = 0.6, MoveStopDistance = 0.3, PromptDistance = 2.5, PromptEffectNpcScale = 0.5,
  },
  -- The computer reacts sooner, hits cleaner, smashes and dashes more and aims better with its level. The weakest
  -- hits out about one chance in three; from the middle levels on it hardly ever does.
  npc = npc {
    { "FollowMinDelayTime", 0.35, 0.1 }, { "FollowMaxDelayTime", 0.6, 0.18 },
    { "HomeOutRadius", 6, 2 }, { "HomeInRadius", 0, 0.5 },
    { "ReceiveMinRadiusFromAimPoint", 0, 0 }, { "ReceiveMaxRadiusFromAimPoint", 0, 0 },
    { "BestReceiveRate", 5, 50 }, { "MissReceiveRate", 45, 7 }, { "SmashRate", 10, 80 },
    { "ReceiveToOutRate", 30, 0, { { 0, 0 }, { 0.5, 0.9 }, { 1, 1 } } }, { "ReceiveHonestyRate", 20, 85 },
    { "MoveSwingMinAngle", 10, 0 }, { "MoveSwingMaxAngle", 35, 10 },
    { "MoveSwingPointMinRate", 0.2, 0.1 }, { "MoveSwingPointMaxRate", 0.5, 0.3 },
    { "MoveSwingIgnoreLength", 0, 0 }, { "SpSmashReceivableRate", 10, 70 },
    { "BoostDashExecuteRate", 20, 100 }, { "BoostDashGaugeThresholdRate", 0.6, 0.15 },
  },
  -- A shot's target is its player (the rally's, the middle of the framed players); the angle turns it round that
  -- player, who faces the net, and yaw 180 looks at the player's front.
  cameraEnterRivalStart = camera { front = 0, back = 0.32, at = { 0, 0.07, 0 }, offset = { 0, 0.09, 0 }, angle = { 0, 205, 0 },
    fovy = 40, extra = { PrepareTime = 1.2 } },
  cameraEnterRivalEnd = camera { front = 0, back = 0.26, at = { 0, 0.08, 0 }, offset = { 0, 0.06, 0 }, angle = { 0, 160, 0 },
    fovy = 40, extra = { InterpolateTime = 1.2, PostTime = 0.6, CrossFadeTime = 0.3 } },
  cameraServeRight = camera { front = 0.6, back = 0.72, at = { 0, 0, 0 }, offset = { 0, 0.42, 0 }, angle = { 0, -10, 0 },
    fovy = 45, extra = { PrepareTime = 0.6 } },
  cameraServeLeft = camera { front = 0.6, back = 0.72, at = { 0, 0, 0 }, offset = { 0, 0.42, 0 }, angle = { 0, 10, 0 },
    fovy = 45, extra = { PrepareTime = 0.6 } },
  -- A rally's view stands far back behind the user, some 20 degrees over the court, and looks through a very long
  -- lens, so that the rival across the net reads almost as large as the user and the far half's floor shows between
  -- the net and the boards. It backs away as the user goes deep or wide (past about 4.6 m from the net's middle, where
  -- the radius offset puts it for this lens), which keeps him above the buttons. It looks a little above the players,
  -- which leaves room over the rival for a clear. It comes no nearer than 0.9, where a user who has run in to the net
  -- stands clear of the buttons (at 0.7 he stood on the bolt button).
  cameraPlay = camera { front = 0, back = 3.0, at = { 0, 0.16, -0.15 }, offset = { 0, 1.2, 0 }, angle = { 0, 0, 0 },
    fovy = 11.6, extra = {
    SmoothTime = 0.15, RadiusOffset = -3.9, MaxDistance = 18, MinDistance = 9, InterpolateTime = 0.8,
    FollowRival = true, FollowShuttle = false, FollowShuttleThresholdRateX = 0.4, FollowShuttleThresholdRateY = 0.4,
    BlurOnDefault = false, BlurOnBest = false, BlurOnSmash = true, BlurOnSpSmash = true, BlurTime = 0.3,
    BlurRate = 0.5 } },
  cameraSmashStart = camera { front = 0, back = 0.34, at = { 0, 0.1, 0 }, offset = { 0, 0.06, 0 }, angle = { 0, 140, 0 }, fovy = 45 },
  cameraSmashEnd = camera { front = 0, back = 0.34, at = { 0, 0.12, 0 }, offset = { 0, 0.1, 0 }, angle = { 0, 115, 0 }, fovy = 45,
    extra = { InterpolateTime = 0.6 } },
  cameraResultAppeal = camera { front = 0, back = 0.3, at = { 0, 0.11, 0 }, offset = { 0, 0.11, 0 }, angle = { 0, 180, 0 },
    fovy = 54, extra = { PrepareTime = 0.8, PostTime = 1 } },
  shuttleVisual = {
    settings = {
      trail {}, trail { TrailWidthScale = 1.4 * NARROW }, trail { TrailName = "YELLOW", TrailWidthScale = 1.8 * NARROW },
      trail { TrailName = "YELLOW", TrailWidthScale = 2 * NARROW }, trail { TrailName = "BLUE" },
      trail { TrailName = "RED", TrailWidthScale = 2.4 * NARROW }, trail { TrailName = "RED", TrailWidthScale = 2.4 * NARROW },
      trail { TrailName = "RED", TrailWidthScale = 2.4 * NARROW },
      trail { TrailName = "RED", TrailWidthScale = 2.4 * NARROW, EnableTrailDisappear = true },
      trail { TrailName = "RED", TrailWidthScale = 2.4 * NARROW, TrailShakeWidth = 0.3, TrailShakeRandomRadius = 2,
        TrailShakeRandomNumberScale = 0.5 },
    },
    TimingEffectColorBest = { 1, 0.69, 0.125, 1 }, TimingEffectColorSmash = { 1, 0.353, 0.306, 1 },
    TimingEffectScaleBest = 1.2, TimingEffectScaleSmash = 1.4,
    -- The smash ring comes down from high over the court towards the camera, which already makes it grow; it
    -- grows little itself, so that it never covers the player whose racket meets it.
    TimingScaleCurve = linear(0.25, 1.5), TimingScaleCurveSmash = linear(0.6, 0.45),
    LandedEffectScale = 1, VelocityScaleForVor = 1.3,
    ShadowBaseScale = 0.04, ShadowScaleAtReferenceHeight = 0.015, ShadowBaseAlpha = 0.8,
    ShadowAlphaAtReferenceHeight = 0.2, ShadowReferenceHeight = 6,
  },
  orbitCommonSettings = { RallySpeedUpTimeRate = 0.02, BaseTimeRateMax = 0.8, BaseTimeRate = 1.1 },
  -- Clear, Drive, Lob, Smash, Serve, Miss; the specials have sections of their own.
  orbitSettings = {
    orbit { speed = 7.5, lift = 3.6 },
    orbit { speed = 9.5, lift = 2.6 },
    orbit { speed = 3.6, lift = 4.2 },
    orbit { speed = 26, lift = 0.6, sp = 9, progress = drag(0.8) },
    orbit { speed = 6, lift = 3.8, sp = 4 },
    -- A mishit hangs high and slow: a chance for the other side to jump and smash.
    orbit { speed = 3, lift = 4, best = 1, sp = 2 },
    normal, normal, normal, normal, normal,
  },
  homingOrbitSettings = with(orbit { speed = 20, lift = 0.8, sp = 0 }, { LandingZOffset = 1.5 }),
  zigzagOrbitSettings = with(orbit { speed = 16, lift = 0.8, sp = 0 }, { ShakeWidth = 0.8, TurnBackIntervalLength = 3 }),
  teleportOrbitSettings = with(orbit { speed = 16, lift = 0.8, sp = 0 },
    { FirstLength = 1.5, LastLength = 1.5, HideTriggerLength = 0.6, ShowTriggerLength = 1.4, ShakeWidth = 0.8 }),
  risingOrbitSettings = with(orbit { speed = 14, lift = 0.8, sp = 0 },
    { ThroughPoints = { { 0, 0.08, 0.35 }, { 0, 0.3, 0.7 } }, LandingZOffset = 0, LandingBlurRadius = 0 }),
  boomerangOrbitSettings = with(orbit { speed = 14, lift = 0.8, sp = 0 },
    { LeftThroughPoint = { 0.36, 0.3, 0.12 }, RightThroughPoint = { -0.36, 0.3, 0.12 }, LandingZOffset = 0,
      LandingBlurRadius = 0, LandingXOffset = 1.2, LandingXBlurRadius = 0.6 }),
  characterParameter = characters,
  uniqueCharacterParameters = uniques,
  uiSettings = {
    DefaultBoostDashButtonEffectColor = { 1, 1, 1, 1 }, DefaultBoostDashButtonEffectTime = 1,
    PromptBoostDashButtonEffectColor = { 1, 0.353, 0.306, 1 }, PromptBoostDashButtonEffectTime = 0.4,
    TouchNaviPositionOnServe = { -150, 60, 0 }, StaminaGaugeOffset = { 0, 34 },
  },
  crowd = { valueMax = 0.6, addNormalValue = 0.02, addSmashValue = 0.05, rally5Value = 0.3, rally5Timer = 1,
    startValue = 0.15, startTimer = 2, pointValue = 0.1, pointTimer = 3 },
} }

return assets
