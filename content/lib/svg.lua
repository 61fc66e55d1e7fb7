-- Drawing pictures as SVG, y down. A shape is a string; a picture is a list of shapes, nested as deep as you like.
-- Shapes take a fill (a theme colour's name, a code, or "none") and have the ink outline unless `style` says otherwise:
-- { stroke = colour | false, width =, opacity =, dash = "4 8" }.
local theme = require "lib.theme"

local svg = {}

svg.FLAT = { stroke = false }

local function number(value)
  return (("%.2f"):format(value):gsub("%.?0+$", ""))
end

local function paint(color)
  return (color == "none" or color:match("^url")) and color or theme.rgb(color)
end

local function join(shapes)
  if type(shapes) ~= "table" then return shapes or "" end
  local parts = {}
  for i, shape in ipairs(shapes) do parts[i] = join(shape) end
  return table.concat(parts)
end

--- Any element, its attributes in a fixed order so that equal pictures are equal text.
function svg.element(tag, attributes, body)
  local parts = {}
  for key, value in pairs(attributes) do
    parts[#parts + 1] = (' %s="%s"'):format(key:gsub("_", "-"), type(value) == "number" and number(value) or value)
  end
  table.sort(parts)
  return ("<%s%s>%s</%s>"):format(tag, table.concat(parts), join(body), tag)
end

local function shape(tag, attributes, fill, style, body)
  style = style or {}
  attributes.fill = paint(fill or "none")
  if style.stroke ~= false then
    attributes.stroke = paint(style.stroke or "ink")
    attributes.stroke_width = style.width or theme.outline
    attributes.stroke_dasharray = style.dash
  end
  attributes.opacity = style.opacity
  return svg.element(tag, attributes, body)
end

function svg.rect(x, y, w, h, radius, fill, style)
  return shape("rect", { x = x, y = y, width = w, height = h, rx = radius }, fill, style)
end

function svg.circle(x, y, radius, fill, style) return shape("circle", { cx = x, cy = y, r = radius }, fill, style) end

function svg.ellipse(x, y, rx, ry, fill, style)
  return shape("ellipse", { cx = x, cy = y, rx = rx, ry = ry }, fill, style)
end

function svg.path(d, fill, style) return shape("path", { d = d, fill_rule = "evenodd" }, fill, style) end

--- The path data of the closed outline through { x1, y1, x2, y2, ... }.
function svg.outline(points)
  local parts = {}
  for i, value in ipairs(points) do parts[i] = number(value) end
  return "M" .. table.concat(parts, " ") .. "Z"
end

function svg.polygon(points, fill, style) return svg.path(svg.outline(points), fill, style) end

--- A stroke with round ends along path data.
function svg.line(d, color, width, style)
  style = style or {}
  return svg.path(d, "none", { stroke = color or "ink", width = width, opacity = style.opacity, dash = style.dash })
end

--- A thick coloured stroke with the ink outline round it.
function svg.tube(d, color, width)
  return { svg.line(d, "ink", width + 2 * theme.outline - 1), svg.line(d, color, width) }
end

--- The point at `degrees` clockwise from straight up.
function svg.polar(x, y, radius, degrees)
  return x + radius * math.sin(math.rad(degrees)), y - radius * math.cos(math.rad(degrees))
end

--- Path data of a clockwise arc, angles as in `polar`.
function svg.arc(x, y, radius, from, to)
  local x1, y1 = svg.polar(x, y, radius, from)
  local x2, y2 = svg.polar(x, y, radius, to)
  return ("M%.2f %.2fA%g %g 0 %d 1 %.2f %.2f"):format(x1, y1, radius, radius, to - from > 180 and 1 or 0, x2, y2)
end

--- The outline whose radius at each share of a sector is given by `profile`: { { share, radius }, ... }.
local function rosette(x, y, sectors, profile)
  local points = {}
  for sector = 0, sectors - 1 do
    for _, step in ipairs(profile) do
      local px, py = svg.polar(x, y, step[2], (sector + step[1]) * 360 / sectors)
      table.move({ px, py }, 1, 2, #points + 1, points)
    end
  end
  return points
end

function svg.star(x, y, outer, inner, tips, fill, style)
  return svg.polygon(rosette(x, y, tips, { { 0, outer }, { 0.5, inner } }), fill, style)
end

function svg.cog(x, y, outer, inner, teeth, fill, style)
  return svg.polygon(rosette(x, y, teeth, { { -0.3, inner }, { -0.18, outer }, { 0.18, outer }, { 0.3, inner } }), fill, style)
end

--- Sun rays from a point, every other one of `2 * count` sectors filled.
function svg.rays(x, y, radius, count, fill, opacity)
  return svg.polygon(rosette(x, y, count, { { -0.25, 0 }, { -0.25, radius }, { 0.25, radius }, { 0.25, 0 } }), fill,
    { stroke = false, opacity = opacity })
end

--- Lettering centred on (x, y), for logos and numerals: whatever is translated belongs in a label. No outline unless
--- `style.width` is given.
function svg.text(x, y, size, text, fill, style)
  return shape("text", { x = x, y = y + size * 0.365, font_size = size, font_family = "'M PLUS 2', sans-serif", font_weight = 900,
    text_anchor = "middle", paint_order = "stroke" }, fill, style or svg.FLAT, text)
end

--- Shapes placed together: { x =, y =, scale =, rotate = degrees, about = { x, y }, flip =, opacity =, clip = id, ... }.
function svg.group(group)
  local about, scale = group.about or { 0, 0 }, group.scale or 1
  local transform = ("translate(%g %g) rotate(%g) scale(%g %g) translate(%g %g)"):format((group.x or 0) + about[1],
    (group.y or 0) + about[2], group.rotate or 0, group.flip and -scale or scale, scale, -about[1], -about[2])
  return svg.element("g", { transform = transform, opacity = group.opacity,
    clip_path = group.clip and ("url(#%s)"):format(group.clip) }, group)
end

function svg.clip(id, shapes) return svg.element("clipPath", { id = id }, shapes) end

--- Defines the fill "url(#id)" from evenly spaced colours: top to bottom, or "across", or "radial".
function svg.gradient(id, colors, direction)
  local stops = {}
  for i, color in ipairs(colors) do
    stops[i] = svg.element("stop", { offset = (i - 1) / (#colors - 1), stop_color = theme.rgb(color) })
  end
  if direction == "radial" then return svg.element("radialGradient", { id = id }, stops) end
  local across = direction == "across"
  return svg.element("linearGradient", { id = id, x2 = across and 1 or 0, y2 = across and 0 or 1 }, stops)
end

--- A start banner as it crosses the screen, its burst centred on (x, y) and its ribbon running from a third of
--- `width` (420) left of it: with no word on it, since each language has its own, which the lesson's window letters
--- over it (lib/lesson_words.lua).
function svg.banner(x, y, width)
  width = width or 420
  local left = x - width / 3
  return { svg.rays(x, y, 120, 9, "paper", 0.35), svg.rect(left, y - 32, width, 64, 0, "plum", svg.FLAT),
    svg.rect(left, y - 38, width, 6, 0, "saffron", svg.FLAT), svg.rect(left, y + 32, width, 6, 0, "saffron", svg.FLAT) }
end

--- A string of pennants hanging from (0, y) to (width, y).
function svg.bunting(width, y, sag, count)
  local colors = { "coral", "saffron", "teal", "paper" }
  local shapes = { svg.line(("M0 %gQ%g %g %g %g"):format(y, width / 2, y + 2 * sag, width, y), "ink", 3) }
  for i = 1, count do
    local t = (i - 0.5) / count
    local half = width / count * 0.34
    shapes[i + 1] = svg.group { x = t * width, y = y + 4 * sag * t * (1 - t),
      rotate = math.deg(math.atan(4 * sag * (1 - 2 * t), width)),
      svg.polygon({ -half, 0, half, 0, 0, half * 2 }, colors[(i - 1) % #colors + 1], { width = 3 }) }
  end
  return shapes
end

function svg.document(w, h, shapes)
  return svg.element("svg", { xmlns = "http://www.w3.org/2000/svg", width = w, height = h,
    viewBox = ("0 0 %g %g"):format(w, h), stroke_linejoin = "round", stroke_linecap = "round" }, shapes)
end

--- A sprite asset of w x h canvas units. Options: `border` (nine-slice: a number or { left, bottom, right, top }),
--- `atlas` (sprites of one content file that name the same atlas share a texture), `density` (pixels per unit).
function svg.sprite(w, h, shapes, options)
  options = options or {}
  local border = options.border
  if type(border) == "number" then border = { border, border, border, border } end
  return { type = "Sprite", svg = svg.document(w, h, shapes), border = border, atlas = options.atlas,
    density = options.density }
end

--- A plain texture asset of w x h pixels (times `density`).
function svg.texture(w, h, shapes, density)
  return { type = "Texture", svg = svg.document(w, h, shapes), density = density }
end

return svg
