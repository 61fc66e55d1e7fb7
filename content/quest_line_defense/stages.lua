-- The two stages of the line defence: three painted lanes across the showground's turf, the defence line at the near
-- end where the defender stands, and the far end where the stray robots come in. Lanes run along world z (boxes
-- never turn), the line at z = -0.95 and the far end at z = 1.35, 0.24 apart. The camera stands behind the line.
local shapes = require "lib.shapes"
local venue = require "lib.venue"
local C = require("lib.theme").color

local LANES = { Left = -0.24, Center = 0, Right = 0.24 }
local LINE_Z, FAR_Z, LANE_WIDTH = -0.95, 1.35, 0.22
-- The gate over the far end: its posts' height and its beam's.
local GATE_Z, GATE_HEIGHT, BEAM_HEIGHT = FAR_Z + 0.15, 0.32, 0.05
local LD = "QuestLineDefense::DataModels::"

local function markings(line_color, lane_color)
  local parts = {}
  -- Mown bands across the pitch, two metres deep, so that the approach reads in depth and the turf beside the
  -- lanes is not a bare sheet of green.
  local BAND = 0.3
  for k = 0, math.floor((FAR_Z - LINE_Z + 0.6) / BAND) do
    if k % 2 == 0 then
      parts[#parts + 1] = venue.patch{ size = { 3.2, BAND }, color = "#6FB86A", layer = 0 }
          :move(0, 0, LINE_Z - 0.15 + (k + 0.5) * BAND)
    end
  end
  -- The lanes, mown in the pitch's bands, a shade darker where a band crosses them, from the line to past the gate.
  local lane_from, lane_to, band_from = LINE_Z - 0.015, FAR_Z + 0.25, LINE_Z - 0.15
  for _, x in pairs(LANES) do
    for k = 0, math.ceil((lane_to - band_from) / BAND) - 1 do
      local from = math.max(band_from + k * BAND, lane_from)
      local to = math.min(band_from + (k + 1) * BAND, lane_to)
      parts[#parts + 1] = venue.patch{ size = { LANE_WIDTH - 0.02, to - from }, layer = 1,
        color = k % 2 == 0 and shapes.mix(lane_color, "#2E7D32", 0.14) or lane_color }:move(x, 0, (from + to) / 2)
    end
  end
  for i = -2, 2, 1 do
    if i ~= 0 then
      local x = (i > 0 and 1 or -1) * (math.abs(i) - 0.5) * 0.24
      parts[#parts + 1] = venue.line{ { x, LINE_Z }, { x, FAR_Z + 0.25 }, width = 0.012, color = C.paper }
    end
  end
  parts[#parts + 1] = venue.patch{ size = { 0.84, 0.03 }, color = line_color, layer = 2 }:move(0, 0, LINE_Z)
  -- The defender's box behind the line, hatched in paint, so the near turf reads as his ground and not as empty grass.
  local BOX_DEPTH = 0.26
  parts[#parts + 1] = venue.patch{ size = { 0.84, BOX_DEPTH }, color = lane_color, layer = 1 }
      :move(0, 0, LINE_Z - BOX_DEPTH / 2)
  for k = 0, 6 do
    local x = -0.42 + k * 0.14
    parts[#parts + 1] = venue.line{ { x, LINE_Z - BOX_DEPTH }, { math.min(x + 0.14, 0.42), LINE_Z - 0.02 },
      width = 0.008, color = line_color }:move(0, venue.LIFT, 0)
  end
  parts[#parts + 1] = venue.line{ { -0.42, LINE_Z - BOX_DEPTH }, { 0.42, LINE_Z - BOX_DEPTH }, width = 0.012, color = C.paper }
      :move(0, venue.LIFT, 0)
  -- Chevrons down each lane, pointing at the line, every four metres, so that the eye reads which way the robots come
  -- and judges how near one is.
  for _, x in pairs(LANES) do
    for z = LINE_Z + 0.45, FAR_Z - 0.1, 0.6 do
      parts[#parts + 1] = venue.line{ { x - 0.05, z + 0.045 }, { x, z }, { x + 0.05, z + 0.045 }, width = 0.014,
        color = C.paper }:move(0, venue.LIFT, 0)
    end
  end
  -- The gate the robots come through: two posts and a striped beam over the far end.
  for _, x in ipairs{ -0.42, 0.42 } do
    parts[#parts + 1] = shapes.box{ size = { 0.03, GATE_HEIGHT, 0.03 } }:move(x, GATE_HEIGHT / 2, GATE_Z):color(C.paper)
  end
  for k = 0, 5 do
    parts[#parts + 1] = shapes.box{ size = { 0.14, BEAM_HEIGHT, 0.035 } }:move(-0.35 + k * 0.14, GATE_HEIGHT, GATE_Z)
        :color(k % 2 == 0 and C.coral or C.paper)
  end
  parts[#parts + 1] = venue.bunting{ from = { -1.2, 0.3, LINE_Z - 0.35 }, to = { 1.2, 0.3, LINE_Z - 0.35 } }
  -- Flags either side of the gate, so that the far end where the robots come in stands out from the stands.
  for k, at in ipairs{ { 0.52, GATE_Z }, { 0.6, GATE_Z - 0.3 } } do
    for side = -1, 1, 2 do
      parts[#parts + 1] = venue.flag{ height = 0.34, width = 0.1, color = k == 1 and C.coral or C.teal, phase = k * 0.3 + side }
          :move(side * at[1], 0, at[2])
    end
  end
  for index, x in ipairs{ -0.9, 0.9 } do
    parts[#parts + 1] = venue.flag{ height = 0.4, color = index == 1 and C.teal or C.saffron, phase = index * 0.5 }
        :move(x, 0, LINE_Z - 0.35)
  end
  return shapes.merge(parts)
end

local function lane_nodes()
  local nodes = {}
  for _, name in ipairs{ "Left", "Center", "Right" } do
    nodes[#nodes + 1] = { name = name .. "From", position = { LANES[name], 0, FAR_Z } }
    nodes[#nodes + 1] = { name = name .. "To", position = { LANES[name], 0, LINE_Z } }
  end
  return nodes
end

local function lane(name) return { m_From = "Lanes/" .. name .. "From", m_To = "Lanes/" .. name .. "To" } end

--- The camera looks down the lanes from behind the line; a hit shakes it and a charge narrows its view. Its aim
--- stands 0.115 above the turf along the camera's own up, so that the picture is lowered under the HUD's top cards
--- with the gate's beam clear of them, and every robot stays as far from the lens, and as large, as from the turf.
local CAMERA = { type = LD .. "CameraData", m_TargetPosition = { 0, 0.12, -0.075 }, m_TargetEuler = { -21, 180, 0 },
  m_TargetDistance = 3.0, m_Fov = 30, m_NearClip = 0.09, m_FarClip = 1000,
  m_ZoomSetting = { m_Speed = 4, m_Zoom = -1.5 },
  m_ShakeData = { type = LD .. "ShakeData", m_DurationTime = 0.4, m_IntervalTime = 0.05, m_Magnitude = 0.012 } }

local function stage(o)
  return { type = "Template", root = { name = o.name, children = {
    venue.arena{ name = "Arena", size = { 3.2, 3.4 }, seed = o.seed, rows = 4, words = o.words, sky = o.sky,
      open = { south = true, east = true, west = true }, field = markings(o.line, o.lane) },
    { name = "StageRoot", components = { { type = "QuestLineDefense::StageRoot", m_CameraData = CAMERA,
        m_LaneLeft = lane("Left"), m_LaneCenter = lane("Center"), m_LaneRight = lane("Right") } },
      children = { { name = "Lanes", children = lane_nodes() },
        -- The top of the gate's beam, for the checks of what the camera shows.
        { name = "GateTop", position = { 0, GATE_HEIGHT + BEAM_HEIGHT / 2, GATE_Z } } } },
  } } }
end

return {
  ["Scenes/QuestLineDefense01"] = stage{ name = "QuestLineDefense01", seed = 12, words = { "MIRENZA", "HOLD THE LINE" },
    line = C.coral, lane = "#7CC27A" },
  ["Scenes/QuestLineDefense02"] = stage{ name = "QuestLineDefense02", seed = 27, words = { "KELVARO", "HOLD THE LINE" },
    line = C.saffron, lane = "#D9A86A",
    sky = { sun = { 50, 235, 0 }, light = "#FFE4C2", shade = "#8C7FB0" } },
}
