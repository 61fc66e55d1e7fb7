-- The fencers' motions. A fencer faces +z in its own frame, the foil in its right hand; the foil hangs from the
-- grip along the hand's -y, so `itemR` pitch -90 points it ahead. En garde stands side-on, right foot forward, knees
-- bent, the foil's point at the opponent's chest. An attack clip reaches full extension between 18/60 and 31/60 of
-- its length, where the game lets its point touch.
local clips = require "lib.clips"
local controllers = require "lib.controllers"
local poses = require "lib.poses"
local with = poses.with

--- The foil's turn across the body, so that its point meets the opponent's centre line whatever the fencer's build:
--- a broad fencer's sword hand stands farther out from that line than a slight one's.
local AIM = -14

local EN_GARDE = with(poses.stand, { move = { 0, -10, 0 }, hips = { 4, -35 }, spine = { 2, 25 }, head = { -4, 10 },
  armR = { 55, 15, 45, 0 }, armL = { 40, -70, 100, -40 }, itemR = { -80, AIM, 0 },
  footR = { 6, 0, 24 }, footL = { -4, 0, -16, 0, -60 } })
local SALUTE = with(poses.stand, { hips = { 0, -20 }, spine = { 0, 10 }, armR = { 150, 10, 60, 0 }, itemR = { 170, 0, 0 },
  armL = { 10, -10, 10, 0 } })
local LUNGE = with(EN_GARDE, { move = { 0, -24, 30 }, hips = { 10, -25 }, spine = { 18, 20 }, head = { -16, 10 },
  armR = { 90, 5, 0, 0 }, armL = { -10, -50, 10, 0 }, itemR = { -90, AIM, 0 }, footR = { 6, 0, 70 },
  footL = { -4, 0, -30, 0, -70 } })
local LOW = with(LUNGE, { move = { 0, -30, 28 }, armR = { 60, 5, 0, 0 }, itemR = { -70, AIM, 0 } })
local GUARD = with(EN_GARDE, { move = { 0, -12, -4 }, armR = { 70, 35, 80, -30 }, itemR = { -40, -40, 0 },
  spine = { -2, 30 } })
local REEL = with(EN_GARDE, { move = { 0, -6, -12 }, spine = { -20, 35 }, head = { -20, 20 }, armR = { 30, 50, 20, 0 },
  itemR = { -20, 60, 0 }, armL = { 60, -60, 20, 0 } })
local HIT = with(EN_GARDE, { move = { 0, -4, -10 }, spine = { -25, 20 }, head = { -25, 0 }, armR = { 20, 40, 20, 0 },
  itemR = { 0, 40, 0 }, armL = { 40, -40, 30, 0 } })
local DOWN = with(poses.stand, { turn = { -80, 0, 0 }, lift = { 0, 8, -20 }, armR = { 120, 40, 10, 0 }, armL = { 120, -40, 10, 0 },
  legs = { 40, 10, 30, 0 } })
local CHARGE = with(EN_GARDE, { move = { 0, -16, -6 }, spine = { 6, 35 }, armR = { 40, 25, 90, 0 }, itemR = { -70, 10, 0 } })
local JUMP_UP = with(EN_GARDE, { lift = { 0, 14, 12 }, spine = { 10, 20 }, armR = { 130, 10, 30, 0 }, itemR = { -130, 0, 0 },
  legs = { 30, 5, 70, 20 } })
local JUMP_STRIKE = with(EN_GARDE, { lift = { 0, 4, 34 }, move = { 0, -18, 0 }, spine = { 25, 15 }, armR = { 80, 5, 0, 0 },
  itemR = { -80, AIM, 0 }, legs = { 40, 5, 60, 10 } })

local function loop(pose, seconds, other)
  return clips.motion { loop = true, seconds = seconds, { 0, pose }, { seconds / 2, with(pose, other) } }
end

--- A step of the feet along z, `way` 1 forward, -1 back, over 0.3 s.
local function step(way)
  local lead, trail = way > 0 and "footR" or "footL", way > 0 and "footL" or "footR"
  local mid = with(EN_GARDE, { move = { 0, -8, 0 }, [lead] = { way > 0 and 6 or -4, 6, (way > 0 and 24 or -16) + way * 14 } })
  return clips.motion { { 0, EN_GARDE }, { 0.12, mid, "out" }, { 0.2, with(EN_GARDE, { [trail] = { 0, 4, way * 10 } }) },
    { 0.3, EN_GARDE } }
end

--- A thrust: a little wind, full extension from 0.3 to 0.52 of its 0.6 s, and back to en garde.
local function thrust(extended)
  return clips.motion { { 0, EN_GARDE }, { 0.1, with(EN_GARDE, { armR = { 70, 10, 20, 0 } }), "out" },
    { 0.18, extended, "snap" }, { 0.31, extended }, { 0.45, with(EN_GARDE, { move = { 0, -14, 12 } }), "out" }, { 0.6, EN_GARDE } }
end

local states = {
  tav_fenein_khn_00_00_loop = loop(SALUTE, 1.6, { head = { 4 } }),
  tav_fenein_khn_00_01 = clips.motion { { 0, SALUTE }, { 0.3, with(SALUTE, { armR = { 100, 10, 20, 0 }, itemR = { 60, 0, 0 } }) },
    { 0.7, EN_GARDE, "out" } },
  tav_fenein_khn_01_00_loop = loop(EN_GARDE, 0.8, { move = { 0, -13, 1 } }),
  tav_fenein_mov_01_00_loop = clips.cycle { seconds = 0.5, pose = function(phase)
    local s = math.sin(phase * 2 * math.pi)
    return with(EN_GARDE, { move = { 0, -10 + math.abs(s) * 2, s * 3 }, footR = { 6, math.max(0, s) * 5, 24 + s * 8 } })
  end },
  tav_fenein_mov_01_01_loop = clips.cycle { seconds = 0.5, pose = function(phase)
    local s = math.sin(phase * 2 * math.pi)
    return with(EN_GARDE, { move = { 0, -10 + math.abs(s) * 2, -s * 3 }, footL = { -4, math.max(0, s) * 5, -16 - s * 8, 0, -60 } })
  end },
  tav_fenein_mov_03_00 = step(1),
  tav_fenein_mov_03_01 = step(-1),
  tav_fenein_atk_01_00 = thrust(LUNGE),
  tav_fenein_atk_01_01 = thrust(LOW),
  tav_fenein_atk_01_02 = clips.motion { { 0, EN_GARDE }, { 0.15, CHARGE, "out" }, { 0.3, JUMP_UP, "out" },
    { 0.42, JUMP_STRIKE, "snap" }, { 0.62, JUMP_STRIKE }, { 0.8, EN_GARDE, "out" } },
  tav_fenein_sps_00_01 = clips.motion { { 0, EN_GARDE }, { 0.25, CHARGE, "out" } },
  tav_fenein_sps_00_02_loop = loop(CHARGE, 0.3, { move = { 0, -15, -6 } }),
  tav_fenein_sps_00_06 = thrust(LUNGE),
  tav_fenein_grd_01_00_loop = loop(GUARD, 0.6, { move = { 0, -13, -4 } }),
  tav_fenein_prd_01_00 = clips.motion { { 0, GUARD }, { 0.1, with(GUARD, { armR = { 80, -10, 40, 30 }, itemR = { -60, 50, 0 } }), "snap" },
    { 0.45, EN_GARDE, "out" } },
  tav_fenein_dmg_01_01 = clips.motion { { 0, EN_GARDE }, { 0.15, REEL, "snap" }, { 0.5, REEL }, { 0.8, EN_GARDE, "out" } },
  tav_fenein_dmg_01_02 = clips.motion { { 0, EN_GARDE }, { 0.1, REEL, "snap" }, { 0.4, EN_GARDE, "out" } },
  tav_fenein_dmg_01_00 = clips.motion { { 0, EN_GARDE }, { 0.1, HIT, "snap" }, { 0.5, HIT }, { 0.7, EN_GARDE, "out" } },
  tav_fenein_dmg_02_00 = clips.motion { { 0, GUARD }, { 0.08, with(HIT, { spine = { -15, 30 } }), "snap" }, { 0.3, EN_GARDE, "out" } },
  tav_fenein_dmg_03_00 = clips.motion { { 0, REEL }, { 0.25, with(REEL, { turn = { -30, 0, 0 } }), "in" }, { 0.5, DOWN, "snap" } },
  tav_fenein_dmg_03_01_loop = loop(DOWN, 1.2, { head = { -10 } }),
}

return controllers.for_event("Fenein", { default = "tav_fenein_khn_01_00_loop", states = states })
