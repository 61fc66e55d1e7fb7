-- What flies and shoots in clay shooting: the clays of four colours, the trap house with its three arms, the rifle,
-- the UFO's three flight paths and the icons of its power-ups. The flying robot and the UFO's body are Flitvane's.
local clips = require "lib.clips"
local controllers = require "lib.controllers"
local materials = require "lib.materials"
local shapes = require "lib.shapes"
local C = require("lib.theme").color
local range = require "shotrn._range"

local assets = {}

-- Clays ------------------------------------------------------------------------------------------------------------

--- A clay: a shallow dome with a rim, painted on top; 0.13 across, some twelve times life so that it still reads as a
--- painted disc at the top of its flight, as everything in the town is a toy. Hits are judged by the sight, not by
--- this size. It flies tipped towards the shooter, so that its painted face reads
--- against the sky rather than its edge.
local function clay_shape(color, ring)
  return shapes.merge{
    shapes.lathe{ segments = 14, { 0, 0.011 }, { 0.015, 0.0103 }, { 0.0263, 0.0063 }, { 0.03, 0.0015 }, { 0.0287, 0 }, { 0, 0 } }
        :color(color),
    shapes.cylinder{ radius = 0.016, height = 0.002, segments = 12 }:move(0, 0.011, 0):color(ring),
  }:move(0, -0.005, 0):scale(2.2)
end

local CLAYS = {
  { address = "Prefabs/Objects/o_shortn_clay01", name = "ClayPink", color = "#FF4F8B", ring = C.paper },
  { address = "Prefabs/Objects/o_shotrn_clay02", name = "ClayGreen", color = C.turf, ring = C.saffron },
  { address = "Prefabs/Objects/o_shotrn_clay03", name = "ClayBlue", color = "#2E5BDB", ring = C.paper },
  { address = "Prefabs/Objects/o_shotrn_clay05", name = "ClayBlack", color = C.ink, ring = C.coral },
}
for _, kind in ipairs(CLAYS) do
  assets[kind.address] = { type = "Template", root = clay_shape(kind.color, kind.ring):node{ name = kind.name,
    material = "Materials/ShotrnClay", shadow = false, components = { { type = "ShotrnClay" } } } }
end
--- Painted in flat colour, unshaded: a face turned to the shooter would otherwise fall in the shade of a sun overhead.
assets["Materials/ShotrnClay"] = materials.unlit {}

-- The trap house ---------------------------------------------------------------------------------------------------

local function trap_house()
  local parts = {
    shapes.box{ size = { 0.62, 0.05, 0.22 }, round = 0.012 }:move(0, 0.025, 0):color(C.coral),
    shapes.box{ size = { 0.66, 0.012, 0.26 }, round = 0.004 }:move(0, 0.054, 0):color(C.turf),
    shapes.box{ size = { 0.6, 0.012, 0.006 } }:move(0, 0.03, 0.112):color(C.paper),
  }
  for _, x in ipairs(range.TRAP_ARMS) do
    parts[#parts + 1] = shapes.cylinder{ radius = 0.026, height = 0.012, segments = 12 }:move(x, 0.066, -0.04):color(C.brass)
    parts[#parts + 1] = shapes.box{ size = { 0.012, 0.008, 0.07 }, round = 0.003 }:move(x, 0.074, -0.07):color(C.ink)
    parts[#parts + 1] = shapes.cylinder{ radius = 0.018, height = 0.005, segments = 10 }:move(x, 0.08, -0.1):color("#FF7AA8")
  end
  return shapes.merge(parts)
end

local function arm(name, x)
  return { name = name, position = { x, range.ARM_HEIGHT + 0.035, -0.12 } }
end

-- The launcher keeps the identity rotation: a clay's flight turns its forward axis by the shot's angle.
assets["Prefabs/Objects/o_shotrn_clay_injection_machine"] = { type = "Template", root = { name = "ClayInjectionMachine",
  components = { { type = "ShotrnClayInjectionMachine", m_ShotLeftTransform = "ShotLeft", m_ShotMiddleTransform = "ShotMiddle",
    m_ShotRightTransform = "ShotRight" } },
  children = { trap_house():node{ name = "TrapHouse" }, arm("ShotLeft", range.TRAP_ARMS[1]), arm("ShotMiddle", range.TRAP_ARMS[2]),
    arm("ShotRight", range.TRAP_ARMS[3]) } } }

-- The rifle ---------------------------------------------------------------------------------------------------------

--- Along +z from the grip: a walnut stock, a brass action and a tin barrel; "rifle_eff" is the muzzle.
local function rifle_shape()
  return shapes.merge{
    shapes.box{ size = { 0.006, 0.012, 0.036 }, round = 0.003 }:move(0, -0.003, -0.014):color("#8C4A2F"),
    shapes.box{ size = { 0.007, 0.009, 0.016 }, round = 0.002 }:move(0, 0.002, 0.008):color(C.brass),
    shapes.cylinder{ radius = 0.0036, height = 0.085, segments = 8 }:rotate(90, 0, 0):move(0, 0.004, 0.0575):color("#9AA6C0"),
    shapes.cylinder{ radius = 0.0029, height = 0.07, segments = 8 }:rotate(90, 0, 0):move(0, -0.0025, 0.05):color("#9AA6C0"),
    shapes.box{ size = { 0.005, 0.005, 0.007 }, round = 0.001 }:move(0, 0.008, 0.097):color(C.coral),
  }
end

local rifle = { type = "Template", root = { name = "itm_rifle", children = {
  rifle_shape():node{ name = "Rifle", shadow = false },
  { name = "rifle_eff", position = { 0, 0.004, 0.101 } },
} } }
controllers.for_cast("Prefabs/Items/itm_{file}_rifle", rifle, assets)

-- The UFO's flight paths ------------------------------------------------------------------------------------------

--- Each path moves its own node from the origin, where the UFO hovers after its descent, across the range and
--- back up; its walk is by distance, so only the shape matters.
local function path(keys) return clips.tracks { seconds = 4, nodes = { [keys.node] = { position = keys.points } } } end
local PATHS = {
  Path1 = path { node = "Path1Obj", points = { { 0, { 0, 0, 0 } }, { 1, { -0.45, 0.2, -0.2 } }, { 2, { -0.9, 0.05, -0.3 } },
    { 3, { -1.35, 0.25, -0.2 } }, { 4, { -1.9, 0.5, 0 } } } },
  Path2 = path { node = "Path2Obj", points = { { 0, { 0, 0, 0 } }, { 1, { -0.6, -0.15, -0.4 } }, { 2, { -1, 0.3, -0.8 } },
    { 3, { -0.5, 0.45, -0.5 } }, { 4, { -1.3, 0.75, -0.1 } } } },
  Path3 = path { node = "Path3Obj", points = { { 0, { 0, 0, 0 } }, { 0.8, { -0.35, 0.35, 0 } }, { 1.6, { -0.75, -0.05, -0.1 } },
    { 2.4, { -1.1, 0.35, -0.2 } }, { 3.2, { -1.5, 0, -0.1 } }, { 4, { -1.8, 0.55, 0 } } } },
}
assets["Prefabs/PathData/UFOPathControllerAnimator"] = controllers.new { default = "Path1", states = PATHS }
assets["Prefabs/PathData/UFOPathController"] = { type = "Template", root = { name = "UFOPathController",
  components = { { type = "Animator", m_Controller = "Prefabs/PathData/UFOPathControllerAnimator" },
    { type = "ShotrnUFOPathController", m_UFOPathPairArray = {
      { pathObj = "Path1Obj", pathType = "Path1" }, { pathObj = "Path2Obj", pathType = "Path2" },
      { pathObj = "Path3Obj", pathType = "Path3" } } } },
  children = { { name = "Path1Obj" }, { name = "Path2Obj" }, { name = "Path3Obj" } } } }

-- The icons --------------------------------------------------------------------------------------------------------

assets["ScriptableObjects/ShotrnClayIconSetting"] = { type = "Template", root = { name = "ShotrnClayIconSetting",
  components = { { type = "ShotrnClayIconSetting", m_Sprite = "Sprites/UI/target" } } } }

-- The power-ups' icons -----------------------------------------------------------------------------------------------

assets["ScriptableObjects/ShotrnUFOEfficacyIconSetting"] = { type = "Template", root = { name = "ShotrnUFOEfficacyIconSetting",
  components = { { type = "ShotrnUFOEfficacyIconSetting", m_Sprites = {
    { sprite = "Sprites/UI/hourglass", type = "SlowNextClaySet" }, { sprite = "Sprites/UI/heart", type = "LifeUp" },
    { sprite = "Sprites/UI/bolt", type = "MaxSpecialGauge" }, { sprite = "Sprites/UI/coin", type = "AddMaxRateScore" },
    { sprite = "Sprites/UI/crosshair", type = "IncreaseAimArea" } } } } } }

return assets
