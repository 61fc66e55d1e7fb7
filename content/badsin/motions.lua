-- The badminton players' motions. A player faces +z in its own frame and holds the racket in its right hand; each
-- stroke meets the shuttle at its hit frame (centre strokes 11, right ones 16, left ones 14, the jump smash 5, the
-- jump's take-off 16, at 60 frames a second), which the game times against the flight. Fore strokes meet it in
-- front, back strokes behind, high over the head, middle at the chest and low by the knee.
local clips = require "lib.clips"
local controllers = require "lib.controllers"
local poses = require "lib.poses"
local with = poses.with

local F = 1 / 60

--- The ready stance: knees bent, racket up in front, the free hand out for balance.
local READY = with(poses.stand, { move = { 0, -6, -1 }, hips = { 8 }, spine = { 10 }, head = { -12 },
  armR = { 60, 20, 70, 10 }, armL = { 30, -30, 40, -10 }, itemR = { -60, 0, 0 }, feet = { 9, 0, 0, 0, 12 } })

local function sway(pose, seconds, other)
  return clips.motion { loop = true, seconds = seconds, { 0, pose }, { seconds / 2, with(pose, other) } }
end

--- A stroke of a height and a side: wind up, meet the shuttle at `hit` seconds, follow through.
local LEVELS = {
  high = { arm = 165, elbow = 20, item = -170, lift = 4, spine = -10 },
  mid = { arm = 90, elbow = 30, item = -95, lift = 0, spine = 6 },
  low = { arm = 35, elbow = 20, item = -20, lift = -6, spine = 22 },
}
local SIDES = {
  center = { spread = 10, twist = 0, yaw = 0, frame = 11 },
  right = { spread = 60, twist = 20, yaw = 25, frame = 16 },
  left = { spread = -40, twist = -30, yaw = -30, frame = 14 },
}

local function stroke(level, side, back)
  local l, s = LEVELS[level], SIDES[side]
  local hit = s.frame * F
  local facing = back and 180 or 0
  local swing = back and (l.arm > 150 and 200 or -l.arm * 0.6) or l.arm
  local wind = with(READY, { hips = { 8, s.yaw * 0.5 - (back and 30 or 0) }, spine = { l.spine, -s.yaw - 20 },
    armR = { swing - 50, s.spread + 30, l.elbow + 60, s.twist - 20 }, itemR = { l.item + 60, s.yaw, 0 } })
  local meet = with(READY, { move = { 0, -6 + l.lift, 0 }, hips = { 8, s.yaw * 0.7 }, spine = { l.spine, s.yaw + facing * 0.15 },
    head = { -12 - l.lift * 2, s.yaw * 0.6 }, armR = { swing, s.spread, l.elbow, s.twist },
    itemR = { l.item, s.yaw + facing, 0 }, armL = { 20, -40, 30, -10 } })
  local follow = with(meet, { spine = { l.spine + 8, s.yaw + 25 }, armR = { swing - 60, s.spread - 30, l.elbow + 40, s.twist + 20 },
    itemR = { l.item + 70, s.yaw - 30, 0 } })
  return clips.motion { { 0, READY }, { hit * 0.55, wind, "out" }, { hit, meet, "snap" }, { hit + 0.2, follow, "out" },
    { hit + 0.45, READY } }
end

--- Backing off, and shuffling to the side, with short light steps.
local function stepping(dx, dz)
  return clips.cycle { seconds = 0.36, pose = function(phase)
    local s = math.sin(phase * 2 * math.pi)
    return with(READY, { move = { dx * s * 2, -6 + math.abs(s) * 2, dz * s * 2 },
      footR = { dx * s * 6, math.max(0, s) * 4, dz * s * 6 }, footL = { -dx * s * 6, math.max(0, -s) * 4, -dz * s * 6 } })
  end }
end

--- Holding the shuttle out in the left hand, racket back, before the serve.
local SERVE_READY = with(READY, { move = { 0, -3 }, spine = { 4, -10 }, armL = { 70, -10, 30, 0 }, armR = { -30, 30, 40, 0 },
  itemR = { 40, 0, 0 } })
local SERVE_HIT = with(READY, { move = { 0, -3 }, spine = { 10, 15 }, armL = { 20, -30, 20, 0 }, armR = { 70, 10, 20, 10 },
  itemR = { -80, 20, 0 } })

--- The jump smash: crouch and spring, rise arched with the racket back, whip it over, fall and land.
local CROUCH = with(READY, { move = { 0, -16, -2 }, hips = { 20 }, spine = { 20 }, armR = { 120, 40, 120, 0 }, armL = { 60, -20, 20, 0 } })
local ARCHED = with(poses.stand, { spine = { -16, -20 }, head = { -20 }, armR = { 170, 40, 130, -20 }, armL = { 120, -30, 20, 0 },
  itemR = { 160, 0, 0 }, legs = { 10, 6, 60, 30 } })
local STRIKE = with(poses.stand, { spine = { 14, 20 }, head = { -10 }, armR = { 150, 10, 10, 20 }, armL = { 40, -40, 30, 0 },
  itemR = { -150, 0, 0 }, legs = { 20, 6, 40, 30 } })
local DOWN = with(poses.stand, { spine = { 18, 10 }, armR = { 40, 20, 30, 10 }, armL = { 40, -40, 30, 0 }, itemR = { -40, 0, 0 },
  legs = { 30, 8, 50, 20 } })

local states = {
  tav_badsin_khn_00_00_loop = sway(READY, 0.9, { move = { 0, -8, -1 }, spine = { 12 } }),
  tav_badsin_mov_01_00_loop = stepping(0, -1),
  tav_badsin_mov_02_00_loop = stepping(1, 0),
  tav_badsin_mov_03_00_loop = stepping(-1, 0),
  tav_badsin_srv_00_00_loop = sway(SERVE_READY, 1.2, { spine = { 6, -12 } }),
  tav_badsin_srv_01_00 = clips.motion { { 0, SERVE_READY }, { 0.12, with(SERVE_READY, { armR = { -50, 40, 50, 0 } }), "out" },
    { 0.2, SERVE_HIT, "snap" }, { 0.45, with(SERVE_HIT, { armR = { 110, 0, 20, 10 }, itemR = { -120, 30, 0 } }), "out" },
    { 0.7, READY } },
  tav_badsin_jsc_01_00 = { clip = clips.motion { { 0, READY }, { 16 * F, CROUCH, "out" }, { 0.36, ARCHED, "snap" } },
    next = "tav_badsin_jsc_02_00_loop" },
  tav_badsin_jsc_02_00_loop = sway(ARCHED, 0.4, { spine = { -18, -22 } }),
  tav_badsin_jsc_03_00 = { clip = clips.motion { { 0, ARCHED }, { 5 * F, STRIKE, "snap" }, { 0.3, DOWN, "out" } },
    next = "tav_badsin_jsc_04_00_loop" },
  tav_badsin_jsc_04_00_loop = sway(DOWN, 0.4, { legs = { 24, 8, 40, 20 } }),
  tav_badsin_jsc_05_00 = clips.motion { { 0, DOWN }, { 0.1, with(CROUCH, { armR = { 40, 20, 40, 0 } }), "out" }, { 0.35, READY } },
}

local SHOT_NAMES = { high = "u", mid = "s", low = "d" }
local SIDE_NUMBERS = { center = "00", right = "01", left = "02" }
for level, letter in pairs(SHOT_NAMES) do
  for side, number in pairs(SIDE_NUMBERS) do
    states[("tav_badsin_ns%s_%s_00"):format(letter, number)] = stroke(level, side, false)
    states[("tav_badsin_bs%s_%s_00"):format(letter, number)] = stroke(level, side, true)
  end
end

local assets = controllers.for_event("Badsin", { default = "tav_badsin_khn_00_00_loop", states = states })
return assets
