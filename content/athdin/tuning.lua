-- The hammer throw's tuning. Lengths are world units (ten metres), times seconds, angles degrees. A throw's launch
-- speed is ThrowPowerMin + charge × (power + spin) × ThrowRate, so a Perfect release with no taps lands about 37 m
-- out and one at full charge about 85 m.

--- The six slots of the sport, from the bars of its character screen: power, spin, aim, timing and balance.
local function characters()
  local slots = {}
  local row = "\n%d+,8,%d+,%d*,(%d+),(%d+),(%d+),(%d+),(%d+)"
  for power, spin, aim, timing, balance in cook.read("tables/characterParameter.csv"):gmatch(row) do
    local function ability(bar) return math.floor(60 + tonumber(bar) * 0.55) end
    slots[#slots + 1] = { AbilityPower = ability(power), AbilitySpeed = ability(spin), AbilityJump = ability(aim),
      AbilityTechnique = ability(timing), AbilityDash = ability(balance), MoveRadius = 0.1 }
  end
  assert(#slots == 6, "the hammer throw has six character slots")
  return slots
end

--- A shot round the circle's mark, which faces down the sector: `back` behind it and `height` up, looking `ahead`
--- in front at the height `aim`; `angle` turns it round the mark.
local function shot(o)
  return { FrontDistance = o.ahead or 0.5, BackDistance = o.back, AtOffset = { o.side or 0, o.aim or 0.08, 0 },
    PositionOffset = { -(o.side or 0), o.height, 0 }, PositionAngle = { o.pitch or 0, o.angle or 0, 0 },
    Fovy = o.fov or 50, NearClip = 0.05, FarClip = 1000, InterpolateTime = o.blend or 0,
    ChangeWaitTime = o.wait or 0.5 }
end

local function with(base, over)
  for key, value in pairs(over) do base[key] = value end
  return base
end

local parameter = {
  seqParam = { WaitTimeOverDisp = 1.2, ChangeOverRangeSequence = 1.6, ChangeLandingSequence = 2.4,
    WaitTimeFoulDisp = 1, ChangeFoulSequence = 1.6, ChangeFinishSequence = 1.2 },
  player = { RotationStartMotionSpeedRate = 1, PowerChargeLimitTime = 3.2, CircleRadius = 0.1, ForwardRotateCount = 5,
    ThrowDelaySec = 0.05, ThrowDelaySlowRate = 0.1, ThrowReleaseSec = 0.1, StopRotatePower = 1.6, ModelScale = 1,
    GhostScale = 1.4, character = characters() },
  hammer = { LocalGravity = { 0, -0.981, 0 }, ThrowAddForce = 0.25, RisingSlowRate = 0.8, FallSlowRate = 1.1,
    TapsMax = 6, SpinInterpolate = 3 },
  calcFormula = {
    SpinStartSpeedRandomMin = 300, SpinStartSpeedRandomMax = 330, RotationSpeedAdd = 20, SpinAddCharacterSpeedRate = 12,
    RotationSpeedMax = 560, ThrowDegreeMin = 30, ThrowDegreeCenter = 42, ThrowDegreeMax = 62, ThrowBestEulerBase = 6,
    ThrowBestEulerCharacterTechniqueRate = 0.06, ThrowPlayDegree = 5, ThrowPowerMin = 1.9, ThrowRate = 0.0046,
    AddForceCharacterDashRate = 0.001, ThrowSlowRate = 0.3, PowerGaugeInputCountMax = 34, PowerMaxThreshold = 1.1,
    powerGaugeRateParams = {
      { GaugeRate = 0.6, GaugeColor = { 0.08, 0.72, 0.65, 1 } },
      { GaugeRate = 0.8, GaugeColor = { 1, 0.69, 0.13, 1 } },
      { GaugeRate = 1.0, GaugeColor = { 1, 0.35, 0.31, 1 } },
    },
    -- Perfect, Great and Good: widths and middles on the needle's dial.
    throwUIParams = { { Range = 6, Rotate = 330 }, { Range = 44, Rotate = 330 }, { Range = 150, Rotate = 310 } },
  },
  cameraParam = {
    -- The opening looks back at the thrower through the cage's mouth; the start, the turns and the release are watched
    -- from a little above and behind him inside the cage, over the circle and out through the mouth to the field and
    -- the stands, with him low enough in the picture that the tap guide stands over him.
    preStart = shot { back = 0.75, height = 0.16, aim = 0.07, ahead = 0.1, angle = 180, fov = 42 },
    preStart2 = shot { back = 0.55, height = 0.12, aim = 0.08, ahead = 0.1, angle = 165, fov = 40, blend = 2.2 },
    start = shot { back = 0.31, height = 0.21, aim = 0.13, ahead = 0, angle = 12, fov = 78 },
    spin = with(shot { back = 0.31, height = 0.2, aim = 0.17, ahead = 0, angle = 12, fov = 78, blend = 0.6 },
      { RotateSpeedX = 0.02, RotateMaxX = 2 }),
    hitStop = shot { back = 0.42, height = 0.1, aim = 0.08, ahead = 0.1, angle = 165, fov = 34 },
    hitStop2 = shot { back = 0.31, height = 0.23, aim = 0.14, ahead = 0.3, angle = 12, fov = 74, blend = 0.35 },
    hammer = { FrontDistance = 0.4, BackDistance = 0.55, AtOffset = { 0, 0, 0 }, PositionOffset = { 0, 0.22, 0 },
      PositionAngle = { 0, 25, 0 }, Fovy = 55, NearClip = 0.05, FarClip = 1000, InterpolateTime = 0, ChangeWaitTime = 0.3 },
    hammerLandingShake = { FrontDistance = 0, BackDistance = 0.6, AtOffset = { 0, 0, 0 }, PositionOffset = { 0, 0.35, 0 },
      PositionAngle = { 0, 40, 0 }, Fovy = 55, NearClip = 0.05, FarClip = 1000, InterpolateTime = 0, ChangeWaitTime = 0,
      ShakeTimer = 0.25, ShakeMagnitude = 0.015 },
    -- After the bounce the view comes down low behind the resting hammer, a little to the side of its flag, so that
    -- the ball and its wire stand large below the distance, and looks out past them over the numbered arcs to the
    -- track and the stands.
    hammerLanding = { FrontDistance = 0.66, BackDistance = 0.85, AtOffset = { 0.06, 0, 0 }, PositionOffset = { 0, 0.3, 0 },
      PositionAngle = { 0, 30, 0 }, Fovy = 44, NearClip = 0.05, FarClip = 1000, InterpolateTime = 1.2,
      ChangeWaitTime = 0.4 },
    over = shot { back = 0.5, height = 0.8, aim = 0, ahead = 2, angle = 0, fov = 55, blend = 0.8, wait = 0.4 },
    -- Over the field from behind the circle, the panels all in view.
    checkField = { AtOffset = { -0.2, 0, 0 }, PositionOffset = { -8.9, 2.6, 0 }, Fovy = 42, NearClip = 0.05,
      FarClip = 1000, InterpolateTime = 0, ChangeWaitTime = 0.5 },
  },
}

return { ["Parameter/Athdin/AthdinParameter"] = { type = "Json", value = parameter } }
