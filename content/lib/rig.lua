-- The one skeleton of the cast. Lengths are centimetres: a thousandth of a world unit.
--
-- At rest a figure stands facing +z with its arms hanging. Every bone then lies along the model's axes, but for
-- "Spine" and "Head", which face -y with z up, as the head turn expects.
local rotation = require "lib.rotation"

local rig = {
  CENTIMETRE = 0.001,
  HIP_HEIGHT = 42, HIP_SPREAD = 8.5, THIGH = 17, SHIN = 17, ANKLE = 8, TOE = 10, HEEL = 5,
  UPPER_ARM = 16, FOREARM = 16,
  SIDES = { { name = "Left", letter = "L", sign = -1 }, { name = "Right", letter = "R", sign = 1 } },
}

local Z_UP = rotation.euler{ -90, 0, 0 }

local Skeleton = {}
Skeleton.__index = Skeleton

--- Adds a bone `offset` from its parent, along the model's axes. Parents come first.
function Skeleton:add(name, parent, offset, frame)
  local above = parent and assert(self[parent], parent)
  local from = above and above.position or { 0, 0, 0 }
  local bone = {
    name = name, parent = above, offset = offset, frame = frame or rotation.IDENTITY,
    position = { from[1] + offset[1], from[2] + offset[2], from[3] + offset[3] },
  }
  self[#self + 1], self[name] = bone, bone
  return bone
end

local function add_limbs(skeleton, side, build)
  local name, sign, legs = side.name, side.sign, build.legs or 1
  local girth, arms = build.girth or 1, build.arms or 1
  local shoulder = build.shoulder or { 17 * girth + 1.5, 24 * (build.torso or 1), 0 }
  skeleton:add(name .. "Arm", "Spine1", { sign * shoulder[1], shoulder[2], shoulder[3] })
  skeleton:add(name .. "ForeArm", name .. "Arm", { 0, -rig.UPPER_ARM * arms, 0 })
  skeleton:add(name .. "Hand", name .. "ForeArm", { 0, -rig.FOREARM * arms, 0 })
  skeleton:add(name .. "HandItem", name .. "Hand", { 0, 0, 0 })
  skeleton:add(name .. "UpLeg", "Hips", { sign * rig.HIP_SPREAD * math.max(1, girth * 0.9), 0, 0 })
  skeleton:add(name .. "Leg", name .. "UpLeg", { 0, -rig.THIGH * legs, 0 })
  skeleton:add(name .. "Foot", name .. "Leg", { 0, -rig.SHIN * legs, 0 })
  skeleton:add(name .. "ToeBase", name .. "Foot", { 0, -rig.ANKLE * legs, rig.TOE })
end

--- The bones, parents first and also by name, for a `build` of { legs, torso, girth, head, arms } (multiples of the
--- standard athlete's). `neck`, `face` and `shoulder` place those joints outright.
function rig.skeleton(build)
  build = build or {}
  local skeleton = setmetatable({}, Skeleton)
  local hips = { 0, rig.HIP_HEIGHT * (build.legs or 1), 0 }
  skeleton:add("bone_root", nil, { 0, 0, 0 })
  skeleton:add("PosCenter", "bone_root", hips)
  skeleton:add("RotCenter", "bone_root", hips)
  skeleton:add("Hips", "RotCenter", { 0, 0, 0 })
  skeleton:add("Spine", "Hips", { 0, 2, 0 }, Z_UP)
  skeleton:add("Spine1", "Spine", { 0, 5, 0 })
  skeleton:add("Neck", "Spine1", { 0, build.neck or 33 * (build.torso or 1), 0 })
  skeleton:add("Head", "Neck", { 0, 4, 0 }, Z_UP)
  skeleton:add("Face", "Head", { 0, build.face or 23 * (build.head or 1), 0 })
  for _, side in ipairs(rig.SIDES) do add_limbs(skeleton, side, build) end
  return skeleton
end

rig.STANDARD = rig.skeleton()

--- A bone's local rotation when it is turned by `turn` (about the model's axes) from rest.
function rig.local_rotation(bone, turn)
  local above = bone.parent and bone.parent.frame or rotation.IDENTITY
  return rotation.multiply(rotation.inverse(above), rotation.multiply(turn, bone.frame))
end

--- The bone's node, without children, for a figure of `scale` world units to the centimetre.
function rig.node(bone, scale)
  local above = bone.parent and bone.parent.frame or rotation.IDENTITY
  local offset = rotation.apply(rotation.inverse(above), bone.offset)
  local pitch = (bone.frame == Z_UP and -90 or 0) + (above == Z_UP and 90 or 0)
  return {
    name = bone.name, position = { offset[1] * scale, offset[2] * scale, offset[3] * scale },
    rotation = pitch ~= 0 and { pitch, 0, 0 } or nil,
  }
end

return rig
