-- The archery range QZB: lanes of targets on the turf, a hay wall behind them, stands with a crowd all round, trees
-- that bend with the wind, and the town and sky beyond. What the event looks up is in its stadium root.
local materials = require "lib.materials"
local shapes = require "lib.shapes"
local town = require "lib.town"
local venue = require "lib.venue"
local C = require("lib.theme").color
local model = require "arcinn._target_model"
local range = require "arcinn._range"

local assets = {}
local FIELD_X, FIELD_Z = range.FIELD[1], range.FIELD[2]

local function lane_lines()
  local parts = {}
  for index = 1, #range.LANES + 1 do
    local x = range.LANES[1] - range.LANE_WIDTH / 2 + (index - 1) * range.LANE_WIDTH
    parts[#parts + 1] = venue.line{ { x, range.SHOOTING_Z - 0.1 }, { x, range.TARGET_Z - 0.3 }, width = 0.008, color = C.paper }
  end
  local across = range.LANE_WIDTH * #range.LANES
  parts[#parts + 1] = venue.line{ { -across / 2, range.SHOOTING_Z - 0.12 }, { across / 2, range.SHOOTING_Z - 0.12 },
    width = 0.02, color = C.paper }
  -- Marks every ten metres down the range.
  for metres = 10, 60, 10 do
    local z = range.TARGET_Z + metres / 10
    for _, x in ipairs(range.LANES) do
      parts[#parts + 1] = venue.line{ { x - 0.05, z }, { x + 0.05, z }, width = 0.012, color = "#E8F5D0" }
    end
  end
  return shapes.merge(parts)
end

--- The straw wall behind the targets, and a bale under each of the other lanes' targets.
local function backstop()
  local wall, parts = range.BACKSTOP, {}
  local bales = math.floor(wall.width / 0.2)
  for index = 0, bales - 1 do
    for row = 0, 1 do
      local x = -wall.width / 2 + (index + 0.5 + row * 0.5) * wall.width / bales
      if x < wall.width / 2 then
        parts[#parts + 1] = shapes.box{ size = { wall.width / bales - 0.006, wall.height / 2 - 0.004, wall.depth }, round = 0.01 }
            :move(x, wall.height / 4 + row * wall.height / 2, wall.z):color(row == 0 and "#E0B956" or "#EBC969")
      end
    end
  end
  return shapes.merge(parts)
end

--- The targets of the other lanes, which nobody shoots at today.
local function idle_targets()
  local parts = {}
  for _, x in ipairs(range.LANES) do
    if x ~= 0 then parts[#parts + 1] = model.easel():rotate(0, 180, 0):move(x, 0, range.TARGET_Z) end
  end
  return shapes.merge(parts)
end

local function flags()
  local parts = {}
  for index, x in ipairs{ -3.25, -1.8, 1.8, 3.25 } do
    parts[#parts + 1] = venue.flag{ height = 0.42, color = ({ C.coral, C.teal, C.saffron, C.plum })[index], phase = index * 0.4 }
        :move(x, 0, range.SHOOTING_Z + 0.45)
  end
  parts[#parts + 1] = venue.bunting{ from = { -3.3, 0.38, range.SHOOTING_Z + 0.45 }, to = { 3.3, 0.38, range.SHOOTING_Z + 0.45 } }
  return shapes.merge(parts)
end

--- A shelter over the shooting line, with a bench for the archers who wait.
local function shelter()
  local parts = {
    shapes.box{ size = { 1.6, 0.012, 0.5 } }:move(0, 0.3, 0):color(C.coral),
    shapes.box{ size = { 1.62, 0.03, 0.02 } }:move(0, 0.285, -0.25):color(C.paper),
  }
  for _, x in ipairs{ -0.78, 0.78 } do
    for _, z in ipairs{ -0.23, 0.23 } do
      parts[#parts + 1] = shapes.cylinder{ radius = 0.008, height = 0.3 }:move(x, 0.15, z):color(C.paper)
    end
  end
  parts[#parts + 1] = shapes.box{ size = { 1.2, 0.03, 0.08 } }:move(0, 0.05, 0.18):color("#A0673A")
  return shapes.merge(parts):move(-1.6, 0, range.SHOOTING_Z + 0.3)
end

assets["Materials/ArcinnTrees"] = materials.toon{ outline = 0.004, wave = { size = 0.022, speed = 1.1 } }

--- The trees that bend with the wind: one renderer, so that the wind reaches them all at once.
local function trees()
  local parts = {}
  local index = 0
  for z = -FIELD_Z / 2 + 0.4, FIELD_Z / 2 - 0.6, range.TREE_STEP do
    for _, x in ipairs{ -range.TREE_X, range.TREE_X } do
      index = index + 1
      local height = 0.55 + (index % 3) * 0.09
      parts[#parts + 1] = town.tree{ height = height, color = index % 2 == 0 and C.turf or "#3E9A58" }
          :sway(function(_, y) return { math.max(0, y / height - 0.35), 0, math.max(0, y / height - 0.35) * 0.5, index * 0.23 } end)
          :move(x, 0, z)
    end
  end
  return shapes.merge(parts):node{ name = "Trees", material = "Materials/ArcinnTrees" }
end

assets["Scenes/StadiumQZB_arcinn01"] = { type = "Template", root = { name = "ArcheryRange", children = {
  venue.arena{ name = "Arena", size = range.FIELD, seed = 9, rows = 5, words = { "MIRENZA", "KELVARO", "ARCHERY" },
    field = shapes.merge{ lane_lines(), backstop(), idle_targets(), flags(), shelter() } },
} } }

-- What the event looks up ------------------------------------------------------------------------------------------

local function box(name, center, size, trigger)
  return { name = name, position = center, components = { { type = "BoxCollider", m_Size = size, m_IsTrigger = trigger } } }
end

local THROUGH = {
  box("ThroughSky", { 0, 1.6, 0 }, { 12, 1.8, 16 }, true),
  -- From just behind the hay wall and over it, so that an arrow that clears it stops there, and the view that follows
  -- it stays over the range, the stand across the far end, instead of running on into the crowd.
  box("ThroughFar", { 0, 1.37, -5.95 }, { 12, 2.06, 3.1 }, true),
  box("ThroughLeft", { 4.2, 0.8, 0 }, { 1.2, 3.2, 16 }, true),
  box("ThroughRight", { -4.2, 0.8, 0 }, { 1.2, 3.2, 16 }, true),
}
local wall = range.BACKSTOP

venue.add_stadium_root(assets, { sport = "Arcinn", boss = { position = { 0.45, 0, range.SHOOTING_Z + 0.15 }, rotation = { 0, 200, 0 } },
  { name = "ArcinnRange", components = { { type = "StadiumRootArcinn", m_StartPosition = "StartPosition",
      m_CompetitionPosition = "CompetitionPosition", m_Target = "TargetMark", m_Windsock = { "WindsockAnchor0", "WindsockAnchor1" },
      m_BlockCollisions = { "Backstop" }, m_ThroughCollisions = { "ThroughSky", "ThroughFar", "ThroughLeft", "ThroughRight" },
      m_WoodRenderer = "Trees" } },
    children = {
      { name = "StartPosition", position = { 0, 0, range.SHOOTING_Z } },
      { name = "CompetitionPosition", position = { 0, 0, range.SHOOTING_Z } },
      { name = "TargetMark", position = { 0, 0, range.TARGET_Z } },
      { name = "WindsockAnchor0", position = range.WINDSOCKS[1] },
      { name = "WindsockAnchor1", position = range.WINDSOCKS[2] },
      box("Backstop", { 0, wall.height / 2, wall.z }, { wall.width, wall.height, wall.depth }, false),
      THROUGH[1], THROUGH[2], THROUGH[3], THROUGH[4],
      trees(),
    } } })

return assets
