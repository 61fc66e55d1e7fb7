-- The lanes and tuning of the three sprints. The longer ones are run faster than life, on a clock that makes up for it.
local lanes = require "track._lanes"
local tuning = require "track._tuning"
local with, shot = tuning.with, tuning.shot

--- In metres; `pace` is in units a second, `tap` is the share of it that a tap adds, and `top` the most that taps give.
--- `lesson` is the race's own lesson of its last spurt, where it has one.
local RACES = {
  { sport = "Ath10n", id = 1, metres = 100, spurt = 38, pace = 0.93, clock = 1, tap = 0.02, top = 1.5 },
  { sport = "Ath20n", id = 2, metres = 200, spurt = 95, pace = 1.35, clock = 1.45, tap = 0.016, top = 1.5, lesson = 1013 },
  { sport = "Ath40n", id = 3, metres = 400, spurt = 210, pace = 1.9, clock = 2.3, tap = 0.012, top = 1.5, lesson = 1014 },
}

--- The path before the start, in units, and the seconds of path after the line.
local APPROACH, RUN_OUT = 0.2, 5.5

local function parameter(race, start)
  -- With a staggered start nobody is beside the user: the shots keep to the user, and look back at the field.
  local abreast = race.metres == 100
  return {
    sequence = with(tuning.sequence, {
      RaceDistance = race.metres, LastSpurtDistance = race.spurt, TutorialLastSpurtDistance = race.spurt - 10,
      TutorialEventIdLastSpurt = race.lesson,
      GoalCameraDistance = race.metres - 16 * race.pace, GoalCameraStopDistance = race.metres + 42 * race.pace,
      TimeScale = race.clock, IsUsePath100m = true, IsCheckGoalObject = race.metres == 400,
    }),
    player = with(tuning.player(race.pace, race.top), {
      TargetVelocity_LastSpurtRate = 102, TargetVelocity_LastSpurtMaxRate = race.top * 100,
      LastSpurtInputAddVelocityBase = race.tap * race.pace * 57, LastSpurtInputAddVelocityOffset = race.tap * race.pace * 4,
      ResistanceLastSpurt = race.tap * race.pace * 2.5, NoGoalTimerRate = race.clock / race.pace,
      NeckIgnoreGoalDistance = race.metres - 20, character = tuning.characters(race.id),
      StartTrackTime0 = start, StartTrackTime1 = start, StartTrackTime2 = start, StartTrackTime3 = start,
    }),
    com = tuning.com,
    cameraWarmup = with(shot{ angle = 196, distance = 1.4, height = 0.5, aim = 0.33 }, { Target23Ceneter = abreast and 1 or 0 }),
    cameraWarmup2 = shot{ angle = abreast and 152 or 176, distance = abreast and 0.78 or 0.55, height = 0.17, aim = 0.17, lead = 0.03, blend = 1.4 },
    cameraStart = shot{ angle = 128, distance = 0.74, height = 0.27, aim = 0.13, lead = 0.01, blend = 1 },
    cameraRace = shot{ angle = abreast and 130 or 156, distance = abreast and 0.78 or 0.68, height = 0.29, aim = 0.165, fov = 62, blend = 0.9 },
    cameraGoal = shot{ angle = 158, distance = 0.62, height = 0.17, aim = 0.14, fov = 60, blend = 1.6 },
  }
end

-- Every lane's path has one length, so that path time ranks the runners truly whatever the stagger.
local assets = {}
for _, race in ipairs(RACES) do
  local from, to = -race.metres / 10 - APPROACH, RUN_OUT * race.pace
  lanes.add(assets, race.sport, function() return from, to end)
  lanes.add_pacemaker(assets, race.sport, { start = APPROACH / (to - from), finish = -from / (to - from),
    seconds = race.metres * 0.11, clock = race.clock })
  assets[("Parameter/%s/%sParameter"):format(race.sport, race.sport)] = { type = "Json", value = parameter(race, APPROACH / (to - from)) }
end
return assets
