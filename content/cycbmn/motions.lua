-- The riders' motions. A rider faces +z on its bike; it pedals on the spot and the body carries it.
local clips = require "lib.clips"
local controllers = require "lib.controllers"
local poses = require "lib.poses"
local rider = require "cycbmn._poses"
local with = poses.with

local function wave(phase, lag) return math.sin(2 * math.pi * (phase - (lag or 0))) end

--- Pedalling at a cadence: the feet go round, the body bobs and rocks over the bars, which the hands keep hold of.
local function pedalling(base, rock, bob)
  local lift = base.lift or { 0, 0, 0 }
  return clips.cycle{ seconds = 0.6, pose = function(phase)
    return rider.on_bike(with(base, rider.pedals(phase), {
      lift = { 0, lift[2] + math.abs(wave(phase)) * (bob or 1), (lift[3] or 0) + wave(phase, 0.25) * 0.5 },
      spine = { base.spine and base.spine[1] or 10, 0, wave(phase) * (rock or 4) },
      head = { (base.head and base.head[1] or -26) - math.abs(wave(phase)) * 2, wave(phase, 0.25) * 3 } }))
  end }
end

local function shot(keys) return clips.motion(keys) end

local states = {
  tav_cycbmn_khn_00_00_loop = clips.cycle{ seconds = 2.4, pose = function(phase)
    return with(rider.waiting, { head = { -18 + wave(phase) * 4, wave(phase, 0.3) * 12 }, spine = { 6 + wave(phase * 2) * 2 } })
  end },
  tav_cycbmn_str_01_00 = shot{ { 0, rider.waiting }, { 0.35, rider.crouched, "out" }, { 0.6, rider.set, "back" } },
  tav_cycbmn_str_01_01_loop = clips.cycle{ seconds = 0.5, pose = function(phase)
    return rider.on_bike(with(rider.set, { lift = { 0, rider.PEDAL - 2 + wave(phase) * 1, -6 - wave(phase) * 1.5 },
      head = { -50 + wave(phase, 0.2) * 2 } }))
  end },
  tav_cycbmn_str_02_01 = shot{ { 0, rider.set }, { 0.12, with(rider.standing_tall, rider.pedals(0.3)), "snap" },
    { 0.35, with(rider.riding, rider.pedals(0.7)), "out" }, { 0.6, with(rider.riding, rider.pedals(1)) } },
  tav_cycbmn_str_02_02 = shot{ { 0, rider.set }, { 0.1, with(rider.standing_tall, { spine = { -6, 0, 12 }, head = { -10, 0, 14 } }), "snap" },
    { 0.45, with(rider.crouched, { spine = { 20, 0, -10 } }), "back" }, { 0.8, with(rider.riding, rider.pedals(0.5)) } },
  tav_cycbmn_run_00_00_loop = pedalling(rider.standing_tall, 2, 0.8),
  tav_cycbmn_run_00_01_loop = pedalling(rider.riding, 4, 1.5),
  tav_cycbmn_run_02_00_loop = pedalling(rider.crouched, 7, 2.5),
  tav_cycbmn_jmp_00_00_jux00 = shot{ { 0, with(rider.riding, rider.pedals(0.25)) }, { 0.12, rider.crouched, "out" },
    { 0.25, with(rider.standing_tall, rider.pedals(0.25)), "snap" } },
  tav_cycbmn_jmp_00_00_jux02 = shot{ { 0, with(rider.standing_tall, rider.pedals(0.25)) }, { 0.25, rider.tuck, "out" } },
  tav_cycbmn_jmp_00_01_loop = clips.cycle{ seconds = 0.8, pose = function(phase)
    return with(rider.tuck, { head = { -40 + wave(phase) * 4 }, spine = { 18 + wave(phase, 0.2) * 3 } })
  end },
  tav_cycbmn_jmp_01_00 = shot{ { 0, rider.tuck }, { 0.12, rider.crouched, "snap" }, { 0.35, with(rider.riding, rider.pedals(0.25)), "out" } },
  -- Down: the legs flung back, Superman over the bars.
  tav_cycbmn_trk_00_01 = shot{ { 0, rider.tuck }, { 0.2, rider.superman, "snap" } },
  tav_cycbmn_trk_00_00_loop = clips.cycle{ seconds = 0.5, pose = function(phase)
    return with(rider.superman, { legR = { -60 + wave(phase) * 8, 4, 20, 40 }, legL = { -50 + wave(phase, 0.5) * 8, 4, 30, 40 } })
  end },
  tav_cycbmn_trk_00_02 = shot{ { 0, rider.superman }, { 0.25, rider.tuck, "out" } },
  -- Right: a leg kicked out to the side.
  tav_cycbmn_trk_01_01 = shot{ { 0, rider.tuck }, { 0.2, rider.kick, "snap" } },
  tav_cycbmn_trk_01_00_loop = clips.cycle{ seconds = 0.5, pose = function(phase)
    return with(rider.kick, { legR = { 20, 55 + wave(phase) * 6, 10, 30 } })
  end },
  tav_cycbmn_trk_01_02 = shot{ { 0, rider.kick }, { 0.25, rider.tuck, "out" } },
  -- Left: both hands off the bars.
  tav_cycbmn_trk_02_01 = shot{ { 0, rider.tuck }, { 0.2, rider.no_hands, "snap" } },
  tav_cycbmn_trk_02_00_loop = clips.cycle{ seconds = 0.5, pose = function(phase)
    return with(rider.no_hands, { armR = { 20, 80 + wave(phase) * 6, 10 }, armL = { 20, 80 + wave(phase, 0.5) * 6, 10 } })
  end },
  tav_cycbmn_trk_02_02 = shot{ { 0, rider.no_hands }, { 0.25, rider.tuck, "out" } },
  -- The winner sinks, springs up with both arms high, and pumps a fist twice before settling on the pedals.
  tav_cycbmn_win_00_00 = shot{ { 0, rider.riding }, { 0.16, rider.crouched, "out" }, { 0.4, rider.cheer, "snap" },
    { 0.7, with(rider.cheer, { armR = { 175, 10, 15 }, armL = { 150, 30, 40 } }) }, { 0.85, rider.win, "back" },
    { 1.05, with(rider.win, { armR = { 120, 10, 60 }, head = { 6, 10 } }), "snap" }, { 1.25, rider.win, "back" },
    { 1.45, with(rider.win, { armR = { 125, 10, 55 }, head = { 6, 10 } }), "snap" }, { 1.7, rider.standing_tall, "out" } },
  tav_cycbmn_gol_01_00 = shot{ { 0, rider.riding }, { 0.3, rider.slide, "out" }, { 0.8, rider.rest, "out" } },
  tav_cycbmn_gol_00_00_loop = clips.cycle{ seconds = 2.2, pose = function(phase)
    return with(rider.rest, { head = { -10 + wave(phase) * 3, 18 + wave(phase, 0.3) * 10 }, spine = { 6 + wave(phase * 2) * 1.5 } })
  end },
}

return controllers.for_event("Cycbmn", { default = "tav_cycbmn_khn_00_00_loop", states = states,
  floats = { Speed = 1 } })
