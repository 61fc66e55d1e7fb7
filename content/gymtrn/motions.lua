-- The trampolinist's motions: the bounce on the bed, the rise and the fall, and the saltos, twists, pikes and tucks
-- that the plans ask for. Each shape gives the same fields, so that any two can be blended.
local clips = require "lib.clips"
local controllers = require "lib.controllers"
local poses = require "lib.poses"

local function shape(o)
  return { spine = o.spine or { 0, 0, 0 }, head = o.head or { 0, 0, 0 }, hips = o.hips or { 0, 0, 0 },
    arms = o.arms, legs = o.legs or { 0, 4, 0, 30 } }
end

-- Straight, arms high: the layout.
local LAYOUT = shape { arms = { 12, 150, 8, -40 }, legs = { 0, 3, 0, 40 } }
-- Folded at the hips, legs together and straight, hands to the shins.
local PIKE = shape { spine = { 35, 0, 0 }, head = { 15, 0, 0 }, arms = { 95, 12, 10, 0 }, legs = { 100, 4, 0, 45 } }
-- Knees to the chest, hands on the shins.
local TUCK = shape { spine = { 30, 0, 0 }, head = { 20, 0, 0 }, arms = { 75, 18, 95, 0 }, legs = { 115, 10, 135, 40 } }
-- Arms wide at the top of the jump.
local SPREAD = shape { spine = { -8, 0, 0 }, head = { -12, 0, 0 }, arms = { 5, 95, 5, -20 }, legs = { 0, 8, 0, 35 } }
-- Falling straight, arms a little out, ready for the bed.
local FALL = shape { spine = { 4, 0, 0 }, arms = { 20, 45, 20, 0 }, legs = { 0, 4, 4, 20 } }
local STAND = shape { arms = { 8, 14, 12, 0 }, legs = { 0, 2, 0, 0 } }
local CROUCH = shape { spine = { 18, 0, 0 }, hips = { 10, 0, 0 }, arms = { -35, 20, 20, 0 }, legs = { 0, 2, 0, 0 } }
local SALUTE = shape { spine = { -6, 0, 0 }, head = { -10, 0, 0 }, arms = { 10, 140, 6, -50 }, legs = { 0, 2, 0, 0 } }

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

--- A rotation of the whole figure about its hips while its shape goes from `from` to `to` in the first `fold` of it.
local function spin(o)
  return clips.cycle { seconds = o.seconds, loop = o.loop or false, pose = function(phase)
    local shaped = o.fold and math.min(1, phase / o.fold) or 1
    local pose = lerp(o.from, o.to or o.from, smooth(shaped))
    local t = o.loop and phase or smooth(phase)
    pose.turn = { (o.pitch or 0) * t, (o.yaw or 0) * t, 0 }
    return pose
  end }
end

--- A held shape that breathes a little.
local function hold(o)
  return clips.cycle { seconds = o.seconds or 0.8, pose = function(phase)
    local pose = lerp(o.shape, o.shape, 0)
    pose.spine = { pose.spine[1] + math.sin(phase * 2 * math.pi) * 3, pose.spine[2], pose.spine[3] }
    pose.turn = { 0, (o.yaw or 0) * phase, 0 }
    return pose
  end }
end

local function bounce(phase)
  local up = math.sin(phase * 2 * math.pi)
  local pose = lerp(STAND, CROUCH, math.max(0, -up) * 0.6)
  -- The arms swing forward and back with the bounce, close to the body.
  pose.arms = { 6 + up * 32, 16 + math.max(0, up) * 14, 28 + math.max(0, -up) * 20, 0 }
  return pose
end

local function take_off(phase)
  if phase < 0.45 then return lerp(STAND, CROUCH, smooth(phase / 0.45)) end
  return lerp(CROUCH, LAYOUT, smooth((phase - 0.45) / 0.55))
end

local function flight(phase) return lerp(LAYOUT, SPREAD, smooth(math.min(1, phase / 0.5))) end

local function finish(phase)
  if phase < 0.35 then return lerp(FALL, CROUCH, smooth(phase / 0.35)) end
  return lerp(CROUCH, SALUTE, smooth((phase - 0.35) / 0.65))
end

local function twin(name, o)
  local right, left = {}, {}
  for key, value in pairs(o) do right[key], left[key] = value, value end
  left.yaw = -(o.yaw or 0)
  return { [name] = spin(right), [name .. "_l"] = spin(left) }
end

local states = {
  tav_gymtin_khn_00_00_loop = clips.cycle { seconds = 0.9, pose = bounce },
  tav_gymtin_jmp_00_00 = clips.cycle { seconds = 0.55, loop = false, pose = take_off },
  tav_gymtin_jmp_01_00_loop = hold { shape = LAYOUT, seconds = 0.7 },
  tav_gymtin_jmp_01_02 = clips.cycle { seconds = 0.6, loop = false, pose = flight },
  tav_gymtin_str_03_00_loop = hold { shape = FALL, seconds = 1 },
  tav_gymtin_chk_00_00 = clips.cycle { seconds = 0.9, loop = false, pose = finish },
  tav_gymtin_chk_00_01_loop = hold { shape = SALUTE, seconds = 1.2 },

  tav_gymtin_jmp_01_10 = spin { from = LAYOUT, pitch = 360, seconds = 0.9 },
  tav_gymtin_jmp_01_00_loop_spin = spin { from = LAYOUT, pitch = 360, seconds = 0.7, loop = true },
  tav_gymtin_jmp_01_03_loop = spin { from = LAYOUT, yaw = 360, seconds = 0.5, loop = true },
  tav_gymtin_jmp_01_03_loop_l = spin { from = LAYOUT, yaw = -360, seconds = 0.5, loop = true },
  tav_gymtin_jmp_01_12 = spin { from = LAYOUT, to = PIKE, fold = 0.3, pitch = 360, seconds = 0.9 },
  tav_gymtin_jmp_03_00_loop_spin = spin { from = PIKE, pitch = 360, seconds = 0.6, loop = true },
  tav_gymtin_jmp_02_00_loop = spin { from = TUCK, pitch = 360, seconds = 0.5, loop = true },
  tav_gymtin_jmp_03_00_loop = hold { shape = PIKE, seconds = 0.6 },
  tav_gymtin_jmp_03_02 = spin { from = PIKE, to = FALL, fold = 1, seconds = 0.5 },
  tav_gymtin_jmp_03_03_loop = spin { from = PIKE, yaw = 360, seconds = 0.55, loop = true },
  tav_gymtin_jmp_03_03_loop_l = spin { from = PIKE, yaw = -360, seconds = 0.55, loop = true },
  tav_gymtin_jmp_03_03_loop_spin = spin { from = PIKE, pitch = 360, yaw = 360, seconds = 0.6, loop = true },
  tav_gymtin_jmp_03_03_loop_l_spin = spin { from = PIKE, pitch = 360, yaw = -360, seconds = 0.6, loop = true },
  tav_gymtin_jmp_03_10 = spin { from = PIKE, pitch = 360, seconds = 0.8 },
  tav_gymtin_jmp_03_12 = spin { from = PIKE, to = LAYOUT, fold = 0.7, pitch = 360, seconds = 0.9 },
}
for name, o in pairs {
  tav_gymtin_jmp_01_11 = { from = LAYOUT, yaw = 360, seconds = 0.8 },
  tav_gymtin_jmp_01_13 = { from = LAYOUT, to = PIKE, fold = 0.3, yaw = 360, seconds = 0.9 },
  tav_gymtin_jmp_03_11 = { from = PIKE, pitch = 360, yaw = 180, seconds = 0.9 },
  tav_gymtin_jmp_03_13 = { from = PIKE, to = LAYOUT, fold = 0.6, pitch = 360, yaw = 360, seconds = 1 },
} do
  for state, clip in pairs(twin(name, o)) do states[state] = clip end
end

return controllers.for_event("Gymtrn", { default = "tav_gymtin_khn_00_00_loop", states = states })
