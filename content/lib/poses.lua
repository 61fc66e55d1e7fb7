-- Poses of the rig, in degrees and in centimetres of the standard athlete. Every field may be left out, and so may
-- trailing numbers. x is the figure's right, y up, z forward; pitch leans forward, yaw turns right, roll tips left.
--
--   move   = { x, y, z }           the hips; feet stay where they are
--   hips, spine, head = { pitch, yaw, roll }
--   lift   = { x, y, z }           the whole figure, feet too
--   turn   = { pitch, yaw, roll }  the whole figure about its hips: somersaults, twists, lying down
--   travel = { x, y, z, yaw }      root motion: how far the object itself has gone
--   marker = { x, y, z }           "PosCenter", from the ground (otherwise it goes with the hips)
--   steer  = { pitch, yaw, roll }  "PosCenter"'s rotation
--
-- Limbs end in L or R, or in s for both (`arms`, `hands`, `wrists`, `legs`, and `feet`); x and yaw then mirror:
--
--   armR   = { swing forward, spread outward, elbow bend, twist inward }
--   handR  = { x, y, z }           or reach for this point, measured from the ground under the hips
--   wristR = { pitch, yaw, roll }
--   itemR  = { pitch, yaw, roll }  aims the held item, in the figure's axes, whatever the arm does
--   footR  = { x, y, z, toes down, yaw }   where the sole is, from its standing place (the default: planted)
--   legR   = { swing forward, spread outward, knee bend, toes down }   or swing the leg freely
local rig = require "lib.rig"
local rotation = require "lib.rotation"

local poses = {}

local multiply, inverse, euler, apply = rotation.multiply, rotation.inverse, rotation.euler, rotation.apply
local NONE = {}
local HANGING_ARM = { 0, 12, 10, 0 }
local BOTH = { arms = "arm", hands = "hand", wrists = "wrist", legs = "leg", feet = "foot", items = "item" }
local RIVAL = { arm = "hand", hand = "arm", leg = "foot", foot = "leg" }
local BODY = { move = true, hips = true, spine = true, head = true, lift = true, turn = true, travel = true,
  marker = true, steer = true }

-- The numbers of each field that change sign in a mirror.
local POINT, ANGLES = { -1, 1, 1, -1 }, { 1, -1, -1 }
local MIRROR = { move = POINT, lift = POINT, travel = POINT, marker = POINT, hand = POINT, foot = { -1, 1, 1, 1, -1 },
  hips = ANGLES, spine = ANGLES, head = ANGLES, turn = ANGLES, steer = ANGLES, wrist = ANGLES, item = ANGLES,
  arm = NONE, leg = NONE }

local function reflected(kind, numbers)
  local result = {}
  for i, number in ipairs(numbers) do result[i] = number * (MIRROR[kind][i] or 1) end
  return result
end

local function set_limb(pose, kind, letter, numbers)
  pose[kind .. letter] = numbers
  if RIVAL[kind] then pose[RIVAL[kind] .. letter] = nil end
end

--- One pose from several; later ones override earlier ones field by field.
function poses.with(...)
  local result = {}
  for _, pose in ipairs{ ... } do
    for both, kind in pairs(BOTH) do
      if pose[both] then
        set_limb(result, kind, "R", pose[both])
        set_limb(result, kind, "L", reflected(kind, pose[both]))
      end
    end
    for field, numbers in pairs(pose) do
      local kind, letter = field:match "^(%l+)([LR])$"
      if MIRROR[kind] and not BODY[kind] then
        set_limb(result, kind, letter, numbers)
      elseif not BOTH[field] then
        result[field] = BODY[field] and numbers or error("a pose has no field " .. field, 2)
      end
    end
  end
  return result
end

--- Left for right.
function poses.mirror(pose)
  local result = {}
  for field, numbers in pairs(poses.with(pose)) do
    local kind, letter = field:match "^(%l+)([LR])$"
    result[kind and kind .. (letter == "L" and "R" or "L") or field] = reflected(kind or field, numbers)
  end
  return result
end

-- Solving --------------------------------------------------------------------------------------------------------

local function vector(v) return { v and v[1] or 0, v and v[2] or 0, v and v[3] or 0 } end
local function add(a, b, k) return { a[1] + b[1] * (k or 1), a[2] + b[2] * (k or 1), a[3] + b[3] * (k or 1) } end
local function scaled(v, k) return { v[1] * k, v[2] * k, v[3] * k } end
local function dot(a, b) return a[1] * b[1] + a[2] * b[2] + a[3] * b[3] end
local function unit(v) return scaled(v, 1 / math.max(math.sqrt(dot(v, v)), 1e-9)) end

local function cross(a, b)
  return { a[2] * b[3] - a[3] * b[2], a[3] * b[1] - a[1] * b[3], a[1] * b[2] - a[2] * b[1] }
end

local function mix(a, b, t)
  local result = {}
  for i = 1, math.max(#a, #b) do result[i] = (a[i] or 0) + ((b[i] or 0) - (a[i] or 0)) * t end
  return result
end

--- Turns of a two-bone limb with equal bones that put its end at `offset`, the joint bulging toward `pole`.
--- `facing` is 1 for a knee and -1 for an elbow.
local function reach(offset, length, pole, facing)
  local along = unit(offset)
  local angle = math.acos(math.min(1, math.sqrt(dot(offset, offset)) / length))
  local out = unit(add(pole, along, -dot(pole, along)))
  local y = scaled(add(scaled(along, math.cos(angle)), out, math.sin(angle)), -1)
  local z = scaled(add(scaled(out, math.cos(angle)), along, -math.sin(angle)), facing)
  return rotation.from_axes(cross(y, z), y, z), euler{ facing * 2 * math.deg(angle) }
end

local function swing(numbers, sign)
  return multiply(euler{ -(numbers[1] or 0), 0, sign * (numbers[2] or 0) }, euler{ 0, -sign * (numbers[4] or 0) })
end

local function swung_leg(numbers, side)
  return { swing({ numbers[1], numbers[2] }, side.sign), euler{ numbers[3] }, euler{ numbers[4] } }
end

--- A tilted foot rolls over its toe or heel, which keeps that end where the sole was put.
local function placed_leg(numbers, side, body)
  local pitch, facing = numbers[4] or 0, euler{ 0, numbers[5] }
  local foot = multiply(facing, euler{ pitch })
  local pivot = pitch > 0 and rig.TOE or -rig.HEEL
  local sole = add(vector(numbers), { side.sign * rig.HIP_SPREAD, -rig.HIP_HEIGHT, 0 })
  local ankle = add(add(sole, apply(facing, { 0, 0, pivot })), apply(foot, { 0, rig.ANKLE, -pivot }))
  local into_hips = inverse(body.hips)
  local offset = add(apply(into_hips, add(ankle, body.move, -1)), rig.STANDARD[side.name .. "UpLeg"].offset, -1)
  local pole = apply(multiply(into_hips, facing), { side.sign * 0.12, 0.15, 1 })
  local thigh, shin = reach(offset, rig.THIGH + rig.SHIN, pole, 1)
  return { thigh, shin, multiply(inverse(multiply(body.hips, multiply(thigh, shin))), foot) }
end

local function swung_arm(numbers, side)
  return { swing(numbers, side.sign), euler{ -(numbers[3] or 0) } }
end

local function reaching_arm(numbers, side, body)
  local target = add(vector(numbers), { 0, -rig.HIP_HEIGHT, 0 })
  local offset = add(apply(inverse(body.chest), add(target, body.chest_position, -1)),
    rig.STANDARD[side.name .. "Arm"].offset, -1)
  return { reach(offset, rig.UPPER_ARM + rig.FOREARM, { side.sign * 0.7, -0.6, -0.5 }, -1) }
end

local LEG = { free = "leg", fixed = "foot", solve_free = swung_leg, solve_fixed = placed_leg }
local ARM = { free = "arm", fixed = "hand", solve_free = swung_arm, solve_fixed = reaching_arm }

local function limb_of(pose, limb, side)
  local fixed, free = pose[limb.fixed .. side.letter], pose[limb.free .. side.letter]
  if fixed then return limb.solve_fixed, fixed end
  if free then return limb.solve_free, free end
  if limb == ARM then return swung_arm, HANGING_ARM end
  return placed_leg, NONE
end

--- Two keys of one kind mix their numbers, so a planted foot stays planted; unlike keys mix their rotations.
local function solve_limb(limb, side, from, to, t, body)
  local solve_from, a = limb_of(from, limb, side)
  local solve_to, b = limb_of(to, limb, side)
  if solve_from == solve_to then return solve_from(mix(a, b, t), side, body) end
  local turns, others = solve_from(a, side, body), solve_to(b, side, body)
  for i, turn in ipairs(turns) do turns[i] = rotation.mix(turn, others[i], t) end
  return turns
end

local function solve_side(turns, side, from, to, t, body)
  local name = side.name
  turns[name .. "UpLeg"], turns[name .. "Leg"],
    turns[name .. "Foot"] = table.unpack(solve_limb(LEG, side, from, to, t, body))
  local upper, lower = table.unpack(solve_limb(ARM, side, from, to, t, body))
  local wrist = euler(mix(from["wrist" .. side.letter] or NONE, to["wrist" .. side.letter] or NONE, t))
  turns[name .. "Arm"], turns[name .. "ForeArm"], turns[name .. "Hand"] = upper, lower, wrist

  local undo_hand = inverse(multiply(multiply(body.chest, upper), multiply(lower, wrist)))
  local a, b = from["item" .. side.letter], to["item" .. side.letter]
  local function aimed(angles) return angles and multiply(undo_hand, euler(angles)) or rotation.IDENTITY end
  turns[name .. "HandItem"] = a and b and aimed(mix(a, b, t)) or rotation.mix(aimed(a), aimed(b), t)
end

--- The rig a fraction `t` of the way between two poses made by `poses.with`: `turns` and `places` by bone name, and
--- `travel`.
function poses.solve(from, to, t)
  to, t = to or from, t or 0
  local function field(name) return mix(from[name] or NONE, to[name] or NONE, t) end
  local bend, nod = euler(scaled(vector(field "spine"), 0.5)), field "head"
  local body = { move = vector(field "move"), hips = euler(field "hips") }
  local waist = multiply(body.hips, bend)
  body.chest = multiply(waist, bend)
  body.chest_position = add(add(body.move, apply(body.hips, rig.STANDARD.Spine.offset)),
    apply(waist, rig.STANDARD.Spine1.offset))

  local turns = { RotCenter = euler(field "turn"), PosCenter = euler(field "steer"), Hips = body.hips, Spine = bend,
    Spine1 = bend, Head = euler(nod) }
  for _, side in ipairs(rig.SIDES) do solve_side(turns, side, from, to, t, body) end

  local function centre(pose) return add(rig.STANDARD.RotCenter.offset, vector(pose.lift)) end
  local function marker(pose) return pose.marker and vector(pose.marker) or add(centre(pose), vector(pose.move)) end
  local places = { Hips = body.move, RotCenter = mix(centre(from), centre(to), t),
    PosCenter = mix(marker(from), marker(to), t) }
  return { turns = turns, places = places, travel = field "travel" }
end

-- Gaits ----------------------------------------------------------------------------------------------------------

local function smooth(t) return t * t * (3 - 2 * t) end

--- Where a foot is at `phase` of its own step, which begins as it touches down.
local function step(gait, stance, phase)
  local front, back = gait.reach * 0.42, -gait.reach * 0.58
  if phase < stance then
    local t = phase / stance
    return { 0, 0, front + (back - front) * t, gait.push * math.max(0, t * 2 - 1) ^ 2 }
  end
  local t = (phase - stance) / (1 - stance)
  local overshoot = (gait.kick or 0) * math.sin(2 * math.pi * t)
  local pitch = gait.push * (1 - smooth(t)) + gait.push * math.sin(2 * math.pi * t) * 0.8
  return { 0, gait.lift * math.sin(math.pi * t ^ 0.8), back + (front - back) * smooth(t) - overshoot, pitch }
end

--- A function from phase (0..1, two steps) to pose. A foot on the ground moves back at exactly `speed`, so it does
--- not slide under a figure that goes at that speed.
---   speed (metres a second), seconds, reach (ground covered by a planted foot), lift, kick, push (toes down),
---   crouch, bounce, lean, arm_swing, elbow
function poses.gait(gait)
  local stance = gait.reach / (gait.speed * 100 * gait.seconds)
  return function(phase)
    local beat = math.cos(2 * math.pi * (phase + 0.06))
    local dip = math.cos(4 * math.pi * (phase - stance / 2)) * (stance < 0.5 and 1 or -1)
    local sway = math.cos(2 * math.pi * (phase - stance / 2))
    local function arm(forward) return { forward * gait.arm_swing - 4, 16, gait.elbow + forward * 16, 8 } end
    return {
      move = { sway * 0.8, -gait.crouch - dip * gait.bounce, gait.lean * 0.1 },
      hips = { gait.lean * 0.5, -beat * 7 },
      spine = { gait.lean * 0.5 + dip * 1.5, beat * 17, sway * 2 },
      head = { -gait.lean * 0.75 + math.cos(4 * math.pi * (phase - stance / 2 - 0.08)) * 2, -beat * 8, -sway * 2 },
      footR = step(gait, stance, phase % 1), footL = step(gait, stance, (phase + 0.5) % 1),
      armR = arm(-beat), armL = arm(beat),
    }
  end
end

--- A copy of the gait `base` with some of its numbers changed.
function poses.gait_with(base, changes)
  local out = {}
  for key, value in pairs(base) do out[key] = value end
  for key, value in pairs(changes) do out[key] = value end
  return out
end

poses.WALK = { speed = 0.9, seconds = 0.6, reach = 30, lift = 6, push = 22, crouch = 3, bounce = 1, lean = 3,
  arm_swing = 28, elbow = 22 }
poses.RUN = { speed = 4, seconds = 0.4, reach = 36, lift = 19, kick = 12, push = 40, crouch = 2.5, bounce = 2.6,
  lean = 13, arm_swing = 55, elbow = 80 }
poses.SPRINT = { speed = 8, seconds = 0.3, reach = 42, lift = 23, kick = 18, push = 48, crouch = 4, bounce = 2.2,
  lean = 26, arm_swing = 75, elbow = 85 }

-- Stock poses ----------------------------------------------------------------------------------------------------

poses.stand = { move = { 0, -0.8 }, feet = { 1.5, 0, 0, 0, 9 }, arms = { 2, 14, 14 } }
poses.crouch = poses.with(poses.stand, { move = { 0, -13, -4 }, hips = { 16 }, spine = { 16 }, head = { -18 },
  arms = { -50, 20, 25 } })
poses.tuck = { spine = { 22 }, head = { 10 }, legs = { 105, 6, 125, 30 }, arms = { 50, 12, 60, 30 } }
poses.stretch = { spine = { -6 }, head = { -10 }, legs = { -4, 1, 4, 45 }, arms = { 10, 142, 5 } }
poses.hooray = poses.with(poses.stand, { spine = { -6, 0, 5 }, head = { -8, 0, 6 }, armR = { 10, 122, 30, -70 },
  armL = { -14, 42, 85, 75 } })
poses.slump = poses.with(poses.stand, { move = { 0, -4, -2 }, hips = { 5 }, spine = { 13 }, head = { 1 },
  arms = { 20, 5, 4 }, feet = { 0, 0, 0, 0, -10 } })

return poses
