-- What every match uses: its screen, and the marker of a challenger.
local shapes = require "lib.shapes"
local C = require("lib.theme").color

local function faint(color) return color .. "88" end

local ring = shapes.disc{ radius = 0.5, segments = 24 }:color(faint(C.sky))
    + shapes.disc{ radius = 0.5, inner = 0.4, segments = 24 }:color(C.paper)
local bar = shapes.cylinder{ radius = 0.025, height = 1, segments = 8 }:move(0, 0.5, 0):color(C.paper .. "CC"):outline(0)

local function see_through(name, shape) return shape:node{ name = name, material = "Materials/Translucent", shadow = false } end

local portrait = {
  name = "CenterIcon",
  components = { { type = "SpriteRenderer", m_Sprite = "Cast/tavrin/icon_home", m_Size = { 1, 1 }, m_FaceCamera = true,
    m_SortingOrder = 1 } },
  children = { { name = "Capsule", components = {
    { type = "CapsuleCollider", m_IsTrigger = true, m_Radius = 0.25, m_Height = 1 },
    { type = "Rigidbody", m_IsKinematic = true, m_UseGravity = false },
  } } },
}

local views = {}
for i, name in ipairs{ "CenterIcon", "Circle", "Bar" } do views[i] = { type = name, obj = name } end

return {
  ["Prefabs/Sequence/SportsSequence"] = { type = "Template",
    root = { name = "SportsSequence", components = { { type = "SportsSequence" } } } },

  ["Prefabs/Objects/o_ghost"] = { type = "Template", root = {
    name = "o_ghost",
    components = { { type = "GhostViewController", m_ViewList = views, m_IconC_SpriteRenderer = "CenterIcon",
      m_IconC_Capsule = "Capsule", m_IconSetting = "ScriptableObjects/IconChrHome" } },
    children = { portrait, see_through("Circle", ring:flat()), see_through("Bar", bar) },
  } },
}
