-- The fencing hall: a raised metal piste 14 m long (one unit is ten metres) along x, with its centre, en-garde and
-- warning lines, a scoring tower behind it with a red lamp and score for the user (on the left, -x) and a green one
-- for the opponent, a second piste in front of it on the plank floor, and stands round it, open to the south, where
-- the cameras stand. The user's end line is at x = -0.7, the opponent's at 0.7. The hall runs long along the piste,
-- so that the play shots, which look along it from behind the user's end, stand inside it.
local shapes = require "lib.shapes"
local venue = require "lib.venue"
local sight = require "fenein._sight"
local C = require("lib.theme").color

local NO_SHADOW = { shadow = false }
local END_X, HALF_WIDTH = 0.7, 0.075
local RED, GREEN = "#E8473C", "#3DBE5A"
--- The height of the tower's board: low enough that the play camera and the close shots of a touch show its digits
--- under the HUD's top rows, not behind them.
local BOARD_Y = 0.095
--- The tower stands this far behind the piste, where the play shots see it past the fencers' middle, facing them.
local TOWER_Z = 0.75
local TOWER_X = sight.along(TOWER_Z)

--- The piste: a steel strip on a low dais, with its lines across.
local function piste()
  local lines = {}
  local function across(x, color)
    lines[#lines + 1] = venue.line { { x, -HALF_WIDTH }, { x, HALF_WIDTH }, width = 0.004, color = color }
  end
  across(0, C.paper)
  for _, side in ipairs { -1, 1 } do
    across(side * 0.2, C.paper)
    across(side * 0.5, C.saffron)
    across(side * END_X, C.coral)
  end
  return shapes.merge {
    shapes.box { size = { 1.6, 0.01, 0.2 } }:move(0, 0.005, 0):color(C.navy),
    shapes.box { size = { 2 * END_X + 0.1, 0.002, 2 * HALF_WIDTH } }:move(0, 0.011, 0):color("#B9C2CF"),
    shapes.merge(lines):move(0, 0.0125, 0),
  }:look(NO_SHADOW)
end

--- The hall's floor: planks of two warm tones along the piste, just under y = 0.
local function floor(size)
  local planks, width = {}, 0.07
  local count = math.floor(size[2] / width)
  for i = 1, count do
    local tone = shapes.mix("#D9A566", "#EBC48A", (i * 7 % 3) / 2)
    planks[i] = venue.patch { size = { size[1], width * 0.96 }, layer = -1, color = tone }
      :move(0, 0, (i - 0.5) * width - count * width / 2)
  end
  return shapes.merge(planks)
end

--- The scoring tower: a dark box on a post with the two lamps and the scores between them.
local function tower()
  return shapes.merge {
    shapes.cylinder { radius = 0.01, height = BOARD_Y - 0.048, segments = 8 }:move(0, (BOARD_Y - 0.048) / 2, 0):color(C.slate),
    shapes.box { size = { 0.24, 0.096, 0.03 }, round = 0.0064 }:move(0, BOARD_Y, 0):color(C.ink),
    shapes.box { size = { 0.208, 0.016, 0.032 } }:move(0, BOARD_Y - 0.036, 0):color(C.brass),
  }
end

local function lamp(name, x, color)
  return { name = name, position = { x, BOARD_Y, -0.017 },
    children = { shapes.box { size = { 0.056, 0.056, 0.006 }, round = 0.005 }:color(color):node { name = "Glow" } } }
end

local function score(name, x)
  return { name = name, position = { x, BOARD_Y, -0.017 },
    components = { { type = "TextMesh", m_Text = "0", m_Font = "Fonts/Display", m_FontSize = 0.048, m_Color = C.paper,
      m_OutlineWidth = 0.1, m_OutlineColor = C.ink } } }
end

--- The hall's flags, each a node of its own that fades as a play shot's camera swings close past it: they stand clear
--- of the shots' line of sight, and of the arc behind the user's end and round towards the side that the shots swing
--- along as the fencers close in (the west one past the user's end line, short of the shots' slant), but nothing
--- else keeps a prop off that arc.
local FLAG_FADED_AT, FLAG_WHOLE_FROM = 0.25, 0.7
local function flags()
  local nodes = {}
  for _, side in ipairs { -1, 1 } do
    local south = side > 0 and { 0.95, -1.0 } or { -1.9, -0.3 }
    for _, flag in ipairs {
      { name = side > 0 and "FlagNorthEast" or "FlagNorthWest", at = { side * 1.6, 0.6 }, color = side > 0 and "#3DBE5A" or C.coral },
      { name = side > 0 and "FlagSouthEast" or "FlagSouthWest", at = south, color = side > 0 and C.teal or C.saffron },
    } do
      nodes[#nodes + 1] = venue.fading_prop(venue.flag { height = 0.45, color = flag.color }, { name = flag.name,
        position = { flag.at[1], 0, flag.at[2] }, faded_at = FLAG_FADED_AT, whole_from = FLAG_WHOLE_FROM })
    end
  end
  return { name = "HallFlags", children = nodes }
end

local assets = {}
local HALL = { 4.4, 2.8 }
local hall = venue.arena { name = "FencingHall", size = HALL, turf = false, open = { south = true }, rows = 6, seed = 23,
  field = floor(HALL) + piste() + piste():move(0, 0, -0.45)
    + tower():rotate(0, sight.SLANT, 0):move(TOWER_X, 0, TOWER_Z) }
hall.children = hall.children or {}
local board = { name = "ScoreTower", position = { TOWER_X, 0, TOWER_Z }, rotation = { 0, sight.SLANT, 0 }, children = {
  lamp("lamp_red", -0.08, RED), lamp("lamp_green", 0.08, GREEN), score("redscore", -0.028), score("greenscore", 0.028) } }
table.insert(hall.children, board)
table.insert(hall.children, flags())
assets["Scenes/StadiumQZK_fenein01"] = { type = "Template", root = hall }

venue.add_stadium_root(assets, { sport = "Fenein",
  boss = { position = { 0, 0, 0.15 }, rotation = { 0, 180, 0 } },
  { name = "FeneinStart01", position = { -0.2, 0.012, 0 }, rotation = { 0, 90, 0 } },
  { name = "FeneinStart02", position = { 0.2, 0.012, 0 }, rotation = { 0, -90, 0 } },
})

return assets
