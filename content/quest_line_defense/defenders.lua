-- The two defenders of the line defence and their motions: Brugo the baker punches what reaches him and slams the
-- ground for his special; Jexon the gardener hurls seed pods down the lane and whirls a volley for his. The states
-- are those the quest plays: StandingLoop, Charging, ChargeAttack, Attack and Damage (the last three end).
local clips = require "lib.clips"
local controllers = require "lib.controllers"
local poses = require "lib.poses"
local with, stand = poses.with, poses.stand

local function wave(phase, lag) return math.sin(2 * math.pi * (phase - (lag or 0))) end

--- Feet apart, knees soft, fists up: a toy wound tight and ready.
local GUARD = with(stand, { move = { 0, -5, -1 }, feet = { 5, 0, 0, 0, 14 }, hips = { 6 }, spine = { 6 }, head = { -8 },
  armR = { 40, 22, 110, 20 }, armL = { 45, 20, 115, 20 } })
--- Winding up: crouched low, both fists pulled back to the hips.
local WIND = with(GUARD, { move = { 0, -12, -3 }, hips = { 14 }, spine = { 16 }, head = { -14 },
  arms = { -35, 28, 100, 10 } })

local function standing(phase)
  return with(GUARD, {
    move = { wave(phase) * 0.8, -5 + math.abs(wave(phase * 2)) * 1.6, -1 },
    spine = { 6 + wave(phase * 2, 0.15) * 1.5, wave(phase) * 4, 0 },
    head = { -8 + wave(phase * 2, 0.25) * 2, -wave(phase) * 5, 0 },
    armR = { 40 + wave(phase * 2, 0.1) * 6, 22, 110, 20 }, armL = { 45 - wave(phase * 2, 0.1) * 6, 20, 115, 20 },
  })
end

local function charging(phase)
  local tremble = wave(phase * 6) * 0.7
  return with(WIND, { move = { tremble, -12 + wave(phase * 2) * 0.8, -3 }, spine = { 16, 0, tremble * 2 },
    head = { -14, 0, -tremble * 2 } })
end

local DAMAGE = clips.motion{
  { 0, GUARD },
  { 0.08, with(stand, { move = { 0, -3, -6 }, hips = { -10 }, spine = { -20 }, head = { 14 }, feet = { 5, 0, 0, 0, 14 },
    arms = { 30, 55, 40, -20 } }), "snap" },
  { 0.3, with(stand, { move = { 0, -8, -4 }, hips = { 8 }, spine = { 18 }, head = { 6, 0, 8 }, feet = { 5, 0, 0, 0, 14 },
    arms = { 20, 30, 60, 0 } }) },
  { 0.55, GUARD },
}

-- Brugo: a one-two jab, and the double-fisted slam that shakes all three lanes.
local JAB_OUT = with(GUARD, { move = { 0, -5, 3 }, hips = { 4, -18, 0 }, spine = { 8, -22, 0 }, head = { -6, 18, 0 },
  armR = { 92, 8, 4, 0 }, armL = { 42, 24, 120, 20 }, feet = { 5, 0, 0, 0, 14 } })
local BRUGO_ATTACK = clips.motion{
  { 0, GUARD }, { 0.1, with(GUARD, { hips = { 6, 12, 0 }, spine = { 6, 14, 0 }, armR = { 20, 24, 120, 20 } }), "out" },
  { 0.18, JAB_OUT, "snap" }, { 0.3, JAB_OUT }, { 0.48, GUARD },
}
local SLAM_UP = with(stand, { move = { 0, 2, -2 }, spine = { -14 }, head = { -16 }, feet = { 5, 0, 0, 0, 14 },
  arms = { 160, 12, 40, 0 } })
local SLAM_DOWN = with(stand, { move = { 0, -22, 8 }, hips = { 30 }, spine = { 34 }, head = { -30 }, feet = { 7, 0, 0, 0, 18 },
  arms = { 70, 10, 10, 0 } })
local BRUGO_CHARGE_ATTACK = clips.motion{
  { 0, WIND }, { 0.22, SLAM_UP, "out" }, { 0.34, SLAM_DOWN, "snap" }, { 0.6, SLAM_DOWN }, { 0.9, GUARD },
}

-- Jexon: an overarm throw of a seed pod, and a whirling volley.
local THROW_BACK = with(GUARD, { move = { 0, -4, -3 }, hips = { 0, 24, 0 }, spine = { -8, 30, 0 }, head = { -8, -26, 0 },
  armR = { -20, 60, 90, -60 }, armL = { 70, 20, 30, 0 } })
local THROW_OUT = with(GUARD, { move = { 0, -6, 4 }, hips = { 10, -16, 0 }, spine = { 18, -20, 0 }, head = { -14, 16, 0 },
  armR = { 120, 10, 10, 20 }, armL = { 10, 30, 60, 0 } })
local JEXON_ATTACK = clips.motion{
  { 0, GUARD }, { 0.14, THROW_BACK, "out" }, { 0.24, THROW_OUT, "snap" }, { 0.34, THROW_OUT }, { 0.5, GUARD },
}
local function spin(yaw) return with(THROW_OUT, { turn = { 0, yaw, 0 }, arms = { 90, 80, 10, 0 } }) end
local JEXON_CHARGE_ATTACK = clips.motion{
  { 0, WIND }, { 0.15, spin(-120), "in" }, { 0.3, spin(-240), "linear" }, { 0.42, spin(-360), "linear" },
  { 0.5, THROW_OUT, "out" }, { 0.65, THROW_OUT }, { 0.9, GUARD },
}

local assets = {
  ["Motions/QuestLineDefense/StandingLoop"] = clips.cycle{ seconds = 1.3, pose = standing },
  ["Motions/QuestLineDefense/Charging"] = clips.cycle{ seconds = 0.6, pose = charging },
  ["Motions/QuestLineDefense/Damage"] = DAMAGE,
  ["Motions/QuestLineDefense/Brugo/Attack"] = BRUGO_ATTACK,
  ["Motions/QuestLineDefense/Brugo/ChargeAttack"] = BRUGO_CHARGE_ATTACK,
  ["Motions/QuestLineDefense/Jexon/Attack"] = JEXON_ATTACK,
  ["Motions/QuestLineDefense/Jexon/ChargeAttack"] = JEXON_CHARGE_ATTACK,
}

local function defender(name)
  return controllers.character{ default = "StandingLoop", states = {
    StandingLoop = "Motions/QuestLineDefense/StandingLoop",
    Charging = "Motions/QuestLineDefense/Charging",
    Damage = "Motions/QuestLineDefense/Damage",
    Attack = ("Motions/QuestLineDefense/%s/Attack"):format(name),
    ChargeAttack = ("Motions/QuestLineDefense/%s/ChargeAttack"):format(name),
  } }
end
assets["Prefabs/Characters/Animators/QuestLineDefense/Players/brugo_animation"] = defender("Brugo")
assets["Prefabs/Characters/Animators/QuestLineDefense/Players/jexon_animation"] = defender("Jexon")

return assets
