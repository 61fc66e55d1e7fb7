-- The climbers' abilities, from the five bars that the character screen shows for climbing (jump, grip, stamina,
-- reach, speed), and the jump arithmetic that the wall's layouts are checked against.
local abilities = {}

--- The jump and its push, the same for every climber but by their bars.
abilities.PUSH_TIME, abilities.RESISTANCE, abilities.GRAVITY = 0.1, 3.2, 3.0
abilities.SP = { velocity = 2.4, acceleration = 3, push = 0.15, resistance = 2.4, gravity = 3 }

--- The tuning record of one slot, from its five bars (about 45 to 100).
function abilities.character(jump, grip, stamina, reach, speed)
  return {
    AbilityStamina = 360 + stamina * 3,
    AbilityJumpVelocity = 1.2 + jump * 0.004,
    AbilityJumpAcc = 1.5 + speed * 0.01,
    AbilityJumpAccTimer = abilities.PUSH_TIME,
    AbilityJumpResistance = abilities.RESISTANCE,
    AbilityJumpGravity = abilities.GRAVITY,
    AbilityRotationAngle = math.floor(30 + reach * 0.35),
    AbilityRotationSpeed = math.floor(95 + grip * 0.4),
    AbilityJumpVelocitySpAction = abilities.SP.velocity,
    AbilityJumpAccSpAction = abilities.SP.acceleration,
    AbilityJumpAccTimerSpAction = abilities.SP.push,
    AbilityJumpResistanceSpAction = abilities.SP.resistance,
    AbilityJumpGravitySpAction = abilities.SP.gravity,
    AbilityRotationAngleSpAction = 100,
    AbilityRotationSpeedSpAction = 100,
    AbilitySpecialChargeRate = 0.6 + grip * 0.006,
    SpActionAnimationSpeed = 1,
    ColliderHeightFromBoneRoot = 1.0,
    AbilitySpGaugeDecreaseRate = 1,
  }
end

--- The hearts that the HUD holds, and those that it shows for a climber: one for each full 100 of stamina.
abilities.HEARTS, abilities.HEART_POINTS = 7, 100
function abilities.hearts(c) return math.min(abilities.HEARTS, c.AbilityStamina // abilities.HEART_POINTS) end

--- The six slots of climbing, in the order of its character list.
function abilities.slots()
  local slots = {}
  local row = "\n%d+,15,%d+,%d*,(%d+),(%d+),(%d+),(%d+),(%d+)"
  for jump, grip, stamina, reach, speed in cook.read("tables/characterParameter.csv"):gmatch(row) do
    slots[#slots + 1] = abilities.character(tonumber(jump), tonumber(grip), tonumber(stamina), tonumber(reach), tonumber(speed))
  end
  assert(#slots == 6, "climbing has six character slots")
  return slots
end

--- How far a jump goes along its line before its speed is spent, in units.
function abilities.reach(c)
  local top = c.AbilityJumpVelocity + c.AbilityJumpAcc * c.AbilityJumpAccTimer
  local push = c.AbilityJumpVelocity * c.AbilityJumpAccTimer + 0.5 * c.AbilityJumpAcc * c.AbilityJumpAccTimer ^ 2
  return push + top * top / (2 * c.AbilityJumpResistance)
end

return abilities
