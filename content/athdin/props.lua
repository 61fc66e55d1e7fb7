-- The hammer in the hand and in flight, the Extra mode's hammers and score panels, and their data.
local C = require("lib.theme").color
local cast = require "lib.cast"
local controllers = require "lib.controllers"
local infield = require "athletics._infield"
local materials = require "lib.materials"
local shapes = require "lib.shapes"
local svg = require "lib.svg"

local assets = {}

-- The hammer ---------------------------------------------------------------------------------------------------

local WIRE, BALL = 0.05, 0.011
local HAMMER_MATERIAL = "Materials/AthdinHammer"
assets[HAMMER_MATERIAL] = materials.toon { gloss = 0.8 }

local function ball() return shapes.sphere { radius = BALL, segments = 12 }:color(C.brass) end
local function handle()
  return shapes.merge {
    shapes.torus { radius = 0.005, tube = 0.0016, segments = 10 }:rotate(0, 0, 90):color(C.ink),
    shapes.cylinder { radius = 0.0018, height = 0.012, segments = 6 }:rotate(0, 0, 90):color(C.coral),
  }
end
local function wire(from, to)
  return shapes.cylinder { from = from, to = to, radius = 0.0008, segments = 4 }:color(C.ink)
end

--- In the hand: the handle at the grip, and the wire down to "Ball", which the item's motions swing out.
local hand_hammer = { type = "Template", root = { name = "itm_athdin_hammer", children = {
  { name = "Wire", children = {
    shapes.merge { handle(), wire({ 0, -0.004, 0 }, { 0, -WIRE, 0 }) }:node { name = "Grip", shadow = false },
    ball():node { name = "Ball", position = { 0, -WIRE - BALL * 0.6, 0 }, material = HAMMER_MATERIAL,
      components = { { type = "AthdinHammerMaterial", m_SkinnedMeshRenderer = "." } } },
  } },
} } }

--- In flight: the ball leads and the wire trails; the trigger round the ball is what meets the cage and the panels.
local flight_hammer = { type = "Template", root = { name = "itm_athdin_hammer_drop", components = {
  { type = "SphereCollider", m_IsTrigger = true, m_Radius = BALL * 1.3 },
}, children = {
  ball():node { name = "Ball", material = HAMMER_MATERIAL,
    components = { { type = "AthdinHammerMaterial", m_SkinnedMeshRenderer = "." } } },
  shapes.merge { wire({ 0, 0, -BALL }, { 0, 0, -WIRE }), handle():move(0, 0, -WIRE - 0.004) }
      :node { name = "Tail", shadow = false },
} } }

controllers.for_cast("Prefabs/Items/itm_{file}_hammer", hand_hammer, assets)
controllers.for_cast("Prefabs/Items/itm_{file}_hammer_drop", flight_hammer, assets)

-- The Extra mode's hammers -------------------------------------------------------------------------------------

--- pounds, rate in hundredths, extra taps, and the ball's paint.
local HAMMERS = {
  { ponds = 8, pointRate = 100, addTapCount = 0, color = C.brass },
  { ponds = 10, pointRate = 130, addTapCount = 4, color = C.teal },
  { ponds = 12, pointRate = 160, addTapCount = 8, color = C.coral },
  { ponds = 14, pointRate = 200, addTapCount = 12, color = C.plum },
  { ponds = 16, pointRate = 250, addTapCount = 16, color = C.saffron },
  { ponds = 18, pointRate = 300, addTapCount = 22, color = C.ink },
}

local function hammer_picture(color)
  return svg.sprite(128, 128, {
    svg.line("M30 34 L80 84", "ink", 6),
    svg.circle(38, 30, 11, "none", { stroke = "ink", width = 5 }),
    svg.circle(86, 90, 28, color, { width = 6 }),
    svg.circle(78, 80, 7, "paper", { width = 0 }),
  }, { atlas = "AthdinHammers" })
end

local hammer_list = {}
for index, hammer in ipairs(HAMMERS) do
  local material = "Materials/AthdinHammer" .. index
  assets[material] = materials.toon { gloss = 0.8, color = hammer.color }
  assets["Sprites/Athdin/hammer" .. index] = hammer_picture(hammer.color)
  hammer_list[index] = { image = "Sprites/Athdin/hammer" .. index, material = material, ponds = hammer.ponds,
    pointRate = hammer.pointRate, addTapCount = hammer.addTapCount }
end

--- The thrower's picture on the choice panel, in the order of the sport's character list.
local THROWERS = { "tavrin", "corvy", "brugo", "gravon", "quenth", "ostrel" }
local images = {}
for index, file in ipairs(THROWERS) do images[index] = ("Cast/%s/icon"):format(file) end

local DATA = "ScriptableObjects/Parameter/Athdin/"
assets[DATA .. "AthdinExHammerData"] = { type = "AthdinExHammerDataModel", defaultImages = images,
  hammerDataList = hammer_list }

-- The score panels -----------------------------------------------------------------------------------------------

--- Points and colour of each kind of panel.
local KINDS = {
  { 5, C.paper }, { 10, C.sky }, { 15, C.teal }, { 20, C.turf }, { 25, C.saffron }, { 30, C.brass },
  { 40, C.coral }, { 50, C.plum }, { 60, "#3B6FD9" }, { 80, "#E2407A" }, { 100, C.ink }, { 150, "#F2D14B" },
}
local panel_kinds = {}
for index, kind in ipairs(KINDS) do panel_kinds[index] = { point = kind[1], color = shapes.rgba(kind[2]) } end
assets[DATA .. "AthdinExPanelData"] = { type = "AthdinExPanelDataModel", panelDataList = panel_kinds }

local PANEL_MATERIAL = "Materials/AthdinPanel"
assets[PANEL_MATERIAL] = materials.toon { outline = 0, _MaterialColor = "#FFFFFF" }
local SIZE = 0.56

local function panel_mesh()
  return shapes.merge {
    shapes.box { size = { SIZE, 0.008, SIZE }, round = 0.004 }:color("#FFFFFF"),
    shapes.box { size = { SIZE * 0.7, 0.009, SIZE * 0.7 }, round = 0.003 }:move(0, 0.001, 0):color("#FFF8EC"),
  }:move(0, 0.004, 0)
end

--- A layout: panels at { metres from the circle, degrees off the sector's middle }.
local function layout(name, places)
  local H = infield.HAMMER
  local children, elements = {}, {}
  for index, place in ipairs(places) do
    local number = index - 1
    local metres, angle = place[1], math.rad(place[2])
    local x, z = H.x + metres / 10 * math.cos(angle), -metres / 10 * math.sin(angle)
    local panel = ("Panel%02d"):format(number)
    local info = ("Info%02d"):format(number)
    children[#children + 1] = panel_mesh():node { name = panel, layer = "Object", position = { x, 0, z },
      rotation = { 0, 90 + place[2], 0 }, material = PANEL_MATERIAL, shadow = false,
      components = { { type = "BoxCollider", m_Size = { SIZE, 0.01, SIZE }, m_Center = { 0, 0.005, 0 } } } }
    children[#children + 1] = { name = info, position = { x, 0.11, z }, rotation = { 0, 90, 0 }, components = {
      { type = "TextMesh", m_Text = "", m_Font = "Fonts/Display", m_FontSize = 0.13, m_OutlineWidth = 0.16,
        m_OutlineColor = shapes.rgba(C.ink), m_Color = shapes.rgba(C.paper) },
      { type = "GameObjectGeometryLookAtCamera", doLookAt = false },
    }, active = false }
    elements[index] = { panel = panel, info = info, billboard = info }
  end
  assets["Prefabs/Objects/" .. name] = { type = "Template", root = { name = name,
    components = { { type = "AthdinPanelSetting", m_PanelElements = elements } }, children = children } }
  return #places
end

local PANELS = {
  -- A fan of three rows.
  o_athdin_expanel_a = { { 48, -9 }, { 48, 0 }, { 48, 9 }, { 60, -10 }, { 60, 0 }, { 60, 10 }, { 72, -9 }, { 72, 0 },
    { 72, 9 } },
  -- A long lane down the middle, with far targets at the sides.
  o_athdin_expanel_b = { { 45, 0 }, { 52, 0 }, { 59, 0 }, { 66, 0 }, { 73, 0 }, { 80, 0 }, { 62, -12 }, { 62, 12 },
    { 78, -10 }, { 78, 10 } },
  -- A diamond, richest at its far point.
  o_athdin_expanel_c = { { 50, 0 }, { 58, -7 }, { 58, 7 }, { 66, -13 }, { 66, 0 }, { 66, 13 }, { 74, -7 }, { 74, 7 },
    { 82, 0 }, { 90, 0 } },
}
local counts = {}
for name, places in pairs(PANELS) do counts[name] = layout(name, places) end

-- The Extra stages: throws, the layout, the four hammers on offer and the kind (from 0) of each panel.
local STAGES = {
  [0] = { throwMax = 3, panelPattern = "TypeA", hammerIndexList = { 0, 1, 2, 3 },
    panelList = { 1, 2, 1, 3, 6, 3, 5, 8, 5 } },
  [1] = { throwMax = 3, panelPattern = "TypeB", hammerIndexList = { 0, 2, 3, 4 },
    panelList = { 0, 1, 3, 5, 7, 9, 4, 4, 8, 8 } },
  [2] = { throwMax = 4, panelPattern = "TypeC", hammerIndexList = { 1, 2, 4, 5 },
    panelList = { 1, 3, 3, 5, 7, 5, 8, 8, 9, 11 } },
}
local LAYOUTS = { TypeA = "o_athdin_expanel_a", TypeB = "o_athdin_expanel_b", TypeC = "o_athdin_expanel_c" }
for variation, stage in pairs(STAGES) do
  assert(#stage.panelList == counts[LAYOUTS[stage.panelPattern]], "one kind for each panel of the layout")
  assets[DATA .. ("AthdinExStageData%02d"):format(variation)] = { type = "AthdinExStageDataModel",
    throwMax = stage.throwMax, panelPattern = stage.panelPattern, hammerIndexList = stage.hammerIndexList,
    panelList = stage.panelList }
end

return assets
