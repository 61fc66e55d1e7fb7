-- Turns a figure into a template: its bones, one skinned mesh, a blob shadow and the trigger that events look for.
local faces = require "cast._faces"
local rig = require "lib.rig"
local shapes = require "lib.shapes"

local model = {}

--- How finely each size of model is cut. "l" is the one seen close up; "m", for a figure seen across a venue, keeps
--- every piece with about two thirds of the facets; "s" goes further, squares the corners of boxes rounded less than
--- `square`, and leaves out the pieces thinner than `least`. `share` scales the facets round a piece, `head` is those
--- round the head, `bevel` the facets of each corner of a well rounded box, `curve` the steps of a smooth line between
--- two of its points, `corner` the points of each corner of a ring, `ends` the rings that close a tube (see
--- shapes.sweep) and `stroke` the sides of a painted line.
model.DETAILS = {
  l = { share = 1, head = 20, bevel = 2, curve = 3, corner = 5, ends = 2, stroke = 4, square = 0, least = 0 },
  m = { share = 0.7, head = 16, bevel = 2, curve = 2, corner = 4, ends = 1, stroke = 4, square = 0, least = 0 },
  s = { share = 0.5, head = 12, bevel = 1, curve = 1, corner = 3, ends = 1, stroke = 3, square = 4, least = 1 },
}

--- A count of facets cut down to the detail's share, kept even so that a round piece stays symmetric.
local function cut(count, detail, least)
  if detail.share == 1 then return count end
  return math.max(least or 4, 2 * math.floor(count * detail.share / 2 + 0.5))
end

local function segments_for(radius, detail)
  return cut(radius > 20 and 18 or radius > 9 and 12 or radius > 5.5 and 10 or radius > 3 and 8 or 6, detail, 6)
end

--- How far a piece reaches out from its line or middle, for leaving out the thinnest at a distance.
local function thickness(piece)
  if piece.kind == "ball" then return math.max(table.unpack(piece.radii)) end
  if piece.kind == "tube" then return math.max(table.unpack(piece.radius)) end
  if piece.kind == "disc" then return piece.radius end
  return math.huge
end

local solids = {}

function solids.ball(piece, detail)
  local segments = piece.fine and detail.head or math.min(cut(14, detail, 6),
    segments_for(math.max(table.unpack(piece.radii)), detail))
  local rings = not piece.fine and segments // 2 + 1 or nil
  return shapes.sphere{ radius = 1, segments = segments, rings = rings }:scale(piece.radii)
end

--- A `ring` is round only as seen from above, to go round a rounded box.
function solids.box(piece, detail)
  local size, round = piece.size, piece.round
  if round < detail.square then round = 0 end
  if not piece.ring then
    return shapes.box{ size = size, round = round, steps = round > 4 and detail.bevel or 1 }
  end
  local outline, each = { depth = size[2] }, detail.corner
  for step = 0, 4 * each - 1 do
    local corner = step // each
    local angle = math.rad(corner * 90 + step % each * 90 / (each - 1))
    local x, z = (corner == 0 or corner == 3) and 1 or -1, corner < 2 and 1 or -1
    outline[step + 1] = { x * (size[1] / 2 - round) + round * math.cos(angle),
      z * (size[3] / 2 - round) + round * math.sin(angle) }
  end
  return shapes.extrude(outline):rotate(90, 0, 0)
end

function solids.lathe(piece, detail)
  local points = piece.smooth and shapes.curve{ steps = math.max(1, detail.curve - 1), table.unpack(piece.profile) }
      or piece.profile
  local profile, widest = { { 0, points[1][2] } }, 0
  for _, point in ipairs(points) do profile[#profile + 1], widest = point, math.max(widest, point[1]) end
  if points[#points][1] > 0.01 then profile[#profile + 1] = { 0, points[#points][2] } end
  profile.segments = segments_for(widest, detail)
  return shapes.lathe(profile):scale(1, 1, piece.depth)
end

function solids.tube(piece, detail)
  local first, last = piece.radius[1], piece.radius[2]
  local widest = math.max(first, last)
  local path = { steps = detail.curve, sides = cut(widest > 6 and 10 or widest > 3 and 8 or 5, detail, 4),
    ends = detail.ends, table.unpack(piece.points) }
  path.radius = function(along) return first + (last - first) * along end
  return shapes.sweep(piece.smooth and shapes.curve(path) or path)
end

function solids.disc(piece, detail)
  local round = piece.thickness > 8 and piece.radius > 10 and 3 or nil
  return shapes.cylinder{ radius = piece.radius, height = piece.thickness, round = round,
    segments = segments_for(piece.radius, detail) * 4 // 3 }:rotate(90, 0, 0)
end

function solids.plate(piece) return shapes.extrude{ depth = piece.thickness, table.unpack(piece.outline) } end

--- A face keeps its colour in any light, and only warms toward the chin.
local function warm_below(piece)
  return function(_, y) return shapes.mix(piece.color, "#B5652A", y < -0.72 * piece.radii[2] and 0.22 or 0) end
end

local function solid(piece, detail)
  local shape = solids[piece.kind](piece, detail):rotate(0, 0, piece.roll or 0):move(piece.at):color(piece.color)
  if piece.plain then shape = shape:outline(0) end
  if piece.fine then shape = shape:color(warm_below(piece)) end
  return (piece.glows or piece.fine) and shape:unshaded() or shape
end

--- A list of pieces as one shape, in centimetres, cut to one of `model.DETAILS` (the finest by default).
function model.shape(pieces, detail)
  detail = detail or model.DETAILS.l
  local list = {}
  for _, piece in ipairs(pieces) do
    if piece.kept or thickness(piece) >= detail.least then list[#list + 1] = solid(piece, detail) end
  end
  return shapes.merge(list)
end

--- Face marks laid on the front of the head, measured from its middle.
local function painted(marks, face, detail)
  local function surface(x, y)
    if face.front then return face.front end
    return face.radii[3] * math.sqrt(math.max(0, 1 - (x / face.radii[1]) ^ 2 - (y / face.radii[2]) ^ 2))
  end
  local list = {}
  for _, mark in ipairs(marks) do
    local shape
    if detail.least > 0 and mark.width and mark.layer > 0 and mark.width < 1.5 then
      shape = false -- a glint on another mark, too small to see from afar
    elseif mark.points then
      local path = { radius = mark.radius, sides = detail.stroke, ends = detail.ends }
      for k, point in ipairs(mark.points) do path[k] = { point[1], point[2], 0.3 } end
      shape = shapes.sweep(path)
    else
      shape = shapes.disc{ radius = 1, segments = mark.width > 2 and cut(12, detail, 8) or cut(6, detail, 5) }
          :rotate(0, 180, 0)
          :scale(mark.width, mark.height, 1):move(mark.x, mark.y, 0.6 + mark.layer * 0.4)
    end
    list[#list + 1] = shape and shape:deform(function(x, y, z) return x, y, z + surface(x, y) end):color(mark.color)
        :outline(0):unshaded()
  end
  return shapes.merge(list):scale(face.scale)
end

local function body(figure, detail)
  local skeleton, list, used = figure.skeleton, {}, {}
  local function bind(shape, bone, origin)
    list[#list + 1], used[bone] = shape:move(skeleton[origin or bone].position):bone(bone), true
  end
  for _, group in ipairs(figure.groups) do
    bind(model.shape(group.pieces, detail):rotate(group.tilt or 0, 0, 0):scale(group.scale):move(group.at), group.bone)
  end
  bind(painted(faces.CHEEKS, figure.face, detail), "Face")
  for _, name in ipairs(faces.PART_NAMES) do bind(painted(faces.PARTS[name], figure.face, detail), name, "Face") end

  local bones, scale = {}, figure.scale
  for _, bone in ipairs(skeleton) do
    local at = bone.position
    if used[bone.name] then
      bones[#bones + 1] = { name = bone.name, position = { at[1] * scale, at[2] * scale, at[3] * scale } }
    end
  end
  return shapes.merge(list):scale(scale):mesh{ bones = bones }
end

local function bone_nodes(figure)
  local nodes = {}
  for _, bone in ipairs(figure.skeleton) do
    local node = rig.node(bone, figure.scale)
    nodes[bone.name] = node
    if faces.PARTS[bone.name] and not faces.EXPRESSIONS.Normal[bone.name] then
      node.scale = { faces.HIDDEN, faces.HIDDEN, faces.HIDDEN }
    end
    if bone.parent then
      local parent = nodes[bone.parent.name]
      parent.children = parent.children or {}
      table.insert(parent.children, node)
    end
  end
  return nodes
end

local function capsule(height)
  return { name = "Capsule", components = {
    { type = "CapsuleCollider", m_IsTrigger = true, m_Radius = 0.025, m_Height = height,
      m_Center = { 0, height / 2, 0 } },
    { type = "Rigidbody", m_IsKinematic = true, m_UseGravity = false },
  } }
end

--- The template of a figure at a size of `model.DETAILS`. It adds the bones of the face's parts to the figure's
--- skeleton, so every size has the same bones.
function model.template(figure, name, material, controller, size)
  for _, part in ipairs(faces.PART_NAMES) do
    figure.skeleton:add(part, "Face", { 0, faces.EYE_LEVEL * figure.face.scale, 0 })
  end
  local nodes = bone_nodes(figure)
  nodes.Key.components = { { type = "ClipPlayer", m_Clip = "Motions/KeyTurn" } }
  local shadow = figure.scale / rig.CENTIMETRE * (figure.build.girth or 1) ^ 0.5
  table.insert(nodes.bone_root.children, { name = "chr_circleshadow", template = "Prefabs/Characters/chr_circleshadow",
    position = { 0, 0.002, 0 }, scale = { shadow, shadow, shadow } })
  return { type = "Template", root = {
    name = name,
    components = {
      { type = "Animator", m_Controller = controller,
        m_MotionScale = figure.scale / rig.CENTIMETRE * (figure.build.legs or 1) },
      { type = "CharacterShadow", m_Shadow = "chr_circleshadow" },
    },
    children = {
      nodes.bone_root,
      { name = "mesh", components = { { type = "SkinnedMeshRenderer", m_Mesh = body(figure, model.DETAILS[size]),
        m_Material = material } } },
      capsule(figure.member.height),
    },
  } }
end

return model
