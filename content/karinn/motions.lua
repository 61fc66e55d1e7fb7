-- The karate fighters' motions: one set for the whole cast. A fighter faces +z in its own frame, left foot ahead in
-- its guard, fists up. Every blow winds up, lands at the time its move gives (karinn/_moves.lua), and comes back
-- to the guard; steps, walks, throws and knock-aways carry the figure by root motion alone.
local clips = require "lib.clips"
local controllers = require "lib.controllers"
local moves = require "karinn._moves"
local poses = require "lib.poses"
local with = poses.with

local GUARD = with(poses.stand, { move = { 0, -9, 0 }, hips = { 0, -22 }, spine = { 5, 14 }, head = { -5, 8 },
  armL = { 62, -4, 112, 15 }, armR = { 38, 12, 132, 25 }, footL = { -3, 0, 15, 0, -8 }, footR = { 4, 0, -14, 0, 35 } })
local UPRIGHT = with(poses.stand, { arms = { 8, 10, 40, 10 } })
local BOW = with(UPRIGHT, { hips = { 18 }, spine = { 30 }, head = { 14 } })
local FIST_READY = with(GUARD, { move = { 0, -12, -3 } })

local function at(pose, travel) return with(pose, { travel = { 0, 0, travel } }) end

--- A blow: a wind-up, the strike held over its hit, and the way back, the root carried `travel` as it lands.
local function blow(move, wind, strike)
  local s, h = move.seconds, move.hit
  return clips.motion { { 0, at(GUARD, 0) }, { s * h[1] * 0.55, at(wind, move.travel * 0.2), "out" },
    { s * h[1], at(strike, move.travel * 0.85), "snap" }, { s * h[2], at(strike, move.travel) },
    { s * math.min(h[2] + 0.25, 0.92), at(with(GUARD, { move = { 0, -10, 4 } }), move.travel), "out" },
    { s, at(GUARD, move.travel) } }
end

local A = moves.attacks
local PUNCH_R = with(GUARD, { move = { 0, -11, 9 }, hips = { 0, 18 }, spine = { 8, -12 }, armR = { 88, 0, 4, 0 },
  armL = { 40, -16, 128, 20 } })
local PUNCH_L = with(GUARD, { move = { 0, -10, 8 }, hips = { 0, -30 }, spine = { 6, 10 }, armL = { 90, 2, 4, 0 },
  armR = { 40, 14, 132, 25 } })
local UPPER = with(GUARD, { move = { 0, -4, 10 }, hips = { 0, 22 }, spine = { -6, -16 }, head = { -12 },
  armR = { 145, 4, 50, 0 }, armL = { 40, -16, 128, 20 } })
local KIWAMI_PUNCH = with(GUARD, { move = { 0, -16, 16 }, hips = { 4, 32 }, spine = { 14, -22 }, armR = { 92, -2, 0, 0 },
  armL = { -10, -30, 90, 0 }, footR = { 4, 0, -30, 0, 50 } })
local WIND_PUNCH = with(GUARD, { move = { 0, -12, -4 }, hips = { 0, -32 }, armR = { 20, 20, 140, 25 } })
local FRONT_KICK = with(GUARD, { move = { 0, -4, 2 }, spine = { -12, 10 }, legR = { 88, 0, 6, 30 },
  armL = { 50, -20, 110, 20 }, armR = { 20, 30, 120, 20 } })
local ROUND_KICK = with(GUARD, { move = { 0, -2, 0 }, hips = { 0, 55, -20 }, spine = { -6, -30, 12 },
  legR = { 78, 46, 8, 40 }, armL = { 60, -20, 120, 20 }, armR = { -10, 40, 60, 0 } })
local HIGH_KICK = with(GUARD, { move = { 0, 0, -2 }, hips = { 0, 40, -28 }, spine = { -14, -24, 20 },
  legR = { 120, 36, 0, 40 }, armL = { 50, -30, 100, 20 }, armR = { -20, 50, 40, 0 } })
local KIWAMI_KICK = with(GUARD, { lift = { 0, 6, 0 }, move = { 0, 2, 0 }, hips = { -6, -150, 0 }, spine = { -18, -10 },
  legR = { 92, 14, 0, 40 }, legL = { 10, 0, 30, 0 }, armL = { 20, -60, 60, 0 }, armR = { 20, 60, 60, 0 } })
local WIND_KICK = with(GUARD, { move = { 0, -13, -3 }, spine = { 8, 10 }, legR = { 30, 0, 70, 10 } })
local LEAP = with(GUARD, { lift = { 0, 30, 0 }, spine = { 10 }, legs = { 50, 8, 100, 20 }, arms = { 120, 30, 60, 0 } })
local FLYING_KICK = with(GUARD, { lift = { 0, 22, 0 }, spine = { -16, 0 }, legR = { 95, 0, 0, 40 },
  legL = { 10, 0, 110, 20 }, armL = { 60, -40, 90, 0 }, armR = { -20, 40, 40, 0 } })

local GRAB = with(GUARD, { move = { 0, -12, 8 }, spine = { 20, 0 }, arms = { 88, 4, 30, 0 } })
local HOLD = with(GRAB, { move = { 0, -14, 2 }, spine = { 10, 0 }, arms = { 70, 10, 70, 0 } })
local THROW = with(HOLD, { hips = { 10, 80 }, spine = { 30, 40 }, arms = { 100, 30, 40, 0 }, move = { 0, -18, 0 } })

local BLOCK_MIDDLE = with(GUARD, { move = { 0, -12, -4 }, spine = { 10, 0 }, armL = { 70, -6, 140, 40 },
  armR = { 70, 6, 140, 40 } })
local BLOCK_UPPER = with(GUARD, { move = { 0, -12, -4 }, spine = { 4, 0 }, head = { 8 }, armL = { 130, -6, 110, 40 },
  armR = { 130, 6, 110, 40 } })
local GUARD_HOLD = with(BLOCK_MIDDLE, { move = { 0, -13, -2 } })

local HURT = with(GUARD, { move = { 0, -6, -10 }, spine = { -18, 6 }, head = { -22 }, armL = { 20, -30, 60, 0 },
  armR = { 10, 30, 60, 0 } })
local HURT_UPPER = with(HURT, { spine = { -26, -8 }, head = { -30, 10 } })
local FLUNG = with(poses.stand, { lift = { 0, 14, 0 }, turn = { -35, 0, 0 }, arms = { 110, 40, 20, 0 },
  legs = { 30, 8, 40, 0 }, head = { -20 } })
local DOWN = with(poses.stand, { turn = { -84, 0, 0 }, lift = { 0, 7, -22 }, arms = { 150, 40, 20, 0 },
  legs = { 10, 12, 20, 0 } })
local DIZZY = with(poses.stand, { move = { 0, -10, 0 }, spine = { 10, 0, 8 }, head = { 14, 0, 14 },
  arms = { 10, 14, 20, 0 } })
local CHARGE = with(GUARD, { move = { 0, -16, -5 }, spine = { 12, 24 }, armR = { 10, 28, 150, 30 },
  armL = { 70, -8, 120, 20 } })

local function loop(pose, seconds, other)
  return clips.motion { loop = true, seconds = seconds, { 0, pose }, { seconds / 2, with(pose, other) } }
end

--- A walk cycle of the guard: the lead foot steps, the rear follows, carried `travel` a cycle.
local function walk_cycle(travel)
  local way = travel > 0 and 1 or -1
  return clips.cycle { seconds = moves.walk.seconds, pose = function(phase)
    local s = math.sin(phase * 2 * math.pi)
    local lead, rear = math.max(0, s), math.max(0, -s)
    return with(GUARD, { move = { 0, -9 + math.abs(s) * 1.5, 0 }, travel = { 0, 0, travel * phase },
      footL = { -3, lead * 5, 15 - way * 14 * (1 - phase) + way * 14 * phase * 0, 0, -8 },
      footR = { 4, rear * 5, -14 - way * 10 * s, 0, 35 } })
  end }
end

--- A step or a walk's start: the lead foot reaches, the rear follows, the root carried `travel`.
local function step(seconds, travel)
  return clips.motion { { 0, at(GUARD, 0) },
    { seconds * 0.45, at(with(GUARD, { move = { 0, -12, 0 }, footL = { -3, 6, 15 + travel * 0.3 } }), travel * 0.55), "out" },
    { seconds, at(GUARD, travel), "smooth" } }
end

local T = moves.travels
local states = {
  -- Before the bout: standing at the mark, the bow, and the stance.
  tav_karinn_eve_01_00_loop = loop(UPRIGHT, 2, { move = { 0, -1, 0 }, head = { 3 } }),
  tav_karinn_eve_04_00 = clips.motion { { 0, UPRIGHT }, { 0.45, BOW, "smooth" }, { 0.9, BOW }, { 1.4, UPRIGHT, "smooth" } },
  tav_karinn_eve_01_01 = clips.motion { { 0, UPRIGHT }, { 0.2, with(UPRIGHT, { arms = { 60, 20, 120, 20 } }), "out" },
    { 0.5, GUARD, "snap" } },
  tav_karinn_khn_00_00_loop = loop(GUARD, 0.9, { move = { 0, -11, 1 } }),
  tav_karinn_grd_00_00_loop = loop(GUARD_HOLD, 0.8, { move = { 0, -14, -2 } }),
  tav_karinn_chg_00_01_loop = loop(CHARGE, 0.24, { move = { 0, -17, -6 }, spine = { 13, 26 } }),
  tav_karinn_stp_f_00 = step(T.tav_karinn_stp_f_00.seconds, T.tav_karinn_stp_f_00.travel),
  tav_karinn_stp_b_00 = step(T.tav_karinn_stp_b_00.seconds, T.tav_karinn_stp_b_00.travel),
  tav_karinn_wlk_f_00 = { clip = step(T.tav_karinn_wlk_f_00.seconds, T.tav_karinn_wlk_f_00.travel),
    next = "tav_karinn_wlk_f_01_loop", fade = 0.05 },
  tav_karinn_wlk_f_01_loop = walk_cycle(moves.walk.forward),
  tav_karinn_wlk_b_00 = { clip = step(T.tav_karinn_wlk_b_00.seconds, T.tav_karinn_wlk_b_00.travel),
    next = "tav_karinn_wlk_b_01_loop", fade = 0.05 },
  tav_karinn_wlk_b_01_loop = walk_cycle(moves.walk.back),
  -- The blows.
  tav_karinn_atk_pch_00 = blow(A.tav_karinn_atk_pch_00, WIND_PUNCH, PUNCH_L),
  tav_karinn_atk_pch_10 = blow(A.tav_karinn_atk_pch_10, WIND_PUNCH, PUNCH_R),
  tav_karinn_atk_pch_20 = blow(A.tav_karinn_atk_pch_20, with(WIND_PUNCH, { move = { 0, -16, 0 } }), UPPER),
  tav_karinn_atk_pch_31 = blow(A.tav_karinn_atk_pch_31, with(CHARGE, { hips = { 0, -40 } }), KIWAMI_PUNCH),
  tav_karinn_atk_kck_00 = blow(A.tav_karinn_atk_kck_00, WIND_KICK, FRONT_KICK),
  tav_karinn_atk_kck_10 = blow(A.tav_karinn_atk_kck_10, with(WIND_KICK, { hips = { 0, 20 } }), ROUND_KICK),
  tav_karinn_atk_kck_20 = blow(A.tav_karinn_atk_kck_20, with(WIND_KICK, { hips = { 0, 30 } }), HIGH_KICK),
  tav_karinn_atk_kck_31 = blow(A.tav_karinn_atk_kck_31, with(CHARGE, { hips = { 0, -60 } }), KIWAMI_KICK),
  tav_karinn_atk_fnb_10 = (function()
    local m = A.tav_karinn_atk_fnb_10
    local s = m.seconds
    return clips.motion { { 0, at(GUARD, 0) }, { s * 0.18, at(CHARGE, 0), "out" },
      { s * 0.35, at(LEAP, m.travel * 0.4), "out" }, { s * m.hit[1], at(FLYING_KICK, m.travel * 0.85), "snap" },
      { s * m.hit[2], at(FLYING_KICK, m.travel) }, { s * 0.86, at(with(GUARD, { move = { 0, -16, 0 } }), m.travel), "in" },
      { s, at(GUARD, m.travel) } }
  end)(),
  -- The grab and the throw; the thrower turns the other over its hip.
  tav_karinn_atk_thw_00 = (function()
    local g, s = moves.grab, moves.grab.seconds
    return clips.motion { { 0, at(GUARD, 0) }, { s * g.hit[1], at(GRAB, g.travel), "snap" },
      { s * g.hit[2], at(HOLD, g.travel) }, { s, at(GUARD, g.travel), "smooth" } }
  end)(),
  tav_karinn_atk_thw_10 = clips.motion { { 0, HOLD }, { 0.35, with(HOLD, { move = { 0, -18, -2 } }), "out" },
    { 0.8, THROW, "snap" }, { 1.3, THROW }, { 1.8, GUARD, "smooth" } },
  tav_karinn_atk_thw_20 = clips.motion { { 0, with(HURT, { travel = { 0, 0, 0 } }) },
    { 0.35, with(FLUNG, { lift = { 0, 40, 0 }, turn = { -90, 0, 0 }, travel = { 0, 0, -20 } }), "out" },
    { 0.8, with(DOWN, { travel = { 0, 0, -45 } }), "in" }, { 1.2, with(DOWN, { travel = { 0, 0, -48 } }) } },
  -- Blocks: a short jolt behind the guard, bigger for the bigger blows.
  tav_karinn_grd_01_f = clips.motion { { 0, BLOCK_MIDDLE }, { 0.06, with(BLOCK_MIDDLE, { move = { 0, -13, -8 } }), "snap" },
    { 0.35, GUARD_HOLD } },
  tav_karinn_grd_00_f = clips.motion { { 0, BLOCK_UPPER }, { 0.06, with(BLOCK_UPPER, { move = { 0, -13, -8 } }), "snap" },
    { 0.35, GUARD_HOLD } },
  tav_karinn_grd_11_f = clips.motion { { 0, BLOCK_MIDDLE }, { 0.08, at(with(BLOCK_MIDDLE, { move = { 0, -14, -12 } }), -6), "snap" },
    { 0.45, at(GUARD_HOLD, -8) } },
  tav_karinn_grd_10_f = clips.motion { { 0, BLOCK_UPPER }, { 0.08, at(with(BLOCK_UPPER, { move = { 0, -14, -12 } }), -6), "snap" },
    { 0.45, at(GUARD_HOLD, -8) } },
  tav_karinn_grd_21_f = clips.motion { { 0, BLOCK_MIDDLE }, { 0.1, at(with(BLOCK_MIDDLE, { move = { 0, -16, -16 } }), -14), "snap" },
    { 0.55, at(GUARD_HOLD, -18) } },
  tav_karinn_grd_20_f = clips.motion { { 0, BLOCK_UPPER }, { 0.1, at(with(BLOCK_UPPER, { move = { 0, -16, -16 } }), -14), "snap" },
    { 0.55, at(GUARD_HOLD, -18) } },
  -- Taking blows.
  tav_karinn_dmg_01_f = clips.motion { { 0, at(GUARD, 0) }, { 0.06, at(HURT, -5), "snap" }, { 0.2, at(HURT, -10) },
    { 0.4, at(GUARD, -14), "smooth" } },
  tav_karinn_dmg_00_f = clips.motion { { 0, at(GUARD, 0) }, { 0.06, at(HURT_UPPER, -5), "snap" }, { 0.2, at(HURT_UPPER, -10) },
    { 0.4, at(GUARD, -14), "smooth" } },
  tav_karinn_dmg_11_f = { clip = clips.motion { { 0, HURT }, { 0.15, FLUNG, "snap" }, { 0.45, with(FLUNG, { lift = { 0, 10, 0 }, turn = { -60, 0, 0 } }) },
    { 0.7, DOWN, "in" } }, next = "tav_karinn_dmg_dwn_00_loop", exit = 0.96, fade = 0.05 },
  tav_karinn_dmg_10_f = { clip = clips.motion { { 0, HURT_UPPER }, { 0.15, with(FLUNG, { head = { -30 } }), "snap" },
    { 0.45, with(FLUNG, { lift = { 0, 12, 0 }, turn = { -65, 0, 0 } }) }, { 0.7, DOWN, "in" } },
    next = "tav_karinn_dmg_dwn_00_loop", exit = 0.96, fade = 0.05 },
  tav_karinn_dmg_dwn_00_loop = loop(DOWN, 1.4, { head = { -12 }, arms = { 146, 42, 24, 0 } }),
  tav_karinn_atk_fnb_20_loop = clips.cycle { seconds = 1.0, pose = function(phase)
    local s, c = math.sin(phase * 2 * math.pi), math.cos(phase * 2 * math.pi)
    return with(DIZZY, { spine = { 10 + c * 4, s * 8, s * 10 }, head = { 14, s * 20, c * 12 } })
  end },
  tav_karinn_atk_fnb_30 = clips.motion { { 0, HURT }, { 0.2, with(FLUNG, { lift = { 0, 30, 0 }, turn = { -60, 0, 0 } }), "snap" },
    { 0.7, with(FLUNG, { lift = { 0, 24, 0 }, turn = { -120, 0, 0 } }) }, { 1.1, DOWN, "in" }, { 2.0, with(DOWN, { head = { -10 } }) } },
}

local HAND_LAYER = { name = "Hand", weight = 0, default = "tav_karinn_grd_00_00_loop_hand",
  mask = { "LeftHand", "RightHand" },
  states = { tav_karinn_grd_00_00_loop_hand = clips.motion { loop = true, seconds = 1, { 0, GUARD_HOLD } } } }

return controllers.for_event("Karinn", { default = "tav_karinn_eve_01_00_loop", states = states, layers = { HAND_LAYER } })
