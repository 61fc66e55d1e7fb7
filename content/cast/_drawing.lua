-- Paints a figure as SVG shapes, in centimetres with y down. It is seen from the front; depth shifts a point to the
-- right, which reads as a slight turn.
local faces = require "cast._faces"
local poses = require "lib.poses"
local rig = require "lib.rig"
local rotation = require "lib.rotation"
local shapes = require "lib.shapes"
local svg = require "lib.svg"

local drawing = {}

local INK, LINE, SKEW, FACE_SHIFT, FACE_LAYER = "#1B2140", 2.3, 0.3, 3.6, 6.2

--- The code of the colour a fraction `t` of the way between two others.
function drawing.mix(from, to, t)
  local mixed = shapes.mix(from, to, t)
  return ("#%02X%02X%02X"):format(mixed[1] * 255 // 1, mixed[2] * 255 // 1, mixed[3] * 255 // 1)
end

--- Each bone's position and rotation in the model's space.
local function posed(figure, pose)
  local solved, legs, placed = poses.solve(poses.with(pose)), figure.build.legs or 1, {}
  for _, bone in ipairs(figure.skeleton) do
    local above = bone.parent and placed[bone.parent.name] or { position = { 0, 0, 0 }, turn = rotation.IDENTITY }
    local place = solved.places[bone.name]
    local offset = rotation.apply(above.turn, place and { place[1] * legs, place[2] * legs, place[3] * legs }
      or bone.offset)
    placed[bone.name] = {
      position = { above.position[1] + offset[1], above.position[2] + offset[2], above.position[3] + offset[3] },
      turn = rotation.multiply(above.turn, solved.turns[bone.name] or rotation.IDENTITY),
    }
  end
  return placed
end

-- A brush paints one piece. It gets `view.project(point)`, `view.scale`, `view.roll` and `view.paint(color)`.
local brushes = {}

local function about_centre(piece, view, body)
  local x, y = view.project(piece.at)
  return svg.group{ x = x, y = y, rotate = view.roll + (piece.roll or 0), body }
end

local function style(piece) return piece.plain and svg.FLAT or { width = LINE } end

function brushes.ball(piece, view)
  local radii = piece.flat or piece.radii
  local rx, ry = radii[1] * view.scale, radii[2] * view.scale
  if not piece.fine then
    return about_centre(piece, view, svg.ellipse(0, 0, rx, ry, view.paint(piece.color), style(piece)))
  end
  return about_centre(piece, view, {
    svg.ellipse(0, 0, rx, ry, view.paint(drawing.mix(piece.color, "#A8622E", 0.16)), svg.FLAT),
    svg.ellipse(rx * 0.06, -ry * 0.08, rx * 0.91, ry * 0.89, view.paint(piece.color), svg.FLAT),
    svg.ellipse(0, 0, rx, ry, "none", style(piece)),
  })
end

function brushes.disc(piece, view)
  return about_centre(piece, view, svg.circle(0, 0, piece.radius * view.scale, view.paint(piece.color), style(piece)))
end

function brushes.box(piece, view)
  local w, h = piece.size[1] * view.scale, piece.size[2] * view.scale
  local round = math.min(piece.round * view.scale, w / 2, h / 2)
  return about_centre(piece, view, svg.rect(-w / 2, -h / 2, w, h, round, view.paint(piece.color), style(piece)))
end

local function outline(piece, view, points)
  local flat = {}
  for _, point in ipairs(points) do
    table.move({ -point[1] * view.scale, -point[2] * view.scale }, 1, 2, #flat + 1, flat)
  end
  return about_centre(piece, view, svg.polygon(flat, view.paint(piece.color), style(piece)))
end

function brushes.plate(piece, view) return outline(piece, view, piece.outline) end

function brushes.lathe(piece, view)
  local profile = (piece.smooth or piece.curved) and shapes.curve(piece.profile) or piece.profile
  local points = table.move(profile, 1, #profile, 1, {})
  for i = #profile, 1, -1 do points[#points + 1] = { -profile[i][1], profile[i][2] } end
  return outline(piece, view, points)
end

--- Returns the ink and the fill apart, so that the tubes of one limb can share an outline.
function brushes.tube(piece, view)
  local points = table.move(piece.points, 1, piece.front or #piece.points, 1, {})
  points = #points > 2 and shapes.curve(points) or points
  local first, last = piece.radius[1], piece.radius[2]
  local ink, fill = {}, {}
  for i = 2, #points do
    local a, b = points[i - 1], points[i]
    local slices = first == last and 1 or math.max(1, 12 // (#points - 1))
    for slice = 1, slices do
      local function at(t)
        return view.project{ a[1] + (b[1] - a[1]) * t, a[2] + (b[2] - a[2]) * t, a[3] + (b[3] - a[3]) * t }
      end
      local x1, y1 = at((slice - 1) / slices)
      local d = ("M%.2f %.2fL%.2f %.2f"):format(x1, y1, at(slice / slices))
      local width = 2 * view.scale * (first + (last - first) * (i - 2 + (slice - 0.5) / slices) / (#points - 1))
      ink[#ink + 1] = not piece.plain and svg.line(d, INK, width + 1.5 * LINE)
      fill[#fill + 1] = svg.line(d, view.paint(piece.color), piece.plain and width or math.max(1, width - LINE / 2))
    end
  end
  return { ink, fill }
end

local function view_of(group, bone, piece, o)
  local up = rotation.apply(bone.turn, { 0, 1, 0 })
  local roll = math.deg(math.atan(-up[1] + up[3] * o.skew, up[2]))
  local rigid = group.is_head or not (piece.joined or group.bone:match "Foot$")
  local turn = rigid and rotation.euler{ 0, 0, roll } or bone.turn
  local skew = piece.skew or (group.is_head and SKEW or o.skew)
  local x, y = -bone.position[1] + bone.position[3] * o.skew, -bone.position[2]
  return {
    roll = roll, scale = group.scale, paint = o.paint,
    project = function(point)
      local v = { point[1] * group.scale + group.at[1], point[2] * group.scale + group.at[2], point[3] * group.scale }
      if rigid then v = { v[1] - v[3] * skew, v[2], 0 } end
      v = rotation.apply(turn, v)
      return x - v[1] + v[3] * skew, y - v[2]
    end,
  }
end

local function paint_marks(marks, height)
  local painted = {}
  for i, mark in ipairs(marks) do
    if mark.points then
      local d = {}
      for k, point in ipairs(shapes.curve(mark.points)) do d[k] = ("%.2f %.2f"):format(-point[1], -point[2]) end
      painted[i] = svg.line("M" .. table.concat(d, "L"), mark.color, mark.radius * 1.8)
    else
      local y = faces.EYE_LEVEL + (mark.y - faces.EYE_LEVEL) * height
      painted[i] = svg.ellipse(-mark.x, -y, mark.width, mark.height * height, mark.color, svg.FLAT)
    end
  end
  return painted
end

local function paint_face(figure, placed, o)
  local view = view_of({ bone = "Face", is_head = true, scale = 1, at = { 0, 0, 0 } }, placed.Face, {}, o)
  local parts = { paint_marks(faces.CHEEKS, 1) }
  for _, name in ipairs(faces.PART_NAMES) do
    local height = faces.EXPRESSIONS[o.expression][name]
    parts[#parts + 1] = height and paint_marks(faces.PARTS[name], height) or false
  end
  local x, y = view.project{ -FACE_SHIFT * figure.face.scale, 0, 0 }
  return svg.group{ x = x, y = y, rotate = view.roll, scale = figure.face.scale, parts }
end

--- The figure's shapes, its feet at the origin, the middle of its face, and a function that gives any bone's place.
--- Options: pose, expression, skew, `solid` (one colour for a silhouette), `head_only`.
function drawing.paint(figure, options)
  local o = { expression = options.expression or "Normal", skew = options.skew or SKEW,
    paint = function(color) return options.solid or color end }
  local placed, strokes, joined = posed(figure, options.pose or poses.stand), {}, {}
  local function add(layer, shape) strokes[#strokes + 1] = { layer = layer, order = #strokes, shape = shape } end
  for _, group in ipairs(figure.groups) do
    for _, piece in ipairs((group.is_head or not options.head_only) and group.pieces or {}) do
      local shape = not piece.hidden and brushes[piece.kind](piece, view_of(group, placed[group.bone], piece, o))
      local limb = shape and joined[piece.joined]
      if limb then
        table.insert(limb[1], shape[1])
        table.insert(limb[2], shape[2])
      elseif shape then
        if piece.joined then joined[piece.joined] = shape end
        add(piece.back and (group.is_head and 5.5 or 0.7) or group.layer, shape)
      end
    end
  end
  if not options.solid then add(FACE_LAYER, paint_face(figure, placed, o)) end
  table.sort(strokes, function(a, b) return a.layer < b.layer or a.layer == b.layer and a.order < b.order end)
  for i, stroke in ipairs(strokes) do strokes[i] = stroke.shape end
  local function locate(bone)
    local position = placed[bone].position
    return -position[1] + position[3] * o.skew, -position[2]
  end
  local x, y = locate "Face"
  return strokes, x, y, locate
end

return drawing
