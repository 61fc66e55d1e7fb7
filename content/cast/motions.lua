-- The motions and faces that the whole cast shares, and the controllers of those who are not competing.
local clips = require "lib.clips"
local controllers = require "lib.controllers"
local faces = require "cast._faces"
local poses = require "lib.poses"
local with, stand, crouch = poses.with, poses.stand, poses.crouch

local function wave(phase, lag) return math.sin(2 * math.pi * (phase - (lag or 0))) end

local function breathing(phase)
  return with(stand, {
    move = { wave(phase) * 0.9, -1.4 + wave(phase * 2) * 0.6 }, hips = { 0, 0, wave(phase) },
    spine = { 1 + wave(phase * 2, 0.1) * 1.2, 0, -wave(phase) * 1.5 },
      head = { wave(phase * 2, 0.2) * 1.5 - 2, 0, wave(phase, 0.1) * 2 },
    arms = { 2, 15 + wave(phase * 2, 0.2) * 2, 16 },
  })
end

local falling = { spine = { 4 }, head = { -4 }, legR = { 38, 5, 60, 20 }, legL = { 8, 5, 40, 30 },
  arms = { 10, 85, 30, -40 } }
local touchdown = with(stand, { feet = { 1.5, 0, 0, 18, 9 }, arms = { 10, 80, 20, -30 } })
local pumped = with(poses.hooray, { move = { 1, -6 }, spine = { 3, 0, 2 }, head = { 0, 0, 2 },
  armR = { 15, 78, 85, -80 } })

local assets = {
  ["Motions/Idle"] = clips.cycle{ seconds = 3, pose = breathing },
  ["Motions/Walk"] = clips.gait(poses.WALK),
  ["Motions/Run"] = clips.gait(poses.RUN),
  ["Motions/Sprint"] = clips.gait(poses.SPRINT),

  -- Jump and Fall stay on the spot: the game moves the figure through the air.
  ["Motions/Jump"] = clips.motion{
    { 0, stand }, { 0.1, crouch, "out" },
    { 0.18, with(stand, { move = { 0, 4, 2 }, feet = { 1.5, 0, 0, 45, 9 }, spine = { -5 }, arms = { 95, 35, 15 } }),
      "in" },
    { 0.3, with(poses.stretch, { lift = { 0, 5 }, arms = { 40, 125, 10 } }), "out" }, { 0.5, falling },
  },
  ["Motions/Fall"] = clips.motion{ loop = true, seconds = 0.6,
    { 0, falling }, { 0.3, with(poses.mirror(falling), { arms = { 0, 102, 18, -40 } }) },
  },
  ["Motions/Land"] = clips.motion{
    { 0, touchdown }, { 0.1, with(crouch, { move = { 0, -16, -4 }, head = { 4 }, arms = { 35, 40, 20 } }), "out" },
    { 0.32, with(stand, { move = { 0, 0 }, spine = { -4 }, head = { -5 }, arms = { -10, 20, 10 } }) }, { 0.5, stand },
  },
  ["Motions/Stumble"] = clips.motion{
    { 0, poses.gait(poses.RUN)(0.1) },
    { 0.12, { move = { 0, -3, 7 }, hips = { 28 }, spine = { 18 }, head = { -30 }, footR = { 0, 0, 2 },
      legL = { -35, 5, 55, 30 },
      armR = { 110, 45, 10 }, armL = { -60, 55, 10 } }, "out" },
    { 0.3, { move = { -3, -11, 9 }, hips = { 32, 0, 8 }, spine = { 20 }, head = { -12, 0, -10 },
      footR = { 0, 5, -14, 45 },
      footL = { -4, 0, 18 }, armR = { -50, 70, 15 }, armL = { 120, 50, 10 } } },
    { 0.5, { move = { 2, -6, 3 }, hips = { 4, 0, -6 }, spine = { -8 }, head = { -10, 0, 8 }, footR = { 2, 0, 10, -12 },
      footL = { -2, 8, -6, 25 }, arms = { 10, 90, 20 } } },
    { 0.75, poses.gait(poses.RUN)(0) },
  },
  ["Motions/Cheer"] = clips.motion{
    { 0, stand }, { 0.18, with(crouch, { arms = { -10, 18, 115 } }) },
    { 0.27, with(stand, { move = { 0, 4 }, feet = { 1.5, 0, 0, 45, 9 }, arms = { 20, 100, 40, -60 } }), "in" },
    { 0.48, { lift = { 0, 30 }, spine = { -10 }, head = { -12 }, arms = { 10, 130, 8, -70 },
      legs = { -8, 24, 70, 30 } }, "out" },
    { 0.68, touchdown, "in" }, { 0.78, with(pumped, { move = { 0, -12, -2 }, spine = { 12 } }), "out" },
    { 1.05, poses.hooray, "back" },
  },
  ["Motions/CheerLoop"] = clips.motion{ loop = true, seconds = 0.9, { 0, poses.hooray, "back" },
    { 0.15, poses.hooray }, { 0.55, pumped } },
  ["Motions/Defeat"] = clips.motion{
    { 0, stand }, { 0.25, with(stand, { move = { 0, 0 }, spine = { -10 }, head = { -18 },
      arms = { 55, 55, 105, -10 } }), "back" },
    { 0.55, with(stand, { move = { 0, 0 }, spine = { -12 }, head = { -20, 10 }, arms = { 58, 58, 110, -10 } }) },
    { 0.85, with(poses.slump, { move = { 0, -8, -3 }, spine = { 22 }, head = { 12 }, arms = { 5, 6, 2 } }), "in" },
    { 1.2, poses.slump },
  },
  ["Motions/DefeatLoop"] = clips.cycle{ seconds = 2.4, pose = function(phase)
    return with(poses.slump, { spine = { 13 + wave(phase) * 2.5 }, head = { 1, wave(phase * 2) * 11 },
      arms = { 20 + wave(phase) * 5, 5, 4 } })
  end },
  ["Motions/Wave"] = clips.cycle{ seconds = 1.4, pose = function(phase)
    return with(stand, { move = { wave(phase) * 1.2, -1.5 + wave(phase * 2) * 0.5 },
      spine = { -2, 0, 6 + wave(phase * 2) * 2 },
      head = { -4, 0, 5 + wave(phase * 2, 0.15) * 3 },
        armR = { 14, 106 + wave(phase * 2) * 8, 38 + wave(phase * 2, 0.12) * 24, -85 } })
  end },
  ["Motions/KeyTurn"] = clips.tracks{ seconds = 2, loop = true, nodes = {
    ["."] = { rotation = { { 0, { 0, 0, 0 } }, { 2, { 0, 0, 360 }, "linear" } } },
  } },
}

-- A face lasts several seconds and blinks once, near its end.
for name, shown in pairs(faces.EXPRESSIONS) do
  local nodes = {}
  for _, part in ipairs(faces.PART_NAMES) do
    local scale = shown[part] and { 1, shown[part], 1 } or faces.HIDDEN
    nodes[part] = { scale = part == "EyesOpen" and shown[part]
      and { { 4.6, scale }, { 4.72, { 1, 0.12, 1 } }, { 4.9, scale } } or { { 0, scale } } }
  end
  assets["Motions/Faces/" .. name] = clips.tracks{ seconds = 5, loop = true, nodes = nodes }
end

-- The referee signals with its right side; the left is the mirror image.
local AT_EASE = { arms = { 4, 22, 14 } }
local FLAGS_LOW = { arms = { 18, 22, 40 }, items = { 15, 0, -50 } }

local function signal(rest, item, side)
  local raised = with(rest, { spine = { -3, 0, 8 }, armR = { 10, 128, 12, -60 }, itemR = item and { 0, 0, -8 } or nil })
  local wound = with(rest, { move = { 0, -5 }, spine = { 5, 0, -6 }, armR = { -15, 18, 50 } })
  return clips.motion{ { 0, side(rest) }, { 0.12, side(wound) }, { 0.4, side(raised), "back" }, { 0.8, side(raised) } }
end

local function waiting(rest)
  return clips.cycle{ seconds = 2, pose = function(phase)
    return with(rest, { move = { 0, wave(phase * 2) * 1.2 - 1 }, spine = { 0, 0, wave(phase) * 3 },
      head = { 0, 0, wave(phase, 0.1) * 2 } })
  end }
end

assets["Prefabs/Characters/Animators/Npc/npc_gli_animation"] = controllers.character{
  default = "gli_allcmn_khn_00_00_loop",
  states = {
    gli_allcmn_khn_00_00_loop = waiting(AT_EASE),
    gli_jdgcmn_khn_upR_00 = signal(AT_EASE, false, with),
    gli_jdgcmn_khn_upL_00 = signal(AT_EASE, false, poses.mirror),
    gli_allcmn_khn_01_00_loop = waiting(FLAGS_LOW),
    gli_jdgcmn_khn_upRflag_00 = signal(FLAGS_LOW, true, with),
    gli_jdgcmn_khn_upLflag_00 = signal(FLAGS_LOW, true, poses.mirror),
  },
}

return controllers.for_cast("Prefabs/Characters/Animators/Npc/npc_{short}_animation", controllers.character{}, assets)
