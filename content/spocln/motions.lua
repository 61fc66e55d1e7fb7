-- The climbers' motions. A climber faces the wall (+z), and the game hangs it with its feet 0.12 below the hold,
-- so the hanging poses lift the figure 20 cm and raise the hands wide of the big head to meet the hold.
local clips = require "lib.clips"
local controllers = require "lib.controllers"
local poses = require "lib.poses"
local with, stand = poses.with, poses.stand

local function wave(phase, lag) return math.sin(2 * math.pi * (phase - (lag or 0))) end

local LIFT = 20
--- Both hands on the hold, the body hanging and the legs loose under it.
local hang = { lift = { 0, LIFT }, move = { 0, -2 }, spine = { -4 }, head = { -22 },
  handR = { 30, 100, 12 }, handL = { -30, 100, 12 }, legs = { 8, 6, 24, 30 } }
--- One hand on a circle hold, the other flung out.
local swing_right = with(hang, { handL = { -8, 102, 10 }, armR = { 30, 95, 20 }, spine = { -2, 0, -8 }, legs = { 16, 10, 40, 30 } })
local swing_left = poses.mirror(swing_right)
--- Stretched along the leap, arms first.
local leap = { lift = { 0, LIFT }, spine = { -10 }, head = { -30 }, arms = { 15, 150, 6, -60 }, legs = { -14, 4, 12, 50 } }
local leap_lean_right = with(leap, { spine = { -8, 0, -18 }, armL = { 30, 120, 20 }, legR = { 20, 14, 60, 30 } })
local leap_lean_left = poses.mirror(leap_lean_right)
--- Pulling up into the next leap, and the tuck of a gathered climber.
local gather = with(hang, { move = { 0, 4 }, spine = { 10 }, handR = { 28, 96, 14 }, handL = { -28, 96, 14 }, legs = { 50, 10, 90, 40 } })
local reach_up = with(hang, { handR = { 34, 104, 14 }, head = { -34 } })
local powered = with(gather, { spine = { 16 }, head = { -10 }, legs = { 70, 12, 110, 40 } })

local function sway(pose, seconds, other)
  return clips.motion{ loop = true, seconds = seconds, { 0, pose }, { seconds / 2, with(pose, other) } }
end

--- Hanging, breathing and kicking a little.
local function hanging(phase, base)
  return with(base or hang, { move = { wave(phase) * 1.5, -2 + wave(phase * 2) * 1 }, legs = { 8 + wave(phase) * 10, 6, 24 + wave(phase, 0.2) * 12, 30 } })
end

--- Shaking out the arms and bouncing on the toes below the wall.
local function limbering(phase)
  local hop = math.max(0, wave(phase * 2))
  return with(stand, { lift = { 0, hop * 8 }, move = { 0, -1 - hop * 3 }, spine = { 3, wave(phase) * 10 }, head = { -8 },
    arms = { 10 + wave(phase, 0.1) * 20, 40 + wave(phase * 2) * 25, 30 }, feet = { 1.5, 0, 0, hop * 20, 9 } })
end

--- Falling away from the wall, arms and legs everywhere.
local function flailing(phase)
  local function arm(lag) return { 20 + wave(phase * 2, lag) * 40, 120 + wave(phase * 2, lag + 0.25) * 20, 20 } end
  return { lift = { 0, LIFT }, spine = { -14, 0, wave(phase) * 10 }, head = { -30, 0, wave(phase, 0.2) * 12 },
    armR = arm(0), armL = arm(0.5), legR = { 20 + wave(phase) * 20, 20, 40, 20 }, legL = { 10 - wave(phase) * 20, 20, 50, 20 } }
end

local states = {
  tav_spocln_khn_01_00_loop = clips.cycle{ seconds = 1.2, pose = limbering },
  -- From the floor of the start block up onto the start hold: a crouch, a spring, and the grab.
  tav_spocln_hold_start = clips.motion{ { 0, stand }, { 0.25, with(poses.crouch, { arms = { -30, 20, 30 } }), "out" },
    { 0.45, with(stand, { lift = { 0, 8 }, arms = { 10, 140, 10 } }), "snap" }, { 0.7, with(hang, { lift = { 0, 6 } }), "out" },
    { 1.0, with(hang, { lift = { 0, 4 } }) } },
  tav_spocln_hold_00_00_loop = clips.cycle{ seconds = 1.6, pose = function(phase) return hanging(phase) end },
  tav_spocln_hold_release_left_loop = clips.cycle{ seconds = 1.1, pose = function(phase) return hanging(phase, swing_right) end },
  tav_spocln_hold_release_right_loop = clips.cycle{ seconds = 1.1, pose = function(phase) return hanging(phase, swing_left) end },
  tav_spocln_hold_power_00 = { clip = clips.motion{ { 0, hang }, { 0.2, powered, "out" }, { 0.35, with(powered, { spine = { 20 } }) } },
    next = "tav_spocln_hold_power_01_loop" },
  tav_spocln_hold_power_01_loop = sway(powered, 0.4, { move = { 0, 2 }, spine = { 12 } }),
  tav_spocln_hold_miss_upward_loop = sway(reach_up, 0.5, { handR = { 36, 108, 16 }, legs = { 20, 8, 40, 30 } }),
  tav_spocln_jump_right_end = clips.motion{ { 0, leap_lean_right }, { 0.2, gather, "out" }, { 0.4, hang } },
  tav_spocln_jump_left_end = clips.motion{ { 0, leap_lean_left }, { 0.2, gather, "out" }, { 0.4, hang } },
  -- The goal: a slap of the switch and a whoop, hanging by one hand.
  tav_spocln_eve_00_00 = { clip = clips.motion{ { 0, hang }, { 0.2, with(swing_right, { armL = { 20, 150, 10, -60 } }), "back" },
    { 0.6, with(swing_right, { armL = { 10, 160, 20, -80 }, head = { -10, 0, 10 } }) },
    { 1.0, with(swing_right, { armL = { 20, 150, 10, -60 } }) } } },
  tav_spocln_hold_release_2hand_loop = clips.cycle{ seconds = 0.6, pose = flailing },
  tav_stamina_fall = clips.cycle{ seconds = 0.6, pose = flailing },
  tav_spocln_sps_00_01_loop = sway(with(leap, { spine = { -16 }, arms = { 5, 160, 0, -80 }, legs = { -20, 2, 6, 60 } }), 0.3,
    { legs = { -10, 4, 20, 50 } }),
  tav_fenein_dmg_03_00 = clips.motion{ { 0, with(stand, { move = { 0, -10 } }) }, { 0.2, with(poses.crouch, { head = { 10 } }), "out" },
    { 0.8, poses.slump } },
  BlendJumpStart = { blend = "Direction", { -1, clips.motion{ { 0, hang }, { 0.25, with(gather, { spine = { 10, 0, 10 } }) } } },
    { 0, clips.motion{ { 0, hang }, { 0.25, gather } } },
    { 1, clips.motion{ { 0, hang }, { 0.25, with(gather, { spine = { 10, 0, -10 } }) } } } },
  BlendJumpLoop = { blend = "Direction", { -1, sway(leap_lean_left, 0.5, { legs = { 0, 6, 30, 40 } }) },
    { 0, sway(leap, 0.5, { legs = { -4, 6, 30, 40 } }) }, { 1, sway(leap_lean_right, 0.5, { legs = { 0, 6, 30, 40 } }) } },
  BlendJumpEnd = { blend = "Direction", next = "tav_spocln_hold_00_00_loop",
    { -1, clips.motion{ { 0, leap_lean_left }, { 0.15, gather, "out" }, { 0.35, hang } } },
    { 0, clips.motion{ { 0, leap }, { 0.15, gather, "out" }, { 0.35, hang } } },
    { 1, clips.motion{ { 0, leap_lean_right }, { 0.15, gather, "out" }, { 0.35, hang } } } },
  BlendJumpStep = { blend = "Direction", { -1, sway(swing_left, 0.4, {}) }, { 0, sway(hang, 0.4, {}) }, { 1, sway(swing_right, 0.4, {}) } },
  -- Looking for the next hold: the head turns and a hand feels towards it.
  BlendSearchStart = { blend = "Direction", next = "BlendSearchLoop",
    { -1, clips.motion{ { 0, hang }, { 0.3, with(hang, { head = { -30, -40 }, handL = { -34, 104, 16 } }), "out" } } },
    { 0, clips.motion{ { 0, hang }, { 0.3, reach_up, "out" } } },
    { 1, clips.motion{ { 0, hang }, { 0.3, with(hang, { head = { -30, 40 }, handR = { 34, 104, 16 } }), "out" } } } },
  BlendSearchLoop = { blend = "Direction",
    { -1, sway(with(hang, { head = { -30, -40 }, handL = { -34, 104, 16 } }), 1.2, { head = { -26, -30 } }) },
    { 0, sway(reach_up, 1.2, { head = { -30 } }) },
    { 1, sway(with(hang, { head = { -30, 40 }, handR = { 34, 104, 16 } }), 1.2, { head = { -26, 30 } }) } },
}

return controllers.for_event("Spocln", { default = "tav_spocln_khn_01_00_loop", states = states })
