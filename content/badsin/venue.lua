-- The badminton hall: a court of crisp white lines on green-painted planks inside a blue run-off, a net between two
-- brass posts, an umpire's chair, and stands with their crowd behind the far end and along both sides, open at the
-- near end, where the rally's view stands, on the harbour town. One unit is ten metres; the court's half is 6.7 m
-- deep and, for singles, 5.18 m wide, with the net's foot at the origin and the user's half at +z.
local shapes = require "lib.shapes"
local venue = require "lib.venue"
local C = require("lib.theme").color

local NO_SHADOW = { shadow = false }
local HALF_DEPTH, SINGLES, DOUBLES = 0.67, 0.259, 0.305
local SHORT_SERVICE, LONG_SERVICE = 0.198, 0.594
local NET_HEIGHT, POST_X = 0.155, 0.31

--- The court's lines, both halves: the outer doubles box, the singles side lines, the service lines and the centre.
local function lines()
  local parts = {}
  local function line(points)
    points.width = 0.005
    parts[#parts + 1] = venue.line(points)
  end
  line { { -DOUBLES, -HALF_DEPTH }, { DOUBLES, -HALF_DEPTH }, { DOUBLES, HALF_DEPTH }, { -DOUBLES, HALF_DEPTH }, { -DOUBLES, -HALF_DEPTH } }
  for _, x in ipairs { -SINGLES, SINGLES } do line { { x, -HALF_DEPTH }, { x, HALF_DEPTH } } end
  for _, side in ipairs { -1, 1 } do
    line { { -DOUBLES, side * SHORT_SERVICE }, { DOUBLES, side * SHORT_SERVICE } }
    line { { -DOUBLES, side * LONG_SERVICE }, { DOUBLES, side * LONG_SERVICE } }
    line { { 0, side * SHORT_SERVICE }, { 0, side * HALF_DEPTH } }
  end
  return shapes.merge(parts)
end

--- The hall's floor: boards all round, a blue run-off, and the court's green paint on planks that run its length,
--- each a shade apart, with a sheen down its middle where the hall's lamps shine and scuffed patches where the players
--- stand to serve and to receive at the back.
local function floor()
  local boards, planks, marks = {}, {}, {}
  for i = -7, 7 do
    boards[#boards + 1] = shapes.quad { size = { 0.2, 3.0 } }:flat():move(i * 0.2, 0.0002, 0)
        :color(i % 2 == 0 and "#E8B979" or "#DDAA6B")
  end
  local PLANK, TONES = 2 * DOUBLES / 16, { "#2FA36F", "#2A9A68", "#32A874", "#2C9E6B" }
  for i = 1, 16 do
    planks[i] = shapes.quad { size = { PLANK, 2 * HALF_DEPTH } }:flat():move(-DOUBLES + (i - 0.5) * PLANK, 0, 0)
        :color(TONES[(i * 3) % #TONES + 1])
  end
  -- The sheen: a broad pale band and a thin one beside it, along the court under the lamps.
  for _, band in ipairs { { -0.06, 0.1, "#3AAD78" }, { 0.05, 0.03, "#46B583" } } do
    marks[#marks + 1] = shapes.quad { size = { band[2], 2 * HALF_DEPTH - 0.04 } }:flat()
        :move(band[1], 0.0003, 0):color(band[3])
  end
  -- The wear: pale ovals where the feet turn, at the service line and at the back of each half.
  for _, side in ipairs { -1, 1 } do
    for _, at in ipairs { { 0.09, 0.3 }, { -0.09, 0.3 }, { 0.0, 0.52 } } do
      marks[#marks + 1] = shapes.disc { radius = 0.04, segments = 12 }:flat():scale(1.3, 1, 0.8)
          :move(side * at[1], 0.0006, side * at[2]):color "#34A571"
    end
  end
  return shapes.merge {
    shapes.merge(boards),
    venue.patch { size = { 0.82, 1.62 }, color = "#3F5FA8" }:move(0, 0.0006, 0),
    shapes.merge(planks):move(0, 0.0009, 0),
    shapes.merge(marks):move(0, 0.0009, 0),
    lines():move(0, 0.0012, 0),
  }:look(NO_SHADOW)
end

--- The net: an open mesh of dark cords, which the far court shows through, with a paper tape along its top and a
--- dark cord along its foot, on two posts with brass caps and weighted feet.
local function net()
  local width, depth, mesh = 2 * POST_X, 0.075, "#2C3357"
  local parts = {
    shapes.box { size = { width - 0.01, 0.008, 0.004 } }:move(0, NET_HEIGHT - 0.002, 0):color(C.paper),
    shapes.box { size = { width - 0.01, 0.003, 0.003 } }:move(0, NET_HEIGHT - depth, 0):color(mesh),
  }
  -- The cords go without their ink outline, which would fill the holes between them.
  for row = 1, 4 do
    parts[#parts + 1] = shapes.box { size = { width - 0.01, 0.0015, 0.002 } }:move(0, NET_HEIGHT - depth * row / 5, 0)
      :color(mesh):outline(0)
  end
  for i = -23, 23 do
    parts[#parts + 1] = shapes.box { size = { 0.0015, depth, 0.002 } }:move(i * width / 48, NET_HEIGHT - depth / 2, 0)
      :color(mesh):outline(0)
  end
  for _, x in ipairs { -POST_X, POST_X } do
    parts[#parts + 1] = shapes.cylinder { radius = 0.0055, height = NET_HEIGHT, segments = 8 }:move(x, NET_HEIGHT / 2, 0):color(C.coral)
    parts[#parts + 1] = shapes.sphere { radius = 0.009, segments = 8, rings = 5 }:move(x, NET_HEIGHT + 0.004, 0):color(C.brass)
    parts[#parts + 1] = shapes.cylinder { radius = 0.018, height = 0.01, segments = 10 }:move(x, 0.005, 0):color(C.ink)
  end
  return shapes.merge(parts)
end

--- The umpire's tall chair beside the net, with a ladder.
local function chair()
  local parts = {
    shapes.box { size = { 0.06, 0.008, 0.06 }, round = 0.003 }:move(0, 0.12, 0):color(C.saffron),
    shapes.box { size = { 0.06, 0.05, 0.006 }, round = 0.002 }:move(0, 0.15, 0.03):color(C.saffron),
  }
  for _, at in ipairs { { -1, -1 }, { 1, -1 }, { -1, 1 }, { 1, 1 } } do
    parts[#parts + 1] = shapes.cylinder { radius = 0.003, height = 0.12, segments = 5 }:move(at[1] * 0.026, 0.06, at[2] * 0.026):color(C.plum)
  end
  for k = 1, 4 do
    parts[#parts + 1] = shapes.box { size = { 0.05, 0.004, 0.004 } }:move(0, k * 0.025, -0.03):color(C.plum)
  end
  return shapes.merge(parts)
end

--- Stands along the long sides and behind the far end, with boards in front; the near end stays open.
local function surroundings()
  local parts = {}
  for _, side in ipairs { -1, 1 } do
    parts[#parts + 1] = venue.flag { height = 0.5, color = side > 0 and C.teal or C.coral }:move(side * 0.55, 0, -0.75)
    parts[#parts + 1] = venue.flag { height = 0.5, color = side > 0 and C.saffron or C.plum }:move(side * 0.55, 0, 0.75)
  end
  return shapes.merge(parts)
end

local assets = {}
local hall = venue.arena { name = "BadmintonHall", size = { 1.3, 1.7 }, turf = false, rows = 6, seed = 11,
  open = { north = true }, unboarded = { north = true },
  field = floor() + net() + chair():rotate(0, 90, 0):move(0.42, 0, 0) + surroundings() }
assets["Scenes/StadiumQZI_badsin01"] = { type = "Template", root = hall }

--- The places that the match looks up, the net's posts, the floor the landed shuttle rests on, and the two judges.
local function locator(name, position, rotation) return { name = name, position = position, rotation = rotation } end
venue.add_stadium_root(assets, { sport = "Badsin",
  boss = { position = { -0.45, 0, 0.3 }, rotation = { 0, 120, 0 } },
  { name = "Court", components = { { type = "BadsinStadiumRoot", m_judgeGlimbo = "JudgeGlimbo", m_judgeSquonk = "JudgeSquonk",
      m_PointArea01 = "PointArea01", m_PointArea02 = "PointArea02", m_CourtCenter = "CourtCenter", m_Start = "Start",
      m_ReceiveArea01 = "ReceiveArea01", m_ReceiveArea02 = "ReceiveArea02", m_NetPost01 = "NetPost01",
      m_NetPost02 = "NetPost02", m_FloorCollision = "Floor" } },
    children = {
      locator("PointArea01", { SINGLES, 0, HALF_DEPTH }), locator("PointArea02", { -SINGLES, 0, 0 }),
      locator("CourtCenter", { 0, 0, SHORT_SERVICE }),
      -- The user's serve from the left court: the left of a player who faces the net (-z) is +x.
      locator("Start", { 0.09, 0, 0.34 }, { 0, 180, 0 }),
      locator("ReceiveArea01", { 0.42, 0, 0.86 }), locator("ReceiveArea02", { -0.42, 0, 0.03 }),
      locator("NetPost01", { POST_X, NET_HEIGHT, 0 }), locator("NetPost02", { -POST_X, 0, 0 }),
      { name = "Floor", layer = "Floor", components = { { type = "BoxCollider", m_Size = { 4, 0.02, 4 }, m_Center = { 0, -0.01, 0 } } } },
      { name = "JudgeGlimbo", template = "Prefabs/Characters/chr_glimbo_s", position = { 0.42, 0.125, 0 }, rotation = { 0, -90, 0 } },
      { name = "JudgeSquonk", template = "Prefabs/Characters/chr_squonk_s", position = { -0.4, 0, -0.62 }, rotation = { 0, 60, 0 } },
    } },
  { name = "BadsinStart01", position = { 0.09, 0, 0.34 }, rotation = { 0, 180, 0 } },
  { name = "BadsinStart02", position = { -0.09, 0, -0.34 }, rotation = { 0, 0, 0 } },
})

return assets
