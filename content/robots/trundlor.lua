-- Trundlor, the walking robot: a stray tin toy on the cast's rig, so that it walks, stands and hurries on shared poses
-- with its feet planted. BMX patrols and the line-defence waves use it. Its origin is between its feet and it faces
-- +z; it stands 0.175 tall.
local clips = require "lib.clips"
local controllers = require "lib.controllers"
local poses = require "lib.poses"
local rig = require "lib.rig"
local shapes = require "lib.shapes"
local tin = require "robots._tin"

local SCALE = 0.0013 -- world units to the centimetre
local BUILD = { girth = 1.2 }
local MATERIAL = "Materials/Tin"
local STAND_STATE, JOG_STATE = "gvk_rugrun_khn_00_00_loop", "gvk_rugrun_jgb_00_00_loop"

local skeleton = rig.skeleton(BUILD)
skeleton:add("Key", "Spine1", { 0, 17, -19 })

local function at(bone) return skeleton[bone].position end

--- How round the limbs are, for the mesh being built.
local round = { ball = 10, tube = 8 }

local function tube(from, to, radius)
  return shapes.cylinder{ radius = radius, from = from, to = to, segments = round.tube }
end

local function ball(radius) return shapes.sphere{ radius = radius, segments = round.ball } end

-- The pieces that each bone carries, in centimetres where the figure stands at rest -----------------------------

local function body(detail)
  local segments = 12 + 4 * detail
  local barrel = shapes.lathe{ segments = segments,
    { 0, 46 }, { 15, 46 }, { 19, 52 }, { 20.5, 64 }, { 19, 76 }, { 13, 81 }, { 0, 81 } }
  local dial = shapes.merge{
    shapes.disc{ radius = 4.2, segments = 14 }:color(tin.PAPER),
    shapes.quad{ size = { 0.9, 3.6 } }:move(0, 1.5, -0.05):rotate(0, 0, -35):color(tin.INK),
  }:rotate(0, 180, 0):move(-3.5, 65, 22.2):unshaded()
  local lamps = {}
  for i, color in ipairs{ tin.LENS, tin.SAFFRON, "#7CD4F7" } do
    lamps[i] = shapes.sphere{ radius = 1.3, segments = 8, rings = 4 }:move(4.5, 68.5 - i * 3, 21.7):color(color)
        :unshaded()
  end
  return shapes.merge{
    barrel:color(tin.BODY),
    shapes.box{ size = { 19, 15, 4 }, round = 1.6 }:move(0, 64, 19.4):color(tin.PANEL),
    dial, lamps,
    detail > 0 and { tin.rivets(52.5, 19.2, 10), tin.rivets(75.5, 19.2, 10) } or false,
    shapes.cylinder{ radius = 12.5, height = 4, round = 1.2, segments = segments }:move(0, 81, 0):color(tin.TRIM),
  }
end

local function hips(detail)
  return shapes.merge{
    shapes.cylinder{ radius = 16, top = 14.5, height = 8, round = 2, segments = 10 + 4 * detail }:move(0, 42, 0)
        :color(tin.BODY_DARK),
  }
end

local function head(detail)
  local segments = 12 + 4 * detail
  local grille = {}
  for i = -1, 1 do grille[#grille + 1] = shapes.box{ size = { 2.2, 5, 1.4 }, round = 0.5 }:move(i * 4, 92.5, 13.6) end
  local face = at "Face"
  return shapes.merge{
    shapes.cylinder{ radius = 5.5, height = 8, segments = 8 }:move(0, 85, 0):color(tin.BODY_DARK),
    shapes.sphere{ radius = 18, segments = segments }:scale(1, 0.82, 0.92):move(0, face[2] - 7, 0):color(tin.STEEL),
    shapes.cylinder{ radius = 18.4, height = 3.4, round = 1, segments = segments }:move(0, face[2] - 9, 0)
        :color(tin.BODY),
    tin.eye({ 0, face[2] - 3, 14.8 }, 7.5, 10 + 2 * detail),
    shapes.merge(grille):color(tin.INK),
    shapes.cylinder{ radius = 3, height = 4, segments = 8 }:rotate(0, 0, 90):move(18.5, face[2] - 7, 0):color(tin.TRIM),
    shapes.cylinder{ radius = 3, height = 4, segments = 8 }:rotate(0, 0, 90):move(-18.5, face[2] - 7, 0)
        :color(tin.TRIM),
    tube({ 0, face[2] + 6, -2 }, { 3, face[2] + 19, -4 }, 0.9):color(tin.INK),
    shapes.sphere{ radius = 3.4, segments = 10 }:move(3, face[2] + 20, -4):color(tin.PANEL),
  }
end

local function arm(side, part)
  local shoulder = at(side .. "Arm")
  local x = shoulder[1]
  if part == "Arm" then
    return shapes.merge{
      ball(6.2):move(x, shoulder[2], 0):color(tin.BODY),
      tube({ x, shoulder[2], 0 }, { x, shoulder[2] - 15, 0 }, 3.6):color(tin.STEEL),
    }
  elseif part == "ForeArm" then
    local elbow = at(side .. "ForeArm")[2]
    return shapes.merge{
      shapes.cylinder{ radius = 4.6, height = 3.2, round = 1, segments = round.tube }:move(x, elbow, 0):color(tin.TRIM),
      tube({ x, elbow, 0 }, { x, elbow - 14, 0 }, 3.4):color(tin.STEEL),
    }
  end
  local wrist = at(side .. "Hand")[2]
  return shapes.merge{
    ball(4.4):move(x, wrist + 1, 0):color(tin.BODY_DARK),
    tube({ x, wrist, 1.6 }, { x, wrist - 6.5, 3.6 }, 1.5):color(tin.TRIM),
    tube({ x, wrist, -1.6 }, { x, wrist - 6.5, -3.6 }, 1.5):color(tin.TRIM),
  }
end

local function leg(side, part)
  local x = at(side .. "UpLeg")[1]
  if part == "UpLeg" then
    return shapes.merge{
      tube({ x, 42, 0 }, { x, 26, 0 }, 4.2):color(tin.STEEL),
      shapes.cylinder{ radius = 5, height = 2.4, round = 0.8, segments = round.tube }:move(x, 36, 0):color(tin.BODY_DARK),
      shapes.cylinder{ radius = 5, height = 2.4, round = 0.8, segments = round.tube }:move(x, 31, 0):color(tin.BODY_DARK),
    }
  elseif part == "Leg" then
    return shapes.merge{
      ball(5.6):move(x, 25, 0):color(tin.BODY),
      tube({ x, 25, 0 }, { x, 9, 0 }, 4.2):color(tin.STEEL),
      shapes.cylinder{ radius = 5, height = 2.4, round = 0.8, segments = round.tube }:move(x, 15, 0):color(tin.BODY_DARK),
    }
  elseif part == "Foot" then
    return shapes.box{ size = { 12.5, 7.5, 15 }, round = 2.5 }:move(x, 3.75, 2.5):color(tin.BODY_DARK)
  end
  return shapes.box{ size = { 12.5, 6.5, 6.5 }, round = 2.5 }:move(x, 3.25, 12.2):color(tin.PANEL)
end

local function key() return tin.key(8, 5):move(at "Key") end

--- The whole toy as a skinned shape, in centimetres. `detail` 0 is the plainest, 1 the finest.
local function pieces(detail)
  local list = {
    body(detail):bone "Spine1", hips(detail):bone "Hips", head(detail):bone "Face", key():bone "Key",
  }
  for _, side in ipairs{ "Left", "Right" } do
    for _, part in ipairs{ "Arm", "ForeArm", "Hand" } do list[#list + 1] = arm(side, part):bone(side .. part) end
    for _, part in ipairs{ "UpLeg", "Leg", "Foot", "ToeBase" } do
      list[#list + 1] = leg(side, part):bone(side .. part)
    end
  end
  return shapes.merge(list)
end

-- The template --------------------------------------------------------------------------------------------------

local USED = { Hips = true, Spine1 = true, Face = true, Key = true }
for _, side in ipairs{ "Left", "Right" } do
  for _, part in ipairs{ "Arm", "ForeArm", "Hand", "UpLeg", "Leg", "Foot", "ToeBase" } do USED[side .. part] = true end
end

local function mesh(detail)
  round.ball, round.tube = 8 + 2 * detail, 6 + 2 * detail
  local bones = {}
  for _, bone in ipairs(skeleton) do
    local p = bone.position
    if USED[bone.name] then bones[#bones + 1] = { name = bone.name, position = { p[1] * SCALE, p[2] * SCALE, p[3] * SCALE } } end
  end
  return pieces(detail):scale(SCALE):mesh{ bones = bones }
end

local function bone_nodes()
  local nodes = {}
  for _, bone in ipairs(skeleton) do
    nodes[bone.name] = rig.node(bone, SCALE)
    if bone.parent then
      local parent = nodes[bone.parent.name]
      parent.children = parent.children or {}
      table.insert(parent.children, nodes[bone.name])
    end
  end
  nodes.Key.components = { { type = "ClipPlayer", m_Clip = "Motions/KeyTurn" } }
  table.insert(nodes.bone_root.children, { name = "chr_circleshadow", template = "Prefabs/Characters/chr_circleshadow",
    position = { 0, 0.002, 0 }, scale = { 1.5, 1.5, 1.5 } })
  return nodes
end

local function template(name, mesh_address, controller, material)
  return { type = "Template", root = {
    name = name,
    components = {
      { type = "Animator", m_Controller = controller, m_MotionScale = SCALE / rig.CENTIMETRE },
      { type = "CharacterShadow", m_Shadow = "chr_circleshadow" },
    },
    children = {
      bone_nodes().bone_root,
      { name = "mesh", components = { { type = "SkinnedMeshRenderer", m_Mesh = mesh_address, m_Material = material or MATERIAL,
        m_CastShadows = material == nil } } },
      { name = "Capsule", components = {
        { type = "CapsuleCollider", m_IsTrigger = true, m_Radius = 0.05, m_Height = 0.175, m_Center = { 0, 0.0875, 0 } },
        { type = "Rigidbody", m_IsKinematic = true, m_UseGravity = false },
      } },
    },
  } }
end

-- Motions -------------------------------------------------------------------------------------------------------

local function wave(phase, lag) return math.sin(2 * math.pi * (phase - (lag or 0))) end

--- Arms held a little forward, like a toy that has just been wound.
local READY = poses.with(poses.stand, { arms = { 18, 16, 38, 10 }, feet = { 2, 0, 0, 0, 6 } })

--- A stiff march and a hurried one; at "Speed" 1 their feet keep pace with 0.12 and 0.21 units a second.
local MARCH = { speed = 0.9, seconds = 0.56, reach = 26, lift = 9, push = 8, crouch = 2, bounce = 2.4, lean = 2,
  arm_swing = 34, elbow = 10 }
local HURRY = { speed = 1.6, seconds = 0.4, reach = 30, lift = 12, push = 14, crouch = 4, bounce = 2.6, lean = 9,
  arm_swing = 46, elbow = 34 }
--- The patrol's jog; at "Speed" 1 its feet keep pace with 0.52 units a second.
local JOG = { speed = 4, seconds = 0.34, reach = 32, lift = 16, kick = 8, push = 28, crouch = 4, bounce = 3.2, lean = 10,
  arm_swing = 52, elbow = 70 }

local STIFF_HEAD = { head = { -4, 0, 0 } }

local assets = {
  ["Motions/Trundlor/Stand"] = clips.cycle{ seconds = 2.4, pose = function(phase)
    local look = wave(phase) >= 0 and 1 or -1
    return poses.with(READY, {
      move = { 0, -0.8 + math.abs(wave(phase * 4)) * 0.9 },
      spine = { 1, wave(phase, 0.1) * 4, 0 },
      head = { -2, look * 22 * math.min(1, math.abs(wave(phase)) * 3), wave(phase * 4) * 2 },
      armR = { 18 + wave(phase * 2) * 8, 16, 38, 10 }, armL = { 18 - wave(phase * 2) * 8, 16, 38, 10 },
    })
  end },
  ["Motions/Trundlor/March"] = clips.gait(MARCH, { over = STIFF_HEAD }),
  ["Motions/Trundlor/Hurry"] = clips.gait(HURRY, { over = STIFF_HEAD }),
  ["Motions/Trundlor/Jog"] = clips.gait(JOG),
}

--- Line defence: it marches, and "MovingSpeedRatio" 1 hurries it along after a shove from behind.
local MARCHING = controllers.new{
  default = "March",
  states = { March = { blend = "MovingSpeedRatio", { 0, "Motions/Trundlor/March" }, { 1, "Motions/Trundlor/Hurry" } } },
}
assets["Prefabs/Characters/Animators/QuestLineDefense/Enemies/trundlor_animation"] = MARCHING
assets["Prefabs/Characters/Animators/Cycbmn/cycbmn_trundlor_animation"] = controllers.new{
  default = STAND_STATE,
  states = { [STAND_STATE] = "Motions/Trundlor/Stand", [JOG_STATE] = "Motions/Trundlor/Jog" },
}

assets["Meshes/Robots/Trundlor"] = mesh(1)
assets["Meshes/Robots/TrundlorPlain"] = mesh(0)
local DEFAULT_CONTROLLER = "Prefabs/Characters/Animators/QuestLineDefense/Enemies/trundlor_animation"
-- The line defence tints its robots through "_Color", 0.7 grey when unhurt; its material is lit to make up for it.
-- A crowd of them shares the field with the defender, so even its finest model is the plain one, and each casts only
-- its round shadow.
local TINTED = "Materials/TinLineDefense"
assets["Prefabs/Characters/chr_trundlor_l"] = template("chr_trundlor_l", "Meshes/Robots/TrundlorPlain", DEFAULT_CONTROLLER,
  TINTED)
assets["Prefabs/Characters/chr_trundlor_m"] = template("chr_trundlor_m", "Meshes/Robots/TrundlorPlain",
  DEFAULT_CONTROLLER, TINTED)
assets["Prefabs/Characters/chr_trundlor_m_cycbmn"] = template("chr_trundlor_m_cycbmn", "Meshes/Robots/Trundlor",
  DEFAULT_CONTROLLER)
assets["Prefabs/Characters/chr_trundlor_s_cycbmn"] = template("chr_trundlor_s_cycbmn", "Meshes/Robots/TrundlorPlain",
  DEFAULT_CONTROLLER)

return assets
