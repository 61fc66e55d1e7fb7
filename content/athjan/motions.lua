-- The thrower's motions: standing with the javelin at the ear, the first strides and the run with it carried high,
-- the cross-steps with the arm drawn back for the aim, the stroke on either foot, the follow-through, the stumble over
-- the line and the wobble on one foot to hold behind it. The frames that the tuning's `anime` names are marked.
local clips = require "lib.clips"
local controllers = require "lib.controllers"
local poses = require "lib.poses"
local with, stand = poses.with, poses.stand

local function wave(phase, lag) return math.sin(2 * math.pi * (phase - (lag or 0))) end

local gait = poses.gait_with

--- The javelin held by the ear, its head forward and a little up; the free arm points ahead.
local CARRY = { armR = { 30, 100, 110, -10 }, itemR = { 0, -90, 12 }, armL = { 35, 12, 40 } }
--- The arm drawn straight back, the head of the javelin by the eyes; the body turned side-on.
local DRAWN = { armR = { -55, 60, 8, 0 }, itemR = { 0, -90, 8 }, armL = { 70, -10, 20 }, spine = { -6, -28, 0 },
  head = { -4, 24, 0 } }

local RUN = gait(poses.RUN, { speed = 6 * 10, seconds = 0.38, reach = 38, lift = 19, kick = 13, lean = 10, bounce = 3,
  arm_swing = 20 })
local STEP = gait(poses.RUN, { speed = 4 * 10, seconds = 0.5, reach = 30, lift = 14, kick = 8, lean = -4, bounce = 4,
  arm_swing = 0 })

local wait = with(stand, CARRY, { spine = { 2, 0, 0 }, head = { -6 } })
local coil = with(stand, DRAWN, { move = { 0, -6, -4 }, hips = { -8, -20, 0 }, spine = { -16, -36, 0 },
  footR = { 8, 0, -10, 0, 30 }, footL = { -9, 0, 20, 10, -10 } })
local whip = with(stand, { move = { 0, -2, 6 }, hips = { 10, 16, 0 }, spine = { 18, 30, 0 }, head = { -12, -10, 0 },
  armR = { 165, 30, 10, 20 }, itemR = { 0, -90, -6 }, armL = { -30, 30, 40 }, footR = { 6, 0, -6, 30 },
  footL = { -9, 0, 24, 0, -10 } })
local follow = with(stand, { move = { 0, -9, 8 }, hips = { 20, 20, 0 }, spine = { 34, 24, 0 }, head = { -30, -6 },
  armR = { 60, -20, 20, 30 }, armL = { -40, 40, 50 }, legR = { -30, 4, 30, 30 }, footL = { -9, 0, 20, 0, 0 } })
local watch = with(stand, { spine = { -4, 6 }, head = { -16, 4 }, armR = { 30, 40, 60 }, armL = { 20, -10, 40 } })
--- On the left foot at the line, leaning back, both arms turning.
local function wobble(phase)
  local swing = wave(phase)
  return with(stand, { move = { swing * 2, -4, -3 }, spine = { -16 + swing * 4, 0, swing * 8 }, head = { -10, 0, swing * 6 },
    legR = { 20 + swing * 10, 10, 60, 20 }, armR = { 60 + wave(phase, 0.25) * 80, 90, 20 },
    armL = { 60 - wave(phase, 0.25) * 80, 90, 20 } })
end
local tumble = with(stand, { move = { 0, -12, 10 }, hips = { 24 }, spine = { 40 }, head = { -40 }, arms = { 120, 60, 20 },
  legR = { -40, 6, 40, 30 } })

local function swaying(pose, seconds, other)
  return clips.motion { loop = true, seconds = seconds, { 0, pose }, { seconds / 2, with(pose, other) } }
end

local assets = {
  -- Frames at 60 a second; the tuning reads these marks.
  ["Motions/Athjan/Wait"] = swaying(wait, 1.6, { move = { 0, -1.5 }, spine = { 4, 3 }, head = { -4, 6 } }),
  -- Moves from frame 18, when the first stride pushes off.
  ["Motions/Athjan/RunStart"] = clips.motion { { 0, wait }, { 0.3, with(poses.crouch, CARRY, { spine = { 20 } }), "in" },
    { 0.7, with(poses.gait(RUN)(0.25), CARRY), "out" } },
  ["Motions/Athjan/Run"] = clips.gait(RUN, { over = CARRY }),
  -- Thirty frames; the left foot leads from frame 2 to 15.
  ["Motions/Athjan/Step"] = clips.gait(STEP, { over = DRAWN }),
  -- 33 frames each; the javelin leaves the hand at frame 20.
  ["Motions/Athjan/ThrowL"] = clips.motion { { 0, with(poses.gait(STEP)(0), DRAWN) }, { 0.2, coil, "in" },
    { 0.34, whip, "out" }, { 0.55, with(whip, { armR = { 120, 10, 20, 30 }, spine = { 26, 20 } }) } },
  ["Motions/Athjan/ThrowR"] = clips.motion { { 0, with(poses.gait(STEP)(0.5), DRAWN) }, { 0.18, coil, "in" },
    { 0.34, whip, "out" }, { 0.55, with(whip, { armR = { 120, 10, 20, 30 }, spine = { 26, 20 } }) } },
  -- 48 frames; the step forward runs from frame 6 to 26.
  ["Motions/Athjan/ThrowEnd"] = clips.motion { { 0, whip }, { 0.1, whip }, { 0.43, follow, "out" }, { 0.8, watch, "smooth" } },
  ["Motions/Athjan/LineOver"] = clips.motion { { 0, with(poses.gait(RUN)(0), CARRY) }, { 0.3, tumble, "out" },
    { 0.7, with(tumble, { move = { 0, -16, 6 }, arms = { 80, 80, 30 } }) }, { 1.1, with(stand, CARRY, { spine = { 10 } }), "smooth" } },
  ["Motions/Athjan/Funbari"] = clips.cycle { seconds = 0.8, pose = wobble },
  ["Motions/Athjan/FunbariSafe"] = clips.motion { { 0, wobble(0) }, { 0.35, with(stand, { spine = { -8 }, arms = { 10, 70, 30 } }), "out" },
    { 0.8, watch, "smooth" } },
}

local states = {
  tav_athjan_khn_00_00_loop = "Motions/Athjan/Wait",
  tav_athjan_run_01_00 = { clip = "Motions/Athjan/RunStart" },
  tav_athjan_run_00_01_loop = "Motions/Athjan/Run",
  tav_athjan_stp_00_03_loop = "Motions/Athjan/Step",
  tav_athjan_thw_00_00 = { clip = "Motions/Athjan/ThrowL" },
  tav_athjan_thw_00_01 = { clip = "Motions/Athjan/ThrowR" },
  tav_athjan_thw_01_00 = { clip = "Motions/Athjan/ThrowEnd" },
  tav_athjan_stm_01_00 = { clip = "Motions/Athjan/LineOver" },
  tav_athjan_stm_02_00_loop = "Motions/Athjan/Funbari",
  tav_athjan_stm_02_01 = { clip = "Motions/Athjan/FunbariSafe" },
}

return controllers.for_event("Athjan", { default = "tav_athjan_khn_00_00_loop", states = states }, assets)
