-- How each opponent carries on while being introduced: a flourish, and then a pose that is held.
local clips, controllers, poses = require "lib.clips", require "lib.controllers", require "lib.poses"

local with, stand = poses.with, poses.stand
local WIDE = { feet = { 5, 0, 0, 0, 16 }, move = { 0, -2 } }
local AKIMBO = with(stand, WIDE, { spine = { -7 }, head = { -5 }, arms = { -12, 44, 85, 80 } })
local FOLDED = with(stand, WIDE, { spine = { -4 }, head = { 5 }, hands = { -4, 60, 17 } })
local POINT = with(AKIMBO, { spine = { 4, -18 }, head = { 0, 16 }, armR = { 88, 22, 4 } })
local FLEX = with(stand, WIDE, { spine = { -6 }, arms = { 0, 85, 85, -90 } })
local CROUCH = with(stand, WIDE, { move = { 0, -12, -3 }, spine = { 22 }, head = { -12 }, arms = { -30, 20, 70 } })
local BOW = with(stand, { hips = { 14 }, spine = { 24 }, head = { 8 }, handR = { -6, 52, 24 }, armL = { -40, 40, 10 } })
local TA_DA = with(stand, WIDE, { spine = { -8 }, head = { -8 }, arms = { 10, 108, 12, -70 } })
local SALUTE = with(stand, { spine = { -5 }, armR = { 40, 100, 105, -50 } })

-- By short name: the pose to start in, the flourish, the pose to hold, and the face. The first is everybody else's too.
local ENTRANCES = {
  { "tav", FOLDED, CROUCH, AKIMBO, "fit1" },
  { "mor", FOLDED, TA_DA, POINT, "ang1" },
  { "ste", stand, CROUCH, FLEX, "fit1" },
  { "harlo", FOLDED, SALUTE, POINT, "fit1" },
  { "vor", SALUTE, TA_DA, FOLDED, "nml1" },
  { "que", AKIMBO, CROUCH, FLEX, "fit1" },
  { "tes", stand, BOW, TA_DA, "lau1" },
  { "pim", TA_DA, BOW, with(poses.hooray, WIDE), "lau1" },
  { "taz", AKIMBO, BOW, POINT, "lau1" },
  { "das", FOLDED, FLEX, POINT, "fit1" },
}

local function controller(start, flourish, held, face)
  local function breathing(pose) return with(pose, { move = { 0, -3.5 } }) end
  local result = controllers.character { default = "entrance", states = {
    entrance = { next = "held", clip = clips.motion { { 0, start }, { 0.7, breathing(start) }, { 1.2, start }, { 1.6, flourish, "back" },
      { 2.2, flourish }, { 2.55, held, "back" }, { 2.8, held } } },
    held = clips.motion { loop = true, seconds = 1.8, { 0, held }, { 0.9, breathing(held) } },
  } }
  result.m_Layers[2].m_DefaultState = ("tav_%s_khn_loop_face"):format(face)
  return result
end

local PATTERN = "Prefabs/Characters/Animators/Event/event_{short}_animation"
local assets = {}
for index = 2, #ENTRANCES do
  assets[(PATTERN:gsub("{short}", ENTRANCES[index][1]))] = controller(table.unpack(ENTRANCES[index], 2))
end
return controllers.for_cast(PATTERN, controller(table.unpack(ENTRANCES[1], 2)), assets)
