-- The long jumper's motions: the limbering, the clapping over the head with the crowd, the run-up and the final run,
-- the take-off, the hang in the air, the legs shot forward for the sand, the landing, and the result poses.
local clips = require "lib.clips"
local controllers = require "lib.controllers"
local poses = require "lib.poses"
local with, stand = poses.with, poses.stand

local function wave(phase, lag) return math.sin(2 * math.pi * (phase - (lag or 0))) end

local gait = poses.gait_with

local RUN = gait(poses.RUN, { speed = 6 * 10, seconds = 0.36, reach = 40, lift = 21, kick = 15, lean = 14, bounce = 3,
  arm_swing = 60 })
local SPRINT = gait(poses.SPRINT, { speed = 10 * 10, seconds = 0.29, reach = 46, kick = 20, lean = 20 })

local CLAP_OPEN = with(stand, { spine = { -4 }, head = { -10 }, armR = { 10, 150, 40, -20 }, armL = { 10, 150, 40, -20 } })
local CLAP_SHUT = with(stand, { move = { 0, -1.5 }, spine = { -8 }, head = { -16 }, armR = { 16, 172, 22, -40 },
  armL = { 16, 172, 22, -40 } })

--- Little hops with the arms shaken loose.
local function limbering(phase)
  local hop = wave(phase * 2)
  return with(stand, { lift = { 0, math.max(0, hop) * 9 }, move = { 0, math.min(0, hop) * 5 - 1 },
    spine = { 3, wave(phase) * 7 }, head = { -2, 0, wave(phase, 0.1) * 6 },
    arms = { 6 + wave(phase, 0.2) * 18, 22 + wave(phase * 2) * 10, 20 } })
end

-- Take-off: the left leg drives up, the right pushes off the board, the arms go up.
local TAKE_OFF = { move = { 0, 2, 4 }, hips = { 4 }, spine = { -4 }, head = { -18 }, legL = { 95, 4, 100, 10 },
  legR = { -32, 2, 8, 55 }, armR = { 150, 25, 20 }, armL = { -40, 30, 40 } }
-- The hang: body upright, arms high, legs trailing.
local HANG = { spine = { -12 }, head = { -22 }, legL = { 20, 6, 70, 30 }, legR = { -10, 6, 60, 40 },
  arms = { 20, 150, 10, -30 } }
-- The fall: both legs shot forward, arms swept down and forward, hips to the sand.
local REACH = { marker = { 0, 0, 0 }, hips = { 40 }, spine = { 34 }, head = { -30 }, legs = { 92, 6, 8, 10 },
  arms = { 80, 20, 10 } }
local SAT = { move = { 0, -34, -6 }, marker = { 0, 0, 0 }, hips = { 20 }, spine = { 30 }, head = { -20 },
  legs = { 80, 8, 20, 0 }, feet = { 0, 0, 26, 0 }, arms = { 60, 30, 20 } }

-- Knocked out of the air: thrown backwards, limbs flung out, then flat on the back in the sand.
local THROWN = { turn = { -35 }, spine = { -20 }, head = { 20 }, arms = { 40, 120, 30 }, legs = { 60, 20, 40, 20 } }
local FLAT = { move = { 0, -40, 0 }, turn = { -85 }, marker = { 0, 0, 0 }, spine = { -4 }, head = { 12 },
  arms = { 30, 100, 20 }, legs = { 20, 14, 10, 20 } }
-- A ring's push: stretched out flat along it, arms ahead like a diver.
local DASH = { turn = { 55 }, spine = { 10 }, head = { -40 }, arms = { 175, 12, 0 }, legL = { -10, 4, 10, 40 },
  legR = { -18, 4, 30, 40 } }

local function swaying(pose, seconds, other)
  return clips.motion { loop = true, seconds = seconds, { 0, pose }, { seconds / 2, with(pose, other) } }
end

--- A flight loop: the legs cycle slowly, as if walking on air, while the arms stay up.
local function hanging(phase)
  return with(HANG, { legL = { 20 + wave(phase) * 30, 6, 70 - wave(phase) * 20, 30 },
    legR = { 20 - wave(phase) * 30, 6, 70 + wave(phase) * 20, 40 }, arms = { 20 + wave(phase, 0.25) * 25, 150, 10, -30 } })
end

local assets = {
  ["Motions/Athljn/Wait"] = swaying(stand, 2, { spine = { 2, 3 }, head = { -4, 6 } }),
  ["Motions/Athljn/Limber"] = clips.cycle { seconds = 1.1, pose = limbering },
  ["Motions/Athljn/ClapRaise"] = clips.motion { { 0, stand }, { 0.35, CLAP_OPEN, "out" } },
  ["Motions/Athljn/ClapReady"] = swaying(CLAP_OPEN, 1, { spine = { -2, 4 }, move = { 0, -1 } }),
  ["Motions/Athljn/Clap"] = clips.motion { { 0, CLAP_OPEN }, { 0.18, CLAP_SHUT, "in" }, { 0.42, CLAP_OPEN, "out" } },
  ["Motions/Athljn/RunStart"] = clips.motion { { 0, stand }, { 0.25, with(poses.crouch, { arms = { -40, 20, 60 } }) },
    { 0.55, poses.gait(RUN)(0.25), "out" } },
  ["Motions/Athljn/Run"] = clips.gait(RUN),
  ["Motions/Athljn/Sprint"] = clips.gait(SPRINT),
  ["Motions/Athljn/Stumble"] = clips.motion { loop = true, seconds = 0.7, { 0, with(stand, { spine = { 20 }, head = { -30 },
    arms = { 60, 80, 20 }, footR = { 0, 0, 10, 0 } }) },
    { 0.35, with(stand, { spine = { 12, 10 }, head = { -20, 10 }, arms = { -20, 100, 30 }, footR = { 0, 0, 10, 0 } }) } },
  ["Motions/Athljn/TakeOff"] = clips.motion { { 0, poses.gait(SPRINT)(0.5) }, { 0.22, TAKE_OFF, "out" } },
  ["Motions/Athljn/Hang"] = clips.cycle { seconds = 0.8, pose = hanging },
  ["Motions/Athljn/Reach"] = swaying(REACH, 0.6, { arms = { 60, 30, 20 } }),
  ["Motions/Athljn/Landing"] = clips.motion { { 0, REACH }, { 0.15, SAT, "out" }, { 0.7, SAT },
    { 1.1, with(stand, { arms = { 10, 40, 20 } }), "smooth" } },
  ["Motions/Athljn/Thrown"] = clips.motion { { 0, HANG }, { 0.12, THROWN, "out" }, { 0.5, with(THROWN, {
    turn = { -70 }, arms = { 60, 140, 20 } }), "smooth" } },
  ["Motions/Athljn/Flat"] = swaying(FLAT, 1.6, { head = { 18, 10 }, arms = { 30, 110, 30 } }),
  ["Motions/Athljn/Dash"] = swaying(DASH, 0.3, { legL = { -22, 4, 30, 40 }, legR = { -6, 4, 10, 40 } }),
  ["Motions/Athljn/Win"] = clips.motion { { 0, stand }, { 0.3, poses.hooray, "out" } },
  ["Motions/Athljn/WinLoop"] = swaying(poses.hooray, 0.8, { lift = { 0, 4 }, armL = { -14, 62, 85, 75 } }),
  ["Motions/Athljn/Lose"] = clips.motion { { 0, stand }, { 0.5, poses.slump, "out" } },
  ["Motions/Athljn/LoseLoop"] = swaying(poses.slump, 2.2, { head = { 8, -8 } }),
}

local states = {
  tav_allcmn_khn_00_00_loop = "Motions/Athljn/Wait",
  tav_ath10n_khn_01_00_loop = "Motions/Athljn/Limber",
  tav_athtjn_app_00_00 = { clip = "Motions/Athljn/ClapRaise" },
  tav_athtjn_app_00_01_loop = "Motions/Athljn/ClapReady",
  tav_athtjn_app_01_00 = { clip = "Motions/Athljn/Clap" },
  tav_athtjn_str_00_00 = { clip = "Motions/Athljn/RunStart" },
  tav_athtjn_run_00_00_loop = "Motions/Athljn/Run",
  tav_athjan_stm_02_02 = "Motions/Athljn/Stumble",
  tav_allcmn_run_00_00_loop = "Motions/Athljn/Sprint",
  tav_athtjn_jmp_02_00 = { clip = "Motions/Athljn/TakeOff" },
  tav_athtjn_jmp_02_01_loop = "Motions/Athljn/Hang",
  tav_athtjn_jmp_02_02_loop = "Motions/Athljn/Reach",
  tav_athtjn_chk_01_00 = { clip = "Motions/Athljn/Landing" },
  tav_fenein_dmg_03_00 = { clip = "Motions/Athljn/Thrown" },
  tav_fenein_dmg_03_01_loop = "Motions/Athljn/Flat",
  tav_ath10n_sps_00_01_loop = "Motions/Athljn/Dash",
  tav_badsin_win_00_00 = { clip = "Motions/Athljn/Win" },
  tav_badsin_win_00_01_loop = "Motions/Athljn/WinLoop",
  tav_badsin_los_00_00 = { clip = "Motions/Athljn/Lose" },
  tav_badsin_los_00_01_loop = "Motions/Athljn/LoseLoop",
}

return controllers.for_event("Athljn", { default = "tav_ath10n_khn_01_00_loop", states = states }, assets)
