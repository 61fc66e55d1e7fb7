-- One layout for each district: a symbol for every slot, and the trail that leads to it once it is open.
local card = require "home_map._card"
local districts = require "home_map._plan"
local geometry = require "home_map._geometry"
local ui = require "lib.ui"

local HOME = "Prefabs/UI/Home/"
local TRAIL_STEP, TRAIL_CLEARANCE = 30, 56

local function on_canvas(point) return { point[1], -point[2] } end

local function marker(slot)
  local dots = {}
  if slot.from then
    local length = geometry.distance(slot.from.at, slot.at)
    local margin = TRAIL_CLEARANCE / length
    local trail = { geometry.lerp(slot.from.at, slot.at, margin), geometry.lerp(slot.from.at, slot.at, 1 - margin) }
    for index, point in ipairs(geometry.spread(trail, math.floor((length - 2 * TRAIL_CLEARANCE) / TRAIL_STEP) + 1)) do
      dots[index] = ui.image { "Step", sprite = "Sprites/Home/" .. (slot.main and "step_main" or "step_side"), size = 20, at = on_canvas(point) }
    end
  end
  return ui.node { "Trail" .. slot.id, size = 0, dots }
end

local function layout(district)
  local trails, slots, symbols, dummies = {}, {}, {}, {}
  for index, slot in ipairs(district.slots) do
    local name = "Slot" .. slot.id
    trails[index], symbols[index], dummies[index] = marker(slot), name .. "/Symbol", name .. "/Dummy"
    slots[index] = ui.node { name, size = 0, at = on_canvas(slot.at),
      ui.nested { "Symbol", template = HOME .. "UIHomeSymbol/UIHomeSymbol",
        controller = { m_PosMarkerRoot = "Trail" .. slot.id, m_SelectWindowShift = card.shift(slot, district.slots) } },
      ui.nested { "Dummy", template = HOME .. "UIHomeIconDummy/UIHomeIconDummy" },
    }
  end
  return ui.element { "UIHomeLayout_Map_" .. district.name, class = "UIHomeLayout_Map", size = 2048,
    controller = { m_ObjectRoot = "Decorations", m_SymbolTbl = symbols, m_IconDummyTbl = dummies },
    ui.node { "Trails", size = 0, trails }, ui.node { "Decorations", size = 0 }, ui.node { "Slots", size = 0, slots },
  }
end

local layouts = {}
for area, district in ipairs(districts) do layouts[area] = layout(district) end
return ui.templates(HOME .. "UIHomeLayout_Map", layouts)
