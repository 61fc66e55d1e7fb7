-- The BMX venue "QZG_cycbmn01": the dirt course of `_course` between its walls, with the start hill and its gate,
-- the rollers of the jump spots, banks painted on their outer walls, the finish arch, and stands, boards and the
-- town round the infield. The ground, the walls, the triggers and the path all come from the one description.
local course = require "cycbmn._course"
local clips = require "lib.clips"
local lettering = require "lib.lettering"
local shapes = require "lib.shapes"
local venue = require "lib.venue"
local C = require("lib.theme").color

local W, WALL = course.WIDTH, course.WALL
local L = course.LENGTH
local DIRT, DIRT_DARK, BERM = "#C98A52", "#B87A45", "#D9A066"
--- The start hill's surface, a painted deck the colour of a running track.
local PAD = C.track
local NO_SHADOW = { shadow = false }
local STEP = 0.2

--- A strip along the course line from `from` to `to`: for each sample, points across it at `edges` (offsets to the
--- right of the way, with heights above the ground); `color(i)` colours the row of edge i.
local function strip(from, to, edges, color)
  local vertices, triangles = {}, {}
  local rows = course.samples(from, to, STEP)
  for r, sample in ipairs(rows) do
    local h = math.rad(sample.yaw)
    for e, edge in ipairs(edges) do
      local x = sample.x + math.cos(h) * edge[1]
      local z = sample.z - math.sin(h) * edge[1]
      vertices[#vertices + 1] = { x, sample.y + edge[2], z, 0, 1, 0, r, e }
    end
  end
  local n = #edges
  for r = 1, #rows - 1 do
    for e = 1, n - 1 do
      local a, b = (r - 1) * n + e, r * n + e
      triangles[#triangles + 1] = a
      triangles[#triangles + 1] = b
      triangles[#triangles + 1] = a + 1
      triangles[#triangles + 1] = a + 1
      triangles[#triangles + 1] = b
      triangles[#triangles + 1] = b + 1
    end
  end
  return shapes.raw(vertices, triangles)
end

local FROM, TO = -course.APRON, L + course.RUN_OUT
local HALF = W / 2

--- The riding surface, a little wider than the road so that it runs under the walls.
local function road() return strip(FROM, TO, { { -HALF - 0.03, 0 }, { 0, 0 }, { HALF + 0.03, 0 } }) end

--- The walls either side, and across the ends.
local function walls(height)
  local left = strip(FROM, TO, { { -HALF, -0.02 }, { -HALF, height } })
  local right = strip(FROM, TO, { { HALF, -0.02 }, { HALF, height } })
  local function across(s)
    local a = course.beside(s, -HALF, -0.02)
    local b = course.beside(s, HALF, -0.02)
    return shapes.raw({ { a[1], a[2], a[3], 0, 0, 1 }, { b[1], b[2], b[3], 0, 0, 1 }, { a[1], a[2] + height, a[3], 0, 0, 1 },
      { b[1], b[2] + height, b[3], 0, 0, 1 } }, { 1, 2, 3, 3, 2, 4 })
  end
  return shapes.merge{ left, right, across(FROM), across(TO) }
end

--- The start hill's paint: a box for each rider behind the gate, its lane numbered past it, and bands down the slope.
local GATE_S = 0.22
local function start_markings()
  local parts = {}
  for k = -2, 2 do
    local a = k * 0.22
    parts[#parts + 1] = strip(FROM + 0.04, GATE_S - 0.03, { { a - 0.007, 0.0016 }, { a + 0.007, 0.0016 } }):color(C.paper)
  end
  -- The riders stand at 0.06 across -0.33, -0.11, 0.11 and 0.33; each lane is numbered past the gate, as the slots are.
  local numbers = { [1] = -0.11, [2] = 0.11, [3] = -0.33, [4] = 0.33 }
  for number, across in pairs(numbers) do
    local at, yaw = course.beside(0.42, across, 0.0018)
    parts[#parts + 1] = lettering.text{ tostring(number), height = 0.13, width = 0.12 }:rotate(-90, yaw + 180, 0)
        :move(at[1], at[2], at[3]):color(C.paper):unshaded()
  end
  for i = 0, 3 do
    local s = 0.62 + i * 0.26
    parts[#parts + 1] = strip(s, s + 0.1, { { -HALF + 0.06, 0.0016 }, { HALF - 0.06, 0.0016 } }):color(C.saffron)
  end
  return parts
end

--- What is seen: the dirt with its ruts, the walls as painted boards, berms on the outside of the banks.
local function surface()
  local parts = {}
  local ruts = { { -HALF - 0.03, 0 }, { -0.3, 0.0008 }, { -0.1, 0.0004 }, { 0.1, 0.0008 }, { 0.3, 0.0004 }, { HALF + 0.03, 0 } }
  parts[#parts + 1] = strip(FROM, 1.6, ruts):color(PAD):look(NO_SHADOW)
  for _, part in ipairs(start_markings()) do parts[#parts + 1] = part end
  parts[#parts + 1] = strip(1.6, TO, ruts):color(DIRT):look(NO_SHADOW)
  -- The outside of each bank rises as a berm of packed earth against its wall.
  for b, bank in ipairs(course.BANKS) do
    local side = b == 2 and 1 or -1
    local from, to = bank[1] * L - 0.4, bank[2] * L + 0.4
    local edges = side < 0 and { { -HALF, 0.09 }, { -HALF + 0.22, 0.0015 } } or { { HALF - 0.22, 0.0015 }, { HALF, 0.09 } }
    parts[#parts + 1] = strip(from, to, edges):color(BERM):look(NO_SHADOW)
  end
  -- The walls, in bands of the festival colours, with a saffron cap.
  local bands = { C.coral, C.paper, C.teal, C.paper }
  local length, band = TO - FROM, 1.5
  for i = 0, math.floor(length / band) do
    local from, to = FROM + i * band, math.min(TO, FROM + (i + 1) * band)
    local color = bands[i % #bands + 1]
    parts[#parts + 1] = strip(from, to, { { -HALF, 0 }, { -HALF, WALL } }):color(color):two_sided()
    parts[#parts + 1] = strip(from, to, { { HALF, 0 }, { HALF, WALL } }):color(color):two_sided()
    parts[#parts + 1] = strip(from, to, { { -HALF - 0.012, WALL }, { -HALF + 0.012, WALL } }):color(C.saffron)
    parts[#parts + 1] = strip(from, to, { { HALF - 0.012, WALL }, { HALF + 0.012, WALL } }):color(C.saffron)
  end
  -- Lines across the start and the finish.
  parts[#parts + 1] = strip(0, 0.03, { { -HALF, 0.002 }, { HALF, 0.002 } }):color(C.paper)
  parts[#parts + 1] = strip(L - 0.03, L + 0.03, { { -HALF, 0.002 }, { HALF, 0.002 } }):color(C.paper)
  for k = 0, 9 do
    local a = -HALF + k * W / 10
    parts[#parts + 1] = strip(L + 0.03, L + 0.09, { { a, 0.002 }, { a + W / 20, 0.002 } }):color(C.ink)
  end
  return shapes.merge(parts)
end

--- An arch over the course at `s`, with its lettering.
local function arch(s, text, color)
  local left, yaw = course.beside(s, -HALF - 0.05, 0)
  local right = course.beside(s, HALF + 0.05, 0)
  local top = 0.55
  local function post(at)
    return shapes.box{ size = { 0.06, top, 0.06 }, round = 0.01 }:move(at[1], at[2] + top / 2, at[3]):color(C.navy)
  end
  local middle = course.beside(s, 0, top)
  local beam = shapes.box{ size = { W + 0.2, 0.12, 0.05 }, round = 0.015 }:rotate(0, yaw, 0):move(middle[1], middle[2], middle[3]):color(color)
  local words = lettering.text{ text, height = 0.07, width = W * 0.8 }:rotate(0, yaw + 180, 0)
      :move(middle[1] - math.sin(math.rad(yaw)) * 0.028, middle[2], middle[3] - math.cos(math.rad(yaw)) * 0.028):color(C.paper):unshaded()
  return shapes.merge{ post(left), post(right), beam, words,
    venue.bunting{ from = { left[1], left[2] + top + 0.1, left[3] }, to = { right[1], right[2] + top + 0.1, right[3] }, size = 0.04 } }
end

--- The start tower behind the hill: a deck with a roof and flags.
local function start_tower()
  local base = course.beside(-course.APRON - 0.25, 0, 0)
  return shapes.merge{
    shapes.box{ size = { W + 0.4, 0.26, 0.4 }, round = 0.02 }:move(base[1], 0.13, base[3]):color(C.navy),
    shapes.box{ size = { W + 0.5, 0.04, 0.5 }, round = 0.01 }:move(base[1], 0.62, base[3]):color(C.coral),
    shapes.box{ size = { 0.04, 0.36, 0.04 } }:move(base[1] - W / 2, 0.44, base[3]):color(C.paper),
    shapes.box{ size = { 0.04, 0.36, 0.04 } }:move(base[1] + W / 2, 0.44, base[3]):color(C.paper),
    lettering.text{ "KELVARO BMX", height = 0.06, width = W }:move(base[1], 0.16, base[3] + 0.205):color(C.saffron):unshaded(),
    venue.flag{ height = 0.5, color = C.teal }:move(base[1] - W / 2 - 0.1, 0.62, base[3]),
    venue.flag{ height = 0.5, color = C.saffron }:move(base[1] + W / 2 + 0.1, 0.62, base[3]),
  }
end

--- The gate: a board hinged at its foot that drops forward at the start, and the lamps over it.
local function gate_board()
  return shapes.box{ size = { W - 0.06, 0.07, 0.012 }, round = 0.004 }:move(0, 0.035, 0):color(C.saffron)
      + lettering.text{ "GO!", height = 0.04, width = 0.2 }:move(0, 0.035, -0.0065):rotate(0, 180, 0):color(C.ink):unshaded()
end
local DROP = clips.tracks{ seconds = 0.5, nodes = { ["."] = { rotation = { { 0, { 0, 0, 0 } }, { 0.35, { 88, 0, 0 }, "in" },
  { 0.42, { 80, 0, 0 } }, { 0.5, { 88, 0, 0 } } } } } }

local function lamps()
  local children = {}
  for i = 1, 4 do
    local x = (i - 2.5) * 0.07
    children[#children + 1] = shapes.sphere{ radius = 0.022, segments = 10 }:color(i == 4 and C.turf or C.coral):unshaded()
        :node{ name = "Lamp" .. i, position = { x, 0, -0.012 }, active = false, shadow = false }
  end
  local housing = shapes.box{ size = { 0.32, 0.07, 0.03 }, round = 0.01 }:color(C.ink)
  for i = 1, 4 do housing = housing + shapes.sphere{ radius = 0.02, segments = 8 }:move((i - 2.5) * 0.07, 0, -0.01):color("#3A4060") end
  table.insert(children, 1, housing:node{ name = "Housing", shadow = false })
  return children
end

--- Where a render area's boxes lie: one box for every metre of course line between two shares of it.
local function area(name, from, to)
  local children = {}
  local s0, s1 = from * L, to * L
  if from == 0 then s0 = FROM end
  if to == 1 then s1 = TO end
  local count = math.max(1, math.ceil((s1 - s0) / 0.8))
  for i = 1, count do
    local a = s0 + (s1 - s0) * (i - 1) / count
    local b = s0 + (s1 - s0) * i / count
    local p, yaw = course.beside((a + b) / 2, 0, 0.3)
    children[i] = { name = "Box" .. i, layer = "Event", position = p, rotation = { 0, yaw, 0 }, active = false,
      components = { { type = "BoxCollider", m_IsTrigger = true, m_Size = { W + 0.1, 1.2, (b - a) + 0.05 } } } }
  end
  return { name = name, children = children }
end

--- A trigger across the road at distance `s`, `depth` deep along it.
local function gate_trigger(name, tag, s, depth)
  local p, yaw = course.beside(s, 0, 0.12)
  return { name = name, tag = tag, layer = "Event", position = p, rotation = { 0, yaw, 0 },
    components = { { type = "BoxCollider", m_IsTrigger = true, m_Size = { W, 0.3, depth or 0.08 } } } }
end

--- A bank's triggers: its way in and out, the zone that pushes riders back from its outer edge, and the point
--- after it where the race camera takes over again.
local function bank(index)
  local from, to = course.BANKS[index][1] * L, course.BANKS[index][2] * L
  local start = course.beside(from, 0, 0)
  local finish = course.beside(to, 0, 0)
  local middle = { (start[1] + finish[1]) / 2, 0.15, (start[3] + finish[3]) / 2 }
  local radius = (to - from) / math.pi
  local forward = index == 2 and -1 or 1
  local push = { name = "PushZone", layer = "Event", position = { middle[1], 0.15, middle[3] + forward * (radius + W / 2) / 2 },
    components = { { type = "BoxCollider", m_IsTrigger = true, m_Size = { 2 * radius + W + 0.1, 0.4, radius + W / 2 } } } }
  return { name = ("Bank%02d"):format(index), children = {
    gate_trigger("EnterBank", "Cycbmn_enterbank", from, 0.08),
    gate_trigger("ExitBank", "Cycbmn_exitbank", to, 0.08),
    push,
    gate_trigger("TransitCamera", "Cycbmn_transit_camera", to + 0.7, 0.08),
  } }
end

--- A fixed jump: a trigger on the roller's rise, and painted chevrons for the red and the blue kind.
local function jump_spot(index, spot)
  local p, yaw = course.beside(spot.s - course.ROLLER * 0.35, 0, 0)
  local function chevrons(color)
    local marks = {}
    for k = -1, 1 do
      marks[#marks + 1] = shapes.polygon{ { -0.08, 0 }, { 0, 0.05 }, { 0.08, 0 }, { 0.08, 0.025 }, { 0, 0.075 }, { -0.08, 0.025 } }
          :flat():move(k * 0.28, 0.004, -0.05):color(color):unshaded()
    end
    return shapes.merge(marks)
  end
  return { name = ("JumpSpot%02d"):format(index), position = p, rotation = { 0, yaw, 0 }, children = {
    { name = "Point", layer = "Event", position = { 0, 0.1, 0.03 },
      components = { { type = "BoxCollider", m_IsTrigger = true, m_Size = { W, 0.2, 0.12 } } } },
    chevrons(C.coral):node{ name = "Arrow_red", shadow = false },
    chevrons(C.sky):node{ name = "Arrow_blue", shadow = false },
  } }
end

local spots, hints = {}, {}
for index, spot in ipairs(course.SPOTS) do
  spots[index] = jump_spot(index, spot)
  hints[index] = { spotArrow = ("Course/JumpSpots/JumpSpot%02d"):format(index) }
end

local areas = {}
local AREAS = { { 0, 0.2 }, { 0.2, 0.35 }, { 0.35, 0.45 }, { 0.45, 0.55 }, { 0.55, 0.65 }, { 0.65, 0.75 }, { 0.75, 1 } }
for index, range in ipairs(AREAS) do areas[index] = area("Area" .. (index - 1), range[1], range[2]) end
local area_names = {}
for index = 1, #AREAS do area_names[index] = "Course/RenderAreas/Area" .. (index - 1) end

local goal = course.beside(L, 0, 0)
local goalR = course.beside(L, HALF + 0.05, 0)
local goalL = course.beside(L, -HALF - 0.05, 0)
local gate, gate_yaw = course.beside(GATE_S, 0, 0)

local assets = {}

--- The infield and the course as one field for the arena, which stands round it.
local CENTRE, ARENA = { 2.15, 0, 4.6 }, { 7.2, 17.2 }
--- The stand along the east side, beside the run-out, seen over the winner by the finish shots.
local goal_stand = { CENTRE[1] + ARENA[1] / 2 + 0.4, 0.3, goal[3] - 0.5 }
local function placed(shape) return shape:move(-CENTRE[1], 0, -CENTRE[3]) end

-- The development build's hide levels strip the scenery from the far town inwards, down to the bare colliders.
assets["Scenes/StadiumQZG_cycbmn01"] = { type = "Template", root = { name = "BmxVenue",
  components = { { type = "CycbmnSceneObjectController", m_Lv1 = { "Arena/Town", "Arena/Horizon" },
    m_Lv2 = { "Arena/Ground" }, m_Lv3 = { "Course" } } },
  children = {
  venue.arena{ name = "Arena", size = ARENA, position = CENTRE, rows = 3, seed = 7, cell = 4, open = { west = true },
    field = shapes.merge{ placed(start_tower()), placed(arch(L, "FINISH", C.plum)),
      placed(arch(course.distance(0.5), "MIRENZA", C.teal)) } },
  -- The course in a few large pieces of one look, so that it costs a handful of draws wherever it is seen from.
  surface():look(NO_SHADOW):scenery{ name = "Course", cell = 9 },
  { name = "Collision", components = { { type = "MeshCollider", m_Mesh = road():mesh() } } },
  { name = "Walls", tag = "Cycbmn_wall", components = { { type = "MeshCollider", m_Mesh = walls(WALL):mesh() } } },
} } }

venue.add_stadium_root(assets, { sport = "Cycbmn",
  boss = { position = course.beside(-0.2, HALF + 0.3, 0), rotation = { 0, 0, 0 } },
  { name = "Course", components = { { type = "CycbmnStadiumRoot", m_GoalLineCommonR = "GoalR", m_GoalLineCommonL = "GoalL",
      m_JumpSpotHints = hints, m_Signal = "Gate/Signal", m_StartBoard = "Gate/Board", m_GoalPoseLocator = "GoalPose",
      m_RenderSwitcher = "RenderAreas", m_GoalStandLocator = "GoalStand" },
    -- Its hide levels: the painted jump marks, then the lamps, then the gate board and what the stadium adds.
    { type = "CycbmnPrefabObjectController", m_Lv1 = { "JumpSpots" }, m_Lv2 = { "Gate/Signal" },
      m_Lv3 = { "Gate/Board", "Flags", "Objects" } } },
    children = {
      { name = "GoalR", position = goalR }, { name = "GoalL", position = goalL }, { name = "GoalPose", position = goal },
      { name = "GoalStand", position = goal_stand },
      { name = "Gate", position = gate, rotation = { 0, gate_yaw, 0 }, children = {
        gate_board():node{ name = "Board", components = { { type = "ClipPlayer", m_Clip = DROP, m_PlayOnEnable = false },
          { type = "CycbmnStartBoard" } } },
        { name = "Signal", position = { 0, 0.5, 0.1 }, components = { { type = "CycbmnSignal",
          m_Signals = { "Lamp1", "Lamp2", "Lamp3", "Lamp4" } } }, children = lamps() },
      } },
      { name = "RenderAreas", components = { { type = "CycbmnRenderSwitch", m_Area = area_names } }, children = areas },
      { name = "JumpSpots", children = spots },
      { name = "Triggers", children = {
        bank(1), bank(2), bank(3),
        gate_trigger("EndStartCamera", nil, 2.2, 0.08),
        gate_trigger("Asphalt", "Cycbmn_attribute", (FROM + 1.6) / 2, 1.6 - FROM),
      } },
    } },
  { name = "CycbmnStart01", position = course.beside(0.06, -0.11, 0), rotation = { 0, 0, 0 } },
  { name = "CycbmnStart02", position = course.beside(0.06, 0.11, 0), rotation = { 0, 0, 0 } },
  { name = "CycbmnStart03", position = course.beside(0.06, -0.33, 0), rotation = { 0, 0, 0 } },
  { name = "CycbmnStart04", position = course.beside(0.06, 0.33, 0), rotation = { 0, 0, 0 } },
})

-- The course line for the riders' progress, the cameras and the computer.
assets["PathData/CycbmnPathController_t_qzg_path_Roadpath01"] = { type = "Json", value = { points = course.path_points() } }

return assets
