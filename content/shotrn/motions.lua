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
local REST = with(STANCE, { handR = { 9, 52, 10 }, handL = { -6, 60, 16 }, itemR = { 26, -25, 0 }, head = { 4 } })
--- The body turned to the right and the stock at the right cheek, the muzzle a little high, so that from the view over
--- his shoulder the barrel stands beside his head. He crouches a little and leans into the stock with his face turned
--- along it, to his right: the view sees his cheek and his cap's brim, and his head stays low in the corner, off the
--- trap house. The face stays level, so the special's views from in front see it under the brim.
local AIM = with(STANCE, { move = { 0, -8, 0 }, hips = { 0, 20 }, spine = { 12, 8, 12 }, head = { -4, 18, 4 }, handR = { 22, 72, 12 },
  handL = { 10, 76, 36 }, itemR = { -14, 0, 0 } })
local KICK = with(AIM, { spine = { 4, 8, 12 }, head = { -8, 14, 4 }, handR = { 23, 76, 6 }, handL = { 10, 81, 30 },
  itemR = { -28, 0, 0 } })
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
  Cam_tav_shodt0_khn_01_00_loop_Q8 = breathe(AIM, 1.8, { spine = { 12.6, 8, 12 }, handL = { 10, 76.6, 36 } }),
  Cam_tav_shodt0_sho_00_00_Q8 = clips.motion{ { 0, AIM }, { 0.05, KICK, "snap" }, { 0.28, with(AIM, { spine = { 10, 7, 12 } }), "out" },
    { 0.45, AIM } },
  Cam_tav_shodt0_sho_01_00_Q8 = clips.motion{ { 0, AIM }, { 0.25, OPEN, "out" }, { 0.5, LOAD }, { 0.7, OPEN, "in" },
    { 0.78, with(OPEN, { itemR = { 0, -6, 0 } }), "snap" }, { 1.05, AIM, "back" } },
}

return controllers.for_event("Shotrn", { default = "Cam_tav_shodt0_khn_00_00_loop_Q8", states = states })
