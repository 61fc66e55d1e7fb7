-- The archery tuning and the ends of each stage. Lengths are world units (ten metres) in the tuning, and tenths of a
-- unit (metres) in the stages; angles are degrees.
local assets = {}

local function camera(o)
  return { FrontDistance = o.front or 0, BackDistance = o.back, AtOffset = o.at or { 0, 0, 0 },
    PositionOffset = o.offset or { 0, 0, 0 }, PositionAngle = o.angle or { 0, 0, 0 }, Fovy = o.fovy or 50,
    NearClip = o.near or 0.01, FarClip = 1000, InterpolateTime = o.blend or 0, ChangeWaitTime = o.wait or 0,
    ShakeTimer = o.shake or 0, ShakeMagnitude = o.magnitude or 0 }
end

--- The abilities of the sport's five archers, in the order of its list, from their rows of characterParameter.csv:
--- aim, steadiness, power, focus and speed.
local ARCHERS = {
  { 70, 70, 70, 70, 70 },  -- Tavrin
  { 95, 90, 45, 95, 70 },  -- Corvy
  { 85, 80, 60, 85, 65 },  -- Lisse
  { 80, 90, 60, 80, 70 },  -- Jexon
  { 90, 100, 70, 90, 70 }, -- Vorlune
}
local rows = {}
for index, row in ipairs(ARCHERS) do
  local aim, steadiness, power, focus, speed = table.unpack(row)
  rows[index] = { AbilityTechnique = aim, AbilityDash = steadiness, AbilityPower = power, AbilityJump = focus,
    AbilitySpeed = speed }
end

assets["Parameter/Arcinn/ArcinnParameter"] = { type = "Json", value = {
  commonSetting = {
    Gravity = { 0, -0.098, 0 },
    WindSpeed = 0.0012,
    WindSpeedRate = 1.25,
    BalloonUpSpeed = 0.018,
    BalloonResistRate = 0.6,
    BalloonFoulUp = 0.9,
    BalloonFoulLeft = 0.7,
    BalloonFoulRight = 0.7,
    BalloonFoulForward = 3,
    BalloonFoulBack = 0.5,
    InputRate = { 0.02, 0.02 },
  },
  player = {
    BasePower = 3,
    -- The bow at rest carries an unaimed arrow into the face's upper rings from 30 to 50 m, the first stage's ends,
    -- and down through its middle at 70 m, where the wind and the moving targets of the later stages ask for aim.
    BaseRotX = 2.7,
    SpBasePower = 3,
    SpBaseRotX = 0,
    BaseDistance = 5,
    ArrowFitSpeed = 0.55,
    ArrowReadyTime = 0.3,
    ArrowPullSpeed = 0.45,
    SpMax = 30,
    -- Technique 70 sways 0.36 degrees, some five rings at 70 m; each swing is calm at its end.
    NormalBlurredParam = { BlurredRotMax = 1.2, BlurredSpeedSec = 1.9, BlurredWaitSec = 0.35 },
    SpecialBlurredParam = { BlurredRotMax = 0.25, BlurredSpeedSec = 2.4, BlurredWaitSec = 0.8 },
    CalcSpeedRate = 0.005,
    CalcTechniqueRate = 0.01,
    CalcPowerRate = 0.004,
    CalcJumpRate = 0.005,
    CalcDashRate = 0.01,
    character = rows,
  },
  cameraParam = {
    -- The opening starts behind the archer and to one side, looking down the range, so that he and the targets share
    -- the frame from its first moment; the second view swings on round behind him.
    preStart = camera{ front = 3, back = 0.6, at = { 0, 0.02, 0 }, offset = { 0.06, 0.1, 0 }, angle = { 3, 18, 0 }, fovy = 34 },
    preStart2 = camera{ front = 2, back = 0.62, at = { 0, 0.03, 0 }, offset = { -0.1, 0.17, 0 }, angle = { 0, 14, 0 },
      fovy = 44, blend = 2.6 },
    -- Over the archer's right shoulder, near enough to the line of the shot that the archer and his target both stand
    -- inside the frame, the target large enough to read its rings. The aim's camera sits on the same side, so the
    -- blend into it never passes through his head.
    ready = camera{ front = 3, back = 0.7, offset = { 0.08, 0.15, 0 }, angle = { 0, -6, 0 }, fovy = 32 },
    input = camera{ front = 7, back = 0.1, at = { 0, -0.3, 0 }, offset = { 0.05, 0.07, 0 }, fovy = 16, blend = 0.5 },
    special = camera{ back = 0.4, at = { 0, 0.2, 0 }, offset = { 0, 0.15, 0 }, fovy = 30 },
    special2 = camera{ front = 5, back = 0.4, at = { 0, 0.2, 0 }, offset = { 0, 0.15, 0 }, fovy = 70, blend = 3 },
    shooting = camera{ front = 0.4, back = 0.26, offset = { 0, 0.05, 0 }, angle = { 6, 24, 0 }, fovy = 45, wait = 0.35,
      blend = 0.35 },
    hitShake = camera{ front = 0.2, back = 0.3, offset = { 0, 0.05, 0 }, angle = { 6, 24, 0 }, fovy = 45, shake = 0.25,
      magnitude = 0.004 },
    -- The strike from straight in front, the arrow end-on over the hole that scored, far enough back and aimed low
    -- enough that the whole face stands above the arrow's score.
    hit = camera{ back = 0.62, at = { 0, 0.065, 0 }, offset = { 0, 0.16, 0 }, angle = { 4, 180, 0 }, fovy = 38, blend = 0.6,
      wait = 0.6 },
    foul = camera{ front = 0.3, back = 0.5, offset = { 0, 0.12, 0 }, angle = { 14, 150, 0 }, fovy = 50, wait = 0.5 },
  },
  test = { Speed = -1, Direction = -1, EndCount = -1, ForceSP = false },
} }

-- The ends ---------------------------------------------------------------------------------------------------------

local function normal(metres, wind, direction, across)
  return { Target = "Normal", Position = { across or 0, 70 - metres }, WindPower = wind, WindDirection = direction or -1 }
end

local function moving(metres, move, distance, seconds, stop, wind, direction, across)
  return { Target = "Move", Move = move, Position = { across or 0, 70 - metres }, Distance = distance, MoveTime = seconds,
    StopTime = stop, WindPower = wind, WindDirection = direction or -1 }
end

--- A balloon keeps within 7 m across and 5 m back to 30 m forward of its mark, or it is lost at once.
local function balloon(metres, wind, direction)
  return { Target = "Balloon", Position = { 0, 70 - metres }, WindPower = wind, WindDirection = direction or -1 }
end

--- One stage file for each variation; the stage table gives each archery stage its own.
local STAGES = {
  -- 210: the first. Still targets, closing in on the full distance; the wind rises from the third end, where its lesson
  -- shows.
  [0] = { EndCount = 5, ends = { normal(30, 0), normal(35, 0), normal(40, 1), normal(45, 2), normal(50, 2) } },
  -- 503: a target on the move.
  [1] = { EndCount = 5, WindPowerMin = 2, WindPowerMax = 4, ends = { normal(50, 2), moving(50, "LeftRight", 8, 2.4, 0.8, 2),
    normal(60, 3), moving(60, "ForwardBack", 10, 2, 1, 3), normal(70, -1) } },
  -- 507: the guardian's range, with a balloon.
  [2] = { EndCount = 6, WindPowerMin = 3, WindPowerMax = 5, ends = { normal(60, 3), moving(60, "UpDown", 4, 1.6, 0.7, 3),
    balloon(55, 2), moving(70, "LeftRight", 10, 2, 0.6, -1), normal(70, 5), moving(70, "Flip", 0, 0.5, 1.6, -1) } },
  -- 514: the boss of the district.
  [3] = { EndCount = 6, WindPowerMin = 3, WindPowerMax = 6, ends = { normal(60, 3), moving(60, "LeftRight", 12, 1.8, 0.5, 4),
    balloon(60, 3), moving(70, "Flip", 0, 0.45, 1.4, -1), moving(70, "ForwardBack", 12, 1.6, 0.6, -1), normal(70, 6) } },
  -- 607: the hardest, on the second rule: every kind of target and a stiff wind.
  [4] = { EndCount = 6, WindPowerMin = 4, WindPowerMax = 7, ends = { moving(70, "LeftRight", 14, 1.5, 0.4, 4),
    balloon(60, 4), moving(70, "UpDown", 5, 1.2, 0.5, -1), moving(70, "Flip", 0, 0.4, 1.2, 5), balloon(70, -1),
    normal(70, 7) } },
}

for variation, stage in pairs(STAGES) do
  local infos = {}
  for index, info in ipairs(stage.ends) do infos[index] = info end
  assets["Parameter/Arcinn/Stage/ArcinnStage" .. variation] = { type = "Json", value = { stageObject = {
    EndCount = stage.EndCount, WindPowerMin = stage.WindPowerMin or 0, WindPowerMax = stage.WindPowerMax or 0, Infos = infos,
  } } }
end

return assets
