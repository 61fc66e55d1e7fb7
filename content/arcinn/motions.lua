-- The archer's motions: at rest, nocking, the ready pose, the draw, the hold at full draw and the loose.
local clips = require "lib.clips"
local controllers = require "lib.controllers"
local poses = require "lib.poses"
local with, stand = poses.with, poses.stand

--- Feet apart, the bow in the left hand.
local STANCE = with(stand, { feet = { 5, 0, 0, 0, 4 }, head = { 0, 0, 0 }, itemR = { 0, 0, 0 }, itemL = { 0, 0, 0 } })
local REST = with(STANCE, { armL = { 12, 10, 12 }, armR = { 6, 14, 30 } })
local NOCK = with(STANCE, { spine = { 6 }, head = { 10 }, armL = { 48, 4, 25 }, armR = { 44, -12, 70 } })
local READY = with(STANCE, { spine = { 2 }, head = { 2 }, armL = { 68, 4, 6 }, armR = { 62, -6, 88 } })
local FULL_DRAW = with(STANCE, { spine = { -2, 0, 2 }, head = { -2 }, armL = { 90, 4, 0 }, armR = { 88, 26, 150 } })
local LOOSE = with(FULL_DRAW, { spine = { -4, 0, 3 }, armR = { 82, 48, 96 } })

local function sway(pose, seconds, other)
  return clips.motion{ loop = true, seconds = seconds, { 0, pose }, { seconds / 2, with(pose, other) } }
end

local states = {
  tav_arcinn_khn_00_00_loop = sway(REST, 2.2, { move = { 0, -1.2, 0 }, spine = { 1.5 }, armL = { 14, 10, 14 } }),
  tav_arcinn_sht_01_00 = clips.motion{ { 0, REST }, { 0.35, NOCK, "out" }, { 0.7, with(NOCK, { armR = { 48, -8, 76 } }) } },
  tav_arcinn_khn_02_00_loop = sway(READY, 1.6, { spine = { 3 }, armL = { 69, 4, 6 } }),
  tav_arcinn_str_00_00 = clips.motion{ { 0, READY }, { 0.25, with(READY, { armL = { 84, 4, 2 } }), "in" },
    { 0.9, FULL_DRAW, "out" } },
  tav_arcinn_str_01_00_loop = sway(FULL_DRAW, 0.9, { spine = { -2.5, 0, 2 }, armR = { 88.5, 26.5, 150 } }),
  tav_arcinn_sht_00_00 = clips.motion{ { 0, FULL_DRAW }, { 0.06, LOOSE, "out" }, { 0.45, LOOSE },
    { 0.9, REST, "smooth" } },
}

return controllers.for_event("Arcinn", { default = "tav_arcinn_khn_00_00_loop", states = states })
