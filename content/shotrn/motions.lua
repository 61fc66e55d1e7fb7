-- The shooter's motions: at ease, the rifle raised and lowered, the aim, the kick of a shot and the reload of a
-- break-action gun. The hands reach for points (centimetres from the ground under the hips); the rifle keeps
-- pointing where `itemR` says.
local clips = require "lib.clips"
local controllers = require "lib.controllers"
local poses = require "lib.poses"
local with, stand = poses.with, poses.stand

--- Feet apart, the left one forward: a shooter's stance.
local STANCE = with(stand, { feet = { 4, 0, 0, 0, 6 }, footL = { -5, 0, 6, 0, -8 }, spine = { 2 } })
--- Ready for the call: the stock low at his right hip and the muzzle raised ahead and to his right, where a view from
--- behind him sees the barrel beside his cap and his right hand on the grip.
local REST = with(STANCE, { handR = { 24, 62, 12 }, handL = { 20, 76, 32 }, itemR = { -32, 10, 0 }, head = { 4 } })
--- The body turned to the right and the stock at his right shoulder, held out beside his cheek with the elbow up, the
--- barrel along the line of the sight. He crouches a little and leans to his left, away from the rifle, so that from
--- the view over his right shoulder his head stays low in the corner, off the sky, and the rifle, his right hand on
--- the grip and the barrel pointing at the sight stand clear of it. The face stays level, so the special's views from
--- in front see it under the brim.
local AIM = with(STANCE, { move = { 0, -10, 0 }, hips = { 0, 20 }, spine = { 12, 4, 24 }, head = { 2, 10, -18 }, handR = { 30, 86, 6 },
  handL = { 16, 88, 34 }, itemR = { 2, 0, 0 } })
local KICK = with(AIM, { spine = { 5, 4, 22 }, head = { -4, 8, -16 }, handR = { 30, 90, 2 }, handL = { 16, 93, 28 },
  itemR = { -14, 0, 0 } })
--- The gun broken open at his right side, where the view over his shoulder sees it, and a shell going in; he turns
--- his head to it, so that the view sees his cap's brim and cheek.
local OPEN = with(STANCE, { hips = { 0, 12 }, spine = { 8, 4 }, head = { 18, 26, 6 }, handR = { 21, 74, 14 }, handL = { 11, 70, 22 },
  itemR = { 30, 10, 0 } })
local LOAD = with(OPEN, { handL = { 4, 60, 10 } })

local function breathe(pose, seconds, other)
  return clips.motion{ loop = true, seconds = seconds, { 0, pose }, { seconds / 2, with(pose, other) } }
end

local states = {
  Cam_tav_shodt0_khn_00_00_loop_Q8 = breathe(REST, 2.4, { move = { 0, -1, 0 }, head = { 6, 8 }, spine = { 3 } }),
  Cam_tav_shodt0_khn_00_02_Q8 = clips.motion{ { 0, REST }, { 0.12, with(REST, { move = { 0, -2, 0 }, handR = { 9, 50, 8 } }), "in" },
    { 0.42, AIM, "back" }, { 0.55, AIM } },
  Cam_tav_shodt0_khn_00_01_Q8 = clips.motion{ { 0, AIM }, { 0.35, with(REST, { move = { 0, -1.5, 0 } }), "out" }, { 0.55, REST } },
  Cam_tav_shodt0_khn_01_00_loop_Q8 = breathe(AIM, 1.8, { spine = { 12.6, 4, 24 }, handL = { 16, 88.6, 34 } }),
  Cam_tav_shodt0_sho_00_00_Q8 = clips.motion{ { 0, AIM }, { 0.05, KICK, "snap" }, { 0.28, with(AIM, { spine = { 10, 4, 23 } }), "out" },
    { 0.45, AIM } },
  Cam_tav_shodt0_sho_01_00_Q8 = clips.motion{ { 0, AIM }, { 0.25, OPEN, "out" }, { 0.5, LOAD }, { 0.7, OPEN, "in" },
    { 0.78, with(OPEN, { itemR = { 0, -6, 0 } }), "snap" }, { 1.05, AIM, "back" } },
}

return controllers.for_event("Shotrn", { default = "Cam_tav_shodt0_khn_00_00_loop_Q8", states = states })
