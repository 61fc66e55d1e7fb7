-- The shooter's motions: at ease, the rifle raised and lowered, the aim, the kick of a shot and the reload of a
-- break-action gun. The hands reach for points (centimetres from the ground under the hips); the rifle keeps
-- pointing where `itemR` says.
local clips = require "lib.clips"
local controllers = require "lib.controllers"
local poses = require "lib.poses"
local with, stand = poses.with, poses.stand

--- Feet apart, the left one forward: a shooter's stance.
local STANCE = with(stand, { feet = { 4, 0, 0, 0, 6 }, footL = { -5, 0, 6, 0, -8 }, spine = { 2 } })
--- The rifle across the body, muzzle low.
local REST = with(STANCE, { handR = { 9, 52, 10 }, handL = { -6, 60, 16 }, itemR = { 40, -25, 0 }, head = { 4 } })
--- The stock at the shoulder, the eye down the barrel.
local AIM = with(STANCE, { spine = { 4, -6 }, head = { 6, -6, 6 }, handR = { 15, 82, 12 }, handL = { 5, 82, 36 },
  itemR = { 0, 0, 0 } })
local KICK = with(AIM, { spine = { -4, -8 }, head = { 0, -6, 6 }, handR = { 16, 86, 6 }, handL = { 5, 87, 30 },
  itemR = { -14, 0, 0 } })
--- The gun broken open at the hip, and a shell going in.
local OPEN = with(STANCE, { spine = { 10, -10 }, head = { 22, -6 }, handR = { 9, 62, 16 }, handL = { -2, 56, 22 },
  itemR = { 30, -10, 0 } })
local LOAD = with(OPEN, { handL = { -10, 50, 8 } })

local function breathe(pose, seconds, other)
  return clips.motion{ loop = true, seconds = seconds, { 0, pose }, { seconds / 2, with(pose, other) } }
end

local states = {
  Cam_tav_shodt0_khn_00_00_loop_Q8 = breathe(REST, 2.4, { move = { 0, -1, 0 }, head = { 6, 8 }, spine = { 3 } }),
  Cam_tav_shodt0_khn_00_02_Q8 = clips.motion{ { 0, REST }, { 0.12, with(REST, { move = { 0, -2, 0 }, handR = { 9, 50, 8 } }), "in" },
    { 0.42, AIM, "back" }, { 0.55, AIM } },
  Cam_tav_shodt0_khn_00_01_Q8 = clips.motion{ { 0, AIM }, { 0.35, with(REST, { move = { 0, -1.5, 0 } }), "out" }, { 0.55, REST } },
  Cam_tav_shodt0_khn_01_00_loop_Q8 = breathe(AIM, 1.8, { spine = { 4.6, -6 }, handL = { 5, 82.6, 36 } }),
  Cam_tav_shodt0_sho_00_00_Q8 = clips.motion{ { 0, AIM }, { 0.05, KICK, "snap" }, { 0.28, with(AIM, { spine = { 2, -7 } }), "out" },
    { 0.45, AIM } },
  Cam_tav_shodt0_sho_01_00_Q8 = clips.motion{ { 0, AIM }, { 0.25, OPEN, "out" }, { 0.5, LOAD }, { 0.7, OPEN, "in" },
    { 0.78, with(OPEN, { itemR = { 0, -6, 0 } }), "snap" }, { 1.05, AIM, "back" } },
}

return controllers.for_event("Shotrn", { default = "Cam_tav_shodt0_khn_00_00_loop_Q8", states = states })
