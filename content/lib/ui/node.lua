-- What all widgets share: the name, the children, the rectangle and the components that any of them may carry.
local theme = require "lib.theme"

local node = {}

local KNOWN = {}
for key in ([[size width height at anchor pivot inset fill grow active scale rotation alpha components tweens class controller
  model view sprite color sliced border_scale touch texture text style font_size align lines outline italic value gap padding
  justify columns cell layout icon onClick back enabled onChange onEndEdit on group items min max whole placeholder limit
  content horizontal item bar template motion open close auto pauses title onClose buttons dim background radial clip
  hold burst name arrows snap]]):gmatch("%S+") do
  KNOWN[key] = true
end

local ANCHORS = {
  top_left = { 0, 1 }, top = { 0.5, 1 }, top_right = { 1, 1 },
  left = { 0, 0.5 }, center = { 0.5, 0.5 }, right = { 1, 0.5 },
  bottom_left = { 0, 0 }, bottom = { 0.5, 0 }, bottom_right = { 1, 0 },
}
local FALLBACK_WIDTH, FALLBACK_HEIGHT = 280, 100

function node.check(widget, props)
  for key in pairs(props) do
    if type(key) == "string" and not KNOWN[key] then error(("ui.%s has no option '%s'"):format(widget, key), 3) end
  end
end

--- A copy of `base` with the keys of `over` laid on it.
function node.with(base, over)
  local merged = {}
  for _, source in ipairs { base, over or {} } do
    for key, value in pairs(source) do merged[key] = value end
  end
  return merged
end

--- The address of a sprite: a name without a slash is one of the theme's.
function node.sprite(name) return name and (name:find("/") and name or "Sprites/UI/" .. name) end

--- { left, bottom, right, top } from a number, { sides, ends } or all four.
function node.insets(value)
  value = value or 0
  if type(value) == "number" then return { value, value, value, value } end
  return #value == 2 and { value[1], value[2], value[1], value[2] } or { table.unpack(value) }
end

--- The width and height that `props` ask for, if any.
function node.size(props)
  local size = props.size
  if type(size) ~= "table" then size = { size, size } end
  return props.width or size[1], props.height or size[2]
end

--- The child nodes among a table's entries. Lists are flattened, and `false` and nil are skipped.
function node.children(entries, into)
  into = into or {}
  local last = 0
  for key in pairs(entries) do
    if math.type(key) == "integer" then last = math.max(last, key) end
  end
  for i = 1, last do
    local entry = entries[i]
    if type(entry) == "table" then
      if entry.name then into[#into + 1] = entry else node.children(entry, into) end
    end
  end
  return into
end

function node.name(props) return props.name or (type(props[1]) == "string" and props[1] or nil) end

--- What `make` noted about a node for the row or column that takes it. It stays out of the cooked template.
function node.notes(made) return getmetatable(made) or {} end

function node.find(made, class)
  for index, component in ipairs(made.components or {}) do
    if component.type == class then return component, index end
  end
end

local function rectangle(props, width, height)
  local anchor = props.anchor or "center"
  anchor = type(anchor) == "table" and anchor or assert(ANCHORS[anchor], "unknown anchor " .. anchor)
  local inset, at = node.insets(props.inset or (props.fill ~= true and props.fill or nil)), props.at or { 0, 0 }
  local rect = { type = "RectTransform", m_AnchorMin = {}, m_AnchorMax = {}, m_Pivot = { table.unpack(props.pivot or anchor) },
    m_AnchoredPosition = {}, m_SizeDelta = {} }
  for axis, length in ipairs { width, height } do
    if length == "fill" then
      local low, high, pivot = inset[axis], inset[axis + 2], rect.m_Pivot[axis]
      rect.m_AnchorMin[axis], rect.m_AnchorMax[axis], rect.m_SizeDelta[axis] = 0, 1, -low - high
      rect.m_AnchoredPosition[axis] = at[axis] + low * (1 - pivot) - high * pivot
    else
      rect.m_AnchorMin[axis], rect.m_AnchorMax[axis] = anchor[axis], anchor[axis]
      rect.m_AnchoredPosition[axis], rect.m_SizeDelta[axis] = at[axis], length == "fit" and FALLBACK_HEIGHT or length
    end
  end
  return rect
end

local function add_triple(components, props)
  if not props.controller then return end
  local class = props.class or node.name(props)
  components[#components + 1] = node.with({ type = class .. "Controller" }, props.controller)
  for _, part in ipairs { "Model", "View" } do
    local fields = props[part:lower()]
    local wanted = fields or (fields == nil and not props.controller.type and not props.template)
    if wanted then components[#components + 1] = node.with({ type = class .. part }, fields) end
  end
end

--- Builds a node from the caller's `props` and the widget's own part:
--- { name, width, height (the defaults), components, children (by default the caller's) }.
function node.make(props, own)
  local width, height = node.size(props)
  if props.fill then width, height = width or "fill", height or "fill" end
  width, height = width or own.width, height or own.height

  local centred = not props.anchor or (ANCHORS[props.anchor] or props.anchor)[1] == 0.5
  local shifted = props.at and props.at[1] ~= 0
  local free_width = width or (centred and not shifted and "fill" or FALLBACK_WIDTH)
  local components = { rectangle(props, free_width, height or FALLBACK_HEIGHT) }
  local function add(list) table.move(list or {}, 1, #(list or {}), #components + 1, components) end
  add(own.components)
  if width == "fit" or height == "fit" then
    add { { type = "ContentFitter", m_FitWidth = width == "fit", m_FitHeight = height == "fit" } }
  end
  if props.clip then add { { type = "RectClip" } } end
  if props.alpha then add { { type = "CanvasGroup", m_Alpha = props.alpha } } end
  add(props.components)
  for _, tween in ipairs(props.tweens or {}) do add(tween.type and { tween } or tween) end
  add_triple(components, props)

  local scale, rotation = props.scale, props.rotation
  return setmetatable({
    name = node.name(props) or own.name,
    active = props.active,
    scale = type(scale) == "number" and { scale, scale, 1 } or scale,
    rotation = type(rotation) == "number" and { 0, 0, rotation } or rotation,
    components = components,
    children = own.children and node.children(own.children) or node.children(props),
  }, { width = width, height = height, grow = props.grow, floats = (props.anchor or props.at or props.fill) and true })
end

--- An image component of a nine-slice sprite.
function node.sliced(sprite, fields)
  return node.with({ type = "Image", m_Sprite = node.sprite(sprite), m_Type = "Sliced" }, fields)
end

--- An image component of a flat shape with fully round ends, for a rectangle `height` high.
function node.chip(color, height)
  return node.sliced("chip", { m_Color = theme.rgb(color), m_BorderScale = height / 48 })
end

return node
