-- Scroll areas and recycling lists.
local graphics = require "lib.ui.graphics"
local layout = require "lib.ui.layout"
local node = require "lib.ui.node"
local theme = require "lib.theme"

local scrolling = {}

local BAR_ROOM = 18
-- A list's arrows lie over its ends; with `arrows = "outside"` they stand above and below it, in the room
-- (`theme.arrow_room`) that its parent leaves there, so that they cover no row that peeks out.
local ARROW, OUTSIDE_ARROW = 32, 28

local function has_bar(props) return props.bar ~= false and not props.horizontal end

local function scroll_view(props, name, content, components, extras, snap_step)
  local bar = has_bar(props) and graphics.node { "Bar", anchor = "right", width = 8, inset = 4,
    components = { node.chip(theme.rgb("ink", 0.14), 8), { type = "ScrollBar", m_HandleRect = "Thumb" } },
    graphics.node { "Thumb", components = { node.chip("slate", 8) } } }
  return node.make(props, { name = name, height = "fill",
    components = { { type = "ScrollView", m_Content = "Viewport/Content", m_Viewport = "Viewport", m_VerticalBar = bar and "Bar" or nil,
      m_Horizontal = props.horizontal or false, m_Vertical = not props.horizontal, m_SnapStep = snap_step },
      table.unpack(components or {}) },
    children = {
      graphics.node { "Viewport", fill = { 0, 0, bar and BAR_ROOM or 0, 0 }, pivot = { 0, 1 }, clip = true, touch = true, content },
      bar, extras,
    } })
end

--- A scrolling column (or row) of its children.
function scrolling.scroll(props)
  local content = { "Content", node.children(props), gap = props.gap, padding = props.padding, align = props.align }
  return scroll_view(props, "Scroll", props.horizontal
    and layout.row(node.with(content, { anchor = "left", width = "fit", height = "fill" }))
    or layout.column(node.with(content, { anchor = "top" })))
end

--- Puts a list's item where the first of its copies goes.
local function seat(item, horizontal)
  local notes, rect = node.notes(item), node.find(item, "RectTransform")
  local length = notes[horizontal and "width" or "height"]
  assert(type(length) == "number", "a list's item needs a " .. (horizontal and "width" or "height"))
  rect.m_AnchorMin, rect.m_AnchorMax = horizontal and { 0, 0 } or { 0, 1 }, horizontal and { 0, 1 } or { 1, 1 }
  rect.m_Pivot, rect.m_SizeDelta = horizontal and { 0, 0.5 } or { 0.5, 1 }, horizontal and { length, 0 } or { 0, length }
  rect.m_AnchoredPosition = { 0, 0 }
  return item
end

--- A UICommonScrollView that recycles copies of `item`. With `snap = true` it comes to rest on a row's edge, so that
--- the rows at its start show whole.
function scrolling.list(props)
  local horizontal = props.horizontal
  local content = graphics.node { "Content", anchor = horizontal and "left" or "top",
    size = horizontal and { 0, "fill" } or { "fill", 0 }, pivot = { 0, 1 }, seat(props.item, horizontal),
    components = { { type = "WrapContent", m_Template = props.item.name, m_Viewport = "Viewport",
      m_Direction = horizontal and "Horizontal" or "Vertical" } } }
  local outside = props.arrows == "outside"
  local size, offset = outside and OUTSIDE_ARROW or ARROW, outside and theme.arrow_room - 2 or 14
  local function mark(name, side, turn)
    return not horizontal and graphics.icon { name, sprite = "arrow_" .. turn, size = size, anchor = side, active = false,
      at = { 0, side == "top" and offset or -offset } }
  end
  return scroll_view(props, "List", content,
    { { type = "UICommonScrollView", m_ScrollRect = ".", m_WrapContent = "Viewport/Content",
      m_ScrollSetting = not horizontal and { m_NodeTopMark = "TopMark", m_NodeBottomMark = "BottomMark" } or nil } },
    { mark("TopMark", "top", "up"), mark("BottomMark", "bottom", "down"), node.children(props) },
    props.snap and node.notes(props.item)[horizontal and "width" or "height"] or nil)
end

--- A list row: its children on a card (the child "Card"), with the gap to the next row below it.
function scrolling.item(props)
  local gap = 8
  local components = { { type = "GraphicCast" } }
  if props.onClick then
    components[2] = { type = "Button", m_OnClick = props.onClick, m_ScaleTarget = "Card", m_PressedScale = { 0.98, 0.94 } }
  end
  return node.make(props, { name = "Item", height = theme.touch + theme.drop + gap + 6, components = components, children = {
    layout.card { "Card", fill = { 0, gap, 0, 0 }, color = props.color, gap = props.gap, padding = props.padding,
      layout = props.layout, node.children(props) },
  } })
end

return scrolling
