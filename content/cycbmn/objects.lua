-- The course's placed objects: the jump ramps and the mud. A ramp rises along its +z to its lip; its solid is the
-- wedge itself, on the ramp layer, and its jump point is a trigger over the lip. A mud patch is a puddle with a
-- trigger box, whose world size the computer riders read to steer round it.
local C = require("lib.theme").color
local shapes = require "lib.shapes"

local WOOD, WOOD_DARK, PAINT_RED, PAINT_BLUE = "#C8894E", "#8E5A33", C.coral, C.sky

--- A wedge `length` long, `height` high at its lip and `width` wide; `top` adds a flat deck after the rise.
local function wedge(length, height, width, top)
  top = top or 0
  local points = { { -length / 2, 0 }, { length / 2 + top, 0 }, { length / 2 + top, height }, { length / 2, height } }
  if top == 0 then points = { { -length / 2, 0 }, { length / 2, 0 }, { length / 2, height } } end
  return shapes.extrude{ depth = width, table.unpack(points) }:rotate(0, -90, 0)
end

local function ramp(name, tag, o)
  local l, h, w = o.length, o.height, o.width
  local body = wedge(l, h, w, o.top)
  local stripe = wedge(l * 0.3, h * 0.3, w * 1.001):move(0, h * 0.7 - 0.001, l * 0.35):color(o.paint)
  local look = shapes.merge{ body:color(WOOD), stripe,
    shapes.box{ size = { w + 0.02, 0.012, 0.03 } }:move(0, h - 0.006, l / 2 - 0.015):color(o.paint) }
  if o.flip then look = look:rotate(0, 180, 0) body = body:rotate(0, 180, 0) end
  local lip = o.flip and -l / 2 or l / 2
  return { type = "Template", root = { name = name, tag = tag, layer = "JumpRamp",
    components = { { type = "MeshCollider", m_Mesh = body:mesh() } },
    children = {
      look:node{ name = "Model" },
      { name = "JumpPoint", layer = "Event", position = { 0, h + 0.06, lip - (o.flip and -0.09 or 0.09) },
        components = { { type = "BoxCollider", m_IsTrigger = true, m_Size = { w, 0.16, 0.16 } } } },
    } } }
end

--- Two wedges side by side make the wide ramps.
local assets = {
  ["Prefabs/Objects/o_cycbmn_jump_ramp_red"] = ramp("o_cycbmn_jump_ramp_red", "Cycbmn_jump_ramp_red",
    { length = 0.7, height = 0.11, width = 0.7, paint = PAINT_RED }),
  ["Prefabs/Objects/o_cycbmn_jump_ramp_mini_single_red"] = ramp("o_cycbmn_jump_ramp_mini_single_red", "Cycbmn_jump_ramp_mini_red",
    { length = 0.45, height = 0.06, width = 0.42, paint = PAINT_RED }),
  ["Prefabs/Objects/o_cycbmn_jump_ramp_mini_single_blue"] = ramp("o_cycbmn_jump_ramp_mini_single_blue", "Cycbmn_jump_ramp_mini_blue",
    { length = 0.45, height = 0.06, width = 0.42, paint = PAINT_BLUE }),
  ["Prefabs/Objects/o_cycbmn_jump_ramp_mini_double_red"] = ramp("o_cycbmn_jump_ramp_mini_double_red", "Cycbmn_jump_ramp_mini_red",
    { length = 0.45, height = 0.06, width = 0.9, paint = PAINT_RED }),
  ["Prefabs/Objects/o_cycbmn_jump_ramp_mini_double_blue"] = ramp("o_cycbmn_jump_ramp_mini_double_blue", "Cycbmn_jump_ramp_mini_blue",
    { length = 0.45, height = 0.06, width = 0.9, paint = PAINT_BLUE }),
  ["Prefabs/Objects/o_cycbmn_jump_ramp_hill_entry_red"] = ramp("o_cycbmn_jump_ramp_hill_entry_red", "Cycbmn_jump_ramp_hill_enter_red",
    { length = 0.6, height = 0.09, width = 0.95, top = 0.25, paint = PAINT_RED }),
  ["Prefabs/Objects/o_cycbmn_jump_ramp_hill_exit_red"] = ramp("o_cycbmn_jump_ramp_hill_exit_red", "Cycbmn_jump_ramp_hill_exit_red",
    { length = 0.6, height = 0.09, width = 0.95, paint = PAINT_RED, flip = true }),
  ["Prefabs/Objects/o_cycbmn_jump_ramp_extra_mini_single_blue"] = ramp("o_cycbmn_jump_ramp_extra_mini_single_blue",
    "Cycbmn_jump_ramp_extra_mini_blue", { length = 0.32, height = 0.035, width = 0.36, paint = PAINT_BLUE }),
}

--- A puddle of mud, `size` across, with the splashes dried round its rim.
local function mud(name, size, detail)
  local puddle = shapes.disc{ radius = size / 2, segments = detail and 18 or 10 }:flat():scale(1, 1, 0.8):move(0, 0.003, 0):color("#6B4526")
  local shine = shapes.disc{ radius = size * 0.18, segments = 8 }:flat():scale(1.4, 1, 0.6):move(size * 0.1, 0.0035, -size * 0.08)
      :color("#8E6440"):unshaded()
  local rim = {}
  if detail then
    for k = 0, 5 do
      local a = k / 6 * 2 * math.pi
      rim[#rim + 1] = shapes.disc{ radius = size * 0.06, segments = 6 }:flat()
          :move(math.cos(a) * size * 0.55, 0.0028, math.sin(a) * size * 0.45):color("#7A5230")
    end
  end
  return { type = "Template", root = { name = name,
    components = { { type = "BoxCollider", m_IsTrigger = true, m_Size = { size, 0.12, size * 0.8 }, m_Center = { 0, 0.05, 0 } } },
    children = { shapes.merge{ puddle, shine, rim }:look{ shadow = false }:node{ name = "Model", shadow = false } } } }
end

assets["Prefabs/Objects/o_cycbmn_mud"] = mud("o_cycbmn_mud", 0.45, true)
assets["Prefabs/Objects/o_cycbmn_mud_m"] = mud("o_cycbmn_mud_m", 0.45, false)
assets["Prefabs/Objects/o_cycbmn_mud2"] = mud("o_cycbmn_mud2", 0.35, true)
assets["Prefabs/Objects/o_cycbmn_mud2_m"] = mud("o_cycbmn_mud2_m", 0.35, false)

return assets
