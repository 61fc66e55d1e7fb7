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

--- Adds `delta` to `pose`, number by number, after both have been spelt out limb by limb.
local function offset(pose, delta)
  local result = with(pose)
  for field, numbers in pairs(with(delta)) do
    local sum = {}
    local base = result[field] or {}
    for i = 1, math.max(#base, #numbers) do sum[i] = (base[i] or 0) + (numbers[i] or 0) end
    result[field] = sum
  end
  return result
end

--- The two keys about `time` along keys { { seconds, pose, easing }, ... }, and the eased share between them, as
--- clips.motion eases them.
local function along(keys, time)
  for i = 2, #keys do
    if time < keys[i][1] then
      local ease = clips.EASINGS[keys[i][3] or "smooth"]
      return keys[i - 1][2], keys[i][2], ease((time - keys[i - 1][1]) / (keys[i][1] - keys[i - 1][1]))
    end
  end
  return keys[#keys][2], keys[#keys][2], 0
end

--- A ringing that dies away: 0 before `from`, then a swing of `size` that fades over about `fade` seconds.
local function ring_out(time, from, size, period, fade)
  if time < from then return 0 end
  local t = time - from
  return size * math.exp(-t / fade) * math.sin(2 * math.pi * t / period)
end

--- A one-shot through key poses, with `over(time)` laid on top: the overlap and follow-through of loose limbs.
local function shot(keys, over, o)
  local seconds = keys[#keys][1]
  return clips.cycle{ loop = false, seconds = seconds, events = o and o.events, pose = function(phase)
    local time = phase * seconds
    local from, to, t = along(keys, time)
    local extra = over and over(time) or {}
    return offset(from, extra), offset(to, extra), t
  end }
end

--- A loop round `pose`, each part swinging on its own beat: `parts` maps a field to { amplitudes, lag, beats }.
local function alive(pose, seconds, parts)
  return clips.cycle{ seconds = seconds, pose = function(phase)
    local delta = {}
    for field, part in pairs(parts) do
      local numbers = {}
      for i, size in ipairs(part[1]) do numbers[i] = size * wave(phase * (part[3] or 1), part[2] or 0) end
      delta[field] = numbers
    end
    return offset(pose, delta)
  end }
end

--- Catching a hold out of a leap of pose `from`: the body drops past the hang and swings back, the legs trailing it.
local function catch(from, lean)
  return shot({ { 0, from }, { 0.12, with(gather, { spine = { 12, 0, lean * 6 } }), "snap" },
    { 0.3, with(hang, { lift = { 0, LIFT - 3 } }), "out" }, { 0.55, hang, "smooth" } },
    function(time) return { legs = { ring_out(time, 0.1, 26, 0.42, 0.18), 0, ring_out(time, 0.14, 18, 0.42, 0.18) },
      head = { ring_out(time, 0.12, 8, 0.36, 0.14) }, spine = { 0, 0, ring_out(time, 0.1, lean * 6, 0.5, 0.2) } } end)
end

--- Drawing into a leap that bends `lean` (-1 left, 1 right): a little rise, then the sink into the pull.
local function wind_up(lean)
  local set = with(gather, { spine = { 10, 0, lean * 10 } })
  return shot({ { 0, hang }, { 0.08, with(hang, { lift = { 0, LIFT + 2 }, head = { -28 } }), "out" },
    { 0.22, with(set, { spine = { 14, 0, lean * 12 } }), "back" }, { 0.3, set } },
    function(time) return { legs = { ring_out(time, 0.1, -14, 0.3, 0.15) } } end)
end

--- Flying between holds: the arms reach ahead, the legs stream behind and kick, each a beat after the body.
local function flying(pose)
  return alive(pose, 0.5, { spine = { { 3, 0, 2 } }, head = { { 4 }, 0.15 }, armR = { { 6, 4, 6 }, 0.1 },
    armL = { { 6, 4, 6 }, 0.35 }, legR = { { 14, 0, 16 }, 0.2 }, legL = { { 14, 0, 16 }, 0.7 } })
end

--- Feeling about for the next hold toward `side` (-1 left, 0 up, 1 right): the hand pats round, the head scans and
--- the body leans against the reach.
local function feeling(side)
  local reach = side == 0 and reach_up or with(hang, { head = { -30, side * 40 }, ["hand" .. (side < 0 and "L" or "R")] = { side * 34, 104, 16 } })
  local hand = side < 0 and "handL" or "handR"
  return alive(reach, 1.2, { [hand] = { { 4, 3, 2 }, 0, 2 }, head = { { 4, 10 }, 0.1 }, spine = { { 0, 0, -side * 4 }, 0.3 },
    legs = { { 8, 0, 10 }, 0.5 } })
end

local states = {
  tav_spocln_khn_01_00_loop = clips.cycle{ seconds = 1.2, pose = limbering },
  -- From the floor of the start block up onto the start hold: a crouch, a spring, the grab, and the legs swinging on
  -- after it.
  tav_spocln_hold_start = shot({ { 0, stand }, { 0.25, with(poses.crouch, { arms = { -30, 20, 30 } }), "out" },
    { 0.45, with(stand, { lift = { 0, 8 }, arms = { 10, 140, 10 } }), "snap" }, { 0.7, with(hang, { lift = { 0, 6 } }), "out" },
    { 1.0, with(hang, { lift = { 0, 4 } }) } },
    function(time) return { legs = { ring_out(time, 0.62, 24, 0.45, 0.2), 0, ring_out(time, 0.66, 20, 0.45, 0.2) },
      head = { ring_out(time, 0.65, 8, 0.4, 0.15) } } end),
  tav_spocln_hold_00_00_loop = clips.cycle{ seconds = 1.6, pose = function(phase) return hanging(phase) end },
  tav_spocln_hold_release_left_loop = clips.cycle{ seconds = 1.1, pose = function(phase) return hanging(phase, swing_right) end },
  tav_spocln_hold_release_right_loop = clips.cycle{ seconds = 1.1, pose = function(phase) return hanging(phase, swing_left) end },
  -- Loading the pull: a lift of the chin first, the sink past the set, and then a tremble of effort while it is held.
  tav_spocln_hold_power_00 = { clip = shot({ { 0, hang }, { 0.08, with(hang, { lift = { 0, LIFT + 2 }, head = { -30 } }), "out" },
    { 0.25, with(powered, { spine = { 22 } }), "back" }, { 0.35, with(powered, { spine = { 20 } }) } },
    function(time) return { legs = { ring_out(time, 0.1, -16, 0.3, 0.15) } } end), next = "tav_spocln_hold_power_01_loop" },
  tav_spocln_hold_power_01_loop = alive(with(powered, { spine = { 20 } }), 0.4, { move = { { 0, 1.5 } }, spine = { { 3, 0, 2 }, 0.1 },
    head = { { 3, 0, 3 }, 0.3 }, legR = { { 10, 0, 8 }, 0.25 }, legL = { { 10, 0, 8 }, 0.6 } }),
  -- A grab at a hold that was not there: the hand gropes round, the body swings under it.
  tav_spocln_hold_miss_upward_loop = alive(reach_up, 0.8, { handR = { { 4, 3, 2 }, 0, 2 }, head = { { 5, 8 }, 0.2 },
    move = { { 2, 1 }, 0.4 }, legs = { { 16, 0, 14 }, 0.55 } }),
  tav_spocln_jump_right_end = catch(leap_lean_right, 1),
  tav_spocln_jump_left_end = catch(leap_lean_left, -1),
  -- The goal: the arm drawn back, a slap of the switch, a whoop with the legs kicking, hanging by one hand.
  tav_spocln_eve_00_00 = { clip = shot({ { 0, hang }, { 0.15, with(swing_right, { armL = { -10, 110, 40, -20 } }), "out" },
    { 0.28, with(swing_right, { armL = { 20, 150, 10, -60 } }), "snap" },
    { 0.6, with(swing_right, { armL = { 10, 160, 20, -80 }, head = { -10, 0, 10 } }), "back" },
    { 1.0, with(swing_right, { armL = { 20, 150, 10, -60 } }) } },
    function(time) return { legR = { ring_out(time, 0.3, 30, 0.3, 0.35), 0, ring_out(time, 0.3, 20, 0.3, 0.35) },
      legL = { ring_out(time, 0.45, 30, 0.3, 0.35), 0, ring_out(time, 0.45, 20, 0.3, 0.35) },
      spine = { 0, 0, ring_out(time, 0.3, 6, 0.6, 0.3) } } end) },
  tav_spocln_hold_release_2hand_loop = clips.cycle{ seconds = 0.6, pose = flailing },
  tav_stamina_fall = clips.cycle{ seconds = 0.6, pose = flailing },
  -- The SP leap: stretched like an arrow, the legs beating and the arms trembling ahead.
  tav_spocln_sps_00_01_loop = alive(with(leap, { spine = { -16 }, arms = { 5, 160, 0, -80 }, legs = { -20, 2, 6, 60 } }), 0.3,
    { legR = { { 12, 0, 14 } }, legL = { { 12, 0, 14 }, 0.5 }, armR = { { 3, 3 }, 0.2 }, armL = { { 3, 3 }, 0.7 },
      head = { { 3 }, 0.3 } }),
  -- Knocked off by a robot: a recoil, the limbs thrown up after the body, and a slump on the mats.
  tav_fenein_dmg_03_00 = shot({ { 0, with(stand, { move = { 0, -10 } }) }, { 0.12, with(stand, { spine = { -16 }, head = { -24 },
    arms = { 30, 70, 30 } }), "snap" }, { 0.35, with(poses.crouch, { head = { 10 } }), "out" }, { 0.8, poses.slump } },
    function(time) return { arms = { ring_out(time, 0.1, 20, 0.35, 0.2), 0, ring_out(time, 0.12, 16, 0.35, 0.2) },
      head = { ring_out(time, 0.35, 8, 0.3, 0.15) } } end),
  BlendJumpStart = { blend = "Direction", { -1, wind_up(-1) }, { 0, wind_up(0) }, { 1, wind_up(1) } },
  BlendJumpLoop = { blend = "Direction", { -1, flying(leap_lean_left) }, { 0, flying(leap) }, { 1, flying(leap_lean_right) } },
  BlendJumpEnd = { blend = "Direction", next = "tav_spocln_hold_00_00_loop",
    { -1, catch(leap_lean_left, -1) }, { 0, catch(leap, 0) }, { 1, catch(leap_lean_right, 1) } },
  -- Stepping along a rail: the body sways over the hands and the legs follow a beat later.
  BlendJumpStep = { blend = "Direction",
    { -1, alive(swing_left, 0.4, { move = { { 2, 1 } }, legs = { { 12, 0, 10 }, 0.3 }, head = { { 3, 6 }, 0.15 } }) },
    { 0, alive(hang, 0.4, { move = { { 1.5, 1 } }, legs = { { 12, 0, 10 }, 0.3 }, head = { { 3 }, 0.15 } }) },
    { 1, alive(swing_right, 0.4, { move = { { 2, 1 } }, legs = { { 12, 0, 10 }, 0.3 }, head = { { 3, 6 }, 0.15 } }) } },
  -- Looking for the next hold: the head turns and a hand feels towards it.
  BlendSearchStart = { blend = "Direction", next = "BlendSearchLoop",
    { -1, clips.motion{ { 0, hang }, { 0.3, with(hang, { head = { -30, -40 }, handL = { -34, 104, 16 } }), "back" } } },
    { 0, clips.motion{ { 0, hang }, { 0.3, reach_up, "back" } } },
    { 1, clips.motion{ { 0, hang }, { 0.3, with(hang, { head = { -30, 40 }, handR = { 34, 104, 16 } }), "back" } } } },
  BlendSearchLoop = { blend = "Direction", { -1, feeling(-1) }, { 0, feeling(0) }, { 1, feeling(1) } },
}

return controllers.for_event("Spocln", { default = "tav_spocln_khn_01_00_loop", states = states })
