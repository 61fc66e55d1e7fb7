-- What the tuning of the sprints and of the hurdles has in common. app/sports/common/track/track_parameter.h explains
-- the fields.
local tuning = {}

--- The speeds, in units a second, at which the two running motions keep their feet planted.
tuning.RUN_SPEED, tuning.SPRINT_SPEED = 0.95, 1.25

--- One record from several; later ones override earlier ones field by field.
function tuning.with(...)
  local result = {}
  for _, fields in ipairs{ ... } do
    for name, value in pairs(fields) do result[name] = value end
  end
  return result
end

--- A camera record. It stands `distance` from the runner and `height` up, and looks at the height `aim`. At `angle` 0
--- it is behind, at 90 in the infield and at 180 in front. `lead` slides it sideways, to show more of the way ahead.
function tuning.shot(o)
  local slide = -(o.lead or 0)
  return { FrontDistance = 0, BackDistance = o.distance, AtOffset = { slide, o.aim or 0.1, 0 },
    PositionOffset = { slide, o.height, 0 }, PositionAngle = { 0, o.angle, 0 }, Fovy = o.fov or 55, NearClip = 0.09,
    FarClip = 1000, InterpolateTime = o.blend }
end

--- The six slots of a sport, with the abilities that the character screen shows for them. Its last two bars
--- together make the dashes.
function tuning.characters(sportsId)
  local slots = {}
  local row = ("\n%%d+,%d,%%d+,%%d*,(%%d+),(%%d+),(%%d+),(%%d+),(%%d+)"):format(sportsId)
  for speed, start, spring, fourth, fifth in cook.read("tables/characterParameter.csv"):gmatch(row) do
    slots[#slots + 1] = {
      AbilitySpeed = tonumber(speed), AbilityTechnique = tonumber(speed), AbilityPower = tonumber(start),
      AbilityJump = tonumber(spring), AbilityDash = (fourth + fifth) // 2,
      MoveAnimation_VelocityMin = tuning.RUN_SPEED * 0.6, MoveAnimation_SpeedMin = 0.6,
      MoveAnimation_VelocityMax = tuning.RUN_SPEED * 1.7, MoveAnimation_SpeedMax = 1.7,
      DashAnimation_VelocityMin = tuning.SPRINT_SPEED * 0.8, DashAnimation_SpeedMin = 0.8,
      DashAnimation_VelocityMax = tuning.SPRINT_SPEED * 1.5, DashAnimation_SpeedMax = 1.5,
      SpActionDashAnimation_Speed = 1.2,
    }
  end
  assert(#slots == 6, "a track event has six character slots")
  return slots
end

tuning.sequence = { StartTimer = 1.6, StartRandomMin = 1.5, StartRandomMax = 2.4, AutoStartTimer = 1, GoalTimer = 2 }

--- A runner who cruises at about `pace` units a second, and whose dial ends at `top` times that.
function tuning.player(pace, top)
  local function dial(share) return pace * (1 + (top - 1) * share) end
  return {
    AccelerationBase = 0.02 * pace, AccelerationOffset = 0.005 * pace, Resistance = 0.8 * pace, ResistanceGoalWalk = 0.5 * pace,
    TargetVelocity_DefaultBase = 0.93 * pace, TargetVelocity_DefaultOffset = 0.1 * pace,
    TargetVelocity_StartDashBase = 1.2 * pace, TargetVelocity_StartDashOffset = 0.1 * pace,
    TargetVelocity_StartDashMinBase = 0.93 * pace, TargetVelocity_StartDashMinOffset = 0.1 * pace,
    TargetVelocity_StartSpActionDashBase = 1.3 * pace, TargetVelocity_StartSpActionDashOffset = 0.1 * pace,
    TargetVelocity_StartSpActionDashMinBase = 1.1 * pace, TargetVelocity_StartSpActionDashMinOffset = 0.1 * pace,
    TargetVelocity_StartMiss = 0.02, TargetVelocity_Goal = 0.55 * pace, TargetVelocity_SuperStartDashRate = 140,
    StartDashTimer = 2, StartSpActionDashTimer = 2.2, StartMissAddTimer = 0.9, StartMissSkipTimer = 0.6,
    SuperStartDashChargeTimerMin = 0.9, SuperStartDashChargeTimerMax = 1.4, SuperStartDashTimer = 1.2,
    StartEvaluationPerfectTime = 0.28, StartEvaluationGreatTime = 0.45,
    LastSpurtTapAdjustTimer = 0.06, LastSpurtBlurSpeed = dial(0.8), LastSpurtBlurRatio = 0.2, TrailTime = 0.3,
    NeckDistance = 6, NeckBackDistance = 5, NeckTimer = 0.7, NeckSpeed = 6, GoalNeckNoTimer = 0.4, GoalNeckSpeed = 6,
    SpeedMeter0_CurrentVeclocity = 0.6 * pace, SpeedMeter1_CurrentVeclocity = dial(0.12),
    SpeedMeter2_CurrentVeclocity = dial(0.42), SpeedMeter3_CurrentVeclocity = dial(0.72),
    SpeedMeterMax_CurrentVeclocity = dial(1),
    GhostIconScale = 0.07, GhostIconPosition = { 0, 0.23, 0 }, GhostBarScale = 0.2,
  }
end

--- From three taps a second at level 0 to seven at level 99.
tuning.com = {
  StartMissRandomRate_Level0 = 12, StartMissRandomRate_Level99 = 0,
  StartRandomTimeMin_Level0 = 0.5, StartRandomTimeMax_Level0 = 0.8,
  StartRandomTimeMin_Level99 = 0.16, StartRandomTimeMax_Level99 = 0.28,
  RepeatedTapRandomRate_Level0 = 25, RepeatedTapRandomRate_Level99 = 60,
  RepeatedTapIntervalTimer_Level0 = 0.26, RepeatedTapIntervalTimer_Level99 = 0.125,
}

return tuning
