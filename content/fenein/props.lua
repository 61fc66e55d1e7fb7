-- The foil in the hand: a bell guard and a long thin blade, which hangs from the grip along the hand's -y.
local C = require("lib.theme").color
local controllers = require "lib.controllers"
local shapes = require "lib.shapes"

local BLADE = 0.09

local function foil()
  return shapes.merge {
    shapes.cylinder { radius = 0.0022, height = 0.014, segments = 8 }:move(0, -0.005, 0):color(C.ink),
    shapes.sphere { radius = 0.0065, segments = 10, rings = 5 }:scale(1, 0.35, 1):move(0, -0.013, 0):color(C.paper),
    shapes.cylinder { from = { 0, -0.014, 0 }, to = { 0, -0.014 - BLADE, 0 }, radius = 0.0008, segments = 5 }:color(C.mist),
    shapes.sphere { radius = 0.0014, segments = 6, rings = 4 }:move(0, -0.014 - BLADE, 0):color(C.coral),
  }
end

return controllers.for_cast("Prefabs/Items/itm_{file}_fencing",
  { type = "Template", root = foil():node { name = "itm_fenein_foil" } }, {})
