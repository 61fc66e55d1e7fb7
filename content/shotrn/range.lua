-- The clay range QZC: a shooting stand with an awning at the near end, the trap house in front of it, a mown field
-- with a grass bank and a fence where the clays come down, stands with a crowd along both sides, flags and bunting,
-- and the harbour town and sky beyond. What the event looks up is in its stadium root.
local shapes = require "lib.shapes"
local town = require "lib.town"
local venue = require "lib.venue"
local C = require("lib.theme").color
local range = require "shotrn._range"

local assets = {}
local FIELD_X, FIELD_Z = range.FIELD[1], range.FIELD[2]

--- Mown stripes down the field, and the arcs at twenty and forty metres from the trap.
local function field_marks()
  local parts = {}
  for index = -3, 3 do
    parts[#parts + 1] = venue.patch{ size = { 0.5, FIELD_Z - 1.6 }, layer = 1, color = index % 2 == 0 and "#5CBF78" or C.turf }
        :move(index, 0, -0.6)
  end
  for _, metres in ipairs{ 20, 40 } do
    local radius = metres / 10
    local points = {}
    for step = 0, 16 do
      local angle = math.rad(-40 + 80 * step / 16)
      points[#points + 1] = { radius * math.sin(angle), range.TRAP_Z - radius * math.cos(angle) }
    end
    for index = 2, #points do
      parts[#parts + 1] = venue.line{ points[index - 1], points[index], width = 0.02, color = C.paper }
    end
  end
  return shapes.merge(parts)
end

--- The low bank of grass at the far end, and a picket fence along its top.
local function bank_and_fence()
  local parts = { shapes.box{ size = { FIELD_X - 0.4, 0.12, 0.5 }, round = 0.1 }:move(0, 0.02, range.FENCE_Z + 0.3):color("#3E9A58") }
  for x = -FIELD_X / 2 + 0.3, FIELD_X / 2 - 0.3, 0.12 do
    parts[#parts + 1] = shapes.box{ size = { 0.03, 0.12, 0.012 }, round = 0.004 }:move(x, 0.14, range.FENCE_Z):color(C.paper)
  end
  parts[#parts + 1] = shapes.box{ size = { FIELD_X - 0.6, 0.016, 0.012 } }:move(0, 0.16, range.FENCE_Z - 0.01):color(C.paper)
  parts[#parts + 1] = shapes.box{ size = { FIELD_X - 0.6, 0.016, 0.012 } }:move(0, 0.1, range.FENCE_Z - 0.01):color(C.paper)
  return shapes.merge(parts)
end

--- The stand where the shooter waits and fires: a boarded floor, posts, a striped awning and a bench.
local function shooting_stand()
  local z = range.SHOOTER_Z
  local parts = {
    shapes.box{ size = { 0.7, 0.02, 0.95 }, round = 0.006 }:move(0, 0.01, z + 0.275):color("#C98A55"),
    shapes.box{ size = { 0.74, 0.008, 0.02 } }:move(0, 0.022, z - 0.2):color(C.paper),
  }
  -- The awning stands behind the shooter and the camera, so that a sight raised to a high clay sees the sky.
  for stripe = 0, 6 do
    parts[#parts + 1] = shapes.box{ size = { 0.78 / 7, 0.01, 0.3 } }:move(-0.39 + (stripe + 0.5) * 0.78 / 7, 0.5, z + 0.78)
        :color(stripe % 2 == 0 and C.coral or C.paper)
  end
  for _, x in ipairs{ -0.36, 0.36 } do
    for _, dz in ipairs{ -0.18, 0.66 } do
      parts[#parts + 1] = shapes.cylinder{ radius = 0.008, height = dz < 0 and 0.12 or 0.5, segments = 8 }
          :move(x, dz < 0 and 0.06 or 0.25, z + dz):color(C.paper)
    end
  end
  parts[#parts + 1] = shapes.box{ size = { 0.5, 0.025, 0.08 }, round = 0.008 }:move(0, 0.055, z + 0.3):color("#A0673A")
  return shapes.merge(parts)
end

--- Scoreboard towers beside the far fence, and pennant poles down both sides.
local function flags()
  local parts = {}
  for index, x in ipairs{ -3.1, -1.6, 1.6, 3.1 } do
    parts[#parts + 1] = venue.flag{ height = 0.5, color = ({ C.coral, C.teal, C.saffron, C.plum })[index], phase = index * 0.5 }
        :move(x, 0, range.FENCE_Z + 0.1)
  end
  for index, z in ipairs{ -3, -0.5, 2 } do
    for _, x in ipairs{ -3.3, 3.3 } do
      parts[#parts + 1] = venue.flag{ height = 0.36, color = ({ C.teal, C.coral, C.saffron })[index], phase = index * 0.3 + x }
          :move(x, 0, z)
    end
  end
  parts[#parts + 1] = venue.bunting{ from = { -3.2, 0.45, range.FENCE_Z + 0.1 }, to = { 3.2, 0.45, range.FENCE_Z + 0.1 } }
  return shapes.merge(parts)
end

local function trees()
  local parts = {}
  for index, x in ipairs{ -2.6, -1.9, 1.9, 2.6 } do
    parts[#parts + 1] = town.tree{ height = 0.6 + (index % 2) * 0.12, color = index % 2 == 0 and C.turf or "#3E9A58" }
        :move(x, 0, range.FENCE_Z - 0.35)
  end
  return shapes.merge(parts)
end

assets["Scenes/StadiumQZC_shotrn01"] = { type = "Template", root = { name = "ClayRange", children = {
  venue.arena{ name = "Arena", size = range.FIELD, seed = 17, rows = 6, words = { "MIRENZA", "KELVARO", "CLAY" },
    open = { north = true },
    field = shapes.merge{ field_marks(), bank_and_fence(), shooting_stand(), flags(), trees() } },
} } }

venue.add_stadium_root(assets, { sport = "Shotrn", boss = { position = { 0.45, 0, range.SHOOTER_Z + 0.1 }, rotation = { 0, 200, 0 } },
  { name = "ShotrnStart01", position = { 0, 0.02, range.SHOOTER_Z }, rotation = { 0, 180, 0 } },
})

return assets
