-- The bat in the hand, the ball, the two physics materials, and each player's shot offsets: where its bat meets the
-- ball in each stroke, taken from the contact poses of the motions. The bat hangs from the grip along the hand's -y.
local C = require("lib.theme").color
local cast = require "lib.cast"
local controllers = require "lib.controllers"
local shapes = require "lib.shapes"
local strokes = require "tabsin._strokes"

local assets = {}

--- A round red blade on a wooden handle, 16 cm long.
local function bat()
  return shapes.merge {
    shapes.box { size = { 0.0045, 0.01, 0.0035 }, round = 0.001 }:move(0, -0.005, 0):color(C.wood),
    shapes.cylinder { radius = 0.0078, height = 0.0022, segments = 16 }:rotate(90, 0, 0):move(0, -0.017, 0):color(C.coral),
    shapes.cylinder { radius = 0.0074, height = 0.0024, segments = 16 }:rotate(90, 0, 0):move(0, -0.017, -0.0001):color(C.ink),
  }
end

assets = controllers.for_cast("Prefabs/Items/itm_{file}_tabletennis",
  { type = "Template", root = bat():node { name = "itm_tabsin_bat" } }, assets)

--- A 4 cm ball, white with a saffron band, drawn a little larger than life to read at a distance.
local function ball()
  return shapes.merge {
    shapes.sphere { radius = 0.0022, segments = 12, rings = 8 }:color(C.paper),
    shapes.torus { radius = 0.0022, tube = 0.00035, segments = 14 }:color(C.saffron),
  }
end

assets["Prefabs/Objects/o_tabsin_ball"] = { type = "Template", root = { name = "o_tabsin_ball",
  components = {
    { type = "TabsinBall" },
    { type = "Rigidbody", m_Mass = 0.0027, m_IsKinematic = true, m_UseGravity = true, m_Drag = 0.3 },
    { type = "SphereCollider", m_Radius = 0.004 },
  },
  children = { ball():node { name = "Model" } } } }

-- A lively ball on a dead floor: it bounces twice or three times and rolls off.
assets["Parameter/Tabsin/PhysicMaterial/Ball"] = { type = "PhysicsMaterial", staticFriction = 0.3, dynamicFriction = 0.25,
  bounciness = 0.7, bounceCombine = "Maximum" }
assets["Parameter/Tabsin/PhysicMaterial/Wall"] = { type = "PhysicsMaterial", staticFriction = 0.6, dynamicFriction = 0.5,
  bounciness = 0.4 }

--- The engine's hash of a state's name.
local function hash(name)
  local h = 2166136261
  for i = 1, #name do h = ((h ~ name:byte(i)) * 16777619) & 0xFFFFFFFF end
  return h >> 1
end

local MOTIONS = {
  serve = "tav_tabsin_ser_00_03",
  for_nrm = "tav_tabsin_for_00_nrm", for_drv = "tav_tabsin_for_01_drv", for_smh = "tav_tabsin_for_02_smh",
  for_cut = "tav_tabsin_for_03_cut", for_mis = "tav_tabsin_for_mis_00",
  bac_nrm = "tav_tabsin_bac_00_nrm", bac_drv = "tav_tabsin_bac_01_drv", bac_smh = "tav_tabsin_bac_02_smh",
  bac_cut = "tav_tabsin_bac_03_cut", bac_mis = "tav_tabsin_bac_mis_00",
}

--- A longer-legged figure cannot bring its hand as low: its shoulder stands higher and the arm reaches so far.
local function offsets(member)
  local build = member.build or {}
  local shoulder = 42 * (build.legs or 1) + 31 * (build.torso or 1)
  local lowest = shoulder - 30
  local list = {}
  for _, key in ipairs { "serve", "for_nrm", "for_drv", "for_smh", "for_cut", "for_mis", "bac_nrm", "bac_drv", "bac_smh",
    "bac_cut", "bac_mis" } do
    local at = strokes.offset(key)
    at[2] = math.max(at[2], lowest * 0.001)
    list[#list + 1] = { animationHash = hash(MOTIONS[key]), shotPos = at }
  end
  return list
end

for _, member in ipairs(cast) do
  assets["Parameter/Tabsin/ShotOffset/chr_" .. member.name:lower() .. "_shot_offset_data"] =
    { type = "TabsinPlayerShotOffsetData", shotOffsetDatas = offsets(member) }
end

return assets
