-- Widgets that only show something.
local icons = require "lib.icons"
local node = require "lib.ui.node"
local theme = require "lib.theme"

local graphics = {}

local FONTS = { regular = "Fonts/Body", heavy = "Fonts/Heavy", display = "Fonts/Display" }
local ALIGNMENTS = {
  top_left = "UpperLeft", top = "UpperCenter", top_right = "UpperRight", left = "MiddleLeft", center = "MiddleCenter",
  right = "MiddleRight", bottom_left = "LowerLeft", bottom = "LowerCenter", bottom_right = "LowerRight",
}
local LINE_HEIGHT = 1.25

local function color(props, default) return (props.color or default) and theme.rgb(props.color or default) end

--- An empty rectangle; it fills its parent unless it is given a size.
function graphics.node(props)
  return node.make(props, { name = "Node", height = "fill", components = { props.touch and { type = "GraphicCast" } or nil } })
end

function graphics.image(props)
  local image = { type = "Image", m_Sprite = node.sprite(props.sprite), m_Color = color(props), m_RaycastTarget = props.touch,
    m_Type = props.sliced and "Sliced" or nil, m_BorderScale = props.border_scale,
    m_PreserveAspect = not (props.sliced or props.fill) }
  if props.radial then image = node.with(image, { m_Type = "Filled", m_FillMethod = "Radial", m_FillAmount = props.value }) end
  return node.make(props, { name = "Image", height = "fill", components = { image } })
end

function graphics.texture(props)
  return node.make(props, { name = "Texture", height = "fill",
    components = { { type = "RawImage", m_Texture = props.texture, m_Color = color(props) } } })
end

function graphics.icon(props)
  local name = props.sprite or ""
  local tinted = icons.glyphs[name] or name:match("^sport_")
  return graphics.image(node.with({ name = node.name(props) or "Icon", size = 56, color = tinted and "ink" or nil }, props))
end

function graphics.label(props)
  local style = assert(theme.text[props.style or "body"], "unknown text style")
  local size, outline = props.font_size or style.size, props.outline or style.outline
  local width, height = node.size(props)
  local flows = height == "fit" or (style.face == "regular" and not (props.lines or height or props.fill))
  local side = type(props.anchor) == "string" and (props.anchor:match("left") or props.anchor:match("right"))
  return node.make(props, { name = "Label",
    height = flows and "fit" or math.ceil((props.lines or 1) * size * LINE_HEIGHT + 2 * (outline or 0) + 2),
    components = {
      { type = "Label", m_Text = type(props.text) == "string" and props.text or nil, m_Font = FONTS[style.face],
        m_FontSize = size, m_Color = color(props, style.color or "ink"), m_Italic = props.italic,
        m_Alignment = assert(ALIGNMENTS[props.align or side or "center"], "unknown alignment"),
        m_Wrap = width ~= "fit", m_BestFit = not flows and width ~= "fit",
        m_MinFontSize = math.min(size, theme.smallest_text),
        m_OutlineWidth = outline and math.min(outline, size / 5), m_OutlineColor = outline and theme.color.ink,
        m_ShadowOffset = style.face == "display" and { 0, -size / 14 } or nil },
      { type = "TextSetting", m_Id = type(props.text) == "number" and props.text or 0 },
    } })
end

--- A flat pill with an optional icon and text: counters, tags, timers.
function graphics.chip(props)
  local height = select(2, node.size(props)) or 44
  local fill = props.color or "ink"
  local ink, icon = theme.text_on[fill] or (fill == "sand" and "ink" or "paper"), props.icon and height - 8
  return node.make(props, { name = "Chip", height = height, components = { node.chip(fill, height) }, children = {
    icon and graphics.icon { sprite = props.icon, size = icon, anchor = "left", at = { 6, 0 }, color = icons.glyphs[props.icon] and ink },
    props.text and graphics.label { text = props.text, style = "strong", font_size = props.font_size or math.floor(height * 0.58),
      color = ink, align = props.align or (icon and "right"), fill = { icon and icon + 10 or 14, 0, 14, 0 } },
    node.children(props),
  } })
end

--- A bar whose child "Fill" is a filled image.
function graphics.gauge(props)
  local height = select(2, node.size(props)) or 32
  local line = theme.outline
  local fill = node.with(node.chip(props.color or "teal", height - 2 * line),
    { m_Type = "Filled", m_FillMethod = "Horizontal", m_FillAmount = props.value or 0 })
  return node.make(props, { name = "Gauge", height = height, components = { node.chip("ink", height) }, children = {
    graphics.node { "Track", fill = line, components = { node.chip("sand", height - 2 * line) } },
    graphics.node { "Fill", fill = line, components = { fill } },
    node.children(props),
  } })
end

function graphics.divider(props)
  return node.make(props, { name = "Divider", height = 4, components = { node.chip(props.color or "sand", 4) } })
end

--- The mark for something new, on its parent's top right corner.
function graphics.mark(props)
  return graphics.icon(node.with({ name = node.name(props) or "New", sprite = "attention", size = 34, anchor = "top_right",
    at = { 6, 6 } }, props))
end

--- A full-screen picture that reaches beyond the safe area.
function graphics.background(props)
  return node.make(node.with({ fill = true }, props), { name = "Background", components = {
    { type = "Image", m_Sprite = "Sprites/Background/" .. (props.style or "sky"), m_RaycastTarget = props.touch },
    { type = "UIIgnorePanelSetting" },
  } })
end

return graphics
