-- The trampoline's tuning; app/sports/gymtrn/gymtrn_parameter.h explains the fields. A jump rises for 2.8 s and falls
-- for as long, 0.4 units above the bed: the fall is the window in which a plan's gestures are entered.

--- The six slots of the sport, from the character table: jump, technique, rhythm, balance and grace.
local function characters()
  local slots = {}
  local row = "\n%d+,13,%d+,%d*,(%d+),(%d+),(%d+),(%d+),(%d+)"
  for jump, technique, rhythm, balance, grace in cook.read("tables/characterParameter.csv"):gmatch(row) do
    slots[#slots + 1] = { AbilityJump = tonumber(jump), AbilityTechnique = tonumber(technique),
      AbilityPower = tonumber(rhythm), AbilitySpeed = tonumber(balance), AbilityDash = tonumber(grace) }
  end
  assert(#slots == 6, "the trampoline has six character slots")
  return slots
end

--- A shot round the performer: `back` in front of it (or round it by `angle`), `height` up, looking at `aim`, and
--- moved `side` to its right, which puts the performer left of the middle of the picture.
local function shot(o)
  local side = o.side or 0
  return { FrontDistance = 0, BackDistance = o.back, AtOffset = { side, o.aim or 0.08, 0 },
    PositionOffset = { side, o.height or 0.05, 0 }, PositionAngle = { o.pitch or 0, o.angle or 180, 0 },
    Fovy = o.fov or 55, NearClip = 0.05, FarClip = 1000, InterpolateTime = o.blend or 0.6 }
end

local TOP_SECONDS, HEIGHT = 2.8, 0.4
local GRAVITY = 2 * HEIGHT / (TOP_SECONDS * TOP_SECONDS)

return {
  ["Parameter/Gymtrn/GymtrnParameter"] = { type = "Json", value = {
    commonSetting = {
      gravity = { 0, -GRAVITY, 0 }, initialVelocity = { 0, GRAVITY * TOP_SECONDS, 0 }, trampolineOffset = 0.03,
      longTapTime = 0.4, comboEnableTime = 1.2, inputDelayTime = 0.4, inputBonusEnableTime = 1.1, pointBonusRate = 150,
      inputUDAngle = 30, inputLRAngle = 30, inputDiagonalAngle = 20, inputSuccessEffectScaleNormal = 1.2,
      inputSuccessEffectScaleBonus = 1.4,
    },
    player = {
      inputInitializeBaseTime = 6.5, inputInitializeAddTime = 0.4, inputIncrementBaseTime = 1.6, inputIncrementAddTime = 0.15,
      playLevelExpMaxBase = 8, character = characters(),
    },
    cameraParam = {
      preStart = shot { back = 0.32, height = 0.1, aim = 0.1, fov = 40, blend = 0 },
      preStart2 = shot { back = 1.3, height = 0.3, aim = 0.14, angle = 150, fov = 50, blend = 2.4 },
      ready = shot { back = 1.05, height = 0.22, aim = 0.16, angle = 0, fov = 55, blend = 1.6 },
      -- The views of a jump stand some six metres from the performer, so that he is a fifth to a quarter of the picture
      -- tall: the rise's keep him above where the list's card comes in and his head at the score's band, the fall's
      -- keep him between that card and the level card, a little left of the combo card.
      rising = shot { back = 0.68, height = 0.08, aim = 0.09, blend = 0.7 },
      playAction01 = shot { back = 0.62, height = 0.0, aim = 0.08, angle = 215, blend = 0.8 },
      playAction02 = shot { back = 0.66, height = 0.16, aim = 0.09, angle = 145, blend = 0.8 },
      playAction03 = shot { back = 0.55, height = 0.28, aim = 0.06, angle = 190, fov = 60, blend = 0.7 },
      falling = shot { back = 0.6, height = 0.1, aim = 0.07, blend = 0.9, side = 0.015 },
      landing = shot { back = 0.6, height = 0.08, aim = 0.08, blend = 0.3 },
      landingSp = shot { back = 0.5, height = 0.04, aim = 0.1, angle = 200, blend = 0.3 },
      -- The landing's close-ups keep the face left of the list's combo card, which is still up as they cut in.
      spPerformance = {
        shot { back = 0.45, height = 0.05, aim = 0.1, angle = 205, fov = 50, blend = 0.45, side = 0.02 },
        shot { back = 0.5, height = 0.12, aim = 0.08, angle = 155, fov = 50, blend = 0.5, side = 0.026 },
        shot { back = 0.36, height = 0.1, aim = 0.11, angle = 180, fov = 45, blend = 0.4, side = 0.012 },
      },
      finish = shot { back = 0.55, height = 0.08, aim = 0.1, fov = 45, blend = 1.1 },
    },
  } },
}
