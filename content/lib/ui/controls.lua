-- Widgets that are touched.
local graphics = require "lib.ui.graphics"
local icons = require "lib.icons"
local layout = require "lib.ui.layout"
local node = require "lib.ui.node"
local theme = require "lib.theme"

local controls = {}

local DROP = theme.drop
local SQUASH = { 0.96, 0.9 }

local function style_color(props)
  local style = props.style or "default"
  return theme.button[style] or (theme.text_on[style] and style) or error("unknown button style " .. style)
end

--- The pill sprite of a colour that suits `height` best, and the scale of its borders.
local function pill(color, height)
  local best = theme.pill_heights[1]
  for _, candidate in ipairs(theme.pill_heights) do
    if math.abs(candidate - height) < math.abs(best - height) then best = candidate end
  end
  return ("pill_%s_%d"):format(color, best), height / best
end

--- Widens the touch target of a control that is smaller than a fingertip.
local function reach(width, height)
  local function lack(length) return type(length) == "number" and math.min(0, (length - theme.touch) / 2) or 0 end
  return (lack(width) < 0 or lack(height) < 0) and graphics.node { "Reach", touch = true, fill = { lack(width), lack(height) } }
end

--- A node with a Button, its graphic first among its components.
local function pressable(props, own, graphic, disabled_sprite)
  local width, height = node.size(props)
  local extension = reach(width or own.width, height or own.height)
  own.components = {
    graphic,
    { type = "Button", m_OnClick = props.onClick, m_Interactable = props.enabled, m_PressedScale = own.squash or SQUASH,
      m_PressedColor = "#EBE4DC", m_DisabledColor = "#FFFFFF", m_DisabledSprite = node.sprite(disabled_sprite) },
    props.back and { type = "BackKey", m_backKeyEntry = { m_targetGraphic = extension and "Reach" or nil } } or nil,
  }
  own.children = { extension, own.children, node.children(props) }
  return node.make(props, own)
end

local function face_icon(props, color, size, placement)
  local ink = (icons.glyphs[props.icon] or props.icon:match("^sport_")) and theme.text_on[color]
  return graphics.icon(node.with({ sprite = props.icon, size = size, color = ink }, placement))
end

--- Fades a pill's text and icon while the pill cannot be pressed, so that a grey pill never reads as one to press.
local function faded_while_disabled(graphic)
  if graphic then
    graphic.components = graphic.components or {}
    table.insert(graphic.components, { type = "ButtonTransition", m_DisabledColor = theme.faded, m_PressedColor = "#FFFFFF" })
  end
  return graphic
end

--- A pill with a text (its child "Label"), an icon or both.
function controls.button(props)
  local color, height = style_color(props), select(2, node.size(props)) or theme.button_height
  local sprite, scale = pill(color, height)
  local icon_size, side = math.floor(height * 0.56), math.floor(height * 0.26)
  local labelled = props.text or not props.icon
  local button = pressable(props, { name = "Button", height = height, children = {
    faded_while_disabled(props.icon and face_icon(props, color, icon_size,
      labelled and { anchor = "left", at = { side, DROP / 2 } } or { at = { 0, DROP / 2 } })),
    faded_while_disabled(labelled and graphics.label { text = props.text, style = "button", color = theme.text_on[color],
      font_size = props.font_size or (height < 72 and 24 or nil),
      fill = { props.icon and side + icon_size + 4 or side, DROP + 4, side, 4 } } or nil),
  } }, node.sliced(sprite, { m_BorderScale = scale }), (pill("mist", height)))
  for _, component in ipairs(button.components) do
    if component.type == "Button" then component.type = "MultiImageButton" end
  end
  return button
end

--- A round button with an icon, or with a character or two.
function controls.round_button(props)
  local color, size = style_color(props), node.size(props) or theme.touch
  local drop = size * DROP / 80
  return pressable(node.with(props, { width = size, height = size + drop }), { name = "Button", children = {
    props.icon and face_icon(props, color, math.floor(size * 0.58), { at = { 0, drop / 2 } }),
    props.text and graphics.label { text = props.text, style = "number", font_size = props.font_size or size // 2,
      color = theme.text_on[color], fill = { 6, drop, 6, 0 } },
  } }, { type = "Image", m_Sprite = node.sprite("round_" .. color) }, "round_mist")
end

--- A card that is a button: an icon over a text, as in a menu, or whatever children it is given.
function controls.tile(props)
  local color, height = style_color(props), select(2, node.size(props)) or 150
  local text_height = props.text and 56 or 0
  local icon_size = math.min(96, height - text_height - 28)
  return pressable(props, { name = "Tile", height = height, squash = { 0.96, 0.96 }, children = {
    props.icon and face_icon(props, color, icon_size, { at = { 0, (text_height - (props.text and 10 or 0) + DROP) / 2 } }),
    props.text and graphics.label { text = props.text, style = "strong", font_size = props.font_size or 24,
      color = theme.text_on[color], anchor = "bottom", at = { 0, DROP + 6 }, inset = 10, height = text_height - 4 },
  } }, node.sliced("card_" .. color), "card_mist")
end

--- An invisible button round its children; it fills its parent unless it is given a size.
function controls.touch_area(props)
  local squash = node.size(props) and { 0.94, 0.94 } or { 1, 1 }
  return pressable(props, { name = "TouchArea", height = "fill", squash = squash }, { type = "GraphicCast" })
end

local function toggle_component(props)
  return { type = "Toggle", m_IsOn = props.on or false, m_OnNode = "On", m_OffNode = "Off", m_Group = props.group,
    m_OnValueChanged = props.onChange, m_Interactable = props.enabled }
end

local function switch_state(name, color, side)
  return graphics.node { name, components = { node.chip(color, 48) }, fill = 4,
    graphics.image { "Knob", sprite = "disc_paper", size = 56, anchor = side, at = { side == "left" and -4 or 4, 0 } } }
end

local TOGGLE_FACES = {
  check = function()
    return 52, { graphics.image { "Box", sprite = "field", sliced = true }, graphics.node { "Off" },
      graphics.image { "On", sprite = "rounded", sliced = true, border_scale = 0.85, color = "teal", fill = 4,
        graphics.icon { sprite = "check", color = "paper", size = 40 } } }
  end,
  radio = function()
    return 52, { graphics.image { "Box", sprite = "disc_white" }, graphics.node { "Off" },
      graphics.image { "On", sprite = "circle", color = "teal", size = 30 } }
  end,
  switch = function()
    return 104, { graphics.node { "Box", components = { node.chip("ink", 56) } }, switch_state("Off", "mist", "left"),
      switch_state("On", "teal", "right") }
  end,
}

--- A check box, radio button or switch, with its text beside it.
function controls.toggle(props)
  local style = props.style or "check"
  local width, face = assert(TOGGLE_FACES[style], "unknown toggle style")()
  local trailing = style == "switch"
  return node.make(props, { name = "Toggle", height = theme.touch, width = not props.text and math.max(width, theme.touch) or nil,
    components = { { type = "GraphicCast" }, toggle_component(props) },
    children = {
      graphics.node { "Face", size = { width, trailing and 56 or 52 }, face,
        anchor = not props.text and "center" or trailing and "right" or "left" },
      props.text and graphics.label { text = props.text, align = "left", color = props.color,
        fill = trailing and { 0, 0, width + 14, 0 } or { width + 14, 0, 0, 0 } },
      node.children(props),
    } })
end

--- A row of toggles of which one is on. `items` are { "Name", text =, icon =, onChange = }.
function controls.tabs(props)
  local height, tabs = select(2, node.size(props)) or theme.touch, {}
  for index, item in ipairs(props.items) do
    local function state(name, color)
      return graphics.image { name, sprite = "card_" .. color, sliced = true }
    end
    tabs[index] = node.make({ node.name(item) or "Tab" .. index }, { height = height,
      components = { { type = "GraphicCast" },
        toggle_component { on = index == (props.value or 1), group = node.name(props) or "Tabs", onChange = item.onChange or props.onChange } },
      children = {
        state("Off", "paper"), state("On", "saffron"),
        item.icon and face_icon(item, "paper", 48, item.text and { anchor = "left", at = { 12, DROP / 2 } } or { at = { 0, DROP / 2 } }),
        item.text and graphics.label { text = item.text, style = "strong", font_size = 24, fill = { item.icon and 62 or 10, DROP + 4, 10, 4 } },
        node.children(item),
      } })
  end
  local row = node.with(props, { gap = props.gap or 8, height = height, name = node.name(props) or "Tabs" })
  row[#row + 1] = tabs
  row.components = { { type = "ToggleGroup" }, table.unpack(props.components or {}) }
  return layout.row(row)
end

function controls.slider(props)
  local knob = 56
  return node.make(props, { name = "Slider", height = theme.touch,
    components = { { type = "GraphicCast" },
      { type = "Slider", m_FillRect = "Fill", m_HandleRect = "Handle", m_MinValue = props.min, m_MaxValue = props.max,
        m_WholeNumbers = props.whole, m_Value = props.value, m_OnValueChanged = props.onChange, m_Interactable = props.enabled } },
    children = {
      graphics.node { "Rail", height = 28, inset = knob / 2 - 14, components = { node.chip("ink", 28) },
        graphics.node { "Track", fill = 4, components = { node.chip("sand", 20) },
          graphics.node { "Fill", components = { node.chip(props.color or "teal", 20) } } } },
      graphics.node { "HandleArea", fill = { knob / 2, 0 },
        graphics.node { "Handle", width = knob, graphics.image { "Knob", sprite = "round_saffron", size = { knob, knob + 4 } } } },
    } })
end

function controls.field(props)
  local function text(name, value, color)
    return graphics.label { name, text = value, style = "strong", color = color, align = props.align or "left", fill = { 20, 6 } }
  end
  local typed = text("Text")
  node.find(typed, "Label").m_RichText = false
  return node.make(props, { name = "Field", height = theme.touch,
    components = { node.sliced("field"),
      { type = "TextField", m_Label = "Text", m_Placeholder = "Placeholder", m_CharacterLimit = props.limit,
        m_ContentType = props.content, m_OnValueChanged = props.onChange, m_OnEndEdit = props.onEndEdit } },
    children = { text("Placeholder", props.placeholder, theme.rgb("slate", 0.6)), typed, node.children(props) } })
end

return controls
