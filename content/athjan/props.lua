-- The javelin in the hand and in flight: a painted wooden shaft with a brass head, a cord grip and a paper tail. Its
-- length runs along +x, from "tail" to "head"; the grip is at the origin, where the hand holds it. The trigger along
-- the shaft is what meets the course's rings, and the clip shivers the shaft as it sticks.
local C = require("lib.theme").color
local clips = require "lib.clips"
local controllers = require "lib.controllers"
local materials = require "lib.materials"
local shapes = require "lib.shapes"

local assets = {}

local HEAD, TAIL, SHAFT = 0.13, -0.11, 0.0035

local function spear()
  return shapes.merge {
    shapes.cylinder { from = { TAIL + 0.006, 0, 0 }, to = { HEAD - 0.02, 0, 0 }, radius = SHAFT, segments = 6 }
        :color(C.paper),
    shapes.cylinder { from = { -0.014, 0, 0 }, to = { 0.014, 0, 0 }, radius = SHAFT * 1.45, segments = 6 }
        :color(C.coral),
    shapes.cone { from = { HEAD - 0.022, 0, 0 }, to = { HEAD, 0, 0 }, radius = SHAFT * 1.6, segments = 6 }
        :color(C.brass),
    shapes.cone { from = { TAIL + 0.02, 0, 0 }, to = { TAIL, 0, 0 }, radius = SHAFT * 1.2, segments = 5 }
        :color(C.teal),
    shapes.box { size = { 0.018, 0.001, 0.012 } }:move(TAIL + 0.012, 0, 0):color(C.saffron),
  }
end

assets["Materials/AthjanSpear"] = materials.toon { gloss = 0.5 }

--- The shaft shivers about its grip as the head bites into the turf, and settles.
local shiver = clips.tracks { seconds = 0.7, nodes = { Shaft = { rotation = {
  { 0, { 0, 0, 0 } }, { 0.06, { 0, 0, 6 } }, { 0.14, { 0, 0, -4.5 } }, { 0.24, { 0, 0, 3 } }, { 0.36, { 0, 0, -1.6 } },
  { 0.5, { 0, 0, 0.7 } }, { 0.7, { 0, 0, 0 } } } } } }
assets["Motions/AthjanSpearStick"] = shiver

local template = { type = "Template", root = { name = "itm_athjan_spear", components = {
  { type = "ClipPlayer", m_Clip = "Motions/AthjanSpearStick", m_PlayOnEnable = false },
  { type = "CapsuleCollider", m_IsTrigger = true, m_Direction = "X", m_Radius = 0.012, m_Height = HEAD - TAIL,
    m_Center = { (HEAD + TAIL) / 2, 0, 0 } },
}, children = {
  { name = "Shaft", children = { spear():node { name = "Mesh", material = "Materials/AthjanSpear" } } },
  { name = "head", position = { HEAD, 0, 0 } },
  { name = "tail", position = { TAIL, 0, 0 } },
} } }

controllers.for_cast("Prefabs/Items/itm_{file}_spear", template, assets)

return assets
