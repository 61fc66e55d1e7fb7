-- The hammer thrower's motions, and those of the hammer in its hand. The game turns the whole figure for the spins;
-- these clips hold the hammer out at arm's length, lean against its pull and step round.
local clips = require "lib.clips"
local controllers = require "lib.controllers"
local poses = require "lib.poses"
local with, stand = poses.with, poses.stand

local function wave(phase, lag) return math.sin(2 * math.pi * (phase - (lag or 0))) end

--- Both hands together in front, the hammer's handle between them.
local HOLD = { armR = { 60, 10, 20, 10 }, armL = { 60, -6, 24, -10 }, itemR = { 0, 0, 0 } }
local ready = with(stand, { move = { 0, -3, 0 }, hips = { 4 }, spine = { 4 }, head = { -6 }, feet = { 10, 0, 0, 0, 12 },
  armR = { 18, 6, 28, 14 }, armL = { 26, -14, 40, -20 }, itemR = { 70, 0, 0 } })
--- Arms long and the body leant back against the pull, knees bent.
local function turning(phase)
  local step = wave(phase)
  return with(stand, HOLD, { move = { step * 2, -9, -3 }, hips = { -4, 0, step * 3 }, spine = { -14, -8, 0 },
    head = { -4, -8, 0 }, footR = { 9 + step * 3, 0, step * 4, math.max(0, step) * 22, -20 },
    footL = { -9 + step * 3, 0, -step * 4, math.max(0, -step) * 22, 20 }, lift = { 0, math.abs(step) * 1.5, 0 } })
end
local windup = with(turning(0.25), { spine = { 4, 40, 0 }, head = { -2, 30 }, armR = { 50, 40, 30, 10 },
  armL = { 54, 20, 34, -10 } })
local swing = with(turning(0.75), { spine = { -8, -36, 0 }, head = { -6, -24 } })
local heave = with(stand, { move = { 0, -14, -4 }, hips = { -6 }, spine = { -10, -20 }, head = { -16 },
  feet = { 13, 0, 0, 0, 14 }, armR = { 40, 40, 10, 10 }, armL = { 44, 20, 10, -10 } })
local loosed = with(stand, { move = { 0, 1, 4 }, lift = { 0, 3, 0 }, spine = { -22, 10, 0 }, head = { -26, 8 },
  feet = { 13, 0, 0, 12, 14 }, armR = { 150, 30, 10, 10 }, armL = { 148, 20, 10, -10 } })
local watch = with(stand, { spine = { -6, 6 }, head = { -12, 6 }, armR = { 40, 30, 50 }, armL = { 30, -10, 60 } })

local SPIN_SECONDS = 0.72

local thrower = {
  tav_athhan_khn_00_00_loop = clips.motion{ loop = true, seconds = 1.6, { 0, ready },
    { 0.8, with(ready, { move = { 0, -4.5, 0 }, spine = { 6, 6 }, head = { -4, 5 } }) } },
  -- Two swings round the head, then the first step into the turn.
  tav_athhan_rol_00_00 = clips.motion{ { 0, ready }, { 0.35, windup, "out" }, { 0.75, swing }, { 1.1, windup },
    { 1.45, swing }, { 1.7, turning(0) } },
  tav_athhan_rol_00_01_loop = clips.cycle{ seconds = SPIN_SECONDS, pose = turning },
  -- The heave and the release; the hammer goes at 0.1 s, and the follow-through carries on.
  tav_athhan_thw_00_00 = clips.motion{ { 0, turning(0) }, { 0.08, heave, "in" }, { 0.2, loosed, "out" },
    { 0.55, with(loosed, { spine = { -16, 40 }, head = { -22, 20 }, arms = { 120, 40, 20 } }) }, { 0.9, watch } },
  tav_athhan_wop_00_00 = { clip = "Motions/Cheer", next = "tav_athhan_wop_00_01_loop" },
  tav_athhan_wop_00_01_loop = "Motions/CheerLoop",
  tav_athhan_far_00_00 = { clip = "Motions/Defeat", next = "tav_athhan_far_00_01_loop" },
  tav_athhan_far_00_01_loop = "Motions/DefeatLoop",
}

local assets = {}
controllers.for_event("Athdin", { default = "tav_athhan_khn_00_00_loop", states = thrower }, assets)

-- The hammer in the hand swings out on its wire as the turns begin, and hangs again at rest.
local function wire(keys) return { Wire = { rotation = keys } } end
local HANGING, OUT = { 0, 0, 0 }, { -84, 0, 0 }
local hammer = controllers.new{ default = "tav_athhan_khn_00_00_loop", states = {
  tav_athhan_khn_00_00_loop = clips.tracks{ seconds = 1.6, loop = true,
    nodes = wire{ { 0, HANGING }, { 0.8, { 8, 0, 0 } }, { 1.6, HANGING } } },
  tav_athhan_rol_00_00 = clips.tracks{ seconds = 1.7,
    nodes = wire{ { 0, HANGING }, { 0.35, { -60, 0, 0 }, "out" }, { 0.75, { -30, 0, 0 } }, { 1.1, { -70, 0, 0 } },
      { 1.7, OUT } } },
  tav_athhan_rol_00_01_loop = clips.tracks{ seconds = SPIN_SECONDS, loop = true,
    nodes = wire{ { 0, OUT }, { SPIN_SECONDS / 2, { -80, 0, 0 } }, { SPIN_SECONDS, OUT } } },
} }
controllers.for_cast("Prefabs/Characters/Animators/Athdin/athdin_{short}_itm_animation", hammer, assets)

return assets
