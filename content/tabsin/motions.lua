-- The table-tennis players' motions. A player faces +z in its own frame and holds the bat in its right hand. Each
-- stroke starts from its ready form (bat drawn back), meets the ball at its contact frame (power 2, spin 5, cut 3,
-- smash 10, the serve 10, at 60 frames a second) with the hand where tabsin._strokes says, and follows through.
-- The toss lets the ball go at frame 28 and lasts 2 s, longer than the ball's fall to the bat.
local clips = require "lib.clips"
local controllers = require "lib.controllers"
local poses = require "lib.poses"
local strokes = require "tabsin._strokes"
local with = poses.with

local F = strokes.F

--- The ready stance: knees bent, bat up in front at the table's height, the free hand out.
local READY = with(poses.stand, { move = { 0, -6, 1 }, hips = { 10 }, spine = { 12 }, head = { -14 },
  armR = { 50, 20, 80, 10 }, armL = { 40, -25, 60, -10 }, itemR = { -70, 10, 0 }, feet = { 11, 0, 0, 0, 14 } })

local function sway(pose, seconds, other)
  return clips.motion { loop = true, seconds = seconds, { 0, pose }, { seconds / 2, with(pose, other) } }
end

--- The forms that a tap leaves the player in: the bat drawn back on its side, weight on the back foot.
local FORM_FOR = with(READY, { hips = { 10, 25 }, spine = { 14, 30 }, armR = { 20, 50, 70, 0 }, itemR = { -40, 70, 0 },
  move = { 3, -7, 0 } })
local FORM_BACK = with(READY, { hips = { 10, -20 }, spine = { 14, -30 }, armR = { 60, -10, 110, 20 }, itemR = { -60, -80, 0 },
  move = { -2, -7, 0 } })

--- A stroke from its form: contact at its frame with the hand at the contact point, follow through, back to ready.
local function stroke(name, back, frame)
  local contact = strokes.CONTACT[name]
  local hit = math.max(frame, 1) * F
  local form = back and FORM_BACK or FORM_FOR
  local turn = back and -1 or 1
  local lean = contact.hand[2] > 95 and -6 or 14
  local meet = with(READY, { move = { turn * 2, -6, 2 }, hips = { 10, turn * 5 }, spine = { lean, turn * -5 },
    handR = contact.hand, itemR = contact.item })
  local follow = with(READY, { hips = { 10, turn * -20 }, spine = { lean + 4, turn * -35 },
    handR = { contact.hand[1] - turn * 22, contact.hand[2] + 10, contact.hand[3] + 8 },
    itemR = { contact.item[1] - 30, contact.item[2] - turn * 50, 0 } })
  if frame == 0 then
    return clips.motion { { 0, meet }, { 0.25, follow, "out" }, { 0.5, READY } }
  end
  return clips.motion { { 0, form }, { hit, meet, "snap" }, { hit + 0.22, follow, "out" }, { hit + 0.5, READY } }
end

--- Quick light shuffles for the move blend.
local function stepping(dx, dz)
  return clips.cycle { seconds = 0.32, pose = function(phase)
    local s = math.sin(phase * 2 * math.pi)
    return with(READY, { move = { dx * s * 1.5, -6 + math.abs(s) * 1.5, 1 + dz * s * 1.5 },
      footR = { dx * s * 5, math.max(0, s) * 3, dz * s * 5 }, footL = { -dx * s * 5, math.max(0, -s) * 3, -dz * s * 5 } })
  end }
end

--- The serve: ball on the open left palm, the toss straight up, the bat brought down onto it.
local SERVE_READY = with(READY, { move = { 0, -4 }, spine = { 8, -10 }, armL = { 70, -5, 20, 0 }, handL = { -8, 86, 22 },
  armR = { 10, 30, 60, 0 }, itemR = { -50, 30, 0 } })
local TOSSED = with(SERVE_READY, { handL = { -8, 100, 22 }, spine = { 4, -12 }, head = { -24 } })
local SERVE_BACK = with(SERVE_READY, { handL = { -10, 92, 18 }, armR = { 40, 60, 100, 10 }, itemR = { -30, 80, 0 },
  head = { -20 } })
local SERVE_HIT = with(READY, { spine = { 14, 10 }, handR = strokes.CONTACT.serve.hand, itemR = strokes.CONTACT.serve.item,
  armL = { 30, -30, 40, 0 } })

--- The special: a still, proud stance with the bat raised.
local COOL = with(poses.stand, { spine = { -4, 10 }, head = { -6 }, armR = { 150, 20, 40, 0 }, itemR = { 160, 0, 0 },
  armL = { 10, -30, 90, 0 }, handL = { -6, 90, 8 }, feet = { 13 } })

--- Knocked off balance, and struck by the ball.
local STAGGER = with(READY, { move = { 0, -8, -4 }, spine = { -14 }, head = { -20 }, armR = { 70, 60, 30, 0 },
  armL = { 80, -60, 30, 0 } })
local STRUCK = with(poses.stand, { move = { 0, -10, -3 }, spine = { -18, 10 }, head = { -10, 0, 10 },
  armR = { 40, 70, 20, 0 }, armL = { 40, -70, 20, 0 } })
local HUNCHED = with(STRUCK, { move = { 0, -12, 0 }, spine = { 24 }, head = { 10 }, armL = { 30, -10, 90, 0 } })

local states = {
  tav_tabsin_khn_00_00_loop = sway(READY, 0.9, { move = { 0, -7, 1 }, spine = { 14 } }),
  tav_tabsin_khn_01_for_loop = sway(FORM_FOR, 0.5, { move = { 3, -8, 0 } }),
  tav_tabsin_khn_02_bac_loop = sway(FORM_BACK, 0.5, { move = { -2, -8, 0 } }),
  tav_tabsin_ser_00_00_loop = sway(SERVE_READY, 1.2, { spine = { 10, -12 } }),
  tav_tabsin_ser_00_01 = { clip = clips.motion { { 0, SERVE_READY }, { 22 * F, with(SERVE_READY, { handL = { -8, 80, 22 } }), "out" },
      { 28 * F, TOSSED, "snap" }, { 50 * F, SERVE_BACK, "out" }, { 2, with(SERVE_BACK, { head = { -8 } }) } },
    next = "tav_tabsin_ser_00_02_loop" },
  tav_tabsin_ser_00_02_loop = sway(SERVE_BACK, 0.8, { head = { -12 } }),
  tav_tabsin_ser_00_03 = clips.motion { { 0, SERVE_BACK }, { strokes.FRAMES.serve * F, SERVE_HIT, "snap" },
    { strokes.FRAMES.serve * F + 0.2, with(SERVE_HIT, { handR = { -4, 96, 30 }, itemR = { -110, -30, 0 } }), "out" },
    { 0.7, READY } },
  tav_tabsin_sps_00_00 = { clip = clips.motion { { 0, READY }, { 0.3, COOL, "out" } }, next = "tav_tabsin_sps_00_01_loop" },
  tav_tabsin_sps_00_01_loop = sway(COOL, 1.2, { spine = { -6, 12 }, armR = { 155, 20, 40, 0 } }),
  tav_tabsin_stp_b_00_loop = stepping(0, -1),
  tav_tabsin_stp_f_00_loop = stepping(0, 1),
  tav_tabsin_stp_l_00_loop = stepping(-1, 0),
  tav_tabsin_stp_r_00_loop = stepping(1, 0),
  tav_fenein_dmg_01_00 = clips.motion { { 0, READY }, { 0.12, STAGGER, "snap" }, { 0.6, with(STAGGER, { spine = { -4 } }), "out" },
    { 1, READY } },
  tav_tabsin_dmg_00_00 = { clip = clips.motion { { 0, READY }, { 0.1, STRUCK, "snap" }, { 0.5, HUNCHED, "out" } },
    next = "tav_tabsin_dmg_00_01_loop" },
  tav_tabsin_dmg_00_01_loop = sway(HUNCHED, 1, { head = { 14 } }),
  tav_tabsin_eve_00_00 = { clip = "Motions/MatchWin", next = "tav_tabsin_eve_00_01_loop" },
  tav_tabsin_eve_00_01_loop = "Motions/MatchWinLoop",
  tav_tabsin_eve_01_00 = { clip = "Motions/MatchLose", next = "tav_tabsin_eve_01_01_loop" },
  tav_tabsin_eve_01_01_loop = "Motions/MatchLoseLoop",
  MoveBlend = { blend = { "DirectionX", "DirectionZ" },
    { { 0, 1 }, stepping(0, 1) }, { { 0, -1 }, stepping(0, -1) }, { { -1, 0 }, stepping(-1, 0) }, { { 1, 0 }, stepping(1, 0) } },
}

for kind, frame in pairs { nrm = strokes.FRAMES.nrm, drv = strokes.FRAMES.drv, cut = strokes.FRAMES.cut, smh = strokes.FRAMES.smh } do
  local number = ({ nrm = "00", drv = "01", smh = "02", cut = "03" })[kind]
  states[("tav_tabsin_for_%s_%s"):format(number, kind)] = stroke("for_" .. kind, false, frame)
  states[("tav_tabsin_bac_%s_%s"):format(number, kind)] = stroke("bac_" .. kind, true, frame)
end
states.tav_tabsin_for_mis_00 = stroke("for_mis", false, 0)
states.tav_tabsin_bac_mis_00 = stroke("bac_mis", true, 0)

return controllers.for_event("Tabsin", { default = "tav_tabsin_khn_00_00_loop", states = states })
