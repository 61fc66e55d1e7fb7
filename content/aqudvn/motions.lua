-- The diver's motions: the walk out along the board, the turn into the stance on its tip, the take-off, the bounce
-- off a spring, the tuck spin (which the event speeds up with every ring), the straight plunge, the extra jump's
-- somersault, the knock of a boingor or the wall, the landing on the deck after a foul, and the swim out after the
-- last dive.
local clips = require "lib.clips"
local controllers = require "lib.controllers"

local function shape(o)
  return { spine = o.spine or { 0, 0, 0 }, head = o.head or { 0, 0, 0 }, hips = o.hips or { 0, 0, 0 },
    arms = o.arms, legs = o.legs or { 0, 4, 0, 20 } }
end

local STAND = shape { arms = { 8, 14, 12, 0 }, legs = { 0, 2, 0, 0 } }
-- Arms up beside the head, on the toes at the end of the board.
local READY = shape { spine = { -4, 0, 0 }, head = { -6, 0, 0 }, arms = { 0, 165, 4, -20 }, legs = { 0, 2, 0, 0 } }
local CROUCH = shape { spine = { 22, 0, 0 }, hips = { 14, 0, 0 }, arms = { -40, 30, 20, 0 }, legs = { 0, 2, 0, 0 } }
local STRETCH = shape { spine = { -6, 0, 0 }, head = { -8, 0, 0 }, arms = { 5, 170, 0, -30 }, legs = { 0, 2, 0, 40 } }
local TUCK = shape { spine = { 34, 0, 0 }, head = { 22, 0, 0 }, arms = { 78, 18, 100, 0 }, legs = { 118, 8, 140, 40 } }
-- The plunge: straight as an arrow, hands together over the head.
local DIVE = shape { spine = { 0, 0, 0 }, head = { -4, 0, 0 }, arms = { 0, 176, 0, -10 }, legs = { 0, 1, 0, 45 } }
local SPREAD = shape { spine = { -10, 0, 0 }, head = { -12, 0, 0 }, arms = { 10, 100, 10, -20 }, legs = { 10, 14, 20, 30 } }
local HURT = shape { spine = { -20, 0, 8 }, head = { -25, 0, 10 }, arms = { -30, 120, 40, 0 }, legs = { 30, 20, 40, 20 } }
local LANDED = shape { spine = { 10, 0, 0 }, hips = { 8, 0, 0 }, arms = { 20, 60, 30, 0 }, legs = { 0, 6, 0, 0 } }

local function lerp(a, b, t)
  local out = {}
  for field, numbers in pairs(a) do
    out[field] = {}
    for i, value in ipairs(numbers) do
      local target = (b[field] or numbers)[i] or value
      out[field][i] = value + (target - value) * t
    end
  end
  return out
end

local function smooth(t) return t * t * (3 - 2 * t) end

local function walk(phase)
  local s = math.sin(phase * 2 * math.pi)
  local pose = lerp(STAND, STAND, 0)
  pose.arms = { 8 + s * 26, 14, 14, 0 }
  pose.legs = { s * 24, 2, math.max(0, -s) * 30, 0 }
  pose.spine = { 4, 0, 0 }
  return pose
end

local function settle(phase) return lerp(STAND, READY, smooth(phase)) end

local function poised(phase)
  local pose = lerp(READY, READY, 0)
  pose.spine = { pose.spine[1] + math.sin(phase * 2 * math.pi) * 2, 0, 0 }
  return pose
end

local function take_off(phase)
  if phase < 0.4 then return lerp(READY, CROUCH, smooth(phase / 0.4)) end
  return lerp(CROUCH, STRETCH, smooth((phase - 0.4) / 0.6))
end

--- A whole turn about the hips each cycle, in `from`.
local function spin(from, seconds)
  return clips.cycle { seconds = seconds, pose = function(phase)
    local pose = lerp(from, from, 0)
    pose.turn = { 360 * phase, 0, 0 }
    return pose
  end }
end

local function hold(from, seconds, wobble)
  return clips.cycle { seconds = seconds or 0.8, pose = function(phase)
    local pose = lerp(from, from, 0)
    pose.spine = { pose.spine[1] + math.sin(phase * 2 * math.pi) * (wobble or 3), pose.spine[2], pose.spine[3] }
    return pose
  end }
end

--- The swim out: a head-up breaststroke, the body leaning well forward in the water, the arms sweeping out and round
--- to the chin and shooting forward, the legs kicking a beat behind.
local SWIM = shape { spine = { -8, 0, 0 }, head = { -38, 0, 0 }, arms = { 80, 20, 40, 0 }, legs = { -10, 10, 20, 40 } }
local function swim(phase)
  local pose = lerp(SWIM, SWIM, 0)
  pose.turn = { 55 + math.sin(phase * 2 * math.pi) * 5, 0, 0 }
  pose.lift = { 0, math.sin(phase * 2 * math.pi) * 1.2, 0 }
  if phase < 0.45 then
    local t = smooth(phase / 0.45)
    pose.arms = { 80 - 30 * t, 20 + 55 * t, 20 + 30 * t, 0 }
  elseif phase < 0.65 then
    local t = smooth((phase - 0.45) / 0.2)
    pose.arms = { 50 - 10 * t, 75 - 60 * t, 50 + 70 * t, 0 }
  else
    local t = smooth((phase - 0.65) / 0.35)
    pose.arms = { 40 + 40 * t, 15 + 5 * t, 120 - 100 * t, 0 }
  end
  local kick = smooth(math.max(0, math.sin((phase - 0.25) * 2 * math.pi)))
  pose.legs = { -10 + 25 * kick, 10 + 25 * kick, 20 + 70 * kick, 40 }
  return pose
end

local function bounce(phase) return lerp(TUCK, SPREAD, smooth(math.min(1, phase / 0.4))) end
local function landing(phase)
  if phase < 0.3 then return lerp(STAND, LANDED, smooth(phase / 0.3)) end
  return lerp(LANDED, STAND, smooth((phase - 0.3) / 0.7))
end

local states = {
  tav_aqudud_wlk_00_00_loop = clips.cycle { seconds = 0.7, pose = walk },
  tav_aqudud_chk_00_00 = clips.cycle { seconds = 0.6, loop = false, pose = settle },
  tav_aqudud_chk_00_01_loop = clips.cycle { seconds = 1.6, pose = poised },
  tav_aqudud_jmp_00_00 = clips.cycle { seconds = 0.45, loop = false, pose = take_off },
  tav_aqudud_jmp_01_00_loop = clips.cycle { seconds = 0.6, pose = bounce },
  tav_aqudud_jmp_02_00_loop = spin(TUCK, 0.6),
  tav_aqudud_waz_01_00_loop_Q1 = hold(DIVE, 0.5, 1),
  tav_aqudud_khn_00_11_loop = clips.cycle { seconds = 1.1, pose = swim },
  tav_aqudud_ata_00_01_loop = spin(lerp(TUCK, SPREAD, 0.35), 0.45),
  tav_aqudud_dmg_00_00_loop = hold(HURT, 0.5, 8),
  tav_athtjn_chk_01_00 = clips.cycle { seconds = 0.7, loop = false, pose = landing },
}

return controllers.for_event("Aqudvn", { default = "tav_aqudud_chk_00_01_loop", states = states })
