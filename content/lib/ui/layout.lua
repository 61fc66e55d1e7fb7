-- Widgets that arrange their children.
local node = require "lib.ui.node"
local theme = require "lib.theme"

local layout = {}

local VERTICAL = { top = "Upper", center = "Middle", bottom = "Lower" }
local HORIZONTAL = { left = "Left", center = "Center", right = "Right" }

--- Tells the group how much room a child wants along one axis.
local function claim(element, side, length, along, grow)
  local flexible = (along and grow) or ((length == nil or length == "fill") and 1) or 0
  element["m_Flexible" .. side] = flexible
  if type(length) == "number" then
    element["m_Min" .. side], element["m_Preferred" .. side] = length, length
  elseif flexible > 0 then
    element["m_Min" .. side], element["m_Preferred" .. side] = 0, 0
  end
end

--- Hands the size of each child over to the group. A child with a place of its own keeps it.
local function adopt(children, axis)
  for _, child in ipairs(children) do
    local notes = node.notes(child)
    local element = { type = "LayoutElement", m_IgnoreLayout = notes.floats }
    if not notes.floats then
      claim(element, "Width", notes.width, axis == "Horizontal", notes.grow)
      claim(element, "Height", notes.height or "fit", axis == "Vertical", notes.grow)
      local _, fitter = node.find(child, "ContentFitter")
      if fitter then table.remove(child.components, fitter) end
    end
    child.components = child.components or {}
    if not node.find(child, "LayoutElement") then table.insert(child.components, element) end
  end
  return children
end

local function group(axis, props, own)
  local vertical = axis == "Vertical"
  local across, along = props.align or "center", props.justify or "center"
  local up, sideways = VERTICAL[vertical and along or across], HORIZONTAL[vertical and across or along]
  local padding = node.insets(props.padding or own.padding)
  padding[2] = padding[2] + (own.skin and theme.drop or 0)
  local components = {
    { type = axis .. "Layout", m_Spacing = props.gap or (vertical and theme.gap or 14), m_Padding = padding,
      m_ChildAlignment = assert(up and sideways and up .. sideways, "unknown alignment"),
      m_ControlChildWidth = true, m_ControlChildHeight = true },
    own.skin,
  }
  return node.make(props, { name = own.name, height = "fit", components = components, children = adopt(node.children(props), axis) })
end

function layout.column(props) return group("Vertical", props, { name = "Column" }) end

function layout.row(props) return group("Horizontal", props, { name = "Row" }) end

function layout.grid(props)
  local gap, cell = props.gap or 14, props.cell or 100
  local children = node.children(props)
  return node.make(props, { name = "Grid", height = "fit", children = children, components = {
    { type = "GridLayout", m_CellSize = type(cell) == "number" and { cell, cell } or cell, m_Columns = props.columns,
      m_Spacing = type(gap) == "number" and { gap, gap } or gap, m_Padding = node.insets(props.padding),
      m_ChildAlignment = "Upper" .. HORIZONTAL[props.align or "center"] },
  } })
end

--- Empty room: of the given size, or else all that is left.
function layout.spacer(props) return node.make(props, { name = "Spacer", height = node.size(props) and 0 or "fill" }) end

local function boxed(props, name, skin, arrangement, padding)
  arrangement = props.layout or arrangement
  if arrangement == "free" then return node.make(props, { name = name, components = { skin } }) end
  return group(arrangement == "row" and "Horizontal" or "Vertical", props, { name = name, skin = skin, padding = padding })
end

local function raised(kind, props)
  local color = props.color or "paper"
  assert(theme.text_on[color], "there is no " .. kind .. " of the colour " .. color)
  return node.sliced(kind .. "_" .. color, { m_RaycastTarget = props.touch })
end

--- Paper with an ink outline and a drop edge; a column.
function layout.panel(props) return boxed(props, "Panel", raised("panel", props), "column", theme.margin) end

--- A small panel; a row.
function layout.card(props) return boxed(props, "Card", raised("card", props), "row", { 18, 10 }) end

--- A flat, sunken area inside a panel; a column.
function layout.well(props)
  return boxed(props, "Well", node.sliced("rounded", { m_Color = theme.rgb(props.color or "sand") }), "column", { 16, 10, 16, 16 })
end

return layout
