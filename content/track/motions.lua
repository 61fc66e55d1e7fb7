-- The motions of sprinters and hurdlers.
local clips = require "lib.clips"
local controllers = require "lib.controllers"
local poses = require "lib.poses"
local runner = require "track._poses"
local tuning = require "track._tuning"
local with, stand = poses.with, poses.stand

local function wave(phase, lag) return math.sin(2 * math.pi * (phase - (lag or 0))) end

-- Longer, more bounding strides than the common ones, for racing speeds.
local RUN = tuning.with(poses.RUN, { speed = tuning.RUN_SPEED * 10, seconds = 0.38, reach = 42, lift = 22, kick = 16, lean = 15,
  bounce = 3, arm_swing = 62 })
local SPRINT = tuning.with(poses.SPRINT, { speed = tuning.SPRINT_SPEED * 10, seconds = 0.3, reach = 46, kick = 20 })
local BOOST = tuning.with(SPRINT, { seconds = 0.24, lean = 40 })

--- Little hops, with the arms flung up and down.
local function limbering(phase)
  local hop = wave(phase * 2)
  return with(stand, { lift = { wave(phase) * 2, math.max(0, hop) * 12 }, move = { 0, math.min(0, hop) * 6 - 1 },
    spine = { 2, wave(phase) * 8 }, head = { -2, 0, wave(phase, 0.1) * 7 }, feet = { 2, 0, 0, math.max(0, hop) * 28, 9 },
    arms = { 10, 72 + wave(phase, 0.05) * 48, 38 + wave(phase, 0.3) * 22 } })
end

--- Off balance, with whirling arms.
local function teetering(phase)
  local function arm(lag) return { 30 + wave(phase * 2, lag) * 75, 78 + wave(phase * 2, lag + 0.25) * 25, 15 } end
  return { move = { wave(phase) * 2, -4, 5 }, hips = { 26 + wave(phase) * 7 }, spine = { 12 }, head = { -30, 0, wave(phase) * 9 },
    footL = { 0, 0, 2, 22 }, legR = { -38 + wave(phase) * 16, 10, 45, 30 }, armR = arm(0), armL = arm(0.5) }
end

local function swaying(pose, seconds, other)
  return clips.motion{ loop = true, seconds = seconds, { 0, pose }, { seconds / 2, with(pose, other) } }
end

local ARMS_UP = { arms = { 10, 128, 12, -60 } }

local assets = {
  ["Motions/Track/Limber"] = clips.cycle{ seconds = 1.1, pose = limbering },
  ["Motions/Track/Kneel"] = clips.motion{ { 0, stand },
    { 0.3, with(poses.crouch, { lift = { 0, 0, -12 }, footR = { 0, 6, -16, 40 }, arms = { 40, 20, 20 } }) },
    { 0.65, with(runner.marks, { move = { 0, -21, -2 }, head = { -20 } }) }, { 1, runner.marks } },
  ["Motions/Track/Marks"] = swaying(runner.marks, 1.4, { move = { 0, -18, -1 }, head = { -46 } }),
  ["Motions/Track/Set"] = swaying(runner.set, 0.14, { move = { 0.6, -7.4, 1.6 } }),
  ["Motions/Track/Teeter"] = clips.cycle{ seconds = 0.7, pose = teetering },
  ["Motions/Track/Run"] = clips.gait(RUN),
  ["Motions/Track/Sprint"] = clips.gait(SPRINT),
  ["Motions/Track/Boost"] = clips.gait(BOOST, { over = { arms = { -70, 28, 8 } } }),
}

local sprinter = {
  tav_ath10n_khn_01_00_loop = "Motions/Track/Limber",
  tav_ath10n_set_02_00 = { clip = "Motions/Track/Kneel", next = "tav_ath10n_set_03_00_loop" },
  tav_ath10n_set_03_00_loop = "Motions/Track/Marks",
  tav_ath10n_set_04_00_loop = "Motions/Track/Set",
  tav_ath10n_sps_00_01_loop = "Motions/Track/Boost",
  tav_ath10n_str_02_01_loop = "Motions/Track/Teeter",
  tav_allcmn_run_00_00_loop = "Motions/Track/Run",
  tav_allcmn_run_01_00_loop = "Motions/Track/Sprint",
}

local hurdler = tuning.with(sprinter, {
  tav_athhun_mis_02_00 = { clip = "Motions/Stumble", speed = 1.5 },
  tav_athhun_jmp_00_00_jux00 = { next = "tav_athhun_jmp_00_00_jux01_loop",
    clip = clips.motion{ { 0, runner.take_off }, { 0.15, runner.hurdling, "out" } } },
  tav_athhun_jmp_00_00_jux01_loop = swaying(runner.hurdling, 0.5, { spine = { 28, -26 } }),
  -- The game stretches this one over the fall.
  tav_athhun_jmp_00_00_jux02 = clips.motion{ { 0, runner.hurdling }, { 0.24, with(runner.hurdling, { spine = { 29, -26 } }) },
    { 0.42, runner.reaching }, { 0.5, poses.gait(SPRINT)(0.5), "linear" } },
  tav_gymtin_jmp_01_00_loop = swaying(runner.soaring, 0.5, with(poses.mirror(runner.soaring), { arms = { -12, 108, 8, -40 } })),
  tav_ath10n_gol_00_00 = clips.gait(RUN, { over = ARMS_UP }),
  tav_ath10n_gol_01_00 = clips.gait(poses.WALK, { over = ARMS_UP }),
})

controllers.for_event("Ath10n", { default = "tav_ath10n_khn_01_00_loop", states = sprinter }, assets)
return controllers.for_event("Athhun", { default = "tav_ath10n_khn_01_00_loop", states = hurdler }, assets)
