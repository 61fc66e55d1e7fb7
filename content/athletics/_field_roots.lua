-- The stadium roots of the long jump, the javelin and the hammer throw: the places that each event looks up by name,
-- and what it deforms, tints or hits, laid on the infield of `athletics._infield`. An event adds its behaviour to
-- these nodes; the geometry is here.
local C = require("lib.theme").color
local infield = require "athletics._infield"
local materials = require "lib.materials"
local shapes = require "lib.shapes"

local function place(name, x, z, yaw, children)
  return { name = name, position = { x, 0, z }, rotation = yaw and { 0, yaw, 0 } or nil, children = children }
end

-- Long jump ----------------------------------------------------------------------------------------------------

--- The sand dents where "_MarkPosition" says (1 at the sand's start, 0 at its end: the u of the sand's mesh), as wide
--- as "_MarkSize" (a share of the pit's length) and, with "_DeformLevel" 1, 0.004 deep; "_DeformMap_ST".y below 1
--- draws the mark out along the pit, as a landing slides it. The mark is round: across the pit, v counts the
--- pit's length over its width times as much.
local PIT = infield.LONG_JUMP
local SAND = materials.toon { _DeformLevel = 0, _MarkPosition = 0, _MarkSize = 0, _DeformMap_ST = { 1, 1, 0.5, 0 },
  vertex = ([[
  float size = max(_MarkSize, 0.0001);
  float along = (uv.x - _MarkPosition) / size * max(_DeformMap_ST.y, 0.2);
  float across = (uv.y - 0.5) * %.4f / size;
  float reach = along * along + across * across;
  float dent = _DeformLevel * (max(0.0, 1.0 - reach) - 0.3 * max(0.0, 1.0 - abs(reach - 1.5) * 2.0));
  position.y -= dent * 0.004;
  color.rgb *= 1.0 - 0.35 * clamp(dent, 0.0, 1.0);]]):format((PIT.sand_end - PIT.sand) / PIT.pit_width) }

local function sand(assets)
  local J = infield.LONG_JUMP
  local length, width = J.sand_end - J.sand, J.pit_width
  assets["Materials/AthljnSand"] = SAND
  -- A column every 15 cm, fine enough for the round edge of the dent.
  local surface = shapes.quad { size = { length, width }, columns = math.ceil(length / 0.015), rows = 16 }
      :uv(1, 0, 0, 1):flat()
      :color(C.sand):outline(0)
  local function heap(x, z, size)
    return shapes.sphere { radius = size, segments = 10, bottom = 0 }:scale(1, 0.16, 0.7):move(x, 0, z)
  end
  local heaps = {
    heap(length / 2 - 0.05, -width / 4, 0.06) + heap(length / 2 - 0.1, width / 5, 0.05),
    heap(-length / 2 + 0.06, width / 3.2, 0.05),
  }
  local function node(name, shape, lift)
    return shape:node { name = name, material = "Materials/AthljnSand", shadow = false, position = { 0, lift, 0 } }
  end
  return { name = "t_qza_sand", position = { (J.sand + J.sand_end) / 2, 0, J.z }, children = {
    node("t_athtjn_sand", surface, 0.005),
    node("t_sand_01", heaps[1]:color("#E9D8B5"):uv(-1, -1, -1, -1), 0.004),
    node("t_sand_02", heaps[2]:color("#E9D8B5"):uv(-1, -1, -1, -1), 0.004),
  } }
end

local function long_jump(assets)
  local J = infield.LONG_JUMP
  return { sport = "Athljn",
    boss = { position = { J.start - 0.3, 0, J.z + 0.25 }, rotation = { 0, 90, 0 } },
    place("SetPoints", 0, 0, nil, {
      place("AthljnStart01", J.start, J.z, 90), place("JumpStart01", J.board, J.z, 90),
      place("JumpEnd01", J.board_end, J.z, 90), place("SandStart01", J.sand, J.z, 90),
      place("SandEnd01", J.sand_end, J.z, 90), place("SetResult01", J.sand + 0.35, J.z + 0.3, 340),
    }),
    sand(assets),
    { name = "o_allcmn_nibbit_b_athljn", template = "Prefabs/Characters/chr_nibbit_m",
      position = { J.sand - 0.06, 0, J.z + J.pit_width / 2 + 0.09 }, rotation = { 0, 200, 0 } },
  }
end

-- Javelin ------------------------------------------------------------------------------------------------------

--- A low see-through band along a distance arc, which the event tints through "_MaterialColor".
local function wall(metres)
  local J = infield.JAVELIN
  local centre, radius, steps = J.line + J.arc, J.arc + 0.02 + metres / 10, 24
  local spread = infield.javelin_spread(radius)
  local rows = {}
  for i = 0, steps do
    local angle = math.rad(180 - spread + 2 * spread * i / steps)
    local x, z = centre + radius * math.cos(angle), radius * math.sin(angle)
    rows[#rows + 1] = { x, z }
  end
  local quads = {}
  for i = 1, #rows - 1 do
    local a, b = rows[i], rows[i + 1]
    local length = math.sqrt((b[1] - a[1]) ^ 2 + (b[2] - a[2]) ^ 2)
    quads[i] = shapes.quad { size = { length, 0.08 } }:color(function(_, y) return { 1, 1, 1, y < 0 and 0.85 or 0.15 } end)
        :two_sided():rotate(0, math.deg(math.atan(b[1] - a[1], b[2] - a[2])) - 90, 0)
        :move((a[1] + b[1]) / 2, 0.04, (a[2] + b[2]) / 2)
  end
  return shapes.merge(quads):node { name = "Wall" .. metres, material = "Materials/AthjanWall", shadow = false }
end

--- The walls' colours from the nearest out: paper, warming through saffron and coral to plum.
local function wall_tint(index, count)
  local stops = { C.paper, C.saffron, C.coral, C.plum }
  local at = (index - 1) / math.max(1, count - 1) * (#stops - 1)
  local low = math.min(#stops - 2, math.floor(at))
  return shapes.mix(stops[low + 1], stops[low + 2], at - low)
end

local function javelin(assets)
  local J = infield.JAVELIN
  assets["Materials/AthjanWall"] = materials.unlit { blend = "Alpha", two_sided = true, _MaterialColor = "#FFFFFF" }
  local walls, wall_rows = {}, {}
  for i, metres in ipairs(J.distances) do
    walls[i] = wall(metres)
    wall_rows[i] = { renderer = "Walls/Wall" .. metres, color = wall_tint(i, #J.distances) }
  end
  return { sport = "Athjan",
    boss = { position = { J.start + 0.05, 0, 0.45 }, rotation = { 0, 240, 0 } },
    place("StartPosition", J.start, 0, 270), place("LineCenter", J.line, 0, 270), place("LineJump", J.line, 0, 270),
    place("MeasureRoot", J.line, 0, 270), { name = "Walls", children = walls },
    infield.javelin_sector():scenery { name = "JavelinSector", cell = false },
    -- The event's component, which finds its places beside it; the walls warm from white to red as they go out.
    { name = "AthjanStadiumRoot", components = { { type = "AthjanStadiumRoot", m_StartPosition = "StartPosition",
      m_LineCenter = "LineCenter", m_LineJump = "LineJump", m_MeasureRoot = "MeasureRoot", m_Walls = wall_rows } } },
  }
end

-- Hammer throw -------------------------------------------------------------------------------------------------

local function hammer()
  local H = infield.HAMMER
  -- The limits stand a little inside the sector's edges, so that a throw aimed along one lands within it.
  local limit = H.half_angle - 1.5
  -- The cage hides all but a slice of the big screen from the thrower's camera, so the hammer has none.
  return { sport = "Athdin", big_screen = false,
    boss = { position = { H.x - 0.5, 0, 0.35 }, rotation = { 0, 300, 0 } },
    place("AthdinStart01", H.x - 0.08, 0, 270),
    place("StartPosition", H.x, 0, 90), place("LineRoot", H.x, 0, 90),
    place("HammerLimit01", H.x, 0, 90 - limit), place("HammerLimit02", H.x, 0, 90 + limit),
    -- The event's component, which finds its places beside it.
    { name = "StadiumRootAthdin", components = { { type = "StadiumRootAthdin", m_StartPositon = "StartPosition",
      m_LineRoot = "LineRoot", m_HammerLimit01 = "HammerLimit01", m_HammerLimit02 = "HammerLimit02" } } },
    infield.hammer_gear():scenery { name = "HammerGear", cell = false },
    infield.cage_colliders(),
  }
end

--- The three roots, for `venue.add_stadium_root`; their materials and meshes go into `assets`.
return function(assets) return { long_jump(assets), javelin(assets), hammer() } end
