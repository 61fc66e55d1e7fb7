-- Roots of templates: things that open and close.
local controls = require "lib.ui.controls"
local graphics = require "lib.ui.graphics"
local layout = require "lib.ui.layout"
local node = require "lib.ui.node"
local theme = require "lib.theme"
local tween = require "lib.ui.tween"

local elements = {}

local OPEN_LAYER, CLOSE_LAYER = 1, 2
local TITLE_HEIGHT = 80

local function fade_in() return tween.fade { time = theme.open_seconds * 0.6 } end
local function fade_out() return tween.fade { from = 1, to = 0, time = theme.close_seconds, ease = "in" } end

local function slide(x, y)
  return function(target)
    return { fade_in(), tween.move { target = target, from = { x, y }, ease = "snap" } },
      { fade_out(), tween.move { target = target, to = { x, y }, time = theme.close_seconds, ease = "in" } }
  end
end

--- The open and the close tweens of each motion.
local MOTIONS = {
  none = function() return {}, {} end,
  fade = function() return { tween.fade {} }, { fade_out() } end,
  pop = function(target)
    return { fade_in(), tween.pop { target = target } },
      { fade_out(), tween.scale { target = target, to = 0.9, time = theme.close_seconds, ease = "in" } }
  end,
  from_top = slide(0, 160), from_bottom = slide(0, -160), from_left = slide(-320, 0), from_right = slide(320, 0),
}

local function add_tweens(components, tweens, layer, pauses)
  for _, entry in ipairs(tweens or {}) do
    if entry.type then
      components[#components + 1] = node.with(entry, { m_Group = layer, m_IsEnablePause = pauses })
    else
      add_tweens(components, entry, layer, pauses)
    end
  end
end

--- A root whose open and close tweens all sit on itself, so that they never start those of an element nested in it.
local function root(props, motion, target, children)
  local open, close = assert(MOTIONS[props.motion or motion], "unknown motion")(target)
  local components = {}
  add_tweens(components, { open, props.open }, OPEN_LAYER, props.pauses)
  local opening = #components
  add_tweens(components, { close, props.close }, CLOSE_LAYER, props.pauses)
  local controller = props.controller
  if opening > 0 then
    if controller and #components > opening then controller = node.with({ m_CloseLayer = CLOSE_LAYER }, controller) end
    components[#components + 1] = { type = "TweenGroup", m_IsIncludeChildren = false, m_IsAutoPlay = props.auto }
    if not props.alpha then components[#components + 1] = { type = "CanvasGroup" } end
  end
  if props.touch then components[#components + 1] = { type = "GraphicCast" } end
  return node.make(node.with(props, { controller = controller }),
    { name = "Element", height = "fill", components = components, children = children })
end

--- Any element. It fills its parent unless it is given a size; with a motion its children sit in "Content".
function elements.element(props)
  local children = node.children(props)
  local moves = props.motion and props.motion ~= "none" and props.motion ~= "fade"
  return root(props, "none", "Content", moves and { graphics.node { "Content", children } } or children)
end

local function title_label(props, placement)
  return graphics.label(node.with({ "Title", text = props.title ~= true and props.title or nil, style = "heading" }, placement))
end

--- A modal panel in the middle of the dimmed screen, as high as its contents unless it is given a height.
function elements.window(props)
  local width, height = node.size(props)
  local bar_color = props.color or "teal"
  local side = props.onClose and 76 or theme.margin
  local panel = layout.panel { "Window", width = width or theme.window_width, height = height, anchor = props.anchor or "center",
    at = props.at, pivot = props.pivot, touch = true, gap = props.gap, align = props.align,
    padding = { 28, 26, 28, props.title and TITLE_HEIGHT + 22 or 36 },
    props.title and graphics.image { "TitleBar", sprite = "cap_" .. bar_color, sliced = true, anchor = "top", height = TITLE_HEIGHT,
      title_label(props, { fill = { side, 6 }, color = theme.text_on[bar_color] }) },
    node.children(props),
    props.buttons and layout.row { "Buttons", gap = 16, padding = { #props.buttons == 1 and 100 or 0, 0, #props.buttons == 1 and 100 or 0, 6 },
      props.buttons },
    props.onClose and controls.round_button { "Close", icon = "close", style = "danger", size = 68, anchor = "top_right",
      at = { 12, 16 }, onClick = props.onClose ~= true and props.onClose or nil, back = true },
  }
  local dim = props.dim ~= false and graphics.image { "Dim", color = theme.dim, fill = true, touch = true,
    components = { { type = "UIIgnorePanelSetting" } } }
  local whole = node.with(props)
  for _, key in ipairs { "size", "width", "height", "anchor", "at", "pivot" } do whole[key] = nil end
  return root(node.with(whole, { fill = true }), "pop", "Window", { dim, panel })
end

--- A whole screen: a background, a heading, its children in a column ("Body") and a row of buttons at the bottom.
function elements.screen(props)
  local inset = node.insets(props.padding or theme.margin)
  local back = props.back and elements.nested { "BackButton", template = "UICommonBackButton",
    controller = props.back ~= true and { m_OnClickEvent = props.back } or nil, class = "UICommonBackButton" }
  return root(node.with(props, { fill = true }), "fade", "Body", {
    props.background ~= false and graphics.background { style = props.background or "sea", touch = true },
    layout.column { "Body", fill = inset, gap = props.gap, justify = props.justify, align = props.align,
      props.title and title_label(props, { style = "title", font_size = 46, height = 84 }),
      node.children(props),
      (back or props.buttons) and layout.row { "Buttons", justify = "left", height = 90, back, props.buttons },
    },
  })
end

--- Big outlined lettering (the child "Label") that pops in. With `hold` seconds it fades out again within its opening.
function elements.banner(props)
  local pauses = props.pauses ~= false
  local burst = props.burst and graphics.image { "Burst", sprite = "Sprites/Background/sunburst", color = props.burst, size = 460,
    tweens = { tween.spin { time = 9, pauses = pauses } } }
  local open = { fade_in(), tween.pop { target = "Content", from = 0.3, time = 0.26 }, props.open or {},
    props.hold and tween.fade { target = "Content", from = 1, to = 0, delay = 0.26 + props.hold, time = 0.16 } or nil }
  local animated = node.with(props, { pauses = pauses, open = open, close = { fade_out(), props.close } })
  return root(node.with({ size = { 600, 140 } }, animated), "none", "Content", {
    graphics.node { "Content", burst, props.text and graphics.label { text = props.text, style = props.style or "banner",
      color = props.color, font_size = props.font_size, fill = true }, node.children(props) },
  })
end

--- Another template, placed here. A name without a slash is one of "Prefabs/UI/Common". It keeps the size and the
--- place it was authored with unless it is given others.
function elements.nested(props)
  local address = props.template:find("/") and props.template or "Prefabs/UI/Common/" .. props.template
  local made = node.make(node.with({ class = address:match("[^/]+$") }, props), { name = address:match("[^/]+$") })
  local notes, rect = node.notes(made), made.components[1]
  made.template = address
  if not (notes.width or notes.height) then
    notes.width, notes.height = "fit", "fit"
    if notes.floats then
      local anchor = rect.m_AnchorMin[1] == rect.m_AnchorMax[1] and rect.m_AnchorMin or { 0.5, rect.m_AnchorMin[2] }
      rect.m_AnchorMin, rect.m_AnchorMax, rect.m_SizeDelta = anchor, anchor, nil
    else
      table.remove(made.components, 1)
    end
  end
  return made
end

return elements
